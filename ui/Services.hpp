#pragma once

#include "assets/Assets.hpp"
#include "platform/Clock.hpp"
#include "platform/MessageBoxes.hpp"
#include "platform/NameDialog.hpp"
#include "platform/PlayerData.hpp"

// What the screens use of the world outside the window, built once by the start routine (the system's
// own) or by a test (its stand-ins) and handed to every screen it makes.
struct Services
{
    CClock& clock;                 // the answer clock and the seed of a deal
    CMessageBoxes& boxes;          // the modal message boxes and the system sounds
    CNameDialogRunner& nameDialog; // the dialog that asks for a name for the records table
    CPlayerData& data;             // the player's files: the records file and the training log
    CResourceSource& resources;    // the embedded pictures and font
};
