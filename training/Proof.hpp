#pragma once

#include "training/TrainingLog.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The player's own proof that the drills help, a trial worked out from the training log alone. The first drill
// with TRIAL_BASELINE_GAMES scored games before it starts the trial: the TRIAL_WEAK_CARDS slowest of the game's
// cards in the last TRIAL_BASELINE_GAMES of those games (their weakness as CardSlowness measures it, a tie to the
// lower card) are split in two at random, shuffled by that drill's logged seed; the drills hold the first half
// back for TRIAL_GAMES scored games, the control, and deal the other half as ever. Both halves were picked for
// being slow, so both are expected to come back towards the usual by chance alone; only the difference between
// them is the drills' doing.
constexpr std::size_t TRIAL_BASELINE_GAMES = 10;
constexpr std::size_t TRIAL_LEAST_BASELINE_GAMES = 5;
constexpr std::size_t TRIAL_WEAK_CARDS = 16;
constexpr std::size_t TRIAL_GAMES = 20;

struct Trial
{
    std::size_t start = 0; // the log entry of the drill that started it; the log's size when the next drill does
    std::vector<std::uint32_t> drilled;
    std::vector<std::uint32_t> heldBack;
    std::size_t gamesAfter = 0; // scored games logged after its start

    // Whether the drills still hold the control back.
    bool HoldsBack() const { return gamesAfter < TRIAL_GAMES; }
};

// The trial of the log; with the seed of a drill about to be dealt, the trial that drill starts when the log
// has none yet. Nothing before TRIAL_LEAST_BASELINE_GAMES scored games.
std::optional<Trial> TrialOf(const std::vector<GameRecord>& log, std::optional<std::uint32_t> nextDrillSeed);

// How much a group of cards changed from before the trial to the scored games of it: the ratio of their times
// (the geometric mean over the cards of each card's mean time after against before, right answers only; below
// 1 is quicker) and the range it lies in with 95 % confidence.
struct GroupChange
{
    double ratio = 1.0;
    double low = 1.0;
    double high = 1.0;
    std::size_t cards = 0;
};

// The figures need PROOF_LEAST_GAMES scored games after the start and PROOF_LEAST_CARDS cards measured on both
// sides in each group.
constexpr std::size_t PROOF_LEAST_GAMES = 5;
constexpr std::size_t PROOF_LEAST_CARDS = 3;

struct Proof
{
    enum class State
    {
        NoTrial,  // no drill yet after enough scored games
        TooEarly, // the trial has begun, but has too few games after it, or too few cards measured
        Measured,
    };
    State state = State::NoTrial;
    std::size_t gamesAfter = 0; // scored games in the trial so far, at most TRIAL_GAMES
    GroupChange drilled;
    GroupChange heldBack;
    // The drilled cards' ratio against the held-back cards': below 1 the drills helped. The range holds it with
    // 95 % confidence; the drills are said to help only when all of it lies below 1.
    GroupChange difference;
};

Proof ProofOf(const std::vector<GameRecord>& log);
