#pragma once

#include "driver/Driver.h"
#include "support/Syndicate.h"
#include "support/TempFolder.h"

namespace Vorsa {

/// A launched game with thirty managed floors in each of the four locations.
struct Empire {
    Empire() : game(OptionsIn(folder), ParseIsoTime(Driver::DefaultStart).value()) {
        game.SkipTutorial();
        for (const LocationData* location : Syndicate::Locations().GetAll()) Syndicate::Found(location->Type, 30);
    }

    static Options OptionsIn(const TempFolder& folder) {
        Options options;
        options.platform.dataDir = folder.Path();
        return options;
    }

    TempFolder folder;
    Driver game;
};

} // namespace Vorsa
