#pragma once

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/scene/Errors.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Vorsa {

/// An engine with an empty scene and none of the game. A test fails if a callback raised an error that it did not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    void TearDown() override { EXPECT_EQ(TakeError(), ""); }

    /// Builds a node from content written in the test.
    Node& Make(const std::string& yaml, Node* parent = nullptr) {
        return Template(PerRun<ContentLibrary>().Define("inline" + std::to_string(++_defined), yaml))
            .Instantiate(parent);
    }

    void Frame(float seconds = FrameSeconds) { engine.RunFrame(seconds); }
    void Wait(float seconds) {
        for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) Frame();
    }

    static std::string TakeError() { return std::exchange(PerRun<ErrorLog>(), {}).last; }

    Engine engine;

private:
    int _defined = 0;
};

} // namespace Vorsa
