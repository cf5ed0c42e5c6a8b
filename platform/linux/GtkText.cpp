/*
 * Converts text between UTF-16 and UTF-8 through SFML, keeping no state; empty text stays empty.
 */
#include "platform/linux/GtkText.hpp"

#include <SFML/System/Utf.hpp>

#include <iterator>

std::string ToGtkText(const std::u16string& text)
{
    std::string utf8;
    // The back inserter grows the string as needed: "Ш", one UTF-16 unit, becomes two bytes.
    sf::Utf16::toUtf8(text.begin(), text.end(), std::back_inserter(utf8));
    return utf8;
}

std::u16string FromGtkText(const std::string& text)
{
    std::u16string utf16;
    sf::Utf8::toUtf16(text.begin(), text.end(), std::back_inserter(utf16));
    return utf16;
}
