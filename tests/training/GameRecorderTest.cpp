/*
 * Feeds a recorder hand-made game events and compares the record it returns with the expected
 * values. Wrong tokens and box times gather until the next OnCorrectAnswer, which closes a card
 * with them, so the next card starts with none. Begin drops whatever an unfinished game left, and
 * Finish supplies the date and score. Times are passed in as plain numbers, so no clock is
 * involved.
 */
#include "training/GameRecorder.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using O = ObjectCode;

CardAnswer Answered(std::uint32_t card, std::uint32_t milliseconds, std::vector<ObjectCode> wrong)
{
    return {card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), milliseconds, std::move(wrong)};
}

TEST(GameRecorder, WrongClicksBelongToTheCardTheyPrecede)
{
    CGameRecorder recorder;
    recorder.Begin(77);
    recorder.OnWrongToken(O::Book); // a game left earlier leaves nothing behind
    recorder.OnCorrectAnswer(9, 300);
    recorder.Begin(1234);
    recorder.OnCorrectAnswer(0, 0);
    recorder.OnWrongToken(O::Mouse);
    recorder.OnWrongToken(O::Book);
    // The second mouse must stay: repeats are kept, in click order.
    recorder.OnWrongToken(O::Mouse);
    recorder.OnCorrectAnswer(3, 2750);
    // Cut to its low 32 bits this time would read 5 ms; the record must hold UINT32_MAX instead.
    recorder.OnCorrectAnswer(17, 0x1'0000'0005); // past the 32 bits a time is kept in

    const GameRecord game = recorder.Finish({2026, 12, 17, 5, 30, 0}, 14250);
    GameRecord expected;
    expected.when = {2026, 12, 17, 5, 30, 0};
    expected.seed = 1234;
    expected.score = 14250;
    expected.cards = {Answered(0, 0, {}), Answered(3, 2750, {O::Mouse, O::Book, O::Mouse}),
                      Answered(17, UINT32_MAX, {})};
    EXPECT_EQ(game, expected);
    EXPECT_EQ(game.cards[1].clause, AnswerClause::Absent); // blue ghost and grey armchair: the bottle
}

TEST(GameRecorder, KeepsOnlyTheFirstWrongClicksOfACard)
{
    CGameRecorder recorder;
    recorder.Begin(1);
    // The five clicks past the limit name another object, so one that was kept or pushed out an
    // earlier one would show.
    for (std::size_t i = 0; i < LOG_WRONG_KEPT + 5; ++i)
        recorder.OnWrongToken(i < LOG_WRONG_KEPT ? O::Book : O::Mouse);
    recorder.OnCorrectAnswer(0, 10);
    // The limit is per card: a full first card must not cost the second its click.
    recorder.OnWrongToken(O::Mouse);
    recorder.OnCorrectAnswer(1, 20);

    const GameRecord game = recorder.Finish({}, 0);
    ASSERT_EQ(game.cards.size(), 2u);
    EXPECT_EQ(game.cards[0].wrong, std::vector<ObjectCode>(LOG_WRONG_KEPT, O::Book));
    EXPECT_EQ(game.cards[1].wrong, std::vector<ObjectCode>{O::Mouse});
}
TEST(GameRecorder, ABoxsTimeIsLeftOutOfTheCardItWasOpenOverOnly)
{
    CGameRecorder recorder;
    recorder.Begin(5, GameKind::Practice);
    recorder.OnBox(1000);
    // Boxes over one card add up: 2000 - (1000 + 250) = 750 ms.
    recorder.OnBox(250);
    recorder.OnCorrectAnswer(0, 2000, AnswerInput::Key);
    recorder.OnCorrectAnswer(1, 700, AnswerInput::Click);
    // 800 - 900 would wrap round in unsigned arithmetic; the time must stop at 0.
    recorder.OnBox(900); // longer than the card's time, should the clock step back
    recorder.OnCorrectAnswer(2, 800);

    const GameRecord drill = recorder.Finish({}, 14250);
    EXPECT_EQ(drill.kind, GameKind::Practice);
    EXPECT_EQ(drill.score, 0u); // a drill is not scored
    ASSERT_EQ(drill.cards.size(), 3u);
    EXPECT_EQ(drill.cards[0].milliseconds, 750u);
    EXPECT_EQ(drill.cards[0].input, AnswerInput::Key);
    EXPECT_EQ(drill.cards[1].milliseconds, 700u);
    EXPECT_EQ(drill.cards[1].input, AnswerInput::Click);
    EXPECT_EQ(drill.cards[2].milliseconds, 0u);
    EXPECT_EQ(recorder.Answers(), drill.cards);
}
}
