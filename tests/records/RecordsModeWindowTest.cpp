#include "assets/Assets.hpp"
#include "records/RecordsMode.hpp"
#include "support/Places.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/ShownCursor.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestDataFolder.hpp"
#include "support/TestServices.hpp"
#include "ui/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
const sf::Vector2i AWAY(700, 120);      // over no button and no row
const sf::Vector2i ON_BUTTON = Centre(Layout::RECORDS_MENU);
const sf::Vector2i ON_ROW[3] = {{600, 270}, {600, 320}, {600, 370}};
const char16_t LOAD_FAILED_TEXT[] = u"К сожалению, данные рекордов \nбыли повреждены или утеряны.";

RecordsTable Numbered(int count)
{
    RecordsTable table;
    for (int i = 0; i < count; ++i)
        table.push_back({static_cast<std::uint32_t>(150 - i), u"Игрок" + std::u16string(1, u'А' + i)});
    return table;
}

sf::Image Picture(std::uint16_t number)
{
    sf::Texture texture;
    LoadPngResource(ExecutableResources(), texture, number);
    return texture.copyToImage();
}

// Whether two pixels agree within a rounding step per channel.
bool SamePixel(sf::Color p, sf::Color q)
{
    return std::abs(p.r - q.r) <= 2 && std::abs(p.g - q.g) <= 2 && std::abs(p.b - q.b) <= 2;
}

// Whether the window image shows at (x, y) the picture's pixel at (px, py).
bool SameArea(const sf::Image& shown, const sf::Image& picture, unsigned px, unsigned py, unsigned x, unsigned y)
{
    return SamePixel(shown.getPixel(x, y), picture.getPixel(px, py));
}

// Whether the two images agree on the rectangle.
bool SameArea(const sf::Image& a, const sf::Image& b, sf::IntRect area)
{
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (!SamePixel(a.getPixel(x, y), b.getPixel(x, y)))
                return false;
    return true;
}

const sf::IntRect WHOLE_WINDOW(0, 0, 800, 933);

// The cells of the table as the background picture paints them: rows 47 pixels high below the head, the
// place column up to the line at x = 152, the names up to the line at x = 522, then the scores. Each cell
// keeps a pixel clear of the painted lines.
constexpr int TABLE_TOP = 256;
constexpr int ROW_HEIGHT = 47;
sf::IntRect NameCell(int row)
{
    return {154, TABLE_TOP + ROW_HEIGHT * row + 1, 366, ROW_HEIGHT - 2};
}
sf::IntRect ScoreCell(int row)
{
    return {524, TABLE_TOP + ROW_HEIGHT * row + 1, 193, ROW_HEIGHT - 2};
}
// The best player's caption stands after the painted "лучший игрок в Кутерьмик:", over the line drawn for it.
const sf::IntRect CAPTION_AREA(586, 790, 214, 110);

// Whether the pixel is the pure yellow that fills the caption's letters.
bool CaptionYellow(sf::Color p)
{
    return p.r >= 250 && p.g >= 250 && p.b <= 5;
}

int CountPixels(const sf::Image& image, sf::IntRect area, bool (*matches)(sf::Color))
{
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (matches(image.getPixel(x, y)))
                ++count;
    return count;
}

class RecordsModeTest : public ::testing::Test
{
protected:
    void TearDown() override { mode.Deactivate(); }

    // Enters the screen with the given file content already stored.
    void Enter(const RecordsTable& table)
    {
        if (!table.empty())
            folder.StoreRecords(table);
        mode.Activate(&window);
    }

    // One frame as the main loop draws it, with the pointer at the given point.
    sf::Image Frame(sf::Vector2i pointer) { return DrawFrame(mode, window, pointer); }

    // The frame that another table shows, for comparisons.
    sf::Image FrameOf(const RecordsTable& table, sf::Vector2i pointer)
    {
        mode.Deactivate();
        std::filesystem::remove(folder.RecordsPath());
        Enter(table);
        return Frame(pointer);
    }

    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const CTestServices services{folder, SystemClock(), boxes, nameDialog};
    CRecordsMode mode{services};
    sf::RenderWindow window{sf::VideoMode(100, 100), "records"}; // goes before the screen's cursors
};

TEST_F(RecordsModeTest, FirstVisitWithoutAFileShowsTheNoRecordsPictureAndNoBox)
{
    // A fresh account: not even the data folder is there yet.
    std::filesystem::remove_all(folder.Folder());
    Enter({});

    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(window.getSize(), sf::Vector2u(800, 933));

    // No rows, no caption and no trophy under the pointer: the picture alone.
    const sf::Image noRecords = Picture(137);
    EXPECT_TRUE(SameArea(Frame(AWAY), noRecords, WHOLE_WINDOW));
    EXPECT_TRUE(SameArea(Frame(ON_ROW[0]), noRecords, WHOLE_WINDOW));
    EXPECT_FALSE(SameArea(Picture(134), noRecords, WHOLE_WINDOW));
}

TEST_F(RecordsModeTest, WithoutRecordsTheMenuButtonStillHighlightsAndWorks)
{
    Enter({});
    const sf::Image noRecords = Picture(137);
    const sf::IntRect button(78, 780, 323, 116);

    EXPECT_FALSE(SameArea(Frame(ON_BUTTON), noRecords, button));
    const sf::Event release = MouseReleased();
    EXPECT_EQ(mode.HandleEvent(&release, &window), MODE_MENU);
}

TEST_F(RecordsModeTest, ADamagedFileIsReportedAndItsReadableRecordsAreShown)
{
    // A sound file whose text breaks after two records.
    const std::vector<std::uint8_t> bytes = EncodeRecordsFile(u"Аня|90|Боря|80|Вера|1 2|");
    std::ofstream(folder.RecordsPath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    mode.Activate(&window);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, u"Ошибка 1027");
    const sf::Image damaged = Frame(AWAY);

    boxes.boxes.clear();
    EXPECT_TRUE(SameArea(damaged, FrameOf({{90, u"Аня"}, {80, u"Боря"}}, AWAY), WHOLE_WINDOW));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(RecordsModeTest, OnlyRowsWithARecordMakeATrophyFollowThePointer)
{
    Enter({{7, u"Я"}});
    EXPECT_TRUE(boxes.boxes.empty());
    const sf::Image away = Frame(AWAY);
    const auto nearPointer = [](sf::Vector2i p) { return sf::IntRect(p.x, p.y, 35, 45); };

    EXPECT_FALSE(SameArea(Frame(ON_ROW[0]), away, nearPointer(ON_ROW[0])));
    EXPECT_TRUE(SameArea(Frame(ON_ROW[1]), away, nearPointer(ON_ROW[1])));
    EXPECT_TRUE(SameArea(Frame(ON_ROW[2]), away, nearPointer(ON_ROW[2])));

    const sf::Image three = FrameOf(Numbered(3), AWAY);
    EXPECT_FALSE(SameArea(Frame(ON_ROW[2]), three, nearPointer(ON_ROW[2])));
}

TEST_F(RecordsModeTest, AFullTableShowsTheGoldTrophyInItsPlace)
{
    Enter(Numbered(10));
    const sf::Image frame = Frame(AWAY);
    const sf::Image trophies = Picture(136);

    int opaque = 0;
    int different = 0;
    for (unsigned y = 0; y < 45; ++y)
        for (unsigned x = 0; x < 35; ++x)
        {
            if (trophies.getPixel(x, y).a != 255)
                continue;
            ++opaque;
            if (!SameArea(frame, trophies, x, y, 102 + x, 257 + y))
                ++different;
        }
    EXPECT_GT(opaque, 100); // the gold cup is really there to be seen
    EXPECT_EQ(different, 0);
}

TEST_F(RecordsModeTest, TheSecondAndThirdPlacesShowTheSilverCupAndTheBronzeTintedGoldCup)
{
    Enter(Numbered(3));
    const sf::Image frame = Frame(AWAY);
    const sf::Image trophies = Picture(136);

    const struct
    {
        const char* place;
        sf::Vector2u cupInPicture;
        sf::Vector2u shownAt;
        sf::Color tint;
    } cases[] = {
        {"silver", {35, 0}, {101, 308}, sf::Color::White},
        {"bronze", {0, 0}, {101, 356}, sf::Color(224, 136, 71)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.place);
        int opaque = 0;
        int different = 0;
        for (unsigned y = 0; y < 45; ++y)
            for (unsigned x = 0; x < 35; ++x)
            {
                const sf::Color cup = trophies.getPixel(c.cupInPicture.x + x, c.cupInPicture.y + y);
                if (cup.a != 255)
                    continue;
                ++opaque;
                if (!SamePixel(frame.getPixel(c.shownAt.x + x, c.shownAt.y + y), cup * c.tint))
                    ++different;
            }
        EXPECT_GT(opaque, 100);
        EXPECT_EQ(different, 0);
    }
}

TEST_F(RecordsModeTest, EachNameAndScoreShowsInItsOwnColumnAndTheBestNameInTheCaption)
{
    const RecordsTable base = {{90, u"Аня"}, {80, u"Боря"}, {70, u"Вера"}, {60, u"Гена"}};
    const sf::Image baseFrame = FrameOf(base, AWAY);

    struct Area
    {
        const char* name;
        sf::IntRect rect;
    };
    const Area areas[] = {
        {"first name", NameCell(0)},   {"first score", ScoreCell(0)}, {"fourth name", NameCell(3)},
        {"fourth score", ScoreCell(3)}, {"caption", CAPTION_AREA},
    };
    // One value of the table changed, and the areas that must show the change; every other area stays.
    const struct
    {
        const char* change;
        RecordsTable table;
        std::vector<std::string> changed;
    } cases[] = {
        {"first name", {{90, u"Женя"}, {80, u"Боря"}, {70, u"Вера"}, {60, u"Гена"}}, {"first name", "caption"}},
        {"first score", {{95, u"Аня"}, {80, u"Боря"}, {70, u"Вера"}, {60, u"Гена"}}, {"first score"}},
        {"fourth name", {{90, u"Аня"}, {80, u"Боря"}, {70, u"Вера"}, {60, u"Женя"}}, {"fourth name"}},
        {"fourth score", {{90, u"Аня"}, {80, u"Боря"}, {70, u"Вера"}, {65, u"Гена"}}, {"fourth score"}},
    };
    for (const auto& c : cases)
    {
        const sf::Image frame = FrameOf(c.table, AWAY);
        for (const Area& area : areas)
        {
            SCOPED_TRACE(testing::Message() << "changed the " << c.change << ", looking at the " << area.name);
            const bool changes = std::find(c.changed.begin(), c.changed.end(), area.name) != c.changed.end();
            EXPECT_EQ(SameArea(frame, baseFrame, area.rect), !changes);
        }
    }

    // The caption is the yellow lettering, and only the caption is.
    EXPECT_GT(CountPixels(baseFrame, CAPTION_AREA, CaptionYellow), 100);
    EXPECT_EQ(CountPixels(baseFrame, WHOLE_WINDOW, CaptionYellow), CountPixels(baseFrame, CAPTION_AREA, CaptionYellow));
}

TEST_F(RecordsModeTest, NoMoreThanTenRowsAreDrawn)
{
    Enter(Numbered(12));
    const sf::Image twelve = Frame(AWAY);
    EXPECT_TRUE(SameArea(twelve, FrameOf(Numbered(10), AWAY), WHOLE_WINDOW));
    EXPECT_FALSE(SameArea(twelve, FrameOf(Numbered(9), AWAY), WHOLE_WINDOW));
}

TEST_F(RecordsModeTest, NamesAreShownSortedAndNormalised)
{
    Enter({{40, u"--"}, {90, u"Q"}});
    const sf::Image stored = Frame(AWAY);
    EXPECT_TRUE(SameArea(stored, FrameOf({{90, u"Игрок_Q"}, {40, u"Игрок"}}, AWAY), WHOLE_WINDOW));
    EXPECT_FALSE(SameArea(stored, FrameOf({{90, u"Игрок_Q"}, {40, u"Игрок_Z"}}, AWAY), WHOLE_WINDOW));
}

TEST_F(RecordsModeTest, ControlCharactersAndLoneSurrogateHalvesShowAsReplacementCharacters)
{
    // A hand-made file: a tab in the best name, which the caption shows too, and a lone high half before "xy".
    Enter({{90, u"Аб\tв"}, {40, u"\xD83Dxy"}});
    const sf::Image stored = Frame(AWAY);
    EXPECT_TRUE(SameArea(stored, FrameOf({{90, u"Аб\xFFFDв"}, {40, u"\xFFFDxy"}}, AWAY), WHOLE_WINDOW));
    EXPECT_FALSE(SameArea(stored, FrameOf({{90, u"Абв"}, {40, u"xy"}}, AWAY), WHOLE_WINDOW));
}

// The box holds up the loop, so what it reports on must be on screen behind it: the table that could be read,
// or the no-records picture.
TEST_F(RecordsModeTest, AFileThatCannotBeUsedIsReportedOverTheScreenAlreadyDrawn)
{
    const sf::IntRect aboveButton(0, 0, 800, 770);
    struct Case
    {
        const char* what;
        std::function<void()> make;
        RecordsTable readable;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(folder.RecordsPath()); }, {}},
        {"a text that breaks", [&] {
             const std::vector<std::uint8_t> bytes = EncodeRecordsFile(u"Аня|90|Боря|1 2|");
             folder.Put(RECORDS_FILE_NAME, std::string(bytes.begin(), bytes.end()));
         }, {{90, u"Аня"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        std::filesystem::remove_all(folder.RecordsPath());
        c.make();
        std::optional<sf::Image> underBox;
        boxes.whileOpen = [&](const ShownBox&) { underBox = CaptureWindow(window); };
        // The pointer far off the new window, so that nothing under it changes the frame.
        sf::Mouse::setPosition({1919, 0});
        mode.Activate(&window);
        boxes.whileOpen = nullptr;

        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, u"Ошибка 1027");
        EXPECT_EQ(boxes.boxes[0].text, LOAD_FAILED_TEXT);
        EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
        EXPECT_EQ(boxes.boxes[0].owner, window.getSystemHandle());
        ASSERT_TRUE(underBox.has_value());
        std::filesystem::remove_all(folder.RecordsPath());
        EXPECT_TRUE(SameArea(*underBox, FrameOf(c.readable, AWAY), aboveButton));
        mode.Deactivate();
    }
}

TEST_F(RecordsModeTest, AFolderInTheFilesPlaceIsReportedLikeADamagedFile)
{
    std::filesystem::create_directory(folder.RecordsPath());
    Enter({});
    std::filesystem::remove(folder.RecordsPath());

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, u"Ошибка 1027");
    EXPECT_EQ(boxes.boxes[0].text, LOAD_FAILED_TEXT);
    EXPECT_TRUE(SameArea(Frame(AWAY), Picture(137), WHOLE_WINDOW));
}

TEST_F(RecordsModeTest, OnlyALeftReleaseOnTheButtonLeadsToTheMenu)
{
    Enter({{7, u"Я"}});
    struct Case
    {
        sf::Vector2i pointer;
        sf::Event event;
        int answer;
    };
    // The button's edges count as on it; a pixel further out does not.
    const sf::Vector2i first = TopLeftCorner(Layout::RECORDS_MENU);
    const sf::Vector2i last = BottomRightCorner(Layout::RECORDS_MENU);
    const Case cases[] = {
        {first, MouseReleased(), MODE_MENU},  {{last.x, first.y}, MouseReleased(), MODE_MENU},
        {{first.x, last.y}, MouseReleased(), MODE_MENU},  {last, MouseReleased(), MODE_MENU},
        {{first.x - 1, ON_BUTTON.y}, MouseReleased(), MODE_RECORDS},
        {{last.x + 1, ON_BUTTON.y}, MouseReleased(), MODE_RECORDS},
        {{ON_BUTTON.x, first.y - 1}, MouseReleased(), MODE_RECORDS},
        {{ON_BUTTON.x, last.y + 1}, MouseReleased(), MODE_RECORDS},
        {ON_BUTTON, MouseReleased(sf::Mouse::Right), MODE_RECORDS},
        {ON_BUTTON, MousePressed(), MODE_RECORDS},
        {ON_BUTTON, KeyPressed(sf::Keyboard::Return), MODE_RECORDS},
        // Only where the pointer is now counts, not where the event says.
        {AWAY, MouseReleased(sf::Mouse::Left, ON_BUTTON.x, ON_BUTTON.y), MODE_RECORDS},
        {ON_BUTTON, MouseReleased(sf::Mouse::Left, 5, 5), MODE_MENU},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y << " event " << c.event.type);
        MovePointer(window, c.pointer.x, c.pointer.y);
        EXPECT_EQ(mode.HandleEvent(&c.event, &window), c.answer);
    }
    const sf::Event release = MouseReleased();
    EXPECT_EQ(mode.HandleEvent(nullptr, &window), MODE_NONE);
    EXPECT_EQ(mode.HandleEvent(&release, nullptr), MODE_NONE);
    window.close();
    EXPECT_EQ(mode.HandleEvent(&release, &window), MODE_NONE);
}

TEST_F(RecordsModeTest, EachVisitReadsTheFileAfresh)
{
    Enter({{7, u"Я"}});
    const sf::Image first = Frame(AWAY);
    mode.Deactivate();
    folder.StoreRecords({{7, u"Я"}, {5, u"Ты"}});
    mode.Activate(&window);
    EXPECT_FALSE(SameArea(Frame(AWAY), first, WHOLE_WINDOW));
}

TEST_F(RecordsModeTest, TheHandCursorShowsOnlyOverTheMenuButton)
{
    Enter({{7, u"Я"}});
    const auto cursorAt = [&](sf::Vector2i point) {
        Frame(point);
        return ShownCursor();
    };
    const std::vector<std::uint32_t> arrow = cursorAt(AWAY);
    const std::vector<std::uint32_t> hand = cursorAt(ON_BUTTON);
    ASSERT_FALSE(arrow.empty());
    ASSERT_NE(hand, arrow);
    EXPECT_EQ(cursorAt(TopLeftCorner(Layout::RECORDS_MENU)), hand);
    EXPECT_EQ(cursorAt(BottomRightCorner(Layout::RECORDS_MENU) + sf::Vector2i(1, 0)), arrow);
    EXPECT_EQ(cursorAt(ON_ROW[0]), arrow); // a following trophy is no button
}
}

// Long names and wide letters stay inside their column, and the best player's caption inside the window:
// the strips beyond them show the background picture untouched, while the texts themselves are drawn.
TEST_F(RecordsModeTest, LongNamesAndWideLettersStayInTheirPlaces)
{
    const sf::IntRect beforeScores(512, 265, 24, 10 * 47 - 10); // between the name and score columns
    const sf::IntRect windowEdge(792, 805, 8, 70);               // the caption's last pixels before the edge
    const sf::IntRect nameColumn(165, 265, 340, 30);
    const sf::IntRect captionLine(590, 815, 200, 50);
    const std::u16string names[] = {
        u"Николай",
        std::u16string(17, u'Ш'),
        std::u16string(17, u'Щ'),
        std::u16string(17, u'Ж'),
        std::u16string(17, u'W'),
        u"ЖЖЖЖЖЖ Ю",
        u"Щ\U0001F600ЩЩЩЩЩЩЩЩЩЩЩЩЩЩ",
    };
    const sf::Image background = Picture(134);
    for (const std::u16string& name : names)
    {
        SCOPED_TRACE(ToSfString(name).toAnsiString());
        RecordsTable table;
        for (std::uint32_t i = 0; i < 10; ++i)
            table.push_back({4294967295u - i, name});
        const sf::Image shown = FrameOf(table, AWAY);

        EXPECT_TRUE(SameArea(shown, background, beforeScores));
        EXPECT_TRUE(SameArea(shown, background, windowEdge));
        EXPECT_FALSE(SameArea(shown, background, nameColumn));
        EXPECT_FALSE(SameArea(shown, background, captionLine));
    }
}
