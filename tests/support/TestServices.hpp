#pragma once

#include "assets/Assets.hpp"
#include "support/TestDataFolder.hpp"
#include "ui/Services.hpp"

// The services a test hands its screens, built in one place: the player's files and their keepers are those
// of the test's own data folder, the clock, boxes and name dialog the test's stand-ins, and the pictures the
// executable's own unless the test gives a source of its own.
struct CTestServices : Services
{
    CTestServices(CTestDataFolder& folder, CClock& clock, CMessageBoxes& boxes, CNameDialogRunner& nameDialog,
                  CResourceSource& resources = ExecutableResources())
        : CTestServices(folder, folder.Log(), clock, boxes, nameDialog, resources)
    {
    }

    // With a keeper of the training log of its own over the folder, as a later run of the program has.
    CTestServices(CTestDataFolder& folder, CTrainingLog& log, CClock& clock, CMessageBoxes& boxes,
                  CNameDialogRunner& nameDialog, CResourceSource& resources = ExecutableResources())
        : Services{clock, boxes, nameDialog, folder.Data(), log, folder.SettingsFile(), resources}
    {
    }
};
