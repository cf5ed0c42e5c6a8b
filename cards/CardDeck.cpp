#include "cards/CardDeck.hpp"

#include "cards/CardTable.hpp"

// What each card shows, and so which token answers it.
const std::array<ObjectCode, CARD_COUNT> CARD_ANSWERS = CardTable::ANSWERS;
