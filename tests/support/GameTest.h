#pragma once

#include "driver/Driver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Vorsa {

/// The whole game on a new save, just launched and still at its logo; `game` plays it as a player would.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Options options = {})
        : game(InFolder(std::move(options)), ParseIsoTime(Driver::DefaultStart).value()) {}
    void TearDown() override { game.Quit(); }

    TempFolder dataFolder;
    Driver game;

private:
    Options InFolder(Options options) const {
        options.platform.dataDir = dataFolder.Path();
        return options;
    }
};

} // namespace Vorsa
