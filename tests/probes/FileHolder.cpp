// Holds a file for a while, as a spreadsheet that shows it, a virus scanner or a backup program does, for the
// tests of the file store on Windows: file-holder <file> <milliseconds> <event name> [lock]. It opens the file
// for reading and writing, sharing only reading, so that others can neither open it to read with writes barred,
// nor replace or delete it; with "lock" it shares the file fully and locks all its bytes instead, so that others open it but cannot
// read it. It sets the named event once it holds the file and lets go after the milliseconds. Exits with 0
// when it held the file, 1 when it could not, 2 on wrong arguments.
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    const bool lock = argc == 5 && std::wcscmp(argv[4], L"lock") == 0;
    if (argc != 4 && !lock)
        return 2;
    const DWORD milliseconds = static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10));
    HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[3]);
    if (held == nullptr)
        return 2;
    const DWORD sharing = lock ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : FILE_SHARE_READ;
    HANDLE file = CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    OVERLAPPED whole = {};
    if (lock && !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
        return 1;
    SetEvent(held);
    CloseHandle(held);
    Sleep(milliseconds);
    CloseHandle(file);
    return 0;
}
