/*
 * Lets a test wait on windows and read back what the X server and GTK hold about them. The waiting
 * functions poll against a clock, so a state that never comes ends in a timeout and not a hang.
 * The readers ask through GTK's own X connection, except the icon reader, which takes its
 * connection from the caller. What Xlib or GLib allocates for an answer is copied into standard
 * types and freed here.
 */
#include "support/linux/GtkWindows.hpp"

#include "platform/linux/GtkSession.hpp"
#include "support/linux/XInput.hpp"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <utility>

namespace
{
bool IsInput(const sf::Event& event)
{
    return event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased ||
           event.type == sf::Event::KeyPressed || event.type == sf::Event::KeyReleased ||
           event.type == sf::Event::Closed;
}
}

void WaitUntil(const std::function<bool()>& condition)
{
    const sf::Clock clock;
    // The condition is tested before the first turn of the loop, so one that already holds costs
    // no wait. A timeout is not reported: the caller has to check the condition again.
    while (!condition() && clock.getElapsedTime() < sf::seconds(2))
    {
        PumpGtk();
        sf::sleep(sf::milliseconds(10));
    }
}

void WaitUntilViewable(sf::WindowHandle window)
{
    WaitUntil([window] {
        // Zeroed attributes read as IsUnmapped, so a query that fills in nothing counts as not yet
        // viewable.
        XWindowAttributes attributes{};
        XGetWindowAttributes(GtkXDisplay(), window, &attributes);
        return attributes.map_state == IsViewable;
    });
}

sf::Vector2i ScreenOrigin(sf::WindowHandle window)
{
    sf::Vector2i origin;
    ::Window child = 0;
    // Translating the window's own (0, 0) to the root gives screen coordinates even when a window
    // manager has put the window inside a frame.
    XTranslateCoordinates(GtkXDisplay(), window, DefaultRootWindow(GtkXDisplay()), 0, 0, &origin.x, &origin.y,
                          &child);
    return origin;
}

sf::WindowHandle TransientFor(GtkWidget* window)
{
    ::Window owner = 0;
    XGetTransientForHint(GtkXDisplay(), XidOf(window), &owner);
    return owner;
}

std::vector<sf::Event::EventType> InputReachingTheGame(CGameWindowInput& gameWindow)
{
    std::vector<sf::Event::EventType> types;
    const sf::Clock clock;
    // Runs the full 300 ms whatever arrives, so that an empty result means no input came through
    // in that time.
    while (clock.getElapsedTime() < sf::milliseconds(300))
    {
        sf::Event event;
        while (gameWindow.Poll(event))
        {
            if (IsInput(event))
                types.push_back(event.type);
        }
        sf::sleep(sf::milliseconds(10));
    }
    return types;
}

GtkWidget* FindWidget(GtkWidget* root, const std::function<bool(GtkWidget*)>& test)
{
    if (test(root))
        return root;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(root))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(root));
        // Depth first, a parent before its children; the search stops at the first match.
        for (GList* child = children; child != nullptr && found == nullptr; child = child->next)
            found = FindWidget(GTK_WIDGET(child->data), test);
        // Only the list is the caller's to free; the widgets still belong to their container.
        g_list_free(children);
    }
    return found;
}

std::string IconOf(GtkWidget* widget)
{
    GtkWidget* image = FindWidget(widget, [](GtkWidget* found) {
        return GTK_IS_IMAGE(found) && gtk_image_get_storage_type(GTK_IMAGE(found)) == GTK_IMAGE_ICON_NAME;
    });
    const gchar* name = nullptr;
    // The name stays the image's property, so it is copied on return and not freed.
    if (image != nullptr)
        gtk_image_get_icon_name(GTK_IMAGE(image), &name, nullptr);
    return name ? name : "";
}

std::string BoxText(GtkWidget* box)
{
    gchar* text = nullptr;
    // Reading a string property this way yields a new copy, which has to be freed once the result
    // is made.
    g_object_get(box, "text", &text, nullptr);
    const std::string result = text ? text : "";
    g_free(text);
    return result;
}

std::string WindowClassOf(sf::WindowHandle window)
{
    XClassHint hint = {};
    if (!XGetClassHint(GtkXDisplay(), window, &hint))
        return "";
    const std::string names =
        std::string(hint.res_name ? hint.res_name : "") + "/" + (hint.res_class ? hint.res_class : "");
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

std::vector<DesktopIconPicture> DesktopIconOf(Display* display, sf::WindowHandle window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so up to 4,194,304 values are read in one call.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 22, False,
                           XA_CARDINAL, &type, &format, &count, &left, &data) != Success ||
        data == nullptr)
        return {};
    // Xlib hands 32-bit items over as longs.
    const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
    std::vector<DesktopIconPicture> icon;
    for (unsigned long at = 0; at + 2 <= count;)
    {
        DesktopIconPicture picture;
        picture.size = sf::Vector2u(static_cast<unsigned>(values[at]), static_cast<unsigned>(values[at + 1]));
        const unsigned long area = static_cast<unsigned long>(picture.size.x) * picture.size.y;
        at += 2;
        // Comparing with what is left avoids adding to the index. With 10 values, a 2x2 picture
        // takes the first 6; a second 2x2 header leaves 2 values where 4 are needed, so the whole
        // icon, first picture included, is dropped.
        if (area == 0 || area > count - at)
        {
            icon.clear();
            break;
        }
        for (unsigned long i = 0; i < area; ++i)
            picture.pixels.push_back(static_cast<std::uint32_t>(values[at + i]));
        at += area;
        icon.push_back(std::move(picture));
    }
    XFree(data);
    return icon;
}

std::vector<sf::Vector2u> SizesOf(const std::vector<DesktopIconPicture>& icon)
{
    std::vector<sf::Vector2u> sizes;
    for (const DesktopIconPicture& picture : icon)
        sizes.push_back(picture.size);
    // By width, then by height, so the result does not depend on the order the window lists its
    // pictures in.
    std::sort(sizes.begin(), sizes.end(),
              [](const sf::Vector2u& a, const sf::Vector2u& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return sizes;
}
