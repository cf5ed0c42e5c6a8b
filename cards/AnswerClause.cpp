/*
 * Takes the pictures from CardTable and compares object codes to order a card's pair and pick its
 * answer clause.
 */
#include "cards/AnswerClause.hpp"

#include "cards/CardTable.hpp"

const std::array<std::array<PicturedObject, 2>, CARD_COUNT> CARD_PICTURES = CardTable::PICTURES;

std::array<PicturedObject, 2> PicturesTopToBottom(int card)
{
    const std::array<PicturedObject, 2>& shown = CARD_PICTURES[card];
    if (shown[0].object == CardTable::UPPER[card])
        return shown;
    // The upper object is not listed first, so the pair swaps.
    return {shown[1], shown[0]};
}

AnswerClause CardClause(int card)
{
    for (const PicturedObject& shown : CARD_PICTURES[card])
    {
        if (shown.object == shown.colourOwner)
            return AnswerClause::OwnColour;
    }
    return AnswerClause::Absent;
}
