#include "game/MainGameMode.hpp"

#include "assets/Assets.hpp"
#include "assets/Catalogue.hpp"
#include "platform/ProgramWindow.hpp"
#include "assets/NumberText.hpp"
#include "platform/ResourceIds.hpp"
#include "cards/Deal.hpp"
#include "game/Scoring.hpp"
#include "training/TrainingLog.hpp"
#include "records/RecordsTable.hpp"
#include "records/EnterNameDlg.hpp"
#include "ui/Layout.hpp"
#include "ui/Look.hpp"
#include "ui/ScreenParts.hpp"
#include "ui/Text.hpp"
#include "ui/Settings.hpp"
#include "ui/Titles.hpp"

namespace
{
// The buttons are cut from the background picture at the place where they are drawn.
const PixelRect MENU_BUTTON = Layout::GAME_MENU;
const PixelRect PAUSE_BUTTON = Layout::GAME_PAUSE;

const TokenTable TOKENS =
    TokensAt({Layout::GAME_GHOST, Layout::GAME_MOUSE, Layout::GAME_ARMCHAIR, Layout::GAME_BOTTLE, Layout::GAME_BOOK});

// Hides the card while a box is up, inside the white card frame of the background.
const sf::Vector2f COVER_POSITION(508.f, 191.f);
const sf::Vector2f COVER_SIZE(278.f, 391.f);

constexpr unsigned CARDS_LEFT_SIZE = 32;
const sf::Vector2f CARDS_LEFT_POSITION(506.f, 612.f);
const char16_t CARDS_LEFT_CAPTION[] = u"осталось карт: ";
constexpr unsigned POINTS_ON_OFFER_SIZE = 100;
const sf::Vector2f POINTS_ON_OFFER_POSITION(226.f, 660.f);
constexpr float POINTS_ON_OFFER_OUTLINE = 3.f;
constexpr unsigned SCORE_SIZE = 77;
const sf::Vector2f SCORE_POSITION(645.f, 690.f);

void ShowLoadError(CMessageBoxes& boxes, const sf::RenderWindow& window, const char16_t* text, const char16_t* caption)
{
    boxes.Show(window.getSystemHandle(), text, caption, BoxKind::Error);
}
}

CMainGameMode::CMainGameMode(const Services& services) : m_services(services), m_tokens(TOKENS) {}

void CMainGameMode::Activate(sf::RenderWindow* window)
{
    OpenProgramWindow(*window, CARD_SCREEN_SIZE, ToSfString(WINDOW_TITLE), sf::Style::Titlebar);

    if (!LoadBackground(m_services.resources, *window, m_picBackground, m_sprBackground, GAME_PICTURE))
        ShowLoadError(m_services.boxes, *window, u"Ошибка загрузки фона.", u"Ошибка 6075");
    SetUpButtonSprites(m_sprMenu, m_sprMenuHover, m_picBackground, MENU_BUTTON);
    SetUpButtonSprites(m_sprPause, m_sprPauseHover, m_picBackground, PAUSE_BUTTON);

    // The player's colours: the standard pictures, or the colour-vision aid's, of the same layout.
    const ColourSet colours = m_services.settings.Get().colours;

    // Without the tokens the game cannot be answered.
    if (!m_tokens.Load(m_services.resources, *window, colours))
    {
        ShowLoadError(m_services.boxes, *window, u"Ошибка загрузки жетонов.", u"Ошибка 6510");
        window->close();
        return;
    }

    if (!LoadFontResource(m_services.resources, m_font))
        ShowLoadError(m_services.boxes, *window, u"Ошибка загрузки текста.", u"Ошибка 1541");
    SetUpText(m_txtCardsLeft, m_font, CARDS_LEFT_SIZE, CARDS_LEFT_POSITION, sf::Color::Black);
    SetUpText(m_txtPointsOnOffer, m_font, POINTS_ON_OFFER_SIZE, POINTS_ON_OFFER_POSITION, sf::Color::Black);
    m_txtPointsOnOffer.setStyle(sf::Text::Bold);
    m_txtPointsOnOffer.setOutlineColor(sf::Color::White);
    m_txtPointsOnOffer.setOutlineThickness(POINTS_ON_OFFER_OUTLINE);
    SetUpText(m_txtScore, m_font, SCORE_SIZE, SCORE_POSITION, sf::Color::Black);
    m_pointsOnOffer = POINTS_ON_OFFER_AT_START;
    m_shpCover.setSize(COVER_SIZE);
    m_shpCover.setFillColor(sf::Color::White);
    m_shpCover.setPosition(COVER_POSITION);

    if (!m_cards.LoadCards(m_services.resources, *window, colours))
    {
        ShowLoadError(m_services.boxes, *window, u"Ошибка загрузки карт.", u"Ошибка 1287");
        window->close();
        return;
    }
    DealCards();
    m_cardShownTick = m_services.clock.Now();
    LoadPointerCursors(m_cursorHand, m_cursorArrow);
    m_countdownTick = m_services.clock.Now();
}

void CMainGameMode::DealCards()
{
    for (std::uint32_t card = 0; card < CARDS_PER_GAME; ++card)
        m_deal.push_back(card);
    m_currentCard = 0;
    const std::uint32_t seed = static_cast<std::uint32_t>(m_services.clock.Now());
    m_random.seed(seed);
    m_recorder.Begin(seed);
    ShuffleDeal(m_deal, m_random);
}

int CMainGameMode::HandleEvent(const sf::Event* event, sf::RenderWindow* window)
{
    if (window == nullptr || !window->isOpen())
        return MODE_NONE;
    int result = MODE_GAME;
    if (!IsLeftRelease(event))
        return result;

    // A release that opened a box is the player's answer to the box, never to the card: wherever the
    // box leaves the pointer (its OK button may lie over a token), no token is chosen.
    if (Contains(MENU_BUTTON, PointerPosition(*window)))
    {
        if (ShowBoxOverCard(window, u"Вы уверены, что хотите выйти в меню?\nВаши очки будут потеряны.",
                            BoxKind::Question))
            return MODE_MENU;
        return result;
    }
    if (Contains(PAUSE_BUTTON, PointerPosition(*window)))
    {
        ShowBoxOverCard(window, u"Пауза!", BoxKind::Plain);
        return result;
    }

    const Token* chosen = m_tokens.TokenAt(PointerPosition(*window));
    if (chosen == nullptr || m_deal.empty())
        return result;
    if (chosen->code == m_cards.CardAt(m_deal[m_currentCard]).answer)
        return OnCorrectAnswer(window);
    m_recorder.OnWrongToken(chosen->code);
    m_score = ScoreAfterPenalty(m_score);
    m_services.boxes.Beep(BeepKind::Error);
    return result;
}

bool CMainGameMode::ShowBoxOverCard(sf::RenderWindow* window, const char16_t* text, BoxKind kind)
{
    window->draw(m_shpCover);
    window->display();
    // The answer clock runs on under the box, for the score; the log's time for the card leaves the box out.
    const std::uint64_t opened = m_services.clock.Now();
    const bool answer = m_services.boxes.Show(window->getSystemHandle(), text, BOX_TITLE, kind);
    m_recorder.OnBox(m_services.clock.Now() - opened);
    return answer;
}

int CMainGameMode::OnCorrectAnswer(sf::RenderWindow* window)
{
    const std::uint64_t now = m_services.clock.Now();
    const std::uint64_t elapsed = now - m_cardShownTick;
    m_score += AwardFor(elapsed);
    m_recorder.OnCorrectAnswer(m_deal[m_currentCard], elapsed);
    m_pointsOnOffer = POINTS_ON_OFFER_AT_START;
    m_countdownTick = now;
    m_cardShownTick = now;
    if (m_currentCard + 1 < CARDS_PER_GAME)
    {
        ++m_currentCard;
        return MODE_GAME;
    }
    // The last card stays on show behind the game-over sequence and whatever screen comes next.
    // The log is the player's own notebook: a game whose line cannot be written now is kept until a later
    // game's can be, with no box to break into the game-over sequence.
    m_services.log.Add(m_recorder.Finish(LocalTimeNow(), m_score));
    // The final score beside the last card is drawn and shown before the first box: the boxes block the loop,
    // so no later frame could show it.
    DrawBackground(window);
    Draw(window);
    window->display();
    return OnGameOver(window);
}

int CMainGameMode::OnGameOver(sf::RenderWindow* window)
{
    const sf::WindowHandle owner = window->getSystemHandle();
    m_services.boxes.Show(owner, u"Игра окончена.", BOX_TITLE, BoxKind::Information);

    // The table and the dialog know whole points only.
    const std::uint32_t points = WholePoints(m_score);
    if (EarnsPoorPlayRemark(points))
        m_services.boxes.Show(owner, u"Ну как же Вы так плохо играете?! Что ж так мало очков?!", BOX_TITLE,
                              BoxKind::Warning);

    if (!QualifiesForRecords(m_services.data, points))
    {
        m_services.boxes.Show(owner, u"К сожалению, Вы не попали в таблицу рекордов.\nНадо лучше играть!",
                              BOX_TITLE, BoxKind::Warning);
        return MODE_RECORDS;
    }

    // A dismissed dialog stores nothing and still leads to the table.
    CEnterNameDlg dialog(m_services.nameDialog, m_services.boxes);
    dialog.m_scoreText = u"Поздравляем! Ваш счёт: " + IntToWString(static_cast<std::int32_t>(points));
    if (dialog.ShowModal(owner) == NAME_ACCEPTED && !AddRecord(m_services.data, dialog.GetName(), points))
    {
        m_services.boxes.Show(owner, u"Ошибка сохранения рекорда.", u"Ошибка 213", BoxKind::Error);
        return MODE_MENU;
    }
    return MODE_RECORDS;
}

int CMainGameMode::GetCode()
{
    return MODE_GAME;
}

void CMainGameMode::DrawBackground(sf::RenderWindow* window)
{
    window->draw(m_sprBackground);
}

void CMainGameMode::Draw(sf::RenderWindow* window)
{
    const sf::Vector2i pointer = PointerPosition(*window);
    const bool overMenu = DrawButton(*window, m_sprMenu, m_sprMenuHover, MENU_BUTTON, pointer);
    const bool overPause = DrawButton(*window, m_sprPause, m_sprPauseHover, PAUSE_BUTTON, pointer);
    // The tokens do not change the cursor.
    m_tokens.Draw(*window, pointer, true);

    // After an activation that ended early there is no deal and so no card to show.
    if (!m_deal.empty())
        window->draw(m_cards.CardAt(m_deal[m_currentCard]).sprite);

    const std::uint64_t cardsLeft = m_deal.size() - m_currentCard;
    m_txtPointsOnOffer.setString(UIntToString(m_pointsOnOffer));
    m_pointsOnOfferDrawn = m_pointsOnOffer;
    m_txtCardsLeft.setString(ToSfString(CARDS_LEFT_CAPTION + UInt64ToWString(cardsLeft)));
    m_txtScore.setString(UIntToString(WholePoints(m_score)));
    DrawSharpText(*window, m_txtCardsLeft);
    DrawSharpText(*window, m_txtPointsOnOffer);
    DrawSharpText(*window, m_txtScore);

    ShowPointerCursor(*window, overMenu || overPause, m_cursorHand, m_cursorArrow);
    StepCountdown();
}

void CMainGameMode::StepCountdown()
{
    const Countdown next = ::StepCountdown({m_pointsOnOffer, m_countdownTick}, m_services.clock.Now());
    m_pointsOnOffer = next.pointsOnOffer;
    m_countdownTick = next.lastStepTick;
}

std::uint64_t CMainGameMode::NextChangeIn()
{
    // The countdown steps at the end of a frame, so a step it took then is not on screen yet.
    if (m_pointsOnOfferDrawn != m_pointsOnOffer)
        return 0;
    return NextCountdownStepIn({m_pointsOnOffer, m_countdownTick}, m_services.clock.Now()).value_or(NO_CHANGE_OF_ITS_OWN);
}

void CMainGameMode::Deactivate()
{
    m_picBackground.Release();
    m_cards.Release();
    m_deal.clear();
    m_score = 0;
    m_currentCard = 0;
}
