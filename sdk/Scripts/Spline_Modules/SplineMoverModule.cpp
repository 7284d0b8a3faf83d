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

namespace {

// The path position i_Shift away, up to i_Limit; none (NaN included) leaves
// it where it is.
double shifted(double i_PathPosition, double i_Shift, double i_Limit)
{
    if (i_Shift > 0.0) {
        return std::min(i_PathPosition + i_Shift, i_Limit);
    }
    if (i_Shift < 0.0) {
        return std::max(i_PathPosition + i_Shift, i_Limit);
    }
    return i_PathPosition;
}

bool isAtEnd(double i_PathPosition)
{
    return std::abs(1.0 - i_PathPosition) < std::numeric_limits<double>::denorm_min();
}

} // namespace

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
        evaluate(positions[i], target.Position, target.Rotation);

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

bool SplineMoverModule::evaluate(double i_PathPosition, engine::Vector3& o_Position, engine::Quaternion& o_Rotation) const
{
    engine::Vector3 tangent;
    engine::Vector3 up;
    if (!m_Spline.Evaluate(static_cast<float>(i_PathPosition), o_Position, tangent, up)) {
        o_Position = engine::Vector3(0.0f);
        o_Rotation = engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
        return false;
    }
    // The ball's up axis runs along the track, its forward axis away from the viewer.
    o_Rotation = engine::math::LookRotation(-up, tangent);
    return true;
}

void SplineMoverModule::place(SceneObjectLink& io_Link, double i_PathPosition)
{
    io_Link.SetPathPositionWithoutEvaluation(i_PathPosition);
    engine::Vector3 position;
    engine::Quaternion rotation;
    if (io_Link.GetObject() && evaluate(i_PathPosition, position, rotation)) {
        io_Link.GetTransform()->SetPositionAndRotation(position, rotation);
    }
    if (isAtEnd(i_PathPosition)) {
        reachEnd(io_Link);
    }
}

void SplineMoverModule::placeAll(Placements& io_Placements)
{
    engine::SplineBatch& samples = io_Placements.samples;
    if (samples.count == 0) {
        return;
    }
    // The transforms are asked for while the spline is evaluated (asked for
    // as the batch fills, too early, they were slower at 10,000 balls).
    for (std::size_t i = 0; i < samples.count; ++i) {
        if (io_Placements.transforms[i]) {
            io_Placements.transforms[i]->PrefetchPlacement();
        }
    }
    if (m_Spline.Evaluate(samples)) {
        engine::math::TurnsAboutZ(samples.count, samples.tangentX.data(), samples.tangentY.data(),
                                  io_Placements.turnW.data(), io_Placements.turnZ.data());
        const engine::Vector3 forward = -m_Spline.GetUp(); // as in evaluate
        // Forward along +z: a turn about z wherever the tangent has no z.
        const bool flat = engine::math::IsTurnAboutZ(forward, engine::Vector3(0.0f));
        for (std::size_t i = 0; i < samples.count; ++i) {
            m_ObjectLinks[io_Placements.links[i]].SetSplineHint(samples.hint[i]);
            engine::Transform* transform = io_Placements.transforms[i];
            if (!transform) {
                continue;
            }
            const engine::Vector3 tangent(samples.tangentX[i], samples.tangentY[i], samples.tangentZ[i]);
            const engine::Quaternion rotation = flat && tangent.z == 0.0f
                ? engine::Quaternion(io_Placements.turnW[i], 0.0f, 0.0f, io_Placements.turnZ[i])
                : engine::math::LookRotation(forward, tangent);
            transform->SetPositionAndRotation({samples.x[i], samples.y[i], samples.z[i]}, rotation);
        }
    }
    samples.count = 0;
}

void SplineMoverModule::forgetDestroyedBalls()
{
    // A destroyed ball's link keeps its place in the chain, without a transform.
    const std::uint64_t destroyed = engine::Object::DestroyedCount();
    if (destroyed != m_DestroyedSeen) {
        m_DestroyedSeen = destroyed;
        for (SceneObjectLink& link : m_ObjectLinks) {
            link.ForgetIfDestroyed();
        }
    }
}

void SplineMoverModule::reachEnd(const SceneObjectLink& i_Link)
{
    // The report may change the link list, so nothing of the link is touched after it.
    const engine::Ref<engine::SceneObject> object = i_Link.GetObject();
    onObjectReachedSplineEnd();
    if (object) {
        object->GetScene().Destroy(*object);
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
    // The new path positions are found one by one; the balls are placed in
    // batches, and before a ball at the end is reported, since the report may
    // change the list (and destroy balls).
    forgetDestroyedBalls();
    Placements placements;
    std::size_t count = 0; // in a register, while the batch fills
    double behind = std::numeric_limits<double>::quiet_NaN(); // the new place of the ball behind; none for the rearmost
    for (std::size_t i = m_ObjectLinks.size(); i-- > 0;) {
        SceneObjectLink& link = m_ObjectLinks[i];
        const double current = link.GetPathPosition();
        // Without a ball behind the comparison is false.
        const bool rollsBack = current - behind > spacing;
        const double shift = rollsBack ? -reverse : forward;
        if (!(shift > 0.0 || shift < 0.0)) {
            behind = current;
            continue;
        }
        const double pathPosition = shifted(current, shift, rollsBack ? std::clamp(behind + spacing, 0.0, 1.0) : 1.0);
        link.SetPathPositionWithoutEvaluation(pathPosition);
        behind = pathPosition;
        placements.links[count] = i;
        placements.transforms[count] = link.GetTransform();
        placements.samples.hint[count] = link.GetSplineHint();
        placements.samples.t[count++] = static_cast<float>(pathPosition);
        const bool atEnd = isAtEnd(pathPosition);
        if (atEnd || count == placements.links.size()) {
            placements.samples.count = std::exchange(count, 0);
            placeAll(placements);
        }
        if (atEnd) {
            reachEnd(link);
            forgetDestroyedBalls();
            // Go on below this link, or from the rearmost if the list has shrunk below it.
            behind = i < m_ObjectLinks.size() ? m_ObjectLinks[i].GetPathPosition() : std::numeric_limits<double>::quiet_NaN();
            i = std::min(i, m_ObjectLinks.size());
        }
    }
    placements.samples.count = count;
    placeAll(placements);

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
    // Placed aside first: placing the ball may report the end of the track,
    // and the report may change the list.
    SceneObjectLink link(std::move(i_Object));
    place(link, i_PathPosition);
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
