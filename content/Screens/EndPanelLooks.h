#pragma once

#include "content/ScreenData.h"
#include "content/Screens/ScreenBurst.h"
#include "content/Screens/ScreenPanel.h"
#include "engine/core/Ref.h"
#include "engine/events/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace BrindleLink::Content {

class ScreenKit;

// The win panel's celebration, played as the panel shows: the card pops
// in, confetti bursts up from the screen's lower corners and rains down,
// and the stars over the card pop in one after another (OnStar each, for
// the sound). All on real time (the game clock is stopped under the panel);
// a panel hidden early ends it with everything at rest.
class WinCelebration final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_Card;
    std::vector<engine::Ref<engine::Transform>> m_Stars;
    engine::Ref<ScreenBurst> m_Confetti; // over the whole screen
    ScreenData::WinLook m_Look;
    engine::CallbackList<> OnStar;

    void Play();

    // Dresses a win panel: the stars over its card, the confetti over the
    // screen, the celebration bound to the panel's showing.
    static WinCelebration& Dress(const ScreenKit& i_Kit, ScreenPanel& io_Panel, engine::SceneObject& io_Card,
                                 const ScreenData::WinLook& i_Look);

protected:
    void OnDisable() override;

private:
    engine::Sequence m_Timeline;
};

// Gives the lose panel its gentler look: a calm slate card, and a sad face
// on its top edge that drops in with a small bounce as the panel shows.
void DressLosePanel(const ScreenKit& i_Kit, ScreenPanel& io_Panel, engine::SceneObject& io_Card);

} // namespace BrindleLink::Content
