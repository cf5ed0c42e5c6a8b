/*
 * Times two JPEG decoders over the same embedded bytes and, in the first repeat alone, compares
 * their pixels. The sheets are located once, outside the timing; each repeat then decodes the
 * whole set with SFML and after that with TurboJPEG, and the medians over the repeats are
 * answered. One TurboJPEG handle serves all repeats, so creating it is not timed.
 */
#include "bench/Decoders.hpp"

#include "bench/Measure.hpp"
#include "ui/CardSheets.hpp"
#include "platform/ResourceData.hpp"

#include <SFML/Graphics/Image.hpp>

#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
struct Sheet
{
    const unsigned char* data;
    unsigned long size;
};

// RGBA pixels, as SFML keeps them.
bool DecodeWithTurbo(tjhandle decoder, const Sheet& sheet, std::vector<unsigned char>& pixels, int& width, int& height)
{
    int subsampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(decoder, sheet.data, sheet.size, &width, &height, &subsampling, &colourSpace) != 0)
        return false;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return tjDecompress2(decoder, sheet.data, sheet.size, pixels.data(), width, 0, height, TJPF_RGBA, 0) == 0;
}
}

DecoderTimes TimeCardSheetDecoders(int repeats)
{
    std::vector<Sheet> sheets;
    for (const CardSheet& place : CARD_SHEETS)
    {
        const void* data = nullptr;
        std::size_t size = 0;
        // A sheet whose bytes are not found is left out for both decoders alike.
        if (FindResourceData(u"JPG", place.number, data, size))
            sheets.push_back({static_cast<const unsigned char*>(data), static_cast<unsigned long>(size)});
    }

    tjhandle decoder = tjInitDecompress();
    DecoderTimes times;
    times.repeats = repeats;
    std::vector<double> stb, turbo;
    for (int repeat = 0; repeat < repeats; ++repeat)
    {
        // The images are made inside the timed span, as the pixel buffers are for TurboJPEG below,
        // so both sides pay for their memory.
        std::int64_t start = NowNs();
        std::vector<sf::Image> images(sheets.size());
        for (std::size_t i = 0; i < sheets.size(); ++i)
            images[i].loadFromMemory(sheets[i].data, sheets[i].size);
        stb.push_back(static_cast<double>(NowNs() - start) / 1e6);

        start = NowNs();
        std::vector<std::vector<unsigned char>> pixels(sheets.size());
        std::vector<int> widths(sheets.size()), heights(sheets.size());
        for (std::size_t i = 0; i < sheets.size(); ++i)
            DecodeWithTurbo(decoder, sheets[i], pixels[i], widths[i], heights[i]);
        turbo.push_back(static_cast<double>(NowNs() - start) / 1e6);

        // The comparison comes after both times are taken and is made once, as later repeats
        // decode the same bytes.
        if (repeat > 0)
            continue;
        std::size_t compared = 0, beyond = 0;
        for (std::size_t i = 0; i < sheets.size(); ++i)
        {
            const sf::Uint8* ours = images[i].getPixelsPtr();
            if (images[i].getSize() != sf::Vector2u(widths[i], heights[i]) || ours == nullptr)
            {
                // With different sizes the bytes cannot be paired, so the sheet counts as the
                // greatest possible difference and stays out of the share.
                times.largestDifference = 255;
                continue;
            }
            for (std::size_t byte = 0; byte < pixels[i].size(); ++byte)
            {
                const int difference = std::abs(ours[byte] - pixels[i][byte]);
                times.largestDifference = std::max(times.largestDifference, difference);
                // 200 against 201 adds nothing here, 200 against 202 adds one.
                beyond += difference > 1 ? 1 : 0;
            }
            compared += pixels[i].size();
        }
        times.beyondOneUnit = compared > 0 ? static_cast<double>(beyond) / static_cast<double>(compared) : 0;
    }
    tjDestroy(decoder);
    times.stbMs = Median(stb);
    times.turboMs = Median(turbo);
    return times;
}
