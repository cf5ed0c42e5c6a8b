// Starts a program and watches the X server from before the program's first request: every window that is
// shown (mapped and viewable, its frame aside) is written on a line of its own as it is shown, with its title
// (_NET_WM_NAME), its size and whether it already shows a drawn frame, i.e. anything but one flat colour.
// shown-windows <seconds> <program> [arguments...]: watches for that long at most, or until it is itself asked to
// end (SIGTERM), then writes what the X server has told it so far and ends the program (SIGTERM).
// Exits with 0 when the program could be started.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace
{
std::string TitleOf(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr)
    {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

volatile std::sig_atomic_t g_asked_to_end = 0;
void AskToEnd(int)
{
    g_asked_to_end = 1;
}

int g_errors = 0;
int CountError(Display*, XErrorEvent*)
{
    ++g_errors;
    return 0;
}

// Whether the window shows more than one colour now; false when it cannot be read.
bool ShowsADrawnFrame(Display* display, Window window, int width, int height)
{
    const int before = g_errors;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    XSync(display, False);
    if (image == nullptr || g_errors != before)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool drawn = false;
    for (int y = 0; y < height && !drawn; y += 7)
        for (int x = 0; x < width && !drawn; x += 7)
            drawn = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return drawn;
}

double Seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const double seconds = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return 1;
    XSetErrorHandler(&CountError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const pid_t program = fork();
    if (program == 0)
    {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    if (program < 0)
        return 1;

    std::signal(SIGTERM, &AskToEnd);
    // Each window made on the root is watched itself, so that it is seen mapped inside a window manager's frame.
    std::set<Window> watched;
    const double end = Seconds() + seconds;
    while (Seconds() < end)
    {
        if (g_asked_to_end)
        {
            // What the server has sent so far is still read.
            XSync(display, False);
            if (XPending(display) == 0)
                break;
        }
        else if (XPending(display) == 0)
        {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root)
        {
            watched.insert(event.xcreatewindow.window);
            XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            continue;
        }
        if (event.type != MapNotify || watched.count(event.xmap.window) == 0)
            continue;
        const Window window = event.xmap.window;
        XClassHint hint{};
        if (XGetClassHint(display, window, &hint) == 0)
            continue;
        const bool program = hint.res_name != nullptr && std::string(hint.res_name) == "kutermik";
        XFree(hint.res_name);
        XFree(hint.res_class);
        if (!program)
            continue;
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        std::printf("%s %dx%d %s\n", TitleOf(display, window).c_str(), attributes.width, attributes.height,
                    ShowsADrawnFrame(display, window, attributes.width, attributes.height) ? "drawn" : "blank");
        std::fflush(stdout);
    }
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
