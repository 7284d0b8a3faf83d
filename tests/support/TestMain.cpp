#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Real SDL and OpenAL, without a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // SDL's own software renderer, drawing straight into the window's memory:
    // the same pixels on every machine, and no GL driver (whose leaks the
    // sanitizer build would report) is loaded.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
