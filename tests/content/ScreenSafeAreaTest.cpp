#include "content/Game.h"
#include "content/Screens/ScreenStage.h"
#include "engine/scene/SafeAreaInsets.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TextLabel.h"
#include "sdk/Scripts/UI/Buttons/Base/Button.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BrindleLink::Content {
namespace {

using Rect = engine::RectTransform::Rect;

// Every screen of the game on a phone whose top (and, in one case, bottom)
// is covered: nothing a player reads or touches on any screen lies outside
// the safe area.
class ScreensOnACoveredScreen : public testsupport::EngineTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::unique_ptr<GameScene> game;

    void Open(const std::string& i_Screen)
    {
        game.reset();
        Restart();
        Engine().GetScreen().SetSafeAreaInsets(engine::SafeAreaInsets::Parse(GetParam(), "test"));
        game = std::make_unique<GameScene>(BuildGame(Engine()));
        RunFrames(2);
        ASSERT_TRUE(ScreenStage::Show(*game, i_Screen)) << i_Screen;
        RunFrames(200); // every fade and the end panels' delay are over
    }

    // The labels with a text and the buttons under i_Object that are shown
    // and not clipped away by a mask, with their rectangles as seen (clipped).
    struct Element {
        std::string path;
        Rect seen;
    };
    static void Shown(const engine::SceneObject& i_Object, std::optional<Rect> i_Clip, const std::string& i_Path,
                      std::vector<Element>& o_Elements)
    {
        if (!i_Object.IsActiveSelf()) {
            return;
        }
        const std::string path = i_Path + "/" + i_Object.GetName();
        if (const auto* rect = i_Object.GetComponent<engine::RectTransform>()) {
            Rect seen = rect->GetScreenRect();
            if (i_Clip) {
                seen.min = glm::max(seen.min, i_Clip->min);
                seen.max = glm::min(seen.max, i_Clip->max);
            }
            const auto* text = i_Object.GetComponent<engine::TextLabel>();
            const bool readable = text && !text->GetText().empty();
            const bool touchable = i_Object.GetComponent<QuillfenSDK::Button>() != nullptr;
            if ((readable || touchable) && seen.max.x > seen.min.x && seen.max.y > seen.min.y) {
                o_Elements.push_back({path, seen});
            }
            if (i_Object.GetComponent<engine::RectMask>()) {
                i_Clip = seen;
            }
        }
        const engine::Transform& transform = i_Object.GetTransform();
        for (std::size_t i = 0; i < transform.GetChildCount(); ++i) {
            Shown(transform.GetChild(i).GetSceneObject(), i_Clip, path, o_Elements);
        }
    }
};

TEST_P(ScreensOnACoveredScreen, KeepEverythingReadOrTouchedInTheSafeArea)
{
    for (const std::string& screen : ScreenStage::Names()) {
        SCOPED_TRACE(screen);
        Open(screen);
        const engine::PixelRect safe = Engine().GetScreen().GetSafeArea();
        ASSERT_LT(safe.height, Engine().GetScreen().GetHeight()) << "the inset covers part of the screen";
        std::vector<Element> elements;
        Shown(game->screens.canvas->GetSceneObject(), std::nullopt, "", elements);
        EXPECT_GE(elements.size(), 3u) << "the screen shows its parts";
        constexpr float kSlack = 0.5f; // a pixel's rounding
        for (const Element& element : elements) {
            EXPECT_GE(element.seen.min.x, safe.x - kSlack) << element.path;
            EXPECT_GE(element.seen.min.y, safe.y - kSlack) << element.path;
            EXPECT_LE(element.seen.max.x, safe.x + safe.width + kSlack) << element.path;
            EXPECT_LE(element.seen.max.y, safe.y + safe.height + kSlack) << element.path;
        }
    }
    EXPECT_EQ(TakeFaults(), std::vector<std::string>{});
}

// While the content keeps clear of the notch, the backdrops do not: a plain
// strip above the map's sky would show where it stops, and the win panel's
// confetti would vanish at an invisible line.
TEST_P(ScreensOnACoveredScreen, LetTheBackdropsFillTheWholeWindow)
{
    struct Backdrop {
        const char* screen;
        const char* object;
    };
    for (const Backdrop& backdrop : {Backdrop{"map", "Sky"}, Backdrop{"win", "Confetti"}}) {
        SCOPED_TRACE(backdrop.object);
        Open(backdrop.screen);
        const engine::Screen& screen = Engine().GetScreen();
        const engine::RectTransform* rect = nullptr;
        for (const engine::RectTransform* candidate : Engine().GetScene().FindObjectsOfType<engine::RectTransform>()) {
            if (candidate->GetSceneObject().GetName() == backdrop.object) {
                rect = candidate;
            }
        }
        ASSERT_NE(rect, nullptr);
        const Rect seen = rect->GetScreenRect();
        constexpr float kSlack = 0.5f;
        EXPECT_LE(seen.min.x, kSlack);
        EXPECT_LE(seen.min.y, kSlack);
        EXPECT_GE(seen.max.x, static_cast<float>(screen.GetWidth()) - kSlack);
        EXPECT_GE(seen.max.y, static_cast<float>(screen.GetHeight()) - kSlack);
    }
}

INSTANTIATE_TEST_SUITE_P(Insets, ScreensOnACoveredScreen, ::testing::Values("top=5%", "top=5%,bottom=34"),
                         [](const auto& i_Info) { return i_Info.index == 0 ? std::string("Notch") : std::string("NotchAndGestureBar"); });

} // namespace
} // namespace BrindleLink::Content
