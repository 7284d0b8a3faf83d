/*
 * Assembles a level's object tree whenever its template is instantiated. Create only registers a
 * builder function; that function later hangs the track, its mover, the drawn lines, the end
 * picture and the ball spawner under the root it is given. Shared variables and events connect
 * these pieces to the rest of the game, while the pieces themselves refer to one another directly.
 * The order of creation matters, as the mover has to exist before the spawner brings balls.
 */
#include "content/LevelTemplate.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineContainer.h"
#include "sdk/Scripts/Events/Event_Listener/EventListener.h"
#include "sdk/Scripts/Setters/Runtime_Variable_Setter/SplineMoverModuleRuntimeScriptableVariableSetter.h"
#include "sdk/Scripts/Setters/Runtime_Variable_Setter/TransformRuntimeScriptableVariableSetter.h"
#include "sdk/Scripts/Spawners/SceneObjectCollectionSpawner.h"
#include "sdk/Scripts/Spline_Modules/SplineLineRendererModule.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"
#include "sdk/Scripts/Spline_Modules/SplineStickerModule.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;

// The points are not set here: the module gets both the spline and the renderer, and draws the one
// through the other. Called twice per level, for the edge at order 1 and the groove at order 2, so
// the groove covers the middle of a wider edge.
void addTrackLine(engine::SceneObject& io_Level, engine::SplineContainer& i_Spline, const char* i_Name, float i_Width,
                  const engine::Color& i_Color, int i_Order)
{
    auto& object = io_Level.GetScene().CreateObject(i_Name, &io_Level);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetWidth(i_Width);
    line.SetColor(i_Color);
    line.SetSortingOrder(i_Order);
    line.SetStatic(true);
    auto& module = object.AddComponent<SplineLineRendererModule>();
    module.m_Spline = &i_Spline;
    module.m_LineRenderer = &line;
    module.m_LoopGap = 0.1f;
}

// The later pass of a crossing, drawn again over the earlier one: the edge,
// then the groove, sampled like the track lines.
void addBridge(engine::SceneObject& io_Level, const engine::Spline& i_Spline, std::pair<double, double> i_Range,
               const GameData::TrackLook& i_Look)
{
    const double length = i_Spline.GetLength();
    // About one sample per 0.1 of track length. A range of 0.25 to 0.5 on a spline 10.2 long
    // covers 2.55, which gives 25 + 1 = 26 samples and so 27 points, as the loop includes both
    // ends. The minimum of 2 keeps a very short bridge at three points.
    const int samples = std::max(2, static_cast<int>((i_Range.second - i_Range.first) * length / 0.1) + 1);
    std::vector<engine::Vector3> points;
    for (int i = 0; i <= samples; ++i) {
        // Computed from i each time, so rounding errors do not add up along the bridge.
        const double t = i_Range.first + (i_Range.second - i_Range.first) * i / samples;
        points.push_back(i_Spline.EvaluatePosition(static_cast<float>(t)));
    }
    // Both lines share the same points. Their orders, 4 and 5, lie above the track's 1 and 2, so
    // the later pass hides the earlier one at the crossing.
    for (auto [name, width, color, order] : {std::tuple{"Bridge Edge", i_Look.edgeWidth, i_Look.edgeColor, LevelTemplate::kBridgeEdgeOrder},
                                            std::tuple{"Bridge", i_Look.width, i_Look.color, LevelTemplate::kBridgeOrder}}) {
        auto& object = io_Level.GetScene().CreateObject(name, &io_Level);
        auto& line = object.AddComponent<engine::LineRenderer>();
        line.SetWidth(width);
        line.SetColor(color);
        line.SetSortingOrder(order);
        line.SetStatic(true);
        line.SetPositions(points);
    }
}

} // namespace

engine::Template& LevelTemplate::Create(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared, const Parts& i_Parts)
{
    const engine::Ref<const SharedAssets> shared(i_Shared);
    // The function runs long after Create has returned, so it holds its own copy of the parts.
    // That copy is shallow: the speeds, the ball list and the sprite are plain pointers, and what
    // they point to must still exist at each instantiation.
    return io_Assets.Create<engine::Template>(i_Parts.name, [shared, parts = i_Parts](engine::SceneObject& io_Root) {
        engine::Scene& scene = io_Root.GetScene();
        auto& levelSetter = io_Root.AddComponent<TransformRuntimeScriptableVariableSetter>();
        levelSetter.m_Variable = &shared->levelTransform;
        levelSetter.m_Value = &io_Root.GetTransform();
        levelSetter.m_AutoSet = true;
        // The mover relies on the spline sitting at the world origin, unturned.
        auto& trackObject = scene.CreateObject("Track", &io_Root);
        auto& spline = trackObject.AddComponent<engine::SplineContainer>();
        spline.SetSpline(parts.track.spline);
        auto& mover = trackObject.AddComponent<SplineMoverModule>();
        mover.m_SplineContainer = &spline;
        mover.m_Objects = &shared->trackObjects;
        mover.m_HasSpace = &shared->trackHasSpace;
        mover.m_Gap = parts.gap;
        mover.m_BurstTween = &shared->shuffleBurst;
        mover.m_MoveTween = &shared->shuffleMove;
        mover.m_ShuffleCenter = &shared->shuffleCenter;
        mover.m_ForwardSpeed = parts.forwardSpeed;
        mover.m_ReverseSpeed = parts.reverseSpeed;
        mover.m_FurthestObjectPathPosition = &shared->furthestPathPosition;
        // The outcome is optional. Without one the track still runs, but nothing here reports a
        // ball at the end.
        if (parts.outcome) {
            mover.OnObjectReachedSplineEnd.Bind(*parts.outcome, &LevelOutcome::TrackEnded);
        }
        auto& moverSetter = trackObject.AddComponent<SplineMoverModuleRuntimeScriptableVariableSetter>();
        moverSetter.m_Variable = &shared->trackMover;
        moverSetter.m_Value = &mover;
        moverSetter.m_AutoSet = true;
        // The shuffle goes through the shared assets both ways: the command event calls the mover,
        // and the mover's tween callbacks raise the started and completed events.
        auto& onShuffle = trackObject.AddComponent<EventListener>();
        onShuffle.m_Events.emplace_back(&shared->shuffleCommand);
        onShuffle.m_OnEventRaised.Bind(mover, &SplineMoverModule::ShufflePositions);
        // Captures shared by value, because the callback is called after this function's locals
        // are gone.
        mover.OnShuffleTweenStart.BindCall(mover, [shared] { shared->shuffleStarted.Raise(); });
        mover.OnShuffleTweenCompleted.BindCall(mover, [shared] { shared->shuffleCompleted.Raise(); });

        addTrackLine(io_Root, spline, "Track Edge", parts.look.edgeWidth, parts.look.edgeColor, kTrackEdgeOrder);
        addTrackLine(io_Root, spline, "Track Groove", parts.look.width, parts.look.color, kTrackOrder);
        for (const auto& bridge : parts.track.bridges) {
            // The bridge points come from the bare spline, without the track object's transform,
            // so they would not follow if that object were moved or turned.
            addBridge(io_Root, parts.track.spline, bridge, parts.look);
        }
        auto& end = scene.CreateObject("Track End", &io_Root);
        end.AddComponent<engine::SpriteRenderer>().SetSprite(parts.trackEnd);
        auto& endPicture = *end.GetComponent<engine::SpriteRenderer>();
        endPicture.SetSortingOrder(kTrackEndOrder);
        endPicture.SetStatic(true);
        auto& sticker = end.AddComponent<SplineStickerModule>();
        sticker.m_Spline = &spline;
        // 1 is the far end of the spline, where the balls' path stops.
        sticker.m_T = 1.0f;

        // After the mover, which must be listening when the first ball comes.
        auto& spawner = scene.CreateObject("Ball Spawner", &io_Root).AddComponent<SceneObjectCollectionSpawner>();
        spawner.m_Templates = parts.balls;
        spawner.m_UpdateType = SceneObjectCollectionSpawner::UpdateType::Interval;
        spawner.m_SpawnInterval = parts.spawnInterval;
        spawner.m_SelectedLevel = &shared->selectedLevel;

        // What the level's collected balls become (copies, fragments) ends with it.
        if (parts.collectedBalls) {
            // Parented to the root, so destroying the level takes these objects along.
            scene.Instantiate(*parts.collectedBalls, &io_Root);
        }
    });
}

} // namespace BrindleLink::Content
