/*
 * Turns three level events into two kinds of analytics report. Failure and completion share
 * sendLevelEnd and differ only in status, result and the continue flag. Level and coins are read
 * during the call, so the selection must still be on the level being reported.
 */
#include "sdk/Scripts/Vantor_SDK/VantorSDKMiddleman.h"

#include "engine/analytics/AnalyticsService.h"
#include "engine/runtime/Engine.h"

#include <cstdint>

namespace QuillfenSDK {

namespace {

engine::AnalyticsService& analytics()
{
    return engine::Engine::Current().GetSystem<engine::AnalyticsService>();
}

} // namespace

void VantorSDKMiddleman::SendLevelStart()
{
    // The index is widened to 64 bits before 1 is added, so the sum cannot overflow; index 0 is
    // reported as level 1.
    analytics().Report(kLevelStartReport, {
                                              {"level", std::int64_t{m_SelectedLevelIndex->GetValue()} + 1},
                                              {"coins", std::int64_t{m_Coins->RemainingAmount.GetValue()}},
                                              {"purchases", std::string()},
                                          });
}

void VantorSDKMiddleman::SendLevelFail()
{
    sendLevelEnd(eLevelStatus::Fail, eLevelResult::Fail, false);
}

void VantorSDKMiddleman::SendLevelComplete()
{
    // Sends status 2 with result 1, while a failure sends 1 with 2: the two enums number their
    // outcomes differently.
    sendLevelEnd(eLevelStatus::Complete, eLevelResult::Win, true);
}

void VantorSDKMiddleman::sendLevelEnd(eLevelStatus i_Status, eLevelResult i_Result, bool i_Continue)
{
    // The enums go out as plain numbers, so renumbering them changes the reported data.
    analytics().Report(kLevelEndReport, {
                                            {"status", static_cast<std::int64_t>(i_Status)},
                                            {"level", std::int64_t{m_SelectedLevelIndex->GetValue()} + 1},
                                            {"result", static_cast<std::int64_t>(i_Result)},
                                            {"continue", std::int64_t{i_Continue ? 1 : 0}},
                                            {"coins", std::int64_t{m_Coins->RemainingAmount.GetValue()}},
                                            {"moves", std::int64_t{0}},
                                        });
}

} // namespace QuillfenSDK
