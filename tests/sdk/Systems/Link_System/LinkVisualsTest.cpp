/*
 * Checks the lines that TransformLinkSpawner draws between linked balls. The fixture wires a
 * spawner to a list of transforms, two position variables and a line template; tests then change
 * the list directly, with no link system involved. Adding the first ball brings an elastic line
 * between two dummy objects, and each later ball adds a line to its nearest neighbour already in
 * the list. Drawn turns the current lines into text, while the last test reads the points given to
 * the renderers.
 */
#include "sdk/Scripts/Systems/Link_System/TransformLinkSpawner.h"

#include "engine/scene/Scene.h"

#include "support/EngineFixture.h"
#include "support/Spawn.h"

namespace QuillfenSDK {
namespace {

using Lines = std::vector<std::string>;

class LinkVisuals : public testsupport::EngineTest {
protected:
    // The asset members are initialised before this body runs, so the recipe and the spawner can
    // refer to them.
    LinkVisuals()
    {
        lineTemplate.SetRecipe([](engine::SceneObject& i_Root) {
            auto& renderer = i_Root.AddComponent<engine::LineRenderer>();
            i_Root.AddComponent<TransformLink>().m_Renderer = renderer;
        });
        spawner = &testsupport::Spawn<TransformLinkSpawner>(Scene(), "spawner", [&](TransformLinkSpawner& s) {
            s.m_Objects = &linked;
            s.m_LinkPoint = &linkPoint;
            s.m_ClosestLinkObjectPosition = &closest;
            s.m_TransformLinkTemplate = lineTemplate;
        });
    }

    // A bare scene object is enough, because the spawner's list holds transforms and not linkable
    // balls.
    engine::Transform& Ball(const std::string& i_Name, engine::Vector3 i_Position)
    {
        auto& ball = Scene().CreateObject(i_Name);
        ball.GetTransform().SetPosition(i_Position);
        return ball.GetTransform();
    }

    // Each line as "start>end" by object name; "-" for an end that is gone.
    Lines Drawn() const
    {
        Lines lines;
        for (const auto& line : spawner->GetTransformLinks()) {
            std::string text;
            for (const auto& end : line->GetLinkedObjects()) {
                // Only the second end gets the ">" in front, as text is empty at the first. A
                // missing end becomes "-", so a line whose start is gone reads "->a".
                text += (text.empty() ? "" : ">") + (end ? end->GetSceneObject().GetName() : std::string("-"));
            }
            lines.push_back(text);
        }
        return lines;
    }

    engine::Template& lineTemplate = Engine().GetAssets().Create<engine::Template>("line");
    TransformRuntimeScriptableCollection& linked = Engine().GetAssets().Create<TransformRuntimeScriptableCollection>("linked");
    Vector2RuntimeScriptableVariable& linkPoint = Engine().GetAssets().Create<Vector2RuntimeScriptableVariable>("linkPoint");
    Vector2RuntimeScriptableVariable& closest = Engine().GetAssets().Create<Vector2RuntimeScriptableVariable>("closest");
    TransformLinkSpawner* spawner = nullptr;
};

const std::string kElastic = "Closest_Object_Dummy>Mouse_Object_Dummy";

struct JoinCase {
    const char* name;
    friend void PrintTo(const JoinCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.name; }
    std::vector<engine::Vector3> balls; // named a, b, c, ... and added in order
    Lines lines;
};

class LinkVisualsJoin : public LinkVisuals, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(LinkVisualsJoin, JoinsEachNewBallToItsNearestLinkedNeighbour)
{
    char name = 'a';
    for (engine::Vector3 p : GetParam().balls) {
        // The ball already has its position when it is added, since its neighbour is picked during
        // Add. The names run a, b, c in the order of adding.
        linked.Add(&Ball(std::string(1, name++), p));
    }
    // No frame is run first: the lines have to exist as soon as Add returns.
    EXPECT_EQ(Drawn(), GetParam().lines);
}

// In the third case c at -0.5 is 0.5 from a and 2.5 from b, so it joins a even though b was added
// last. In the depth case a is 1 + 0.25 = 1.25 away in squared distance and b is 1, so c joins b.
INSTANTIATE_TEST_SUITE_P(Cases, LinkVisualsJoin, ::testing::Values(
    JoinCase{"FirstBallBringsOnlyTheElasticLine", {{0, 0, 0}}, {kElastic}},
    JoinCase{"SecondBallJoinsTheFirst", {{0, 0, 0}, {1, 0, 0}}, {kElastic, "b>a"}},
    JoinCase{"ThirdBallNearerTheFirstJoinsTheFirst", {{0, 0, 0}, {2, 0, 0}, {-0.5f, 0, 0}}, {kElastic, "b>a", "c>a"}},
    JoinCase{"EqualDistanceGoesToTheEarlierBall", {{-1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {kElastic, "b>a", "c>a"}},
    JoinCase{"DepthCountsInTheDistance", {{-1, 0, 0.5f}, {1, 0, 0}, {0, 0, 0}}, {kElastic, "b>a", "c>b"}}),
    [](const auto& i_Info) { return std::string(i_Info.param.name); });

TEST_F(LinkVisuals, ClearingTheListRemovesEveryLineAndTheNextLinkStartsAfresh)
{
    auto& a = Ball("a", {0, 0, 0});
    auto& b = Ball("b", {1, 0, 0});
    linked.Add(&a);
    linked.Add(&b);
    // A copy of the references, not of the lines, so it outlives the spawner's own list and can
    // show whether the line objects themselves are gone.
    std::vector<engine::Ref<TransformLink>> first = spawner->GetTransformLinks();
    linked.Remove(&b); // one ball leaving keeps every line
    EXPECT_EQ(Drawn(), (Lines{kElastic, "b>a"}));
    linked.Remove(&a); // the last one leaving clears the list
    EXPECT_TRUE(Drawn().empty());
    // The spawner forgets its lines at once, but the references are checked only after a frame has
    // let the destruction finish.
    StepSeconds(0.016f);
    EXPECT_TRUE(std::ranges::none_of(first, [](const auto& line) { return line.IsSet(); }));
    linked.Add(&b);
    // With the list emptied before, b now counts as a first ball and gets only the elastic line.
    EXPECT_EQ(Drawn(), Lines{kElastic});
    spawner->SetEnabled(false);
    EXPECT_TRUE(Drawn().empty());
    // The disabled spawner must not react, even though the list still changes.
    linked.Add(&a);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(LinkVisuals, LinesFollowTheirBallsAndTheElasticLineFollowsTheLinkPoint)
{
    auto& a = Ball("a", {0, 0, 0});
    auto& b = Ball("b", {1, 0, 0});
    linked.Add(&a);
    linked.Add(&b);
    closest.SetValue({1, 0});
    linkPoint.SetValue({2, 3});
    // Moved after its line was made, so the new point can reach the renderer only through the
    // line's per-frame update.
    b.SetPosition({1, 1, 0});
    StepSeconds(0.016f);
    const auto& lines = spawner->GetTransformLinks();
    EXPECT_EQ(lines[0]->m_Renderer->GetPositions(), (std::vector<engine::Vector3>{{1, 0, 0}, {2, 3, 0}}));
    EXPECT_EQ(lines[1]->m_Renderer->GetPositions(), (std::vector<engine::Vector3>{{1, 1, 0}, {0, 0, 0}}));
    // The lines and dummies belong to the spawner.
    EXPECT_EQ(lines[1]->GetTransform().GetParent(), &spawner->GetTransform());

    // A line whose ball is gone keeps its last points and raises nothing.
    Scene().Destroy(b.GetSceneObject());
    StepSeconds(0.016f);
    // Moves the end that is still alive. The line must keep the old point for this end too, rather
    // than follow with one end missing.
    a.SetPosition({5, 5, 0});
    StepSeconds(0.016f);
    EXPECT_EQ(Drawn()[1], "->a");
    EXPECT_EQ(lines[1]->m_Renderer->GetPositions(), (std::vector<engine::Vector3>{{1, 1, 0}, {0, 0, 0}}));
}

} // namespace
} // namespace QuillfenSDK
