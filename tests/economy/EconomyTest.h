#pragma once

#include "economy/wallet/PlayerState.h"
#include "support/GameTest.h"
#include "support/Syndicate.h"

namespace Vorsa {

/// A new game whose services are up and whose store is still empty.
class EconomyTest : public GameTest {
protected:
    EconomyTest() { AwaitContext(); }

    static VorsaDataHelper& Store() { return VorsaContext::DataHelper(); }

    void Relaunch(double secondsAway = 0) {
        game.Relaunch(secondsAway);
        AwaitContext();
    }

private:
    void AwaitContext() { game.Wait(0.1); }
};

} // namespace Vorsa
