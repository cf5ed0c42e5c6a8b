#pragma once

#include "training/TrainingLog.hpp"

#include <cstdint>
#include <vector>

// Notes the answers of the game or drill in play, card by card, for its training log line.
class CGameRecorder
{
public:
    // Starts the record of a game, or a drill, dealt from this seed, forgetting any earlier one.
    void Begin(std::uint32_t seed, GameKind kind = GameKind::Scored);

    // Notes a click on a token that does not answer the card on show.
    void OnWrongToken(ObjectCode token);

    // Notes that a box (the pause, the question before leaving, an error) was open over the card on show for
    // this many milliseconds, which the log leaves out of the card's time.
    void OnBox(std::uint64_t milliseconds);

    // Notes the correct answer to a card, given by this input this many milliseconds after it was shown, boxes
    // included.
    void OnCorrectAnswer(std::uint32_t card, std::uint64_t milliseconds, AnswerInput input = AnswerInput::Click);

    // The answers noted so far, in the order played.
    const std::vector<CardAnswer>& Answers() const { return m_game.cards; }

    // The record of the game so far, ended at this time with this score in thousandths.
    GameRecord Finish(const LocalTime& when, std::uint32_t score) const;

private:
    GameRecord m_game;
    std::vector<ObjectCode> m_wrong;
    std::uint64_t m_boxMilliseconds = 0; // under boxes, for the card on show
};
