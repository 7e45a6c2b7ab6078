#pragma once

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Find.h"
#include "support/GameTest.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

/// The game's services behind a scene that holds nothing but an empty interface.
class StageTest : public GameTest {
protected:
    explicit StageTest(Options options = {}) : GameTest(std::move(options)) {
        game.Wait(0.1);
        PerRun<ContentLibrary>().Define("Scenes/Stage",
                                        "children: [{name: Camera, Camera: {}}, {from: Templates/Interface}]");
        game.LoadScene("Stage");
    }

    static VorsaDialogsContainer& Dialogs() { return VorsaDialogsContainer::Current(); }

    /// Builds a node on the screen from content written in the test.
    Node& Make(const std::string& yaml) {
        const Template made(PerRun<ContentLibrary>().Define("inline" + std::to_string(++_defined), yaml));
        return made.Instantiate(Dialogs().GetNode().Find("./Screen"));
    }

private:
    int _defined = 0;
};

} // namespace Vorsa
