#include "training/ProgressMode.hpp"

#include "training/ProgressColours.hpp"
#include "training/Proof.hpp"

#include "assets/Assets.hpp"
#include "assets/Catalogue.hpp"
#include "assets/NumberText.hpp"
#include "platform/ResourceIds.hpp"
#include "platform/ProgramWindow.hpp"
#include "ui/Hover.hpp"
#include "ui/CardView.hpp"
#include "ui/Layout.hpp"
#include "ui/Look.hpp"
#include "ui/Settings.hpp"
#include "ui/ScreenParts.hpp"
#include "ui/Text.hpp"
#include "ui/Titles.hpp"

#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>
#include <cmath>

namespace
{
// The buttons are cut from the background picture at the place where they are drawn.
const PixelRect MENU_BUTTON = Layout::PROGRESS_MENU;
const PixelRect PRACTICE_BUTTON = Layout::PROGRESS_PRACTICE;

using namespace ProgressColours;

constexpr unsigned TITLE_SIZE = 20;
constexpr unsigned LABEL_SIZE = 16;
constexpr unsigned TICK_SIZE = 13;
constexpr unsigned LEGEND_SIZE = 14;

// The lines of the charts: a light rule at each step of a scale and the ticks beside it, and the axes, the base
// lines and the best score's rule twice as thick.
constexpr float RULE_THICKNESS = 1.f;
constexpr float AXIS_THICKNESS = 2.f;
constexpr float TICK_LENGTH = 4.f;

// The rules between the four parts of the sheet: under the last game, over the totals, and between the scores and
// where the time goes.
const sf::FloatRect RULE_UNDER_LAST_GAME(30.f, 368.f, 840.f, AXIS_THICKNESS);
const sf::FloatRect RULE_OVER_TOTALS(30.f, 636.f, 840.f, AXIS_THICKNESS);
const sf::FloatRect RULE_BETWEEN_CHARTS(460.f, 380.f, AXIS_THICKNESS, 244.f);

const char16_t NO_GAMES_TEXT[] = u"Здесь появится ваш прогресс, как только вы закончите первую игру.";
const sf::Vector2f NO_GAMES_POSITION(60.f, 450.f);

// The notice of a log that could not be written, at the top of the charts' panel.
const sf::Vector2f NOTICE_POSITION(30.f, 172.f);
constexpr float NOTICE_ROOM = 840.f;
constexpr float NOTICE_MARGIN = 10.f;
constexpr float NOTICE_FRAME = 3.f;
constexpr unsigned NOTICE_SIZE = 19;
constexpr unsigned NO_GAMES_SIZE = 26;
constexpr float NO_GAMES_ROOM = 780.f;

// The last game: one bar per card, 31 pixels apart, rising from the base line; each wrong click is a red mark
// on its bar, stacked up from the base line. The scale is whole seconds, with a light rule at each tick; a bar
// beyond the longest scale reaches the top and is drawn broken.
const char16_t LAST_GAME_TITLE[] = u"Последняя игра: время ответа на каждую карту, с";
const sf::Vector2f LAST_GAME_TITLE_POSITION(40.f, 170.f);
const char16_t WRONG_LEGEND[] = u"неверный клик";
const sf::Vector2f WRONG_LEGEND_MARK(690.f, 180.f);
const sf::Vector2f WRONG_LEGEND_POSITION(706.f, 175.f);
constexpr float BARS_LEFT = 82.f;
constexpr float BARS_AXIS_LEFT = BARS_LEFT - 6.f; // the base line and the rules reach a little left of the bars
constexpr float TIME_LABELS_RIGHT = BARS_LEFT - 12.f;
constexpr float CARD_LABELS_DOWN = 10.f; // the card numbers' middle, under the base line
constexpr float BARS_BASE = 350.f;
constexpr float BARS_HEIGHT = 140.f;
constexpr float BAR_PITCH = 31.f;
constexpr float BAR_WIDTH = 21.f;
constexpr float MARK_SIZE = 11.f;
constexpr float MARK_PITCH = 13.f;
constexpr std::uint32_t MARKS_SHOWN = 5;
constexpr std::uint64_t LEAST_TIME_SCALE = 5; // s
constexpr std::uint64_t LONGEST_TIME_SCALE = 60; // s; a longer answer is drawn as a broken bar
constexpr float BREAK_TOP = 8.f;  // the gap that breaks a bar beyond the scale, from the chart's top
constexpr float BREAK_HEIGHT = 4.f;
constexpr float BREAK_OVERHANG = 1.f; // the gap is a little wider than the bar
constexpr std::size_t CARD_TICK_STEP = 5; // the card numbers under the bars: the first and every fifth

// The scores: points of the last games from left to right, the moving average as a line, the best as a rule,
// and the legend above the plot, clear of it.
const sf::Vector2f SCORES_TITLE_POSITION(40.f, 378.f);
const char16_t SCORES_LEGEND[] = u"очки";
const char16_t BEST_LEGEND[] = u"лучший: ";
constexpr float SCORES_LEFT = 70.f;
constexpr float SCORES_RIGHT = 440.f;
constexpr float SCORES_PAD = 6.f; // from the axis to the first and last points
constexpr float SCORES_BASE = 600.f;
constexpr float SCORES_HEIGHT = 158.f;
constexpr float LEGEND_TOP = 408.f;
constexpr float LEGEND_MIDDLE = LEGEND_TOP + 9.f;
const sf::Vector2f LEGEND_LINE(18.f, 3.f); // a line's sample; a point's is a dot in its middle
constexpr float LEGEND_TEXT_INDENT = 24.f;
constexpr float LEGEND_ENTRY_GAP = 16.f;
constexpr float SCORE_LABELS_RIGHT = SCORES_LEFT - 10.f;
constexpr float GAME_LABELS_DOWN = 14.f; // the game numbers' middle, under the base line
constexpr float GAME_LABELS_APART = 24.f; // at least, from middle to middle
constexpr std::uint32_t SCORE_SCALE = 150000; // 25 full awards, in thousandths
constexpr std::uint32_t SCORE_TICK = 50000;
constexpr std::uint32_t GAME_TICK = 10; // the game numbers under the plot: every tenth game of the log
constexpr float SCORE_DOT = 5.f;
constexpr float LONE_SCORE_DOT = 9.f; // a single game is a point of its own, with its value beside it
const sf::Vector2f LONE_SCORE_OFFSET(10.f, -24.f);

// Where the time goes: mean times by object and by clause, and the slowest cards drawn small, each with its time
// under it.
const sf::Vector2f TIME_SPENT_TITLE_POSITION(474.f, 378.f);
constexpr float TIME_SPENT_ROOM = 392.f;
constexpr float TIME_VALUE_ROOM = 56.f;
constexpr float TIME_NAMES_X = 484.f;
constexpr float TIME_VALUES_X = 624.f;
constexpr float TIME_ROWS_TOP = 412.f;
constexpr float TIME_PITCH = 27.f;
const char16_t SLOWEST_TITLE[] = u"дольше всего:";
const sf::Vector2f SLOWEST_TITLE_POSITION(684.f, 406.f);
constexpr float SLOW_CARDS_LEFT = 684.f;
constexpr float SLOW_CARDS_TOP = 430.f;
constexpr float SLOW_CARD_PITCH = 66.f;
constexpr float SLOW_CARD_SCALE = 0.25f;
constexpr float SLOW_TIME_INDENT = 8.f;
constexpr float SLOW_TIME_GAP = 6.f;
constexpr float SLOW_TIME_ROOM = SLOW_CARD_PITCH - 12.f;

// The totals, in one line.
const sf::Vector2f TOTALS_POSITION(40.f, 646.f);
constexpr unsigned TOTALS_SIZE = 20;
constexpr float TOTALS_ROOM = 820.f;

// The practice drills, in one line of their own under the totals: they are not scored, so the charts and the
// totals leave them out.
const sf::Vector2f PRACTICE_POSITION(40.f, 676.f);
constexpr unsigned PRACTICE_SIZE = 17;
constexpr float PRACTICE_ROOM = 820.f;

// Whether the drills help: the trial of training/Proof.hpp, its title and two lines under the practice line.
const char16_t PROOF_TITLE[] = u"Помогают ли тренировки?";
const sf::Vector2f PROOF_POSITION(40.f, 704.f);
constexpr unsigned PROOF_TITLE_SIZE = 18;
constexpr float PROOF_PITCH = 26.f;
constexpr unsigned PROOF_SIZE = 16;
constexpr float PROOF_ROOM = 820.f;

std::u16string Games(std::size_t count)
{
    return CountedText(count, u"игру", u"игры", u"игр");
}

// "−21 % (от −27 до −14 %)"
std::u16string ChangeWithRange(const GroupChange& change)
{
    return SignedPercentChange(change.ratio) + u" % (от " + SignedPercentChange(change.low) + u" до "
           + SignedPercentChange(change.high) + u" %)";
}

// The number of seconds between ticks of a time scale of this many seconds, so that it has at most six steps.
std::uint64_t TimeTick(std::uint64_t seconds)
{
    for (const std::uint64_t step : {1, 2, 5, 10})
    {
        if (seconds <= 6 * step)
            return step;
    }
    return 20;
}

// A line through the points, three units thick. At full size it is drawn as a line with a pixel above and below
// it; drawn larger or smaller, as a band three units tall, so that it stays solid at any scale.
void DrawThickLine(sf::RenderTarget& target, const std::vector<sf::Vector2f>& points, sf::Color colour)
{
    constexpr float HALF_THICKNESS = 1.5f;
    if (PixelScale(target) == 1.f)
    {
        sf::VertexArray line(sf::LineStrip, points.size());
        for (const float dy : {-1.f, 0.f, 1.f})
        {
            for (std::size_t i = 0; i < points.size(); ++i)
                line[i] = sf::Vertex(points[i] + sf::Vector2f(0.f, dy), colour);
            target.draw(line);
        }
        return;
    }
    sf::VertexArray band(sf::TriangleStrip);
    for (const sf::Vector2f& point : points)
    {
        band.append(sf::Vertex(point - sf::Vector2f(0.f, HALF_THICKNESS), colour));
        band.append(sf::Vertex(point + sf::Vector2f(0.f, HALF_THICKNESS), colour));
    }
    target.draw(band);
}
}

void CProgressMode::Activate(sf::RenderWindow* window)
{
    if (window == nullptr)
        return;
    OpenProgramWindow(*window, CARD_SCREEN_SIZE, ToSfString(WINDOW_TITLE), sf::Style::Titlebar);
    m_window = window;

    // Without its picture the screen shows its charts on an empty window rather than stopping the program.
    LoadBackground(m_services.resources, *window, m_picBackground, m_sprBackground, PROGRESS_PICTURE);
    SetUpButtonSprites(m_sprMenu, m_sprMenuHover, m_picBackground, MENU_BUTTON);
    SetUpButtonSprites(m_sprPractice, m_sprPracticeHover, m_picBackground, PRACTICE_BUTTON);
    LoadFontResource(m_services.resources, m_font);
    LoadPointerCursors(m_cursorHand, m_cursorArrow);

    ShowLog(m_services.log.Games());
    ShowLogNotice(m_services.log.TakeNotice());
}

// What kept games from the log, told once a run: over the top of the charts, in a frame of its own.
void CProgressMode::ShowLogNotice(const std::u16string& notice)
{
    m_shpNotice.setSize({0.f, 0.f});
    m_txtNotice.setString(sf::String());
    if (notice.empty())
        return;
    SetUpText(m_txtNotice, m_font, NOTICE_SIZE, NOTICE_POSITION + sf::Vector2f(NOTICE_MARGIN, NOTICE_MARGIN),
              NOTICE_INK);
    m_txtNotice.setString(ToSfString(notice));
    FitWidth(m_txtNotice, NOTICE_ROOM - 2.f * NOTICE_MARGIN);
    m_shpNotice.setPosition(NOTICE_POSITION);
    m_shpNotice.setSize({NOTICE_ROOM, m_txtNotice.getGlobalBounds().height + 3.f * NOTICE_MARGIN});
    m_shpNotice.setFillColor(sf::Color::White);
    m_shpNotice.setOutlineColor(NOTICE_INK);
    m_shpNotice.setOutlineThickness(NOTICE_FRAME);
}

void CProgressMode::ShowLog(const std::vector<GameRecord>& wholeLog)
{
    m_sprSlowCards.clear();
    m_shpBoxes.clear();
    m_averages.clear();
    m_texts.clear();
    const std::vector<GameRecord> log = GamesOfKind(wholeLog, GameKind::Scored);
    const std::vector<GameRecord> drills = GamesOfKind(wholeLog, GameKind::Practice);
    if (log.empty())
    {
        AddText(NO_GAMES_TEXT, NO_GAMES_SIZE, NO_GAMES_POSITION, INK);
        FitWidth(m_texts.back(), NO_GAMES_ROOM);
        ShowPractice(drills);
        ShowProof(wholeLog);
        return;
    }
    for (const sf::FloatRect& rule : {RULE_UNDER_LAST_GAME, RULE_OVER_TOTALS, RULE_BETWEEN_CHARTS})
        AddBox({rule.left, rule.top}, {rule.width, rule.height}, RULE);
    ShowLastGame(log);
    ShowScores(log);
    ShowTimeSpent(log);
    ShowTotals(log);
    ShowPractice(drills);
    ShowProof(wholeLog);
}

void CProgressMode::ShowLastGame(const std::vector<GameRecord>& log)
{
    AddText(LAST_GAME_TITLE, TITLE_SIZE, LAST_GAME_TITLE_POSITION, INK);
    AddBox(WRONG_LEGEND_MARK, {MARK_SIZE, MARK_SIZE}, WRONG);
    AddText(WRONG_LEGEND, LEGEND_SIZE, WRONG_LEGEND_POSITION, INK);

    const std::vector<AnswerBar> bars = LastGameBars(log);
    // In whole seconds, from 64-bit sums: the longest time the log holds is 4294967295 ms.
    std::uint64_t longest = LEAST_TIME_SCALE * 1000;
    for (const AnswerBar& bar : bars)
        longest = std::max<std::uint64_t>(longest, bar.milliseconds);
    const std::uint64_t seconds = std::min((longest + 999) / 1000, LONGEST_TIME_SCALE);
    const std::uint64_t tick = TimeTick(seconds);
    const std::uint64_t scale = (seconds + tick - 1) / tick * tick * 1000; // ms
    const float right = BARS_LEFT + BAR_PITCH * bars.size();
    const auto y = [&](std::uint64_t ms) {
        return BARS_BASE - BARS_HEIGHT * static_cast<float>(std::min(ms, scale)) / static_cast<float>(scale);
    };
    for (std::uint64_t value = 0; value * 1000 <= scale; value += tick)
    {
        const float at = y(value * 1000);
        if (value > 0)
            AddBox({BARS_AXIS_LEFT, at}, {right - BARS_AXIS_LEFT, RULE_THICKNESS}, RULE);
        AddBox({BARS_AXIS_LEFT - TICK_LENGTH, at}, {TICK_LENGTH, RULE_THICKNESS}, INK);
        AddLabel(UIntToWString(static_cast<std::uint32_t>(value)), {TIME_LABELS_RIGHT, at}, Align::Right);
    }
    AddBox({BARS_AXIS_LEFT, BARS_BASE}, {right - BARS_AXIS_LEFT, AXIS_THICKNESS}, INK);
    for (std::size_t k = 0; k < bars.size(); ++k)
    {
        const float left = BARS_LEFT + BAR_PITCH * k;
        const float top = y(bars[k].milliseconds);
        AddBox({left, top}, {BAR_WIDTH, BARS_BASE - top}, BAR);
        if (bars[k].milliseconds > scale)
            AddBox({left - BREAK_OVERHANG, BARS_BASE - BARS_HEIGHT + BREAK_TOP},
                   {BAR_WIDTH + 2.f * BREAK_OVERHANG, BREAK_HEIGHT}, sf::Color::White);
        const std::uint32_t marks = std::min(bars[k].wrongClicks, MARKS_SHOWN);
        for (std::uint32_t m = 0; m < marks; ++m)
        {
            const float markTop = BARS_BASE - MARK_PITCH * (m + 1);
            AddBox({left + (BAR_WIDTH - MARK_SIZE) / 2.f, markTop}, {MARK_SIZE, MARK_SIZE}, WRONG);
        }
        if (k == 0 || (k + 1) % CARD_TICK_STEP == 0)
            AddLabel(UIntToWString(static_cast<std::uint32_t>(k + 1)),
                     {left + BAR_WIDTH / 2.f, BARS_BASE + CARD_LABELS_DOWN}, Align::Centre);
    }
}

void CProgressMode::ShowScores(const std::vector<GameRecord>& log)
{
    const ScoreProgress progress = ScoresOfLastGames(log);
    const std::size_t shown = progress.scores.size();
    AddText(shown == 1 ? u"Очки за последнюю игру" : u"Очки за последние " + Games(shown), TITLE_SIZE,
            SCORES_TITLE_POSITION, INK);
    const float top = SCORES_BASE - SCORES_HEIGHT;
    const auto x = [](std::size_t i) {
        return SCORES_LEFT + SCORES_PAD
               + (SCORES_RIGHT - SCORES_LEFT - 2.f * SCORES_PAD) * i / (SCORE_CHART_GAMES - 1);
    };
    const auto y = [](std::uint32_t thousandths) {
        return SCORES_BASE - SCORES_HEIGHT * std::min(thousandths, SCORE_SCALE) / SCORE_SCALE;
    };

    // The legend, in one row between the title and the plot's top.
    float legend = SCORES_LEFT;
    const auto legendEntry = [&](const std::u16string& text, sf::Color colour, bool line) {
        if (line)
            AddBox({legend, LEGEND_MIDDLE - LEGEND_LINE.y / 2.f}, LEGEND_LINE, colour);
        else
            AddBox({legend + LEGEND_LINE.x / 2.f - SCORE_DOT / 2.f, LEGEND_MIDDLE - SCORE_DOT / 2.f},
                   {SCORE_DOT, SCORE_DOT}, colour);
        AddText(text, LEGEND_SIZE, {legend + LEGEND_TEXT_INDENT, LEGEND_TOP}, colour == RIGHT ? RIGHT : INK);
        legend = m_texts.back().getGlobalBounds().left + m_texts.back().getGlobalBounds().width + LEGEND_ENTRY_GAP;
    };
    legendEntry(SCORES_LEGEND, INK, false);
    legendEntry(u"в среднем за " + Games(std::min(log.size(), MOVING_AVERAGE_GAMES)), AVERAGE, true);
    legendEntry(BEST_LEGEND + TenthsText(progress.best), RIGHT, true);

    for (std::uint32_t value = 0; value <= SCORE_SCALE; value += SCORE_TICK)
    {
        if (value > 0)
            AddBox({SCORES_LEFT, y(value)}, {SCORES_RIGHT - SCORES_LEFT, RULE_THICKNESS}, RULE);
        AddBox({SCORES_LEFT - AXIS_THICKNESS - TICK_LENGTH, y(value)}, {TICK_LENGTH, RULE_THICKNESS}, INK);
        AddLabel(UIntToWString(value / 1000), {SCORE_LABELS_RIGHT, y(value)}, Align::Right);
    }
    AddBox({SCORES_LEFT, SCORES_BASE}, {SCORES_RIGHT - SCORES_LEFT, AXIS_THICKNESS}, INK);
    AddBox({SCORES_LEFT - AXIS_THICKNESS, top}, {AXIS_THICKNESS, SCORES_HEIGHT + AXIS_THICKNESS}, INK);

    // The game numbers count from the log's first game.
    const std::size_t first = log.size() - progress.scores.size();
    float lastLabel = -GAME_LABELS_APART;
    for (std::size_t i = 0; i < progress.scores.size(); ++i)
    {
        const std::size_t game = first + i + 1;
        if ((i == 0 || game % GAME_TICK == 0) && x(i) - lastLabel >= GAME_LABELS_APART)
        {
            AddBox({x(i), SCORES_BASE + AXIS_THICKNESS}, {RULE_THICKNESS, TICK_LENGTH}, INK);
            AddLabel(UIntToWString(static_cast<std::uint32_t>(game)), {x(i), SCORES_BASE + GAME_LABELS_DOWN},
                     Align::Centre);
            lastLabel = x(i);
        }
    }

    AddBox({SCORES_LEFT, y(progress.best) - AXIS_THICKNESS / 2.f}, {SCORES_RIGHT - SCORES_LEFT, AXIS_THICKNESS},
           RIGHT);
    const float dot = progress.scores.size() == 1 ? LONE_SCORE_DOT : SCORE_DOT;
    for (std::size_t i = 0; i < progress.scores.size(); ++i)
    {
        m_averages.emplace_back(x(i), y(progress.averages[i]));
        AddBox({x(i) - dot / 2.f, y(progress.scores[i]) - dot / 2.f}, {dot, dot}, INK);
    }
    if (progress.scores.size() == 1)
        AddText(TenthsText(progress.scores[0]), LEGEND_SIZE,
                sf::Vector2f(x(0), y(progress.scores[0])) + LONE_SCORE_OFFSET, INK);
}

void CProgressMode::ShowTimeSpent(const std::vector<GameRecord>& log)
{
    AddText(u"Куда уходит время: в среднем за " + Games(std::min(log.size(), TIME_SPENT_GAMES)) + u", с", TITLE_SIZE,
            TIME_SPENT_TITLE_POSITION, INK);
    FitWidth(m_texts.back(), TIME_SPENT_ROOM);
    const TimeSpent spent = WhereTheTimeGoes(log);
    float top = TIME_ROWS_TOP;
    const auto row = [&](const char16_t* name, const MeanTime& mean) {
        AddText(name, LABEL_SIZE, {TIME_NAMES_X, top}, INK);
        AddText(mean.answers == 0 ? u"—" : TenthsText(mean.milliseconds), LABEL_SIZE, {TIME_VALUES_X, top}, INK);
        FitWidth(m_texts.back(), TIME_VALUE_ROOM);
        top += TIME_PITCH;
    };
    for (std::size_t i = 0; i < spent.byObject.size(); ++i)
        row(OBJECT_LABELS[i], spent.byObject[i]);
    for (std::size_t i = 0; i < spent.byClause.size(); ++i)
        row(CLAUSE_LABELS[i], spent.byClause[i]);

    AddText(SLOWEST_TITLE, LABEL_SIZE, SLOWEST_TITLE_POSITION, INK);
    // The cards as the player sees them in a game: in the standard colours or the colour-vision aid's, smoothed as
    // they are drawn small.
    const ColourSet colours = m_services.settings.Get().colours;
    for (std::size_t i = 0; i < spent.slowest.size(); ++i)
    {
        const std::uint32_t number = spent.slowest[i].card;
        const CardPlace place = CardCell(static_cast<int>(number));
        const sf::Vector2f position(SLOW_CARDS_LEFT + SLOW_CARD_PITCH * i, SLOW_CARDS_TOP);
        if (m_window != nullptr && m_slowCards.LoadCardSheet(place.sheet, m_services.resources, *m_window, colours, true))
        {
            sf::Sprite card = m_slowCards.CardAt(number).sprite;
            card.scale(SLOW_CARD_SCALE, SLOW_CARD_SCALE);
            card.setPosition(position);
            m_sprSlowCards.push_back(card);
        }
        AddText(TenthsText(spent.slowest[i].milliseconds), LABEL_SIZE,
                position + sf::Vector2f(SLOW_TIME_INDENT, place.cell.height * SLOW_CARD_SCALE + SLOW_TIME_GAP), INK);
        FitWidth(m_texts.back(), SLOW_TIME_ROOM);
    }
}

void CProgressMode::ShowTotals(const std::vector<GameRecord>& log)
{
    const Totals totals = TotalsOf(log);
    const std::uint32_t share = totals.answers == 0
                                    ? 0
                                    : static_cast<std::uint32_t>(
                                          (std::uint64_t{totals.firstClickAnswers} * 100 + totals.answers / 2)
                                          / totals.answers);
    AddText(u"Итого игр: " + UIntToWString(totals.games) + u"     Средний счёт: " + TenthsText(totals.meanScore)
                + u"     С первого клика: " + UIntToWString(share) + u" %",
            TOTALS_SIZE, TOTALS_POSITION, INK);
    FitWidth(m_texts.back(), TOTALS_ROOM);
}

void CProgressMode::ShowPractice(const std::vector<GameRecord>& drills)
{
    if (drills.empty())
        return;
    // Over the last drills, as the time chart is over the last games; a miss is no time, and counted beside.
    const PracticeFigures figures = PracticeOf(drills);
    const auto mean = [](const MeanTime& time) {
        return time.answers == 0 ? std::u16string(u"—") : TenthsText(time.milliseconds) + u" с";
    };
    const std::uint32_t misses =
        figures.answers == 0 ? 0
                             : static_cast<std::uint32_t>(
                                   (std::uint64_t{figures.misses} * 100 + figures.answers / 2) / figures.answers);
    const std::u16string count = UIntToWString(static_cast<std::uint32_t>(drills.size()));
    // "Последние 20 из 21 тренировки", "из 25 тренировок": after "из" a count takes the genitive.
    const std::u16string of = CountedText(drills.size(), u"тренировки", u"тренировок", u"тренировок");
    AddText((figures.drills < drills.size() ? u"Последние " + UIntToWString(figures.drills) + u" из " + of + u":"
                                            : u"Тренировок: " + count)
                + u"     Верный ответ: " + CLAUSE_LABELS[0] + u" " + mean(figures.byClause[0]) + u", " + CLAUSE_LABELS[1]
                + u" " + mean(figures.byClause[1]) + u"     Ошибок: " + UIntToWString(misses) + u" %",
            PRACTICE_SIZE, PRACTICE_POSITION, INK);
    FitWidth(m_texts.back(), PRACTICE_ROOM);
}

// The trial's state in plain words: how it will begin, that it is too early to tell, or both halves' change
// and what their difference says.
void CProgressMode::ShowProof(const std::vector<GameRecord>& wholeLog)
{
    AddText(PROOF_TITLE, PROOF_TITLE_SIZE, PROOF_POSITION, INK);
    const Proof proof = ProofOf(wholeLog);
    std::u16string first;
    std::u16string second;
    sf::Color verdict = INK;
    switch (proof.state)
    {
    case Proof::State::NoTrial:
        first = u"Начнётся с первой тренировки после " + Games(TRIAL_LEAST_BASELINE_GAMES)
                + u": половину ваших медленных карт тренировки отложат,";
        second = u"а игры покажут, какие карты ускорятся больше — тренированные или отложенные.";
        break;
    case Proof::State::TooEarly:
    {
        const std::size_t needed = PROOF_LEAST_GAMES > proof.gamesAfter ? PROOF_LEAST_GAMES - proof.gamesAfter : 0;
        first = u"Идёт проверка: половина ваших медленных карт тренируется, половина отложена; игры покажут, какие "
                u"ускорятся больше.";
        second = needed > 0 ? u"Данных пока мало: сыграйте ещё " + Games(needed) + u"."
                            : u"Данных пока мало: на эти карты слишком мало верных ответов.";
        break;
    }
    case Proof::State::Measured:
    {
        const GroupChange& difference = proof.difference;
        first = u"За " + Games(proof.gamesAfter) + u": тренированные карты " + ChangeWithRange(proof.drilled)
                + u", отложенные " + ChangeWithRange(proof.heldBack) + u".";
        const bool ended = proof.gamesAfter >= TRIAL_GAMES;
        const std::u16string end = ended ? u" Проверка окончена." : u"";
        if (difference.high < 1.0)
        {
            second = u"Тренировки помогают: с ними карты быстрее на " + PercentChange(difference.ratio) + u" % (от "
                     + PercentChange(difference.high) + u" до " + PercentChange(difference.low) + u" %)." + end;
            verdict = RIGHT;
        }
        else if (difference.low > 1.0)
        {
            second = u"Тренированные карты отстали от отложенных на " + PercentChange(difference.ratio) + u" % (от "
                     + PercentChange(difference.low) + u" до " + PercentChange(difference.high) + u" %)." + end;
        }
        else
        {
            second = std::u16string(ended ? u"Разницы не видно: " : u"Разницы пока не видно: ")
                     + SignedPercentChange(difference.low) + u"…" + SignedPercentChange(difference.high)
                     + u" % — в пределах случайного." + (ended ? end : u" Нужно больше игр.");
        }
        break;
    }
    }
    AddText(first, PROOF_SIZE, PROOF_POSITION + sf::Vector2f(0.f, PROOF_PITCH), INK);
    FitWidth(m_texts.back(), PROOF_ROOM);
    AddText(second, PROOF_SIZE, PROOF_POSITION + sf::Vector2f(0.f, 2.f * PROOF_PITCH), verdict);
    FitWidth(m_texts.back(), PROOF_ROOM);
}

void CProgressMode::AddText(const std::u16string& text, unsigned size, sf::Vector2f position, sf::Color colour)
{
    m_texts.push_back(MakeText(text, m_font, size, position, colour));
}

void CProgressMode::AddLabel(const std::u16string& text, sf::Vector2f anchor, Align align)
{
    // A tick's label: its middle at the anchor's height, its right edge or its centre at the anchor.
    AddText(text, TICK_SIZE, anchor, INK);
    sf::Text& label = m_texts.back();
    const sf::FloatRect bounds = label.getLocalBounds();
    const float across = align == Align::Right ? bounds.left + bounds.width : bounds.left + bounds.width / 2.f;
    label.setPosition(std::round(anchor.x - across), std::round(anchor.y - bounds.top - bounds.height / 2.f));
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
    if (window == nullptr || event == nullptr || !window->isOpen())
        return MODE_NONE;
    if (!IsLeftRelease(event))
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
    const sf::Vector2i pointer = PointerPosition(*window);
    const bool overMenu = DrawButton(*window, m_sprMenu, m_sprMenuHover, MENU_BUTTON, pointer);
    const bool overPractice = DrawButton(*window, m_sprPractice, m_sprPracticeHover, PRACTICE_BUTTON, pointer);
    for (const sf::RectangleShape& box : m_shpBoxes)
        window->draw(box);
    DrawThickLine(*window, m_averages, AVERAGE);
    for (const sf::Sprite& card : m_sprSlowCards)
        window->draw(card);
    for (const sf::Text& text : m_texts)
        DrawSharpText(*window, text);
    window->draw(m_shpNotice);
    DrawSharpText(*window, m_txtNotice);
    ShowPointerCursor(*window, overMenu || overPractice, m_cursorHand, m_cursorArrow);
}

void CProgressMode::Deactivate()
{
    m_picBackground.Release();
    m_slowCards.Release();
    m_sprSlowCards.clear();
    m_shpBoxes.clear();
    m_averages.clear();
    m_texts.clear();
    ShowLogNotice(std::u16string());
}

int CProgressMode::GetCode()
{
    return MODE_PROGRESS;
}
