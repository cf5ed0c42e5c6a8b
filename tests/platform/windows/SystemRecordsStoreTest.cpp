#include "game/Deal.hpp"
#include "game/TrainingLog.hpp"
#include "platform/FileStore.hpp"
#include "records/RecordsTable.hpp"
#include "platform/PlayerFolders.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <fstream>
#include <future>
#include <string>

namespace
{
namespace fs = std::filesystem;

const RecordsTable THREE = {{300, u"Аня"}, {200, u"Боря"}, {100, u"Вера"}};

// The running program's file as the process list knows it, apart from the module path the store asks for.
// tests/e2e-windows runs StoresBesideTheRunningProgramAndLoadsBack from a folder deeper than MAX_PATH too.
fs::path ProcessImage()
{
    std::wstring image(32768, L'\0');
    DWORD length = static_cast<DWORD>(image.size());
    if (!QueryFullProcessImageNameW(GetCurrentProcess(), 0, image.data(), &length))
        return {};
    image.resize(length);
    return image;
}

class RecordsFileOnWindowsTest : public ::testing::Test
{
protected:
    DWORD Attributes() const { return GetFileAttributesW(m_file.RecordsPath().c_str()); }

    CTestDataFolder m_file;
};
}

TEST_F(RecordsFileOnWindowsTest, StoresBesideTheRunningProgramAndLoadsBack)
{
    // The test programs are a portable copy, whose data folder is their own; no other test writes there.
    ASSERT_EQ(ThisCopysDataFolder(), ProcessImage().parent_path());
    CPlayerData data(ThisCopysDataFolder(), SystemFileReplacer());
    const fs::path path = ProcessImage().parent_path() / "KTdatabase.ktb";
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove(path);

    ASSERT_TRUE(WriteRecordsFile(FormatRecordsText(THREE), data));
    EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(data, table));
    EXPECT_EQ(table, THREE);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove(path);
}

TEST_F(RecordsFileOnWindowsTest, TheFileIsHiddenAndStaysHiddenWhenRewritten)
{
    m_file.StoreRecords(THREE);
    ASSERT_NE(Attributes(), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Attributes() & FILE_ATTRIBUTE_HIDDEN);

    m_file.StoreRecords({{999, u"Гена"}});
    EXPECT_TRUE(Attributes() & FILE_ATTRIBUTE_HIDDEN);
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(m_file.Data(), table));
    EXPECT_EQ(table, (RecordsTable{{999, u"Гена"}}));
}

// The training log is the player's to open in a spreadsheet: it lies beside the records file in plain sight.
TEST_F(RecordsFileOnWindowsTest, TheTrainingLogIsNotHidden)
{
    GameRecord game;
    game.seed = 1000;
    for (const std::uint32_t card : DealFromSeed(game.seed))
        game.cards.push_back(CardAnswer{card, CARD_ANSWERS[card], AnswerClause::OwnColour, 1000, {}});

    for (int store = 0; store < 2; ++store)
    {
        ASSERT_TRUE(AppendToTrainingLog(m_file.Data(), {game}));
        const DWORD attributes = GetFileAttributesW(m_file.LogPath().c_str());
        ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
        EXPECT_FALSE(attributes & FILE_ATTRIBUTE_HIDDEN) << "store " << store;
    }
}

TEST_F(RecordsFileOnWindowsTest, AReadOnlyFileFailsTheStoreAndIsLeftAsItWas)
{
    m_file.StoreRecords(THREE);
    const auto before = m_file.RecordsBytes();
    ASSERT_TRUE(SetFileAttributesW(m_file.RecordsPath().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));

    EXPECT_FALSE(WriteRecordsFile(FormatRecordsText({{999, u"Гена"}}), m_file.Data()));
    EXPECT_EQ(m_file.RecordsBytes(), before);
    EXPECT_EQ(Attributes() & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
              static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
}

namespace
{
// Reads the path whole on another thread: true when the read answered within seconds, with its answer.
bool ReadsWithoutWaiting(const fs::path& path, bool& read)
{
    std::future<bool> reading = std::async(std::launch::async, [path] {
        std::vector<std::uint8_t> bytes;
        return ReadWholeFile(path, 1u << 20, bytes);
    });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
        return false;
    read = reading.get();
    return true;
}

// A process started from cmd.exe: suspended, it runs on until killed; otherwise it has ended on return.
PROCESS_INFORMATION StartCommand(bool suspended)
{
    std::wstring command = L"cmd.exe /c exit";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE,
                               suspended ? CREATE_SUSPENDED : 0, nullptr, nullptr, &startup, &process));
    if (!suspended)
        WaitForSingleObject(process.hProcess, 10000);
    return process;
}
}

TEST_F(RecordsFileOnWindowsTest, AFolderADeviceOrAPipeInTheFilesPlaceIsRefusedAtOnce)
{
    CreateDirectoryW(m_file.RecordsPath().c_str(), nullptr);
    RecordsTable table;
    EXPECT_FALSE(LoadRecords(m_file.Data(), table));
    EXPECT_TRUE(QualifiesForRecords(m_file.Data(), 0));
    RemoveDirectoryW(m_file.RecordsPath().c_str());

    const wchar_t PIPE[] = L"\\\\.\\pipe\\kutermik-records-test";
    HANDLE server = CreateNamedPipeW(PIPE, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    for (const fs::path& standIn : {fs::path(L"\\\\.\\NUL"), fs::path(L"NUL"), fs::path(PIPE)})
    {
        bool read = true;
        EXPECT_TRUE(ReadsWithoutWaiting(standIn, read)) << standIn;
        EXPECT_FALSE(read) << standIn;
    }
    // A read that waited on the pipe ends once the pipe does.
    CloseHandle(server);
}

TEST_F(RecordsFileOnWindowsTest, AStoreRemovesTheTemporaryFilesOfKilledStoresOnly)
{
    const fs::path path = m_file.RecordsPath();
    const PROCESS_INFORMATION ended = StartCommand(false);
    const PROCESS_INFORMATION running = StartCommand(true);

    const std::vector<fs::path> stale = {TemporaryPath(path, ended.dwProcessId, 0),
                                         TemporaryPath(path, GetCurrentProcessId(), 3)};
    const std::vector<fs::path> kept = {TemporaryPath(path, running.dwProcessId, 0),
                                        path.parent_path() / "KTdatabase.ktb.1.0.tmp.bak",
                                        path.parent_path() / "other.ktb.1.0.tmp"};
    for (const std::vector<fs::path>* files : {&stale, &kept})
        for (const fs::path& file : *files)
            std::ofstream(file) << "left";

    EXPECT_TRUE(AddRecord(m_file.Data(), u"Гена", 999));
    for (const fs::path& file : stale)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept)
    {
        EXPECT_TRUE(fs::exists(file)) << file;
        fs::remove(file);
    }
    TerminateProcess(running.hProcess, 0);
    for (const PROCESS_INFORMATION& process : {ended, running})
    {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}
