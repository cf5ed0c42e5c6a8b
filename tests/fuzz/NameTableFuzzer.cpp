#include "platform/FileStore.hpp"
#include "platform/PlayerFolders.hpp"
#include "records/PlayerName.hpp"
#include "records/RecordsFile.hpp"
#include "records/RecordsTable.hpp"
#include "records/PlayerNameCheck.hpp"
#include "tests/support/ForwardingReplacer.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

// The input is a script of steps, each chosen by one byte:
// - a name: a length byte and that many UTF-16 units go the way of a name typed into the dialog (what the
//   field takes, the dialog's checks, the normalisation); an accepted name must come out storable;
// - an add or a qualify with a score: run against the records file and against a plain model of the table
//   rules (best first, ties in the order they came, ten kept), which must agree at every step.
// The run starts without a records file; run-fuzzer.sh puts this program in a temporary folder for it.
namespace
{
// The longest normalised name, in UTF-16 code units.
constexpr std::size_t MAX_NAME_UNITS = 17;
constexpr std::size_t TABLE_SIZE = 10;
// Steps of one input: longer scripts reach nothing new and only slow the search down.
constexpr int MAX_STEPS = 64;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The system's store without its syncs to disk: durability is not what is tested here, and a sync per store
// would slow the search down a hundredfold.
class CUnsyncedReplacer : public CForwardingReplacer
{
public:
    bool FlushTemporary() override { return true; }

    bool MoveTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target) override
    {
        std::error_code error;
        std::filesystem::rename(temporary, target, error);
        return !error;
    }
};

class CReader
{
public:
    CReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_at >= m_size; }

    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    char16_t Unit() { return static_cast<char16_t>(Byte() | Byte() << 8); }

    // Scores: mostly few distinct small values, so that ties and the tenth place's edge come often.
    std::uint32_t Score()
    {
        const std::uint8_t kind = Byte();
        if (kind & 0x80)
            return static_cast<std::uint32_t>(Byte() | Byte() << 8 | Byte() << 16) << 8 | Byte();
        return kind % 16;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void CheckStorableName(const std::u16string& name)
{
    Require(!name.empty() && name.size() <= MAX_NAME_UNITS);
    for (std::size_t at = 0; at < name.size(); ++at)
    {
        Require(name[at] != u'|' && !IsInvisibleNameUnit(name[at]));
        if (IsHighSurrogate(name[at]))
            Require(at + 1 < name.size() && IsLowSurrogate(name[at + 1]));
        if (IsLowSurrogate(name[at]))
            Require(at > 0 && IsHighSurrogate(name[at - 1]));
    }
}

void TypeName(CReader& reader)
{
    std::u16string typed;
    for (int units = reader.Byte() % 40; units > 0; --units)
        typed += reader.Unit();

    std::u16string name = WithoutInvisibleCharacters(typed);
    const NameCheck check = CheckPlayerName(name);
    Require((check == NameCheck::Accepted) == NameCheckMessage(check).empty());
    if (check != NameCheck::Accepted)
    {
        Require(check != NameCheck::Empty || name.empty());
        return;
    }
    NormalizePlayerName(name);
    CheckStorableName(name);
    std::u16string again = name;
    NormalizePlayerName(again);
    Require(again.size() <= MAX_NAME_UNITS);
}

// The table rules, as plainly as they can be put.
void ModelAdd(RecordsTable& model, const Record& record)
{
    std::size_t place = 0;
    while (place < model.size() && model[place].score >= record.score)
        ++place;
    model.insert(model.begin() + static_cast<std::ptrdiff_t>(place), record);
    if (model.size() > TABLE_SIZE)
        model.pop_back();
}

bool ModelQualifies(const RecordsTable& model, std::uint32_t score)
{
    return model.size() < TABLE_SIZE || score > model.back().score;
}
}


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CUnsyncedReplacer replacer;
    // The fuzzer runs from a temporary folder of its own, which holds its records file as a portable copy's.
    static CPlayerData files(ThisCopysDataFolder(), replacer);
    std::filesystem::remove(files.PathOf(RECORDS_FILE_NAME));
    CReader reader(data, size);
    RecordsTable model;
    for (int step = 0; step < MAX_STEPS && !reader.AtEnd(); ++step)
    {
        switch (reader.Byte() % 3)
        {
        case 0:
            TypeName(reader);
            break;
        case 1:
        {
            // Each record's name tells the order it came in, which the ties must keep; the letters are Cyrillic,
            // so that no step's name holds the records text's separator '|' (0x7C), which no accepted name does.
            const Record record{reader.Score(), u"Игрок" + std::u16string(1, static_cast<char16_t>(u'А' + step))};
            Require(AddRecord(files, record.name, record.score));
            ModelAdd(model, record);
            RecordsTable stored;
            Require(LoadRecords(files, stored));
            Require(stored == model);
            break;
        }
        default:
        {
            const std::uint32_t score = reader.Score();
            Require(QualifiesForRecords(files, score) == ModelQualifies(model, score));
            break;
        }
        }
    }
    return 0;
}
