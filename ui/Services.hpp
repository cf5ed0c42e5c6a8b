#pragma once

#include "assets/Assets.hpp"
#include "platform/Clock.hpp"
#include "platform/MessageBoxes.hpp"
#include "platform/NameDialog.hpp"
#include "platform/PlayerData.hpp"
#include "ui/Settings.hpp"

// The training log's keeper, which lives on a floor above the screens' parts (training/TrainingLog.hpp).
class CTrainingLog;

// What the screens use of the world outside the window, built once by the start routine (the system's
// own) or by a test (its stand-ins) and handed to every screen it makes.
struct Services
{
    CClock& clock;                 // the answer clock and the seed of a deal
    CMessageBoxes& boxes;          // the modal message boxes and the system sounds
    CNameDialogRunner& nameDialog; // the dialog that asks for a name for the records table
    CPlayerData& data;             // the player's files, for the records file
    CTrainingLog& log;             // the one keeper of the training log: its games and those waiting
    CSettingsFile& settings;       // the one keeper of the player's settings
    CResourceSource& resources;    // the embedded pictures and font
};
