/*
 * Hands control to RunApplication and makes its result the process exit code.
 */
#include "app/Application.hpp"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    return RunApplication();
}
