#pragma once

#include "engine/runtime/System.h"
#include "engine/tween/ActiveTween.h"
#include "engine/tween/NodePool.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenNode.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Runs every tween, sequence and delayed call of the engine. Advanced once
// per frame in the systems phase: game-time tweens by the clock's scaled
// frame time, unscaled ones by its real frame time. Tweens live in a pool of
// reusable slots and are reached through handles (Tween, Sequence) that
// turn inactive when their tween has gone. Each update is one walk over the
// active tweens in the order they were made, dropping the ones that have
// gone as it goes; a plain tween is advanced from its entry in that list
// alone (see detail::ActiveTween).
class TweenSystem final : public System {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Advance(Engine& i_Engine) override;
    // One update: what Advance does with the clock's two frame times.
    void Update(float i_DeltaTime, float i_UnscaledDeltaTime);

    // A new top-level node; it first moves in the next update.
    TweenId Create(detail::TweenProperty i_Property, detail::TweenMotion i_Motion, Object* i_Target,
                   double i_Duration);
    detail::TweenNode& NodeOf(const TweenId& i_Id) { return m_Nodes[i_Id.slot]; }

    // Kills (without completing) every top-level tween whose target is
    // i_Target, or completes them first; returns how many.
    int KillTweensOf(const Object& i_Target, bool i_Complete = false);
    bool IsTweening(const Object& i_Target) const;
    // Keeps slots ready for that many tweens and sequences; more are made
    // when needed, never refused.
    void SetCapacity(int i_Tweens, int i_Sequences);
    std::size_t GetPoolSize() const { return m_Nodes.size(); }
    std::size_t GetActiveCount() const;

    // Handle operations, all of them harmless on an inactive handle.
    static bool IsActive(const TweenId& i_Id);
    static void Kill(const TweenId& i_Id, bool i_Complete);
    static double GetDuration(const TweenId& i_Id);
    static double GetElapsed(const TweenId& i_Id);
    // The node for a setter, or null when inactive. Timing changes (delay,
    // loops) throw std::logic_error on a tween already inside a sequence.
    static detail::TweenNode* Edit(const TweenId& i_Id, bool i_Timing);

    enum class Placement { Append, Join, Insert };
    static void AddToSequence(const TweenId& i_Sequence, const TweenId& i_Item, Placement i_Placement,
                              double i_At);
    // A negative time appends the callback at the sequence's current end.
    static void AddCallback(const TweenId& i_Sequence, double i_At, std::function<void()> i_Callback);
    static void AddInterval(const TweenId& i_Sequence, double i_Seconds, bool i_Prepend);

private:
    static TweenSystem* resolveSystem(const TweenId& i_Id);
    detail::TweenNode* resolve(const TweenId& i_Id);
    detail::TweenNode& editableSequence(const TweenId& i_Id);

    std::uint32_t allocate();
    void release(std::uint32_t i_Slot);
    void step(std::uint32_t i_Slot, float i_DeltaTime, float i_UnscaledDeltaTime);
    template <bool t_Looping>
    void stepPlain(detail::ActiveTween& io_Entry, const double (&i_Deltas)[2]);
    bool writePlain(detail::ActiveTween& io_Entry, float i_Eased);
    bool stepField(detail::ActiveTween& io_Entry, const double (&i_Deltas)[2]);
    bool ownerGone(const detail::ActiveTween& i_Entry) const;
    void makePlain(std::uint32_t i_Slot);
    detail::TweenNode& general(std::uint32_t i_Slot);
    double elapsedOf(std::uint32_t i_Slot) const;
    std::uint32_t grow();
    void kill(std::uint32_t i_Slot, bool i_Complete);
    void settle(std::uint32_t i_Slot);
    void complete(std::uint32_t i_Slot);
    void finish(std::uint32_t i_Slot);

    void advanceNode(detail::TweenNode& i_Node, double i_Prev, double i_Now, bool i_Fresh,
                     detail::TweenNode& i_Root);
    void advanceSequence(detail::TweenNode& i_Node, double i_Prev, double i_Now, bool i_Fresh,
                         detail::TweenNode& i_Root);
    void playCycle(detail::TweenNode& i_Node, double i_From, double i_To, bool i_Fresh,
                   detail::TweenNode& i_Root);
    void rewind(detail::TweenNode& i_Node);
    void applyTween(detail::TweenNode& i_Node, double i_Now);
    void begin(detail::TweenNode& i_Node);
    void write(detail::TweenNode& i_Node, float i_Eased, float i_Linear);
    void fireUpdate(detail::TweenNode& i_Node);
    bool isGone(const detail::TweenNode& i_Node) const;
    static bool isPlain(const detail::TweenNode& i_Node);

    std::uint64_t m_Serial;
    std::uint64_t m_DestroyedBefore; // Object::DestroyedCount() when the last update began
    detail::NodePool<detail::TweenNode> m_Nodes;
    detail::NodePool<detail::TweenExtras> m_Extras; // the node of the same slot points to its own
    std::vector<std::uint32_t> m_Free;
    std::vector<detail::ActiveTween> m_Active;
    std::vector<std::uint32_t> m_EntryOf; // by slot: its entry in m_Active, or kNoNode
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_Pending; // made since the last update
    std::vector<TweenId> m_Scratch;
};

} // namespace engine
