/*
 * Checks the figures drawn from lists of game records: the last game's bars, score averages, time
 * per object and clause, totals and practice results, and also the Russian texts for counts and
 * tenths. The logs are built in memory, mainly by Game, which takes each card's answer and clause
 * from the card tables, so a case gives just a card, its time and a number of wrong clicks.
 * Several tests walk a table of named cases and put the name into the failure message. No files
 * are involved.
 */
#include "training/Progress.hpp"

#include <gtest/gtest.h>

namespace
{
using O = ObjectCode;

struct Played
{
    // An index into CARD_ANSWERS, which Game uses without a range check, so it must be an existing
    // card.
    std::uint32_t card;
    std::uint32_t milliseconds;
    std::size_t wrongClicks;
};

// A game of the given cards; the aggregates need no whole deal.
GameRecord Game(std::uint32_t score, std::vector<Played> cards)
{
    // The kind stays at its default, so the records given to PracticeOf below are not marked as
    // drills and are counted all the same: picking out the drills is its caller's task.
    GameRecord game;
    game.score = score;
    for (const Played& p : cards)
    {
        const ObjectCode answer = CARD_ANSWERS[p.card];
        // Wrong clicks land on the ghost, or on the book where the ghost is the answer, so a wrong
        // token can't equal the right one.
        game.cards.push_back({p.card, answer, CardClause(static_cast<int>(p.card)), p.milliseconds,
                              std::vector<ObjectCode>(p.wrongClicks, answer == O::Ghost ? O::Book : O::Ghost)});
    }
    return game;
}

// The score is a plain function pointer that gets the game's index from 0, so a lambda passed here
// can't capture anything.
std::vector<GameRecord> GamesScoring(std::uint32_t count, std::uint32_t (*score)(std::uint32_t))
{
    std::vector<GameRecord> log;
    for (std::uint32_t i = 0; i < count; ++i)
        log.push_back(Game(score(i), {}));
    return log;
}

TEST(Progress, TheLastGamesBarsInPlayOrderWithTheirWrongClicks)
{
    EXPECT_TRUE(LastGameBars({}).empty());
    const std::vector<GameRecord> log = {
        Game(90000, {{5, 9999, 4}}),
        Game(95000, {{3, 1200, 0}, {0, 800, 2}, {24, 4100, 1}}),
    };
    EXPECT_EQ(LastGameBars(log), (std::vector<AnswerBar>{{1200, 0}, {800, 2}, {4100, 1}}));
}

TEST(Progress, ScoresOfTheLastFiftyWithTheirMovingAverageAndTheBest)
{
    struct Case
    {
        const char* what;
        std::vector<GameRecord> log;
        std::vector<std::size_t> at; // positions checked in the chart
        // Both lists run parallel to the positions above and must be as long.
        std::vector<std::uint32_t> scores;
        std::vector<std::uint32_t> averages;
        std::size_t shown;
        std::uint32_t best;
    };
    // With twelve games, position 10 averages 2000 to 11000, which is 6500. With fifty-five, the
    // chart starts at game 5, whose average is 165000 / 6 = 27500, and ends with the mean of 45000
    // to 54000, 49500.
    const Case cases[] = {
        {"no game", {}, {}, {}, {}, 0, 0},
        {"one game", GamesScoring(1, [](std::uint32_t) { return 71234u; }), {0}, {71234}, {71234}, 1, 71234},
        // Games score 1000, 2000, ...: the first averages take the games there are, then ten at a time.
        {"twelve games",
         GamesScoring(12, [](std::uint32_t i) { return 1000 * (i + 1); }),
         {0, 1, 8, 9, 10, 11},
         {1000, 2000, 9000, 10000, 11000, 12000},
         {1000, 1500, 5000, 5500, 6500, 7500},
         12,
         12000},
        // The best lies before the fifty shown; the first shown game's average reaches back into the hidden ones.
        {"fifty-five games",
         GamesScoring(55, [](std::uint32_t i) { return i == 0 ? 150000u : 1000 * i; }),
         {0, 49},
         {5000, 54000},
         {(150000 + 1000 + 2000 + 3000 + 4000 + 5000) / 6, 49500},
         50,
         150000},
        // 1 + 2 over two games is 1.5, a half rounded up.
        {"rounding", GamesScoring(2, [](std::uint32_t i) { return i + 1; }), {1}, {2}, {2}, 2, 2},
    };
    for (const Case& c : cases)
    {
        const ScoreProgress progress = ScoresOfLastGames(c.log);
        // An assertion that ends the test, because the positions below index these lists
        // unchecked.
        ASSERT_EQ(progress.scores.size(), c.shown) << c.what;
        ASSERT_EQ(progress.averages.size(), c.shown) << c.what;
        for (std::size_t i = 0; i < c.at.size(); ++i)
        {
            EXPECT_EQ(progress.scores[c.at[i]], c.scores[i]) << c.what << " at " << c.at[i];
            EXPECT_EQ(progress.averages[c.at[i]], c.averages[i]) << c.what << " at " << c.at[i];
        }
        EXPECT_EQ(progress.best, c.best) << c.what;
    }
}

TEST(Progress, WhereTheTimeGoesOverTheLastTwentyGames)
{
    // Card 0: white ghost (first clause); 1: book, in its own colour (first); 2: red armchair (first);
    // 3: bottle, absent (second).
    std::vector<GameRecord> log = {Game(1000, {{2, 99999, 0}, {4, 99999, 0}})}; // the 21st game back: left out
    for (int i = 0; i < 10; ++i)
        log.push_back(Game(2000, {{0, 1000, 0}, {3, 3000, 1}, {1, 2000, 0}}));
    for (int i = 0; i < 10; ++i)
        log.push_back(Game(3000, {{0, 2000, 0}, {2, 500, 0}, {3, 4000, 0}}));

    const TimeSpent spent = WhereTheTimeGoes(log);
    // Object codes start at 1, hence the minus one. The ghost's mean is (10 × 1000 + 10 × 2000) /
    // 20 = 1500, and an object that was no card's answer gives zeros. The bottle's count of 20
    // includes the ten cards with a wrong click.
    EXPECT_EQ(spent.byObject[static_cast<int>(O::Ghost) - 1], (MeanTime{1500, 20}));
    EXPECT_EQ(spent.byObject[static_cast<int>(O::Mouse) - 1], (MeanTime{0, 0}));
    EXPECT_EQ(spent.byObject[static_cast<int>(O::Armchair) - 1], (MeanTime{500, 10}));
    EXPECT_EQ(spent.byObject[static_cast<int>(O::Bottle) - 1], (MeanTime{3500, 20}));
    EXPECT_EQ(spent.byObject[static_cast<int>(O::Book) - 1], (MeanTime{2000, 10}));
    EXPECT_EQ(spent.byClause[0], (MeanTime{1375, 40})); // (10 × 3000 + 10 × 2500) / 40
    EXPECT_EQ(spent.byClause[1], (MeanTime{3500, 20}));
    // Three cards at most, slowest first: card 2, with its mean of 500, is left out.
    EXPECT_EQ(spent.slowest, (std::vector<SlowCard>{{3, 3500}, {1, 2000}, {0, 1500}}));
}

TEST(Progress, TheSlowestCardsTieToTheLowerCardAndAreFewerInAShortLog)
{
    struct Case
    {
        const char* what;
        std::vector<GameRecord> log;
        std::vector<SlowCard> slowest;
    };
    const Case cases[] = {
        {"no game", {}, {}},
        {"two cards", {Game(0, {{7, 100, 0}, {8, 300, 0}})}, {{8, 300}, {7, 100}}},
        {"equal means", {Game(0, {{9, 400, 0}, {2, 400, 0}, {5, 400, 0}, {1, 400, 0}})}, {{1, 400}, {2, 400}, {5, 400}}},
        {"a half rounds up", {Game(0, {{6, 1, 0}}), Game(0, {{6, 2, 0}})}, {{6, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhereTheTimeGoes(c.log).slowest, c.slowest) << c.what;
}

TEST(Progress, TotalsOfTheWholeLog)
{
    struct Case
    {
        const char* what;
        std::vector<GameRecord> log;
        Totals totals;
    };
    // The mean score is 5500 / 3, given as 1833. The 3 after it counts the cards answered without
    // a wrong click, and 5 counts all cards.
    const Case cases[] = {
        {"no game", {}, {0, 0, 0, 0}},
        {"three games",
         {Game(1000, {{0, 1, 0}, {1, 1, 3}}), Game(2000, {{2, 1, 0}}), Game(2500, {{3, 1, 1}, {4, 1, 0}})},
         {3, 1833, 3, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TotalsOf(c.log), c.totals) << c.what;
}

// The drills' means are over right answers alone; a wrong answer, however quick, is a miss beside them.
TEST(Progress, PracticeFiguresCountMissesBesideTheRightAnswersTimes)
{
    struct Case
    {
        const char* what;
        std::vector<GameRecord> drills;
        PracticeFigures figures;
    };
    // Card 0 is decided by the first clause, card 3 by the second.
    std::vector<GameRecord> many;
    many.push_back(Game(0, {{0, 99999, 0}})); // the 21st drill back: left out
    for (int i = 0; i < 20; ++i)
        many.push_back(Game(0, {{0, 1000, 0}, {3, 2000, 0}}));
    // In the mostly wrong drill the wrong answers would pull the first clause's mean down to (10 ×
    // 300 + 4 × 2000) / 14, about 786, if they were not kept out of it.
    const Case cases[] = {
        {"no drill", {}, {0, {}, 0, 0}},
        // 17 quick wrong answers and 8 right ones.
        {"mostly wrong",
         {Game(0, {{0, 300, 1}, {0, 300, 1}, {0, 300, 1}, {0, 300, 1}, {0, 300, 1}, {0, 300, 1}, {0, 300, 1},
                   {0, 300, 1}, {0, 300, 1}, {0, 300, 1}, {3, 300, 1}, {3, 300, 1}, {3, 300, 1}, {3, 300, 1},
                   {3, 300, 1}, {3, 300, 1}, {3, 300, 1}, {0, 2000, 0}, {0, 2000, 0}, {0, 2000, 0}, {0, 2000, 0},
                   {3, 3000, 0}, {3, 3000, 0}, {3, 3000, 0}, {3, 3000, 0}})},
         {1, {MeanTime{2000, 4}, MeanTime{3000, 4}}, 17, 25}},
        {"the last twenty", many, {20, {MeanTime{1000, 20}, MeanTime{2000, 20}}, 0, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PracticeOf(c.drills), c.figures) << c.what;
}

TEST(Progress, CountsTakeTheRussianFormOfTheirNoun)
{
    struct Case
    {
        std::uint64_t count;
        const char16_t* text;
    };
    // The last two digits decide: 101 takes the form for one, while 111 and 112 take the form for
    // many, as 11 and 12 do.
    const Case cases[] = {
        {0, u"0 игр"},   {1, u"1 игру"},   {2, u"2 игры"},   {4, u"4 игры"},     {5, u"5 игр"},
        {11, u"11 игр"}, {12, u"12 игр"}, {14, u"14 игр"}, {21, u"21 игру"},   {22, u"22 игры"},
        {25, u"25 игр"}, {101, u"101 игру"}, {111, u"111 игр"}, {112, u"112 игр"}, {1000, u"1000 игр"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountedText(c.count, u"игру", u"игры", u"игр"), c.text) << c.count;
}

TEST(Progress, TenthsWithADecimalComma)
{
    struct Case
    {
        std::uint32_t thousandths;
        const char16_t* text;
    };
    // Rounding goes half up to a tenth: 9949 gives 99 tenths and 9950 gives 100, which carries
    // into the whole part. The largest value shows that adding the half must not wrap round in 32
    // bits.
    const Case cases[] = {
        {0, u"0,0"}, {49, u"0,0"}, {50, u"0,1"}, {1250, u"1,3"}, {9949, u"9,9"}, {9950, u"10,0"},
        {150000, u"150,0"}, {UINT32_MAX, u"4294967,3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TenthsText(c.thousandths), c.text) << c.thousandths;
}
}
