// The sentence that explains each card, against the answer rule worked out here from the card table the card
// sheets are drawn from (assets/art/cards.csv), not from the game's own tables.

#include "cards/Explanation.hpp"

#include "cards/CardDeck.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct TableCard
{
    std::string object1, colour1, object2, colour2, answer;
};

std::vector<TableCard> ReadCardTable()
{
    std::ifstream file(KUTERMIK_SOURCE_DIR "/assets/art/cards.csv");
    EXPECT_TRUE(file.is_open()) << "cannot open assets/art/cards.csv";
    std::vector<TableCard> cards;
    std::string line;
    std::getline(file, line); // the column names
    while (std::getline(file, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        std::stringstream in(line);
        std::string field;
        while (std::getline(in, field, ','))
            fields.push_back(field);
        if (fields.size() == 6)
            cards.push_back({fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return cards;
}

const std::vector<std::string> OBJECTS = {"ghost", "mouse", "armchair", "bottle", "book"};
const std::map<std::string, std::string> OWN_COLOUR = {
    {"ghost", "white"}, {"mouse", "grey"}, {"armchair", "red"}, {"bottle", "green"}, {"book", "blue"}};

// The Russian words, written out here once more: nominative, capitalised, genitive, and whether feminine.
struct Noun
{
    std::u16string nominative, capitalised, genitive;
    bool feminine;
};
const std::map<std::string, Noun> NOUNS = {
    {"ghost", {u"привидение", u"Привидение", u"привидения", false}},
    {"mouse", {u"мышь", u"Мышь", u"мыши", true}},
    {"armchair", {u"кресло", u"Кресло", u"кресла", false}},
    {"bottle", {u"бутылка", u"Бутылка", u"бутылки", true}},
    {"book", {u"книга", u"Книга", u"книги", true}},
};
// Neuter, feminine, and agreeing with "цветом" and "цвета".
struct Adjective
{
    std::u16string neuter, feminine, instrumental, genitive;
};
const std::map<std::string, Adjective> COLOURS = {
    {"white", {u"белое", u"белая", u"белым", u"белого"}},
    {"grey", {u"серое", u"серая", u"серым", u"серого"}},
    {"red", {u"красное", u"красная", u"красным", u"красного"}},
    {"green", {u"зелёное", u"зелёная", u"зелёным", u"зелёного"}},
    {"blue", {u"синее", u"синяя", u"синим", u"синего"}},
};

std::u16string Agreeing(const std::string& object, const std::string& colour)
{
    const Adjective& adjective = COLOURS.at(colour);
    return (NOUNS.at(object).feminine ? adjective.feminine : adjective.neuter) + u" " + NOUNS.at(object).nominative;
}

std::string Utf8(const std::u16string& text)
{
    std::string out;
    for (const char16_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
            out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else
            out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (c & 0x3F))};
    }
    return out;
}

// Hand-written sentences for each shape of card: the own-colour object first or second, feminine or neuter,
// beside an object of either gender; the absent object of either gender, with pictured objects of both.
TEST(Explanation, SentencesForEachShapeOfCard)
{
    const struct
    {
        int card;
        std::u16string sentence;
    } cases[] = {
        {2, u"Кресло нарисовано своим цветом — красным, а привидение — серым, не своим."},
        {1, u"Книга нарисована своим цветом — синим, а кресло — зелёным, не своим."},
        {28, u"Мышь нарисована своим цветом — серым, а бутылка — белым, не своим."},
        {0, u"Привидение нарисовано своим цветом — белым, а кресло — синим, не своим."},
        {3, u"На карте синее привидение и серое кресло: нет ни бутылки, ни зелёного цвета — значит, бутылка."},
        {5, u"На карте белое кресло и зелёная книга: нет ни мыши, ни серого цвета — значит, мышь."},
        {59, u"На карте синяя мышь и красная бутылка: нет ни привидения, ни белого цвета — значит, привидение."},
        {20, u"На карте зелёная мышь и красное привидение: нет ни книги, ни синего цвета — значит, книга."},
        {31, u"На карте красная мышь и зелёная книга: нет ни привидения, ни белого цвета — значит, привидение."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(ExplainCard(c.card)), Utf8(c.sentence)) << "card " << c.card;
}

// Every card's sentence says what the rule, applied here to the card table, says: the object in its own
// colour and the other one in a foreign colour, or the two pictured objects and the one missing by both
// shape and colour.
TEST(Explanation, EveryCardFollowsTheRuleFromTheCardTable)
{
    const std::vector<TableCard> table = ReadCardTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(CARD_COUNT));
    int ownColourCards = 0;
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        const TableCard& row = table[card];
        const bool firstOwn = OWN_COLOUR.at(row.object1) == row.colour1;
        const bool secondOwn = OWN_COLOUR.at(row.object2) == row.colour2;
        ASSERT_FALSE(firstOwn && secondOwn) << "card " << card;
        std::u16string expected;
        if (firstOwn || secondOwn)
        {
            ++ownColourCards;
            const std::string& own = firstOwn ? row.object1 : row.object2;
            const std::string& other = firstOwn ? row.object2 : row.object1;
            const std::string& otherColour = firstOwn ? row.colour2 : row.colour1;
            ASSERT_EQ(own, row.answer) << "card " << card;
            const Noun& noun = NOUNS.at(own);
            expected = noun.capitalised + (noun.feminine ? u" нарисована" : u" нарисовано") + u" своим цветом — "
                       + COLOURS.at(OWN_COLOUR.at(own)).instrumental + u", а " + NOUNS.at(other).nominative + u" — "
                       + COLOURS.at(otherColour).instrumental + u", не своим.";
        }
        else
        {
            std::vector<std::string> missing;
            for (const std::string& object : OBJECTS)
            {
                const std::string& colour = OWN_COLOUR.at(object);
                if (object != row.object1 && object != row.object2 && colour != row.colour1 && colour != row.colour2)
                    missing.push_back(object);
            }
            ASSERT_EQ(missing.size(), 1u) << "card " << card;
            ASSERT_EQ(missing[0], row.answer) << "card " << card;
            const Noun& noun = NOUNS.at(missing[0]);
            expected = u"На карте " + Agreeing(row.object1, row.colour1) + u" и " + Agreeing(row.object2, row.colour2)
                       + u": нет ни " + noun.genitive + u", ни " + COLOURS.at(OWN_COLOUR.at(missing[0])).genitive
                       + u" цвета — значит, " + noun.nominative + u".";
        }
        EXPECT_EQ(Utf8(ExplainCard(card)), Utf8(expected)) << "card " << card;
    }
    EXPECT_EQ(ownColourCards, 20);
}
}
