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
const sf::Vector2i AWAY(425, 640);

// Fails the last step of replacing a file, as a full disk or a folder the player may not write to does.
class CReplacerFailingAtMove : public CForwardingReplacer
{
public:
    bool MoveTemporary(const fs::path&, const fs::path&) override { return false; }
};

class SettingsModeTest : public ::testing::Test
{
protected:
    explicit SettingsModeTest(CFileReplacer& replacer = SystemFileReplacer()) : folder(replacer) {}

    void TearDown() override
    {
        mode.Deactivate();
        window.close();
    }

    int ClickAt(sf::Vector2i pointer)
    {
        MovePointer(window, pointer.x, pointer.y);
        const sf::Event release = MouseReleased(sf::Mouse::Left, pointer.x, pointer.y);
        return mode.HandleEvent(&release, &window);
    }

    std::optional<std::string> SettingsText() const
    {
        std::ifstream file(folder.Folder() / SETTINGS_FILE_NAME, std::ios::binary);
        if (!file)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    CScriptedBoxes boxes;
    CScriptedNameDialog nameDialog;
    CTestDataFolder folder;
    const CTestServices services{folder, SystemClock(), boxes, nameDialog};
    sf::RenderWindow window{sf::VideoMode(200, 150), "start"};
    CSettingsMode mode{services};
};

// How far the frame, where the screen puts a panel's first token, is from the ghost of this token picture:
// the token is drawn at half size, so its pixel at (x, y) is the picture's at twice the offset.
int DistanceFromToken(const sf::Image& frame, sf::Vector2i at, std::uint16_t picture)
{
    sf::Texture texture;
    EXPECT_TRUE(LoadPngResource(ExecutableResources(), texture, picture));
    const sf::Image tokens = texture.copyToImage();
    const PixelRect ghost = Layout::TOKENS_GHOST;
    int distance = 0;
    for (int dy = 4; dy < 70; dy += 3)
        for (int dx = 4; dx < 70; dx += 3)
        {
            const sf::Color shown = frame.getPixel(at.x + dx, at.y + dy);
            const sf::Color drawn = tokens.getPixel(ghost.left + 2 * dx, ghost.top + 2 * dy);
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
    EXPECT_EQ(SettingsText(), "kutermik-settings;1\ncolours=aid\nexplain=all\n");
    EXPECT_EQ(LoadSettings(folder.Data()).colours, ColourSet::Aid);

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
    // The first token of each panel: the panel's left + 370, top + 12.
    const sf::Vector2i standardToken = TopLeftCorner(Layout::SETTINGS_STANDARD) + sf::Vector2i(370, 12);
    const sf::Vector2i aidToken = TopLeftCorner(Layout::SETTINGS_AID) + sf::Vector2i(370, 12);
    const sf::Image frame = DrawFrame(mode, window, AWAY);
    EXPECT_LT(DistanceFromToken(frame, standardToken, TOKENS_PICTURE),
              DistanceFromToken(frame, standardToken, AID_TOKENS_PICTURE));
    EXPECT_LT(DistanceFromToken(frame, aidToken, AID_TOKENS_PICTURE),
              DistanceFromToken(frame, aidToken, TOKENS_PICTURE));

    // The round mark left of each title is filled for the chosen choice only.
    const sf::Vector2i standardMark = TopLeftCorner(Layout::SETTINGS_STANDARD) + sf::Vector2i(24 + 13, 28 + 13);
    const sf::Vector2i aidMark = TopLeftCorner(Layout::SETTINGS_AID) + sf::Vector2i(24 + 13, 28 + 13);
    EXPECT_NE(frame.getPixel(standardMark.x, standardMark.y), sf::Color::White);
    EXPECT_EQ(frame.getPixel(aidMark.x, aidMark.y), sf::Color::White);
    ClickAt(AID_PANEL);
    const sf::Image after = DrawFrame(mode, window, AWAY);
    EXPECT_EQ(after.getPixel(standardMark.x, standardMark.y), sf::Color::White);
    EXPECT_EQ(after.getPixel(aidMark.x, aidMark.y), frame.getPixel(standardMark.x, standardMark.y));
}

TEST_F(SettingsModeTest, ADamagedFileShowsTheDefaultsAndStaysUntilAChoiceIsMade)
{
    folder.Put(SETTINGS_FILE_NAME, "kutermik-settings;1\ncolours=sepia\n");
    mode.Activate(&window);
    EXPECT_EQ(mode.GetSettings(), Settings());
    ClickAt(STANDARD_PANEL);
    EXPECT_EQ(SettingsText(), "kutermik-settings;1\ncolours=sepia\n");
    ClickAt(AID_PANEL);
    EXPECT_EQ(SettingsText(), "kutermik-settings;1\ncolours=aid\nexplain=all\n");
}

namespace
{
class SettingsModeFailingStoreTest : public SettingsModeTest
{
protected:
    SettingsModeFailingStoreTest() : SettingsModeTest(failing) {}
    static CReplacerFailingAtMove failing;
};
CReplacerFailingAtMove SettingsModeFailingStoreTest::failing;
}

TEST_F(SettingsModeFailingStoreTest, AChoiceThatCannotBeKeptSaysSoAndLeavesTheOldOne)
{
    mode.Activate(&window);
    EXPECT_EQ(ClickAt(AID_PANEL), MODE_SETTINGS);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, u"Не удалось сохранить настройки.");
    EXPECT_EQ(boxes.boxes[0].caption, u"Ошибка 2407");
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].owner, window.getSystemHandle());
    EXPECT_EQ(mode.GetSettings(), Settings());
    EXPECT_EQ(SettingsText(), std::nullopt);
}
