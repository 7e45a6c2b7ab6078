#include "engine/render/Screen.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

#include <filesystem>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace Vorsa {
namespace {

using RendererTest = EngineTest;

TEST_F(RendererTest, AFrameThatRepeatsTheLastIsNotDrawnAgainUntilSomethingChangesOrThePictureIsLost) {
#ifdef __SANITIZE_ADDRESS__
    // The display's libraries keep what they allocate for a window until the process ends.
    __lsan::ScopedDisabler displayLibraries;
#endif
    Window window(PerRun<Screen>().pixels, Window::Place::Offscreen);
    Renderer& renderer = engine.GetRenderer();
    renderer.Attach(window.Surface());
    renderer.SetSkipsRepeats(true);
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

} // namespace
} // namespace Vorsa
