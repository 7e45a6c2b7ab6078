#pragma once

#include "driver/Driver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Vorsa {

/// The whole game on a new save, just launched and still at its logo; `game` plays it as a player would.
/// The tutorial and the strips are out of the way; see `Driver::SkipTutorial`.
class GameTest : public testing::Test {
protected:
    enum class Player { PastTutorial, New };

    explicit GameTest(Options options = {}, Player player = Player::PastTutorial)
        : game(InFolder(std::move(options)), ParseIsoTime(Driver::DefaultStart).value()) {
        if (player == Player::PastTutorial) game.SkipTutorial();
    }
    void TearDown() override { game.Quit(); }

    TempFolder dataFolder;
    Driver game;

private:
    Options InFolder(Options options) const {
        options.platform.dataDir = dataFolder.Path();
        return options;
    }
};

/// The same for a player who has the opening strips and the whole tutorial ahead, and every lock closed.
class NewPlayerTest : public GameTest {
protected:
    explicit NewPlayerTest(Options options = {}) : GameTest(std::move(options), Player::New) {}
};

} // namespace Vorsa
