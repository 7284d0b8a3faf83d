#include "engine/tween/TweenSystem.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

using detail::ActiveKind;
using detail::ActiveTween;
using detail::NodeState;
using detail::TweenMotion;
using detail::TweenNode;
using detail::TweenProperty;

namespace {

TweenSystem* s_Live = nullptr;
const detail::Lifeline kOwnerless; // the owner of a plain tween without a target: never dies
std::uint64_t s_NextSerial = 1;

double sanitized(double i_Seconds)
{
    return std::isfinite(i_Seconds) && i_Seconds > 0.0 ? i_Seconds : 0.0;
}

Vector4 fromQuaternion(const Quaternion& i_Q) { return {i_Q.x, i_Q.y, i_Q.z, i_Q.w}; }
Quaternion toQuaternion(const Vector4& i_V) { return Quaternion(i_V.w, i_V.x, i_V.y, i_V.z); }

// Linear progress within the running loop, i_Time seconds past the delay
// of a tween of i_Duration (more than 0) seconds a loop.
double loopProgress(double i_Time, double i_Duration, int i_Loops, LoopType i_Type)
{
    double loop = std::floor(i_Time / i_Duration);
    double within = i_Time - loop * i_Duration;
    if (i_Loops >= 0 && loop >= i_Loops) {
        loop = i_Loops - 1;
        within = i_Duration;
    }
    if (i_Type == LoopType::Yoyo && std::fmod(loop, 2.0) != 0.0) {
        within = i_Duration - within;
    }
    return std::clamp(within / i_Duration, 0.0, 1.0);
}

bool isRotation(TweenProperty i_Property)
{
    return i_Property == TweenProperty::Rotation || i_Property == TweenProperty::LocalRotation;
}

Vector4 readProperty(const TweenNode& i_Node)
{
    Object* target = i_Node.writeTarget;
    switch (i_Node.property) {
    case TweenProperty::None: return Vector4(0.0f);
    case TweenProperty::Position: return Vector4(static_cast<Transform*>(target)->GetPosition(), 0.0f);
    case TweenProperty::LocalPosition: return Vector4(static_cast<Transform*>(target)->GetLocalPosition(), 0.0f);
    case TweenProperty::LocalScale: return Vector4(static_cast<Transform*>(target)->GetLocalScale(), 0.0f);
    case TweenProperty::Rotation: return fromQuaternion(static_cast<Transform*>(target)->GetRotation());
    case TweenProperty::LocalRotation: return fromQuaternion(static_cast<Transform*>(target)->GetLocalRotation());
    case TweenProperty::Custom: return i_Node.extras->getter();
    case TweenProperty::Number: return Vector4(i_Node.extras->getNumber(), 0.0f, 0.0f, 0.0f);
    case TweenProperty::Field: return Vector4(*i_Node.field, 0.0f, 0.0f, 0.0f);
    }
    return Vector4(0.0f);
}

void writeProperty(TweenNode& i_Node, const Vector4& i_Value)
{
    Object* target = i_Node.writeTarget;
    switch (i_Node.property) {
    case TweenProperty::None: return;
    case TweenProperty::Position: static_cast<Transform*>(target)->SetPosition(Vector3(i_Value)); return;
    case TweenProperty::LocalPosition: static_cast<Transform*>(target)->SetLocalPosition(Vector3(i_Value)); return;
    case TweenProperty::LocalScale: static_cast<Transform*>(target)->SetLocalScale(Vector3(i_Value)); return;
    case TweenProperty::Rotation: static_cast<Transform*>(target)->SetRotation(toQuaternion(i_Value)); return;
    case TweenProperty::LocalRotation:
        static_cast<Transform*>(target)->SetLocalRotation(toQuaternion(i_Value));
        return;
    case TweenProperty::Custom: i_Node.extras->setter(i_Value); return;
    case TweenProperty::Number: i_Node.extras->setNumber(i_Value.x); return;
    case TweenProperty::Field: *i_Node.field = i_Value.x; return;
    }
}

} // namespace

TweenSystem::TweenSystem() : m_Serial(s_NextSerial++), m_DestroyedBefore(Object::DestroyedCount())
{
    s_Live = this;
}

TweenSystem::~TweenSystem()
{
    // Tweens still running at shutdown are dropped without their callbacks:
    // whatever those would touch is going away too.
    if (s_Live == this) {
        s_Live = nullptr;
    }
}

void TweenSystem::Advance(Engine& i_Engine)
{
    Update(i_Engine.GetClock().GetDeltaTime(), i_Engine.GetClock().GetUnscaledDeltaTime());
}

void TweenSystem::Update(float i_DeltaTime, float i_UnscaledDeltaTime)
{
    for (const auto& [slot, generation] : m_Pending) {
        const TweenNode& node = m_Nodes[slot];
        if (node.generation == generation && node.state == NodeState::TopLevel) {
            m_EntryOf[slot] = static_cast<std::uint32_t>(m_Active.size());
            ActiveTween& entry = m_Active.emplace_back();
            entry.slot = slot;
        }
    }
    m_Pending.clear();
    // Tweens made by callbacks during this update wait in m_Pending for the
    // next one, so the list walked here does not grow under the walk; the
    // tweens still there move up over the ones that went, in the same walk,
    // and the place an entry leaves turns Gone, so each tween is listed once.
    //
    // A float field's frame is inline here, ahead of the rest; a field's rarer
    // frames (its owner gone, its end, its delay) are stepPlain's.
    const double deltas[2] = {i_DeltaTime, i_UnscaledDeltaTime};
    const std::uint64_t destroyedAtStart = Object::DestroyedCount();
    ActiveTween* const entries = m_Active.data();
    const std::size_t count = m_Active.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ActiveTween& entry = entries[i];
        if (entry.kind == ActiveKind::Field && stepField(entry, deltas)) {
            // under way: nothing else to do
        } else if (entry.kind == ActiveKind::Looping) {
            stepPlain<true>(entry, deltas);
        } else if (entry.kind == ActiveKind::General) {
            step(entry.slot, i_DeltaTime, i_UnscaledDeltaTime);
        } else if (entry.kind != ActiveKind::Gone) {
            stepPlain<false>(entry, deltas);
        }
        if (entry.kind == ActiveKind::Gone) {
            continue;
        }
        if (kept != i) {
            m_EntryOf[entry.slot] = static_cast<std::uint32_t>(kept);
            entries[kept] = entry;
            entry.kind = ActiveKind::Gone;
        }
        ++kept;
    }
    m_Active.erase(m_Active.begin() + static_cast<std::ptrdiff_t>(kept), m_Active.end());
    m_DestroyedBefore = destroyedAtStart;
}

// Whether a plain tween's owner has been destroyed. An entry's owner was
// alive when the entry was made or last stepped, which was in the last
// update or in this one; so while no object has been destroyed since the
// last update began, the owner is alive and its lifeline, far from the
// entry in memory, need not be read.
inline bool TweenSystem::ownerGone(const ActiveTween& i_Entry) const
{
    return Object::DestroyedCount() != m_DestroyedBefore && !i_Entry.owner->alive;
}

// The frame of a float field tween under way, past its delay and not at its
// end, and true; otherwise false with the entry as it was, for stepPlain.
// The same values as stepPlain, to the bit: short of the full length its
// clamp keeps the sum, and the time past the delay is not below 0 exactly
// when the elapsed time is not below the delay.
inline bool TweenSystem::stepField(ActiveTween& io_Entry, const double (&i_Deltas)[2])
{
    if (ownerGone(io_Entry)) {
        return false;
    }
    const double elapsed = io_Entry.elapsed + i_Deltas[io_Entry.clock];
    const double time = elapsed - io_Entry.delay;
    if (elapsed >= io_Entry.length || !(time >= 0.0)) {
        return false;
    }
    io_Entry.elapsed = elapsed;
    const float eased = EvaluateEase(io_Entry.ease, static_cast<float>(time / io_Entry.duration));
    // Nothing is called that could reach the tween.
    *io_Entry.field = io_Entry.start.x + io_Entry.delta.x * eased;
    return true;
}

TweenId TweenSystem::Create(TweenProperty i_Property, TweenMotion i_Motion, Object* i_Target, double i_Duration)
{
    const std::uint32_t slot = allocate();
    TweenNode& node = m_Nodes[slot];
    node.property = i_Property;
    node.motion = i_Motion;
    node.duration = sanitized(i_Duration);
    if (i_Target) {
        node.target = Ref<Object>(i_Target);
        node.targetKey = i_Target;
        node.writeTarget = i_Target;
    }
    return {slot, node.generation, m_Serial};
}

std::uint32_t TweenSystem::allocate()
{
    std::uint32_t slot;
    if (!m_Free.empty()) {
        slot = m_Free.back();
        m_Free.pop_back();
    } else {
        slot = grow();
    }
    TweenNode& node = m_Nodes[slot];
    node.state = NodeState::TopLevel;
    m_Pending.emplace_back(slot, node.generation);
    return slot;
}

std::uint32_t TweenSystem::grow()
{
    const auto slot = static_cast<std::uint32_t>(m_Nodes.size());
    m_Nodes.emplace_back().extras = &m_Extras.emplace_back();
    m_EntryOf.push_back(detail::kNoNode);
    return slot;
}

void TweenSystem::release(std::uint32_t i_Slot)
{
    TweenNode& node = m_Nodes[i_Slot];
    detail::TweenExtras& extras = *node.extras;
    if (const std::uint32_t entry = m_EntryOf[i_Slot]; entry != detail::kNoNode) {
        m_Active[entry].kind = ActiveKind::Gone;
        m_EntryOf[i_Slot] = detail::kNoNode;
    }
    // The slot turns stale first, so handles held by the callbacks below see
    // the tween as gone.
    ++node.generation;
    node.state = NodeState::Free;
    auto onKill = std::move(extras.onKill);
    auto items = std::move(extras.items);
    for (const auto& item : items) {
        if (item.node != detail::kNoNode) {
            release(item.node);
        }
    }
    items.clear();
    const std::uint32_t generation = node.generation;
    node = TweenNode{};
    node.generation = generation;
    node.extras = &extras;
    extras = detail::TweenExtras{};
    extras.items = std::move(items); // keeps its capacity for the next sequence
    m_Free.push_back(i_Slot);
    if (onKill) {
        onKill();
    }
}

bool TweenSystem::isPlain(const TweenNode& i_Node)
{
    return !i_Node.isSequence && i_Node.started && i_Node.duration > 0.0 && i_Node.motion == TweenMotion::To &&
        !i_Node.snapping && !isRotation(i_Node.property) && i_Node.property != TweenProperty::None &&
        !i_Node.hasOnUpdate;
}

bool TweenSystem::isGone(const TweenNode& i_Node) const
{
    return i_Node.targetKey && !i_Node.target.IsSet();
}

namespace {
// Marks a node busy while its callbacks run (a kill from inside them waits
// for the update to finish), and lifts the mark even when one of them
// throws, so a later kill is carried out at once.
class BusyScope {
public:
    explicit BusyScope(TweenNode& io_Node) : m_Node(io_Node) { m_Node.busy = true; }
    ~BusyScope() { m_Node.busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenNode& m_Node;
};
} // namespace

void TweenSystem::step(std::uint32_t i_Slot, float i_DeltaTime, float i_UnscaledDeltaTime)
{
    TweenNode& node = m_Nodes[i_Slot];
    if (isGone(node)) {
        release(i_Slot);
        return;
    }
    const std::uint32_t generation = node.generation;
    const double prev = node.elapsed;
    node.elapsed = std::min(prev + (node.unscaled ? i_UnscaledDeltaTime : i_DeltaTime), node.FullLength());
    const bool fresh = !node.advanced;
    node.advanced = true;
    {
        const BusyScope busy(node);
        advanceNode(node, prev, node.elapsed, fresh, node);
    }
    settle(i_Slot);
    if (node.generation == generation && node.state == NodeState::TopLevel && isPlain(node) && !isGone(node)) {
        makePlain(i_Slot);
    }
}

// Moves what a plain tween's frames need from its node into its entry.
void TweenSystem::makePlain(std::uint32_t i_Slot)
{
    TweenNode& node = m_Nodes[i_Slot];
    ActiveTween& entry = m_Active[m_EntryOf[i_Slot]];
    if (node.loops != 1) {
        entry.kind = ActiveKind::Looping;
    } else {
        entry.kind = node.property == TweenProperty::Field ? ActiveKind::Field : ActiveKind::Plain;
    }
    entry.elapsed = node.elapsed;
    entry.length = node.FullLength();
    entry.duration = node.duration;
    entry.delay = node.delay;
    entry.property = node.property;
    entry.ease = node.ease;
    entry.clock = node.unscaled ? 1 : 0;
    entry.loops = node.loops;
    entry.yoyo = node.loopType == LoopType::Yoyo;
    entry.owner = node.targetKey ? node.targetKey->GetLifeline().get() : &kOwnerless;
    // The start and the way to the target as write would combine them, so
    // the values come out the same to the bit.
    entry.start = Vector3(node.start);
    entry.delta = Vector3(node.end - node.start);
    switch (node.property) {
    case TweenProperty::Field: entry.field = node.field; break;
    case TweenProperty::Position:
    case TweenProperty::LocalPosition:
    case TweenProperty::LocalScale: entry.transform = static_cast<Transform*>(node.writeTarget); break;
    default: entry.node = &node; break;
    }
}

// The node of a tween, brought up to date from its entry when that was
// plain; from here on the update reads the node again and decides anew
// after its next step whether the tween is plain.
TweenNode& TweenSystem::general(std::uint32_t i_Slot)
{
    TweenNode& node = m_Nodes[i_Slot];
    const std::uint32_t index = m_EntryOf[i_Slot];
    if (index != detail::kNoNode && m_Active[index].IsPlain()) {
        node.elapsed = m_Active[index].elapsed;
        m_Active[index].kind = ActiveKind::General;
    }
    return node;
}

double TweenSystem::elapsedOf(std::uint32_t i_Slot) const
{
    const std::uint32_t index = m_EntryOf[i_Slot];
    return index != detail::kNoNode && m_Active[index].IsPlain() ? m_Active[index].elapsed
                                                                                  : m_Nodes[i_Slot].elapsed;
}

// What step does for a plain tween, without the timeline arithmetic of
// sequences, without the motion and snapping cases and, for a single loop
// (t_Looping false), without the loop arithmetic: the same values, to the
// bit. A plain tween's duration is more than 0, and the ease clamps the
// progress. The rarer cases are calls.
template <bool t_Looping>
inline void TweenSystem::stepPlain(ActiveTween& io_Entry, const double (&i_Deltas)[2])
{
    if (ownerGone(io_Entry)) {
        release(io_Entry.slot);
        return;
    }
    const double length = io_Entry.length;
    io_Entry.elapsed = std::min(io_Entry.elapsed + i_Deltas[io_Entry.clock], length);
    if (io_Entry.elapsed >= io_Entry.delay) {
        const double time = io_Entry.elapsed - io_Entry.delay;
        const double progress = t_Looping ? loopProgress(time, io_Entry.duration, io_Entry.loops,
                                                         io_Entry.yoyo ? LoopType::Yoyo : LoopType::Restart)
                                          : time / io_Entry.duration;
        const float eased = EvaluateEase(io_Entry.ease, static_cast<float>(progress));
        if (io_Entry.property == TweenProperty::Field) {
            // Nothing is called that could reach the tween.
            *io_Entry.field = io_Entry.start.x + io_Entry.delta.x * eased;
        } else if (!writePlain(io_Entry, eased)) {
            return;
        }
    }
    if (io_Entry.elapsed >= length) {
        general(io_Entry.slot);
        settle(io_Entry.slot);
    }
}

// A plain tween's value into a transform or through its node's setter;
// false when the setter asked for the tween's end, which has then been
// carried out.
bool TweenSystem::writePlain(ActiveTween& io_Entry, float i_Eased)
{
    // A transform calls nothing that could reach the tween.
    switch (io_Entry.property) {
    case TweenProperty::Position: io_Entry.transform->SetPosition(io_Entry.start + io_Entry.delta * i_Eased); break;
    case TweenProperty::LocalPosition:
        io_Entry.transform->SetLocalPosition(io_Entry.start + io_Entry.delta * i_Eased);
        break;
    case TweenProperty::LocalScale: io_Entry.transform->SetLocalScale(io_Entry.start + io_Entry.delta * i_Eased); break;
    default: {
        TweenNode& node = *io_Entry.node;
        {
            const BusyScope busy(node); // a setter may kill or complete the tween
            writeProperty(node, node.start + (node.end - node.start) * i_Eased);
        }
        if (node.pendingKill || node.pendingComplete) {
            general(io_Entry.slot);
            settle(io_Entry.slot);
            return false;
        }
    }
    }
    return true;
}

// After an update of a top-level node: carry out what its callbacks asked
// for, or finish it when its timeline is over.
void TweenSystem::settle(std::uint32_t i_Slot)
{
    TweenNode& node = m_Nodes[i_Slot];
    if (node.pendingComplete) {
        node.pendingComplete = false;
        node.pendingKill = false;
        complete(i_Slot);
    } else if (node.pendingKill) {
        release(i_Slot);
    } else if (node.elapsed >= node.FullLength()) {
        finish(i_Slot);
    }
}

void TweenSystem::complete(std::uint32_t i_Slot)
{
    TweenNode& node = m_Nodes[i_Slot];
    double end = node.FullLength();
    if (!std::isfinite(end)) {
        // Endless loops complete at the end of the running loop, counted as
        // the last one: the value lands on that loop's end, not on the next
        // loop's start.
        const double inLoops = std::max(node.elapsed - node.delay, 0.0);
        const double loops = node.duration > 0.0 ? std::floor(inLoops / node.duration) + 1.0 : 1.0;
        node.loops = static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max())));
        end = node.FullLength();
    }
    const double prev = node.elapsed;
    const bool fresh = !node.advanced;
    node.advanced = true;
    node.elapsed = end;
    {
        const BusyScope busy(node);
        advanceNode(node, prev, end, fresh, node);
    }
    finish(i_Slot);
}

void TweenSystem::finish(std::uint32_t i_Slot)
{
    TweenNode& node = m_Nodes[i_Slot];
    if (auto onComplete = std::move(node.extras->onComplete)) {
        const BusyScope busy(node);
        onComplete();
    }
    release(i_Slot);
}

void TweenSystem::kill(std::uint32_t i_Slot, bool i_Complete)
{
    TweenNode& node = general(i_Slot);
    if (node.busy) {
        // Inside its own update: finish that first.
        node.pendingKill = true;
        node.pendingComplete = node.pendingComplete || i_Complete;
        return;
    }
    if (i_Complete) {
        complete(i_Slot);
    } else {
        release(i_Slot);
    }
}

void TweenSystem::advanceNode(TweenNode& i_Node, double i_Prev, double i_Now, bool i_Fresh, TweenNode& i_Root)
{
    if (i_Node.isSequence) {
        advanceSequence(i_Node, i_Prev, i_Now, i_Fresh, i_Root);
    } else if (i_Now >= i_Node.delay) {
        applyTween(i_Node, i_Now);
    } else {
        return;
    }
    fireUpdate(i_Node);
}

void TweenSystem::fireUpdate(TweenNode& i_Node)
{
    if (!i_Node.hasOnUpdate) {
        return;
    }
    auto onUpdate = std::move(i_Node.extras->onUpdate);
    onUpdate();
    if (i_Node.state == NodeState::Free) {
        return;
    }
    if (!i_Node.extras->onUpdate) {
        i_Node.extras->onUpdate = std::move(onUpdate);
    }
    i_Node.hasOnUpdate = static_cast<bool>(i_Node.extras->onUpdate);
}

void TweenSystem::begin(TweenNode& i_Node)
{
    i_Node.started = true;
    i_Node.start = readProperty(i_Node);
    if (i_Node.relative && (i_Node.motion == TweenMotion::To || i_Node.motion == TweenMotion::Jump)) {
        i_Node.end = isRotation(i_Node.property)
            ? fromQuaternion(toQuaternion(i_Node.start) * toQuaternion(i_Node.end))
            : i_Node.start + i_Node.end;
    }
}

void TweenSystem::applyTween(TweenNode& i_Node, double i_Now)
{
    if (!i_Node.started) {
        begin(i_Node);
    }
    if (i_Node.property == TweenProperty::None) {
        return;
    }
    const double linear =
        i_Node.duration > 0.0 ? loopProgress(i_Now - i_Node.delay, i_Node.duration, i_Node.loops, i_Node.loopType)
                              : 1.0;
    const auto linearF = static_cast<float>(linear);
    write(i_Node, EvaluateEase(i_Node.ease, linearF), linearF);
}

void TweenSystem::write(TweenNode& i_Node, float i_Eased, float i_Linear)
{
    Vector4 value;
    switch (i_Node.motion) {
    case TweenMotion::To:
        value = isRotation(i_Node.property)
            ? fromQuaternion(glm::slerp(toQuaternion(i_Node.start), toQuaternion(i_Node.end), i_Eased))
            : i_Node.start + (i_Node.end - i_Node.start) * i_Eased;
        break;
    case TweenMotion::Shake:
        value = i_Node.start + Vector4(detail::ShakeOffset(i_Node, i_Eased), 0.0f);
        break;
    case TweenMotion::Punch:
        value = i_Node.start + Vector4(detail::PunchOffset(i_Node, i_Eased), 0.0f);
        break;
    case TweenMotion::Jump:
        value = i_Node.start + (i_Node.end - i_Node.start) * i_Eased;
        value.y += detail::JumpHeight(i_Node, i_Linear);
        break;
    }
    if (i_Node.snapping && !isRotation(i_Node.property)) {
        value = glm::round(value);
    }
    writeProperty(i_Node, value);
}

void TweenSystem::advanceSequence(TweenNode& i_Node, double i_Prev, double i_Now, bool i_Fresh, TweenNode& i_Root)
{
    if (i_Now < i_Node.delay) {
        return;
    }
    if (!i_Node.started) {
        i_Node.started = true;
        std::stable_sort(i_Node.extras->items.begin(), i_Node.extras->items.end(),
                         [](const auto& i_A, const auto& i_B) { return i_A.at < i_B.at; });
    }
    const bool fresh = i_Prev < i_Node.delay || (i_Fresh && i_Prev <= i_Node.delay);
    const double from = std::max(i_Prev - i_Node.delay, 0.0);
    const double to = i_Now - i_Node.delay;
    const double length = i_Node.duration;
    if (length <= 0.0) {
        if (fresh) {
            playCycle(i_Node, 0.0, 0.0, true, i_Root);
        }
        return;
    }
    auto cycleOf = [&](double i_Time) {
        double loop = std::floor(i_Time / length);
        double within = i_Time - loop * length;
        if (i_Node.loops >= 0 && loop >= i_Node.loops) {
            loop = i_Node.loops - 1;
            within = length;
        }
        return std::pair{loop, within};
    };
    const auto [loopFrom, withinFrom] = cycleOf(from);
    const auto [loopTo, withinTo] = cycleOf(to);
    if (loopFrom == loopTo) {
        playCycle(i_Node, withinFrom, withinTo, fresh, i_Root);
        return;
    }
    playCycle(i_Node, withinFrom, length, fresh, i_Root);
    for (double loop = loopFrom + 1.0; loop <= loopTo && !i_Root.pendingKill; loop += 1.0) {
        rewind(i_Node);
        playCycle(i_Node, 0.0, loop < loopTo ? length : withinTo, true, i_Root);
    }
}

void TweenSystem::playCycle(TweenNode& i_Node, double i_From, double i_To, bool i_Fresh, TweenNode& i_Root)
{
    const double length = i_Node.duration;
    double from = i_From;
    double to = i_To;
    if (i_Node.ease != Ease::Unset && i_Node.ease != Ease::Linear && length > 0.0) {
        from = std::clamp(double(EvaluateEase(i_Node.ease, float(i_From / length))) * length, 0.0, length);
        to = std::clamp(double(EvaluateEase(i_Node.ease, float(i_To / length))) * length, 0.0, length);
    }
    if (to < from) {
        // An overshooting sequence ease runs the timeline back: items only
        // follow, callbacks and completions stay as they are.
        for (auto item = i_Node.extras->items.rbegin(); item != i_Node.extras->items.rend(); ++item) {
            if (item->node == detail::kNoNode) {
                continue;
            }
            TweenNode& child = m_Nodes[item->node];
            if (!isGone(child) && child.started) {
                const double length = child.FullLength();
                advanceNode(child, std::clamp(from - item->at, 0.0, length), std::clamp(to - item->at, 0.0, length),
                            false, i_Root);
            }
        }
        return;
    }
    for (auto& item : i_Node.extras->items) {
        if (i_Root.pendingKill && !i_Root.pendingComplete) {
            return;
        }
        if (item.node == detail::kNoNode) {
            if ((item.at > from || (i_Fresh && item.at >= from)) && item.at <= to) {
                item.callback();
            }
            continue;
        }
        TweenNode& child = m_Nodes[item.node];
        const double length = child.FullLength();
        const double childEnd = item.at + length;
        if (to < item.at || !(from < childEnd || (i_Fresh && from <= childEnd)) || isGone(child)) {
            continue;
        }
        const double childPrev = std::max(from - item.at, 0.0);
        const double childNow = std::min(to - item.at, length);
        const bool childFresh = from < item.at || (i_Fresh && from <= item.at);
        advanceNode(child, childPrev, childNow, childFresh, i_Root);
        if (childNow >= length && (childPrev < length || childFresh) && child.extras->onComplete) {
            child.extras->onComplete();
        }
    }
}

void TweenSystem::rewind(TweenNode& i_Node)
{
    for (auto item = i_Node.extras->items.rbegin(); item != i_Node.extras->items.rend(); ++item) {
        if (item->node == detail::kNoNode) {
            continue;
        }
        TweenNode& child = m_Nodes[item->node];
        if (isGone(child) || !child.started) {
            continue;
        }
        if (child.isSequence) {
            rewind(child);
        } else if (child.property != TweenProperty::None) {
            write(child, EvaluateEase(child.ease, 0.0f), 0.0f);
        }
    }
}

int TweenSystem::KillTweensOf(const Object& i_Target, bool i_Complete)
{
    m_Scratch.clear();
    for (const auto& entry : m_Active) {
        const TweenNode& node = m_Nodes[entry.slot];
        if (entry.kind != ActiveKind::Gone && node.targetKey == &i_Target) {
            m_Scratch.push_back({entry.slot, node.generation, m_Serial});
        }
    }
    for (const auto& [slot, generation] : m_Pending) {
        const TweenNode& node = m_Nodes[slot];
        if (node.generation == generation && node.state == NodeState::TopLevel && node.targetKey == &i_Target) {
            m_Scratch.push_back({slot, generation, m_Serial});
        }
    }
    const auto found = std::move(m_Scratch);
    m_Scratch.clear();
    int killed = 0;
    for (const auto& id : found) {
        if (resolve(id)) {
            kill(id.slot, i_Complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenSystem::IsTweening(const Object& i_Target) const
{
    for (const auto& entry : m_Active) {
        if (entry.kind != ActiveKind::Gone && m_Nodes[entry.slot].targetKey == &i_Target) {
            return true;
        }
    }
    for (const auto& [slot, generation] : m_Pending) {
        const TweenNode& node = m_Nodes[slot];
        if (node.generation == generation && node.state == NodeState::TopLevel && node.targetKey == &i_Target) {
            return true;
        }
    }
    return false;
}

void TweenSystem::SetCapacity(int i_Tweens, int i_Sequences)
{
    const auto wanted = static_cast<std::size_t>(std::max(i_Tweens, 0) + std::max(i_Sequences, 0));
    while (m_Nodes.size() < wanted) {
        m_Free.push_back(grow());
    }
}

std::size_t TweenSystem::GetActiveCount() const
{
    std::size_t count = 0;
    for (std::size_t slot = 0; slot < m_Nodes.size(); ++slot) {
        count += m_Nodes[slot].state == NodeState::TopLevel ? 1 : 0;
    }
    return count;
}

TweenSystem* TweenSystem::resolveSystem(const TweenId& i_Id)
{
    return s_Live && s_Live->m_Serial == i_Id.system ? s_Live : nullptr;
}

TweenNode* TweenSystem::resolve(const TweenId& i_Id)
{
    if (i_Id.system != m_Serial || i_Id.slot >= m_Nodes.size()) {
        return nullptr;
    }
    TweenNode& node = m_Nodes[i_Id.slot];
    return node.generation == i_Id.generation && node.state != NodeState::Free ? &node : nullptr;
}

bool TweenSystem::IsActive(const TweenId& i_Id)
{
    TweenSystem* system = resolveSystem(i_Id);
    return system && system->resolve(i_Id);
}

void TweenSystem::Kill(const TweenId& i_Id, bool i_Complete)
{
    TweenSystem* system = resolveSystem(i_Id);
    TweenNode* node = system ? system->resolve(i_Id) : nullptr;
    // A tween inside a sequence is played, and ended, by its sequence.
    if (node && node->state == NodeState::TopLevel) {
        system->kill(i_Id.slot, i_Complete);
    }
}

double TweenSystem::GetDuration(const TweenId& i_Id)
{
    TweenSystem* system = resolveSystem(i_Id);
    TweenNode* node = system ? system->resolve(i_Id) : nullptr;
    return node ? node->FullLength() : 0.0;
}

double TweenSystem::GetElapsed(const TweenId& i_Id)
{
    TweenSystem* system = resolveSystem(i_Id);
    return system && system->resolve(i_Id) ? system->elapsedOf(i_Id.slot) : 0.0;
}

TweenNode* TweenSystem::Edit(const TweenId& i_Id, bool i_Timing)
{
    TweenSystem* system = resolveSystem(i_Id);
    TweenNode* node = system ? system->resolve(i_Id) : nullptr;
    if (node && i_Timing && node->state == NodeState::Nested) {
        throw std::logic_error("the timing of a tween inside a sequence is fixed when it is added");
    }
    return node ? &system->general(i_Id.slot) : nullptr; // whatever changes, the next update decides again
}

TweenNode& TweenSystem::editableSequence(const TweenId& i_Id)
{
    TweenNode* node = resolve(i_Id);
    if (!node || !node->isSequence) {
        throw std::invalid_argument("not an active sequence");
    }
    if (node->state != NodeState::TopLevel || node->advanced) {
        throw std::logic_error("a sequence cannot change once it has started playing or is inside another");
    }
    return *node;
}

void TweenSystem::AddToSequence(const TweenId& i_Sequence, const TweenId& i_Item, Placement i_Placement, double i_At)
{
    TweenSystem* system = resolveSystem(i_Sequence);
    if (!system) {
        throw std::invalid_argument("not an active sequence");
    }
    TweenNode& sequence = system->editableSequence(i_Sequence);
    TweenNode* item = system->resolve(i_Item);
    if (!item) {
        throw std::invalid_argument("the tween to add to a sequence is not active");
    }
    if (item == &sequence || item->state != NodeState::TopLevel || item->advanced) {
        throw std::logic_error("only a tween that has not started and is in no sequence can be added to one");
    }
    if (item->loops < 0) {
        throw std::invalid_argument("a tween with endless loops cannot be part of a sequence");
    }
    double at = sequence.duration;
    if (i_Placement == Placement::Join) {
        at = sequence.extras->lastItemAt;
    } else if (i_Placement == Placement::Insert) {
        at = sanitized(i_At);
    }
    item->state = NodeState::Nested;
    item->parent = i_Sequence.slot;
    sequence.extras->items.push_back({at, i_Item.slot, {}});
    sequence.extras->lastItemAt = at;
    sequence.duration = std::max(sequence.duration, at + item->FullLength());
}

void TweenSystem::AddCallback(const TweenId& i_Sequence, double i_At, std::function<void()> i_Callback)
{
    TweenSystem* system = resolveSystem(i_Sequence);
    if (!system) {
        throw std::invalid_argument("not an active sequence");
    }
    TweenNode& sequence = system->editableSequence(i_Sequence);
    const double at = i_At < 0.0 ? sequence.duration : sanitized(i_At);
    sequence.extras->items.push_back({at, detail::kNoNode, std::move(i_Callback)});
    sequence.duration = std::max(sequence.duration, at);
}

void TweenSystem::AddInterval(const TweenId& i_Sequence, double i_Seconds, bool i_Prepend)
{
    TweenSystem* system = resolveSystem(i_Sequence);
    if (!system) {
        throw std::invalid_argument("not an active sequence");
    }
    TweenNode& sequence = system->editableSequence(i_Sequence);
    const double seconds = sanitized(i_Seconds);
    if (i_Prepend) {
        for (auto& item : sequence.extras->items) {
            item.at += seconds;
        }
        sequence.extras->lastItemAt += seconds;
    }
    sequence.duration += seconds;
}

} // namespace engine
