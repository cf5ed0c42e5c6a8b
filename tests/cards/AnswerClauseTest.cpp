// The clause of every card and the pictures it is worked out from, against the card table the card sheets
// are drawn from (assets/art/cards.csv).

#include "cards/AnswerClause.hpp"

#include "support/CardTableFile.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// A colour is named by the object that owns it.
const std::map<std::string, ObjectCode> OBJECTS = {
    {"ghost", ObjectCode::Ghost},   {"mouse", ObjectCode::Mouse}, {"armchair", ObjectCode::Armchair},
    {"bottle", ObjectCode::Bottle}, {"book", ObjectCode::Book},
};
const std::map<std::string, ObjectCode> COLOUR_OWNERS = {
    {"white", ObjectCode::Ghost}, {"grey", ObjectCode::Mouse}, {"red", ObjectCode::Armchair},
    {"green", ObjectCode::Bottle}, {"blue", ObjectCode::Book},
};

TEST(AnswerClause, EveryCardAgainstTheCardTable)
{
    const std::vector<CardTableRow> rows = ReadCardTableFile();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(CARD_COUNT));
    int ownColour = 0;
    for (int card = 0; card < CARD_COUNT; ++card)
    {
        const auto& row = rows[card];
        ASSERT_EQ(row.card, card);
        const PicturedObject first = CARD_PICTURES[card][0];
        const PicturedObject second = CARD_PICTURES[card][1];
        EXPECT_EQ(first.object, OBJECTS.at(row.object1)) << "card " << card;
        EXPECT_EQ(first.colourOwner, COLOUR_OWNERS.at(row.colour1)) << "card " << card;
        EXPECT_EQ(second.object, OBJECTS.at(row.object2)) << "card " << card;
        EXPECT_EQ(second.colourOwner, COLOUR_OWNERS.at(row.colour2)) << "card " << card;
        // Top to bottom: the table's upper object first, then the other, each with its colour.
        const auto ordered = PicturesTopToBottom(card);
        EXPECT_EQ(ordered[0].object, OBJECTS.at(row.upper)) << "card " << card;
        const bool firstOnTop = row.upper == row.object1;
        EXPECT_EQ(ordered[0].colourOwner, firstOnTop ? first.colourOwner : second.colourOwner) << "card " << card;
        EXPECT_EQ(ordered[1].object, firstOnTop ? second.object : first.object) << "card " << card;
        EXPECT_EQ(ordered[1].colourOwner, firstOnTop ? second.colourOwner : first.colourOwner) << "card " << card;

        // The first clause decides exactly the cards whose answer is pictured in its own colour; the second
        // answers with an object the card does not picture.
        const ObjectCode answer = OBJECTS.at(row.answer);
        const bool answerInOwnColour = (OBJECTS.at(row.object1) == answer && COLOUR_OWNERS.at(row.colour1) == answer)
                                       || (OBJECTS.at(row.object2) == answer && COLOUR_OWNERS.at(row.colour2) == answer);
        const bool answerPictured = OBJECTS.at(row.object1) == answer || OBJECTS.at(row.object2) == answer;
        EXPECT_EQ(CardClause(card), answerInOwnColour ? AnswerClause::OwnColour : AnswerClause::Absent)
            << "card " << card;
        EXPECT_EQ(answerPictured, answerInOwnColour) << "card " << card;
        ownColour += CardClause(card) == AnswerClause::OwnColour;
    }
    EXPECT_EQ(ownColour, 20);
}
}
