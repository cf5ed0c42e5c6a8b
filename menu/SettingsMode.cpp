/*
 * Shows the settings screen and saves a change as soon as its panel is clicked. Activate builds
 * the panels and reads the current settings into m_settings, from which Draw fills the marks.
 * HandleEvent changes one field in a copy of m_settings and gives it to Keep, which adopts the
 * copy only when it has been saved. CHOICES and m_choices run in step: one index finds the fixed
 * data of a choice in the first and its drawable parts in the second.
 */
#include "menu/SettingsMode.hpp"

#include "assets/Assets.hpp"
#include "assets/Catalogue.hpp"
#include "platform/ProgramWindow.hpp"
#include "platform/ResourceIds.hpp"
#include "ui/Layout.hpp"
#include "ui/Look.hpp"
#include "ui/ScreenParts.hpp"
#include "ui/Text.hpp"
#include "ui/Titles.hpp"


namespace
{
const sf::VideoMode WINDOW_SIZE = WindowShowing(SETTINGS_PICTURE);
const char16_t SETTINGS_WINDOW_TITLE[] = u"Кутерьмик! - Настройки";
constexpr PixelRect MENU_BUTTON = Layout::SETTINGS_MENU;

// The choices in the order of their panels: the set of pictures, its panel, its tokens, its words.
struct ChoiceText
{
    ColourSet colours;
    PixelRect panel;
    // The resource id of the set's token picture. TOKEN_PICTURES cuts both sets, so their pictures
    // must share one arrangement.
    std::uint16_t tokens;
    const char16_t* title;
    const char16_t* note;
};

// The header gives m_choices two elements, one for each entry here. A further choice needs both
// enlarged, since SetUpChoice and Draw index them with the same number.
const ChoiceText CHOICES[] = {
    {ColourSet::Standard, Layout::SETTINGS_STANDARD, TOKENS_PICTURE, u"Обычные цвета",
     u"Белый, серый, красный, зелёный и синий — привычные цвета игры."},
    {ColourSet::Aid, Layout::SETTINGS_AID, AID_TOKENS_PICTURE, u"Цвета с узорами",
     u"Для тех, кто путает красный с зелёным или синий с зелёным:\nу каждого цвета свой оттенок и свой узор."},
};

// The economical frame mode, switched on and off by a click on its panel.
constexpr PixelRect FRAMES_PANEL = Layout::SETTINGS_FRAMES;
const char16_t FRAMES_TITLE[] = u"Экономный режим";
const char16_t FRAMES_NOTE[] =
    u"Окно перерисовывается, только когда на нём что-то меняется:\nменьше нагрузка на процессор, дольше работа от батареи.";

// The tokens of a panel in the order of the object codes, where they lie in the token picture.
const PixelRect TOKEN_PICTURES[] = {Layout::TOKENS_GHOST, Layout::TOKENS_MOUSE, Layout::TOKENS_ARMCHAIR,
                                    Layout::TOKENS_BOTTLE, Layout::TOKENS_BOOK};
// The distance from one token's left edge to the next, in window pixels, not scaled by
// TOKEN_SCALE. With TOKENS_AT at 400, the five tokens are placed 400, 472, 544, 616 and 688 from
// the panel's left.
constexpr float TOKEN_STEP = 72.f;
// Leaves room for the round mark: it starts at 24, is 26 wide and has an outline of 3, so it ends
// at 53, and the title begins at 64.
const sf::Vector2f TITLE_AT(64.f, 18.f);
const sf::Vector2f NOTE_AT(24.f, 80.f);
// The frame mode's panel: its square mark, its title beside it, its note below.
const sf::Vector2f FRAMES_TITLE_AT(64.f, 12.f);
const sf::Vector2f FRAMES_NOTE_AT(24.f, 52.f);
constexpr unsigned TITLE_SIZE = 30;
constexpr unsigned NOTE_SIZE = 17;
const sf::Color CHOSEN(0xe8, 0x90, 0x1c);
}

void CSettingsMode::Activate(sf::RenderWindow* window)
{
    if (window == nullptr)
        return;
    // Unlike the menu's window, this one is opened without a close button; the way out on the
    // screen is the menu button.
    OpenProgramWindow(*window, WINDOW_SIZE, ToSfString(SETTINGS_WINDOW_TITLE), sf::Style::Titlebar);

    // Without its pictures the screen still offers its choices on an empty window.
    LoadBackground(m_services.resources, *window, m_picBackground, m_sprBackground, SETTINGS_PICTURE);
    SetUpButtonSprites(m_sprMenu, m_sprMenuHover, m_picBackground, MENU_BUTTON);
    // Must come before the panels are set up, since their texts are given this font. An sf::Text
    // keeps only a pointer to its font, so m_font has to live as long as they do.
    LoadFontResource(m_services.resources, m_font);
    for (std::size_t i = 0; i < m_choices.size(); ++i)
        SetUpChoice(m_choices[i], i, *window);
    SetUpFramesChoice();
    // Read again at each activation, so the marks start from what the settings service holds and
    // not from an earlier visit.
    m_settings = m_services.settings.Get();
    LoadPointerCursors(m_cursorHand, m_cursorArrow);
}

void CSettingsMode::SetUpChoice(Choice& choice, std::size_t index, const sf::RenderTarget& window)
{
    const ChoiceText& text = CHOICES[index];
    const sf::Vector2f panel = TopLeft(text.panel);
    choice.picTokens.Load(m_services.resources, PictureFormat::Png, text.tokens, window, true);
    for (std::size_t k = 0; k < choice.sprTokens.size(); ++k)
    {
        SetUpPlainSprite(choice.sprTokens[k], choice.picTokens, TOKEN_PICTURES[k],
                         panel + SettingsPanel::TOKENS_AT + sf::Vector2f(TOKEN_STEP * static_cast<float>(k), 0.f));
        // scale multiplies the scale the sprite already has instead of setting it, so this belongs
        // after SetUpPlainSprite and once only: a second call would shrink the token to 0.45 *
        // 0.45, about a fifth.
        choice.sprTokens[k].scale(SettingsPanel::TOKEN_SCALE, SettingsPanel::TOKEN_SCALE);
    }
    SetUpText(choice.txtTitle, m_font, TITLE_SIZE, panel + TITLE_AT, SETTINGS_INK);
    choice.txtTitle.setString(ToSfString(text.title));
    SetUpText(choice.txtNote, m_font, NOTE_SIZE, panel + NOTE_AT, SETTINGS_INK);
    choice.txtNote.setString(ToSfString(text.note));
    choice.shpMark.setRadius(SettingsPanel::MARK_RADIUS);
    choice.shpMark.setOutlineColor(SETTINGS_INK);
    // A positive outline grows outwards, so the mark covers 26 + 2 * 3 = 32 pixels each way.
    choice.shpMark.setOutlineThickness(3.f);
    // A circle's position is the corner of its bounding square, not its centre, which falls at 24
    // + 13 = 37 from the panel's left and top.
    choice.shpMark.setPosition(panel + SettingsPanel::MARK_AT);
}

void CSettingsMode::SetUpFramesChoice()
{
    const sf::Vector2f panel = TopLeft(FRAMES_PANEL);
    SetUpText(m_txtFramesTitle, m_font, TITLE_SIZE, panel + FRAMES_TITLE_AT, SETTINGS_INK);
    m_txtFramesTitle.setString(ToSfString(FRAMES_TITLE));
    SetUpText(m_txtFramesNote, m_font, NOTE_SIZE, panel + FRAMES_NOTE_AT, SETTINGS_INK);
    m_txtFramesNote.setString(ToSfString(FRAMES_NOTE));
    // The side of 26 equals the round marks' diameter, 2 * 13, and both kinds start 24 from the
    // left, so they have the same width and inset.
    m_shpFramesMark.setSize(sf::Vector2f(SettingsPanel::FRAMES_MARK_SIDE, SettingsPanel::FRAMES_MARK_SIDE));
    m_shpFramesMark.setOutlineColor(SETTINGS_INK);
    m_shpFramesMark.setOutlineThickness(3.f);
    m_shpFramesMark.setPosition(panel + SettingsPanel::FRAMES_MARK_AT);
}

int CSettingsMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    if (window == nullptr || !window->isOpen())
        return MODE_NONE;
    if (!IsLeftRelease(event))
        return MODE_SETTINGS;
    const sf::Vector2i pointer = PointerPosition(*window);
    // Leaving needs no save, as each change went through Keep when it was made.
    if (Contains(MENU_BUTTON, pointer))
        return MODE_MENU;
    for (const ChoiceText& choice : CHOICES)
    {
        // The file is written only when the player changes a setting.
        if (Contains(choice.panel, pointer) && choice.colours != m_settings.colours)
        {
            // Changing a copy leaves m_settings as it was if the save fails, and carries the frame
            // mode along unchanged.
            Settings chosen = m_settings;
            chosen.colours = choice.colours;
            Keep(chosen, window);
        }
    }
    if (Contains(FRAMES_PANEL, pointer))
    {
        Settings chosen = m_settings;
        // A click here changes the value whatever it was, so there is no test for an unchanged
        // setting as with the colours: Economical becomes Fast, anything else becomes Economical.
        chosen.frames = m_settings.frames == FrameMode::Economical ? FrameMode::Fast : FrameMode::Economical;
        Keep(chosen, window);
    }
    return MODE_SETTINGS;
}

void CSettingsMode::Keep(const Settings& chosen, sf::RenderWindow* window)
{
    // The screen shows what the file holds.
    if (m_services.settings.Save(chosen))
    {
        m_settings = chosen;
        return;
    }
    // m_settings is not touched on this path, so the marks go on showing the earlier choice.
    m_services.boxes.Show(window->getSystemHandle(), u"Не удалось сохранить настройки.", u"Ошибка 2407",
                          BoxKind::Error);
}

void CSettingsMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CSettingsMode::Draw(sf::RenderWindow* window)
{
    const sf::Vector2i pointer = PointerPosition(*window);
    bool overButton = DrawButton(*window, m_sprMenu, m_sprMenuHover, MENU_BUTTON, pointer);
    for (std::size_t i = 0; i < m_choices.size(); ++i)
    {
        Choice& choice = m_choices[i];
        // Worked out afresh at each drawing, so after a successful Keep the mark moves without any
        // further call.
        const bool chosen = CHOICES[i].colours == m_settings.colours;
        choice.shpMark.setFillColor(chosen ? CHOSEN : sf::Color::White);
        window->draw(choice.shpMark);
        DrawSharpText(*window, choice.txtTitle);
        DrawSharpText(*window, choice.txtNote);
        for (const sf::Sprite& token : choice.sprTokens)
            window->draw(token);
        // The panel already chosen gives no hand, because HandleEvent ignores a click on it.
        overButton = overButton || (!chosen && Contains(CHOICES[i].panel, pointer));
    }
    m_shpFramesMark.setFillColor(m_settings.frames == FrameMode::Economical ? CHOSEN : sf::Color::White);
    window->draw(m_shpFramesMark);
    DrawSharpText(*window, m_txtFramesTitle);
    DrawSharpText(*window, m_txtFramesNote);
    // This panel answers in both states, so it gives the hand whether the mode is on or off.
    overButton = overButton || Contains(FRAMES_PANEL, pointer);
    ShowPointerCursor(*window, overButton, m_cursorHand, m_cursorArrow);
}

void CSettingsMode::Deactivate()
{
    // Only the pictures are released; the font and texts stay. The sprites need another Activate
    // before they are drawn again.
    m_picBackground.Release();
    for (Choice& choice : m_choices)
        choice.picTokens.Release();
}

int CSettingsMode::GetCode()
{
    return MODE_SETTINGS;
}
