#pragma once

#include "records/RecordsFile.hpp"

// The two tables the store loop probe stores in turn: of different lengths, so that a file cut short or
// mixed from both shows.
inline const RecordsTable STORE_LOOP_TABLES[2] = {
    {{300, u"Аня"}, {200, u"Боря"}, {100, u"Вера"}},
    {{999, u"Гена"}, {900, u"Дина"}, {800, u"Ёжик"}, {700, u"Женя"}, {600, u"Зоя"}, {500, u"Илья"},
     {400, u"Коля\U0001F600"}, {300, u"Лена"}, {200, u"Миша"}, {100, u"Нина"}},
};
