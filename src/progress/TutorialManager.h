#pragma once

#include "app/CSingletonBase.h"
#include "framework/util/String.h"
#include "framework/util/Variant.h"
#include "progress/ProgressTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Messaging {
class Message;
}
namespace ActionGame {
class NotifyCommonMessage;
}

class DataTutorialFlow;
class LayerInGame;

// Runs the scripted tutorials of the tutorial-flow table. Screens ask at fixed points whether a
// tutorial should start; the first uncompleted one whose start condition holds then runs step by
// step. A dialog step is shown by the tutorial overlay and ends on the player's input; a function step
// is performed here or announced to the screens, and ends when its step-end message (the function's
// name followed by "_EXIT") comes back. Completing a tutorial marks it, and those declared the same,
// in the player's record.
class TutorialManager : public CSingletonBase<TutorialManager> {
public:
    using StepList = std::vector<std::shared_ptr<DataTutorialFlow>>;

    static inline const char* const RESERVED_MARKER = "RESERVED";
    static inline const char* const STEP_END_SUFFIX = "_EXIT";

    TutorialManager();
    virtual ~TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    void CheckTutorial(TutorialStartType type, const std::string& argument, bool precheck);
    void PrecheckTutorial(TutorialStartType type, const std::string& argument) {
        CheckTutorial(type, argument, true);
    }
    // -1 asks whether any tutorial runs or is prechecked.
    bool IsTutorialInProcessing(int startType) const;
    bool HandleMsg(std::shared_ptr<Messaging::Message> message);
    void Update(float dt);
    // Queued to the end of the frame; does nothing while no tutorial runs or is prechecked.
    static void PostTutorialStepEndMessage(const std::string& name);
    // Handed to the step machine at once.
    static void SendTutorialStepEndMessage(const std::string& name);
    void Reset(bool onlyWhenRunning);
    void DefeatOnInGame() { Reset(false); }
    void setLayerInGame(LayerInGame* layer) { _layerInGame = layer; }
    // Stops the game when no video step has run yet.
    void replayLastTutorialVideo();

    void ProcessTutorial();
    bool CheckNextStep();
    void ProcesssTutorialComplete();
    void ClearTutorial();

    Util::String GetTutorialScript() const;
    Util::String GetTutorialParameter() const;
    std::map<Util::String, Util::Variant>& GetReservedDataMap() { return _reservedData; }
    bool IsWaitingTutorialItems() const { return _isWaitingMaterialItems; }
    void ReceivedMaterialItem();
    std::string CreateChapterEnterCondition(int chapter, int stage) const;

private:
    bool isRunningOrPrechecked() const { return _isRunning || _isPrechecked; }
    const DataTutorialFlow* currentStep() const;
    bool passesStartCondition(int key, TutorialStartType type, const std::string& argument) const;
    void processDialogStep(const DataTutorialFlow& step);
    void processFunctionStep(const std::vector<std::string>& arguments);
    // False, after stopping the game, while no in-game layer is registered.
    bool needsInGameLayer(const std::string& name);
    // Logs arguments that do not fit; false, with the step ended, when fewer than needed are given.
    bool hasArguments(const std::vector<std::string>& arguments, size_t needed, bool exact);
    void showNavigation(const std::string& name, const std::vector<std::string>& arguments);
    void loadInGame(const std::vector<std::string>& arguments);
    static bool isInGameUiFunction(const std::string& name);
    void applyInGameUiFunction(const std::string& name);
    void playVideo(const std::vector<std::string>& arguments);
    void setSpellLevelToMax(const std::vector<std::string>& arguments);
    void resetTutorialState(const std::vector<std::string>& arguments);
    void announceFunction(const std::string& name, const std::vector<std::string>& arguments);
    bool isExpectedStepEnd(const Util::String& text, const DataTutorialFlow* step) const;
    bool matchesWaitedTrigger(const ActionGame::NotifyCommonMessage& message) const;
    void advance();

    int _currentKey = -1;
    int _currentStepIndex = 0;
    const StepList* _steps = nullptr;
    TutorialStartType _currentStartType = TUTORIAL_START_TYPE_HOME;
    bool _isRunning = false;
    bool _isPrechecked = false;
    bool _isCompletionRecorded = false;
    Util::String _expectedStepEndMessage;
    Util::String _currentFunctionName;
    Util::String _currentFunctionArgument;
    float _delayElapsed = 0.0f;
    float _delayDuration = 0.0f;
    std::string _waitedTriggerName;
    std::vector<std::string> _waitedTriggerArguments;
    // The tutorial and step that wait for the trigger.
    int _waitedTriggerKey = -1;
    int _waitedTriggerStep = -1;
    bool _isWaitingMaterialItems = false;
    std::map<int, int> _materialItems;
    std::map<Util::String, Util::Variant> _reservedData;
    std::map<std::string, Util::Variant> _videoParameters;
    LayerInGame* _layerInGame = nullptr;
};
