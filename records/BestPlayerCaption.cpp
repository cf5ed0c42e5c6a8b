/*
 * Shortens a long name first and settles its ending afterwards, so the ending rules see the
 * ellipsis of a cut name.
 */
#include "records/BestPlayerCaption.hpp"

#include "records/Utf16Units.hpp"

namespace
{
constexpr std::size_t CAPTION_NAME_UNITS = 6;
constexpr char16_t ELLIPSIS = u'\u2026';
const std::u16string REPLACED_ENDINGS = u" ,./:;?\\";
}

std::u16string BestPlayerCaption(const std::u16string& name)
{
    std::u16string caption = name;
    if (caption.size() > CAPTION_NAME_UNITS)
    {
        std::size_t cut = CAPTION_NAME_UNITS;
        // Never keep half of a character that takes two units.
        if (IsHighSurrogate(caption[cut - 1]))
            --cut;
        caption.resize(cut);
        caption += ELLIPSIS;
    }
    if (caption.empty())
        return u"!";

    // The ellipsis is not among the replaced endings, so "Abcdefgh" becomes "Abcdef…" and then
    // "Abcdef…!", while "Anna." becomes "Anna!".
    const char16_t last = caption.back();
    if (REPLACED_ENDINGS.find(last) != std::u16string::npos)
        caption.back() = u'!';
    else if (last != u'!')
        caption += u'!';
    return caption;
}
