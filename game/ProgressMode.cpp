/*
 * Builds and shows a sheet of charts about the player's past games. Activate opens the window,
 * loads the picture, font and cursors, then passes the training log to ShowLog, whose helpers turn
 * it into lists of boxes, lines, card sprites and texts. Draw only replays those lists each frame,
 * while HandleEvent turns a click into the code of the next screen. Sprites and texts point at
 * textures and a font held as members, so these must outlive the lists' use. Deactivate empties
 * the lists and drops the textures.
 */
#include "game/ProgressMode.hpp"

#include "assets/Assets.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/ProgramWindow.hpp"
#include "ui/Hover.hpp"
#include "ui/Layout.hpp"
#include "ui/Settings.hpp"
#include "ui/ScreenParts.hpp"
#include "ui/Text.hpp"
#include "ui/Titles.hpp"

#include <SFML/Window/Mouse.hpp>

#include <algorithm>

namespace
{
const sf::VideoMode WINDOW_SIZE(900, 800, 32);

// The button is cut from the background picture at the place where it is drawn.
const PixelRect MENU_BUTTON = Layout::PROGRESS_MENU;
const PixelRect PRACTICE_BUTTON = Layout::PROGRESS_PRACTICE;

const sf::Color INK(34, 42, 96);
const sf::Color RULE(196, 214, 240);
const sf::Color BAR(44, 111, 214);
const sf::Color WRONG_MARK(229, 57, 53);
const sf::Color AVERAGE(240, 140, 20);
const sf::Color BEST(63, 163, 77);

constexpr unsigned TITLE_SIZE = 20;
constexpr unsigned LABEL_SIZE = 16;

const char16_t NO_GAMES_TEXT[] = u"Здесь появится ваш прогресс, как только вы закончите первую игру.";
const sf::Vector2f NO_GAMES_POSITION(60.f, 450.f);
constexpr unsigned NO_GAMES_SIZE = 26;
// From x 60 this room ends at 840, which leaves the same 60 pixels free at the right of the
// 900-pixel window.
constexpr float NO_GAMES_ROOM = 780.f;

// The last game: one bar per card, 31 pixels apart, rising from the base line; each wrong click is a red mark
// on its bar, stacked up from the base line.
const char16_t LAST_GAME_TITLE[] = u"Последняя игра: время ответа на каждую карту, с";
constexpr float BARS_LEFT = 82.f;
constexpr float BARS_BASE = 350.f;
constexpr float BARS_HEIGHT = 140.f;
constexpr float BAR_PITCH = 31.f;
constexpr float BAR_WIDTH = 21.f;
constexpr float MARK_SIZE = 11.f;
constexpr float MARK_PITCH = 13.f;
// Five marks at a pitch of 13 reach 65 pixels up, under half of the chart's 140, so a card with
// many wrong clicks cannot push its stack out of the chart.
constexpr std::uint32_t MARKS_SHOWN = 5;
constexpr std::uint32_t LEAST_TIME_SCALE = 5000; // ms; a scale always rounds up to whole seconds

// The scores: points of the last games from left to right, the moving average as a line, the best as a rule.
const char16_t SCORES_TITLE[] = u"Очки за последние 50 игр";
constexpr float SCORES_LEFT = 70.f;
constexpr float SCORES_RIGHT = 440.f;
constexpr float SCORES_BASE = 600.f;
constexpr float SCORES_HEIGHT = 170.f;
constexpr std::uint32_t SCORE_SCALE = 150000; // 25 full awards, in thousandths
constexpr float SCORE_DOT = 5.f;

// Where the time goes: mean times by object and by clause, and the slowest cards drawn small.
const char16_t TIME_SPENT_TITLE[] = u"Куда уходит время (20 игр), с";
// ShowTimeSpent picks a name by the index of the mean in byObject or byClause, so both tables must
// keep the order and the length of those lists.
const char16_t* const OBJECT_NAMES[] = {u"привидение", u"мышь", u"кресло", u"бутылка", u"книга"};
const char16_t* const CLAUSE_NAMES[] = {u"в своём цвете", u"нет на карте"};
constexpr float TIME_NAMES_X = 484.f;
constexpr float TIME_VALUES_X = 624.f;
constexpr float TIME_TOP = 404.f;
constexpr float TIME_PITCH = 27.f;
const char16_t SLOWEST_TITLE[] = u"дольше всего:";
constexpr float SLOW_CARDS_LEFT = 684.f;
constexpr float SLOW_CARDS_TOP = 430.f;
constexpr float SLOW_CARD_PITCH = 66.f;
constexpr float SLOW_CARD_SCALE = 0.25f;

// The totals, in one line.
const char16_t TOTALS_TITLE[] = u"Итого";
const sf::Vector2f TOTALS_POSITION(40.f, 700.f);
constexpr unsigned TOTALS_SIZE = 24;

std::u16string Number(std::uint32_t value)
{
    // The digits are plain ASCII, so widening each char gives the right UTF-16 unit.
    std::u16string text;
    for (const char c : std::to_string(value))
        text += static_cast<char16_t>(c);
    return text;
}

// A line through the points, thickened to three pixels by drawing it one pixel up and down too.
std::vector<sf::VertexArray> ThickLine(const std::vector<sf::Vector2f>& points, sf::Color colour)
{
    std::vector<sf::VertexArray> lines;
    // Each pass shifts a whole copy of the strip. A single point gives strips with one vertex,
    // which show no line.
    for (const float dy : {-1.f, 0.f, 1.f})
    {
        sf::VertexArray line(sf::LineStrip);
        for (const sf::Vector2f& point : points)
            line.append(sf::Vertex(point + sf::Vector2f(0.f, dy), colour));
        lines.push_back(line);
    }
    return lines;
}
}

void CProgressMode::Activate(sf::RenderWindow* window)
{
    if (window == nullptr)
        return;
    OpenProgramWindow(*window, WINDOW_SIZE, ToSfString(WINDOW_TITLE), sf::Style::Titlebar);

    // Without its picture the screen shows its charts on an empty window rather than stopping the program.
    LoadPngResource(m_services.resources, m_texBackground, PROGRESS_PICTURE);
    m_texBackground.setSmooth(true);
    // The true resets the sprite's rectangle to the full size of the newly loaded texture;
    // otherwise a rectangle from an earlier texture could stay in force.
    m_sprBackground.setTexture(m_texBackground, true);
    SetUpButtonSprites(m_sprMenu, m_sprMenuHover, m_texBackground, MENU_BUTTON);
    SetUpButtonSprites(m_sprPractice, m_sprPracticeHover, m_texBackground, PRACTICE_BUTTON);
    LoadFontResource(m_services.resources, m_font);
    m_cursorHand.loadFromSystem(sf::Cursor::Hand);
    m_cursorArrow.loadFromSystem(sf::Cursor::Arrow);

    // This comes last because the texts it builds refer to m_font, and because the log is read
    // afresh on each activation, so a game just finished is included.
    ShowLog(LoadTrainingLog(m_services.data));
}

void CProgressMode::ShowLog(const std::vector<GameRecord>& log)
{
    // Everything from an earlier call goes first, so a second call replaces the sheet instead of
    // drawing over it.
    m_sprSlowCards.clear();
    m_shpBoxes.clear();
    m_lines.clear();
    m_texts.clear();
    // With no games there is nothing to scale or average, so one message stands in for all four
    // parts, and the helpers below can count on at least one game.
    if (log.empty())
    {
        AddText(NO_GAMES_TEXT, NO_GAMES_SIZE, NO_GAMES_POSITION, INK);
        FitWidth(m_texts.back(), NO_GAMES_ROOM);
        return;
    }
    // Rules between the four parts of the sheet.
    AddBox({30.f, 368.f}, {840.f, 2.f}, RULE);
    AddBox({30.f, 636.f}, {840.f, 2.f}, RULE);
    AddBox({460.f, 380.f}, {2.f, 244.f}, RULE);
    ShowLastGame(log);
    ShowScores(log);
    ShowTimeSpent(log);
    ShowTotals(log);
}

void CProgressMode::ShowLastGame(const std::vector<GameRecord>& log)
{
    AddText(LAST_GAME_TITLE, TITLE_SIZE, {40.f, 170.f}, INK);
    const std::vector<AnswerBar> bars = LastGameBars(log);
    // Starting from five seconds keeps a quick game from being stretched to the full height: a
    // longest answer of 2 s still reaches only two fifths of the chart.
    std::uint32_t longest = LEAST_TIME_SCALE;
    for (const AnswerBar& bar : bars)
        longest = std::max(longest, bar.milliseconds);
    // Rounds up to a whole second: 7300 ms gives 8299 / 1000 = 8, so 8000, while exactly 8000
    // stays 8000. The label at the top of the axis is therefore a whole number.
    const std::uint32_t scale = (longest + 999) / 1000 * 1000;
    AddText(Number(scale / 1000), LABEL_SIZE, {40.f, BARS_BASE - BARS_HEIGHT - 6.f}, INK);
    AddText(u"0", LABEL_SIZE, {40.f, BARS_BASE - 14.f}, INK);
    // The axis starts 6 pixels left of the first bar and grows with the number of bars; for 25
    // bars it is 31 * 25 + 6 = 781 pixels long.
    AddBox({BARS_LEFT - 6.f, BARS_BASE}, {BAR_PITCH * bars.size() + 6.f, 2.f}, INK);
    for (std::size_t k = 0; k < bars.size(); ++k)
    {
        const float left = BARS_LEFT + BAR_PITCH * k;
        // The multiplication by a float comes first, so no integer division cuts the height. On a
        // scale of 8000, an answer of 2000 ms gives 140 * 2000 / 8000 = 35 pixels.
        const float height = BARS_HEIGHT * bars[k].milliseconds / scale;
        AddBox({left, BARS_BASE - height}, {BAR_WIDTH, height}, BAR);
        const std::uint32_t marks = std::min(bars[k].wrongClicks, MARKS_SHOWN);
        for (std::uint32_t m = 0; m < marks; ++m)
        {
            // Measured to the top edge of the mark: the first one lies at 350 - 13 = 337 and ends
            // at 348, which leaves 2 pixels above the axis. The marks are added after their bar so
            // that they are drawn over it.
            const float top = BARS_BASE - MARK_PITCH * (m + 1);
            AddBox({left + (BAR_WIDTH - MARK_SIZE) / 2.f, top}, {MARK_SIZE, MARK_SIZE}, WRONG_MARK);
        }
    }
}

void CProgressMode::ShowScores(const std::vector<GameRecord>& log)
{
    AddText(SCORES_TITLE, TITLE_SIZE, {40.f, 378.f}, INK);
    const ScoreProgress progress = ScoresOfLastGames(log);
    AddText(u"150", LABEL_SIZE, {30.f, SCORES_BASE - SCORES_HEIGHT - 8.f}, INK);
    AddText(u"0", LABEL_SIZE, {40.f, SCORES_BASE - 14.f}, INK);
    AddBox({SCORES_LEFT, SCORES_BASE}, {SCORES_RIGHT - SCORES_LEFT, 2.f}, INK);
    AddBox({SCORES_LEFT - 2.f, SCORES_BASE - SCORES_HEIGHT}, {2.f, SCORES_HEIGHT + 2.f}, INK);

    // Index 0 falls on the left edge and index SCORE_CHART_GAMES - 1 on the right edge. The
    // spacing does not depend on how many games there are, so a short log fills only the left
    // part.
    const auto x = [](std::size_t i) {
        return SCORES_LEFT + (SCORES_RIGHT - SCORES_LEFT) * i / (SCORE_CHART_GAMES - 1);
    };
    // Window y grows downwards, so the height is taken off the base line: 75000 thousandths give
    // 600 - 170 / 2 = 515. Values above the scale are held at the top edge.
    const auto y = [](std::uint32_t thousandths) {
        return SCORES_BASE - SCORES_HEIGHT * std::min(thousandths, SCORE_SCALE) / SCORE_SCALE;
    };
    // One pixel up centres the two-pixel rule on the value, as half of SCORE_DOT does for the dots
    // below.
    AddBox({SCORES_LEFT, y(progress.best) - 1.f}, {SCORES_RIGHT - SCORES_LEFT, 2.f}, BEST);
    AddText(u"лучший: " + TenthsText(progress.best), LABEL_SIZE, {250.f, 406.f}, BEST);
    AddText(u"среднее за 10", LABEL_SIZE, {250.f, 426.f}, AVERAGE);

    std::vector<sf::Vector2f> averages;
    for (std::size_t i = 0; i < progress.scores.size(); ++i)
    {
        // The averages run parallel to the scores: entry i of both belongs to the same game and
        // shares its x.
        averages.emplace_back(x(i), y(progress.averages[i]));
        AddBox({x(i) - SCORE_DOT / 2.f, y(progress.scores[i]) - SCORE_DOT / 2.f}, {SCORE_DOT, SCORE_DOT}, INK);
    }
    for (sf::VertexArray& line : ThickLine(averages, AVERAGE))
        m_lines.push_back(line);
}

void CProgressMode::ShowTimeSpent(const std::vector<GameRecord>& log)
{
    AddText(TIME_SPENT_TITLE, TITLE_SIZE, {474.f, 378.f}, INK);
    const TimeSpent spent = WhereTheTimeGoes(log);
    float top = TIME_TOP + 8.f;
    // Captures top by reference, so each call writes one line and moves the next one 27 pixels
    // down; the object rows and the clause rows thus form one unbroken column.
    const auto row = [&](const char16_t* name, const MeanTime& mean) {
        AddText(name, LABEL_SIZE, {TIME_NAMES_X, top}, INK);
        // A dash marks a group without answers, which would otherwise read as a mean time of zero.
        AddText(mean.answers == 0 ? u"—" : TenthsText(mean.milliseconds), LABEL_SIZE, {TIME_VALUES_X, top}, INK);
        top += TIME_PITCH;
    };
    for (std::size_t i = 0; i < spent.byObject.size(); ++i)
        row(OBJECT_NAMES[i], spent.byObject[i]);
    for (std::size_t i = 0; i < spent.byClause.size(); ++i)
        row(CLAUSE_NAMES[i], spent.byClause[i]);

    AddText(SLOWEST_TITLE, LABEL_SIZE, {SLOW_CARDS_LEFT, SLOW_CARDS_TOP - 24.f}, INK);
    // The cards as the player sees them in a game: in the standard colours or the colour-vision aid's.
    const auto& sheets = LoadSettings(m_services.data).colours == ColourSet::Aid ? AID_CARD_SHEETS : CARD_SHEETS;
    for (std::size_t i = 0; i < spent.slowest.size(); ++i)
    {
        // The card number gives both the sheet that holds the card and the cell to cut from it.
        const CardPlace place = CardCell(static_cast<int>(spent.slowest[i].card));
        const sf::Vector2f position(SLOW_CARDS_LEFT + SLOW_CARD_PITCH * i, SLOW_CARDS_TOP);
        // Each slow card has a texture of its own, even when two come from the same sheet, because
        // its sprite points at that element. If the sheet fails to load, the picture is left out
        // but the time below is still shown.
        if (LoadJpgResource(m_services.resources, m_texSlowCards[i], sheets[place.sheet].number))
        {
            m_texSlowCards[i].setSmooth(true);
            sf::Sprite card(m_texSlowCards[i], place.cell);
            card.setScale(SLOW_CARD_SCALE, SLOW_CARD_SCALE);
            card.setPosition(position);
            m_sprSlowCards.push_back(card);
        }
        AddText(TenthsText(spent.slowest[i].milliseconds), LABEL_SIZE,
                position + sf::Vector2f(8.f, place.cell.height * SLOW_CARD_SCALE + 6.f), INK);
    }
}

void CProgressMode::ShowTotals(const std::vector<GameRecord>& log)
{
    AddText(TOTALS_TITLE, TITLE_SIZE, {40.f, 650.f}, INK);
    const Totals totals = TotalsOf(log);
    // A whole percentage, rounded to nearest by adding half the divisor: 2 of 3 gives (200 + 1) /
    // 3 = 67. The product is formed in 64 bits so that the factor of 100 cannot overflow, and an
    // empty total gives 0 instead of dividing by zero.
    const std::uint32_t share = totals.answers == 0
                                    ? 0
                                    : static_cast<std::uint32_t>(
                                          (std::uint64_t{totals.firstClickAnswers} * 100 + totals.answers / 2)
                                          / totals.answers);
    AddText(u"Игр: " + Number(totals.games) + u"     Средний счёт: " + TenthsText(totals.meanScore)
                + u"     С первого клика: " + Number(share) + u" %",
            TOTALS_SIZE, TOTALS_POSITION, INK);
    // Applies to the line just added, so it must directly follow its AddText.
    FitWidth(m_texts.back(), 820.f);
}

void CProgressMode::AddText(const std::u16string& text, unsigned size, sf::Vector2f position, sf::Color colour)
{
    // The text keeps a pointer to m_font, not a copy of it.
    sf::Text shown(ToSfString(text), m_font, size);
    shown.setFillColor(colour);
    shown.setPosition(position);
    m_texts.push_back(shown);
}

void CProgressMode::AddBox(sf::Vector2f position, sf::Vector2f size, sf::Color colour)
{
    sf::RectangleShape box(size);
    box.setPosition(position);
    box.setFillColor(colour);
    m_shpBoxes.push_back(box);
}

int CProgressMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    // Without an open window there is no pointer to look up, and MODE_NONE is answered instead of
    // a screen.
    if (window == nullptr || event == nullptr || !window->isOpen())
        return MODE_NONE;
    // Only the release of the left button counts; everything else answers this screen's own code,
    // which means staying here.
    if (event->type != sf::Event::MouseButtonReleased || event->mouseButton.button != sf::Mouse::Left)
        return MODE_PROGRESS;
    // Where the pointer is now, not where the event says it was.
    const sf::Vector2i pointer = PointerPosition(*window);
    if (Contains(PRACTICE_BUTTON, pointer))
        return MODE_PRACTICE;
    return Contains(MENU_BUTTON, pointer) ? MODE_MENU : MODE_PROGRESS;
}

void CProgressMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CProgressMode::Draw(sf::RenderWindow* window)
{
    // Read once, so that the button pictures and the cursor agree within a frame.
    const sf::Vector2i pointer = PointerPosition(*window);
    const bool overMenu = Contains(MENU_BUTTON, pointer);
    const bool overPractice = Contains(PRACTICE_BUTTON, pointer);
    window->draw(overMenu ? m_sprMenuHover : m_sprMenu);
    window->draw(overPractice ? m_sprPracticeHover : m_sprPractice);
    // The order sets what lies on top: the average line covers the score dots, and the texts come
    // last, over everything else.
    for (const sf::RectangleShape& box : m_shpBoxes)
        window->draw(box);
    for (const sf::VertexArray& line : m_lines)
        window->draw(line);
    for (const sf::Sprite& card : m_sprSlowCards)
        window->draw(card);
    for (const sf::Text& text : m_texts)
        window->draw(text);
    window->setMouseCursor(overMenu || overPractice ? m_cursorHand : m_cursorArrow);
}

void CProgressMode::Deactivate()
{
    // Assigning an empty texture frees the picture's memory but keeps the member in place, so
    // sprites that point at it have a valid target until Activate loads it again.
    m_texBackground = sf::Texture();
    for (sf::Texture& sheet : m_texSlowCards)
        sheet = sf::Texture();
    m_sprSlowCards.clear();
    m_shpBoxes.clear();
    m_lines.clear();
    m_texts.clear();
}

int CProgressMode::GetCode()
{
    return MODE_PROGRESS;
}
