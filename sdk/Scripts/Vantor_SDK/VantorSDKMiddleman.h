#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "sdk/Scripts/Scriptable_Resource/IntScriptableResource.h"
#include "sdk/Scripts/Variables/Runtime_Scriptable_Variables/IntRuntimeScriptableVariable.h"

namespace QuillfenSDK {

// Forwards level start, failure and completion to the engine's analytics
// service, with the one-based level number and the coin amount read at the
// moment of the call. Reports are fire-and-forget: the service queues them
// and never fails towards the game.
class VantorSDKMiddleman : public engine::Asset {
public:
    engine::Ref<IntRuntimeScriptableVariable> m_SelectedLevelIndex;
    engine::Ref<IntScriptableResource> m_Coins;

    // The names the analytics log knows the two reports by.
    static constexpr const char* kLevelStartReport = "level_start";
    static constexpr const char* kLevelEndReport = "level_end";

    void SendLevelStart();
    void SendLevelFail();
    void SendLevelComplete();

private:
    enum class eLevelStatus { Start = 0, Fail = 1, Complete = 2 };
    enum class eLevelResult { None = 0, Win = 1, Fail = 2 };

    void sendLevelEnd(eLevelStatus i_Status, eLevelResult i_Result, bool i_Continue);
};

} // namespace QuillfenSDK
