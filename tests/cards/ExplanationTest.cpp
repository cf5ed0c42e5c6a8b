// The sentences that explain each card and each wrong token, against the answer rule worked out here from the
// card table the card sheets are drawn from (assets/art/cards.csv, whose upper column the art script checks
// against its drawing), with the Russian words written out here once more, not taken from the game's tables.

#include "cards/Explanation.hpp"

#include "cards/CardDeck.hpp"
#include "support/CardTableFile.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using O = ObjectCode;

const std::vector<std::string> OBJECTS = {"ghost", "mouse", "armchair", "bottle", "book"};
const std::map<std::string, std::string> OWN_COLOUR = {
    {"ghost", "white"}, {"mouse", "grey"}, {"armchair", "red"}, {"bottle", "green"}, {"book", "blue"}};
const std::map<std::string, std::string> OWNER_OF = {
    {"white", "ghost"}, {"grey", "mouse"}, {"red", "armchair"}, {"green", "bottle"}, {"blue", "book"}};

// The Russian words: nominative, capitalised, genitive, and whether feminine (the others are neuter).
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
// Neuter, feminine, masculine as "цвет" takes it, its instrumental and genitive, and the aid's mark.
struct Adjective
{
    std::u16string neuter, feminine, masculine, instrumental, genitive, mark;
};
const std::map<std::string, Adjective> COLOURS = {
    {"white", {u"белое", u"белая", u"белый", u"белым", u"белого", u"с кольцами"}},
    {"grey", {u"серое", u"серая", u"серый", u"серым", u"серого", u"с точками"}},
    {"red", {u"красное", u"красная", u"красный", u"красным", u"красного", u"с полосками"}},
    {"green", {u"зелёное", u"зелёная", u"зелёный", u"зелёным", u"зелёного", u"с сеткой"}},
    {"blue", {u"синее", u"синяя", u"синий", u"синим", u"синего", u"с зигзагами"}},
};

const std::map<std::string, ObjectCode> CODES = {
    {"ghost", O::Ghost}, {"mouse", O::Mouse}, {"armchair", O::Armchair}, {"bottle", O::Bottle}, {"book", O::Book}};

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

// Hand-written sentences for each shape of card and of wrong token: the own-colour object above or below the
// other, feminine or neuter; the absent object of either gender; a token pictured, present by its colour, or
// off the card; and the aid's marks named with the colours.
TEST(Explanation, SentencesForEachShapeOfCardAndToken)
{
    const auto plain = ColourWording::Plain;
    const auto marks = ColourWording::WithMarks;
    const struct
    {
        int card;
        ColourWording wording;
        std::u16string sentence;
    } cards[] = {
        // Card 2: the grey ghost is drawn below the red armchair.
        {2, plain,
         u"На карте красное кресло и серое привидение. Своим цветом нарисовано только кресло: привидение серое, а его "
         u"цвет — белый. Значит, ответ — кресло."},
        // Card 28: the white bottle above the grey mouse, both feminine.
        {28, plain,
         u"На карте белая бутылка и серая мышь. Своим цветом нарисована только мышь: бутылка белая, а её цвет — "
         u"зелёный. Значит, ответ — мышь."},
        // Card 0: the answer is the upper one.
        {0, plain,
         u"На карте белое привидение и синее кресло. Своим цветом нарисовано только привидение: кресло синее, а его "
         u"цвет — красный. Значит, ответ — привидение."},
        {3, plain,
         u"На карте серое кресло и синее привидение. Кресло и привидение нарисованы, а серый и синий — цвета мыши и "
         u"книги. Нет ни бутылки, ни зелёного цвета — значит, ответ — бутылка."},
        {59, plain,
         u"На карте красная бутылка и синяя мышь. Бутылка и мышь нарисованы, а красный и синий — цвета кресла и книги. "
         u"Нет ни привидения, ни белого цвета — значит, ответ — привидение."},
        {2, marks,
         u"На карте красное кресло с полосками и серое привидение с точками. Своим цветом нарисовано только кресло: "
         u"привидение серое с точками, а его цвет — белый с кольцами. Значит, ответ — кресло."},
        {3, marks,
         u"На карте серое кресло с точками и синее привидение с зигзагами. Кресло и привидение нарисованы, а серый с "
         u"точками и синий с зигзагами — цвета мыши и книги. Нет ни бутылки, ни зелёного цвета с сеткой — значит, "
         u"ответ — бутылка."},
    };
    for (const auto& c : cards)
        EXPECT_EQ(Utf8(ExplainCard(c.card, c.wording)), Utf8(c.sentence)) << "card " << c.card;

    const struct
    {
        int card;
        ObjectCode chosen;
        ColourWording wording;
        std::u16string sentence;
    } tokens[] = {
        {2, O::Ghost, plain,
         u"Привидение не подходит: оно нарисовано не своим цветом — серым, а не белым. Своим цветом нарисовано кресло, "
         u"значит, ответ — кресло."},
        {28, O::Bottle, marks,
         u"Бутылка не подходит: она нарисована не своим цветом — белым с кольцами, а не зелёным с сеткой. Своим цветом "
         u"нарисована мышь, значит, ответ — мышь."},
        {2, O::Book, plain, u"Книга не подходит: кресло нарисовано своим цветом, значит, ответ — кресло."},
        {28, O::Ghost, plain, u"Привидение не подходит: мышь нарисована своим цветом, значит, ответ — мышь."},
        {3, O::Armchair, plain,
         u"Кресло не подходит: оно нарисовано на карте. Нет ни бутылки, ни зелёного цвета — значит, ответ — бутылка."},
        {59, O::Mouse, plain,
         u"Мышь не подходит: она нарисована на карте. Нет ни привидения, ни белого цвета — значит, ответ — "
         u"привидение."},
        {3, O::Mouse, plain,
         u"Мышь не подходит: её цвет, серый, есть на карте — им нарисовано кресло. Нет ни бутылки, ни зелёного цвета — "
         u"значит, ответ — бутылка."},
        {59, O::Armchair, marks,
         u"Кресло не подходит: его цвет, красный с полосками, есть на карте — им нарисована бутылка. Нет ни "
         u"привидения, ни белого цвета с кольцами — значит, ответ — привидение."},
    };
    for (const auto& t : tokens)
        EXPECT_EQ(Utf8(ExplainWrongToken(t.card, t.chosen, t.wording)), Utf8(t.sentence))
            << "card " << t.card << ", token " << static_cast<int>(t.chosen);
}

// The words a test sentence uses, in the plain wording or with the aid's marks.
struct Wording
{
    bool marks;

    std::u16string Marked(std::u16string text, const std::string& colour) const
    {
        return marks ? text + u" " + COLOURS.at(colour).mark : text;
    }
    std::u16string Agreeing(const std::string& object, const std::string& colour) const
    {
        const Adjective& adjective = COLOURS.at(colour);
        return Marked(NOUNS.at(object).feminine ? adjective.feminine : adjective.neuter, colour);
    }
    std::u16string Described(const std::string& object, const std::string& colour) const
    {
        const Adjective& adjective = COLOURS.at(colour);
        return Marked((NOUNS.at(object).feminine ? adjective.feminine : adjective.neuter) + u" "
                          + NOUNS.at(object).nominative,
                      colour);
    }
};

std::u16string Drawn(const std::string& object)
{
    return NOUNS.at(object).feminine ? u"нарисована" : u"нарисовано";
}

// Every card's sentence, and the sentence of every token that does not answer it, in both wordings, say what
// the rule, applied here to the card table, says: the object in its own colour and why the other is not, or
// the two pictured objects, the two objects present by their colours and the one missing by both; a wrong
// token is pictured in a foreign colour, beaten by an object in its own colour, pictured, or present by its
// colour, and the right one is named at the end.
TEST(Explanation, EverySentenceFollowsTheRuleFromTheCardTable)
{
    const std::vector<CardTableRow> table = ReadCardTableFile();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(CARD_COUNT));
    int ownColourCards = 0;
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        const CardTableRow& row = table[card];
        ASSERT_TRUE(row.upper == row.object1 || row.upper == row.object2) << "card " << card;
        // Top to bottom as drawn.
        const bool firstOnTop = row.upper == row.object1;
        const std::string top = firstOnTop ? row.object1 : row.object2;
        const std::string topColour = firstOnTop ? row.colour1 : row.colour2;
        const std::string bottom = firstOnTop ? row.object2 : row.object1;
        const std::string bottomColour = firstOnTop ? row.colour2 : row.colour1;
        const std::map<std::string, std::string> colourOf = {{top, topColour}, {bottom, bottomColour}};

        std::string own;
        for (const auto& [object, colour] : colourOf)
        {
            if (OWN_COLOUR.at(object) == colour)
                own = object;
        }
        std::vector<std::string> missing;
        for (const std::string& object : OBJECTS)
        {
            if (!colourOf.count(object) && OWNER_OF.at(topColour) != object && OWNER_OF.at(bottomColour) != object)
                missing.push_back(object);
        }
        const std::string answer = own.empty() ? (missing.size() == 1 ? missing[0] : "") : own;
        ASSERT_EQ(answer, row.answer) << "card " << card;
        ownColourCards += own.empty() ? 0 : 1;

        for (const bool marks : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "card " << card << (marks ? ", with the marks" : ""));
            const Wording w{marks};
            const ColourWording wording = marks ? ColourWording::WithMarks : ColourWording::Plain;
            const Noun& answerNoun = NOUNS.at(answer);
            const std::u16string scene =
                u"На карте " + w.Described(top, topColour) + u" и " + w.Described(bottom, bottomColour) + u".";
            const std::u16string absent = u"Нет ни " + answerNoun.genitive + u", ни "
                                          + w.Marked(COLOURS.at(OWN_COLOUR.at(answer)).genitive + u" цвета",
                                                     OWN_COLOUR.at(answer))
                                          + u" — значит, ответ — " + answerNoun.nominative + u".";
            std::u16string expected;
            if (!own.empty())
            {
                const std::string& other = own == top ? bottom : top;
                expected = scene + u" Своим цветом " + Drawn(own) + u" только " + NOUNS.at(own).nominative + u": "
                           + NOUNS.at(other).nominative + u" " + w.Agreeing(other, colourOf.at(other)) + u", а "
                           + (NOUNS.at(other).feminine ? u"её" : u"его") + u" цвет — "
                           + w.Marked(COLOURS.at(OWN_COLOUR.at(other)).masculine, OWN_COLOUR.at(other))
                           + u". Значит, ответ — " + NOUNS.at(own).nominative + u".";
            }
            else
            {
                expected = scene + u" " + NOUNS.at(top).capitalised + u" и " + NOUNS.at(bottom).nominative
                           + u" нарисованы, а " + w.Marked(COLOURS.at(topColour).masculine, topColour) + u" и "
                           + w.Marked(COLOURS.at(bottomColour).masculine, bottomColour) + u" — цвета "
                           + NOUNS.at(OWNER_OF.at(topColour)).genitive + u" и "
                           + NOUNS.at(OWNER_OF.at(bottomColour)).genitive + u". " + absent;
            }
            EXPECT_EQ(Utf8(ExplainCard(card, wording)), Utf8(expected));

            for (const std::string& chosen : OBJECTS)
            {
                if (chosen == answer)
                    continue;
                const Noun& noun = NOUNS.at(chosen);
                const std::u16string rejected = noun.capitalised + u" не подходит: ";
                const std::u16string it = noun.feminine ? u"она" : u"оно";
                std::u16string why;
                if (!own.empty() && colourOf.count(chosen))
                    why = rejected + it + u" " + Drawn(chosen) + u" не своим цветом — "
                          + w.Marked(COLOURS.at(colourOf.at(chosen)).instrumental, colourOf.at(chosen)) + u", а не "
                          + w.Marked(COLOURS.at(OWN_COLOUR.at(chosen)).instrumental, OWN_COLOUR.at(chosen))
                          + u". Своим цветом " + Drawn(own) + u" " + NOUNS.at(own).nominative + u", значит, ответ — "
                          + NOUNS.at(own).nominative + u".";
                else if (!own.empty())
                    why = rejected + NOUNS.at(own).nominative + u" " + Drawn(own)
                          + u" своим цветом, значит, ответ — " + NOUNS.at(own).nominative + u".";
                else if (colourOf.count(chosen))
                    why = rejected + it + u" " + Drawn(chosen) + u" на карте. " + absent;
                else
                {
                    // Present by its colour: name the object drawn in it.
                    const std::string& bearer = OWNER_OF.at(topColour) == chosen ? top : bottom;
                    ASSERT_EQ(OWNER_OF.at(colourOf.at(bearer)), chosen);
                    why = rejected + (noun.feminine ? u"её" : u"его") + u" цвет, "
                          + w.Marked(COLOURS.at(OWN_COLOUR.at(chosen)).masculine, OWN_COLOUR.at(chosen))
                          + u", есть на карте — им " + Drawn(bearer) + u" " + NOUNS.at(bearer).nominative + u". "
                          + absent;
                }
                EXPECT_EQ(Utf8(ExplainWrongToken(card, CODES.at(chosen), wording)), Utf8(why)) << "token " << chosen;
            }
            // The answer's own token is explained as the answer.
            EXPECT_EQ(ExplainWrongToken(card, CODES.at(answer), wording), ExplainCard(card, wording));
        }
    }
    EXPECT_EQ(ownColourCards, 20);
}
}
