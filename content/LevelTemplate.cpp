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

namespace BrindleLink::Content {

namespace {

using namespace QuillfenSDK;

void addTrackLine(engine::SceneObject& io_Level, engine::SplineContainer& i_Spline, const char* i_Name, float i_Width,
                  const engine::Color& i_Color, int i_Order)
{
    auto& object = io_Level.GetScene().CreateObject(i_Name, &io_Level);
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetWidth(i_Width);
    line.SetColor(i_Color);
    line.SetSortingOrder(i_Order);
    auto& module = object.AddComponent<SplineLineRendererModule>();
    module.m_Spline = &i_Spline;
    module.m_LineRenderer = &line;
    module.m_LoopGap = 0.1f;
}

} // namespace

engine::Template& LevelTemplate::Create(engine::AssetLibrary& io_Assets, const SharedAssets& i_Shared, const Parts& i_Parts)
{
    const SharedAssets* shared = &i_Shared;
    return io_Assets.Create<engine::Template>("First Level", [shared, parts = i_Parts](engine::SceneObject& io_Root) {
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
        mover.m_Gap = parts.track.gap;
        mover.m_BurstTween = &shared->shuffleBurst;
        mover.m_MoveTween = &shared->shuffleMove;
        mover.m_ShuffleCenter = &shared->shuffleCenter;
        mover.m_ForwardSpeed = &shared->forwardSpeed;
        mover.m_ReverseSpeed = &shared->reverseSpeed;
        mover.m_FurthestObjectPathPosition = &shared->furthestPathPosition;
        if (parts.flow) {
            mover.OnObjectReachedSplineEnd.Bind(*parts.flow, &LevelFlow::Fail);
        }
        auto& moverSetter = trackObject.AddComponent<SplineMoverModuleRuntimeScriptableVariableSetter>();
        moverSetter.m_Variable = &shared->trackMover;
        moverSetter.m_Value = &mover;
        moverSetter.m_AutoSet = true;
        auto& onShuffle = trackObject.AddComponent<EventListener>();
        onShuffle.m_Events.emplace_back(&shared->shuffleCommand);
        onShuffle.m_OnEventRaised.Bind(mover, &SplineMoverModule::ShufflePositions);
        mover.OnShuffleTweenStart.BindCall(mover, [shared] { shared->shuffleStarted.Raise(); });
        mover.OnShuffleTweenCompleted.BindCall(mover, [shared] { shared->shuffleCompleted.Raise(); });

        addTrackLine(io_Root, spline, "Track Edge", parts.look.edgeWidth, parts.look.edgeColor, kTrackEdgeOrder);
        addTrackLine(io_Root, spline, "Track Groove", parts.look.width, parts.look.color, kTrackOrder);
        auto& end = scene.CreateObject("Track End", &io_Root);
        end.AddComponent<engine::SpriteRenderer>().SetSprite(parts.trackEnd);
        end.GetComponent<engine::SpriteRenderer>()->SetSortingOrder(kTrackEndOrder);
        auto& sticker = end.AddComponent<SplineStickerModule>();
        sticker.m_Spline = &spline;
        sticker.m_T = 1.0f;

        // After the mover, which must be listening when the first ball comes.
        auto& spawner = scene.CreateObject("Ball Spawner", &io_Root).AddComponent<SceneObjectCollectionSpawner>();
        spawner.m_Templates = parts.balls;
        spawner.m_UpdateType = SceneObjectCollectionSpawner::UpdateType::Interval;
        spawner.m_SpawnInterval = parts.track.spawnInterval;
        spawner.m_SelectedLevel = &shared->selectedLevel;
    });
}

} // namespace BrindleLink::Content
