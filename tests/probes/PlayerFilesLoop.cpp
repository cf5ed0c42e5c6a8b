// Works the player's files in the folder beside itself, for the tests of those files on Linux:
//
//   player-files-probe set-aside-loop   rewrites the training log through its set-aside path until it is killed:
//                                       each round puts in place, whole, a log with a line the program cannot
//                                       read, then adds a game, which keeps the old log under another name as
//                                       the new one takes its place; writes one byte once the first round is done.
//   player-files-probe games TAG N      once the file "go" is beside it, finishes N games, each logged through the
//                                       training log's keeper, the first five of them also stored as records
//                                       named TAG-1 to TAG-5; exits with 0 when every one of them was written.
#include "cards/Deal.hpp"
#include "platform/PlayerFolders.hpp"
#include "probes/PlayerFilesLoop.hpp"
#include "records/RecordsTable.hpp"
#include "training/TrainingLog.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
int SetAsideLoop(CPlayerData& data, const std::filesystem::path& folder)
{
    const std::string unreadable = UnreadableLog();
    for (unsigned long round = 0;; ++round)
    {
        // Last round's set-aside logs go first, so that the folder does not fill up.
        for (unsigned number = 1; std::filesystem::remove(folder / SetAsideLogName(number)); ++number)
        {
        }
        const std::filesystem::path whole = folder / "unreadable.csv";
        std::ofstream(whole, std::ios::binary) << unreadable;
        std::filesystem::rename(whole, folder / TRAINING_LOG_NAME);
        if (!AppendToTrainingLog(data, {LoopGame(2)}))
            return 1;
        if (round == 0 && write(STDOUT_FILENO, "1", 1) != 1)
            return 1;
    }
}

int Games(CPlayerData& data, const std::filesystem::path& folder, const char* tag, unsigned count)
{
    while (!std::filesystem::exists(folder / "go"))
        usleep(1000);
    CTrainingLog log(data);
    const auto first = static_cast<std::uint32_t>(std::strtoul(tag, nullptr, 10)) * SEEDS_PER_COPY;
    for (unsigned k = 0; k < count; ++k)
    {
        if (!log.Add(LoopGame(first + k)))
            return 1;
        const std::u16string name = std::u16string(tag, tag + std::strlen(tag)) + u"-" + char16_t(u'1' + k);
        if (k < RECORDS_PER_COPY && !AddRecord(data, name, 100 + k))
            return 1;
    }
    return 0;
}
}

int main(int argc, char** argv)
{
    const std::filesystem::path folder = ThisCopysDataFolder();
    CPlayerData data(folder, SystemFileReplacer());
    if (argc == 2 && std::strcmp(argv[1], "set-aside-loop") == 0)
        return SetAsideLoop(data, folder);
    if (argc == 4 && std::strcmp(argv[1], "games") == 0)
        return Games(data, folder, argv[2], static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));
    return 2;
}
