#include "ui/Text.hpp"

sf::String ToSfString(const std::u16string& text)
{
    return sf::String::fromUtf16(text.begin(), text.end());
}
