#include "cards/Explanation.hpp"

#include "cards/AnswerClause.hpp"

#include <array>

namespace
{
// An object's name in the forms a sentence needs, and whether it is feminine (the others are neuter).
struct ObjectWords
{
    const char16_t* nominative;
    const char16_t* capitalised;
    const char16_t* genitive;
    bool feminine;
};

// A colour, named after the object that owns it, in the forms a sentence needs: agreeing with a neuter or a
// feminine object, and with "цвет" in the instrumental and the genitive.
struct ColourWords
{
    const char16_t* neuter;
    const char16_t* feminine;
    const char16_t* instrumental;
    const char16_t* genitive;
};

// By object code - 1: ghost, mouse, armchair, bottle, book; their own colours white, grey, red, green, blue.
const std::array<ObjectWords, 5> OBJECT_WORDS = {{
    {u"привидение", u"Привидение", u"привидения", false},
    {u"мышь", u"Мышь", u"мыши", true},
    {u"кресло", u"Кресло", u"кресла", false},
    {u"бутылка", u"Бутылка", u"бутылки", true},
    {u"книга", u"Книга", u"книги", true},
}};
const std::array<ColourWords, 5> COLOUR_WORDS = {{
    {u"белое", u"белая", u"белым", u"белого"},
    {u"серое", u"серая", u"серым", u"серого"},
    {u"красное", u"красная", u"красным", u"красного"},
    {u"зелёное", u"зелёная", u"зелёным", u"зелёного"},
    {u"синее", u"синяя", u"синим", u"синего"},
}};

const ObjectWords& Words(ObjectCode object)
{
    return OBJECT_WORDS[static_cast<std::size_t>(object) - 1];
}

const ColourWords& Colour(ObjectCode owner)
{
    return COLOUR_WORDS[static_cast<std::size_t>(owner) - 1];
}

// "синее привидение", "серая мышь".
std::u16string Described(const PicturedObject& shown)
{
    const ObjectWords& words = Words(shown.object);
    const ColourWords& colour = Colour(shown.colourOwner);
    return std::u16string(words.feminine ? colour.feminine : colour.neuter) + u" " + words.nominative;
}

// "Кресло нарисовано своим цветом — красным, а привидение — серым, не своим."
std::u16string OwnColourSentence(const PicturedObject& own, const PicturedObject& other)
{
    const ObjectWords& words = Words(own.object);
    return std::u16string(words.capitalised) + (words.feminine ? u" нарисована" : u" нарисовано")
           + u" своим цветом — " + Colour(own.colourOwner).instrumental + u", а " + Words(other.object).nominative
           + u" — " + Colour(other.colourOwner).instrumental + u", не своим.";
}

// "На карте синее привидение и серое кресло: нет ни бутылки, ни зелёного цвета — значит, бутылка."
std::u16string AbsentSentence(const std::array<PicturedObject, 2>& shown, ObjectCode answer)
{
    const ObjectWords& words = Words(answer);
    return u"На карте " + Described(shown[0]) + u" и " + Described(shown[1]) + u": нет ни " + words.genitive
           + u", ни " + Colour(answer).genitive + u" цвета — значит, " + words.nominative + u".";
}
}

std::u16string ExplainCard(int card)
{
    const std::array<PicturedObject, 2>& shown = CARD_PICTURES[card];
    if (CardClause(card) == AnswerClause::Absent)
        return AbsentSentence(shown, CARD_ANSWERS[card]);
    const bool firstIsOwn = shown[0].object == shown[0].colourOwner;
    return firstIsOwn ? OwnColourSentence(shown[0], shown[1]) : OwnColourSentence(shown[1], shown[0]);
}
