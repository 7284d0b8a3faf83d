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

std::vector<std::pair<double, Ball>> Autoplayer::seenBalls() const
{
    std::vector<std::pair<double, Ball>> onScreen;
    const auto& mover = m_Game.shared->trackMover.GetValue();
    for (const Ball& ball : m_Game.shared->linkables.Items) {
        double at = 0.0;
        if (ball && screenOf(ball)) {
            if (mover) {
                mover->GetObjectPathPosition(&ball->GetSceneObject(), at);
            }
            onScreen.emplace_back(at, ball);
        }
    }
    if (m_Strength.lookAhead > 0 && onScreen.size() > static_cast<std::size_t>(m_Strength.lookAhead)) {
        // The leading balls first; equal places keep the list's order, so the pick is the same on every run.
        std::stable_sort(onScreen.begin(), onScreen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        onScreen.resize(static_cast<std::size_t>(m_Strength.lookAhead));
    }
    return onScreen;
}

std::vector<Ball> Autoplayer::PickLink() const
{
    return linkOf(bestGroup());
}

std::vector<Ball> Autoplayer::bestGroup() const
{
    const std::vector<std::pair<double, Ball>> seen = seenBalls();
    const float radius = m_Game.shared->linkRadius.GetValue();
    const float radiusSquared = radius * radius;
    // Groups: balls of one type joined by steps no longer than the link radius.
    // The best is the largest, counting a group nearer the end of the track
    // as larger (up to kFrontWeight balls at the very end): collecting there
    // pulls the front of the chain back.
    std::vector<bool> grouped(seen.size(), false);
    std::vector<Ball> best;
    double bestScore = 0.0;
    for (std::size_t seed = 0; seed < seen.size(); ++seed) {
        if (grouped[seed]) {
            continue;
        }
        std::vector<std::size_t> group{seed};
        grouped[seed] = true;
        double front = seen[seed].first;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const Ball& member = seen[group[i]].second;
            for (std::size_t other = 0; other < seen.size(); ++other) {
                if (!grouped[other] && seen[other].second->GetType() == member->GetType() &&
                    distanceSquared(planar(seen[other].second), planar(member)) <= radiusSquared) {
                    grouped[other] = true;
                    group.push_back(other);
                    front = std::max(front, seen[other].first);
                }
            }
        }
        const double score = static_cast<double>(group.size()) + kFrontWeight * front;
        if (static_cast<int>(group.size()) >= m_Game.data.minimumLinkLength && score > bestScore) {
            bestScore = score;
            best.clear();
            for (std::size_t index : group) {
                best.push_back(seen[index].second);
            }
        }
    }
    return best;
}

std::vector<Ball> Autoplayer::linkOf(std::vector<Ball> i_Group) const
{
    if (i_Group.empty()) {
        return {};
    }
    const std::vector<std::pair<double, Ball>> seen = seenBalls();
    const float radius = m_Game.shared->linkRadius.GetValue();
    // A patient player lets short groups grow while the chain's front is far from the end.
    double leading = 0.0;
    for (const auto& [at, ball] : seen) {
        leading = std::max(leading, at);
    }
    if (static_cast<int>(i_Group.size()) < m_Strength.waitForLink && leading < m_Strength.waitWhileFrontBefore) {
        return {};
    }
    return dragOrder(std::move(i_Group), radius * radius);
}

namespace {

bool ready(const engine::Ref<ScreenPanel>& i_Screen)
{
    return i_Screen && i_Screen->IsReady();
}

} // namespace

// A boost it can have now: unlocked, idle, and with uses left or coins to buy a pack.
bool Autoplayer::canSelect(const QuillfenSDK::BrindleLink::BoostBase& i_Boost) const
{
    const engine::Ref<QuillfenSDK::BrindleLink::BoostButton> button = m_Game.screens.BoostButtonOf(i_Boost);
    const bool affordable = i_Boost.HasRemainingUses() || m_Game.shared->coins.RemainingAmount.GetValue() >= i_Boost.PurchasePrice;
    return button && button->GetIsInteractable() && !m_Game.shared->selectedBoost.GetValue() && affordable &&
           !i_Boost.GetIsEffectActive();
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
    for (const auto& [at, ball] : seenBalls()) {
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

void Autoplayer::pressBoost(QuillfenSDK::BrindleLink::BoostBase& io_Boost)
{
    m_Button = m_Game.screens.BoostButtonOf(io_Boost);
}

bool Autoplayer::tryBoost(bool i_GroupOnScreen)
{
    if (!m_Strength.useBoosts) {
        return false;
    }
    BoostsAndCombos& powers = *m_Game.powers;
    QuillfenSDK::BrindleLink::BoostBase* chosen = nullptr;
    engine::Ref<engine::SceneObject> target;
    if (canSelect(powers.hammer)) {
        if ((target = leadingBallInDanger())) {
            chosen = &powers.hammer;
        }
    }
    if (!chosen && canSelect(powers.bomb)) {
        if ((target = densestCluster(static_cast<int>(m_Path.size()) + 1))) {
            chosen = &powers.bomb;
        }
    }
    if (!chosen && !i_GroupOnScreen && canSelect(powers.shuffle) &&
        static_cast<int>(m_Game.shared->trackObjects.GetItemCount()) >= kShuffleBalls) {
        chosen = &powers.shuffle; // selecting is using: no target
    }
    if (!chosen) {
        return false;
    }
    pressBoost(*chosen);
    // Without uses the button opens the purchase page; the target waits for the next look.
    if (chosen->HasRemainingUses()) {
        m_TapTarget = target;
    }
    return true;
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
    m_Wait = m_Strength.reactionSeconds;
}

void Autoplayer::press(engine::TouchTracker& io_Touches)
{
    // A boost still waiting for a press whose target went away is cancelled
    // (a second press on a boost's button does that), so links play again.
    if (const auto& waiting = m_Game.shared->selectedBoost.GetValue(); waiting && !waiting->GetIsEffectActive()) {
        pressBoost(*waiting);
        return;
    }
    std::vector<Ball> group = bestGroup();
    const bool groupOnScreen = !group.empty();
    m_Path = linkOf(std::move(group));
    if (tryBoost(groupOnScreen)) {
        return;
    }
    const std::optional<engine::Vector2> first = m_Path.empty() ? std::nullopt : screenOf(m_Path.front());
    if (!first) {
        m_Wait = m_Strength.reactionSeconds / 2.0f;
        return;
    }
    m_Finger = *first;
    io_Touches.Down(kFinger, m_Finger);
    m_Pressed = true;
    m_Next = 1;
    m_DragLeft = m_Strength.secondsPerBall;
}

void Autoplayer::drag(engine::TouchTracker& io_Touches, float i_Seconds)
{
    // Balls collected or gone meanwhile are skipped; the finger then heads for the next.
    while (m_Next < m_Path.size() && !screenOf(m_Path[m_Next])) {
        ++m_Next;
    }
    if (m_Next >= m_Path.size() && m_HoldFrom > 0 && m_Path.size() >= static_cast<std::size_t>(m_HoldFrom)) {
        if (const auto last = screenOf(m_Path.back())) {
            m_Finger = *last;
        }
        io_Touches.Move(kFinger, m_Finger);
        return;
    }
    if (m_Next >= m_Path.size()) {
        io_Touches.Up(kFinger, m_Finger);
        m_Pressed = false;
        m_Wait = m_Strength.reactionSeconds;
        ++m_LinksPlayed;
        return;
    }
    const engine::Vector2 target = *screenOf(m_Path[m_Next]);
    // This frame's share of the way left to the next ball, which keeps rolling.
    const float share = m_DragLeft > i_Seconds ? i_Seconds / m_DragLeft : 1.0f;
    m_Finger += (target - m_Finger) * share;
    io_Touches.Move(kFinger, m_Finger);
    m_DragLeft -= i_Seconds;
    if (m_DragLeft <= 0.0f) {
        ++m_Next;
        m_DragLeft = m_Strength.secondsPerBall;
    }
}

engine::Ref<QuillfenSDK::Button> Autoplayer::screenButton()
{
    const GameScreens& screens = m_Game.screens;
    if (ready(screens.purchase)) {
        return screens.buy->GetIsInteractable() ? screens.buy : screens.closePurchase;
    }
    if (ready(screens.win)) {
        return screens.continueButton;
    }
    if (ready(screens.lose)) {
        return screens.retry;
    }
    if (ready(screens.pausePanel)) {
        return screens.resume;
    }
    if (ready(screens.map) && screens.mapButton) {
        return engine::Ref<QuillfenSDK::Button>(screens.mapButton(m_Game.shared->selectedLevel.GetValue()).Get());
    }
    return {};
}

void Autoplayer::tapButton(engine::TouchTracker& io_Touches)
{
    if (!m_ButtonDown && m_Button) {
        m_Finger = m_Button->GetComponent<engine::RectTransform>()->GetScreenRect().Center();
        io_Touches.Down(kFinger, m_Finger);
        m_ButtonDown = true;
        return;
    }
    if (m_ButtonDown) {
        io_Touches.Up(kFinger, m_Finger);
        // The tap lands in the frame about to run: a buy button that takes it spends the price.
        if (m_Button == m_Game.screens.buy && m_Button->GetIsInteractable()) {
            ++m_BoostsBought;
            m_CoinsSpent += m_Game.shared->purchaseBoostPrice.GetValue();
        }
    }
    m_ButtonDown = false;
    m_Button.Reset();
    m_Wait = std::max(m_Wait, m_Strength.reactionSeconds / 2.0f);
}

void Autoplayer::countUses()
{
    int uses = 0;
    for (const auto* boost : m_Game.powers->Boosts()) {
        uses += boost->RemainingUses.GetValue();
    }
    // Uses only go down by being used; a purchase adds them.
    if (m_Uses > uses) {
        m_BoostsUsed += m_Uses - uses;
    }
    m_Uses = uses;
}

void Autoplayer::Play(std::uint64_t, engine::TouchTracker& io_Touches)
{
    // The frame about to run lasts as long as the last one did.
    const float seconds = engine::Engine::Current().GetClock().GetUnscaledDeltaTime();
    countUses();
    if (m_Button || m_ButtonDown) {
        tapButton(io_Touches);
    } else if (m_Pressed) {
        drag(io_Touches, seconds);
    } else if (m_TapTarget || m_TapDown) {
        tap(io_Touches);
    } else if (m_Wait > 0.0f) {
        m_Wait -= seconds;
    } else if (auto button = screenButton()) {
        m_Button = button;
        tapButton(io_Touches);
    } else if (m_Game.levels->IsPlaying() && ready(m_Game.screens.hud) && !m_Game.screens.banner->IsShown()) {
        press(io_Touches);
    }
}

} // namespace BrindleLink::Content
