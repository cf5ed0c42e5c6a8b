#pragma once

#include "ui/GameMode.hpp"

#include <initializer_list>
#include <map>

// The screens of a run by their codes: each under its own code, and the menu the screen of every code that
// names no other, as an answer outside the codes brings the menu back. It only points at the screens: the start
// routine makes each once, and each lives for the whole run.
class CScreenRegistry
{
public:
    // The menu and the other screens, each registered under the code it answers to GetCode.
    CScreenRegistry(CGameMode& menu, std::initializer_list<CGameMode*> others = {});

    // The screen a run starts with.
    CGameMode& Menu() const { return m_menu; }

    // The screen an answer chooses: the one registered under it, else the menu.
    CGameMode& For(int code) const;

private:
    CGameMode& m_menu;
    std::map<int, CGameMode*> m_screens;
};
