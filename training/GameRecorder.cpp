#include "training/GameRecorder.hpp"

#include <limits>

void CGameRecorder::Begin(std::uint32_t seed, GameKind kind)
{
    m_game = GameRecord();
    m_game.seed = seed;
    m_game.kind = kind;
    m_wrong.clear();
    m_boxMilliseconds = 0;
}

void CGameRecorder::OnBox(std::uint64_t milliseconds)
{
    m_boxMilliseconds += milliseconds;
}

void CGameRecorder::OnWrongToken(ObjectCode token)
{
    if (m_wrong.size() < LOG_WRONG_KEPT)
        m_wrong.push_back(token);
}

void CGameRecorder::OnCorrectAnswer(std::uint32_t card, std::uint64_t milliseconds, AnswerInput input)
{
    // The card's time without the boxes' (never below nothing, should a clock step back).
    milliseconds = milliseconds > m_boxMilliseconds ? milliseconds - m_boxMilliseconds : 0;
    m_boxMilliseconds = 0;
    CardAnswer answer;
    answer.card = card;
    answer.answer = CARD_ANSWERS[card];
    answer.clause = CardClause(static_cast<int>(card));
    // Past 49 days on one card the time is kept as the longest the log holds.
    constexpr std::uint64_t longest = std::numeric_limits<std::uint32_t>::max();
    answer.milliseconds = static_cast<std::uint32_t>(milliseconds < longest ? milliseconds : longest);
    answer.input = input;
    answer.wrong.swap(m_wrong);
    m_wrong.clear();
    m_game.cards.push_back(std::move(answer));
}

GameRecord CGameRecorder::Finish(const LocalTime& when, std::uint32_t score) const
{
    GameRecord game = m_game;
    game.when = when;
    // A drill is not scored.
    game.score = game.kind == GameKind::Scored ? score : 0;
    return game;
}
