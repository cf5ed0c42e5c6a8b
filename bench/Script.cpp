/*
 * Supplies the positions, key names, pointer paths and records that the benchmark works with.
 * Round turns a few corners into a closed path with one point a frame. Paths and records are built
 * on first use and returned by reference, so they stay valid while the program runs normally.
 */
#include "bench/Script.hpp"

namespace
{
// Points a frame between two corners of a hover round.
constexpr int HOVER_STEPS = 12;

std::vector<sf::Vector2i> Round(const std::vector<sf::Vector2i>& corners)
{
    std::vector<sf::Vector2i> path;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        const sf::Vector2i from = corners[i];
        const sf::Vector2i to = corners[(i + 1) % corners.size()];
        // Multiplying before dividing keeps the rounding from adding up: over a distance of 100,
        // step 11 gives 1100 / 12 = 91, where 100 / 12 * 11 would give 88. The far corner is left
        // to the next leg, so it is not visited twice; the menu's 8 corners make 96 points.
        for (int step = 0; step < HOVER_STEPS; ++step)
            path.push_back(from + (to - from) * step / HOVER_STEPS);
    }
    return path;
}
}

sf::Vector2i TokenCentre(ObjectCode code)
{
    switch (code)
    {
    case ObjectCode::Ghost:
        return {260, 440};
    case ObjectCode::Mouse:
        return {130, 280};
    case ObjectCode::Armchair:
        return {90, 440};
    case ObjectCode::Bottle:
        return {420, 440};
    case ObjectCode::Book:
        break;
    }
    return {340, 280};
}

const char* ScreenKey(BenchScreen screen)
{
    switch (screen)
    {
    case BenchScreen::Menu:
        return "menu";
    case BenchScreen::Game:
        return "game";
    case BenchScreen::Progress:
        return "progress";
    case BenchScreen::Practice:
        return "practice";
    case BenchScreen::Records:
        break;
    }
    return "records";
}

const std::vector<sf::Vector2i>& HoverPath(BenchScreen screen)
{
    static const std::vector<sf::Vector2i> menu =
        Round({{300, 300}, MENU_PLAY, {420, 200}, MENU_RECORDS, {420, 400}, MENU_EXIT, {300, 560}, {80, 80}});
    // Repeats the five points of TokenCentre as numbers, so a moved token has to be changed in
    // both places.
    static const std::vector<sf::Vector2i> game =
        Round({{650, 400}, {420, 440}, {340, 280}, {260, 440}, {130, 280}, {90, 440}, GAME_TO_MENU, {450, 150},
               {686, 76}});
    static const std::vector<sf::Vector2i> records =
        Round({{400, 200}, {400, 276}, {600, 325}, {300, 376}, {400, 600}, RECORDS_TO_MENU, {600, 880}});
    switch (screen)
    {
    case BenchScreen::Menu:
        return menu;
    case BenchScreen::Game:
    case BenchScreen::Progress:
    case BenchScreen::Practice:
        return game;
    case BenchScreen::Records:
        break;
    }
    return records;
}

const std::vector<BenchRecord>& BenchRecords()
{
    // A game of 25 cards earns at most 150 points.
    static const std::vector<BenchRecord> records = {
        {290, u"Аня"}, {280, u"Борис"}, {270, u"Варвара"}, {260, u"Глеб"}, {250, u"Дарья"},
        {240, u"Егор"}, {230, u"Жанна"}, {220, u"Захар"}, {210, u"Ирина"}, {200, u"Кирилл"},
    };
    return records;
}
