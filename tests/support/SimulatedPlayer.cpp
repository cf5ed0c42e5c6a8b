/*
 * Makes up answers, games and drills from one random generator, so the same seed and the same
 * calls give the same results. Answer works out a time and a possible slip for one card; PlayGame
 * and PlayDrill call it for each card dealt. An added or reordered draw shifts all that follow it.
 */
#include "support/SimulatedPlayer.hpp"

#include "cards/Deal.hpp"

#include <cmath>

CSimulatedPlayer::CSimulatedPlayer(std::uint32_t seed, double clickMilliseconds) : m_random(seed)
{
    m_clickMilliseconds.fill(clickMilliseconds);
}

CardAnswer CSimulatedPlayer::Answer(std::uint32_t card, AnswerInput input)
{
    std::normal_distribution<double> noise(0.0, spread);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    // The factor has a median of 1; at a spread of 0.25, one deviation up or down makes it about
    // 1.28 or 0.78.
    double milliseconds = m_clickMilliseconds[card] * std::exp(noise(m_random));
    if (input == AnswerInput::Key)
        milliseconds *= keyShare;
    // PlayDrill counts an answer after it is given, so with drillsToLearn at 1 the first drill
    // answer still takes the unlearned time and the second is the first to change.
    if (m_drilled[card] >= drillsToLearn)
        milliseconds *= learnedShare;
    // The second draw lies from 0 up to 1, which gives a factor from 2 up to 5.
    if (chance(m_random) < lookAwayChance)
        milliseconds *= 2.0 + 3.0 * chance(m_random);

    const bool wrong = chance(m_random) < slipChance;
    return AnswerOf(card, static_cast<std::uint32_t>(std::lround(milliseconds)), input, wrong);
}

GameRecord CSimulatedPlayer::PlayGame()
{
    GameRecord game;
    game.seed = static_cast<std::uint32_t>(m_random());
    for (const std::uint32_t card : DealFromSeed(game.seed))
    {
        CardAnswer answer = Answer(card, AnswerInput::Click);
        // In a game a wrong choice is followed by the right one, which takes as long again.
        if (!answer.wrong.empty())
            answer.milliseconds *= 2;
        game.cards.push_back(answer);
    }
    game.score = 100000;
    return game;
}

GameRecord CSimulatedPlayer::PlayDrill(const std::vector<GameRecord>& log, std::uint32_t seed, AnswerInput input,
                                      DrillScope scope)
{
    CDrillCourse course = NextDrill(log, seed, scope);
    GameRecord drill;
    drill.kind = GameKind::Practice;
    drill.seed = seed;
    // The course has to be told each answer before it is asked for its next card. The log is not
    // changed, so a caller who wants the drill in it must add it.
    while (!course.Finished())
    {
        const CardAnswer answer = Answer(course.Card(), input);
        ++m_drilled[answer.card];
        course.Answer(answer);
        drill.cards.push_back(answer);
    }
    return drill;
}

CardAnswer AnswerOf(std::uint32_t card, std::uint32_t milliseconds, AnswerInput input, bool wrong)
{
    CardAnswer answer;
    answer.card = card;
    answer.answer = CARD_ANSWERS[card];
    answer.clause = CardClause(static_cast<int>(card));
    answer.milliseconds = milliseconds;
    answer.input = input;
    // The next object round is never the answer.
    if (wrong)
        answer.wrong.push_back(static_cast<ObjectCode>(static_cast<int>(answer.answer) % 5 + 1));
    return answer;
}

std::vector<GameRecord> PlayGames(CSimulatedPlayer& player, std::size_t games)
{
    std::vector<GameRecord> log;
    for (std::size_t i = 0; i < games; ++i)
        log.push_back(player.PlayGame());
    return log;
}
