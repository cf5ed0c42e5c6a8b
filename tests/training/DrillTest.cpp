// The drill's deal and course: aimed at the game, at what the player answers slowly or wrongly now, robust to
// one odd answer, bringing missed and slow cards back; each claim checked over many seeds with simulated players.

#include "training/Drill.hpp"

#include "cards/Deal.hpp"
#include "support/SimulatedPlayer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <set>

namespace
{
using O = ObjectCode;

// A player who answers every card right in exactly its time: no card ever comes back, so a drill shows its deal.
CSimulatedPlayer Steady(std::uint32_t seed, double milliseconds)
{
    CSimulatedPlayer player(seed, milliseconds);
    player.spread = 0.0;
    player.slipChance = 0.0;
    player.lookAwayChance = 0.0;
    return player;
}

std::size_t Count(const GameRecord& drill, bool (*counted)(std::uint32_t card))
{
    return static_cast<std::size_t>(std::count_if(drill.cards.begin(), drill.cards.end(),
                                                  [&](const CardAnswer& answer) { return counted(answer.card); }));
}

bool IsGameCard(std::uint32_t card)
{
    return card < CARDS_PER_GAME;
}

bool IsBookCard(std::uint32_t card)
{
    return CARD_ANSWERS[card] == O::Book;
}

// By default at least 20 of a drill's 25 cards are among the 25 a scored game deals, whatever the player does
// and whatever the log holds; the whole deck deals them at about their share of it.
TEST(Drill, AimsAtTheGamesCardsUnlessTheWholeDeckIsChosen)
{
    struct Case
    {
        const char* what;
        double slipChance;
        double unseenShare; // the time of the cards the game never deals, against the others'
        std::size_t games;
        DrillScope scope;
        double leastShare; // of the game's cards, in every drill
        double mostShare;
    };
    const Case cases[] = {
        {"a steady player", 0.0, 1.0, 20, DrillScope::GameCards, 0.8, 1.0},
        {"a player who often errs", 0.3, 1.0, 20, DrillScope::GameCards, 0.8, 1.0},
        {"a player slow on the cards the game never shows", 0.05, 3.0, 20, DrillScope::GameCards, 0.8, 1.0},
        {"an empty log", 0.05, 1.0, 0, DrillScope::GameCards, 0.8, 1.0},
        {"the whole deck", 0.05, 1.0, 20, DrillScope::WholeDeck, 0.0, 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::size_t gameCards = 0;
        double leastShare = 1.0;
        for (std::uint32_t seed = 1; seed <= 300; ++seed)
        {
            CSimulatedPlayer player(seed, 1800.0);
            player.slipChance = c.slipChance;
            for (std::uint32_t card = CARDS_PER_GAME; card < CARD_COUNT; ++card)
                player.TrueTime(card) *= c.unseenShare;
            std::vector<GameRecord> log = PlayGames(player, c.games);
            log.push_back(player.PlayDrill(log, seed, AnswerInput::Key, c.scope));
            const GameRecord drill = player.PlayDrill(log, seed + 1000, AnswerInput::Key, c.scope);
            ASSERT_EQ(drill.cards.size(), DRILL_CARDS);
            const std::size_t dealt = Count(drill, IsGameCard);
            gameCards += dealt;
            leastShare = std::min(leastShare, static_cast<double>(dealt) / DRILL_CARDS);
        }
        const double share = static_cast<double>(gameCards) / (300.0 * DRILL_CARDS);
        std::cout << c.what << ": " << share * 100 << " % of the cards are the game's, at least "
                  << leastShare * 100 << " % in a drill\n";
        EXPECT_GE(leastShare, c.leastShare);
        EXPECT_LE(share, c.mostShare);
        // The whole deck deals the game's cards too, if less than cards never yet answered.
        if (c.scope == DrillScope::WholeDeck)
        {
            EXPECT_GT(share, 0.2);
        }
    }
}

// The share of drilled cards answered by book among the drills of many players with the given history, against
// that of players with an even one.
double BookShareAgainstEven(void (*history)(CSimulatedPlayer& player, std::vector<GameRecord>& log),
                            std::uint32_t players)
{
    std::size_t books = 0;
    std::size_t evenBooks = 0;
    for (std::uint32_t seed = 1; seed <= players; ++seed)
    {
        CSimulatedPlayer player(seed, 1800.0);
        std::vector<GameRecord> log;
        history(player, log);
        books += Count(player.PlayDrill(log, seed, AnswerInput::Key), IsBookCard);

        CSimulatedPlayer even(seed, 1800.0);
        const std::vector<GameRecord> evenLog = PlayGames(even, log.size());
        evenBooks += Count(even.PlayDrill(evenLog, seed, AnswerInput::Key), IsBookCard);
    }
    return static_cast<double>(books) / static_cast<double>(evenBooks);
}

void SetBookCards(CSimulatedPlayer& player, double share)
{
    for (std::uint32_t card = 0; card < CARD_COUNT; ++card)
        player.TrueTime(card) = IsBookCard(card) ? 1800.0 * share : 1800.0;
}

// A weakness the player has is drilled; one that is gone returns to an even deal within ten games, however
// long it lasted; the weights are estimates with a prior, not the noise of a few answers cubed.
TEST(Drill, DealsAWeaknessWhileItLastsAndEvenlyOnceItIsGone)
{
    struct Case
    {
        const char* what;
        void (*history)(CSimulatedPlayer& player, std::vector<GameRecord>& log);
        double leastRatio;
        double mostRatio;
    };
    const Case cases[] = {
        {"book cards twice as slow in the last 20 games",
         [](CSimulatedPlayer& player, std::vector<GameRecord>& log) {
             SetBookCards(player, 2.0);
             log = PlayGames(player, 20);
         },
         1.5, 3.0},
        {"book cards twice as slow for 150 games, as quick as the rest in the last 10",
         [](CSimulatedPlayer& player, std::vector<GameRecord>& log) {
             SetBookCards(player, 2.0);
             log = PlayGames(player, 150);
             SetBookCards(player, 1.0);
             for (int game = 0; game < 10; ++game)
                 log.push_back(player.PlayGame());
         },
         0.85, 1.15},
        {"one game, book cards a little slow",
         [](CSimulatedPlayer& player, std::vector<GameRecord>& log) {
             SetBookCards(player, 1.2);
             log = PlayGames(player, 1);
         },
         0.85, 1.3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const double ratio = BookShareAgainstEven(c.history, 200);
        std::cout << c.what << ": book cards " << ratio << " times as often as in an even player's drill\n";
        EXPECT_GE(ratio, c.leastRatio);
        EXPECT_LE(ratio, c.mostRatio);
    }

    // A one-game log weighs no card more than twice another: a card's one answer is pulled towards an average
    // one, and within a quarter of the usual it counts as usual.
    for (std::uint32_t seed = 1; seed <= 50; ++seed)
    {
        CSimulatedPlayer player(seed, 1800.0);
        const auto weights = DrillWeights(PlayGames(player, 1));
        const auto [least, most] = std::minmax_element(weights.begin(), weights.end());
        EXPECT_LE(*most / *least, 2.0) << "seed " << seed;
    }
}

// One answer far out of the usual (a player called away, the log's longest time) cannot give its object more
// than a third of the drills: their share of its cards stays what it is without it.
TEST(Drill, OneOutlierAnswerCannotTakeOverTheDrills)
{
    const auto books = [](std::optional<std::uint32_t> outlier) {
        std::size_t dealt = 0;
        for (std::uint32_t seed = 1; seed <= 500; ++seed)
        {
            CSimulatedPlayer player = Steady(seed, 1800.0);
            std::vector<GameRecord> log = PlayGames(player, 1);
            for (CardAnswer& answer : log[0].cards)
            {
                if (outlier && IsBookCard(answer.card))
                {
                    answer.milliseconds = *outlier;
                    break;
                }
            }
            dealt += Count(player.PlayDrill(log, seed, AnswerInput::Click), IsBookCard);
        }
        return static_cast<double>(dealt) / (500.0 * DRILL_CARDS);
    };
    const double usual = books(std::nullopt);
    for (const std::uint32_t outlier : {30000u, 600000u, std::numeric_limits<std::uint32_t>::max()})
    {
        SCOPED_TRACE(outlier);
        const double share = books(outlier);
        std::cout << "one book answer of " << outlier << " ms: " << share * 100 << " % of the cards dealt are "
                  << "book cards, " << usual * 100 << " % without it\n";
        EXPECT_LE(share, 1.0 / 3.0);
        EXPECT_LE(share, usual * 1.1);
    }
}

// Answers by keys are quicker than clicks; measured against the usual time of their own input, neither makes
// the cards it answers look quick or slow against the others.
TEST(Drill, KeysAndClicksAreEachMeasuredAgainstTheirOwnUsualTime)
{
    double gameCards = 0.0;
    double otherCards = 0.0;
    for (std::uint32_t seed = 1; seed <= 50; ++seed)
    {
        CSimulatedPlayer player(seed, 1800.0);
        player.keyShare = 0.6;
        std::vector<GameRecord> log = PlayGames(player, 20);
        for (std::uint32_t drill = 0; drill < 10; ++drill)
            log.push_back(player.PlayDrill(log, seed * 100 + drill, AnswerInput::Key, DrillScope::WholeDeck));
        const auto slowness = CardSlowness(log, UsualTimesOf(log));
        for (std::uint32_t card = 0; card < CARD_COUNT; ++card)
            (IsGameCard(card) ? gameCards : otherCards) += slowness[card];
    }
    gameCards /= 50.0 * CARDS_PER_GAME;
    otherCards /= 50.0 * (CARD_COUNT - CARDS_PER_GAME);
    std::cout << "mean slowness: the game's cards " << gameCards << ", the others " << otherCards << "\n";
    EXPECT_LT(std::abs(gameCards - otherCards), 0.05);
}

// The course of one drill with even weights, every card answered by key against a usual time of 1000 ms: right
// in 500 ms unless the script says otherwise at a position.
struct Scripted
{
    std::uint32_t position;
    std::uint32_t milliseconds;
    bool wrong;
};

std::vector<std::uint32_t> Course(const std::vector<Scripted>& script, std::uint32_t seed)
{
    std::array<double, CARD_COUNT> even;
    even.fill(1.0);
    UsualTimes usual;
    usual.milliseconds[static_cast<std::size_t>(AnswerInput::Key)] = 1000.0;
    CDrillCourse course(even, DrillScope::WholeDeck, usual, seed);
    std::vector<std::uint32_t> cards;
    while (!course.Finished())
    {
        std::uint32_t milliseconds = 500;
        bool wrong = false;
        for (const Scripted& step : script)
        {
            if (step.position == course.Position())
            {
                milliseconds = step.milliseconds;
                wrong = step.wrong;
            }
        }
        cards.push_back(course.Card());
        course.Answer(AnswerOf(course.Card(), milliseconds, AnswerInput::Key, wrong));
    }
    return cards;
}

// A missed card, or one answered slower than the usual time, comes back four cards later, again until it is
// answered right within the usual time, while the drill has room.
TEST(Drill, AMissedOrSlowCardComesBackAFewCardsLaterUntilItIsRightAndQuick)
{
    struct Case
    {
        const char* what;
        std::vector<Scripted> script;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> same; // positions that show one card
        std::vector<std::uint32_t> fresh;                          // positions whose card is new to the drill
    };
    const Case cases[] = {
        {"a miss", {{2, 400, true}}, {{2, 6}}, {3, 4, 5, 7}},
        {"a slow answer", {{2, 1500, false}}, {{2, 6}}, {7}},
        {"an answer at exactly the usual time is not slow", {{2, 1000, false}}, {}, {6}},
        {"missed again when it comes back", {{2, 400, true}, {6, 400, true}}, {{2, 6}, {6, 10}}, {11}},
        {"slow, then right and quick", {{2, 1500, false}, {6, 400, false}}, {{2, 6}}, {10}},
        {"two in a row", {{2, 400, true}, {3, 1500, false}}, {{2, 6}, {3, 7}}, {8}},
        {"no room left at the end", {{21, 400, true}}, {}, {22, 23, 24}},
        {"the last that fits", {{20, 400, true}}, {{20, 24}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint32_t> cards = Course(c.script, 77);
        ASSERT_EQ(cards.size(), DRILL_CARDS);
        for (const auto& [first, later] : c.same)
            EXPECT_EQ(cards[first], cards[later]) << first << " and " << later;
        for (const std::uint32_t position : c.fresh)
        {
            const auto before = cards.begin() + position;
            EXPECT_EQ(std::find(cards.begin(), before, cards[position]), before) << "position " << position;
        }
    }
}

TEST(Drill, ACourseDealsEachCardOnceByItsWeightAndOneSeedGivesOneDrill)
{
    std::array<double, CARD_COUNT> odd;
    odd.fill(1.0);
    odd[0] = std::numeric_limits<double>::quiet_NaN();
    odd[1] = -3.0;
    odd[2] = std::numeric_limits<double>::infinity();
    odd[3] = 0.0; // never
    odd[4] = 0.0;
    std::array<double, CARD_COUNT> heavy;
    heavy.fill(0.01);
    heavy[40] = 1000.0;
    UsualTimes usual;
    for (const DrillScope scope : {DrillScope::GameCards, DrillScope::WholeDeck})
    {
        for (const std::uint32_t seed : {0u, 1u, 77u, 4294967295u})
        {
            SCOPED_TRACE(seed);
            const std::vector<std::uint32_t> cards = [&] {
                std::vector<std::uint32_t> shown;
                CDrillCourse course(odd, scope, usual, seed);
                while (!course.Finished())
                {
                    shown.push_back(course.Card());
                    course.Answer(AnswerOf(course.Card(), 500));
                }
                return shown;
            }();
            EXPECT_EQ(std::set<std::uint32_t>(cards.begin(), cards.end()).size(), DRILL_CARDS);
            EXPECT_EQ(std::count(cards.begin(), cards.end(), 3u) + std::count(cards.begin(), cards.end(), 4u), 0);
            EXPECT_LT(*std::max_element(cards.begin(), cards.end()), static_cast<std::uint32_t>(CARD_COUNT));
            EXPECT_EQ(Course({}, seed), Course({}, seed));
        }
        // A heavy card comes up at once, almost always.
        int first = 0;
        for (std::uint32_t seed = 0; seed < 100; ++seed)
            first += CDrillCourse(heavy, DrillScope::WholeDeck, usual, seed).Card() == 40 ? 1 : 0;
        EXPECT_GT(first, 80);
    }
    EXPECT_NE(Course({}, 1), Course({}, 2));
}

// Each card's box moves with each game or drill that shows it, and decides how often it is dealt.
TEST(Drill, ACardsBoxMovesUpWhenRightAndQuickDownWhenSlowAndToTheFirstOnAMiss)
{
    // Card 0 against a usual time of 1000 ms (cards 1 to 24 answered at it, every game).
    const auto game = [](std::uint32_t milliseconds, bool wrong) {
        GameRecord played;
        played.cards.push_back(AnswerOf(0, milliseconds, AnswerInput::Click, wrong));
        for (std::uint32_t card = 1; card < CARDS_PER_GAME; ++card)
            played.cards.push_back(AnswerOf(card, 1000));
        return played;
    };
    struct Case
    {
        const char* what;
        std::vector<GameRecord> log;
        int box;
    };
    const GameRecord quick = game(1000, false);
    const GameRecord slow = game(1600, false);
    const GameRecord miss = game(1000, true);
    const Case cases[] = {
        {"never shown", {}, 1},
        {"right and quick once", {quick}, 2},
        {"right and quick four times: the last box", {quick, quick, quick, quick}, 4},
        {"and beyond it", {quick, quick, quick, quick, quick, quick}, 4},
        {"slow after three quick ones", {quick, quick, quick, slow}, 3},
        {"slow in the first box", {slow, slow}, 1},
        {"a miss after three quick ones", {quick, quick, quick, miss}, 1},
        {"quick again after a miss", {quick, quick, miss, quick}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CardBoxes(c.log, UsualTimesOf(c.log))[0], c.box);
    }

    // In a drill, one slow answer among quick ones keeps it from rising.
    GameRecord drill = quick;
    drill.kind = GameKind::Practice;
    drill.cards.push_back(AnswerOf(0, 1600));
    EXPECT_EQ(CardBoxes({quick, drill}, UsualTimesOf({quick, drill}))[0], 1);

    // The first box is dealt most, the last least: a card as quick as the usual, or one miss in four games,
    // is within the margin of slowness and weighs its box.
    EXPECT_DOUBLE_EQ(DrillWeights({quick, quick, quick, quick})[0], DRILL_BOX_WEIGHTS[3]);
    EXPECT_DOUBLE_EQ(DrillWeights({quick, quick, quick, miss})[0], DRILL_BOX_WEIGHTS[0]);
    EXPECT_DOUBLE_EQ(DrillWeights({quick, quick, quick, slow})[0], DRILL_BOX_WEIGHTS[2]);
}
}
