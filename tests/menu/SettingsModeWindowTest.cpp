/*
 * Drives the settings screen through a real SFML window and a test data folder. A click goes in as
 * an event, and its outcome is read back from the mode's settings, the bytes of the settings file,
 * the pixels of a drawn frame and the list of boxes shown. The fixture owns all of these and
 * builds them in the order they need each other. A test activates the mode before it clicks or
 * draws, and TearDown deactivates it before the window closes. A second fixture swaps in a file
 * replacer whose move fails, to see the old settings kept.
 */
#include "assets/Assets.hpp"
#include "menu/SettingsMode.hpp"
#include "platform/ResourceIds.hpp"
#include "support/Places.hpp"
#include "support/ForwardingReplacer.hpp"
#include "support/ScriptedBoxes.hpp"
#include "support/ScriptedNameDialog.hpp"
#include "support/TestDataFolder.hpp"
#include "support/WindowSupport.hpp"
#include "support/TestServices.hpp"
#include "ui/Layout.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
namespace fs = std::filesystem;

const sf::Vector2i MENU_BUTTON = Centre(Layout::SETTINGS_MENU);
// Within each panel, away from its tokens.
const sf::Vector2i STANDARD_PANEL = TopLeftCorner(Layout::SETTINGS_STANDARD) + sf::Vector2i(160, 80);
const sf::Vector2i AID_PANEL = TopLeftCorner(Layout::SETTINGS_AID) + sf::Vector2i(160, 80);
const sf::Vector2i FRAMES_PANEL = Centre(Layout::SETTINGS_FRAMES);

// A point of a panel, given from its top left.
sf::Vector2i InPanel(const PixelRect& panel, sf::Vector2f offset)
{
    // The casts drop the fraction, so an offset of (12.5, 9) lands 12 pixels right and 9 down from
    // the corner.
    return TopLeftCorner(panel) + sf::Vector2i(static_cast<int>(offset.x), static_cast<int>(offset.y));
}
// Inside the 850 by 650 window, 10 pixels above its bottom edge, on no choice and no button: a
// click here must change nothing.
const sf::Vector2i AWAY(425, 640);

// Fails the last step of replacing a file, as a full disk or a folder the player may not write to does.
class CReplacerFailingAtMove : public CForwardingReplacer
{
public:
    // Reports failure without touching either path, so the settings file never comes into being;
    // the other steps are inherited.
    bool MoveTemporary(const fs::path&, const fs::path&) override { return false; }
};

// A test starts with no settings file, no boxes shown and the mode not yet activated, so it can
// put a file in the folder before calling Activate.
class SettingsModeTest : public ::testing::Test
{
protected:
    // The default argument lets TEST_F build the fixture without arguments; a derived fixture
    // passes its own replacer, which must outlive the folder.
    explicit SettingsModeTest(CFileReplacer& replacer = SystemFileReplacer()) : folder(replacer) {}

    void TearDown() override
    {
        // The mode is left while the window it was activated with is still open.
        mode.Deactivate();
        window.close();
    }

    // Returns the mode the screen asks for next: MODE_SETTINGS to stay, MODE_MENU to leave.
    // Nothing here acts on the answer, so the settings mode stays active even after a click on the
    // menu button.
    int ClickAt(sf::Vector2i pointer)
    {
        // The pointer moves first, so that its place in the window and the place in the event
        // agree.
        MovePointer(window, pointer.x, pointer.y);
        // A release without a press is enough, because the screen acts when the left button comes
        // up.
        const sf::Event release = MouseReleased(sf::Mouse::Left, pointer.x, pointer.y);
        return mode.HandleEvent(&release, &window);
    }

    // Gives nullopt when the file cannot be opened, which keeps "nothing was written" apart from
    // "an empty file was written".
    std::optional<std::string> SettingsText() const
    {
        // Binary mode keeps line ends untranslated, so the tests can compare the exact bytes, "\n"
        // included.
        std::ifstream file(folder.Folder() / SETTINGS_FILE_NAME, std::ios::binary);
        if (!file)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Members are built from top to bottom: the services need the boxes, the dialog and the
    // folder, and the mode needs the services. Changing the order would hand over objects that are
    // not built yet.
    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const CTestServices services{folder, SystemClock(), boxes, nameDialog};
    // Deliberately not the size of the screen, so that a size of 850 by 650 after Activate shows
    // that the mode set it.
    sf::RenderWindow window{sf::VideoMode(200, 150), "start"};
    CSettingsMode mode{services};
};

// How far the frame, where the screen puts a panel's first token, is from the ghost of this token picture:
// the token is drawn scaled down, so its pixel at (x, y) is the picture's at the offset over the scale.
int DistanceFromToken(const sf::Image& frame, sf::Vector2i at, std::uint16_t picture)
{
    sf::Texture texture;
    // EXPECT rather than ASSERT, since a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(LoadPngResource(ExecutableResources(), texture, picture));
    const sf::Image tokens = texture.copyToImage();
    const PixelRect ghost = Layout::TOKENS_GHOST;
    int distance = 0;
    // Goes from a screen offset back to a picture offset and drops the fraction: at a scale of
    // 0.5, for example, offset 10 would read picture pixel 20.
    const auto inPicture = [](int offset) { return static_cast<int>(offset / SettingsPanel::TOKEN_SCALE); };
    // Offsets run 4, 7, ... 58 both ways, 19 by 19 or 361 samples, which leaves out the token's
    // outermost pixels.
    for (int dy = 4; dy < 60; dy += 3)
        for (int dx = 4; dx < 60; dx += 3)
        {
            const sf::Color shown = frame.getPixel(at.x + dx, at.y + dy);
            const sf::Color drawn = tokens.getPixel(ghost.left + inPicture(dx), ghost.top + inPicture(dy));
            // The 8-bit channels are promoted to int before the subtraction, so a darker shown
            // pixel gives a negative difference and not a wrapped one. The sum has no fixed limit
            // to pass; it only means something beside the sum for another picture.
            distance += std::abs(shown.r - drawn.r) + std::abs(shown.g - drawn.g) + std::abs(shown.b - drawn.b);
        }
    return distance;
}
}

TEST_F(SettingsModeTest, WithoutAFileTheStandardColoursAreChosenAndNothingIsWritten)
{
    mode.Activate(&window);
    EXPECT_EQ(window.getSize(), sf::Vector2u(850, 650));
    EXPECT_EQ(mode.GetSettings(), Settings());
    // The standard colours are already chosen, so this click is no change and must not create the
    // file.
    EXPECT_EQ(ClickAt(STANDARD_PANEL), MODE_SETTINGS);
    EXPECT_EQ(ClickAt(AWAY), MODE_SETTINGS);
    EXPECT_EQ(SettingsText(), std::nullopt);
    EXPECT_EQ(ClickAt(MENU_BUTTON), MODE_MENU);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SettingsModeTest, AClickOnAChoiceKeepsItInTheFileAndTheNextVisitShowsIt)
{
    mode.Activate(&window);
    EXPECT_EQ(ClickAt(AID_PANEL), MODE_SETTINGS);
    EXPECT_EQ(mode.GetSettings().colours, ColourSet::Aid);
    // One changed choice writes the whole file, with the defaults for the two settings that were
    // not touched.
    EXPECT_EQ(SettingsText(), "kutermik-settings;1\ncolours=aid\nexplain=all\nframes=fast\n");
    EXPECT_EQ(LoadSettings(folder.Data()).colours, ColourSet::Aid);

    // Leaving and entering again stands for the next visit; the choice must survive it.
    mode.Deactivate();
    mode.Activate(&window);
    EXPECT_EQ(mode.GetSettings().colours, ColourSet::Aid);
    EXPECT_EQ(ClickAt(STANDARD_PANEL), MODE_SETTINGS);
    EXPECT_EQ(LoadSettings(folder.Data()).colours, ColourSet::Standard);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SettingsModeTest, EachPanelShowsItsOwnTokensAndTheChosenOneIsMarked)
{
    mode.Activate(&window);
    const sf::Vector2i standardToken = InPanel(Layout::SETTINGS_STANDARD, SettingsPanel::TOKENS_AT);
    const sf::Vector2i aidToken = InPanel(Layout::SETTINGS_AID, SettingsPanel::TOKENS_AT);
    const sf::Image frame = DrawFrame(mode, window, AWAY);
    // The check is relative: the drawn token must be nearer to its own picture than to the other
    // one, which tolerates the blur of scaling.
    EXPECT_LT(DistanceFromToken(frame, standardToken, TOKENS_PICTURE),
              DistanceFromToken(frame, standardToken, AID_TOKENS_PICTURE));
    EXPECT_LT(DistanceFromToken(frame, aidToken, AID_TOKENS_PICTURE),
              DistanceFromToken(frame, aidToken, TOKENS_PICTURE));

    // The round mark left of each title is filled for the chosen choice only.
    const sf::Vector2f markMiddle =
        SettingsPanel::MARK_AT + sf::Vector2f(SettingsPanel::MARK_RADIUS, SettingsPanel::MARK_RADIUS);
    // MARK_AT is the corner of the mark's bounding square, so adding the radius both ways gives
    // its centre, well away from the smoothed rim.
    const sf::Vector2i standardMark = InPanel(Layout::SETTINGS_STANDARD, markMiddle);
    const sf::Vector2i aidMark = InPanel(Layout::SETTINGS_AID, markMiddle);
    EXPECT_NE(frame.getPixel(standardMark.x, standardMark.y), sf::Color::White);
    EXPECT_EQ(frame.getPixel(aidMark.x, aidMark.y), sf::Color::White);
    ClickAt(AID_PANEL);
    const sf::Image after = DrawFrame(mode, window, AWAY);
    EXPECT_EQ(after.getPixel(standardMark.x, standardMark.y), sf::Color::White);
    // The filled colour is not spelled out: the mark that is now chosen must look just like the
    // one chosen before.
    EXPECT_EQ(after.getPixel(aidMark.x, aidMark.y), frame.getPixel(standardMark.x, standardMark.y));
}

TEST_F(SettingsModeTest, EachClickOnTheFramePanelSwitchesTheEconomicalModeKeepsItAndMarksIt)
{
    mode.Activate(&window);
    const sf::Vector2i mark = InPanel(Layout::SETTINGS_FRAMES,
                                      SettingsPanel::FRAMES_MARK_AT + sf::Vector2f(SettingsPanel::FRAMES_MARK_SIDE / 2,
                                                                                   SettingsPanel::FRAMES_MARK_SIDE / 2));
    // The frame mode starts as Fast, so the mark is empty before the first click.
    EXPECT_EQ(DrawFrame(mode, window, AWAY).getPixel(mark.x, mark.y), sf::Color::White);

    struct Step
    {
        FrameMode frames;
        const char* line;
        bool marked;
    };
    // The order matters, as both steps click the same panel: the first click turns Fast into
    // Economical, the second turns it back.
    for (const Step& step : {Step{FrameMode::Economical, "frames=economical", true}, Step{FrameMode::Fast, "frames=fast", false}})
    {
        SCOPED_TRACE(step.line);
        EXPECT_EQ(ClickAt(FRAMES_PANEL), MODE_SETTINGS);
        EXPECT_EQ(mode.GetSettings().frames, step.frames);
        EXPECT_EQ(services.settings.Get().frames, step.frames) << "the loop reads the keeper's settings";
        // A missing file counts as empty text, so the check fails instead of throwing. The
        // newlines on both sides make it match a whole line and not a part of one.
        EXPECT_NE(SettingsText().value_or("").find(std::string("\n") + step.line + "\n"), std::string::npos);
        EXPECT_EQ(DrawFrame(mode, window, AWAY).getPixel(mark.x, mark.y) != sf::Color::White, step.marked);
    }
    // The colours stay as they were.
    EXPECT_EQ(mode.GetSettings().colours, ColourSet::Standard);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SettingsModeTest, ADamagedFileShowsTheDefaultsAndStaysUntilAChoiceIsMade)
{
    // The header is right but "sepia" is no known colour set, so the screen falls back to the
    // defaults.
    folder.Put(SETTINGS_FILE_NAME, "kutermik-settings;1\ncolours=sepia\n");
    mode.Activate(&window);
    EXPECT_EQ(mode.GetSettings(), Settings());
    // Standard is what the screen already shows, so the click is no change and the damaged text
    // stays byte for byte.
    ClickAt(STANDARD_PANEL);
    EXPECT_EQ(SettingsText(), "kutermik-settings;1\ncolours=sepia\n");
    // A real change replaces the damaged file with a complete one.
    ClickAt(AID_PANEL);
    EXPECT_EQ(SettingsText(), "kutermik-settings;1\ncolours=aid\nexplain=all\nframes=fast\n");
}

namespace
{
// Runs the same screen over a store that cannot finish a write.
class SettingsModeFailingStoreTest : public SettingsModeTest
{
protected:
    SettingsModeFailingStoreTest() : SettingsModeTest(failing) {}
    // Static because the base class is built before the members of this one: an ordinary member
    // would be passed on before its own constructor had run.
    static CReplacerFailingAtMove failing;
};
CReplacerFailingAtMove SettingsModeFailingStoreTest::failing;
}

TEST_F(SettingsModeFailingStoreTest, AChoiceThatCannotBeKeptSaysSoAndLeavesTheOldOne)
{
    mode.Activate(&window);
    EXPECT_EQ(ClickAt(AID_PANEL), MODE_SETTINGS);
    // ASSERT stops the test here when no box was shown, since the lines below index the list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"Не удалось сохранить настройки.");
    EXPECT_EQ(boxes.boxes[0].caption, u"Ошибка 2407");
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].owner, window.getSystemHandle());
    // The choice is taken over only once it is kept, so both the settings and the folder are as
    // before the click.
    EXPECT_EQ(mode.GetSettings(), Settings());
    EXPECT_EQ(SettingsText(), std::nullopt);

    // The frame mode, too, stays off when it cannot be kept.
    EXPECT_EQ(ClickAt(FRAMES_PANEL), MODE_SETTINGS);
    // The second failure brings a box of its own.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].caption, u"Ошибка 2407");
    EXPECT_EQ(mode.GetSettings().frames, FrameMode::Fast);
    // The mode and the settings keeper must agree after a failure as well.
    EXPECT_EQ(services.settings.Get().frames, FrameMode::Fast);
}
