#pragma once

// The program's name as the title of its windows and of its message boxes.
inline constexpr char16_t WINDOW_TITLE[] = u"Кутерьмик!";
inline constexpr char16_t BOX_TITLE[] = u"Кутерьмик";
