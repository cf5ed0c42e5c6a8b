#pragma once

// Opens the start window (never shown), builds the services and the screens and runs them, the menu first;
// answers the process exit code.
// Both entry points (main on Linux, wWinMain on Windows) call it.
int RunApplication();

class CClock;
class CEventSource;

// The same run with the window's events taken from the given source and the given clock, everything else
// the system's; the benchmark drives the program so.
int RunApplication(CEventSource& events, CClock& clock);
