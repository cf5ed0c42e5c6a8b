// The player's own proof: the trial that holds half the weak cards back from the drills, worked out from the log
// alone, and what it shows of simulated players who learn from the drills and of those who do not.

#include "training/Proof.hpp"

#include "cards/Deal.hpp"
#include "training/Drill.hpp"
#include "support/SimulatedPlayer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

namespace
{
// A player whose game cards differ in speed, as a player's do.
CSimulatedPlayer Player(std::uint32_t seed)
{
    CSimulatedPlayer player(seed, 1800.0);
    for (std::uint32_t card = 0; card < CARD_COUNT; ++card)
        player.TrueTime(card) *= 1.0 + 0.08 * ((card * 7) % 11);
    return player;
}

GameRecord Drill(std::uint32_t seed)
{
    GameRecord drill;
    drill.kind = GameKind::Practice;
    drill.seed = seed;
    return drill;
}

TEST(Proof, TheTrialBeginsWithTheFirstDrillAfterFiveGamesAndSaysWhenItIsTooEarly)
{
    CSimulatedPlayer player = Player(1);
    const std::vector<GameRecord> four = PlayGames(player, 4);
    std::vector<GameRecord> five = four;
    five.push_back(player.PlayGame());

    struct Case
    {
        const char* what;
        std::vector<GameRecord> log;
        Proof::State state;
        std::size_t gamesAfter;
    };
    std::vector<GameRecord> drillFirst = {Drill(9)};
    drillFirst.insert(drillFirst.end(), five.begin(), five.end());
    std::vector<GameRecord> fourAndDrill = four;
    fourAndDrill.push_back(Drill(9));
    std::vector<GameRecord> started = five;
    started.push_back(Drill(9));
    std::vector<GameRecord> fourAfter = started;
    for (int game = 0; game < 4; ++game)
        fourAfter.push_back(player.PlayGame());
    std::vector<GameRecord> fiveAfter = fourAfter;
    fiveAfter.push_back(player.PlayGame());
    const Case cases[] = {
        {"an empty log", {}, Proof::State::NoTrial, 0},
        {"games but no drill", five, Proof::State::NoTrial, 0},
        {"a drill before any game, five games after it", drillFirst, Proof::State::NoTrial, 0},
        {"a drill after four games", fourAndDrill, Proof::State::NoTrial, 0},
        {"a drill after five games", started, Proof::State::TooEarly, 0},
        {"four games after it", fourAfter, Proof::State::TooEarly, 4},
        {"five games after it", fiveAfter, Proof::State::Measured, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Proof proof = ProofOf(c.log);
        EXPECT_EQ(proof.state, c.state);
        EXPECT_EQ(proof.gamesAfter, c.gamesAfter);
    }
}

// The split is the log's alone: the drill about to start the trial holds back what the trial, once that drill is
// logged, says it holds back; the seed of that drill decides it, and the cards split are the slowest of the
// game's cards in the games before it.
TEST(Proof, TheHeldBackCardsComeFromTheLogAndTheStartingDrillsSeed)
{
    std::set<std::vector<std::uint32_t>> splits;
    for (std::uint32_t seed = 1; seed <= 20; ++seed)
    {
        // The last sixteen of the game's cards twice as slow as the rest, the first nine: these are the weak (a
        // tie would go to the lower cards).
        CSimulatedPlayer player(seed, 1800.0);
        std::set<std::uint32_t> slow;
        for (std::uint32_t card = CARDS_PER_GAME - TRIAL_WEAK_CARDS; card < CARDS_PER_GAME; ++card)
            slow.insert(card);
        for (const std::uint32_t card : slow)
            player.TrueTime(card) *= 2.0;
        std::vector<GameRecord> log = PlayGames(player, 12);
        EXPECT_FALSE(TrialOf(log, std::nullopt));
        const std::optional<Trial> coming = TrialOf(log, 1000 + seed);
        ASSERT_TRUE(coming);
        EXPECT_EQ(coming->start, log.size());
        EXPECT_EQ(coming->heldBack.size(), TRIAL_WEAK_CARDS / 2);
        std::set<std::uint32_t> both(coming->heldBack.begin(), coming->heldBack.end());
        both.insert(coming->drilled.begin(), coming->drilled.end());
        EXPECT_EQ(both, slow);

        // The drill that starts it never deals a card held back, and once logged the trial is the same.
        CDrillCourse course = NextDrill(log, 1000 + seed, DrillScope::WholeDeck);
        GameRecord drill = Drill(1000 + seed);
        while (!course.Finished())
        {
            const CardAnswer answer = player.Answer(course.Card(), AnswerInput::Key);
            EXPECT_EQ(std::count(coming->heldBack.begin(), coming->heldBack.end(), answer.card), 0);
            course.Answer(answer);
            drill.cards.push_back(answer);
        }
        log.push_back(drill);
        const std::optional<Trial> logged = TrialOf(log, 5);
        ASSERT_TRUE(logged);
        EXPECT_EQ(logged->start, log.size() - 1);
        EXPECT_EQ(logged->heldBack, coming->heldBack);
        splits.insert(logged->heldBack);
    }
    EXPECT_GT(splits.size(), 10u) << "the seeds split the weak cards alike";
}

// A season of practice: ten scored games, then a drill before each of the trial's scored games. The cards the
// drills hold back are never dealt until the trial ends.
std::vector<GameRecord> Season(CSimulatedPlayer& player, std::uint32_t seed)
{
    std::vector<GameRecord> log = PlayGames(player, TRIAL_BASELINE_GAMES);
    for (std::uint32_t game = 0; game < TRIAL_GAMES; ++game)
    {
        const GameRecord drill = player.PlayDrill(log, seed * 100 + game, AnswerInput::Key);
        const std::optional<Trial> trial = TrialOf(log, drill.seed);
        for (const CardAnswer& answer : drill.cards)
            EXPECT_EQ(std::count(trial->heldBack.begin(), trial->heldBack.end(), answer.card), 0);
        log.push_back(drill);
        log.push_back(player.PlayGame());
    }
    return log;
}

// Players who get 20 % quicker on the cards they drill are shown the drills help; players whose cards stay as
// they were are not told so, though the weak cards of both groups come back towards the usual by chance alone.
TEST(Proof, ShowsAnEffectOfTheDrillsAndClaimsNoneWhereThereIsNone)
{
    struct Case
    {
        const char* what;
        double learnedShare;
        double leastShown; // of the players told the drills help
        double mostShown;
    };
    const Case cases[] = {
        {"20 % quicker on the drilled cards", 0.8, 0.9, 1.0},
        {"no change", 1.0, 0.0, 0.05},
    };
    constexpr std::uint32_t PLAYERS = 150;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::uint32_t shown = 0;
        double drilled = 0.0;
        double heldBack = 0.0;
        for (std::uint32_t seed = 1; seed <= PLAYERS; ++seed)
        {
            CSimulatedPlayer player = Player(seed);
            player.learnedShare = c.learnedShare;
            const Proof proof = ProofOf(Season(player, seed));
            ASSERT_EQ(proof.state, Proof::State::Measured);
            EXPECT_EQ(proof.gamesAfter, TRIAL_GAMES);
            EXPECT_LE(proof.difference.low, proof.difference.ratio);
            EXPECT_LE(proof.difference.ratio, proof.difference.high);
            shown += proof.difference.high < 1.0 ? 1 : 0;
            drilled += proof.drilled.ratio;
            heldBack += proof.heldBack.ratio;
        }
        std::cout << c.what << ": " << shown << " of " << PLAYERS << " told the drills help; the drilled cards "
                  << drilled / PLAYERS << " of their time before, the held-back ones " << heldBack / PLAYERS << "\n";
        EXPECT_GE(static_cast<double>(shown) / PLAYERS, c.leastShown);
        EXPECT_LE(static_cast<double>(shown) / PLAYERS, c.mostShown);
    }
}

// Once the trial's games are played, the drills deal the held-back cards again, and the figures stay those of
// the trial's games.
TEST(Proof, TheTrialEndsAfterItsGames)
{
    CSimulatedPlayer player = Player(3);
    std::vector<GameRecord> log = Season(player, 3);
    const Proof ended = ProofOf(log);
    const std::optional<Trial> trial = TrialOf(log, std::nullopt);
    ASSERT_TRUE(trial);
    EXPECT_FALSE(trial->HoldsBack());
    for (int game = 0; game < 5; ++game)
        log.push_back(player.PlayGame());
    const Proof later = ProofOf(log);
    EXPECT_EQ(later.gamesAfter, TRIAL_GAMES);
    EXPECT_DOUBLE_EQ(later.difference.ratio, ended.difference.ratio);

    std::set<std::uint32_t> dealt;
    for (std::uint32_t seed = 0; seed < 20; ++seed)
    {
        CDrillCourse course = NextDrill(log, seed, DrillScope::GameCards);
        while (!course.Finished())
        {
            dealt.insert(course.Card());
            course.Answer(player.Answer(course.Card(), AnswerInput::Key));
        }
    }
    for (const std::uint32_t card : trial->heldBack)
        EXPECT_EQ(dealt.count(card), 1u) << "card " << card;
}
}
