/*
 * Runs the records screen: a table of the best results with trophies, a caption for the best
 * player and a button back to the menu. Activate opens the window, loads the pictures, font and
 * records, and prepares the texts; the event and draw methods then work from those members until
 * Deactivate releases the pictures and clears the records. One trophy sprite and one table text
 * are reused for every row, so each use sets the picture part, colour, position or scale it
 * depends on. Names are rewritten once on loading, not at each draw.
 */
#include "records/RecordsMode.hpp"

#include "assets/Assets.hpp"
#include "assets/NumberText.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/ProgramWindow.hpp"
#include "records/BestPlayerCaption.hpp"
#include "records/DisplayName.hpp"
#include "records/PlayerName.hpp"
#include "records/RecordsTable.hpp"
#include "ui/Layout.hpp"
#include "ui/ScreenParts.hpp"
#include "ui/Text.hpp"

#include <algorithm>

namespace
{
const sf::VideoMode WINDOW_SIZE(800, 933, 32);
const char16_t RECORDS_WINDOW_TITLE[] = u"Кутерьмик! - Pекорды"; // the P is Latin

const PixelRect MENU_BUTTON = Layout::RECORDS_MENU;
// One strip for each of the first three rows, as left, top, width and height. They do not overlap:
// the first ends at 256 + 41 = 297 and the second starts at 305.
const PixelRect FOLLOW_AREAS[3] = {{84, 256, 635, 41}, {84, 305, 635, 41}, {84, 356, 635, 41}};

const sf::IntRect GOLD_TROPHY(0, 0, 35, 45);
const sf::IntRect SILVER_TROPHY(35, 0, 35, 45);
const sf::Color BRONZE_TINT(224, 136, 71, 255);
const sf::Vector2f TROPHY_POSITIONS[3] = {{102.f, 257.f}, {101.f, 308.f}, {101.f, 356.f}};

constexpr std::size_t SHOWN_ROWS = 10;
constexpr float ROW_PITCH = 47.f;
constexpr float NAME_X = 165.f;
constexpr float SCORE_X = 537.f;
constexpr float PLACE_X = 103.f;
constexpr float TEXT_TOP = 265.f;
constexpr float PLACE_TOP = 266.f;
constexpr unsigned TABLE_CHARACTER_SIZE = 30;
// Long names and wide letters are drawn narrower rather than over the next column or the window's edge.
constexpr float NAME_ROOM = 345.f;      // to the line before the score column
// Measured from SCORE_X, this ends at 537 + 170 = 707; the name column likewise ends at 165 + 345
// = 510, short of the scores.
constexpr float SCORE_ROOM = 170.f;     // to the table's right edge
constexpr float CAPTION_ROOM = 195.f;   // to the end of the line under the best player's caption

const sf::Vector2f BEST_PLAYER_POSITION(590.f, 815.f);
constexpr unsigned BEST_PLAYER_CHARACTER_SIZE = 45;
constexpr float BEST_PLAYER_OUTLINE = 2.8f;

const char16_t LOAD_FAILED_TEXT[] = u"К сожалению, данные рекордов \nбыли повреждены или утеряны.";
const char16_t LOAD_FAILED_CAPTION[] = u"Ошибка 1027";

// Sets the trophy's look for a place from 1 to 3: gold, silver, or gold tinted bronze.
void ShowPlaceTrophy(sf::Sprite& trophy, const CPicture& trophies, std::size_t place)
{
    // The colour multiplies the picture's own and stays on the sprite, so white must be set again
    // for gold and silver after a bronze one.
    trophy.setColor(place == 3 ? BRONZE_TINT : sf::Color::White);
    ShowPart(trophy, trophies, place == 2 ? SILVER_TROPHY : GOLD_TROPHY);
}
}

void CRecordsMode::Activate(sf::RenderWindow* window)
{
    if (window == nullptr)
        return;

    HideProgramWindow(*window);
    OpenProgramWindow(*window, WINDOW_SIZE, ToSfString(RECORDS_WINDOW_TITLE), sf::Style::Titlebar);
    LoadBackground(m_services.resources, *window, m_picBackground, m_sprBackground, RECORDS_PICTURE);
    m_picTrophies.Load(m_services.resources, PictureFormat::Png, TROPHIES_PICTURE, *window, true);

    SetUpButtonSprites(m_sprMenu, m_sprMenuHover, m_picBackground, MENU_BUTTON);
    ShowPart(m_sprTrophy, m_picTrophies, GOLD_TROPHY);

    m_txtTable.setFillColor(sf::Color::Black);
    m_txtTable.setCharacterSize(TABLE_CHARACTER_SIZE);
    // The texts keep a pointer to m_font rather than a copy, so the font member has to stay alive
    // as long as they are drawn.
    LoadFontResource(m_services.resources, m_font);
    m_txtTable.setFont(m_font);

    // No file yet is no damage: nobody has stored a record, and the no-records picture says so.
    const RecordsLoad load = LoadRecordsTable(m_services.data, m_records);
    // The test is on the records, not on the load result: a damaged file may still have given some
    // rows, which are then shown as a table, with the error box below reporting the failure as
    // well.
    if (m_records.empty())
    {
        LoadBackground(m_services.resources, *window, m_picBackground, m_sprBackground, NO_RECORDS_PICTURE);
        // The button is cut from this picture now, which may have come at the other size.
        SetUpButtonSprites(m_sprMenu, m_sprMenuHover, m_picBackground, MENU_BUTTON);
    }
    else
    {
        SortRecords(m_records);
        for (Record& record : m_records)
        {
            // Normalising comes first because its aliases and 17-unit limit work on the stored
            // name. DisplayName then swaps unit for unit, so it cannot make the name longer again.
            // Only the copy in memory changes here.
            NormalizePlayerName(record.name);
            record.name = DisplayName(record.name);
        }
    }

    m_txtBestPlayer.setPosition(BEST_PLAYER_POSITION);
    m_txtBestPlayer.setFillColor(sf::Color::Yellow);
    m_txtBestPlayer.setOutlineColor(sf::Color::Blue);
    m_txtBestPlayer.setCharacterSize(BEST_PLAYER_CHARACTER_SIZE);
    m_txtBestPlayer.setOutlineThickness(BEST_PLAYER_OUTLINE);
    m_txtBestPlayer.setFont(m_font);
    if (!m_records.empty())
    {
        // The front record is the best one because the table was sorted above, and its name is
        // already in display form.
        m_txtBestPlayer.setString(ToSfString(BestPlayerCaption(m_records.front().name)));
        FitWidth(m_txtBestPlayer, CAPTION_ROOM);
    }

    LoadPointerCursors(m_cursorHand, m_cursorArrow);

    // The box blocks the loop, so the screen it reports on is drawn and shown behind it first.
    if (load == RecordsLoad::Failed)
    {
        DrawBackground(window);
        Draw(window);
        ShowDrawnWindow(*window);
        window->display();
        m_services.boxes.Show(window->getSystemHandle(), LOAD_FAILED_TEXT, LOAD_FAILED_CAPTION, BoxKind::Error);
    }
}

// Returns the mode to go on with: MODE_RECORDS keeps this screen, and MODE_MENU follows only when
// the left button is released over the menu button. Without an open window or an event there is
// nothing to go on with, hence MODE_NONE.
int CRecordsMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    if (window == nullptr || event == nullptr || !window->isOpen())
        return MODE_NONE;
    if (!IsLeftRelease(event))
        return MODE_RECORDS;
    return Contains(MENU_BUTTON, PointerPosition(*window)) ? MODE_MENU : MODE_RECORDS;
}

void CRecordsMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CRecordsMode::Draw(sf::RenderWindow* window)
{
    const sf::Vector2i pointer = PointerPosition(*window);
    const bool overMenu = DrawButton(*window, m_sprMenu, m_sprMenuHover, MENU_BUTTON, pointer);
    // Drawn before the table, so the rows' texts and trophies lie over the trophy that follows the
    // pointer.
    DrawFollowingTrophy(window, pointer);
    ShowPointerCursor(*window, overMenu, m_cursorHand, m_cursorArrow);
    DrawTable(window);
}

void CRecordsMode::DrawFollowingTrophy(sf::RenderWindow* window, sf::Vector2i pointer)
{
    // Row i follows only when the table has a record for it; the rows are tested top first.
    for (std::size_t row = 0; row < 3; ++row)
    {
        if (!Contains(FOLLOW_AREAS[row], pointer))
            continue;
        // With two records, pointing at the third strip draws nothing.
        if (row >= m_records.size())
            return;
        ShowPlaceTrophy(m_sprTrophy, m_picTrophies, row + 1);
        m_sprTrophy.setPosition(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
        window->draw(m_sprTrophy);
        ShowPart(m_sprTrophy, m_picTrophies, GOLD_TROPHY);
        return;
    }
}

void CRecordsMode::DrawTable(sf::RenderWindow* window)
{
    if (!window->isOpen() || m_records.empty())
        return;

    // A file may hold more records than the screen has rows; the rest stay in m_records undrawn.
    const std::size_t rows = std::min(SHOWN_ROWS, m_records.size());
    for (std::size_t i = 0; i < rows; ++i)
    {
        // Rows count from 0, so the tenth is drawn at 265 + 47 × 9 = 688.
        const float offset = ROW_PITCH * static_cast<float>(i);
        const std::size_t place = i + 1;

        m_txtTable.setString(ToSfString(m_records[i].name));
        m_txtTable.setPosition(NAME_X, TEXT_TOP + offset);
        // The fit comes after the string is set, since the width to fit depends on the text.
        FitWidth(m_txtTable, NAME_ROOM);
        DrawSharpText(*window, m_txtTable);

        m_txtTable.setString(UIntToString(m_records[i].score));
        m_txtTable.setPosition(SCORE_X, TEXT_TOP + offset);
        FitWidth(m_txtTable, SCORE_ROOM);
        DrawSharpText(*window, m_txtTable);

        if (place > 3)
        {
            m_txtTable.setString(IntToString(static_cast<std::int32_t>(place)));
            // The text object was last fitted to the score column, so its scale is put back to 1;
            // otherwise a narrowed score would narrow the place number too.
            m_txtTable.setScale(1.f, 1.f);
            m_txtTable.setPosition(PLACE_X, PLACE_TOP + offset);
            DrawSharpText(*window, m_txtTable);
        }
        else
        {
            ShowPlaceTrophy(m_sprTrophy, m_picTrophies, place);
            m_sprTrophy.setPosition(TROPHY_POSITIONS[i]);
            window->draw(m_sprTrophy);
            ShowPart(m_sprTrophy, m_picTrophies, GOLD_TROPHY);
        }
    }
    // The early return above also covers this caption, so an empty table shows neither rows nor a
    // best player.
    DrawSharpText(*window, m_txtBestPlayer);
}

// The mode can be entered again afterwards, because Activate loads the pictures and records anew.
void CRecordsMode::Deactivate()
{
    m_picBackground.Release();
    m_picTrophies.Release();
    m_records.clear();
}

int CRecordsMode::GetCode()
{
    return MODE_RECORDS;
}
