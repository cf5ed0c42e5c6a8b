#include "platform/PlayerFolders.hpp"
#include "probes/StoreLoopTables.hpp"

#include <cstring>
#include <unistd.h>

// Stores the two tables in turn into the records file beside itself until it is killed; writes one byte to
// its output once the first store is complete. With --once it stores the first table once and ends.
int main(int argc, char** argv)
{
    const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
    CPlayerData data(ThisCopysDataFolder(), SystemFileReplacer());
    const std::u16string texts[2] = {FormatRecordsText(STORE_LOOP_TABLES[0]), FormatRecordsText(STORE_LOOP_TABLES[1])};
    for (unsigned long store = 0;; ++store)
    {
        if (!WriteRecordsFile(texts[store % 2], data))
            return 1;
        if (store == 0 && write(STDOUT_FILENO, "1", 1) != 1)
            return 1;
        if (once)
            return 0;
    }
}
