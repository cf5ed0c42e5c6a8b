#include "training/PracticeMode.hpp"

#include "assets/Assets.hpp"
#include "assets/NumberText.hpp"
#include "cards/Explanation.hpp"
#include "training/Progress.hpp"
#include "platform/ProgramWindow.hpp"
#include "platform/ResourceIds.hpp"
#include "ui/Layout.hpp"
#include "ui/ScreenParts.hpp"
#include "ui/Settings.hpp"
#include "ui/Text.hpp"
#include "ui/Titles.hpp"

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>

namespace
{
const sf::VideoMode WINDOW_SIZE(900, 800, 32);
// The buttons are cut from the background picture at the place where they are drawn.
const PixelRect BACK_BUTTON = Layout::PRACTICE_BACK;
const PixelRect TOGGLE_BUTTON = Layout::PRACTICE_TOGGLE;

// A token: the object it stands for, where it is clicked and drawn, where it lies in the token picture, and
// the keys that answer with it.
struct Token
{
    ObjectCode code;
    PixelRect area;
    PixelRect picture;
    sf::Keyboard::Key key;
    sf::Keyboard::Key keypadKey;
    const char16_t* keyName;
};

// In the order of the object codes, so token i answers code i + 1 and to the key i + 1.
const Token TOKENS[] = {
    {ObjectCode::Ghost, Layout::PRACTICE_GHOST, Layout::TOKENS_GHOST, sf::Keyboard::Num1, sf::Keyboard::Numpad1, u"1"},
    {ObjectCode::Mouse, Layout::PRACTICE_MOUSE, Layout::TOKENS_MOUSE, sf::Keyboard::Num2, sf::Keyboard::Numpad2, u"2"},
    {ObjectCode::Armchair, Layout::PRACTICE_ARMCHAIR, Layout::TOKENS_ARMCHAIR, sf::Keyboard::Num3,
     sf::Keyboard::Numpad3, u"3"},
    {ObjectCode::Bottle, Layout::PRACTICE_BOTTLE, Layout::TOKENS_BOTTLE, sf::Keyboard::Num4, sf::Keyboard::Numpad4,
     u"4"},
    {ObjectCode::Book, Layout::PRACTICE_BOOK, Layout::TOKENS_BOOK, sf::Keyboard::Num5, sf::Keyboard::Numpad5, u"5"},
};

const sf::Vector2f CARD_POSITION(517.f, 190.f);

const sf::Color INK(34, 42, 96);
const sf::Color RIGHT(63, 163, 77);
const sf::Color WRONG(229, 57, 53);
constexpr float MARK_THICKNESS = 6.f;

// Each token's key, in a navy disc at its top-left corner.
constexpr float KEY_RADIUS = 15.f;
constexpr unsigned KEY_SIZE = 20;

// The explanation's panel under the card and the tokens, painted in the background.
const sf::Vector2f EXPLANATION_POSITION(24.f, 616.f);
constexpr float EXPLANATION_ROOM = 852.f;
constexpr unsigned EXPLANATION_SIZE = 21;
const char16_t ANSWER_HINT[] = u"Нажмите на жетон или клавишу с его номером: 1–5.";
const char16_t RIGHT_VERDICT[] = u"Верно!";
const char16_t WRONG_VERDICT[] = u"Неверно.";

const sf::Vector2f TOGGLE_TEXT_POSITION(40.f, 738.f);
constexpr unsigned TOGGLE_SIZE = 22;
constexpr float TOGGLE_ROOM = 400.f;
const char16_t EXPLAIN_ALL[] = u"Объяснять: все ответы";
const char16_t EXPLAIN_WRONG[] = u"Объяснять: только ошибки";

const sf::Vector2f COUNT_POSITION(484.f, 724.f);
constexpr unsigned COUNT_SIZE = 24;
const sf::Vector2f PROMPT_POSITION(484.f, 758.f);
constexpr unsigned PROMPT_SIZE = 17;
constexpr float PROMPT_ROOM = 400.f;
const char16_t NEXT_PROMPT[] = u"Щелчок или пробел — следующая карта";
const char16_t LAST_PROMPT[] = u"Щелчок или пробел — итоги";
const char16_t AGAIN_PROMPT[] = u"Щелчок или пробел — новая тренировка из 25 карт.";
const char16_t LEAVE_PROMPT[] = u"Esc — назад к прогрессу";

// The summary covers the tokens' panel and the card frame.
const sf::Vector2f SUMMARY_POSITION(8.f, 168.f);
const sf::Vector2f SUMMARY_SHEET(884.f, 432.f);
const char16_t SUMMARY_TITLE[] = u"Итоги тренировки: среднее время ответа, с";
constexpr float SUMMARY_NAMES_X = 30.f;
constexpr float SUMMARY_DRILL_X = 230.f;
constexpr float SUMMARY_SCORED_X = 360.f;
constexpr float SUMMARY_TOP = 216.f;
constexpr float SUMMARY_PITCH = 40.f;
constexpr unsigned SUMMARY_TEXT_SIZE = 20;
const char16_t IMPROVED_TITLE[] = u"Быстрее, чем в играх:";
const char16_t NONE_IMPROVED[] = u"Ни на одну карту вы не ответили быстрее, чем в последних играх.";
constexpr float IMPROVED_LEFT = 500.f;
constexpr float IMPROVED_TOP = 250.f;
constexpr float IMPROVED_PITCH = 128.f;
constexpr float IMPROVED_SCALE = 0.4f;

const Token* TokenAt(sf::Vector2i point)
{
    for (const Token& token : TOKENS)
    {
        if (Contains(token.area, point))
            return &token;
    }
    return nullptr;
}

const Token* TokenOfKey(sf::Keyboard::Key key)
{
    for (const Token& token : TOKENS)
    {
        if (key == token.key || key == token.keypadKey)
            return &token;
    }
    return nullptr;
}

const Token& TokenOf(ObjectCode code)
{
    return TOKENS[static_cast<std::size_t>(code) - 1];
}

bool IsNextKey(const sf::Event& event)
{
    return event.type == sf::Event::KeyPressed
           && (event.key.code == sf::Keyboard::Space || event.key.code == sf::Keyboard::Enter
               || event.key.code == sf::Keyboard::Right);
}

void SetUpText(sf::Text& text, const sf::Font& font, unsigned size, sf::Vector2f position)
{
    text.setFont(font);
    text.setCharacterSize(size);
    text.setFillColor(INK);
    text.setPosition(position);
}

// The text broken into lines at spaces so that none is wider than the room, as the font draws it.
std::u16string Wrapped(const std::u16string& text, const sf::Font& font, unsigned size, float room)
{
    std::u16string wrapped;
    std::u16string line;
    std::size_t from = 0;
    while (from <= text.size())
    {
        std::size_t space = text.find(u' ', from);
        if (space == std::u16string::npos)
            space = text.size();
        const std::u16string word = text.substr(from, space - from);
        const std::u16string longer = line.empty() ? word : line + u" " + word;
        if (!line.empty() && sf::Text(ToSfString(longer), font, size).getLocalBounds().width > room)
        {
            wrapped += line + u"\n";
            line = word;
        }
        else
        {
            line = longer;
        }
        from = space + 1;
    }
    return wrapped + line;
}

std::u16string MeanText(const MeanTime& mean)
{
    return mean.answers == 0 ? u"—" : TenthsText(mean.milliseconds);
}
}

void CPracticeMode::Activate(sf::RenderWindow* window)
{
    if (window == nullptr)
        return;
    OpenProgramWindow(*window, WINDOW_SIZE, ToSfString(WINDOW_TITLE), sf::Style::Titlebar);

    // Without its pictures the drill still runs on what could be loaded rather than stopping the program.
    LoadBackground(m_services.resources, *window, m_picBackground, m_sprBackground, PRACTICE_PICTURE);
    SetUpButtonSprites(m_sprBack, m_sprBackHover, m_picBackground, BACK_BUTTON);
    SetUpButtonSprites(m_sprToggle, m_sprToggleHover, m_picBackground, TOGGLE_BUTTON);
    // The player's colours: the standard pictures, or the colour-vision aid's, of the same layout.
    const bool aid = m_services.settings.Get().colours == ColourSet::Aid;
    const auto& sheets = aid ? AID_CARD_SHEETS : CARD_SHEETS;
    m_picTokens.Load(m_services.resources, PictureFormat::Png, aid ? AID_TOKENS_PICTURE : TOKENS_PICTURE, *window, true);
    LoadFontResource(m_services.resources, m_font);
    for (std::size_t i = 0; i < m_sprTokens.size(); ++i)
    {
        SetUpPlainSprite(m_sprTokens[i], m_picTokens, TOKENS[i].picture, TopLeft(TOKENS[i].area));
        SetUpHoverSprite(m_sprTokensHover[i], m_picTokens, TOKENS[i].picture, TopLeft(TOKENS[i].area));
        m_shpKeys[i].setRadius(KEY_RADIUS);
        m_shpKeys[i].setFillColor(INK);
        m_shpKeys[i].setPosition(TopLeft(TOKENS[i].area) + sf::Vector2f(2.f, 2.f));
        SetUpText(m_txtKeys[i], m_font, KEY_SIZE, TopLeft(TOKENS[i].area) + sf::Vector2f(11.f, 5.f));
        m_txtKeys[i].setString(ToSfString(TOKENS[i].keyName));
        m_txtKeys[i].setFillColor(sf::Color::White);
    }
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet)
    {
        if (!m_sheets[sheet].Load(m_services.resources, PictureFormat::Jpg, sheets[sheet].number, *window, false))
            continue;
        for (int card = sheets[sheet].firstCard; card <= sheets[sheet].lastCard; ++card)
        {
            ShowPart(m_sprCards[card], m_sheets[sheet], CardCell(card).cell);
            m_sprCards[card].setPosition(CARD_POSITION);
        }
    }
    for (sf::RectangleShape* mark : {&m_shpRightMark, &m_shpWrongMark})
    {
        mark->setSize({TOKENS[0].area.width - 2.f * MARK_THICKNESS, TOKENS[0].area.height - 2.f * MARK_THICKNESS});
        mark->setFillColor(sf::Color::Transparent);
        mark->setOutlineThickness(MARK_THICKNESS);
    }
    m_shpRightMark.setOutlineColor(RIGHT);
    m_shpWrongMark.setOutlineColor(WRONG);
    SetUpText(m_txtExplanation, m_font, EXPLANATION_SIZE, EXPLANATION_POSITION);
    SetUpText(m_txtToggle, m_font, TOGGLE_SIZE, TOGGLE_TEXT_POSITION);
    SetUpText(m_txtCount, m_font, COUNT_SIZE, COUNT_POSITION);
    SetUpText(m_txtPrompt, m_font, PROMPT_SIZE, PROMPT_POSITION);
    m_shpSummarySheet.setSize(SUMMARY_SHEET);
    m_shpSummarySheet.setPosition(SUMMARY_POSITION);
    m_shpSummarySheet.setFillColor(sf::Color::White);
    m_shpSummarySheet.setOutlineColor(INK);
    m_shpSummarySheet.setOutlineThickness(3.f);
    LoadPointerCursors(m_cursorHand, m_cursorArrow);

    StartDrill();
}

void CPracticeMode::StartDrill()
{
    const auto seed = static_cast<std::uint32_t>(m_services.clock.Now());
    m_deal = DrillDeal(DrillWeights(m_services.log.Games()), seed);
    m_recorder.Begin(seed, GameKind::Practice);
    m_txtSummary.clear();
    m_sprImproved.clear();
    m_position = 0;
    m_chosen.reset();
    m_cardShownTick = m_services.clock.Now();
    ShowStatus();
}

int CPracticeMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    if (window == nullptr || event == nullptr || !window->isOpen())
        return MODE_NONE;
    if (event->type == sf::Event::KeyPressed && event->key.code == sf::Keyboard::Escape)
        return MODE_PROGRESS;

    const bool click = IsLeftRelease(event);
    if (click && Contains(BACK_BUTTON, PointerPosition(*window)))
        return MODE_PROGRESS;
    if (click && Contains(TOGGLE_BUTTON, PointerPosition(*window)))
    {
        m_explainAll = !m_explainAll;
        ShowStatus();
        return MODE_PRACTICE;
    }
    if (m_deal.empty())
        return MODE_PRACTICE;

    if (m_position == DRILL_CARDS)
    {
        if (click || IsNextKey(*event))
            StartDrill();
    }
    else if (m_chosen)
    {
        if (click || IsNextKey(*event))
            NextCard();
    }
    else if (click)
    {
        if (const Token* token = TokenAt(PointerPosition(*window)))
            Answer(token->code, AnswerInput::Click);
    }
    else if (event->type == sf::Event::KeyPressed)
    {
        if (const Token* token = TokenOfKey(event->key.code))
            Answer(token->code, AnswerInput::Key);
    }
    return MODE_PRACTICE;
}

void CPracticeMode::Answer(ObjectCode chosen, AnswerInput input)
{
    const std::uint32_t card = m_deal[m_position];
    // A card takes one answer: a wrong one is noted as the wrong token chosen before the card's answer.
    if (chosen != CARD_ANSWERS[card])
        m_recorder.OnWrongToken(chosen);
    m_recorder.OnCorrectAnswer(card, std::min<std::uint64_t>(m_services.clock.Now() - m_cardShownTick,
                                                             DRILL_LONGEST_COUNTED),
                               input);
    m_chosen = chosen;
    // A finished drill goes into the training log as soon as its last card is answered, marked as practice,
    // and counts in the next drill's deal; a log that cannot be written keeps it waiting for the next try.
    if (m_recorder.Answers().size() == DRILL_CARDS)
        m_services.log.Add(m_recorder.Finish(LocalTimeNow(), 0));
    ShowStatus();
}

void CPracticeMode::NextCard()
{
    m_chosen.reset();
    ++m_position;
    if (m_position == DRILL_CARDS)
    {
        ShowSummary();
        return;
    }
    m_cardShownTick = m_services.clock.Now();
    ShowStatus();
}

// The explanation, the toggle's words, the count of cards and the prompt for what the player can do next.
void CPracticeMode::ShowStatus()
{
    m_txtToggle.setString(ToSfString(m_explainAll ? EXPLAIN_ALL : EXPLAIN_WRONG));
    FitWidth(m_txtToggle, TOGGLE_ROOM);
    if (m_position == DRILL_CARDS)
    {
        m_txtCount.setString(ToSfString(u"Тренировка окончена"));
        m_txtPrompt.setString(ToSfString(LEAVE_PROMPT));
        m_txtExplanation.setString(ToSfString(AGAIN_PROMPT));
        m_txtExplanation.setFillColor(INK);
        return;
    }
    m_txtCount.setString(ToSfString(u"Карта " + UIntToWString(m_position + 1) + u" из " + UIntToWString(DRILL_CARDS)));
    if (!m_chosen)
    {
        m_txtExplanation.setString(ToSfString(ANSWER_HINT));
        m_txtExplanation.setFillColor(INK);
        m_txtPrompt.setString(ToSfString(LEAVE_PROMPT));
        return;
    }
    m_txtPrompt.setString(ToSfString(m_position + 1 == DRILL_CARDS ? LAST_PROMPT : NEXT_PROMPT));
    FitWidth(m_txtPrompt, PROMPT_ROOM);
    const int card = static_cast<int>(m_deal[m_position]);
    const bool right = *m_chosen == CARD_ANSWERS[card];
    const std::u16string verdict = right ? RIGHT_VERDICT : WRONG_VERDICT;
    const std::u16string shown = right && !m_explainAll ? verdict : verdict + u" " + ExplainCard(card, ColourWording::Plain);
    m_txtExplanation.setString(ToSfString(Wrapped(shown, m_font, EXPLANATION_SIZE, EXPLANATION_ROOM)));
    m_txtExplanation.setFillColor(right ? INK : WRONG);
}

void CPracticeMode::ShowSummary()
{
    const DrillSummary summary = SummariseDrill(m_recorder.Answers(), m_services.log.Games());
    m_txtSummary.clear();
    m_sprImproved.clear();
    AddSummaryText(SUMMARY_TITLE, 24, {SUMMARY_NAMES_X, 176.f});
    AddSummaryText(u"тренировка", SUMMARY_TEXT_SIZE - 2, {SUMMARY_DRILL_X - 20.f, SUMMARY_TOP});
    AddSummaryText(u"20 игр", SUMMARY_TEXT_SIZE - 2, {SUMMARY_SCORED_X, SUMMARY_TOP});
    float top = SUMMARY_TOP + SUMMARY_PITCH;
    const auto row = [&](const char16_t* name, const MeanTime& drill, const MeanTime& scored) {
        AddSummaryText(name, SUMMARY_TEXT_SIZE, {SUMMARY_NAMES_X, top});
        AddSummaryText(MeanText(drill), SUMMARY_TEXT_SIZE, {SUMMARY_DRILL_X, top});
        AddSummaryText(MeanText(scored), SUMMARY_TEXT_SIZE, {SUMMARY_SCORED_X, top});
        // A drill figure quicker than the games' is green.
        if (drill.answers > 0 && scored.answers > 0 && drill.milliseconds < scored.milliseconds)
            m_txtSummary[m_txtSummary.size() - 2].setFillColor(RIGHT);
        top += SUMMARY_PITCH;
    };
    for (std::size_t i = 0; i < summary.drill.byObject.size(); ++i)
        row(OBJECT_LABELS[i], summary.drill.byObject[i], summary.scored.byObject[i]);
    for (std::size_t i = 0; i < summary.drill.byClause.size(); ++i)
        row(CLAUSE_LABELS[i], summary.drill.byClause[i], summary.scored.byClause[i]);

    std::uint32_t wrong = 0;
    for (const CardAnswer& answer : m_recorder.Answers())
        wrong += answer.wrong.empty() ? 0 : 1;
    AddSummaryText(u"Ошибок: " + UIntToWString(wrong) + u" из " + UIntToWString(DRILL_CARDS), SUMMARY_TEXT_SIZE,
                   {SUMMARY_NAMES_X, top});

    AddSummaryText(IMPROVED_TITLE, SUMMARY_TEXT_SIZE, {IMPROVED_LEFT, SUMMARY_TOP});
    if (summary.improved.empty())
    {
        AddSummaryText(Wrapped(NONE_IMPROVED, m_font, SUMMARY_TEXT_SIZE, 360.f), SUMMARY_TEXT_SIZE,
                       {IMPROVED_LEFT, SUMMARY_TOP + SUMMARY_PITCH});
    }
    for (std::size_t i = 0; i < summary.improved.size(); ++i)
    {
        const ImprovedCard& improved = summary.improved[i];
        const sf::Vector2f position(IMPROVED_LEFT + IMPROVED_PITCH * i, IMPROVED_TOP);
        sf::Sprite card = m_sprCards[improved.card];
        card.scale(IMPROVED_SCALE, IMPROVED_SCALE);
        card.setPosition(position);
        m_sprImproved.push_back(card);
        AddSummaryText(TenthsText(improved.before) + u" → " + TenthsText(improved.now), SUMMARY_TEXT_SIZE - 2,
                       position + sf::Vector2f(0.f, CardCell(static_cast<int>(improved.card)).cell.height
                                                        * IMPROVED_SCALE + 8.f));
    }
    ShowStatus();
}

void CPracticeMode::AddSummaryText(const std::u16string& text, unsigned size, sf::Vector2f position)
{
    sf::Text shown(ToSfString(text), m_font, size);
    shown.setFillColor(INK);
    shown.setPosition(position);
    m_txtSummary.push_back(shown);
}

void CPracticeMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CPracticeMode::Draw(sf::RenderWindow* window)
{
    const sf::Vector2i pointer = PointerPosition(*window);
    bool overButton = DrawButton(*window, m_sprBack, m_sprBackHover, BACK_BUTTON, pointer);
    overButton = DrawButton(*window, m_sprToggle, m_sprToggleHover, TOGGLE_BUTTON, pointer) || overButton;
    DrawSharpText(*window, m_txtToggle);
    DrawSharpText(*window, m_txtCount);
    DrawSharpText(*window, m_txtPrompt);

    if (m_position == DRILL_CARDS)
    {
        window->draw(m_shpSummarySheet);
        for (const sf::Sprite& card : m_sprImproved)
            window->draw(card);
        for (const sf::Text& text : m_txtSummary)
            DrawSharpText(*window, text);
        DrawSharpText(*window, m_txtExplanation);
        ShowPointerCursor(*window, overButton, m_cursorHand, m_cursorArrow);
        return;
    }

    const bool answering = !m_chosen && !m_deal.empty();
    for (std::size_t i = 0; i < m_sprTokens.size(); ++i)
    {
        if (answering)
            overButton =
                DrawButton(*window, m_sprTokens[i], m_sprTokensHover[i], TOKENS[i].area, pointer) || overButton;
        else
            window->draw(m_sprTokens[i]);
        window->draw(m_shpKeys[i]);
        DrawSharpText(*window, m_txtKeys[i]);
    }
    if (!m_deal.empty())
    {
        const int card = static_cast<int>(m_deal[m_position]);
        window->draw(m_sprCards[card]);
        if (m_chosen)
        {
            const auto mark = [&](sf::RectangleShape& shape, ObjectCode code) {
                shape.setPosition(TopLeft(TokenOf(code).area) + sf::Vector2f(MARK_THICKNESS, MARK_THICKNESS));
                window->draw(shape);
            };
            mark(m_shpRightMark, CARD_ANSWERS[card]);
            if (*m_chosen != CARD_ANSWERS[card])
                mark(m_shpWrongMark, *m_chosen);
        }
    }
    DrawSharpText(*window, m_txtExplanation);
    ShowPointerCursor(*window, overButton, m_cursorHand, m_cursorArrow);
}

void CPracticeMode::Deactivate()
{
    m_picBackground.Release();
    m_picTokens.Release();
    for (CPicture& sheet : m_sheets)
        sheet.Release();
    m_sprCards = {};
    m_deal.clear();
    m_recorder.Begin(0, GameKind::Practice);
    m_txtSummary.clear();
    m_sprImproved.clear();
    m_position = 0;
    m_chosen.reset();
}

int CPracticeMode::GetCode()
{
    return MODE_PRACTICE;
}
