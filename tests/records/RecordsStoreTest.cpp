/*
 * Checks that storing a records table either completes or leaves the earlier file byte for byte as
 * it was. A replacer that breaks one chosen step of the store is handed to a CPlayerData over the
 * test's own folder, and the store must then report failure. The tests judge the outcome through
 * the untouched data object of the same folder: the raw bytes, the table that loads, and the
 * temporary files left beside the records file.
 */
#include "platform/FileStore.hpp"
#include "records/RecordsFile.hpp"
#include "records/RecordsTable.hpp"
#include "support/ForwardingReplacer.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// Because numbering starts at 1, the last step's value is also the count: STEP_COUNT equals MOVE,
// which is 6. The loops run up to it inclusively, so a step added after MOVE must become the new
// STEP_COUNT or it goes untested.
enum Step
{
    MAY_REPLACE = 1,
    CREATE,
    WRITE,
    FLUSH,
    CLOSE,
    MOVE,
    STEP_COUNT = MOVE,
};

// Hands every step to the system's replacer except the chosen one, which fails. A failing write has written
// half of the bytes first, like a disk that fills up. A killed store runs no clean-up: its temporary file is
// only closed, as the system does for a process that dies.
class CFailingReplacer : public CForwardingReplacer
{
public:
    CFailingReplacer(int failingStep, bool killed) : m_failingStep(failingStep), m_killed(killed) {}

    bool MayReplace(const fs::path& target) override
    {
        return Passes(MAY_REPLACE) && m_system.MayReplace(target);
    }

    bool CreateTemporary(const fs::path& target, FileVisibility visibility, fs::path& temporary) override
    {
        // Remembers whether a temporary file is open, so that a killed store's DiscardTemporary
        // knows if there is one to close.
        m_open = Passes(CREATE) && m_system.CreateTemporary(target, visibility, temporary);
        return m_open;
    }

    bool WriteTemporary(const std::uint8_t* data, std::size_t size) override
    {
        if (Passes(WRITE))
            return m_system.WriteTemporary(data, size);
        // The result is ignored, since the step reports failure whatever happened. Of 101 bytes,
        // 50 are handed on.
        m_system.WriteTemporary(data, size / 2);
        return false;
    }

    bool FlushTemporary() override { return Passes(FLUSH) && m_system.FlushTemporary(); }

    bool CloseTemporary() override
    {
        // Returns with m_open still set: the system's file has not been closed, and a killed store
        // closes it in DiscardTemporary.
        if (!Passes(CLOSE))
            return false;
        m_open = false;
        return m_system.CloseTemporary();
    }

    bool MoveTemporary(const fs::path& temporary, const fs::path& target) override
    {
        return Passes(MOVE) && m_system.MoveTemporary(temporary, target);
    }

    void DiscardTemporary(const fs::path& temporary) override
    {
        // A killed store leaves its temporary file on disk. If the failing step is MOVE, the file
        // was closed before, so nothing at all is done here.
        if (!m_killed)
            m_system.DiscardTemporary(temporary);
        else if (m_open)
            m_system.CloseTemporary();
    }

private:
    bool Passes(int step) const { return step != m_failingStep; }

    int m_failingStep;
    bool m_killed;
    bool m_open = false;
};

// The two tables share no record, so a loaded table shows at once which store took effect.
const RecordsTable OLD = {{300, u"Аня"}, {200, u"Боря"}, {100, u"Вера"}};
const RecordsTable NEW = {{999, u"Гена"}};

class RecordsStoreTest : public ::testing::Test
{
protected:
    // Temporary files of stores beside the records file.
    std::vector<fs::path> Leftovers() const
    {
        // The trailing dot keeps the records file itself out of the matches.
        const std::string prefix = std::string(RECORDS_FILE_NAME) + ".";
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_file.Folder()))
        {
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }

    RecordsTable Loaded()
    {
        RecordsTable table;
        LoadRecords(m_file.Data(), table);
        return table;
    }

    CTestDataFolder m_file;
};
}

TEST_F(RecordsStoreTest, AStoreThatFailsAtAnyStepLeavesThePreviousFileAsItWas)
{
    for (const bool killed : {false, true})
    {
        for (int step = MAY_REPLACE; step <= STEP_COUNT; ++step)
        {
            SCOPED_TRACE(testing::Message() << "step " << step << (killed ? ", killed" : ", failed"));
            m_file.StoreRecords(OLD);
            const auto before = m_file.RecordsBytes();
            {
                // The replacer is declared before the data object that uses it, so it is destroyed
                // after it. Both are gone before the file is examined.
                CFailingReplacer replacer(step, killed);
                CPlayerData failing(m_file.Folder(), replacer);
                EXPECT_FALSE(WriteRecordsFile(FormatRecordsText(NEW), failing));
            }
            EXPECT_EQ(m_file.RecordsBytes(), before);
            EXPECT_EQ(Loaded(), OLD);
            if (!killed)
            {
                EXPECT_TRUE(Leftovers().empty());
            }

            // Whatever a killed store left behind does not stand in the next one's way.
            EXPECT_TRUE(WriteRecordsFile(FormatRecordsText(NEW), m_file.Data()));
            EXPECT_EQ(Loaded(), NEW);
            // Clears the folder for the next step. Leftovers() has already collected the paths, so
            // removing files does not disturb a running directory iteration.
            for (const fs::path& leftover : Leftovers())
                fs::remove(leftover);
        }
    }
}

// Nothing is stored beforehand, and each failed step must leave no file, so the steps need no
// reset between them.
TEST_F(RecordsStoreTest, AFailedFirstStoreLeavesNoFile)
{
    for (int step = MAY_REPLACE; step <= STEP_COUNT; ++step)
    {
        CFailingReplacer replacer(step, false);
        CPlayerData failing(m_file.Folder(), replacer);
        EXPECT_FALSE(AddRecord(failing, u"Гена", 999)) << "step " << step;
        EXPECT_FALSE(m_file.RecordsBytes()) << "step " << step;
        EXPECT_TRUE(Leftovers().empty()) << "step " << step;
    }
}

TEST_F(RecordsStoreTest, AddRecordReportsAFailedStore)
{
    m_file.StoreRecords(OLD);
    const auto before = m_file.RecordsBytes();
    CFailingReplacer replacer(WRITE, false);
    CPlayerData failing(m_file.Folder(), replacer);
    EXPECT_FALSE(AddRecord(failing, u"Гена", 999));
    EXPECT_EQ(m_file.RecordsBytes(), before);
}

TEST_F(RecordsStoreTest, AReadOnlyFileFailsEveryStore)
{
    // The owner's write bit decides even for root, whom the system lets write anywhere.
    m_file.StoreRecords(OLD);
    // The bytes are taken before the permissions change, as the reference for both refused stores.
    const auto before = m_file.RecordsBytes();
    fs::permissions(m_file.RecordsPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_FALSE(AddRecord(m_file.Data(), u"Гена", 999));
    EXPECT_FALSE(WriteRecordsFile(FormatRecordsText(NEW), m_file.Data()));
    EXPECT_EQ(m_file.RecordsBytes(), before);
    EXPECT_TRUE(Leftovers().empty());
    EXPECT_EQ(Loaded(), OLD);
}
