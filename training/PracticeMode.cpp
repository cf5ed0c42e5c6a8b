/*
 * Runs the practice drill screen: StartDrill deals a course from the training log, each answer
 * goes through the recorder into the course, and a finished drill ends in a summary drawn over the
 * tokens. HandleEvent moves between three states, held in m_chosen and m_summaryShown: waiting for
 * an answer, showing the answer's verdict, and showing the summary. The recorder owns the timed
 * answers and the course decides which card follows, so Answer must feed the recorder first and
 * pass its record on. ShowStatus rewrites the texts after each change of state, and Draw only
 * paints what has been prepared. Activate must have loaded the font, the pictures and the settings
 * before StartDrill runs, and Deactivate drops the drill again.
 */
#include "training/PracticeMode.hpp"

#include "assets/Assets.hpp"
#include "assets/Catalogue.hpp"
#include "assets/NumberText.hpp"
#include "cards/Explanation.hpp"
#include "training/Progress.hpp"
#include "platform/ProgramWindow.hpp"
#include "platform/ResourceIds.hpp"
#include "ui/Layout.hpp"
#include "ui/Look.hpp"
#include "ui/ScreenParts.hpp"
#include "ui/Text.hpp"
#include "ui/Titles.hpp"

#include <SFML/Window/Keyboard.hpp>

#include <algorithm>

namespace
{
// The buttons are cut from the background picture at the place where they are drawn.
const PixelRect BACK_BUTTON = Layout::PRACTICE_BACK;
const PixelRect TOGGLE_BUTTON = Layout::PRACTICE_TOGGLE;
const PixelRect SCOPE_BUTTON = Layout::PRACTICE_SCOPE;

const TokenTable TOKENS = TokensAt({Layout::PRACTICE_GHOST, Layout::PRACTICE_MOUSE, Layout::PRACTICE_ARMCHAIR,
                                     Layout::PRACTICE_BOTTLE, Layout::PRACTICE_BOOK});

// The keys 1 to 5, on the main row and on the keypad.
const sf::Keyboard::Key DIGIT_KEYS[] = {sf::Keyboard::Num1, sf::Keyboard::Num2, sf::Keyboard::Num3,
                                        sf::Keyboard::Num4, sf::Keyboard::Num5};
// Runs parallel to DIGIT_KEYS: the same index in both stands for the same token in TOKENS_BY_KEY,
// so the two lists must keep one order and one length.
const sf::Keyboard::Key KEYPAD_KEYS[] = {sf::Keyboard::Numpad1, sf::Keyboard::Numpad2, sf::Keyboard::Numpad3,
                                         sf::Keyboard::Numpad4, sf::Keyboard::Numpad5};

// The tokens in the order of their keys: as they are read, left to right along a row and the rows top to bottom,
// so the player finds a key's token without looking it up.
std::array<const Token*, TOKEN_COUNT> TokensByKey()
{
    std::array<const Token*, TOKEN_COUNT> order;
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = &TOKENS[i];
    // Tokens count as one row only when their tops are exactly equal. Of two tokens at top 100
    // with lefts 300 and 50, the second comes first; moved down to top 101, it would come after
    // the other.
    std::sort(order.begin(), order.end(), [](const Token* a, const Token* b) {
        return a->area.top != b->area.top ? a->area.top < b->area.top : a->area.left < b->area.left;
    });
    return order;
}

// Holds pointers into TOKENS, so TOKENS must be defined above it: within one source file such
// objects are initialised in the order they are written.
const std::array<const Token*, TOKEN_COUNT> TOKENS_BY_KEY = TokensByKey();

constexpr float MARK_THICKNESS = 6.f;

// Each token's key, in a navy disc at its top-left corner.
constexpr float KEY_RADIUS = 15.f;
constexpr unsigned KEY_SIZE = 20;

// The explanation's panel under the card and the tokens, painted in the background.
const sf::Vector2f EXPLANATION_POSITION(24.f, 614.f);
constexpr float EXPLANATION_ROOM = 852.f;
constexpr unsigned EXPLANATION_SIZE = 19;
const char16_t ANSWER_HINT[] = u"Нажмите на жетон или клавишу с его номером: 1–5.";
const char16_t RIGHT_VERDICT[] = u"Верно!";
const char16_t WRONG_VERDICT[] = u"Неверно.";

// The words of the two toggles, drawn on their painted buttons; at the summary the first starts a new drill.
constexpr unsigned TOGGLE_SIZE = 22;
constexpr float TOGGLE_PADDING = 20.f;
const char16_t EXPLAIN_ALL[] = u"Объяснять: все ответы";
const char16_t EXPLAIN_MISTAKES[] = u"Объяснять: только ошибки";
const char16_t NEW_DRILL[] = u"Новая тренировка — Enter";
const char16_t GAME_CARDS[] = u"Карты: 20 из игры и 5 других";
const char16_t WHOLE_DECK[] = u"Карты: все 60";

// Under the tokens: the count of cards, the time of the last answer against the usual, and what to do next.
const sf::Vector2f COUNT_POSITION(24.f, 534.f);
constexpr unsigned COUNT_SIZE = 22;
const sf::Vector2f TIME_POSITION(210.f, 534.f);
// Text wider than this is narrowed by FitWidth. The count to its left is not, so it has to fit by
// itself in the 186 pixels between 24 and 210.
constexpr float TIME_ROOM = 276.f;
const sf::Vector2f PROMPT_POSITION(24.f, 570.f);
constexpr unsigned PROMPT_SIZE = 16;
constexpr float PROMPT_ROOM = 466.f;
const char16_t ANSWER_PROMPT[] = u"Esc — выйти из тренировки";
const char16_t NEXT_PROMPT[] = u"Щелчок, пробел или Enter — следующая карта";
const char16_t LAST_PROMPT[] = u"Щелчок, пробел или Enter — итоги";

// Leaving a drill that has answers asks first, since they are not kept.
const char16_t LEAVE_QUESTION[] = u"Выйти из тренировки?\nОтветы на ";
const char16_t LEAVE_QUESTION_END[] = u" не сохранятся.";

// The summary: a sheet over the tokens and the card, on which nothing can be clicked.
const sf::Vector2f SUMMARY_POSITION(8.f, 168.f);
const sf::Vector2f SUMMARY_SHEET(884.f, 434.f);
const char16_t SUMMARY_TITLE[] = u"Итоги тренировки";
constexpr float SUMMARY_LEFT = 30.f;
constexpr float SUMMARY_ROOM = 840.f;
constexpr unsigned SUMMARY_TITLE_SIZE = 24;
constexpr unsigned SUMMARY_TEXT_SIZE = 19;
constexpr unsigned SUMMARY_NOTE_SIZE = 14;
constexpr float SUMMARY_VERDICT_TOP = 208.f;
constexpr float TABLE_TOP = 268.f;
constexpr float TABLE_PITCH = 30.f;
constexpr std::array<float, 4> TABLE_COLUMNS = {30.f, 220.f, 320.f, 420.f};
// Leaves room for the whole table: the headers stand at 268, the seven rows start at 298, and the
// last one stands at 298 + 6 × 30 = 478, ending at 508. One more row would run into the note.
constexpr float NOTE_TOP = 528.f;
const char16_t IMPROVED_TITLE[] = u"Заметно быстрее обычного:";
constexpr float IMPROVED_LEFT = 540.f;
constexpr float IMPROVED_ROOM = 330.f;
constexpr float IMPROVED_TOP = 300.f;
// Three cards stand at 540, 652 and 764. A fourth would start at 876, only 16 pixels short of the
// sheet's right edge at 892, so raising IMPROVED_CARDS_SHOWN needs a new layout here.
constexpr float IMPROVED_PITCH = 112.f;
constexpr float IMPROVED_SCALE = 0.4f;

const Token* TokenOfKey(sf::Keyboard::Key key)
{
    for (std::size_t i = 0; i < TOKENS_BY_KEY.size(); ++i)
    {
        if (key == DIGIT_KEYS[i] || key == KEYPAD_KEYS[i])
            return TOKENS_BY_KEY[i];
    }
    // Any other key gives null, which HandleEvent takes as no answer.
    return nullptr;
}

bool IsKey(const sf::Event& event, sf::Keyboard::Key key)
{
    // The type is tested first because the event's data is a union: its key part may be read only
    // for a key event.
    return event.type == sf::Event::KeyPressed && event.key.code == key;
}

bool IsNextKey(const sf::Event& event)
{
    return IsKey(event, sf::Keyboard::Space) || IsKey(event, sf::Keyboard::Enter) || IsKey(event, sf::Keyboard::Right);
}

// The text broken into lines at spaces so that none is wider than the room, as the font draws it.
std::u16string Wrapped(const std::u16string& text, const sf::Font& font, unsigned size, float room)
{
    std::u16string wrapped;
    std::u16string line;
    std::size_t from = 0;
    // The bound includes text.size() so that the last word, which has no space after it, is
    // handled and the loop then ends with from one past the end. An empty text makes one pass and
    // gives an empty result.
    while (from <= text.size())
    {
        std::size_t space = text.find(u' ', from);
        if (space == std::u16string::npos)
            space = text.size();
        const std::u16string word = text.substr(from, space - from);
        const std::u16string longer = line.empty() ? word : line + u" " + word;
        // The whole candidate line is measured, not the sum of its words. A single word wider than
        // the room stays unbroken on a line of its own, since an empty line takes whatever comes;
        // this also prevents a leading line break.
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

// The words centred on a painted button, narrowed to fit inside it.
void CentreOnButton(sf::Text& text, const PixelRect& button)
{
    // The same text object is reused for different words, so the scale left by an earlier, longer
    // one is cleared before the new words are fitted.
    text.setScale(1.f, 1.f);
    const float room = static_cast<float>(button.width) - 2.f * TOGGLE_PADDING;
    const sf::FloatRect bounds = text.getLocalBounds();
    const float width = std::min(bounds.width, room);
    // On a button 300 wide the room is 260: words 200 wide start 50 in from the left, while words
    // 400 wide count as 260 and start 20 in, to be narrowed afterwards. The bounds' own left and
    // top are subtracted because glyphs do not begin exactly at a text's origin. The height factor
    // centres the words a little above the middle.
    text.setPosition(static_cast<float>(button.left) + (static_cast<float>(button.width) - width) / 2.f - bounds.left,
                     static_cast<float>(button.top) + static_cast<float>(button.height) * 0.42f - bounds.top
                         - bounds.height / 2.f);
    FitWidth(text, room);
}

std::u16string SecondsText(double milliseconds)
{
    // Adding a half before the cast rounds to the nearest millisecond, as a median can fall
    // between two: 1249.5 becomes 1250. The time must not be negative.
    return TenthsText(static_cast<std::uint32_t>(milliseconds + 0.5)) + u" с";
}
}

CPracticeMode::CPracticeMode(const Services& services) : m_services(services), m_tokens(TOKENS) {}

void CPracticeMode::Activate(sf::RenderWindow* window)
{
    if (window == nullptr)
        return;
    OpenProgramWindow(*window, CARD_SCREEN_SIZE, ToSfString(WINDOW_TITLE), sf::Style::Titlebar);

    // Without its pictures the drill still runs on what could be loaded rather than stopping the program.
    LoadBackground(m_services.resources, *window, m_picBackground, m_sprBackground, PRACTICE_PICTURE);
    // The button sprites are cut from m_picBackground, so the background has to be loaded before
    // these calls.
    SetUpButtonSprites(m_sprBack, m_sprBackHover, m_picBackground, BACK_BUTTON);
    SetUpButtonSprites(m_sprToggle, m_sprToggleHover, m_picBackground, TOGGLE_BUTTON);
    SetUpButtonSprites(m_sprScope, m_sprScopeHover, m_picBackground, SCOPE_BUTTON);
    // The player's colours: the standard pictures, or the colour-vision aid's, of the same layout.
    m_settings = m_services.settings.Get();
    m_tokens.Load(m_services.resources, *window, m_settings.colours);
    LoadFontResource(m_services.resources, m_font);
    // The number printed follows the reading order, but the disc and its text are stored by the
    // token's code. If the token of code 3 is second in reading order, m_txtKeys[2] reads "2".
    for (std::size_t key = 0; key < TOKENS_BY_KEY.size(); ++key)
    {
        const Token& token = *TOKENS_BY_KEY[key];
        const std::size_t i = static_cast<std::size_t>(token.code) - 1;
        m_shpKeys[i].setRadius(KEY_RADIUS);
        m_shpKeys[i].setFillColor(INK);
        m_shpKeys[i].setPosition(TopLeft(token.area) + sf::Vector2f(2.f, 2.f));
        SetUpText(m_txtKeys[i], m_font, KEY_SIZE, TopLeft(token.area) + sf::Vector2f(11.f, 5.f), sf::Color::White);
        m_txtKeys[i].setString(ToSfString(UIntToWString(static_cast<std::uint32_t>(key + 1))));
    }
    // A sheet that cannot be loaded leaves its cards blank; the drill goes on with the others.
    for (std::size_t sheet = 0; sheet < SHEET_COUNT; ++sheet)
        m_cards.LoadCardSheet(sheet, m_services.resources, *window, m_settings.colours);
    for (sf::RectangleShape* mark : {&m_shpRightMark, &m_shpWrongMark})
    {
        // An outline of positive thickness grows outwards from the shape, so the shape is smaller
        // by one thickness on each side and the frame's outer edge meets the token's. The first
        // token's size serves for all five, which therefore need to be the same size.
        mark->setSize({TOKENS[0].area.width - 2.f * MARK_THICKNESS, TOKENS[0].area.height - 2.f * MARK_THICKNESS});
        mark->setFillColor(sf::Color::Transparent);
        mark->setOutlineThickness(MARK_THICKNESS);
    }
    m_shpRightMark.setOutlineColor(RIGHT);
    m_shpWrongMark.setOutlineColor(WRONG);
    SetUpText(m_txtExplanation, m_font, EXPLANATION_SIZE, EXPLANATION_POSITION, INK);
    SetUpText(m_txtToggle, m_font, TOGGLE_SIZE, TopLeft(TOGGLE_BUTTON), INK);
    SetUpText(m_txtScope, m_font, TOGGLE_SIZE, TopLeft(SCOPE_BUTTON), INK);
    SetUpText(m_txtCount, m_font, COUNT_SIZE, COUNT_POSITION, INK);
    SetUpText(m_txtTime, m_font, COUNT_SIZE, TIME_POSITION, INK);
    SetUpText(m_txtPrompt, m_font, PROMPT_SIZE, PROMPT_POSITION, INK);
    m_shpSummarySheet.setSize(SUMMARY_SHEET);
    m_shpSummarySheet.setPosition(SUMMARY_POSITION);
    m_shpSummarySheet.setFillColor(sf::Color::White);
    m_shpSummarySheet.setOutlineColor(INK);
    m_shpSummarySheet.setOutlineThickness(3.f);
    LoadPointerCursors(m_cursorHand, m_cursorArrow);

    // Comes last because it fills texts that need the font, the settings and the positions set
    // above.
    StartDrill();
}

void CPracticeMode::StartDrill()
{
    const auto seed = static_cast<std::uint32_t>(m_services.clock.Now());
    const std::vector<GameRecord>& log = m_services.log.Games();
    m_course = NextDrill(log, seed, m_scope);
    // Taken once, before the drill is played: Answer adds the finished drill to the log, and
    // references read after that would compare the drill partly with itself.
    m_references = ReferencesOf(log);
    // The record carries the seed the course was dealt from, so the two must be started together.
    m_recorder.Begin(seed, GameKind::Practice);
    m_boxMilliseconds = 0;
    m_txtSummary.clear();
    m_sprImproved.clear();
    m_answeredCard.reset();
    m_chosen.reset();
    m_summaryShown = false;
    // Read after the deal, so that the time spent reading the log and dealing is not charged to
    // the first card.
    m_cardShownTick = m_services.clock.Now();
    ShowStatus();
}

std::optional<std::uint32_t> CPracticeMode::GetCard() const
{
    if (!m_course)
        return std::nullopt;
    // The course moves to its next card as soon as it is given an answer, so while the verdict is
    // up the card on screen has to come from m_answeredCard.
    return m_answeredCard ? m_answeredCard : m_course->Card();
}

std::uint32_t CPracticeMode::GetPosition() const
{
    return m_course ? m_course->Position() : 0;
}

// Returns the mode to go on with: MODE_PRACTICE to stay, MODE_PROGRESS to leave. The order of the
// tests matters, since the buttons are tried before a click can count as an answer or as a step to
// the next card.
int CPracticeMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    if (window == nullptr || event == nullptr || !window->isOpen())
        return MODE_NONE;
    // For this short time the summary ignores input, Escape included, so that a hurried second
    // press after the last card neither leaves nor starts a new drill before the figures are seen.
    if (m_summaryShown && m_services.clock.Now() - m_summaryShownTick < PRACTICE_SUMMARY_PAUSE_MS)
        return MODE_PRACTICE;

    const bool click = IsLeftRelease(event);
    const sf::Vector2i pointer = PointerPosition(*window);
    if (IsKey(*event, sf::Keyboard::Escape) || (click && Contains(BACK_BUTTON, pointer)))
        return Leave(*window);
    if (click && Contains(SCOPE_BUTTON, pointer))
    {
        // Changed during a drill or at the summary, the scope first takes effect in the next
        // StartDrill. Deactivate does not reset it, so the choice outlasts a visit to this screen.
        m_scope = m_scope == DrillScope::GameCards ? DrillScope::WholeDeck : DrillScope::GameCards;
        // A drill not begun is dealt again in the new scope; one under way keeps its cards.
        if (!m_summaryShown && GetPosition() == 0)
            StartDrill();
        ShowStatus();
        return MODE_PRACTICE;
    }
    // Answer and NextCard use the course without testing it, so nothing below may run without one.
    if (!m_course)
        return MODE_PRACTICE;

    if (m_summaryShown)
    {
        // The summary leaves only by its own button or key.
        if ((click && Contains(TOGGLE_BUTTON, pointer)) || IsKey(*event, sf::Keyboard::Enter))
            StartDrill();
        return MODE_PRACTICE;
    }
    if (click && Contains(TOGGLE_BUTTON, pointer))
    {
        // A copy of the current settings with one field changed, so that saving it keeps the
        // player's colours and other choices.
        Settings chosen = m_settings;
        chosen.explain = ExplainsEveryAnswer() ? ExplainedAnswers::Mistakes : ExplainedAnswers::All;
        // A choice that cannot be kept still holds for this visit.
        m_services.settings.Save(chosen);
        m_settings = chosen;
        // If a verdict is on screen, a right answer's explanation appears or disappears at once.
        ShowStatus();
        return MODE_PRACTICE;
    }
    // A card with its answer chosen takes only the step onward: a click anywhere but on the
    // buttons, or a next key. The digit keys do nothing until the next card is up, so a double
    // press cannot answer it unseen.
    if (m_chosen)
    {
        if (click || IsNextKey(*event))
            NextCard();
    }
    else if (click)
    {
        if (const Token* token = m_tokens.TokenAt(pointer))
            Answer(token->code, AnswerInput::Click);
    }
    else if (event->type == sf::Event::KeyPressed)
    {
        if (const Token* token = TokenOfKey(event->key.code))
            Answer(token->code, AnswerInput::Key);
    }
    return MODE_PRACTICE;
}

// Leaving a drill under way asks first; the time the question is up is not the card's.
int CPracticeMode::Leave(sf::RenderWindow& window)
{
    const std::uint32_t answered = GetPosition();
    // With no answer given there is nothing to lose, and by the time the summary is up the drill
    // has already been handed to the log.
    if (m_summaryShown || answered == 0)
        return MODE_PROGRESS;
    const std::uint64_t asked = m_services.clock.Now();
    // CountedText gets the three Russian forms of the noun, as used after 1, 2 and 5. A true
    // result means the player chose to leave.
    if (m_services.boxes.Show(window.getSystemHandle(),
                              LEAVE_QUESTION + CountedText(answered, u"карту", u"карты", u"карт") + LEAVE_QUESTION_END,
                              BOX_TITLE, BoxKind::Question))
        return MODE_PROGRESS;
    // Over a card already answered the question costs nothing: the next card's time starts when it shows.
    if (!m_chosen)
    {
        // The question's time is noted in two places: the recorder takes it off the card's time,
        // and m_boxMilliseconds raises the limit that Answer applies before the recorder does so.
        m_recorder.OnBox(m_services.clock.Now() - asked);
        m_boxMilliseconds += m_services.clock.Now() - asked;
    }
    return MODE_PRACTICE;
}

// Called only with a course in play and no answer chosen yet, which HandleEvent ensures.
void CPracticeMode::Answer(ObjectCode chosen, AnswerInput input)
{
    // Read before the course is given the answer, since afterwards Card() names the next card.
    const std::uint32_t card = m_course->Card();
    // A card takes one answer: a wrong one is noted as the wrong token chosen before the card's answer. A card
    // is timed up to DRILL_LONGEST_COUNTED, the time of the question before leaving left out.
    if (chosen != CARD_ANSWERS[card])
        m_recorder.OnWrongToken(chosen);
    // The limit includes the question's time because the recorder subtracts it afterwards. A card
    // up for 50000 ms, 15000 of them under the question, is cut to 45000 and recorded as 30000; a
    // plain limit of 30000 would leave only 15000.
    m_recorder.OnCorrectAnswer(
        card, std::min<std::uint64_t>(m_services.clock.Now() - m_cardShownTick, DRILL_LONGEST_COUNTED + m_boxMilliseconds),
        input);
    m_boxMilliseconds = 0;
    // The course gets the recorder's finished record, with the wrong token and the time already
    // reduced, so both judge the card by the same figures. The recorder must therefore be told
    // first.
    m_course->Answer(m_recorder.Answers().back());
    m_answeredCard = card;
    m_chosen = chosen;
    // A finished drill goes into the training log as soon as its last card is answered, marked as practice, and
    // counts in the next drill's deal; a log that cannot be written keeps it waiting for the next try.
    if (m_course->Finished())
        m_services.log.Add(m_recorder.Finish(LocalTimeNow(), 0));
    ShowStatus();
}

void CPracticeMode::NextCard()
{
    // m_chosen and m_answeredCard are set together in Answer and cleared together here; ShowStatus
    // reads the second whenever the first is set.
    m_chosen.reset();
    m_answeredCard.reset();
    if (m_course->Finished())
    {
        ShowSummary();
        return;
    }
    // The clock starts only now, so the time spent reading the last explanation counts for no
    // card.
    m_cardShownTick = m_services.clock.Now();
    ShowStatus();
}

// "1,2 с — обычно 2,8 с": the card's usual time with this input, or without one the player's usual time.
std::u16string CPracticeMode::TimeAgainstUsual(const CardAnswer& answer) const
{
    // The player's general figure is only the fallback: if it is 2800 ms but this card has its own
    // median of 2100 with the same input, the text compares with 2,1.
    std::optional<double> usual = m_course->UsualTime(answer.input);
    if (const std::optional<CardReference>& reference = m_references.Of(answer.card, answer.input))
        usual = reference->median;
    const std::u16string time = SecondsText(answer.milliseconds);
    return usual ? time + u" — обычно " + SecondsText(*usual) : time;
}

// The explanation, the toggles' words, the count of cards, the last answer's time and the prompt for what the
// player can do next.
void CPracticeMode::ShowStatus()
{
    m_txtToggle.setString(ToSfString(m_summaryShown          ? NEW_DRILL
                                     : ExplainsEveryAnswer() ? EXPLAIN_ALL
                                                             : EXPLAIN_MISTAKES));
    CentreOnButton(m_txtToggle, TOGGLE_BUTTON);
    m_txtScope.setString(ToSfString(m_scope == DrillScope::GameCards ? GAME_CARDS : WHOLE_DECK));
    CentreOnButton(m_txtScope, SCOPE_BUTTON);
    // Emptied first, so that a wrong answer, which gets no time, does not keep the one shown for
    // an earlier card.
    m_txtTime.setString("");
    // At the summary the explanation line belongs to ShowSummary, which sets it just before
    // calling here; returning now keeps its words.
    if (m_summaryShown || !m_course)
        return;
    // The course counts the answered card at once, while the screen stays on it. After the seventh
    // answer Position() is 7, less 1 for the verdict, and the text still says 7; it says 8 when
    // the next card is up.
    const std::uint32_t position = m_course->Position() - (m_chosen ? 1 : 0);
    m_txtCount.setString(ToSfString(u"Карта " + UIntToWString(position + 1) + u" из " + UIntToWString(DRILL_CARDS)));
    if (!m_chosen)
    {
        m_txtExplanation.setString(ToSfString(ANSWER_HINT));
        m_txtExplanation.setFillColor(INK);
        m_txtPrompt.setString(ToSfString(ANSWER_PROMPT));
        return;
    }
    m_txtPrompt.setString(ToSfString(m_course->Finished() ? LAST_PROMPT : NEXT_PROMPT));
    FitWidth(m_txtPrompt, PROMPT_ROOM);
    const int card = static_cast<int>(*m_answeredCard);
    const CardAnswer& answer = m_course->Answers().back();
    const bool right = IsRight(answer);
    const ColourWording wording = m_settings.colours == ColourSet::Aid ? ColourWording::WithMarks : ColourWording::Plain;
    // A wrong answer is explained whatever the toggle says; the toggle only decides whether a
    // right one gets more than its verdict. This text is built in both cases and replaced below
    // for a right answer.
    std::u16string shown = WRONG_VERDICT + (u" " + ExplainWrongToken(card, *m_chosen, wording));
    if (right)
    {
        shown = ExplainsEveryAnswer() ? RIGHT_VERDICT + (u" " + ExplainCard(card, wording)) : RIGHT_VERDICT;
        m_txtTime.setString(ToSfString(TimeAgainstUsual(answer)));
        FitWidth(m_txtTime, TIME_ROOM);
    }
    m_txtExplanation.setString(ToSfString(Wrapped(shown, m_font, EXPLANATION_SIZE, EXPLANATION_ROOM)));
    m_txtExplanation.setFillColor(right ? INK : WRONG);
}

void CPracticeMode::ShowSummary()
{
    m_summaryShown = true;
    m_summaryShownTick = m_services.clock.Now();
    // Finish leaves the recorder unchanged, so this second record serves only for the figures and
    // adds nothing to the log.
    const DrillSummary summary = SummariseDrill(m_recorder.Finish(LocalTimeNow(), 0), m_references);
    m_txtSummary.clear();
    m_sprImproved.clear();

    AddSummaryText(SUMMARY_TITLE, SUMMARY_TITLE_SIZE, {SUMMARY_LEFT, 176.f});
    std::u16string verdict;
    switch (summary.all.verdict)
    {
    case Verdict::None:
        verdict = u"Сравнивать пока не с чем: ни на одну из этих карт нет трёх прежних верных ответов тем же "
                  u"способом.";
        break;
    case Verdict::Quicker:
        // A gain is a ratio below 1, so the high end of the range is the smaller gain and is
        // written first: a ratio of 0.80 between 0.70 and 0.90 is a gain of 20 %, from 10 to 30.
        // The slower case keeps low before high.
        verdict = u"Быстрее обычного на " + PercentChange(summary.ratio) + u" % (от " + PercentChange(summary.ratioHigh)
                  + u" до " + PercentChange(summary.ratioLow) + u" %).";
        break;
    case Verdict::Slower:
        verdict = u"Медленнее обычного на " + PercentChange(summary.ratio) + u" % (от " + PercentChange(summary.ratioLow)
                  + u" до " + PercentChange(summary.ratioHigh) + u" %).";
        break;
    case Verdict::Same:
        // Both ends carry their signs, because here the range can lie on either side of the usual:
        // 0.95 to 1.08 is a change from −5 to +8.
        verdict = u"Как обычно: разница " + SignedPercentChange(summary.ratioLow) + u"…"
                  + SignedPercentChange(summary.ratioHigh) + u" % — в пределах обычного разброса.";
        break;
    }
    AddSummaryText(Wrapped(verdict, m_font, SUMMARY_TEXT_SIZE, SUMMARY_ROOM), SUMMARY_TEXT_SIZE,
                   {SUMMARY_LEFT, SUMMARY_VERDICT_TOP});
    // Colours the text added last, so no other text may be added between the verdict and this
    // test.
    if (summary.all.verdict == Verdict::Quicker)
        m_txtSummary.back().setFillColor(RIGHT);

    const std::array<const char16_t*, 4> headers = {u"", u"сейчас, с", u"обычно, с", u"ошибки"};
    for (std::size_t column = 1; column < headers.size(); ++column)
        AddSummaryText(headers[column], SUMMARY_NOTE_SIZE + 1, {TABLE_COLUMNS[column], TABLE_TOP});
    float top = TABLE_TOP + TABLE_PITCH;
    // Each call writes one table line at top and moves it down by one pitch, so the order of the
    // calls is the order of the rows.
    const auto row = [&](const char16_t* name, const SummaryRow& figures) {
        AddSummaryText(name, SUMMARY_TEXT_SIZE, {TABLE_COLUMNS[0], top});
        // Compared, both times are over the same right answers; otherwise only the drill's own.
        const bool compared = figures.compared.answers > 0;
        // With 5 right answers of which 3 have a reference, both time columns cover those 3, so
        // the two means can be set side by side. With no references the first covers all 5 and the
        // second shows a dash.
        const MeanTime& now = compared ? figures.compared : figures.right;
        AddSummaryText(now.answers == 0 ? u"—" : TenthsText(now.milliseconds), SUMMARY_TEXT_SIZE,
                       {TABLE_COLUMNS[1], top});
        if (figures.verdict == Verdict::Quicker)
            m_txtSummary.back().setFillColor(RIGHT);
        AddSummaryText(compared ? TenthsText(figures.usual) : u"—", SUMMARY_TEXT_SIZE, {TABLE_COLUMNS[2], top});
        AddSummaryText(UIntToWString(figures.misses), SUMMARY_TEXT_SIZE, {TABLE_COLUMNS[3], top});
        top += TABLE_PITCH;
    };
    for (std::size_t i = 0; i < summary.byObject.size(); ++i)
        row(OBJECT_LABELS[i], summary.byObject[i]);
    for (std::size_t i = 0; i < summary.byClause.size(); ++i)
        row(CLAUSE_LABELS[i], summary.byClause[i]);

    // Where the usual times come from, in the numbers there are.
    const std::size_t clickGames = m_references.games[static_cast<std::size_t>(AnswerInput::Click)];
    const std::size_t keyDrills = m_references.games[static_cast<std::size_t>(AnswerInput::Key)];
    const std::u16string note =
        u"«Сейчас» и «обычно» — верные ответы на те же карты тем же способом; обычно — медиана последних верных "
        u"ответов на карту: мышью — "
        + (clickGames == 0 ? std::u16string(u"игр ещё не было")
                           : u"за " + CountedText(clickGames, u"игру", u"игры", u"игр"))
        + u", клавишами — "
        + (keyDrills == 0 ? std::u16string(u"тренировок ещё не было")
                          : u"за " + CountedText(keyDrills, u"тренировку", u"тренировки", u"тренировок"))
        + u". Ошибки в среднее время не входят.";
    AddSummaryText(Wrapped(note, m_font, SUMMARY_NOTE_SIZE, SUMMARY_ROOM), SUMMARY_NOTE_SIZE, {SUMMARY_LEFT, NOTE_TOP});

    AddSummaryText(IMPROVED_TITLE, SUMMARY_TEXT_SIZE, {IMPROVED_LEFT, TABLE_TOP});
    if (summary.improved.empty())
    {
        // An empty list has two meanings, told apart here: there was nothing to compare with, or
        // no card gained enough to be named.
        const char16_t* none = summary.all.verdict == Verdict::None
                                   ? u"Сравнивать не с чем."
                                   : u"Ни одна карта не вышла за свой обычный разброс.";
        AddSummaryText(Wrapped(none, m_font, SUMMARY_TEXT_SIZE, IMPROVED_ROOM), SUMMARY_TEXT_SIZE,
                       {IMPROVED_LEFT, IMPROVED_TOP});
    }
    for (std::size_t i = 0; i < summary.improved.size(); ++i)
    {
        const ImprovedCard& improved = summary.improved[i];
        const sf::Vector2f position(IMPROVED_LEFT + IMPROVED_PITCH * i, IMPROVED_TOP);
        // A copy, so that shrinking and moving it leaves alone the card sprite that Draw shows
        // during a drill. It still uses the texture held by m_cards, so it must not be drawn after
        // that is released.
        sf::Sprite card = m_cards.CardAt(improved.card).sprite;
        card.scale(IMPROVED_SCALE, IMPROVED_SCALE);
        card.setPosition(position);
        m_sprImproved.push_back(card);
        AddSummaryText(TenthsText(improved.before) + u" → " + TenthsText(improved.now), SUMMARY_NOTE_SIZE + 2,
                       position + sf::Vector2f(0.f, CardCell(static_cast<int>(improved.card)).cell.height
                                                        * IMPROVED_SCALE + 6.f));
    }
    m_txtExplanation.setString(ToSfString(u"Enter или кнопка внизу — новая тренировка; Esc или НАЗАД — к прогрессу."));
    m_txtExplanation.setFillColor(INK);
    // Called after m_summaryShown is set, so that the first button now offers a new drill.
    ShowStatus();
}

void CPracticeMode::AddSummaryText(const std::u16string& text, unsigned size, sf::Vector2f position)
{
    // Appends at the end, which callers rely on when they recolour back() straight afterwards.
    m_txtSummary.push_back(MakeText(text, m_font, size, position, INK));
}

void CPracticeMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CPracticeMode::Draw(sf::RenderWindow* window)
{
    const sf::Vector2i pointer = PointerPosition(*window);
    bool overButton = DrawButton(*window, m_sprBack, m_sprBackHover, BACK_BUTTON, pointer);
    // The call stands before the || on purpose: with overButton first, a pointer over an earlier
    // button would skip the call and leave this button undrawn.
    overButton = DrawButton(*window, m_sprToggle, m_sprToggleHover, TOGGLE_BUTTON, pointer) || overButton;
    overButton = DrawButton(*window, m_sprScope, m_sprScopeHover, SCOPE_BUTTON, pointer) || overButton;
    DrawSharpText(*window, m_txtToggle);
    DrawSharpText(*window, m_txtScope);
    DrawSharpText(*window, m_txtExplanation);

    if (m_summaryShown)
    {
        // Painted before the cards and texts that lie on it; the return below leaves out the
        // tokens and the drill's own card.
        window->draw(m_shpSummarySheet);
        for (const sf::Sprite& card : m_sprImproved)
            window->draw(card);
        for (const sf::Text& text : m_txtSummary)
            DrawSharpText(*window, text);
        ShowPointerCursor(*window, overButton, m_cursorHand, m_cursorArrow);
        return;
    }

    DrawSharpText(*window, m_txtCount);
    DrawSharpText(*window, m_txtTime);
    DrawSharpText(*window, m_txtPrompt);
    // The tokens are offered as clickable only while the card awaits its answer, matching what
    // HandleEvent accepts.
    const bool answering = !m_chosen && m_course;
    overButton = m_tokens.Draw(*window, pointer, answering) || overButton;
    for (std::size_t i = 0; i < TOKEN_COUNT; ++i)
    {
        window->draw(m_shpKeys[i]);
        DrawSharpText(*window, m_txtKeys[i]);
    }
    if (const std::optional<std::uint32_t> card = GetCard())
    {
        window->draw(m_cards.CardAt(*card).sprite);
        if (m_chosen)
        {
            const auto mark = [&](sf::RectangleShape& shape, ObjectCode code) {
                shape.setPosition(TopLeft(m_tokens.TokenOf(code).area) + sf::Vector2f(MARK_THICKNESS, MARK_THICKNESS));
                window->draw(shape);
            };
            // The right token is framed after either kind of answer, and the chosen one gets a
            // second frame only if it was wrong, so a right answer shows a single frame.
            mark(m_shpRightMark, CARD_ANSWERS[*card]);
            if (*m_chosen != CARD_ANSWERS[*card])
                mark(m_shpWrongMark, *m_chosen);
        }
    }
    ShowPointerCursor(*window, overButton, m_cursorHand, m_cursorArrow);
}

void CPracticeMode::Deactivate()
{
    m_picBackground.Release();
    m_tokens.Release();
    m_cards.Release();
    m_course.reset();
    // Starting an empty record drops the answers of an unfinished drill. The seed is only a
    // placeholder, as StartDrill begins the record again with the real one.
    m_recorder.Begin(0, GameKind::Practice);
    m_txtSummary.clear();
    m_sprImproved.clear();
    m_answeredCard.reset();
    m_chosen.reset();
    m_summaryShown = false;
}

int CPracticeMode::GetCode()
{
    return MODE_PRACTICE;
}
