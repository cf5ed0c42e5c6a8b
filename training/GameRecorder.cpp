#include "training/GameRecorder.hpp"

#include <limits>

void CGameRecorder::Begin(std::uint32_t seed)
{
    m_game = GameRecord();
    m_game.seed = seed;
    m_wrong.clear();
}

void CGameRecorder::OnWrongToken(ObjectCode token)
{
    if (m_wrong.size() < LOG_WRONG_KEPT)
        m_wrong.push_back(token);
}

void CGameRecorder::OnCorrectAnswer(std::uint32_t card, std::uint64_t milliseconds)
{
    CardAnswer answer;
    answer.card = card;
    answer.answer = CARD_ANSWERS[card];
    answer.clause = CardClause(static_cast<int>(card));
    // Past 49 days on one card the time is kept as the longest the log holds.
    constexpr std::uint64_t longest = std::numeric_limits<std::uint32_t>::max();
    answer.milliseconds = static_cast<std::uint32_t>(milliseconds < longest ? milliseconds : longest);
    answer.wrong.swap(m_wrong);
    m_wrong.clear();
    m_game.cards.push_back(std::move(answer));
}

GameRecord CGameRecorder::Finish(const LocalTime& when, std::uint32_t score) const
{
    GameRecord game = m_game;
    game.when = when;
    game.score = score;
    return game;
}
