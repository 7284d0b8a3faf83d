#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "sdk/Scripts/Extensions/ListExtensions.h"
#include "sdk/Scripts/Other/RequiredReference.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace QuillfenSDK {

// ---- SceneObjectLink ----

SplineMoverModule::SceneObjectLink::SceneObjectLink(engine::Ref<engine::SceneObject> i_Object, double i_PathPosition,
                                                    const engine::Spline& i_Spline,
                                                    std::function<void()> i_OnSplineEndReachedAction)
    : m_Object(std::move(i_Object))
    , m_Transform(m_Object ? &m_Object->GetTransform() : nullptr)
    , m_Spline(&i_Spline)
    , m_OnSplineEndReached(std::move(i_OnSplineEndReachedAction))
{
    SetPathPosition(i_PathPosition);
}

void SplineMoverModule::SceneObjectLink::SetPathPosition(double i_PathPosition)
{
    m_PathPosition = i_PathPosition;
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (m_Object && GetEvaluatedPosition(i_PathPosition, position, rotation)) {
        m_Transform->SetPositionAndRotation(position, rotation);
    }
    if (std::abs(1.0 - i_PathPosition) < std::numeric_limits<double>::denorm_min()) {
        // The report may change the link list, so nothing of this link is
        // touched after it.
        const engine::Ref<engine::SceneObject> object = m_Object;
        if (m_OnSplineEndReached) {
            m_OnSplineEndReached();
        }
        if (object) {
            object->GetScene().Destroy(*object);
        }
    }
}

bool SplineMoverModule::SceneObjectLink::GetEvaluatedPosition(double i_PathPosition, engine::Vector3& o_Position,
                                                              engine::Quaternion& o_Rotation) const
{
    engine::Vector3 tangent;
    engine::Vector3 up;
    if (!m_Spline->Evaluate(static_cast<float>(i_PathPosition), o_Position, tangent, up)) {
        o_Position = engine::Vector3(0.0f);
        o_Rotation = engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
        return false;
    }
    // The ball's up axis runs along the track, its forward axis away from the viewer.
    o_Rotation = engine::math::LookRotation(-up, tangent);
    return true;
}

void SplineMoverModule::SceneObjectLink::Shift(double i_ShiftAmount, double i_Limit)
{
    if (i_ShiftAmount > 0.0) {
        SetPathPosition(std::min(m_PathPosition + i_ShiftAmount, i_Limit));
    } else if (i_ShiftAmount < 0.0) {
        SetPathPosition(std::max(m_PathPosition + i_ShiftAmount, i_Limit));
    }
}

// ---- SplineMoverModule ----

bool SplineMoverModule::GetObjectPathPosition(engine::Ref<engine::SceneObject> i_Object, double& o_PathPosition) const
{
    const SceneObjectLink* link = getLink(i_Object);
    o_PathPosition = link ? link->GetPathPosition() : 0.0;
    return link != nullptr;
}

void SplineMoverModule::InsertObject(engine::Ref<engine::SceneObject> i_Object, double i_PathPosition)
{
    if (getLink(i_Object)) {
        return;
    }
    addLink(i_Object, i_PathPosition);
    // The list announces the new ball to createObjectLink, which finds its link.
    m_Objects->Add(i_Object);
}

void SplineMoverModule::ShufflePositions()
{
    engine::Vector3 center;
    if (m_ShuffleSequence.IsActive() || !RequiredReference(m_Objects, *this, "m_Objects").GetCenter(center)) {
        return;
    }
    if (m_ShuffleCenter) {
        m_ShuffleCenter->SetValue(engine::Vector2(center.x, center.y));
    }
    killShuffleTween();
    m_EnableMovement = false;
    OnShuffleTweenStart.Invoke();

    // The leading ball keeps its place; the others swap the places they hold.
    const std::size_t count = m_ObjectLinks.empty() ? 0 : m_ObjectLinks.size() - 1;
    std::vector<double> positions(count);
    for (std::size_t i = 0; i < count; ++i) {
        positions[i] = m_ObjectLinks[i + 1].GetPathPosition();
    }
    ListExtensions::Shuffle(positions);

    m_ShuffleSequence = engine::tween::NewSequence();
    std::vector<std::pair<engine::Ref<engine::SceneObject>, double>> newPlaces;
    newPlaces.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const SceneObjectLink& link = m_ObjectLinks[i + 1];
        newPlaces.emplace_back(link.GetObject(), positions[i]);
        if (!link.GetObject()) {
            continue;
        }
        PositionAndRotation target;
        link.GetEvaluatedPosition(positions[i], target.Position, target.Rotation);

        engine::Transform& ball = link.GetObject()->GetTransform();
        const engine::Vector3 scale = ball.GetLocalScale();
        engine::Sequence stages = engine::tween::NewSequence();
        stages.Append(RequiredReference(m_BurstTween, *this, "m_BurstTween").Tween(ball));
        stages.Append(RequiredReference(m_MoveTween, *this, "m_MoveTween").Tween(ball, target.Position, target.Rotation));
        stages.Append(engine::tween::ScaleLocal(ball, scale, 0.1f).SetEase(engine::Ease::OutBack));
        m_ShuffleSequence.Insert(0.0, stages);
    }
    m_ShuffleSequence.OnComplete([this, newPlaces = std::move(newPlaces)] { completeShuffle(newPlaces); });
}

void SplineMoverModule::OnCreate()
{
    m_Spline = RequiredReference(m_SplineContainer, *this, "m_SplineContainer").GetSpline();
    m_SplineLength = m_Spline.GetLength();
    m_SplineEquivalentOfDistanceBetween = toPathDistance(m_Gap + 1.0);
}

void SplineMoverModule::OnEnable()
{
    auto& objects = RequiredReference(m_Objects, *this, "m_Objects");
    m_Listening += objects.OnItemAdded.Subscribe(this, &SplineMoverModule::createObjectLink);
    m_Listening += objects.OnItemRemoved.Subscribe(this, &SplineMoverModule::removeObjectLink);
    m_Listening += objects.OnCleared.Subscribe(this, &SplineMoverModule::clearObjectLinks);
    build();
}

void SplineMoverModule::OnStart()
{
    updateStatus();
}

void SplineMoverModule::OnStep()
{
    if (m_EnableMovement) {
        updatePositions();
        updateStatus();
    }
}

void SplineMoverModule::OnDisable()
{
    killShuffleTween();
    m_Listening.Reset();
}

void SplineMoverModule::build()
{
    m_OnSplineEndReachedWasCalled = false;
    for (const auto& object : m_Objects->CopyItems(false)) {
        createObjectLink(object);
    }
}

void SplineMoverModule::updatePositions()
{
    const double forwardSpeed = RequiredReference(m_ForwardSpeed, *this, "m_ForwardSpeed").GetValue();
    const double reverseSpeed = RequiredReference(m_ReverseSpeed, *this, "m_ReverseSpeed").GetValue();
    const double deltaTime = engine::Engine::Current().GetClock().GetDeltaTime();
    const double forward = toPathDistance(deltaTime * forwardSpeed);
    const double reverse = toPathDistance(deltaTime * reverseSpeed);
    const double spacing = m_SplineEquivalentOfDistanceBetween;

    // Rearmost first, so the ball behind the current one has already moved.
    // The end-of-track report may change the list, hence the index checks.
    for (std::size_t i = m_ObjectLinks.size(); i-- > 0;) {
        if (i >= m_ObjectLinks.size()) {
            continue;
        }
        SceneObjectLink& link = m_ObjectLinks[i];
        if (i + 1 >= m_ObjectLinks.size()) {
            link.Shift(forward, 1.0);
            continue;
        }
        const double behind = m_ObjectLinks[i + 1].GetPathPosition();
        if (link.GetPathPosition() - behind > spacing) {
            link.Shift(-reverse, std::clamp(behind + spacing, 0.0, 1.0));
        } else {
            link.Shift(forward, 1.0);
        }
    }

    if (m_FurthestObjectPathPosition) {
        const double furthest = m_ObjectLinks.empty() ? 0.0 : m_ObjectLinks.front().GetPathPosition();
        m_FurthestObjectPathPosition->SetValue(static_cast<float>(furthest));
    }
}

void SplineMoverModule::updateStatus()
{
    if (m_HasSpace) {
        m_HasSpace->SetValue(m_ObjectLinks.empty() ||
                             m_ObjectLinks.back().GetPathPosition() >= m_SplineEquivalentOfDistanceBetween);
    }
}

void SplineMoverModule::createObjectLink(engine::Ref<engine::SceneObject> i_Object)
{
    if (getLink(i_Object)) {
        return;
    }
    // Behind the rearmost ball; below 0 it waits at the start point.
    const double pathPosition =
        m_ObjectLinks.empty() ? 0.0 : m_ObjectLinks.back().GetPathPosition() - m_SplineEquivalentOfDistanceBetween;
    addLink(std::move(i_Object), pathPosition);
}

void SplineMoverModule::removeObjectLink(engine::Ref<engine::SceneObject> i_Object)
{
    const auto found = std::ranges::find_if(m_ObjectLinks, [&](const SceneObjectLink& i_Link) { return i_Link.GetObject() == i_Object; });
    if (found != m_ObjectLinks.end()) {
        m_ObjectLinks.erase(found); // the rest stays in order
    }
}

void SplineMoverModule::clearObjectLinks()
{
    m_ObjectLinks.clear();
}

SplineMoverModule::SceneObjectLink* SplineMoverModule::getLink(const engine::Ref<engine::SceneObject>& i_Object)
{
    return const_cast<SceneObjectLink*>(std::as_const(*this).getLink(i_Object));
}

const SplineMoverModule::SceneObjectLink* SplineMoverModule::getLink(const engine::Ref<engine::SceneObject>& i_Object) const
{
    for (const SceneObjectLink& link : m_ObjectLinks) {
        if (link.GetObject() == i_Object) {
            return &link;
        }
    }
    return nullptr;
}

void SplineMoverModule::addLink(engine::Ref<engine::SceneObject> i_Object, double i_PathPosition)
{
    // Constructed aside first: placing the ball may report the end of the
    // track, and the report may change the list.
    SceneObjectLink link(std::move(i_Object), i_PathPosition, m_Spline, [this] { onObjectReachedSplineEnd(); });
    // After the links at the same place, as appending and sorting would put it
    // (a new ball usually goes last, so this is rarely more than a look at the end).
    const auto at = std::upper_bound(m_ObjectLinks.begin(), m_ObjectLinks.end(), link.GetPathPosition(),
                                     [](double i_Position, const SceneObjectLink& i_Link) { return i_Position > i_Link.GetPathPosition(); });
    m_ObjectLinks.insert(at, std::move(link));
}

void SplineMoverModule::sortLinks()
{
    std::sort(m_ObjectLinks.begin(), m_ObjectLinks.end(),
              [](const SceneObjectLink& i_A, const SceneObjectLink& i_B) { return i_A.GetPathPosition() > i_B.GetPathPosition(); });
}

void SplineMoverModule::killShuffleTween()
{
    m_ShuffleSequence.Kill(false);
}

void SplineMoverModule::completeShuffle(const std::vector<std::pair<engine::Ref<engine::SceneObject>, double>>& i_NewPlaces)
{
    for (std::size_t i = 0; i < i_NewPlaces.size(); ++i) {
        const auto& [object, pathPosition] = i_NewPlaces[i];
        // Normally link i + 1 still holds the ball; after a removal it is looked up.
        SceneObjectLink* link = i + 1 < m_ObjectLinks.size() && m_ObjectLinks[i + 1].GetObject() == object
            ? &m_ObjectLinks[i + 1]
            : getLink(object);
        if (object && link) {
            link->SetPathPositionWithoutEvaluation(pathPosition);
        }
    }
    sortLinks();
    m_EnableMovement = true;
    OnShuffleTweenCompleted.Invoke();
}

void SplineMoverModule::onObjectReachedSplineEnd()
{
    if (m_OnSplineEndReachedWasCalled) {
        return;
    }
    m_OnSplineEndReachedWasCalled = true;
    OnObjectReachedSplineEnd.Invoke();
}

double SplineMoverModule::toPathDistance(double i_Length) const
{
    return m_SplineLength == 0.0 ? 0.0 : i_Length / m_SplineLength;
}

} // namespace QuillfenSDK
