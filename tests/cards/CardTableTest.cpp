// The card table that the card sheets are drawn from (assets/art/cards.csv) against the answer rule
// and against the answers the game assigns (CARD_ANSWERS).

#include "cards/CardDeck.hpp"
#include "support/CardTableFile.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{

// One picture on a card: {Armchair, Book} is an armchair drawn in blue, the book's colour. An
// object in its own colour has both fields equal.
struct Shown
{
    ObjectCode object;
    ObjectCode colourOwner; // the object whose own colour this one is drawn in
};

struct TableRow
{
    // No real card has this number, as they start at 0.
    int card = -1;
    Shown first{};
    Shown second{};
    ObjectCode answer{};
};

// ApplyRule sets both fields together: an empty answer always goes with clause 0.
struct RuleResult
{
    std::optional<ObjectCode> answer;
    int clause = 0; // 1 or 2; 0 when the card has no single answer
};

const std::array<ObjectCode, 5> ALL_OBJECTS = {ObjectCode::Ghost, ObjectCode::Mouse, ObjectCode::Armchair,
                                               ObjectCode::Bottle, ObjectCode::Book};

// An unknown name gives an empty result instead of an exception, so that ReadTable can name the
// card and read on.
std::optional<ObjectCode> ObjectByName(const std::string& name)
{
    static const std::map<std::string, ObjectCode> names = {
        {"ghost", ObjectCode::Ghost},   {"mouse", ObjectCode::Mouse}, {"armchair", ObjectCode::Armchair},
        {"bottle", ObjectCode::Bottle}, {"book", ObjectCode::Book},
    };
    auto it = names.find(name);
    return it == names.end() ? std::nullopt : std::optional<ObjectCode>(it->second);
}

// A colour is named by the object that owns it.
std::optional<ObjectCode> OwnerOfColour(const std::string& colour)
{
    static const std::map<std::string, ObjectCode> owners = {
        {"white", ObjectCode::Ghost}, {"grey", ObjectCode::Mouse}, {"red", ObjectCode::Armchair},
        {"green", ObjectCode::Bottle}, {"blue", ObjectCode::Book},
    };
    auto it = owners.find(colour);
    return it == owners.end() ? std::nullopt : std::optional<ObjectCode>(it->second);
}

// Works out the answer from the pictures alone. An object in its own colour is the answer.
// Otherwise it is the one object that appears neither as a shape nor as the owner of a colour: a
// ghost in blue and an armchair in grey rule out ghost, book, armchair and mouse, which leaves the
// bottle.
RuleResult ApplyRule(const Shown& a, const Shown& b)
{
    const bool aOwn = a.object == a.colourOwner;
    const bool bOwn = b.object == b.colourOwner;
    // Has to come first, or a card with both objects in their own colours would be answered with
    // the first one.
    if (aOwn && bOwn)
        return {};
    if (aOwn)
        return {a.object, 1};
    if (bOwn)
        return {b.object, 1};
    std::vector<ObjectCode> absent;
    for (ObjectCode o : ALL_OBJECTS)
        if (o != a.object && o != b.object && o != a.colourOwner && o != b.colourOwner)
            absent.push_back(o);
    // Four different codes leave exactly one of the five objects. Each repeat leaves one more: a
    // grey ghost and a white mouse use two codes and leave three objects, so there is no single
    // answer.
    if (absent.size() != 1)
        return {};
    return {absent.front(), 2};
}

// Reads the table; a row of an unknown object or colour is reported as a test failure and left out.
std::vector<TableRow> ReadTable()
{
    std::vector<TableRow> rows;
    for (const CardTableRow& f : ReadCardTableFile())
    {
        const auto o1 = ObjectByName(f.object1), c1 = OwnerOfColour(f.colour1);
        const auto o2 = ObjectByName(f.object2), c2 = OwnerOfColour(f.colour2);
        const auto answer = ObjectByName(f.answer);
        if (!o1 || !c1 || !o2 || !c2 || !answer)
        {
            // This failure does not end the test, so one run reports all the bad rows. The count
            // in SetUp then comes out short and stops it.
            ADD_FAILURE() << "card " << f.card << ": unknown object or colour";
            continue;
        }
        rows.push_back({f.card, {*o1, *c1}, {*o2, *c2}, *answer});
    }
    return rows;
}

class CardTable : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running. The tests can therefore rely on
    // m_rows[i] being card i and index it by card number. The size is checked first, so that the
    // loop cannot run past the end.
    void SetUp() override
    {
        m_rows = ReadTable();
        ASSERT_EQ(m_rows.size(), static_cast<size_t>(CARD_COUNT));
        for (int i = 0; i < CARD_COUNT; ++i)
            ASSERT_EQ(m_rows[i].card, i) << "cards must be listed 0 to 59 in order";
    }

    std::vector<TableRow> m_rows;
};

// Tries ApplyRule on made-up cards, without the table, because the tests below judge the table by
// it.
TEST(CardRule, ClausesOnHandMadeCards)
{
    using O = ObjectCode;
    struct Case
    {
        const char* what;
        Shown a, b;
        std::optional<ObjectCode> answer;
        int clause;
    };
    const Case cases[] = {
        {"first object in its own colour", {O::Ghost, O::Ghost}, {O::Armchair, O::Book}, O::Ghost, 1},
        {"second object in its own colour", {O::Armchair, O::Bottle}, {O::Book, O::Book}, O::Book, 1},
        {"neither: the one absent by shape and colour", {O::Ghost, O::Book}, {O::Armchair, O::Mouse}, O::Bottle, 2},
        {"neither, colours of two unpictured objects", {O::Mouse, O::Armchair}, {O::Bottle, O::Ghost}, O::Book, 2},
        {"both in own colours has no answer", {O::Ghost, O::Ghost}, {O::Mouse, O::Mouse}, std::nullopt, 0},
        {"three objects absent leave no single answer", {O::Ghost, O::Mouse}, {O::Mouse, O::Ghost}, std::nullopt, 0},
    };
    for (const Case& c : cases)
    {
        const RuleResult r = ApplyRule(c.a, c.b);
        EXPECT_EQ(r.answer, c.answer) << c.what;
        EXPECT_EQ(r.clause, c.clause) << c.what;
    }
}

TEST_F(CardTable, RowsMatchTheDeckAtSpotChecks)
{
    using O = ObjectCode;
    struct Spot
    {
        int card;
        Shown first, second;
        ObjectCode answer;
    };
    // First and last card of the deal and of the deck, and the first card of two sheets.
    const Spot spots[] = {
        {0, {O::Ghost, O::Ghost}, {O::Armchair, O::Book}, O::Ghost},
        {9, {O::Mouse, O::Ghost}, {O::Armchair, O::Book}, O::Bottle},
        {24, {O::Mouse, O::Bottle}, {O::Book, O::Ghost}, O::Armchair},
        {25, {O::Mouse, O::Armchair}, {O::Bottle, O::Book}, O::Ghost},
        {54, {O::Bottle, O::Bottle}, {O::Book, O::Armchair}, O::Bottle},
        {59, {O::Mouse, O::Book}, {O::Bottle, O::Armchair}, O::Ghost},
    };
    for (const Spot& s : spots)
    {
        const TableRow& row = m_rows[s.card];
        EXPECT_EQ(row.first.object, s.first.object) << "card " << s.card;
        EXPECT_EQ(row.first.colourOwner, s.first.colourOwner) << "card " << s.card;
        EXPECT_EQ(row.second.object, s.second.object) << "card " << s.card;
        EXPECT_EQ(row.second.colourOwner, s.second.colourOwner) << "card " << s.card;
        EXPECT_EQ(row.answer, s.answer) << "card " << s.card;
    }
}

TEST_F(CardTable, EveryCardObeysTheRule)
{
    // Indexed by clause. Slot 0 stays at zero, because a card without an answer stops the test
    // before it is counted.
    int byClause[3] = {0, 0, 0};
    for (const TableRow& row : m_rows)
    {
        EXPECT_NE(row.first.object, row.second.object) << "card " << row.card << " shows one object twice";
        const RuleResult r = ApplyRule(row.first, row.second);
        // Must stop the test, as the next line dereferences the answer.
        ASSERT_TRUE(r.answer.has_value()) << "card " << row.card << " has no single answer";
        EXPECT_EQ(*r.answer, row.answer) << "card " << row.card;
        ++byClause[r.clause];
    }
    // The two counts add up to the 60 cards.
    EXPECT_EQ(byClause[1], 20);
    EXPECT_EQ(byClause[2], 40);
}

TEST_F(CardTable, AnswerCountsPerObject)
{
    // A count starts at zero the first time its object is met.
    std::map<ObjectCode, int> all, dealt;
    for (const TableRow& row : m_rows)
    {
        ++all[row.answer];
        // Cards 0 to 24 are the 25 that are dealt, and the expected counts add up to that: 4 + 4 +
        // 6 + 6 + 5.
        if (row.card <= 24)
            ++dealt[row.answer];
    }
    const std::map<ObjectCode, int> dealtExpected = {
        {ObjectCode::Ghost, 4}, {ObjectCode::Mouse, 4}, {ObjectCode::Armchair, 6},
        {ObjectCode::Bottle, 6}, {ObjectCode::Book, 5},
    };
    for (ObjectCode o : ALL_OBJECTS)
        EXPECT_EQ(all[o], 12) << "object " << static_cast<int>(o);
    // Comparing whole maps also compares their keys, so an object missing from the deal would fail
    // here.
    EXPECT_EQ(dealt, dealtExpected);
}

TEST_F(CardTable, GameAnswersEqualThePictures)
{
    for (const TableRow& row : m_rows)
    {
        EXPECT_EQ(CARD_ANSWERS[row.card], row.answer) << "card " << row.card;
        // The rule's result is compared as an optional: an empty one equals no answer, so a card
        // the rule cannot decide fails without being dereferenced.
        EXPECT_EQ(CARD_ANSWERS[row.card], ApplyRule(row.first, row.second).answer) << "card " << row.card;
    }
}

} // namespace
