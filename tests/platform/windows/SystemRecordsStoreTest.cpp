#include "cards/Deal.hpp"
#include "training/TrainingLog.hpp"
#include "platform/FileStore.hpp"
#include "records/RecordsTable.hpp"
#include "platform/PlayerFolders.hpp"
#include "support/TestDataFolder.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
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

// A whole game for the training log, every card answered at the first click in a second.
GameRecord AGame()
{
    GameRecord game;
    game.when = {2026, 12, 17, 5, 3, 9};
    game.seed = 1000;
    game.score = 95000;
    for (const std::uint32_t card : DealFromSeed(game.seed))
        game.cards.push_back(CardAnswer{card, CARD_ANSWERS[card], CardClause(static_cast<int>(card)), 1000, {}});
    return game;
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
    const GameRecord game = AGame();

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

namespace
{
// How another program holds a file: open for reading and writing, sharing only reading, as a spreadsheet holds
// the file it shows, so that it can be read by one that shares writing too but not replaced; or open to all, with
// all its bytes locked, so that it cannot be read.
enum class Hold
{
    Open,
    Locked,
};

// Another program holding a file for a while (tests/probes/FileHolder.cpp, beside the test program).
class CFileHolder
{
public:
    CFileHolder(const fs::path& file, DWORD milliseconds, Hold hold = Hold::Open)
    {
        static int number = 0;
        const std::wstring event =
            L"Local\\kutermik-file-holder-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++number);
        HANDLE opened = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
        std::wstring command = L"\"" + (ProcessImage().parent_path() / L"kutermik_file_holder_probe.exe").wstring()
                               + L"\" \"" + file.wstring() + L"\" " + std::to_wstring(milliseconds) + L" " + event
                               + (hold == Hold::Locked ? L" lock" : L"");
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &m_process));
        // Either the holder has the file open, or it has ended without it.
        const HANDLE either[] = {opened, m_process.hProcess};
        EXPECT_EQ(WaitForMultipleObjects(2, either, FALSE, 10000), WAIT_OBJECT_0) << "the holder did not open " << file;
        CloseHandle(opened);
    }

    ~CFileHolder()
    {
        WaitForSingleObject(m_process.hProcess, 30000);
        DWORD code = 1;
        GetExitCodeProcess(m_process.hProcess, &code);
        EXPECT_EQ(code, 0u);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }

private:
    PROCESS_INFORMATION m_process = {};
};

// A scanner or a backup holds a file for a moment; a second is waited out, five are not.
constexpr DWORD BRIEF_HOLD_MS = 1000;
constexpr DWORD LONG_HOLD_MS = 5000;

std::size_t CountLines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}
}

TEST_F(RecordsFileOnWindowsTest, ABrieflyHeldRecordsFileIsReadAndStoredAtTheFirstTry)
{
    m_file.StoreRecords(THREE);
    for (const Hold hold : {Hold::Open, Hold::Locked})
    {
        CFileHolder holder(m_file.RecordsPath(), BRIEF_HOLD_MS, hold);
        RecordsTable table;
        EXPECT_TRUE(LoadRecords(m_file.Data(), table));
        EXPECT_EQ(table, THREE);
    }
    {
        // The new file waits to take the held one's place.
        CFileHolder holder(m_file.RecordsPath(), BRIEF_HOLD_MS);
        EXPECT_TRUE(WriteRecordsFile(FormatRecordsText({{999, u"Гена"}}), m_file.Data()));
    }
    {
        // Adding a record reads the table and then replaces the file, and both wait.
        CFileHolder holder(m_file.RecordsPath(), BRIEF_HOLD_MS);
        EXPECT_TRUE(AddRecord(m_file.Data(), u"Дина", 500));
    }
    RecordsTable table;
    EXPECT_TRUE(LoadRecords(m_file.Data(), table));
    EXPECT_EQ(table, (RecordsTable{{999, u"Гена"}, {500, u"Дина"}}));
    EXPECT_TRUE(Attributes() & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(RecordsFileOnWindowsTest, ARecordsFileHeldForLongIsReadButFailsTheStoreAndIsLeftWithNoTemporaryBeside)
{
    m_file.StoreRecords(THREE);
    const auto before = m_file.RecordsBytes();
    {
        CFileHolder holder(m_file.RecordsPath(), LONG_HOLD_MS);
        RecordsTable table;
        EXPECT_TRUE(LoadRecords(m_file.Data(), table));
        EXPECT_EQ(table, THREE);
        EXPECT_FALSE(WriteRecordsFile(FormatRecordsText({{999, u"Гена"}}), m_file.Data()));
    }
    EXPECT_EQ(m_file.RecordsBytes(), before);
    for (const fs::directory_entry& entry : fs::directory_iterator(m_file.RecordsPath().parent_path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(RecordsFileOnWindowsTest, ABrieflyHeldTrainingLogLosesNoLine)
{
    ASSERT_TRUE(AppendToTrainingLog(m_file.Data(), {AGame()}));
    {
        CFileHolder holder(m_file.LogPath(), BRIEF_HOLD_MS);
        EXPECT_TRUE(AppendToTrainingLog(m_file.Data(), {AGame()}));
    }
    const std::optional<std::string> text = m_file.LogText();
    ASSERT_TRUE(text.has_value());
    // The header and both games.
    EXPECT_EQ(CountLines(*text), 3u) << *text;
}

TEST_F(RecordsFileOnWindowsTest, ATrainingLogASpreadsheetHoldsOpenIsReadAndAGameWaitsUntilItIsLetGo)
{
    const GameRecord game = AGame();
    ASSERT_TRUE(AppendToTrainingLog(m_file.Data(), {game}));
    CTrainingLog log(m_file.Data());
    {
        CFileHolder holder(m_file.LogPath(), LONG_HOLD_MS);
        // The progress screen's games are there while the spreadsheet has the file.
        EXPECT_EQ(LoadTrainingLog(m_file.Data()), std::vector<GameRecord>{game});
        EXPECT_EQ(log.Games(), std::vector<GameRecord>{game});
        // The new log cannot take the held file's place: the game waits, and the player is told.
        EXPECT_FALSE(log.Add(game));
        EXPECT_EQ(log.Waiting(), 1u);
        EXPECT_NE(log.TakeNotice().find(u"не удаётся записать"), std::u16string::npos);
    }
    EXPECT_TRUE(log.Add(game));
    EXPECT_EQ(LoadTrainingLog(m_file.Data()).size(), 3u);
}
