#include "platform/linux/ModalInput.hpp"

#include "platform/GameWindowInput.hpp"
#include "platform/linux/GtkSession.hpp"
#include "platform/linux/WindowManagerRequests.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <vector>

namespace
{
// Often enough that a box dragged over the game window leaves no trail, rarely enough to cost nothing.
constexpr guint TICK_MILLISECONDS = 20;

// Copies what the window shows on the screen into the texture. The X server is asked, not OpenGL:
// after display the back buffer's content is undefined, and the front buffer is not readable everywhere.
void CaptureShownFrame(const sf::RenderWindow& window, sf::Texture& texture)
{
    GdkWindow* shown = ForeignGdkWindow(window.getSystemHandle());
    if (shown == nullptr)
        return;
    const sf::Vector2u size = window.getSize();
    GdkPixbuf* frame = gdk_pixbuf_get_from_window(shown, 0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    g_object_unref(shown);
    if (frame == nullptr)
        return;

    const guint8* rows = gdk_pixbuf_read_pixels(frame);
    const int rowStride = gdk_pixbuf_get_rowstride(frame);
    const int channels = gdk_pixbuf_get_n_channels(frame);
    std::vector<sf::Uint8> pixels;
    pixels.reserve(std::size_t{size.x} * size.y * 4);
    for (unsigned int y = 0; y < size.y; ++y)
    {
        const guint8* pixel = rows + static_cast<std::ptrdiff_t>(y) * rowStride;
        for (unsigned int x = 0; x < size.x; ++x, pixel += channels)
            pixels.insert(pixels.end(), {pixel[0], pixel[1], pixel[2], 255});
    }
    g_object_unref(frame);
    if (texture.create(size.x, size.y))
        texture.update(pixels.data());
}
}

CModalInput::CModalInput(CGameWindowInput* gameWindow) : m_gameWindow(gameWindow)
{
    if (m_gameWindow == nullptr || !m_gameWindow->EnterModal() || !m_gameWindow->Window().isOpen())
        return;

    m_window = &m_gameWindow->Window();
    CaptureShownFrame(*m_window, m_texFrame);
    m_sprFrame.setTexture(m_texFrame, true);
    m_timer = g_timeout_add(TICK_MILLISECONDS, &CModalInput::OnTick, this);
}

CModalInput::~CModalInput()
{
    if (m_gameWindow != nullptr)
        m_gameWindow->LeaveModal();
    if (m_window == nullptr)
        return;
    g_source_remove(m_timer);
    // What reached the game window while the modal window was closing goes the same way.
    Drain();
    // Where the modal window was, the game window shows it still; a box that comes straight after
    // must not take that for the game's frame.
    Repaint();
}

gboolean CModalInput::OnTick(gpointer modalInput)
{
    CModalInput* self = static_cast<CModalInput*>(modalInput);
    self->Drain();
    self->Repaint();
    // The next tick is counted from now. GLib counts a repeating one from before this one ran, so a repaint
    // longer than a tick (a large window drawn in software) would leave the next always due: the events
    // flushed after the box closes would never run out, and the player's input would go on being thrown away.
    self->m_timer = g_timeout_add(TICK_MILLISECONDS, &CModalInput::OnTick, self);
    return G_SOURCE_REMOVE;
}

void CModalInput::Drain()
{
    PassOnWindowManagerRequests();
    sf::Event event;
    while (m_window->isOpen() && m_window->pollEvent(event))
    {
        if (event.type == sf::Event::Closed)
            m_gameWindow->KeepCloseRequest();
    }
}

void CModalInput::Repaint()
{
    // With no frame captured (the window is not on screen) an undefined back buffer must not be shown.
    if (m_texFrame.getSize().x == 0 || !m_window->isOpen() || !m_window->setActive(true))
        return;
    // The frame was captured in the window's own pixels, whatever view the screen draws through.
    const sf::View screenView = m_window->getView();
    m_window->setView(m_window->getDefaultView());
    m_window->draw(m_sprFrame, sf::RenderStates(sf::BlendNone));
    m_window->setView(screenView);
    m_window->display();
}
