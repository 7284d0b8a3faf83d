#include "content/Autoplayer.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "sdk/Scripts/Spline_Modules/SplineMoverModule.h"

#include <algorithm>
#include <limits>

namespace BrindleLink::Content {

namespace {

using Ball = engine::Ref<QuillfenSDK::LinkableObject>;

engine::Vector2 planar(const Ball& i_Ball)
{
    const engine::Vector3 p = i_Ball->GetTransform().GetPosition();
    return {p.x, p.y};
}

float distanceSquared(engine::Vector2 i_A, engine::Vector2 i_B)
{
    const engine::Vector2 d = i_A - i_B;
    return glm::dot(d, d);
}

// Orders a group for dragging: from the member farthest from its centre
// (an end of the group), each next one the nearest unvisited member that is
// within reach of a visited one, so every step can join the link.
std::vector<Ball> dragOrder(std::vector<Ball> i_Group, float i_RadiusSquared)
{
    engine::Vector2 centre{0.0f};
    for (const Ball& ball : i_Group) {
        centre += planar(ball);
    }
    centre /= static_cast<float>(i_Group.size());
    auto start = std::max_element(i_Group.begin(), i_Group.end(), [&](const Ball& a, const Ball& b) {
        return distanceSquared(planar(a), centre) < distanceSquared(planar(b), centre);
    });
    std::vector<Ball> order{*start};
    i_Group.erase(start);
    while (!i_Group.empty()) {
        const engine::Vector2 at = planar(order.back());
        auto best = i_Group.end();
        float bestDistance = std::numeric_limits<float>::max();
        for (auto candidate = i_Group.begin(); candidate != i_Group.end(); ++candidate) {
            const bool reachable = std::any_of(order.begin(), order.end(), [&](const Ball& v) {
                return distanceSquared(planar(v), planar(*candidate)) <= i_RadiusSquared;
            });
            const float d = distanceSquared(at, planar(*candidate));
            if (reachable && d < bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
        order.push_back(*best);
        i_Group.erase(best);
    }
    return order;
}

} // namespace

std::optional<engine::Vector2> Autoplayer::screenOf(const Ball& i_Ball) const
{
    if (!i_Ball || !m_Game.camera) {
        return std::nullopt;
    }
    const engine::Vector3 screen = m_Game.camera->WorldToScreenPoint(i_Ball->GetTransform().GetPosition());
    const engine::Screen& size = engine::Engine::Current().GetScreen();
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x >= static_cast<float>(size.GetWidth()) ||
        screen.y >= static_cast<float>(size.GetHeight())) {
        return std::nullopt;
    }
    return engine::Vector2(screen.x, screen.y);
}

std::vector<Ball> Autoplayer::PickLink() const
{
    std::vector<Ball> visible;
    for (const Ball& ball : m_Game.shared->linkables.Items) {
        if (ball && screenOf(ball)) {
            visible.push_back(ball);
        }
    }
    const float radius = m_Game.shared->linkRadius.GetValue();
    const float radiusSquared = radius * radius;
    // Groups: balls of one type joined by steps no longer than the link radius.
    std::vector<bool> grouped(visible.size(), false);
    std::vector<Ball> best;
    for (std::size_t seed = 0; seed < visible.size(); ++seed) {
        if (grouped[seed]) {
            continue;
        }
        std::vector<std::size_t> group{seed};
        grouped[seed] = true;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const Ball& member = visible[group[i]];
            for (std::size_t other = 0; other < visible.size(); ++other) {
                if (!grouped[other] && visible[other]->GetType() == member->GetType() &&
                    distanceSquared(planar(visible[other]), planar(member)) <= radiusSquared) {
                    grouped[other] = true;
                    group.push_back(other);
                }
            }
        }
        if (group.size() > best.size()) {
            best.clear();
            for (std::size_t index : group) {
                best.push_back(visible[index]);
            }
        }
    }
    if (static_cast<int>(best.size()) < m_Game.data.minimumLinkLength) {
        return {};
    }
    return dragOrder(std::move(best), radiusSquared);
}

bool Autoplayer::canSelect(const QuillfenSDK::BrindleLink::BoostBase& i_Boost) const
{
    return !m_Game.shared->selectedBoost.GetValue() && i_Boost.HasRemainingUses() && !i_Boost.GetIsEffectActive();
}

engine::Ref<engine::SceneObject> Autoplayer::leadingBallInDanger() const
{
    const auto& mover = m_Game.shared->trackMover.GetValue();
    engine::Ref<engine::SceneObject> leading;
    double furthest = kDangerPathPosition;
    for (const auto& ball : m_Game.shared->collectables.Items) {
        double at = 0.0;
        if (ball && mover && mover->GetObjectPathPosition(&ball->GetSceneObject(), at) && at > furthest) {
            furthest = at;
            leading = &ball->GetSceneObject();
        }
    }
    return leading;
}

engine::Ref<engine::SceneObject> Autoplayer::densestCluster(int i_AtLeast) const
{
    const float radius = m_Game.powers->bomb.m_EffectRadius;
    engine::Ref<engine::SceneObject> best;
    int bestCount = std::max(i_AtLeast, kBombCluster) - 1;
    for (const auto& ball : m_Game.shared->linkables.Items) {
        if (!ball || !screenOf(ball)) {
            continue;
        }
        std::vector<QuillfenSDK::CollectableObjectRuntimeScriptableCollection::Item> inReach;
        m_Game.shared->collectables.GetCollectablesInRadius(planar(ball), radius, inReach);
        const int count = static_cast<int>(inReach.size());
        if (count > bestCount) {
            bestCount = count;
            best = &ball->GetSceneObject();
        }
    }
    return best;
}

bool Autoplayer::tryBoost()
{
    BoostsAndCombos& powers = *m_Game.powers;
    if (canSelect(powers.hammer)) {
        if (auto ball = leadingBallInDanger()) {
            powers.hammer.TrySelect();
            m_TapTarget = ball;
        }
    }
    if (!m_TapTarget && canSelect(powers.bomb)) {
        if (auto cluster = densestCluster(static_cast<int>(m_Path.size()) + 1)) {
            powers.bomb.TrySelect();
            m_TapTarget = cluster;
        }
    }
    if (m_TapTarget) {
        ++m_BoostsSelected;
        return true;
    }
    if (m_Path.empty() && canSelect(powers.shuffle) && m_Game.shared->trackObjects.GetItemCount() > 0) {
        powers.shuffle.TrySelect(); // selecting is using: no target
        ++m_BoostsSelected;
        m_Wait = kThinkFrames;
        return true;
    }
    return false;
}

void Autoplayer::tap(engine::TouchTracker& io_Touches)
{
    const std::optional<engine::Vector2> at =
        m_TapTarget ? screenOf(m_TapTarget->GetComponent<QuillfenSDK::LinkableObject>()) : std::nullopt;
    if (!m_TapDown && at) {
        m_Finger = *at;
        io_Touches.Down(kFinger, m_Finger);
        m_TapDown = true;
        return;
    }
    if (m_TapDown) {
        io_Touches.Up(kFinger, m_Finger);
    }
    // A target gone before the press leaves the boost selected for the next target.
    m_TapDown = false;
    m_TapTarget.Reset();
    m_Wait = kThinkFrames;
}

void Autoplayer::press(engine::TouchTracker& io_Touches)
{
    // A boost still waiting for a press whose target went away is cancelled
    // (a second press on a boost's button does that), so links play again.
    if (const auto& waiting = m_Game.shared->selectedBoost.GetValue(); waiting && !waiting->GetIsEffectActive()) {
        waiting->TrySelect();
    }
    m_Path = PickLink();
    if (tryBoost()) {
        return;
    }
    const std::optional<engine::Vector2> first = m_Path.empty() ? std::nullopt : screenOf(m_Path.front());
    if (!first) {
        m_Wait = kThinkFrames / 2;
        return;
    }
    m_Finger = *first;
    io_Touches.Down(kFinger, m_Finger);
    m_Pressed = true;
    m_Next = 1;
    m_FramesLeft = kFramesPerBall;
}

void Autoplayer::drag(engine::TouchTracker& io_Touches)
{
    // Balls collected or gone meanwhile are skipped; the finger then heads for the next.
    while (m_Next < m_Path.size() && !screenOf(m_Path[m_Next])) {
        ++m_Next;
    }
    if (m_Next >= m_Path.size()) {
        io_Touches.Up(kFinger, m_Finger);
        m_Pressed = false;
        m_Wait = kThinkFrames;
        ++m_LinksPlayed;
        return;
    }
    const engine::Vector2 target = *screenOf(m_Path[m_Next]);
    m_Finger += (target - m_Finger) / static_cast<float>(m_FramesLeft);
    io_Touches.Move(kFinger, m_Finger);
    if (--m_FramesLeft == 0) {
        ++m_Next;
        m_FramesLeft = kFramesPerBall;
    }
}

void Autoplayer::Play(std::uint64_t, engine::TouchTracker& io_Touches)
{
    if (m_Pressed) {
        drag(io_Touches);
    } else if (m_TapTarget || m_TapDown) {
        tap(io_Touches);
    } else if (m_Wait > 0) {
        --m_Wait;
    } else {
        press(io_Touches);
    }
}

} // namespace BrindleLink::Content
