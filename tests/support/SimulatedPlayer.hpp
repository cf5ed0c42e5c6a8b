#pragma once

#include "training/Drill.hpp"
#include "training/TrainingLog.hpp"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

// A simulated player, for the tests of the figures a player reads. Each card has a true time by click (the test
// makes some cards slower); keys take a share of it, as no mouse travels. Each answer takes the true time times
// a factor whose logarithm is normal with the player's spread, now and then several times as long (the player
// looks away), and is now and then wrong at the first choice. A learner's time on a card falls to a share of it
// once the card has been drilled enough; a player who learns nothing keeps every card's time for ever.
class CSimulatedPlayer
{
public:
    // Every card alike at this many milliseconds by click.
    CSimulatedPlayer(std::uint32_t seed, double clickMilliseconds);

    // The true time of a card by click, before any learning.
    double& TrueTime(std::uint32_t card) { return m_clickMilliseconds[card]; }

    // Keys take this share of a click's time.
    double keyShare = 0.8;
    // The spread of the logarithm of an answer's time about its card's.
    double spread = 0.25;
    // The chance of a wrong first choice, and of an answer two to five times as long.
    double slipChance = 0.04;
    double lookAwayChance = 0.02;
    // A drilled card's time, as a share of its true time, once it has had drillsToLearn answers in drills.
    double learnedShare = 1.0;
    std::uint32_t drillsToLearn = 1;

    // One answer to a card with this input.
    CardAnswer Answer(std::uint32_t card, AnswerInput input);

    // A scored game of the deal a seed of the player's own gives, every card clicked.
    GameRecord PlayGame();

    // A drill as the practice screen deals it from this log and seed, every card answered with this input.
    GameRecord PlayDrill(const std::vector<GameRecord>& log, std::uint32_t seed, AnswerInput input,
                         DrillScope scope = DrillScope::GameCards);

    // How many answers each card has had in drills.
    const std::array<std::uint32_t, CARD_COUNT>& DrilledAnswers() const { return m_drilled; }

private:
    std::array<double, CARD_COUNT> m_clickMilliseconds;
    std::array<std::uint32_t, CARD_COUNT> m_drilled{};
    std::mt19937 m_random;
};

// An answer to a card as the log holds it: taking this long, given with this input, and with one wrong token
// chosen before it when it is wrong.
CardAnswer AnswerOf(std::uint32_t card, std::uint32_t milliseconds, AnswerInput input = AnswerInput::Click,
                    bool wrong = false);

// A log of this many scored games by the player.
std::vector<GameRecord> PlayGames(CSimulatedPlayer& player, std::size_t games);
