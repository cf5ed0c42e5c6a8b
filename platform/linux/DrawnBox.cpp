/*
 * Draws a modal message box inside the game window and runs an event loop until it is answered.
 * ShowDrawnBox captures the frame on the screen, builds the texts and layout once, then feeds
 * window events into a DrawnBoxState and redraws after each one. A button's index means the same
 * in the state, the labels and the layout, all in the order of DrawnBoxButtons. The layout is in
 * view coordinates, while the captured frame and the mouse positions are in window pixels and need
 * converting.
 */
#include "platform/linux/DrawnBox.hpp"

#include "platform/GameWindowInput.hpp"
#include "platform/ResourceData.hpp"
#include "platform/ResourceIds.hpp"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

// Xlib last: its macros (None, Status, ...) break SFML's headers included after it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// These lengths are in view coordinates; BoxText turns the text sizes below into pixels.
constexpr float MARGIN = 16.f;
constexpr float TITLE_HEIGHT = 30.f;
constexpr float ICON_SIZE = 36.f;
constexpr float BUTTON_HEIGHT = 30.f;
constexpr float BUTTON_MIN_WIDTH = 90.f;
constexpr float BUTTON_GAP = 10.f;
constexpr unsigned CAPTION_SIZE = 16;
constexpr unsigned TEXT_SIZE = 17;

const char16_t OK_LABEL[] = u"ОК";
const char16_t CANCEL_LABEL[] = u"Отмена";

const sf::Color SHADE(0, 0, 0, 96);
const sf::Color PANEL(242, 241, 240);
const sf::Color EDGE(120, 120, 120);
const sf::Color TITLE(58, 84, 128);
const sf::Color BUTTON(225, 225, 222);
const sf::Color BUTTON_DOWN(200, 200, 196);
const sf::Color FOCUS(53, 132, 228);

struct IconLook
{
    sf::Color colour;
    const char16_t* sign;
};

// The null sign of Plain is what CBoxPicture tests to leave out the circle, the sign and the room
// for them.
IconLook IconOf(BoxKind kind)
{
    switch (kind)
    {
    case BoxKind::Error:
        return {sf::Color(204, 0, 0), u"×"};
    case BoxKind::Warning:
        return {sf::Color(237, 160, 0), u"!"};
    case BoxKind::Information:
        return {sf::Color(53, 132, 228), u"i"};
    case BoxKind::Question:
        return {sf::Color(53, 132, 228), u"?"};
    case BoxKind::Plain:
        break;
    }
    return {sf::Color::Transparent, nullptr};
}

sf::String ToSf(const std::u16string& text)
{
    return sf::String::fromUtf16(text.begin(), text.end());
}

// The program's own font, loaded once for the run from the bytes that stay valid for it.
const sf::Font* BoxFont()
{
    static sf::Font font;
    // A failed load is remembered too and not tried again. The font is static because sf::Text
    // keeps a pointer to it.
    static const bool loaded = [] {
        const void* data = nullptr;
        std::size_t size = 0;
        return FindResourceData(u"TTF", FONT_RESOURCE, data, size) && font.loadFromMemory(data, size);
    }();
    return loaded ? &font : nullptr;
}

// One colour channel of an X pixel, by the channel's mask: its top eight bits.
sf::Uint8 Channel(unsigned long pixel, unsigned long mask)
{
    // With a zero mask the next loop would never end.
    if (mask == 0)
        return 0;
    unsigned long value = pixel & mask;
    while ((mask & 1) == 0)
    {
        mask >>= 1;
        value >>= 1;
    }
    while (mask > 0xFF)
    {
        mask >>= 1;
        value >>= 1;
    }
    // Stretches a narrow channel to the full range. A green mask of 0x07E0 has become 0x3F by now,
    // so 63 gives 255 and 32 gives 129.
    return static_cast<sf::Uint8>(value * 255 / mask);
}

// An X error handler gets no pointer of the caller's, so it reports through this global.
bool g_xFailed = false;

// Xlib's default handler ends the program on such an error; this one lets CaptureShownFrame fall
// back to the back buffer.
int NoteXError(Display*, XErrorEvent*)
{
    g_xFailed = true;
    return 0;
}

// What the window shows on the screen now, asked of the X server: after display the back buffer's content is
// undefined, and the front buffer is not readable everywhere. A window that the screen does not show whole
// cannot be read so; then the back buffer is the best there is.
void CaptureShownFrame(sf::RenderWindow& window, sf::Texture& texture)
{
    const sf::Vector2u size = window.getSize();
    Display* display = XOpenDisplay(nullptr);
    XImage* image = nullptr;
    if (display != nullptr)
    {
        // XSync waits until the errors of earlier requests have been delivered. This one keeps
        // them out of the flag; the one after XGetImage brings in that call's own errors before
        // the previous handler is put back.
        XSync(display, False);
        g_xFailed = false;
        const auto previous = XSetErrorHandler(&NoteXError);
        // A window's handle belongs to the server, so it can be used on this separate connection.
        image = XGetImage(display, window.getSystemHandle(), 0, 0, size.x, size.y, AllPlanes, ZPixmap);
        XSync(display, False);
        XSetErrorHandler(previous);
        if (g_xFailed && image != nullptr)
        {
            XDestroyImage(image);
            image = nullptr;
        }
    }
    if (image == nullptr)
    {
        if (texture.create(size.x, size.y))
            texture.update(window);
    }
    else
    {
        std::vector<sf::Uint8> pixels;
        // Four bytes a pixel, multiplied as size_t so that the product is not cut to 32 bits.
        pixels.reserve(std::size_t{size.x} * size.y * 4);
        for (unsigned y = 0; y < size.y; ++y)
        {
            for (unsigned x = 0; x < size.x; ++x)
            {
                const unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
                // Alpha is fixed at 255, so the frame is later drawn opaque.
                pixels.insert(pixels.end(), {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                             Channel(pixel, image->blue_mask), 255});
            }
        }
        XDestroyImage(image);
        if (texture.create(size.x, size.y))
            texture.update(pixels.data());
    }
    if (display != nullptr)
        XCloseDisplay(display);
}

// A text drawn as sharply as the window's pixels allow: set in pixels, scaled back to the screen's coordinates.
sf::Text BoxText(const sf::String& string, unsigned size, float pixelsPerPoint, sf::Color colour)
{
    sf::Text text;
    if (const sf::Font* font = BoxFont())
        text.setFont(*font);
    text.setString(string);
    // The character size must be whole, so the drawn size can differ slightly: 17 at 1.5 pixels a
    // unit is 25.5, set as 26, which scales back to about 17.3 units.
    text.setCharacterSize(static_cast<unsigned>(std::lround(static_cast<float>(size) * pixelsPerPoint)));
    text.setScale(1.f / pixelsPerPoint, 1.f / pixelsPerPoint);
    text.setFillColor(colour);
    return text;
}

// Measures from the text's position, not from its first visible pixel, because the layout places
// texts by position. Glyphs that start 2 units in and are 50 wide need 52.
sf::Vector2f SizeOf(const sf::Text& text)
{
    const sf::FloatRect bounds = text.getGlobalBounds();
    return {bounds.left - text.getPosition().x + bounds.width, bounds.top - text.getPosition().y + bounds.height};
}

void DrawRect(sf::RenderWindow& window, const sf::FloatRect& rect, sf::Color fill, sf::Color outline = sf::Color::Transparent)
{
    sf::RectangleShape shape({rect.width, rect.height});
    shape.setPosition(rect.left, rect.top);
    shape.setFillColor(fill);
    shape.setOutlineColor(outline);
    // A positive thickness grows outwards, so the outline lies around the rectangle rather than
    // inside it.
    shape.setOutlineThickness(outline == sf::Color::Transparent ? 0.f : 1.f);
    window.draw(shape);
}

// Places a text's visible part centred in a rectangle.
void CentreIn(sf::Text& text, const sf::FloatRect& rect)
{
    const sf::FloatRect bounds = text.getGlobalBounds();
    const sf::Vector2f offset(bounds.left - text.getPosition().x, bounds.top - text.getPosition().y);
    // The offset is taken off because glyphs start a little way from the position. In a rectangle
    // at 100 and 90 wide, a text 40 wide with offset 2 is put at 123 and shows from 125 to 165.
    text.setPosition(std::round(rect.left + (rect.width - bounds.width) / 2.f - offset.x),
                     std::round(rect.top + (rect.height - bounds.height) / 2.f - offset.y));
}

// The box's texts and their places, measured once when it is built and reused for every redraw.
// m_labels and m_layout.buttons run in parallel, in the order of the buttons passed in.
class CBoxPicture
{
public:
    CBoxPicture(const sf::RenderWindow& window, const std::u16string& text, const std::u16string& caption,
                BoxKind kind, const std::vector<DrawnButton>& buttons)
        : m_icon(IconOf(kind))
    {
        const sf::Vector2f screen = window.getView().getSize();
        // A window 1200 pixels wide showing a view 800 wide gives 1.5. The width alone is used, so
        // both directions are taken to have the same scale.
        const float pixelsPerPoint = static_cast<float>(window.getSize().x) / screen.x;
        m_caption = BoxText(ToSf(caption), CAPTION_SIZE, pixelsPerPoint, sf::Color::White);
        m_text = BoxText(ToSf(text), TEXT_SIZE, pixelsPerPoint, sf::Color::Black);
        std::vector<sf::Vector2f> labelSizes;
        for (const DrawnButton button : buttons)
        {
            m_labels.push_back(BoxText(ToSf(button == DrawnButton::Ok ? OK_LABEL : CANCEL_LABEL), TEXT_SIZE,
                                       pixelsPerPoint, sf::Color::Black));
            labelSizes.push_back(SizeOf(m_labels.back()));
        }
        if (m_icon.sign != nullptr)
            m_sign = BoxText(ToSf(m_icon.sign), 26, pixelsPerPoint, sf::Color::White);
        // The layout needs every text's size, so the texts are made first and placed only
        // afterwards.
        m_layout = LayOutDrawnBox(screen, SizeOf(m_caption), SizeOf(m_text), m_icon.sign != nullptr, labelSizes);
        m_caption.setPosition(m_layout.caption);
        m_text.setPosition(m_layout.text);
        for (std::size_t i = 0; i < m_labels.size(); ++i)
            CentreIn(m_labels[i], m_layout.buttons[i]);
        if (m_icon.sign != nullptr)
            CentreIn(m_sign, m_layout.icon);
    }

    const DrawnBoxLayout& Layout() const { return m_layout; }

    void Draw(sf::RenderWindow& window, const DrawnBoxState& state)
    {
        const sf::Vector2f screen = window.getView().getSize();
        // Dims the whole frame under the box. Show redraws the frame before calling this, so the
        // shade does not grow darker with each redraw.
        DrawRect(window, {0.f, 0.f, screen.x, screen.y}, SHADE);
        DrawRect(window, m_layout.panel, PANEL, EDGE);
        DrawRect(window, m_layout.titleBar, TITLE);
        window.draw(m_caption);
        if (m_icon.sign != nullptr)
        {
            sf::CircleShape circle(m_layout.icon.width / 2.f);
            circle.setPosition(m_layout.icon.left, m_layout.icon.top);
            circle.setFillColor(m_icon.colour);
            window.draw(circle);
            window.draw(m_sign);
        }
        window.draw(m_text);
        for (std::size_t i = 0; i < m_labels.size(); ++i)
        {
            // The index is compared as an int, so a pressed value of -1 matches no button.
            const bool down = state.pressed == static_cast<int>(i);
            DrawRect(window, m_layout.buttons[i], down ? BUTTON_DOWN : BUTTON, i == state.focus ? FOCUS : EDGE);
            if (i == state.focus)
            {
                // Thickens the focus ring to 2 units. For a button from 100 to 190 the first
                // outline covers 99 to 100 on the left, and this one, around 101 to 189, covers
                // 100 to 101.
                sf::FloatRect inner = m_layout.buttons[i];
                inner.left += 1.f;
                inner.top += 1.f;
                inner.width -= 2.f;
                inner.height -= 2.f;
                DrawRect(window, inner, sf::Color::Transparent, FOCUS);
            }
            window.draw(m_labels[i]);
        }
    }

private:
    IconLook m_icon;
    sf::Text m_caption;
    sf::Text m_text;
    sf::Text m_sign;
    std::vector<sf::Text> m_labels;
    DrawnBoxLayout m_layout;
};

// Draws what the window showed before the box, in its pixels, and then the box over it unless it is closed.
void Show(sf::RenderWindow& window, const sf::Sprite& frame, CBoxPicture* box, const DrawnBoxState& state)
{
    // The frame is drawn with one unit to a pixel so that it lands exactly where it was. The
    // screen's view must come back before the box is drawn, and also for ShowDrawnBox, whose mouse
    // mapping uses the current view.
    const sf::View screenView = window.getView();
    const sf::Vector2u size = window.getSize();
    window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
    window.clear(sf::Color::Black);
    window.draw(frame);
    window.setView(screenView);
    if (box != nullptr)
        box->Draw(window, state);
    window.display();
}
}

// The order is from left to right, which leaves OK at the right edge of the box.
std::vector<DrawnButton> DrawnBoxButtons(BoxKind kind)
{
    if (kind == BoxKind::Question)
        return {DrawnButton::Cancel, DrawnButton::Ok};
    return {DrawnButton::Ok};
}

DrawnBoxState::DrawnBoxState(BoxKind kind) : buttons(DrawnBoxButtons(kind))
{
    // OK has the focus, so Enter answers OK.
    focus = static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), DrawnButton::Ok) - buttons.begin());
}

namespace
{
// The button must be a valid index into state.buttons; callers rule out -1 beforehand.
void Answer(DrawnBoxState& state, std::size_t button)
{
    state.closed = true;
    state.ok = state.buttons[button] == DrawnButton::Ok;
}
}

// Keys after the answer are ignored, so the first answer stands.
void OnDrawnBoxKey(DrawnBoxState& state, sf::Keyboard::Key key)
{
    if (state.closed)
        return;
    const std::size_t count = state.buttons.size();
    switch (key)
    {
    case sf::Keyboard::Enter:
    case sf::Keyboard::Space:
        Answer(state, state.focus);
        break;
    case sf::Keyboard::Escape:
        // Escape answers false even when OK is the box's single button.
        state.closed = true;
        state.ok = false;
        break;
    case sf::Keyboard::Tab:
    case sf::Keyboard::Right:
    case sf::Keyboard::Down:
        state.focus = (state.focus + 1) % count;
        break;
    case sf::Keyboard::Left:
    case sf::Keyboard::Up:
        // The count is added before subtracting because the index is unsigned. With two buttons
        // and focus 0 this gives (0 + 2 - 1) % 2 = 1, the last button.
        state.focus = (state.focus + count - 1) % count;
        break;
    default:
        break;
    }
}

void OnDrawnBoxPress(DrawnBoxState& state, int button)
{
    if (state.closed)
        return;
    // A press beside the buttons comes as -1; it is recorded as no button and leaves the focus
    // where it was.
    state.pressed = button;
    if (button >= 0)
        state.focus = static_cast<std::size_t>(button);
}

void OnDrawnBoxRelease(DrawnBoxState& state, int button)
{
    if (state.closed)
        return;
    // A click counts when press and release hit the same button, so dragging off before letting go
    // cancels it. The test for -1 is needed because a press and release both beside the buttons
    // would match too.
    if (button >= 0 && button == state.pressed)
        Answer(state, static_cast<std::size_t>(button));
    state.pressed = -1;
}

// Sizes the panel to the widest of the caption, the body and the button row, and centres it. In an
// 800 × 600 view, an icon, a caption 100 wide, a text of 300 × 20 and labels 60 and 20 wide give a
// width of 52 + 300 + 32 = 384 and a height of 144, so the panel starts at (208, 228).
DrawnBoxLayout LayOutDrawnBox(sf::Vector2f screen, sf::Vector2f caption, sf::Vector2f text, bool icon,
                              const std::vector<sf::Vector2f>& labels)
{
    const float iconRoom = icon ? ICON_SIZE + MARGIN : 0.f;
    float buttonsWidth = 0.f;
    std::vector<float> buttonWidths;
    for (const sf::Vector2f& label : labels)
    {
        buttonWidths.push_back(std::max(BUTTON_MIN_WIDTH, label.x + 2.f * MARGIN));
        // The gap is added from the second button on: widths 92 and 90 make 92 + 90 + 10 = 192.
        buttonsWidth += buttonWidths.back() + (buttonWidths.size() > 1 ? BUTTON_GAP : 0.f);
    }
    const float bodyHeight = std::max(icon ? ICON_SIZE : 0.f, text.y);
    float width = std::max({caption.x + 2.f * MARGIN, iconRoom + text.x + 2.f * MARGIN, buttonsWidth + 2.f * MARGIN});
    float height = TITLE_HEIGHT + MARGIN + bodyHeight + MARGIN + BUTTON_HEIGHT + MARGIN;
    // The panel is capped at the view's size, but the texts are neither wrapped nor shrunk here.
    width = std::min(std::ceil(width), screen.x);
    height = std::min(std::ceil(height), screen.y);

    DrawnBoxLayout layout;
    // Rounded so that the panel's edges fall on whole coordinates.
    layout.panel = {std::round((screen.x - width) / 2.f), std::round((screen.y - height) / 2.f), width, height};
    const float left = layout.panel.left;
    const float top = layout.panel.top;
    layout.titleBar = {left, top, width, TITLE_HEIGHT};
    layout.caption = {left + MARGIN, top + std::round((TITLE_HEIGHT - caption.y) / 2.f)};
    const float bodyTop = top + TITLE_HEIGHT + MARGIN;
    if (icon)
        layout.icon = {left + MARGIN, bodyTop, ICON_SIZE, ICON_SIZE};
    // A text lower than the icon is centred beside it: 20 in a body of 36 starts 8 down.
    layout.text = {left + MARGIN + iconRoom, bodyTop + std::round(std::max(0.f, (bodyHeight - text.y) / 2.f))};
    // The buttons from the right edge, as the system's boxes have them.
    float right = left + width - MARGIN;
    const float buttonTop = top + height - MARGIN - BUTTON_HEIGHT;
    layout.buttons.resize(buttonWidths.size());
    // Runs from the last index down to 0, testing before it decrements because the index is
    // unsigned. In the example above the right limit is 576, so button 1 starts at 486, the limit
    // moves to 476 and button 0 starts at 384.
    for (std::size_t i = buttonWidths.size(); i-- > 0;)
    {
        layout.buttons[i] = {right - buttonWidths[i], buttonTop, buttonWidths[i], BUTTON_HEIGHT};
        right -= buttonWidths[i] + BUTTON_GAP;
    }
    return layout;
}

// The point must be in view coordinates. The result, -1 for no button, is what OnDrawnBoxPress and
// OnDrawnBoxRelease take.
int DrawnButtonAt(const DrawnBoxLayout& layout, sf::Vector2f point)
{
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
    {
        if (layout.buttons[i].contains(point))
            return static_cast<int>(i);
    }
    return -1;
}

// Blocks until the box is answered. False stands for Cancel and Escape, and also for a window that
// is not open, where no box is shown.
bool ShowDrawnBox(CGameWindowInput& gameWindow, const std::u16string& text, const std::u16string& caption,
                  BoxKind kind)
{
    sf::RenderWindow& window = gameWindow.Window();
    if (!window.isOpen())
        return false;

    // Forgets the presses seen so far. The box reads the window directly, so the filter does not
    // learn of the key that answers it, and Poll later drops that key's release. LeaveModal below
    // must match this call.
    gameWindow.EnterModal();
    sf::Texture shown;
    // Must come before the first Show, which replaces what is on the screen. The texture has to
    // outlive the sprite, which only points to it.
    CaptureShownFrame(window, shown);
    const sf::Sprite frame(shown);
    DrawnBoxState state(kind);
    CBoxPicture box(window, text, caption, kind, state.buttons);
    const auto buttonAt = [&](int x, int y) {
        return DrawnButtonAt(box.Layout(), window.mapPixelToCoords({x, y}));
    };

    // Drawn once before the loop, since waitEvent sleeps until something happens.
    Show(window, frame, &box, state);
    sf::Event event;
    // The answer is tested first, so the loop does not wait for another event once the box is
    // closed.
    while (!state.closed && window.isOpen() && window.waitEvent(event))
    {
        switch (event.type)
        {
        case sf::Event::Closed:
            // Closing the window does not answer the box; the request is kept for Poll and the box
            // stays up.
            gameWindow.KeepCloseRequest();
            break;
        case sf::Event::KeyPressed:
            OnDrawnBoxKey(state, event.key.code);
            break;
        case sf::Event::MouseButtonPressed:
            if (event.mouseButton.button == sf::Mouse::Left)
                OnDrawnBoxPress(state, buttonAt(event.mouseButton.x, event.mouseButton.y));
            break;
        case sf::Event::MouseButtonReleased:
            if (event.mouseButton.button == sf::Mouse::Left)
                OnDrawnBoxRelease(state, buttonAt(event.mouseButton.x, event.mouseButton.y));
            break;
        default:
            break;
        }
        // After the answer the frame is shown without the box, so the box is gone before the game
        // draws again.
        Show(window, frame, state.closed ? nullptr : &box, state);
    }
    gameWindow.LeaveModal();
    return state.ok;
}
