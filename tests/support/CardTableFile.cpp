/*
 * Reads the card table into rows in file order. The header and each row are cut at commas by the
 * same splitter, and a row is kept when it has seven fields and starts with a card number.
 */
#include "support/CardTableFile.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
std::vector<std::string> SplitFields(std::string line)
{
    // With Windows line ends getline can leave the carriage return, which would stick to the last
    // word and make the header comparison fail.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    // Nothing is read after a final comma, so a row whose last word is empty counts six fields and
    // is refused.
    while (std::getline(in, field, ','))
        fields.push_back(field);
    return fields;
}

bool IsCardNumber(const std::string& text)
{
    // Two digits at most, so std::stoi on the accepted text cannot overflow.
    return !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
}
}

std::vector<CardTableRow> ReadCardTableFile()
{
    std::vector<CardTableRow> rows;
    std::ifstream file(KUTERMIK_SOURCE_DIR "/assets/art/cards.csv");
    EXPECT_TRUE(file.is_open()) << "cannot open assets/art/cards.csv";
    std::string line;
    if (!std::getline(file, line))
        return rows;
    EXPECT_EQ(SplitFields(line),
              (std::vector<std::string>{"card", "object1", "colour1", "object2", "colour2", "answer", "upper"}));
    while (std::getline(file, line))
    {
        const std::vector<std::string> f = SplitFields(line);
        if (f.empty())
            continue;
        if (f.size() != 7 || !IsCardNumber(f[0]))
        {
            ADD_FAILURE() << "cards.csv: not a card number and six words: " << line;
            continue;
        }
        rows.push_back({std::stoi(f[0]), f[1], f[2], f[3], f[4], f[5], f[6]});
    }
    return rows;
}
