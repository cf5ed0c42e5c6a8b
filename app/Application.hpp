#pragma once

// Opens the start window, builds the three screens and runs them; answers the process exit code.
// Both entry points (main on Linux, wWinMain on Windows) call it.
int RunApplication();
