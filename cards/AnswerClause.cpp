#include "cards/AnswerClause.hpp"

#include "cards/CardTable.hpp"

const std::array<std::array<PicturedObject, 2>, CARD_COUNT> CARD_PICTURES = CardTable::PICTURES;

AnswerClause CardClause(int card)
{
    for (const PicturedObject& shown : CARD_PICTURES[card])
    {
        if (shown.object == shown.colourOwner)
            return AnswerClause::OwnColour;
    }
    return AnswerClause::Absent;
}
