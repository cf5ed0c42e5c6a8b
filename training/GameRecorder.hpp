#pragma once

#include "training/TrainingLog.hpp"

#include <cstdint>
#include <vector>

// Notes the answers of the game in play, card by card, for its training log line.
class CGameRecorder
{
public:
    // Starts the record of a game dealt from this seed, forgetting any earlier one.
    void Begin(std::uint32_t seed);

    // Notes a click on a token that does not answer the card on show.
    void OnWrongToken(ObjectCode token);

    // Notes the correct answer to a card, this many milliseconds after it was shown.
    void OnCorrectAnswer(std::uint32_t card, std::uint64_t milliseconds);

    // The record of the game so far, ended at this time with this score in thousandths.
    GameRecord Finish(const LocalTime& when, std::uint32_t score) const;

private:
    GameRecord m_game;
    std::vector<ObjectCode> m_wrong;
};
