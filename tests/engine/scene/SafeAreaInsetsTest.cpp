/*
 * Checks how a text of screen insets is parsed and turned into the uncovered pixel rectangle, and
 * how bad text is refused. The rectangle's origin is the bottom left corner, so a top inset
 * shortens the height and leaves y at 0, while a bottom inset also raises y. Both tests run a
 * table of cases through SafeAreaInsets::Parse.
 */
#include "engine/core/Errors.h"
#include "engine/scene/SafeAreaInsets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PixelRect;
using engine::SafeAreaInsets;

TEST(SafeAreaInsetsTest, LeavesTheUncoveredPartOfTheScreen)
{
    struct Case {
        const char* insets;
        int width;
        int height;
        PixelRect safe;
    };
    // Edges are named for the unrotated device. With left=10%,right=54 on a width of 1080, x is
    // 108 and the width 1080 - 108 - 54 = 918. With rotation=180 the top inset of 102 moves to the
    // bottom, giving y = 102 and a height of 2340 - 102 - 34 = 2204.
    const Case cases[] = {
        {"top=0", 1080, 2340, {0, 0, 1080, 2340}},
        {"top=102", 1080, 2340, {0, 0, 1080, 2238}},                      // a notch
        {"bottom=5%", 1080, 2340, {0, 117, 1080, 2223}},                  // a cut-out, as a share of the height
        {"left=10%,right=54", 1080, 2340, {108, 0, 918, 2340}},
        {"top=102,bottom=102", 540, 200, {0, 102, 540, 0}},               // covered entirely: empty, never negative
        {"top=102,rotation=90", 2340, 1080, {0, 0, 2238, 1080}},          // turned clockwise: the notch is on the right
        {"top=102,rotation=270", 2340, 1080, {102, 0, 2238, 1080}},       // the other way: on the left
        {"top=102,bottom=34,rotation=180", 1080, 2340, {0, 102, 1080, 2204}}, // upside down
        {"top=5%,rotation=90", 2340, 1080, {0, 0, 2223, 1080}},           // the share follows the device's long side
    };
    for (const Case& c : cases) {
        const PixelRect safe = SafeAreaInsets::Parse(c.insets, "test").SafeAreaOf(c.width, c.height);
        EXPECT_EQ(safe, c.safe) << c.insets << " gave " << safe.x << "," << safe.y << " " << safe.width << "x" << safe.height;
    }
}

TEST(SafeAreaInsetsTest, BadInsetsNameWhatIsWrong)
{
    struct Case {
        const char* insets;
        const char* mentions;
    };
    // An empty text and a trailing comma both leave an empty item, which is an error and not
    // skipped.
    const Case cases[] = {
        {"", "'' is not name=value"},
        {"top", "'top' is not name=value"},
        {"chin=4", "'chin' is not an edge"},
        {"top=", "'top=' does not give a number"},
        {"top=-3", "'top=-3' does not give a number"},
        {"top=3px", "'top=3px' does not give a number"},
        {"top=nan", "'top=nan' does not give a number"},
        {"top=120%", "'top=120%' is more than the whole screen"},
        {"top=3,top=4", "top is given more than once"},
        {"rotation=45", "'rotation=45' is not a rotation"},
        {"top=3,", "'' is not name=value"},
    };
    for (const Case& c : cases) {
        try {
            SafeAreaInsets::Parse(c.insets, "--safe-area");
            // Reached only when Parse did not throw; an exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "accepted: " << c.insets;
        } catch (const engine::DataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
            EXPECT_EQ(error.Source(), "--safe-area");
        }
    }
}

} // namespace
