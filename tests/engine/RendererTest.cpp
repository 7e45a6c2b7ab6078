#include "engine/render/Screen.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

#include <filesystem>

#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Vorsa {
namespace {

/// The engine drawing into a window of its own, which keeps its picture.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        renderer.Attach(window.Surface());
        renderer.SetKeepsPicture(true);
    }
    /// Its textures go before the window's renderer does.
    ~RendererTest() override { renderer.Attach(nullptr); }

#ifdef __SANITIZE_ADDRESS__
    // The display's libraries keep what they allocate for a window until the process ends.
    __lsan::ScopedDisabler displayLibraries;
#endif
    Window window{PerRun<Screen>().pixels, Window::Place::Offscreen};
    Renderer& renderer = engine.GetRenderer();

    /// How a frame is shown from what was drawn before: from the kept picture, or drawn only where it changed over the
    /// last frame, which the window keeps.
    enum class Mending { FromPicture, OverTheLastFrame };
    void ExpectMendedFramesToMatchFramesDrawnAnew(Mending mending);
};

TEST_F(RendererTest, AFrameThatRepeatsTheLastIsNotDrawnAgainUntilSomethingChangesOrThePictureIsLost) {
    Node& sign = Make("name: Sign\nsize: [2, 1]\nImage: {picture: Kit/white, color: '#40a0ff'}\n");
    const auto drawn = [&] {
        engine.RunFrame(FrameSeconds, true);
        return engine.DrewAnew();
    };

    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn()) << "nothing moved";
    sign.SetLocalPosition({0.5f, 0});
    EXPECT_TRUE(drawn()) << "the sign moved";
    EXPECT_FALSE(drawn());
    renderer.Invalidate();
    EXPECT_TRUE(drawn()) << "the window lost its picture";

    // A shot of a frame that repeats the last is drawn, and shows the sign.
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "vorsa-repeated-frame.png";
    PerRun<Screen>().captureRequest = shot;
    EXPECT_TRUE(drawn());
    EXPECT_TRUE(std::filesystem::remove(shot));
    const Bitmap picture = renderer.ReadBack();
    EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](const Bitmap::Pixel& pixel) {
        return pixel.r == 0x40 && pixel.g == 0xa0 && pixel.b == 0xff;
    }));
}

TEST_F(RendererTest, AFrameThatDrawsNothingLeavesTheChoiceToMendAsItWas) {
    // Moved by half a pixel a frame, a layer over the whole screen changes all of it: mending never pays.
    Make("name: Camera\nCamera: {background: '#203040'}\n");
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame(FrameSeconds, true);
    // The camera shows 7.2 x 12.8 of the world, a hundred pixels each.
    Node& layer = Make("name: Layer\nsize: [8, 14]\nImage: {picture: Kit/white, color: '#80402080'}\n");
    int mended = 0;
    for (int frame = 0; frame < 120; ++frame) {
        layer.SetLocalPosition(layer.LocalPosition() + glm::vec2(0.005f, 0));
        engine.RunFrame(FrameSeconds, true);
        mended += renderer.Mended();
    }
    EXPECT_EQ(mended, 0);
}

void RendererTest::ExpectMendedFramesToMatchFramesDrawnAnew(Mending mending) {
    const auto mend = [&](bool on) {
        renderer.SetKeepsPicture(on && mending == Mending::FromPicture);
        renderer.SetDrawsOnlyChanges(on && mending == Mending::OverTheLastFrame);
    };
    Make("name: Camera\nCamera: {background: '#203040'}\n");
    // Translucent layers over most of the screen make a frame dear to draw anew; the background shows above and
    // below them. Small things turn and move over both, by an opaque one that stays, and an opaque one slides a
    // fraction of a pixel a frame, which cuts the layers behind it anew.
    for (const char* color : {"#80402080", "#2060a080", "#a0a02060"})
        Make(fmt::format("name: Layer\nsize: [8, 9]\nImage: {{picture: Kit/white, color: '{}'}}\n", color));
    Make("name: Still\nat: [-2, 3]\nsize: [2, 2]\nImage: {picture: Kit/white, color: '#ff8000'}\n");
    Node& slider = Make("name: Slider\nat: [1, 1]\nsize: [1.5, 1.2]\nImage: {picture: Kit/white, color: '#c03060'}\n");
    std::vector<Node*> movers;
    for (int i = 0; i < 3; ++i)
        movers.push_back(&Make(fmt::format(
            "name: Mover\nat: [{}, {}]\nsize: [1.3, 0.7]\nImage: {{picture: Kit/white, color: '#40ff60c0'}}\n", i - 1,
            -2 * i)));
    const auto differing = [](const Bitmap& a, const Bitmap& b) {
        size_t count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            const auto apart = [&](uint8_t Bitmap::Pixel::*channel) {
                return std::abs(int{a.pixels[i].*channel} - int{b.pixels[i].*channel}) > 2;
            };
            count += apart(&Bitmap::Pixel::r) || apart(&Bitmap::Pixel::g) || apart(&Bitmap::Pixel::b);
        }
        return count;
    };

    const auto move = [&](int frame) {
        slider.SetLocalPosition(slider.LocalPosition() + glm::vec2(0.004f, 0.003f) * (frame % 20 < 10 ? 1.0f : -1.0f));
        for (size_t i = 0; i < movers.size(); ++i) {
            Node& mover = *movers[i];
            mover.SetLocalPosition(mover.LocalPosition() +
                                   glm::vec2(0.37f, 0.23f * static_cast<float>(i)) * (frame % 16 < 8 ? 1.0f : -1.0f));
            mover.SetRotation(static_cast<float>(frame * 17) + static_cast<float>(i * 5));
        }
    };
    // The window opens at a share of the display, so that it seldom has a whole number of its pixels to one of the
    // screen's: tiles' edges then fall within its pixels.
    for (const float scale : {1.0f, 0.55f, 0.5514f, 0.825f, 1.00625f}) {
        SCOPED_TRACE(fmt::format("at a scale of {}", scale));
        const glm::ivec2 size = glm::round(glm::vec2(PerRun<Screen>().pixels) * scale);
        Window scaled{size, Window::Place::Offscreen};
        renderer.Attach(scaled.Surface());
        mend(true);
        // Drawn anew until enough frames in a row show that mending pays.
        int frame = 0;
        for (; frame < 60 && !renderer.Mended(); ++frame) {
            move(frame);
            engine.RunFrame(FrameSeconds, true);
        }
        // The renderer lets go of its textures before the window does.
        [&] {
            for (const int last = frame + 8; frame < last; ++frame) {
                move(frame);
                engine.RunFrame(FrameSeconds, true);
                ASSERT_TRUE(renderer.Mended()) << "frame " << frame;
                EXPECT_EQ(renderer.ChangedParts().empty(), mending == Mending::FromPicture);
                const Bitmap mended = renderer.ReadBack();
                mend(false);
                engine.Draw();
                const Bitmap anew = renderer.ReadBack();
                mend(true);
                ASSERT_EQ(mended.pixels.size(), anew.pixels.size());
                EXPECT_EQ(differing(mended, anew), 0) << "frame " << frame;
            }
        }();
        renderer.Attach(nullptr);
    }
}

TEST_F(RendererTest, AKeptPictureMendedWhereTheFrameChangedShowsJustWhatTheFrameDrawnAnewDoes) {
    ExpectMendedFramesToMatchFramesDrawnAnew(Mending::FromPicture);
}

TEST_F(RendererTest, AFrameDrawnOnlyWhereItChangedOverTheLastShowsJustWhatTheFrameDrawnAnewDoes) {
    ExpectMendedFramesToMatchFramesDrawnAnew(Mending::OverTheLastFrame);
}

} // namespace
} // namespace Vorsa
