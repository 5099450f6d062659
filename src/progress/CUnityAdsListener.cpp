/*
 * Receives the ad service's callbacks, writes each to the debug view and turns start, finish and
 * error into scene messages. Finish and error both go through sendFinished, so a scene handles one
 * message for every ending and tells them apart by its arguments. Codes become text through the
 * name tables, with a fallback entry for values outside them. The scene messages do not depend on
 * the debug view being there.
 */
#include "progress/CUnityAdsListener.h"

#include "app/MyApplication.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "ui/LayerDebugView.h"

// Indexed by the service's numeric error code, so the order of the entries matters;
// unityAdsDidError relies on entry 9 being the internal error.
const char* const CUnityAdsListener::ERROR_NAMES[10] = {
    "kUnityAdsErrorNotInitialized",   "kUnityAdsErrorInitializedFailed",   "kUnityAdsErrorInvalidArgument",
    "kUnityAdsErrorVideoPlayerError", "kUnityAdsErrorInitSanityCheckFail", "kUnityAdsErrorAdBlockerDetected",
    "kUnityAdsErrorFileIoError",      "kUnityAdsErrorDeviceIdError",       "kUnityAdsErrorShowError",
    "kUnityAdsErrorInternalError"};
const char* const CUnityAdsListener::FINISH_STATE_NAMES[3] = {
    "kUnityAdsFinishStateError", "kUnityAdsFinishStateSkipped", "kUnityAdsFinishStateCompleted"};
const char* const CUnityAdsListener::PLACEMENT_STATE_NAMES[5] = {
    "kUnityAdsPlacementStateReady", "kUnityAdsPlacementStateNotAvailable", "kUnityAdsPlacementStateDisabled",
    "kUnityAdsPlacementStateWaiting", "kUnityAdsPlacementStateNoFill"};

namespace {

// An injected or unknown code is named as the internal error rather than read past the table.
template <size_t N> const char* nameOf(const char* const (&names)[N], int value, int fallback) {
    // The fallback is used as an index without a check, so it must lie inside the table. Finish
    // states pass 0 (error), placement states 1 (not available) and errors 9 (internal error): an
    // error code of 42 reads names[9].
    return names[value >= 0 && static_cast<size_t>(value) < N ? value : fallback];
}

LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

// The receiver reads the arguments by position: first whether the ad was completed, then the name
// of the state or error.
void sendFinished(bool completed, const char* name) {
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text.SetCharPtr("UNITY_ADS_FINISHED");
    message->m_Args.Append(Util::Variant(completed));
    message->m_Args.Append(Util::Variant(name));
    MyApplication::SendSceneMessage(message);
}

} // namespace

// The arguments are evaluated only when a debug view exists, so they must not carry side effects
// the listener needs. The do/while wrapper makes the macro a single statement.
#define ADS_NOTICE(...)                                                                                      \
    do {                                                                                                     \
        if (LayerDebugView* view = debugView()) {                                                            \
            view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_UNITY_ADS, __VA_ARGS__);                 \
        }                                                                                                    \
    } while (0)

void CUnityAdsListener::unityAdsReady(const std::string&) {
    ADS_NOTICE("unityAdsReady");
}

void CUnityAdsListener::unityAdsDidClick(const std::string&) {
    ADS_NOTICE("unityAdsDidClick");
}

void CUnityAdsListener::unityAdsPlacementStateChanged(const std::string&, services::AdPlacementState oldState,
                                                      services::AdPlacementState newState) {
    ADS_NOTICE("stage changed : %s >> %s", nameOf(PLACEMENT_STATE_NAMES, static_cast<int>(oldState), 1),
               nameOf(PLACEMENT_STATE_NAMES, static_cast<int>(newState), 1));
}

void CUnityAdsListener::unityAdsDidStart(const std::string&) {
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text.SetCharPtr("UNITY_ADS_STARTED");
    MyApplication::SendSceneMessage(message);
    ADS_NOTICE("unityAdsDidStart");
}

void CUnityAdsListener::unityAdsDidFinish(const std::string&, services::AdFinishState state) {
    const char* name = nameOf(FINISH_STATE_NAMES, static_cast<int>(state), 0);
    // Completion is judged from the state itself, not from its name: a skipped ad or an unknown
    // state both send false, the latter with the name of entry 0.
    sendFinished(state == services::AdFinishState::Completed, name);
    ADS_NOTICE("unityAdsDidFinish : %s", name);
}

void CUnityAdsListener::unityAdsDidError(int error, const std::string& message) {
    const char* name = nameOf(ERROR_NAMES, error, 9);
    sendFinished(false, name);
    ADS_NOTICE("unityAdsDidError : %s", name);
    // The service's own text goes to the debug view alone; the scene gets just the table name. It
    // is passed through "%s", so percent signs in it are not taken as formats.
    ADS_NOTICE("unityAdsDidError : %s", message.c_str());
}
