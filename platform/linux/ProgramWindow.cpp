#include "platform/ProgramWindow.hpp"

#include "platform/Placement.hpp"
#include "platform/ResourceData.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/linux/WindowManagerRequests.hpp"
#include "platform/linux/XDesktop.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <clocale>
#include <cstdint>
#include <ctime>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

// SFML 2.5 maps a window it creates itself at a place of its own choosing inside create(), so a window
// moved afterwards is seen jumping: the program creates each native window where it stays, with its
// class, title, icon and hints, and hands it to SFML before it is ever shown.
namespace
{
const char WINDOW_INSTANCE[] = "kutermik";
const char WINDOW_CLASS[] = "Kutermik";

// The connection the program's native windows belong to: kept for the whole run, since the X server
// destroys a connection's windows when it closes.
CXDesktop& Desktop()
{
    static CXDesktop desktop;
    return desktop;
}

struct NativeWindow
{
    Window handle = 0;
    Colormap colormap = 0;
    FrameExtents frame;
    bool hidden = false; // by HideProgramWindow, which noted where its frame was
    ScreenRect leftAt;
    bool shown = false;  // by ShowDrawnWindow, with its first frame
};

// SFML maps every window it is handed at once, before anything is drawn in it. The program's windows are
// handed over inside this window, never shown itself, which takes the map requests of its children for its
// own (as a window manager takes those of the root's) and grants none: the window stays unmapped, and goes
// back to the root to be shown with its first frame (ShowDrawnWindow).
Window Nursery(Display* display)
{
    static const Window nursery = [display] {
        XSetWindowAttributes attributes = {};
        attributes.event_mask = SubstructureRedirectMask;
        return XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, CopyFromParent, InputOutput,
                             CopyFromParent, CWEventMask, &attributes);
    }();
    return nursery;
}

Bool IsMapRequestFor(Display*, XEvent* event, XPointer window)
{
    return event->type == MapRequest && event->xmaprequest.window == *reinterpret_cast<Window*>(window);
}

// Waits, up to a second, until the X server has handled the map request that SFML made for the window in the
// nursery: only then may the window leave it, or the request would map it on the root.
void AwaitMapRequest(Display* display, Window window)
{
    for (int tries = 0; tries < 1000; ++tries)
    {
        XEvent event;
        if (XCheckIfEvent(display, &event, &IsMapRequestFor, reinterpret_cast<XPointer>(&window)))
            return;
        XSync(display, False);
        if (XCheckIfEvent(display, &event, &IsMapRequestFor, reinterpret_cast<XPointer>(&window)))
            return;
        struct timespec pause = {0, 1000000};
        nanosleep(&pause, nullptr);
    }
}

// The native window each SFML window shows now. SFML leaves a window it was handed alone when it closes
// it, so the program destroys it once the next one has taken its place.
std::map<const sf::RenderWindow*, NativeWindow>& NativeWindows()
{
    static std::map<const sf::RenderWindow*, NativeWindow> windows;
    return windows;
}

// The program's icon at one size of the table, decoded; empty when it cannot be.
sf::Image IconPicture(ResourceId number)
{
    sf::Image picture;
    const void* data = nullptr;
    std::size_t size = 0;
    if (FindResourceData(u"ICON", number, data, size))
        picture.loadFromMemory(data, size);
    return picture;
}

// _NET_WM_ICON: the icon at every size of the table, each as its width, its height, then its pixels as ARGB in a
// long, from which a desktop takes the size it draws at rather than scaling one. Made once: every screen opens a
// new window, and each new window needs the icon again.
const std::vector<unsigned long>& DesktopIcon()
{
    static const std::vector<unsigned long> values = [] {
        std::vector<unsigned long> all;
        for (const ResourceId number : PROGRAM_ICON_PICTURES)
        {
            const sf::Image picture = IconPicture(number);
            const sf::Vector2u size = picture.getSize();
            if (size.x == 0)
                continue;
            all.push_back(size.x);
            all.push_back(size.y);
            const sf::Uint8* pixel = picture.getPixelsPtr();
            for (std::size_t i = 0; i < std::size_t{size.x} * size.y; ++i, pixel += 4)
                all.push_back(static_cast<unsigned long>(pixel[3]) << 24 | static_cast<unsigned long>(pixel[0]) << 16 |
                              static_cast<unsigned long>(pixel[1]) << 8 | pixel[2]);
        }
        return all;
    }();
    return values;
}

// How a visual packs a colour into a pixel value: where each channel lies and how many steps it has. Worked out
// once for a visual; a frame is hundreds of thousands of pixels.
class CPixelPacking
{
public:
    CPixelPacking(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
        : m_red(ChannelOf(redMask)), m_green(ChannelOf(greenMask)), m_blue(ChannelOf(blueMask))
    {
    }

    unsigned long Pack(sf::Uint8 red, sf::Uint8 green, sf::Uint8 blue) const
    {
        return m_red.Place(red) | m_green.Place(green) | m_blue.Place(blue);
    }

private:
    struct Channel
    {
        int shift = 0;
        unsigned long top = 0; // the channel's largest value; 0 for a channel the visual lacks

        unsigned long Place(sf::Uint8 value) const
        {
            return (top == 255 ? value : static_cast<unsigned long>(value) * top / 255) << shift;
        }
    };

    static Channel ChannelOf(unsigned long mask)
    {
        Channel channel;
        if (mask == 0)
            return channel;
        while (((mask >> channel.shift) & 1) == 0)
            ++channel.shift;
        channel.top = mask >> channel.shift;
        return channel;
    }

    Channel m_red;
    Channel m_green;
    Channel m_blue;
};

// Fills an image of the picture's size with its pixels as the visual packs them: straight into the image's
// 32-bit words where it has them in this machine's byte order, else pixel by pixel through Xlib.
void FillImage(XImage& image, const sf::Image& picture, const CPixelPacking& packing)
{
    const sf::Vector2u size = picture.getSize();
    const sf::Uint8* rgba = picture.getPixelsPtr();
    const int hostOrder = [] {
        const std::uint32_t one = 1;
        return *reinterpret_cast<const unsigned char*>(&one) == 1 ? LSBFirst : MSBFirst;
    }();
    const bool direct = image.bits_per_pixel == 32 && image.byte_order == hostOrder;
    for (unsigned y = 0; y < size.y; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(image.data + static_cast<std::size_t>(image.bytes_per_line) * y);
        for (unsigned x = 0; x < size.x; ++x, rgba += 4)
        {
            const unsigned long pixel = packing.Pack(rgba[0], rgba[1], rgba[2]);
            if (direct)
                row[x] = static_cast<std::uint32_t>(pixel);
            else
                XPutPixel(&image, static_cast<int>(x), static_cast<int>(y), pixel);
        }
    }
}

// The icon in the older form of WM_HINTS, for window managers that read no _NET_WM_ICON: one size, 64 px as
// SFML gave them before, in a pixmap of the screen's depth with a one-bit mask. Made once on the program's own
// connection, which lasts the run, and shared by every window.
struct HintsIcon
{
    Pixmap picture = 0;
    Pixmap mask = 0;
};

const HintsIcon& OldStyleIcon(Display* display)
{
    static const HintsIcon icon = [display] {
        HintsIcon made;
        const sf::Image picture = IconPicture(PROGRAM_ICON_64);
        const unsigned width = picture.getSize().x;
        const unsigned height = picture.getSize().y;
        if (width == 0)
            return made;
        const int screen = DefaultScreen(display);
        Visual* visual = DefaultVisual(display, screen);
        const unsigned depth = static_cast<unsigned>(DefaultDepth(display, screen));
        XImage* image = XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, width, height, 32, 0);
        if (image == nullptr)
            return made;
        image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * height));
        // The mask in the bitmap form X reads: rows of whole bytes, the leftmost pixel in the lowest bit.
        const unsigned maskPitch = (width + 7) / 8;
        std::vector<char> maskBits(std::size_t{maskPitch} * height, 0);
        if (image->data != nullptr)
            FillImage(*image, picture, CPixelPacking(visual->red_mask, visual->green_mask, visual->blue_mask));
        for (unsigned y = 0; y < height; ++y)
        {
            for (unsigned x = 0; x < width; ++x)
            {
                if (picture.getPixel(x, y).a >= 128)
                    maskBits[y * maskPitch + x / 8] = static_cast<char>(maskBits[y * maskPitch + x / 8] | 1 << (x % 8));
            }
        }
        if (image->data != nullptr)
        {
            const Window root = RootWindow(display, screen);
            made.picture = XCreatePixmap(display, root, width, height, depth);
            GC gc = XCreateGC(display, made.picture, 0, nullptr);
            XPutImage(display, made.picture, gc, image, 0, 0, 0, 0, width, height);
            XFreeGC(display, gc);
            made.mask = XCreatePixmapFromBitmapData(display, root, maskBits.data(), width, height, 1, 0, 1);
        }
        XDestroyImage(image);
        return made;
    }();
    return icon;
}

// The icon's older form in WM_HINTS, for window managers that read no _NET_WM_ICON.
void AddOldStyleIcon(Display* display, XWMHints& hints)
{
    const HintsIcon& icon = OldStyleIcon(display);
    if (icon.picture == 0)
        return;
    hints.flags |= IconPixmapHint | IconMaskHint;
    hints.icon_pixmap = icon.picture;
    hints.icon_mask = icon.mask;
}

// The visual SFML itself would choose for a window of a 32-bit mode and default context settings, so
// that the pictures come out as from a window SFML made: double-buffered, the colour bits nearest 32
// (fewer counting far worse than more), then the fewest depth, stencil and sample bits.
bool ChooseVisual(Display* display, XVisualInfo& chosen)
{
    int count = 0;
    XVisualInfo* visuals = XGetVisualInfo(display, VisualNoMask, nullptr, &count);
    if (visuals == nullptr)
        return false;
    long bestScore = -1;
    for (int i = 0; i < count; ++i)
    {
        int doubleBuffer = 0;
        if (glXGetConfig(display, &visuals[i], GLX_DOUBLEBUFFER, &doubleBuffer) != 0 || !doubleBuffer)
            continue;
        int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, samples = 0;
        glXGetConfig(display, &visuals[i], GLX_RED_SIZE, &red);
        glXGetConfig(display, &visuals[i], GLX_GREEN_SIZE, &green);
        glXGetConfig(display, &visuals[i], GLX_BLUE_SIZE, &blue);
        glXGetConfig(display, &visuals[i], GLX_ALPHA_SIZE, &alpha);
        glXGetConfig(display, &visuals[i], GLX_DEPTH_SIZE, &depth);
        glXGetConfig(display, &visuals[i], GLX_STENCIL_SIZE, &stencil);
        int sampleBuffers = 0;
        if (glXGetConfig(display, &visuals[i], GLX_SAMPLE_BUFFERS, &sampleBuffers) == 0 && sampleBuffers)
            glXGetConfig(display, &visuals[i], GLX_SAMPLES, &samples);
        const long colourShort = 32 - (red + green + blue + alpha);
        const long score = (colourShort > 0 ? colourShort * 100000 : -colourShort) + depth + stencil + samples;
        if (bestScore < 0 || score < bestScore)
        {
            bestScore = score;
            chosen = visuals[i];
        }
    }
    XFree(visuals);
    return bestScore >= 0;
}

// The visual of every window of the run: asking the server about each of its visuals costs some milliseconds,
// and the answer does not change while the program runs.
const XVisualInfo* ProgramVisual(Display* display)
{
    static const std::optional<XVisualInfo> visual = [display]() -> std::optional<XVisualInfo> {
        XVisualInfo chosen = {};
        if (!ChooseVisual(display, chosen))
            return std::nullopt;
        return chosen;
    }();
    return visual ? &*visual : nullptr;
}

// Hands the native window to SFML. SFML opens an X input method for every window it takes on, and in a UTF-8
// locale (GTK sets the player's locale when it starts) that parses the locale's whole compose table, about
// ten milliseconds a window, every screen change. The game's windows take keys and clicks, never composed
// text, so they are handed over with the character type of the C locale, as before GTK started; the
// player's locale is back before anything else runs.
void HandOver(sf::RenderWindow& window, Window handle)
{
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string kept = current != nullptr ? current : "C";
    std::setlocale(LC_CTYPE, "C");
    window.create(handle);
    std::setlocale(LC_CTYPE, kept.c_str());
}

Atom AtomNamed(Display* display, const char* name)
{
    return XInternAtom(display, name, False);
}

void SetTitle(Display* display, Window window, const sf::String& title)
{
    const std::basic_string<sf::Uint8> utf8 = title.toUtf8();
    const Atom utf8String = AtomNamed(display, "UTF8_STRING");
    XChangeProperty(display, window, AtomNamed(display, "_NET_WM_NAME"), utf8String, 8, PropModeReplace, utf8.data(),
                    static_cast<int>(utf8.size()));
    XChangeProperty(display, window, AtomNamed(display, "_NET_WM_ICON_NAME"), utf8String, 8, PropModeReplace,
                    utf8.data(), static_cast<int>(utf8.size()));
    const std::string text(utf8.begin(), utf8.end());
    Xutf8SetWMProperties(display, window, text.c_str(), text.c_str(), nullptr, 0, nullptr, nullptr, nullptr);
}

// Which frame parts and operations the window manager offers, as SFML asks for them by style.
void SetDecorations(Display* display, Window window, sf::Uint32 style)
{
    enum : unsigned long
    {
        HINTS_FUNCTIONS = 1 << 0,
        HINTS_DECORATIONS = 1 << 1,
        DECOR_BORDER = 1 << 1,
        DECOR_RESIZEH = 1 << 2,
        DECOR_TITLE = 1 << 3,
        DECOR_MENU = 1 << 4,
        DECOR_MINIMIZE = 1 << 5,
        DECOR_MAXIMIZE = 1 << 6,
        FUNC_RESIZE = 1 << 1,
        FUNC_MOVE = 1 << 2,
        FUNC_MINIMIZE = 1 << 3,
        FUNC_MAXIMIZE = 1 << 4,
        FUNC_CLOSE = 1 << 5,
    };
    // flags, functions, decorations, input mode, status
    unsigned long hints[5] = {HINTS_FUNCTIONS | HINTS_DECORATIONS, 0, 0, 0, 0};
    if (style & sf::Style::Titlebar)
    {
        hints[1] |= FUNC_MOVE | FUNC_MINIMIZE;
        hints[2] |= DECOR_BORDER | DECOR_TITLE | DECOR_MINIMIZE | DECOR_MENU;
    }
    if (style & sf::Style::Resize)
    {
        hints[1] |= FUNC_MAXIMIZE | FUNC_RESIZE;
        hints[2] |= DECOR_MAXIMIZE | DECOR_RESIZEH;
    }
    if (style & sf::Style::Close)
        hints[1] |= FUNC_CLOSE;
    const Atom motif = AtomNamed(display, "_MOTIF_WM_HINTS");
    XChangeProperty(display, window, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
}

void SetHints(Display* display, Window window, const ScreenPoint& at, int width, int height, sf::Uint32 style)
{
    XSizeHints* size = XAllocSizeHints();
    // The position is the program's own: a window manager puts the frame's top-left corner there.
    size->flags = USPosition | PPosition | PSize | PWinGravity;
    size->x = at.x;
    size->y = at.y;
    size->width = width;
    size->height = height;
    size->win_gravity = NorthWestGravity;
    if (!(style & sf::Style::Resize))
    {
        size->flags |= PMinSize | PMaxSize;
        size->min_width = size->max_width = width;
        size->min_height = size->max_height = height;
    }
    XSetWMNormalHints(display, window, size);
    XFree(size);

    XWMHints* wm = XAllocWMHints();
    wm->flags = StateHint | InputHint;
    wm->initial_state = NormalState;
    wm->input = True;
    AddOldStyleIcon(display, *wm);
    XSetWMHints(display, window, wm);
    XFree(wm);

    XClassHint* classHint = XAllocClassHint();
    std::string instance = WINDOW_INSTANCE;
    std::string windowClass = WINDOW_CLASS;
    classHint->res_name = &instance[0];
    classHint->res_class = &windowClass[0];
    XSetClassHint(display, window, classHint);
    XFree(classHint);
}

// Offers the desktop the program's icon at every size.
void SetDesktopIcon(Display* display, Window window)
{
    const std::vector<unsigned long>& icon = DesktopIcon();
    if (!icon.empty())
        XChangeProperty(display, window, AtomNamed(display, "_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
}
}

void OpenProgramWindow(sf::RenderWindow& window, const sf::VideoMode& size, const sf::String& title, sf::Uint32 style)
{
    CXDesktop& desktop = Desktop();
    Display* display = desktop.Connection();
    const XVisualInfo* chosen = display != nullptr ? ProgramVisual(display) : nullptr;
    if (chosen == nullptr)
    {
        // Without a desktop of its own to ask, the window is SFML's, wherever SFML puts it.
        window.create(size, title, style);
        return;
    }

    const XVisualInfo& visual = *chosen;

    // The next window goes where the player left the last one.
    NativeWindow& current = NativeWindows()[&window];
    const bool replacing = window.isOpen() && window.getSystemHandle() == current.handle;
    const ScreenRect reference = !replacing     ? desktop.WorkAreaFor(ScreenRect())
                                 : current.hidden ? current.leftAt
                                                  : desktop.FrameLeftBy(current.handle, current.frame);
    const ScreenRect area = desktop.WorkAreaFor(reference);

    // Where the window goes, and how large it is drawn, for the frame round it.
    const int ownWidth = static_cast<int>(size.width);
    const int ownHeight = static_cast<int>(size.height);
    struct Geometry
    {
        ScreenPoint at;
        int width;
        int height;
        float scale;
    };
    const auto geometryFor = [&](const FrameExtents& frame) {
        const int frameWidth = frame.left + frame.right;
        const int frameHeight = frame.top + frame.bottom;
        const float scale =
            FittingScale(ownWidth, ownHeight, desktop.Scale(), area.width - frameWidth, area.height - frameHeight);
        const int width = ScaledLength(ownWidth, scale);
        const int height = ScaledLength(ownHeight, scale);
        return Geometry{CentredOrigin(width + frameWidth, height + frameHeight, reference, area), width, height, scale};
    };

    // The window is made where it goes for the frame the window manager drew last, which it draws round
    // every window of the program alike: a move or resize asked before the window is shown goes through a
    // busy window manager, which may still be handling it when it shows the window, and lose it.
    NativeWindow made;
    made.colormap = XCreateColormap(display, DefaultRootWindow(display), visual.visual, AllocNone);
    XSetWindowAttributes attributes = {};
    attributes.colormap = made.colormap;
    attributes.border_pixel = 0;
    // SFML does not ask for exposures; they come here, so that an economical loop asleep wakes and draws again
    // what another window uncovered.
    attributes.event_mask = ExposureMask;
    static FrameExtents lastFrame;
    const auto create = [&](const Geometry& geometry) {
        const Window handle = XCreateWindow(display, DefaultRootWindow(display), geometry.at.x, geometry.at.y,
                                            static_cast<unsigned>(geometry.width),
                                            static_cast<unsigned>(geometry.height), 0, visual.depth, InputOutput,
                                            visual.visual, CWColormap | CWBorderPixel | CWEventMask, &attributes);
        SetTitle(display, handle, title);
        SetDecorations(display, handle, style);
        return handle;
    };
    const Geometry guessed = geometryFor(lastFrame);
    made.handle = create(guessed);

    // The frame is known before the window is shown, so that the window and its frame fit together. A frame
    // other than the one guessed (the first window's) gets a window made anew where it goes: a window moved
    // before it is first shown may be placed by where it was made.
    made.frame = desktop.RequestFrameExtents(made.handle);
    lastFrame = made.frame;
    const Geometry placed = geometryFor(made.frame);
    const ScreenPoint at = placed.at;
    const int width = placed.width;
    const int height = placed.height;
    const float scale = placed.scale;
    if (at.x != guessed.at.x || at.y != guessed.at.y || width != guessed.width || height != guessed.height)
    {
        XDestroyWindow(display, made.handle);
        made.handle = create(placed);
    }

    SetHints(display, made.handle, at, width, height, style);
    XReparentWindow(display, made.handle, Nursery(display), 0, 0);
    XSync(display, False);

    HandOver(window, made.handle);
    AwaitMapRequest(display, made.handle);
    XReparentWindow(display, made.handle, DefaultRootWindow(display), at.x, at.y);
    XSync(display, False);
    // The icon at every size is a large request, sent once nothing here waits for the server: the server takes
    // it in while the first frame is drawn, and before the request that shows the window.
    SetDesktopIcon(display, made.handle);
    if (scale != 1.f)
        window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(ownWidth),
                                              static_cast<float>(ownHeight))));

    if (current.handle != 0)
    {
        XDestroyWindow(display, current.handle);
        XFreeColormap(display, current.colormap);
    }
    current = made;
    XFlush(display);
}

void PassOnWindowManagerRequests()
{
    Display* display = Desktop().Connection();
    if (display == nullptr || XPending(display) == 0)
        return;
    const Atom protocols = AtomNamed(display, "WM_PROTOCOLS");
    while (XPending(display) > 0)
    {
        XEvent event;
        XNextEvent(display, &event);
        // Sent to the window's creator alone; SFML listens for visibility changes on every window it runs.
        if (event.type == ClientMessage && event.xclient.message_type == protocols)
            XSendEvent(display, event.xclient.window, False, VisibilityChangeMask, &event);
    }
    XFlush(display);
}

bool WindowManagerRequestsWaiting()
{
    Display* display = Desktop().Connection();
    return display != nullptr && XEventsQueued(display, QueuedAlready) > 0;
}

int WindowManagerRequestsDescriptor()
{
    Display* display = Desktop().Connection();
    if (display == nullptr)
        return -1;
    XFlush(display);
    return ConnectionNumber(display);
}

void HideProgramWindow(sf::RenderWindow& window)
{
    const auto found = NativeWindows().find(&window);
    if (found != NativeWindows().end() && window.isOpen() && window.getSystemHandle() == found->second.handle &&
        !found->second.hidden)
    {
        found->second.leftAt = Desktop().FrameLeftBy(found->second.handle, found->second.frame);
        found->second.hidden = true;
    }
    window.setVisible(false);
}

void ShowDrawnWindow(sf::RenderWindow& window)
{
    const auto found = NativeWindows().find(&window);
    if (found == NativeWindows().end() || !window.isOpen() || window.getSystemHandle() != found->second.handle ||
        found->second.shown)
        return;
    NativeWindow& native = found->second;
    native.shown = true;
    Display* display = Desktop().Connection();
    const XVisualInfo* visual = display != nullptr ? ProgramVisual(display) : nullptr;
    if (visual == nullptr)
        return;

    // The frame drawn so far becomes the window's background, which the X server paints the moment the window is
    // mapped: the window comes up showing it, before the first swap reaches it.
    sf::Texture texture;
    const sf::Vector2u size = window.getSize();
    if (texture.create(size.x, size.y))
    {
        texture.update(window);
        const sf::Image frame = texture.copyToImage();
        XImage* image = XCreateImage(display, visual->visual, static_cast<unsigned>(visual->depth), ZPixmap, 0,
                                     nullptr, size.x, size.y, 32, 0);
        if (image != nullptr)
        {
            image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * size.y));
            if (image->data != nullptr)
            {
                static const CPixelPacking packing(visual->red_mask, visual->green_mask, visual->blue_mask);
                FillImage(*image, frame, packing);
                const Pixmap background = XCreatePixmap(display, native.handle, size.x, size.y,
                                                        static_cast<unsigned>(visual->depth));
                GC gc = XCreateGC(display, background, 0, nullptr);
                XPutImage(display, background, gc, image, 0, 0, 0, 0, size.x, size.y);
                XFreeGC(display, gc);
                XSetWindowBackgroundPixmap(display, native.handle, background);
                XFreePixmap(display, background);
            }
            XDestroyImage(image);
        }
    }
    XMapWindow(display, native.handle);
    XFlush(display);
}

void ShowProgramIcon(sf::RenderWindow& window)
{
    // A window that OpenProgramWindow made has had the icon since before it was shown; one that SFML made itself
    // (where the program found no visual for a window of its own, or a test's) gets it now.
    if (!window.isOpen())
        return;
    const auto found = NativeWindows().find(&window);
    if (found != NativeWindows().end() && found->second.handle == window.getSystemHandle())
        return;
    Display* display = Desktop().Connection();
    if (display == nullptr)
        return;
    // SFML's window is made through SFML's own connection, whose requests may still wait in its buffer: asking
    // it which window has the focus is a round trip, after which the server knows the window when this
    // connection names it. Waiting for the server here in turn keeps SFML from destroying the window first.
    window.hasFocus();
    const Window handle = window.getSystemHandle();
    SetDesktopIcon(display, handle);
    XWMHints* hints = XGetWMHints(display, handle);
    if (hints == nullptr)
        hints = XAllocWMHints();
    AddOldStyleIcon(display, *hints);
    XSetWMHints(display, handle, hints);
    XFree(hints);
    XSync(display, False);
}
