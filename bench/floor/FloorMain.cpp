// The floor: what the three screens must do, done with SFML alone, for the benchmark to hold the game
// against. The same pictures are decoded from the same embedded bytes, the same sprites and texts are
// drawn each frame and every screen opens its own window, as the game's do; there are no boxes, no GTK,
// no records file, and the game-over goes straight to the table.

#include "assets/NumberText.hpp"
#include "bench/Measure.hpp"
#include "bench/Player.hpp"
#include "ui/CardSheets.hpp"
#include "cards/Deal.hpp"
#include "platform/ResourceData.hpp"
#include "records/BestPlayerCaption.hpp"
#include "ui/Hover.hpp"
#include "ui/Text.hpp"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <iostream>

namespace
{
// What a click asks of the loop in main. Stay keeps the current screen and its window, Menu, Game
// and Records switch to that screen, and Quit closes the window and is the one ending that main
// can count as a success.
enum class Next
{
    Stay,
    Menu,
    Game,
    Records,
    Quit,
};

bool LoadPicture(sf::Texture& texture, const char16_t* type, std::uint16_t number)
{
    const void* data = nullptr;
    std::size_t size = 0;
    // Decoding is tried only once the resource is found. The result is false both for a missing
    // resource and for bytes that SFML cannot decode.
    return FindResourceData(type, number, data, size) && texture.loadFromMemory(data, size);
}

// A new window lies on the screen, as the game's do: centred, its top never above the screen's. SFML alone
// would drop it the lower the wider the screen is.
void PlaceOnScreen(sf::RenderWindow& window)
{
    const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
    const sf::Vector2i size(window.getSize());
    // Both sizes are signed here because an unsigned difference would wrap when the window is
    // larger than the screen. On a screen 768 px high the 933 px records window gives (768 - 933)
    // / 2 = -82, which is raised to 0; on one of 1080 px it gives 73.
    window.setPosition({(static_cast<int>(screen.width) - size.x) / 2,
                        std::max(0, (static_cast<int>(screen.height) - size.y) / 2)});
}

// Each new window shows the icon, decoded once: its 64 px picture (ICON 161), as SFML takes one.
void OpenWindow(sf::RenderWindow& window, unsigned width, unsigned height, const char16_t* title, sf::Uint32 style)
{
    // If the lookup or the decoding fails, the image stays empty with width 0, and the test below
    // then skips setIcon.
    static const sf::Image icon = [] {
        sf::Image image;
        const void* data = nullptr;
        std::size_t size = 0;
        if (FindResourceData(u"ICON", 161, data, size))
            image.loadFromMemory(data, size);
        return image;
    }();
    // create closes the window this object already had and opens a new one, so the position and
    // the icon, which went with the old window, have to be set again each time.
    window.create(sf::VideoMode(width, height, 32), ToSfString(title), style);
    PlaceOnScreen(window);
    if (icon.getSize().x > 0)
        window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}

// Whole milliseconds of the benchmark's clock, the rest cut off. CFloorGame takes its seed, its
// card times and its countdown from here.
std::uint64_t Milliseconds()
{
    return static_cast<std::uint64_t>(NowNs() / 1'000'000);
}

// One screen of the floor. Enter opens the window and loads what the screen shows, Draw runs once
// a frame, Click answers a left-button release, and Leave runs before the next screen's Enter.
// Click only names the next screen and leaves the switch to main, so no screen is torn down inside
// its own method.
class CFloorScreen
{
public:
    virtual ~CFloorScreen() = default;
    virtual void Enter(sf::RenderWindow& window) = 0;
    virtual void Leave() = 0;
    virtual void Draw(sf::RenderWindow& window) = 0;
    virtual Next Click(sf::Vector2i pointer) = 0;
};

class CFloorMenu : public CFloorScreen
{
public:
    void Enter(sf::RenderWindow& window) override
    {
        OpenWindow(window, 850, 650, u"Кутерьмик!", sf::Style::Titlebar | sf::Style::Close);
        LoadPicture(m_background, u"PNG", 132);
        m_background.setSmooth(true);
        m_sprBackground.setTexture(m_background);
        for (std::size_t i = 0; i < 3; ++i)
            SetUpButtonSprites(m_plain[i], m_hover[i], m_background, BUTTONS[i]);
        m_hand.loadFromSystem(sf::Cursor::Hand);
        m_arrow.loadFromSystem(sf::Cursor::Arrow);
    }

    // The texture is emptied but the object stays: the sprites point at m_background itself, and
    // the next Enter fills it again. The screen must not be drawn in between.
    void Leave() override { m_background = sf::Texture(); }

    void Draw(sf::RenderWindow& window) override
    {
        const sf::Vector2i pointer = sf::Mouse::getPosition(window);
        window.draw(m_sprBackground);
        // The hand cursor also shows over ABOUT, which has no hover sprite, so the search for it
        // starts here and the buttons below add to it.
        bool over = Contains(ABOUT, pointer);
        for (std::size_t i = 0; i < 3; ++i)
        {
            const bool hovered = Contains(BUTTONS[i], pointer);
            window.draw(hovered ? m_hover[i] : m_plain[i]);
            over = over || hovered;
        }
        window.setMouseCursor(over ? m_hand : m_arrow);
    }

    Next Click(sf::Vector2i pointer) override
    {
        if (Contains(BUTTONS[2], pointer))
            return Next::Quit;
        if (Contains(BUTTONS[0], pointer))
            return Next::Game;
        if (Contains(BUTTONS[1], pointer))
            return Next::Records;
        return Next::Stay;
    }

private:
    // The order is fixed by Click: button 0 starts the game, 1 opens the records and 2 quits.
    static constexpr PixelRect BUTTONS[3] = {{552, 79, 255, 92}, {479, 258, 255, 93}, {551, 440, 255, 92}};
    static constexpr PixelRect ABOUT{47, 28, 70, 105};

    sf::Texture m_background;
    sf::Sprite m_sprBackground;
    sf::Sprite m_plain[3];
    sf::Sprite m_hover[3];
    sf::Cursor m_hand;
    sf::Cursor m_arrow;
};

class CFloorGame : public CFloorScreen
{
public:
    void Enter(sf::RenderWindow& window) override
    {
        OpenWindow(window, 900, 800, u"Кутерьмик!", sf::Style::Titlebar);
        LoadPicture(m_background, u"PNG", 133);
        m_background.setSmooth(true);
        m_sprBackground.setTexture(m_background, true);
        SetUpButtonSprites(m_sprMenu, m_sprMenuHover, m_background, MENU_BUTTON);
        SetUpButtonSprites(m_sprPause, m_sprPauseHover, m_background, PAUSE_BUTTON);

        LoadPicture(m_tokens, u"PNG", 138);
        m_tokens.setSmooth(true);
        for (std::size_t i = 0; i < 5; ++i)
        {
            const sf::Vector2f at(static_cast<float>(TOKEN_AREAS[i].left), static_cast<float>(TOKEN_AREAS[i].top));
            SetUpPlainSprite(m_sprTokens[i], m_tokens, TOKEN_PICTURES[i], at);
            SetUpHoverSprite(m_sprTokensHover[i], m_tokens, TOKEN_PICTURES[i], at);
        }

        const void* font = nullptr;
        std::size_t fontSize = 0;
        // Unlike a picture, a font is not fully read at loading: SFML goes back to these bytes for
        // glyphs, so they must stay valid as long as m_font is in use.
        if (FindResourceData(u"TTF", 135, font, fontSize))
            m_font.loadFromMemory(font, fontSize);
        SetUpText(m_cardsLeft, 32, {506.f, 612.f});
        SetUpText(m_pointsOnOffer, 100, {226.f, 660.f});
        m_pointsOnOffer.setStyle(sf::Text::Bold);
        m_pointsOnOffer.setOutlineColor(sf::Color::White);
        m_pointsOnOffer.setOutlineThickness(3.f);
        SetUpText(m_scoreText, 77, {645.f, 690.f});

        for (std::size_t sheet = 0; sheet < CARD_SHEETS.size(); ++sheet)
        {
            LoadPicture(m_sheets[sheet], u"JPG", CARD_SHEETS[sheet].number);
            // The range includes lastCard. Sprites are indexed by card number and all lie at the
            // same spot, since Draw shows only the current card.
            for (int card = CARD_SHEETS[sheet].firstCard; card <= CARD_SHEETS[sheet].lastCard; ++card)
            {
                m_cards[card].setTexture(m_sheets[sheet]);
                m_cards[card].setTextureRect(CardCell(card).cell);
                m_cards[card].setPosition(517.f, 190.f);
            }
        }

        m_deal = DealFromSeed(static_cast<std::uint32_t>(Milliseconds()));
        m_current = 0;
        m_score = 0;
        m_offered = 6;
        // Both times are read after the sheets are decoded, so loading does not eat into the first
        // card's points, and they start equal so that the award and the countdown run from the
        // same moment.
        m_cardShown = m_countdown = Milliseconds();
        m_hand.loadFromSystem(sf::Cursor::Hand);
        m_arrow.loadFromSystem(sf::Cursor::Arrow);
    }

    void Leave() override
    {
        m_background = sf::Texture();
        for (sf::Texture& sheet : m_sheets)
            sheet = sf::Texture();
        // With the deal empty, Answer gives Ghost for every position, and Draw and Click, which
        // index the deal unchecked, must wait for the next Enter.
        m_deal.clear();
    }

    void Draw(sf::RenderWindow& window) override
    {
        const sf::Vector2i pointer = sf::Mouse::getPosition(window);
        window.draw(m_sprBackground);
        const bool overMenu = Contains(MENU_BUTTON, pointer);
        const bool overPause = Contains(PAUSE_BUTTON, pointer);
        window.draw(overMenu ? m_sprMenuHover : m_sprMenu);
        window.draw(overPause ? m_sprPauseHover : m_sprPause);
        for (std::size_t i = 0; i < 5; ++i)
            window.draw(Contains(TOKEN_AREAS[i], pointer) ? m_sprTokensHover[i] : m_sprTokens[i]);
        window.draw(m_cards[m_deal[m_current]]);

        m_pointsOnOffer.setString(UIntToString(m_offered));
        // The card on show is counted too: at the first card this is the size of the whole deal.
        m_cardsLeft.setString(ToSfString(u"осталось карт: " + UInt64ToWString(m_deal.size() - m_current)));
        // The score is kept in thousandths of a point and cut down for display, so 5999 shows as
        // 5.
        m_scoreText.setString(UIntToString(m_score / 1000));
        window.draw(m_cardsLeft);
        window.draw(m_pointsOnOffer);
        window.draw(m_scoreText);
        window.setMouseCursor(overMenu || overPause ? m_hand : m_arrow);

        const std::uint64_t now = Milliseconds();
        // The number changes after the frame is drawn, so the next frame is the first to show it.
        // The wait restarts from now and not from the moment it was due: a step taken at 1012 ms
        // puts the next one at 2012 ms or later. It stops at 1.
        if (m_offered > 1 && now - m_countdown >= 1000)
        {
            --m_offered;
            m_countdown = now;
        }
    }

    Next Click(sf::Vector2i pointer) override
    {
        if (Contains(MENU_BUTTON, pointer))
            return Next::Menu;
        for (std::size_t i = 0; i < 5; ++i)
        {
            if (!Contains(TOKEN_AREAS[i], pointer))
                continue;
            // Object codes count from 1 and the areas from 0, so a click in area 2 is right for
            // the card whose code is 3. A wrong token costs 2.5 points but leaves the card, its
            // clock and the countdown as they were.
            if (static_cast<std::size_t>(CARD_ANSWERS[m_deal[m_current]]) != i + 1)
            {
                // The score is unsigned, so a score below 2500 goes to 0 instead of wrapping to a
                // huge value.
                m_score = m_score >= 2500 ? m_score - 2500 : 0;
                return Next::Stay;
            }
            const std::uint64_t now = Milliseconds();
            // A right answer earns 6000 less the milliseconds the card was up, but at least 1000:
            // 2000 ms gives 4000, 4999 ms gives 1001, and 5000 ms or more gives 1000. The cast
            // loses nothing, as the difference is below 5000 there.
            m_score += now - m_cardShown < 5000 ? 6000 - static_cast<std::uint32_t>(now - m_cardShown) : 1000;
            m_cardShown = m_countdown = now;
            m_offered = 6;
            if (++m_current < CARDS_PER_GAME)
                return Next::Stay;
            // After the last card the index goes back onto it, so that it does not stay one past
            // the cards played. main then leaves this screen for the records.
            --m_current;
            return Next::Records;
        }
        return Next::Stay;
    }

    ObjectCode Answer(std::uint32_t position) const
    {
        // Positions past the deal give Ghost, as does any position before the first Enter or after
        // Leave, when the deal is empty.
        return position < m_deal.size() ? CARD_ANSWERS[m_deal[position]] : ObjectCode::Ghost;
    }

private:
    static constexpr PixelRect MENU_BUTTON{32, 30, 255, 92};
    static constexpr PixelRect PAUSE_BUTTON{636, 30, 101, 92};
    // In the order of the object codes.
    static constexpr PixelRect TOKEN_AREAS[5] = {
        {190, 370, 140, 140}, {60, 210, 140, 140}, {20, 370, 140, 140}, {350, 370, 140, 140}, {270, 210, 140, 140}};
    // Picture i belongs to area i, so both tables must be reordered together.
    static constexpr PixelRect TOKEN_PICTURES[5] = {
        {473, 19, 140, 140}, {8, 175, 140, 140}, {317, 19, 140, 140}, {163, 19, 140, 140}, {8, 19, 140, 140}};

    void SetUpText(sf::Text& text, unsigned size, sf::Vector2f position)
    {
        text.setFont(m_font);
        text.setCharacterSize(size);
        text.setFillColor(sf::Color::Black);
        text.setPosition(position);
    }

    sf::Texture m_background;
    sf::Texture m_tokens;
    std::array<sf::Texture, SHEET_COUNT> m_sheets;
    std::array<sf::Sprite, CARD_COUNT> m_cards;
    sf::Font m_font;
    sf::Sprite m_sprBackground, m_sprMenu, m_sprMenuHover, m_sprPause, m_sprPauseHover;
    sf::Sprite m_sprTokens[5];
    sf::Sprite m_sprTokensHover[5];
    sf::Text m_cardsLeft, m_pointsOnOffer, m_scoreText;
    sf::Cursor m_hand;
    sf::Cursor m_arrow;

    std::vector<std::uint32_t> m_deal;
    std::uint32_t m_current = 0;
    // In thousandths of a point; Draw divides by 1000.
    std::uint32_t m_score = 0;
    std::uint32_t m_offered = 6;
    // When the current card came up. Only a right answer moves it on, while m_countdown also moves
    // at each step of the number on offer.
    std::uint64_t m_cardShown = 0;
    std::uint64_t m_countdown = 0;
};

class CFloorRecords : public CFloorScreen
{
public:
    void Enter(sf::RenderWindow& window) override
    {
        OpenWindow(window, 800, 933, u"Кутерьмик! - Pекорды", sf::Style::Titlebar);
        LoadPicture(m_background, u"PNG", 134);
        m_background.setSmooth(true);
        LoadPicture(m_trophies, u"PNG", 136);
        m_trophies.setSmooth(true);
        m_sprBackground.setTexture(m_background);
        SetUpButtonSprites(m_sprMenu, m_sprMenuHover, m_background, MENU_BUTTON);
        m_sprTrophy.setTexture(m_trophies);

        const void* font = nullptr;
        std::size_t fontSize = 0;
        if (FindResourceData(u"TTF", 135, font, fontSize))
            m_font.loadFromMemory(font, fontSize);
        // One text object serves every cell of the table: Draw gives it a new string and position
        // before each draw, while font, colour and size stay as set here.
        m_row.setFont(m_font);
        m_row.setFillColor(sf::Color::Black);
        m_row.setCharacterSize(30);
        m_best.setFont(m_font);
        m_best.setPosition(590.f, 815.f);
        m_best.setFillColor(sf::Color::Yellow);
        m_best.setOutlineColor(sf::Color::Blue);
        m_best.setCharacterSize(45);
        m_best.setOutlineThickness(2.8f);
        // front needs at least one record, and the caption names the first one, so the table has
        // to begin with the best player.
        m_best.setString(ToSfString(BestPlayerCaption(BenchRecords().front().name)));
        m_hand.loadFromSystem(sf::Cursor::Hand);
        m_arrow.loadFromSystem(sf::Cursor::Arrow);
    }

    void Leave() override
    {
        m_background = sf::Texture();
        m_trophies = sf::Texture();
    }

    void Draw(sf::RenderWindow& window) override
    {
        const sf::Vector2i pointer = sf::Mouse::getPosition(window);
        window.draw(m_sprBackground);
        const bool overMenu = Contains(MENU_BUTTON, pointer);
        window.draw(overMenu ? m_sprMenuHover : m_sprMenu);
        // While the pointer is over one of the first three rows, that row's trophy follows it. It
        // is drawn before the table, so names and scores lie over it. The areas do not overlap, so
        // the first match ends the search.
        for (std::size_t row = 0; row < 3; ++row)
        {
            if (Contains(FOLLOW_AREAS[row], pointer))
            {
                ShowTrophy(row + 1);
                m_sprTrophy.setPosition(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
                window.draw(m_sprTrophy);
                break;
            }
        }
        window.setMouseCursor(overMenu ? m_hand : m_arrow);

        const std::vector<BenchRecord>& records = BenchRecords();
        for (std::size_t i = 0; i < records.size(); ++i)
        {
            // Rows are 47 px apart: the third, i = 2, has its text at y = 265 + 94 = 359. From the
            // fourth row on, a place number stands where the first three have a trophy.
            const float offset = 47.f * static_cast<float>(i);
            m_row.setString(ToSfString(records[i].name));
            m_row.setPosition(165.f, 265.f + offset);
            window.draw(m_row);
            m_row.setString(UIntToString(records[i].score));
            m_row.setPosition(537.f, 265.f + offset);
            window.draw(m_row);
            if (i >= 3)
            {
                m_row.setString(IntToString(static_cast<std::int32_t>(i + 1)));
                m_row.setPosition(103.f, 266.f + offset);
                window.draw(m_row);
                continue;
            }
            ShowTrophy(i + 1);
            m_sprTrophy.setPosition(TROPHY_POSITIONS[i]);
            window.draw(m_sprTrophy);
        }
        window.draw(m_best);
    }

    Next Click(sf::Vector2i pointer) override { return Contains(MENU_BUTTON, pointer) ? Next::Menu : Next::Stay; }

private:
    static constexpr PixelRect MENU_BUTTON{78, 780, 323, 116};
    static constexpr PixelRect FOLLOW_AREAS[3] = {{84, 256, 635, 41}, {84, 305, 635, 41}, {84, 356, 635, 41}};
    inline static const sf::Vector2f TROPHY_POSITIONS[3] = {{102.f, 257.f}, {101.f, 308.f}, {101.f, 356.f}};

    // Cuts the trophy for a place out of the shared picture: the left 35 px for first and third,
    // the next 35 px for second, with third tinted by multiplying in a bronze colour. The sprite
    // is reused, so white has to be set for the others to clear the tint.
    void ShowTrophy(std::size_t place)
    {
        m_sprTrophy.setColor(place == 3 ? sf::Color(224, 136, 71) : sf::Color::White);
        m_sprTrophy.setTextureRect(place == 2 ? sf::IntRect(35, 0, 35, 45) : sf::IntRect(0, 0, 35, 45));
    }

    sf::Texture m_background;
    sf::Texture m_trophies;
    sf::Sprite m_sprBackground, m_sprMenu, m_sprMenuHover, m_sprTrophy;
    sf::Font m_font;
    sf::Text m_row, m_best;
    sf::Cursor m_hand;
    sf::Cursor m_arrow;
};

// Gives the benchmark's player the right answers, read straight from the running game's deal. It
// keeps only a reference, so the game must outlive it; BeforePlay has nothing to prepare.
class CFloorTarget : public CBenchTarget
{
public:
    explicit CFloorTarget(const CFloorGame& game) : m_game(game) {}
    void BeforePlay() override {}
    ObjectCode CardAnswer(std::uint32_t position) override { return m_game.Answer(position); }

private:
    const CFloorGame& m_game;
};
}

int main(int argc, char** argv)
{
    // Read before the options are parsed, so that all of main's own work falls after this mark.
    const std::int64_t mainNs = NowNs();
    BenchOptions options;
    if (!ParseBenchOptions(argc, argv, options))
    {
        PrintBenchUsage(argv[0]);
        return 2;
    }

    sf::RenderWindow window(sf::VideoMode(850, 650, 32), ToSfString(u"Детство Шуршалона!"), sf::Style::Default);
    PlaceOnScreen(window);
    CFloorMenu menu;
    CFloorGame game;
    CFloorRecords records;
    CFloorTarget target(game);
    CBenchPlayer player(target, options, ProcessStartNs(), mainNs);

    CFloorScreen* active = &menu;
    // The menu's Enter replaces the window opened above with its own, through the same object.
    active->Enter(window);
    bool quit = false;
    while (window.isOpen() && !quit)
    {
        sf::Event event;
        // The player stands between the loop and the window: it is handed the window's own polling
        // as a function, and the loop sees only the events Poll gives out.
        while (player.Poll(window, event, [&window](sf::Event& next) { return window.pollEvent(next); }))
        {
            if (event.type == sf::Event::Closed)
            {
                window.close();
                break;
            }
            if (event.type != sf::Event::MouseButtonReleased || event.mouseButton.button != sf::Mouse::Left)
                continue;
            // The click is placed by where the pointer is now, not by the event's coordinates;
            // Draw reads the same position for its hover pictures.
            const Next next = active->Click(sf::Mouse::getPosition(window));
            if (next == Next::Stay)
                continue;
            // The old screen lets go of its resources before the next one loads, so Leave has to
            // come before active changes.
            active->Leave();
            if (next == Next::Quit)
            {
                window.close();
                quit = true;
                break;
            }
            active = next == Next::Game ? static_cast<CFloorScreen*>(&game)
                     : next == Next::Records ? static_cast<CFloorScreen*>(&records)
                                             : static_cast<CFloorScreen*>(&menu);
            active->Enter(window);
        }
        // The breaks above leave only the event loop; a closed window must not be drawn to.
        if (!window.isOpen())
            break;
        active->Draw(window);
        window.display();
    }
    // A window closed in any way other than the menu's Quit leaves quit false and fails the run,
    // even if the player reports no failure. Exit code 1 is a failed run, 2 is bad options.
    if (!quit || !player.Failure().empty())
    {
        std::cerr << "the floor's run failed: " << player.Failure() << "\n";
        return 1;
    }
    player.Report(std::cout);
    return 0;
}
