/*
 * Keys the screens by GetCode, so of two with the same code the later stays; a lookup inserts
 * nothing.
 */
#include "app/ScreenRegistry.hpp"

CScreenRegistry::CScreenRegistry(CGameMode& menu, std::initializer_list<CGameMode*> others) : m_menu(menu)
{
    for (CGameMode* screen : others)
        m_screens[screen->GetCode()] = screen;
}

CGameMode& CScreenRegistry::For(int code) const
{
    const auto registered = m_screens.find(code);
    return registered == m_screens.end() ? m_menu : *registered->second;
}
