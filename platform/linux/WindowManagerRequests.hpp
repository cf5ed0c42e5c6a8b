#pragma once

// The program creates its windows itself (platform/linux/ProgramWindow.cpp), so the window manager's requests
// (the close box, pings) reach the program's own connection and not SFML's: this hands them on to SFML, for
// its next look at the window's events. Called every frame and while a native modal window is up.
void PassOnWindowManagerRequests();

// Whether requests have come in that PassOnWindowManagerRequests has not handed on yet.
bool WindowManagerRequestsWaiting();

// The file descriptor of the connection the requests come in on, readable when more come; -1 when the program
// has no connection of its own.
int WindowManagerRequestsDescriptor();
