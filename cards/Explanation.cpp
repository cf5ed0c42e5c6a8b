#include "cards/Explanation.hpp"

#include "cards/AnswerClause.hpp"

#include <array>

namespace
{
// An object's name in the forms a sentence needs, by its grammatical gender: the neuter ones (привидение,
// кресло) and the feminine ones (мышь, бутылка, книга) take different pronouns and participles.
struct ObjectWords
{
    const char16_t* nominative;
    const char16_t* capitalised;
    const char16_t* genitive;
    bool feminine;
};

// A colour, named after the object that owns it, in the forms a sentence needs: agreeing with a neuter or a
// feminine object, and as "цвет" itself takes it (nominative, instrumental, genitive); and the aid's mark that
// fills it, as "с ..." says it.
struct ColourWords
{
    const char16_t* neuter;
    const char16_t* feminine;
    const char16_t* nominative;
    const char16_t* instrumental;
    const char16_t* genitive;
    const char16_t* mark;
};

// By object code - 1: ghost, mouse, armchair, bottle, book; their own colours white, grey, red, green, blue,
// marked by the aid with rings, dots, stripes, a cross-hatch and zigzags.
const std::array<ObjectWords, 5> OBJECT_WORDS = {{
    {u"привидение", u"Привидение", u"привидения", false},
    {u"мышь", u"Мышь", u"мыши", true},
    {u"кресло", u"Кресло", u"кресла", false},
    {u"бутылка", u"Бутылка", u"бутылки", true},
    {u"книга", u"Книга", u"книги", true},
}};
const std::array<ColourWords, 5> COLOUR_WORDS = {{
    {u"белое", u"белая", u"белый", u"белым", u"белого", u"с кольцами"},
    {u"серое", u"серая", u"серый", u"серым", u"серого", u"с точками"},
    {u"красное", u"красная", u"красный", u"красным", u"красного", u"с полосками"},
    {u"зелёное", u"зелёная", u"зелёный", u"зелёным", u"зелёного", u"с сеткой"},
    {u"синее", u"синяя", u"синий", u"синим", u"синего", u"с зигзагами"},
}};

const ObjectWords& Words(ObjectCode object)
{
    return OBJECT_WORDS[static_cast<std::size_t>(object) - 1];
}

const ColourWords& ColourOf(ObjectCode owner)
{
    return COLOUR_WORDS[static_cast<std::size_t>(owner) - 1];
}

// A sentence's words for one card: its objects top to bottom, its answer, and how colours are named.
class CardWords
{
public:
    CardWords(int card, ColourWording wording)
        : m_shown(PicturesTopToBottom(card)), m_answer(CARD_ANSWERS[card]), m_marks(wording == ColourWording::WithMarks)
    {
    }

    const std::array<PicturedObject, 2>& Shown() const { return m_shown; }
    ObjectCode Answer() const { return m_answer; }

    // One form of a colour, with the aid's mark after it when marks are named: "серым", "серым с точками".
    std::u16string Colour(ObjectCode owner, const char16_t* ColourWords::*form) const
    {
        return Marked(ColourOf(owner).*form, owner);
    }

    // The colour agreeing with its object: "серое" for a neuter one, "серая" for a feminine one.
    std::u16string Agreeing(const PicturedObject& shown) const
    {
        return Colour(shown.colourOwner, Words(shown.object).feminine ? &ColourWords::feminine : &ColourWords::neuter);
    }

    // "На карте красное кресло и серое привидение.", "На карте красное кресло с полосками и серое привидение с
    // точками."
    std::u16string Scene() const { return u"На карте " + Described(m_shown[0]) + u" и " + Described(m_shown[1]) + u"."; }

    // "Нет ни бутылки, ни зелёного цвета — значит, ответ — бутылка."
    std::u16string AbsentConclusion() const
    {
        // The mark follows "цвета": "ни зелёного цвета с сеткой".
        return u"Нет ни " + std::u16string(Words(m_answer).genitive) + u", ни "
               + Marked(std::u16string(ColourOf(m_answer).genitive) + u" цвета", m_answer) + u" — значит, " + Answered();
    }

    // "ответ — бутылка."
    std::u16string Answered() const { return u"ответ — " + std::u16string(Words(m_answer).nominative) + u"."; }

private:
    std::u16string Marked(std::u16string text, ObjectCode owner) const
    {
        return m_marks ? text + u" " + ColourOf(owner).mark : text;
    }

    // "серое привидение", "серое привидение с точками": the mark follows the object.
    std::u16string Described(const PicturedObject& shown) const
    {
        const ColourWords& colour = ColourOf(shown.colourOwner);
        const ObjectWords& object = Words(shown.object);
        return Marked(std::u16string(object.feminine ? colour.feminine : colour.neuter) + u" " + object.nominative,
                      shown.colourOwner);
    }

    std::array<PicturedObject, 2> m_shown;
    ObjectCode m_answer;
    bool m_marks;
};

const char16_t* Drawn(ObjectCode object)
{
    return Words(object).feminine ? u"нарисована" : u"нарисовано";
}

const char16_t* It(ObjectCode object)
{
    return Words(object).feminine ? u"она" : u"оно";
}

const char16_t* Its(ObjectCode object)
{
    return Words(object).feminine ? u"её" : u"его";
}

// The object of the card drawn in its own colour, and the other one.
const PicturedObject& OwnColoured(const std::array<PicturedObject, 2>& shown)
{
    return shown[0].object == shown[0].colourOwner ? shown[0] : shown[1];
}

const PicturedObject& NotOwnColoured(const std::array<PicturedObject, 2>& shown)
{
    return shown[0].object == shown[0].colourOwner ? shown[1] : shown[0];
}

// "На карте красное кресло и серое привидение. Своим цветом нарисовано только кресло: привидение серое, а его
// цвет — белый. Значит, ответ — кресло."
std::u16string OwnColourSentence(const CardWords& words)
{
    const PicturedObject& own = OwnColoured(words.Shown());
    const PicturedObject& other = NotOwnColoured(words.Shown());
    return words.Scene() + u" Своим цветом " + Drawn(own.object) + u" только " + Words(own.object).nominative + u": "
           + Words(other.object).nominative + u" " + words.Agreeing(other) + u", а " + Its(other.object)
           + u" цвет — " + words.Colour(other.object, &ColourWords::nominative) + u". Значит, " + words.Answered();
}

// "На карте серое кресло и синее привидение. Кресло и привидение нарисованы, а серый и синий — цвета мыши и
// книги. Нет ни бутылки, ни зелёного цвета — значит, ответ — бутылка."
std::u16string AbsentSentence(const CardWords& words)
{
    const PicturedObject& upper = words.Shown()[0];
    const PicturedObject& lower = words.Shown()[1];
    return words.Scene() + u" " + Words(upper.object).capitalised + u" и " + Words(lower.object).nominative
           + u" нарисованы, а " + words.Colour(upper.colourOwner, &ColourWords::nominative) + u" и "
           + words.Colour(lower.colourOwner, &ColourWords::nominative) + u" — цвета "
           + Words(upper.colourOwner).genitive + u" и " + Words(lower.colourOwner).genitive + u". "
           + words.AbsentConclusion();
}
}

std::u16string ExplainCard(int card, ColourWording wording)
{
    const CardWords words(card, wording);
    return CardClause(card) == AnswerClause::OwnColour ? OwnColourSentence(words) : AbsentSentence(words);
}

std::u16string ExplainWrongToken(int card, ObjectCode chosen, ColourWording wording)
{
    const CardWords words(card, wording);
    const ObjectCode answer = words.Answer();
    const PicturedObject* pictured = nullptr;
    const PicturedObject* inItsColour = nullptr;
    for (const PicturedObject& shown : words.Shown())
    {
        if (shown.object == chosen)
            pictured = &shown;
        if (shown.colourOwner == chosen)
            inItsColour = &shown;
    }
    // The card's own answer is not wrong: it is explained as the answer.
    if (chosen == answer)
        return ExplainCard(card, wording);
    const std::u16string rejected = std::u16string(Words(chosen).capitalised) + u" не подходит: ";
    if (CardClause(card) == AnswerClause::OwnColour)
    {
        // "Привидение не подходит: оно нарисовано не своим цветом — серым, а не белым. Своим цветом нарисовано
        // кресло, значит, ответ — кресло."
        if (pictured != nullptr)
            return rejected + It(chosen) + u" " + Drawn(chosen) + u" не своим цветом — "
                   + words.Colour(pictured->colourOwner, &ColourWords::instrumental) + u", а не "
                   + words.Colour(chosen, &ColourWords::instrumental) + u". Своим цветом " + Drawn(answer) + u" "
                   + Words(answer).nominative + u", значит, " + words.Answered();
        // "Мышь не подходит: кресло нарисовано своим цветом, значит, ответ — кресло."
        return rejected + Words(answer).nominative + u" " + Drawn(answer) + u" своим цветом, значит, " + words.Answered();
    }
    // "Кресло не подходит: оно нарисовано на карте. Нет ни бутылки, ни зелёного цвета — значит, ответ — бутылка."
    if (pictured != nullptr)
        return rejected + It(chosen) + u" " + Drawn(chosen) + u" на карте. " + words.AbsentConclusion();
    // "Мышь не подходит: её цвет, серый, есть на карте — им нарисовано кресло. Нет ни бутылки, ..."
    return rejected + Its(chosen) + u" цвет, " + words.Colour(chosen, &ColourWords::nominative)
           + u", есть на карте — им " + Drawn(inItsColour->object) + u" " + Words(inItsColour->object).nominative
           + u". " + words.AbsentConclusion();
}
