/*
 * Runs tutorials as lists of steps taken from the data table, one tutorial at a time.
 * CheckTutorial starts the first one whose conditions hold, or with precheck merely notes that
 * there is one. ProcessTutorial performs the current step: a dialog step opens an overlay, a
 * function step acts by its name. A step ends by a message that reaches HandleMsg, which moves the
 * index on and performs the next step, until the list is used up and the state is reset. The owner
 * must therefore feed messages to HandleMsg and time to Update. Completion is recorded at the step
 * flagged for it, which need not be the last.
 */
#include "progress/TutorialManager.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "data/DataTutorialFlow.h"
#include "data/DataTutorialFlowList.h"
#include "data/ResourceManager.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/core/Log.h"
#include "framework/util/Array.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/InGameInfo.h"
#include "progress/UserDbKeys.h"
#include "progress/UserInfoManager.h"
#include "stage/CUpgradeManager.h"
#include "stage/LayerInGame.h"
#include "stage/SpellControl.h"
#include "stage/SpellManager.h"
#include "ui/LayerManager.h"

#include <cstdlib>

// A step whose arguments do not fit its function: one error line naming the place, then the step
// goes on (or, when it lacks what it would read, ends).
#define TUTORIAL_ASSERT(condition)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            g_error("%s function:%s line:%d", __FILE__, __func__, __LINE__);                                 \
        }                                                                                                    \
    } while (0)

namespace {

// The first four are keys of _reservedData; the last three are message texts.
const char* const PRECHECKED_TUTORIAL = "PRECHECKED_TUTORIAL";
const char* const RESERVED_DESC_POS = "RESERVED_DESC_POS";
const char* const RESERVED_TOUCH_RECT = "RESERVED_TOUCH_RECT";
const char* const USER_INPUT_MSG = "USER_INPUT_MSG";
const char* const CHECK_INGAME_TUTORIAL = "CHECK_INGAME_TUTORIAL";
const char* const INPUT_EVENT_END = "INPUT_EVENT_END";
const char* const TRIGGER = "TRIGGER";

ResourceManager* resources() {
    return CSingletonBase<ResourceManager>::getInstance();
}

UserInfoManager* userInfo() {
    return CSingletonBase<UserInfoManager>::getInstance();
}

CUserManager* userManager() {
    return CSingletonBase<CEnv>::getInstance()->getUserManager();
}

const DataTutorialFlowList* flowList() {
    return resources()->m_DataTutorialFlowList.get();
}

std::shared_ptr<ActionGame::NotifyCommonMessage> makeCommonMessage(const std::string& text) {
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text.SetCharPtr(text.c_str());
    return message;
}

std::shared_ptr<ActionGame::NotifyTutorialMessage> makeTutorialMessage(const std::string& text) {
    auto message = ActionGame::NotifyTutorialMessage::Create();
    message->m_Text.SetCharPtr(text.c_str());
    return message;
}

// Gives values one written form, so that they can be put into table texts and compared with table
// arguments, which are strings: the number 3 becomes "3", true becomes "true". A type not listed,
// such as Void, gives an empty text.
std::string variantText(const Util::Variant& value) {
    switch (value.GetType()) {
    case Util::Variant::String:
        return value.GetString();
    case Util::Variant::Int:
        return std::to_string(value.GetInt());
    case Util::Variant::Bool:
        return value.GetBool() ? "true" : "false";
    case Util::Variant::Float:
        return formatA("%g", static_cast<double>(value.GetFloat()));
    default:
        return std::string();
    }
}

// The overlay's message key is written in the table with "%s" where the user's input goes. Only
// "%s" and "%%" are honoured, so a table text can never make the formatting read past its argument.
std::string formatMessageKey(const std::string& format, const std::string& input) {
    // With the input "7", "key_%s" gives "key_7" and "50%%" gives "50%". Another percent sign,
    // such as a lone one at the end, is copied as it is. The input itself is not scanned, so a
    // "%s" typed by the user stays plain text.
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            out += input;
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// Func 0 marks a step that performs a named function, 1 a dialog step. The two are ended by
// different messages, see HandleMsg.
bool isFunctionStep(const DataTutorialFlow& step) {
    return step.Func == 0;
}

bool isDialogStep(const DataTutorialFlow& step) {
    return step.Func == 1;
}

} // namespace

TutorialManager::TutorialManager() = default;

TutorialManager::~TutorialManager() = default;

// Null when no tutorial is set or the index is past its end. The step stays owned by the data
// list, so callers must not keep the pointer beyond it.
const DataTutorialFlow* TutorialManager::currentStep() const {
    if (_steps == nullptr || _currentStepIndex < 0 || _currentStepIndex >= static_cast<int>(_steps->size())) {
        return nullptr;
    }
    return (*_steps)[static_cast<size_t>(_currentStepIndex)].get();
}

// Starting ------------------------------------------------------------------------------------------

bool TutorialManager::passesStartCondition(int key, TutorialStartType type,
                                           const std::string& argument) const {
    // Not tested for null here, as CheckTutorial has already done so.
    const DataTutorialFlowList* list = flowList();
    auto found = list->m_StepsByKey.find(key);
    if (found == list->m_StepsByKey.end() || found->second.empty()) {
        return false;
    }
    // The start conditions are read from the first step; later steps have no say in whether the
    // tutorial may start.
    const DataTutorialFlow& first = *found->second.front();
    if (first.StartCond != static_cast<int>(type)) {
        return false;
    }
    // A PreTutorial of -1 means that no other tutorial has to come first.
    if (first.PreTutorial != -1 && !userInfo()->IsCompletedTutorial(first.PreTutorial)) {
        return false;
    }
    switch (type) {
    case TUTORIAL_START_TYPE_HOME:
    case TUTORIAL_START_TYPE_STAGE_CLEAR:
    case TUTORIAL_START_TYPE_STAGE_LIST:
    case TUTORIAL_START_TYPE_CHAPTER_LIST:
        return true;
    case TUTORIAL_START_TYPE_INGAME:
        return MyApplication::GetSceneType() == ENUM_SCENE_INGAME;
    case TUTORIAL_START_TYPE_INGAME_STAGE:
    case TUTORIAL_START_TYPE_STAGE_CLEAR_STAGE:
    case TUTORIAL_START_TYPE_HOME_UNLOCKABLE_CHAPTER:
    case TUTORIAL_START_TYPE_READY_NEW_STAGE:
        // These types need the caller's argument to be the same text as the table's.
        return first.StartArg == argument.c_str();
    case TUTORIAL_START_TYPE_HOME_TUTORIAL_NOT_COMPLETED:
    case TUTORIAL_START_TYPE_INGAME_TUTORIAL_NOT_COMPLETED:
        // Here StartArg is the key of another tutorial, and this one may start as long as that one
        // is not completed. The caller's argument plays no part.
        return !userInfo()->IsCompletedTutorial(first.StartArg.AsInt());
    }
    return false;
}

// Takes the first tutorial, in the list's order, that is not completed and passes its conditions.
// With precheck it leaves _isRunning false and performs no step, so a second call without precheck
// is needed for the real start. A running tutorial blocks both kinds of call, an earlier precheck
// blocks just another precheck.
void TutorialManager::CheckTutorial(TutorialStartType type, const std::string& argument, bool precheck) {
    if (_isRunning || (precheck && _isPrechecked)) {
        return;
    }
    const DataTutorialFlowList* list = flowList();
    if (list == nullptr) {
        return;
    }
    for (const auto& [key, steps] : list->m_StepsByKey) {
        if (userInfo()->IsCompletedTutorial(key) || !passesStartCondition(key, type, argument)) {
            continue;
        }
        if (precheck) {
            _isPrechecked = true;
            if (_reservedData.find(PRECHECKED_TUTORIAL) == _reservedData.end()) {
                _reservedData[PRECHECKED_TUTORIAL] = Util::Variant(static_cast<int>(type));
            }
            return;
        }
        // Everything from here to the call must be set first: ProcessTutorial returns at once
        // unless _isRunning is set, and it finds its step through _steps and the index.
        _isRunning = true;
        _currentKey = key;
        // A pointer into the data list, not a copy, so the list must stay unchanged and alive
        // while the tutorial runs.
        _steps = &steps;
        _currentStartType = static_cast<TutorialStartType>(steps.front()->StartCond);
        _currentStepIndex = 0;
        _isCompletionRecorded = false;
        ProcessTutorial();
        return;
    }
}

// With -1 the answer covers whatever start type, a prechecked tutorial included. A given type must
// first equal that of the tutorial last started; then the type noted by a precheck decides if
// there was one, otherwise the running flag.
bool TutorialManager::IsTutorialInProcessing(int startType) const {
    if (startType == -1) {
        return isRunningOrPrechecked();
    }
    if (startType != static_cast<int>(_currentStartType)) {
        return false;
    }
    if (!_isPrechecked) {
        return _isRunning;
    }
    auto found = _reservedData.find(PRECHECKED_TUTORIAL);
    return found != _reservedData.end() && found->second.GetType() == Util::Variant::Int &&
           found->second.GetInt() == startType;
}

// Running a step ----------------------------------------------------------------------------------

void TutorialManager::ProcessTutorial() {
    if (!_isRunning) {
        return;
    }
    const DataTutorialFlow* step = currentStep();
    if (step == nullptr) {
        return;
    }
    _currentFunctionArgument.Clear();
    // A step end of an earlier step must not end this one.
    _expectedStepEndMessage.Clear();
    // The wait is opened, and the old items dropped, before the step is performed;
    // ReceivedMaterialItem closes it.
    if (step->MaterialItemSetIndex > 0) {
        _isWaitingMaterialItems = true;
        _materialItems.clear();
    }
    // Dialog steps leave before an expected end message is set, so they end by the input message
    // alone.
    if (isDialogStep(*step)) {
        processDialogStep(*step);
        return;
    }
    if (step->FuncArg1.IsEmpty()) {
        // Nothing to perform: the tutorial stays on this step.
        return;
    }
    _currentFunctionName = step->FuncArg1;
    // The function name doubles as the end message: PLAY_VIDEO waits for "PLAY_VIDEO" followed by
    // STEP_END_SUFFIX. It has to be set before the step is performed, because some functions post
    // their end while they run.
    _expectedStepEndMessage = step->FuncArg1;
    _expectedStepEndMessage.Append(Util::String(STEP_END_SUFFIX));
    _currentFunctionArgument = step->FuncArg2;
    std::vector<std::string> arguments;
    // "intro,3" becomes the two arguments "intro" and "3"; numbers are parsed later by the
    // function that needs them.
    Util::Array<Util::String> pieces = step->FuncArg2.Tokenize(Util::String(","));
    arguments.reserve(pieces.Size());
    for (int i = 0; i < pieces.Size(); ++i) {
        arguments.push_back(pieces[i].AsStdString());
    }
    processFunctionStep(arguments);
}

void TutorialManager::processDialogStep(const DataTutorialFlow& step) {
    if (_layerInGame != nullptr) {
        _layerInGame->resetCharacterMovement();
    }
    std::string text = step.FuncArg1.AsStdString();
    std::string messageKey = step.FuncArg2.AsStdString();
    if (text.find(RESERVED_MARKER) != std::string::npos) {
        auto descPos = _reservedData.find(RESERVED_DESC_POS);
        if (descPos != _reservedData.end()) {
            // RESERVED2 is replaced first: should the marker's text be a part of that word, the
            // replacement of the marker would otherwise break it up.
            replaceA(text, "RESERVED2", variantText(descPos->second).c_str());
        }
        // The lookup creates a missing entry, which is then turned from Void into an empty string,
        // so the key exists with a text from here on.
        Util::Variant& touchRect = _reservedData[RESERVED_TOUCH_RECT];
        if (touchRect.GetType() == Util::Variant::Void) {
            touchRect = Util::Variant(std::string());
        }
        replaceA(text, RESERVED_MARKER, variantText(touchRect).c_str());
        auto input = _reservedData.find(USER_INPUT_MSG);
        // Done just for scripts that carry the marker; in other steps a "%s" in the key is handed
        // on as written.
        messageKey =
            formatMessageKey(messageKey, input != _reservedData.end() ? variantText(input->second) : "");
    }
    std::map<std::string, Util::Variant> args;
    args["script"] = Util::Variant(text);
    args["msg_key"] = Util::Variant(messageKey);
    args["from_scene_type"] = Util::Variant(static_cast<int>(MyApplication::GetSceneType()));
    CSingletonBase<LayerManager>::getInstance()->Show("LayerUITutorial", &args, LAYER_ZORDER_PRIORITY_NORMAL);
}

// Callers must leave when this is false, since they go on to use _layerInGame. No step end is
// posted in that case, so the tutorial stays on the step.
bool TutorialManager::needsInGameLayer(const std::string& name) {
    if (_layerInGame != nullptr) {
        return true;
    }
    GameStop::Stop("TutorialManager : " + name + " needs the in-game layer");
    return false;
}

// A wrong count is logged, but the step is given up only when there are too few arguments. With
// needed 1 and exact, two arguments log an error and the step goes on with the first; none logs
// the error, posts the step's end and returns false.
bool TutorialManager::hasArguments(const std::vector<std::string>& arguments, size_t needed, bool exact) {
    bool fits = exact ? arguments.size() == needed : arguments.size() >= needed;
    TUTORIAL_ASSERT(fits);
    if (arguments.size() >= needed) {
        return true;
    }
    // Reading on would go past the arguments: the step ends instead, so the tutorial does not hang.
    PostTutorialStepEndMessage(_currentFunctionName.AsStdString());
    return false;
}

// Functions that finish at once post their own end here. WAIT_TRIGGER ends in HandleMsg and
// DELAY_TIME in Update. Navigation, video, LOAD_INGAME, the achievement popup and announced
// functions post no end when they go well; it has to come from whoever handles them. A new
// function must follow one of these ways, or the tutorial stops at it.
void TutorialManager::processFunctionStep(const std::vector<std::string>& arguments) {
    const std::string name = _currentFunctionName.AsStdString();
    if (name == "NAVI_DESC" || name == "NAVI_IMAGE") {
        showNavigation(name, arguments);
    } else if (name == "LOAD_INGAME") {
        loadInGame(arguments);
    } else if (name == "PAUSE_INGAME" || name == "RESUME_INGAME") {
        if (!needsInGameLayer(name)) {
            return;
        }
        CSingletonBase<CEnv>::getInstance()->getGameStatus()->_isPaused = name == "PAUSE_INGAME";
        if (name == "RESUME_INGAME") {
            _layerInGame->resetCharacterMovement();
        }
        PostTutorialStepEndMessage(name);
    } else if (name == "SHOW_SKILL_BUTTON" || name == "HIDE_SKILL_BUTTON") {
        if (!needsInGameLayer(name) || !hasArguments(arguments, 1, true)) {
            return;
        }
        // Without a spell control nothing is shown or hidden, but the end is still posted so that
        // the tutorial goes on.
        if (auto spellControl = _layerInGame->getSpellControl()) {
            spellControl->showSpellButton(name == "SHOW_SKILL_BUTTON", std::atoi(arguments[0].c_str()));
        }
        PostTutorialStepEndMessage(name);
    } else if (isInGameUiFunction(name)) {
        if (!needsInGameLayer(name)) {
            return;
        }
        applyInGameUiFunction(name);
        PostTutorialStepEndMessage(name);
    } else if (name == "PLAY_VIDEO") {
        playVideo(arguments);
    } else if (name == "GO_HOME") {
        // Unlike the other functions here, this one posts its end before it acts, ahead of the
        // request to change the scene.
        PostTutorialStepEndMessage(name);
        if (MyApplication::ms_pSingleton != nullptr) {
            MyApplication::ms_pSingleton->ChangeState(ENUM_SCENE_OUTGAME);
        }
    } else if (name == "WAIT_TRIGGER") {
        if (!hasArguments(arguments, 1, false)) {
            return;
        }
        // The first argument names the trigger, the rest are values it must carry: "kill,3" waits
        // for the trigger "kill" with the value 3. Key and step index are stored as well, to tie
        // the wait to this very step.
        _waitedTriggerName = arguments[0];
        _waitedTriggerArguments.assign(arguments.begin() + 1, arguments.end());
        _waitedTriggerKey = _currentKey;
        _waitedTriggerStep = _currentStepIndex;
    } else if (name == "DELAY_TIME") {
        if (!hasArguments(arguments, 1, true)) {
            return;
        }
        _delayElapsed = 0.0f;
        // The duration must be above zero, because Update takes zero or less as no delay running.
        _delayDuration = Util::String(arguments[0]).AsFloat();
    } else if (name == "SET_SPELL_LEVEL_TO_MAX") {
        setSpellLevelToMax(arguments);
    } else if (name == "SHOW_ACHIEVEMENT_POPUP") {
        CSingletonBase<LayerManager>::getInstance()->Show("LayerAchievementPopup", nullptr,
                                                          LAYER_ZORDER_PRIORITY_NORMAL);
    } else if (name == "RESET_TUTO") {
        resetTutorialState(arguments);
    } else {
        // A name not known here is left to the screens.
        announceFunction(name, arguments);
    }
}

// One layer serves both functions: "type" tells it which, and the first argument goes in as a
// title key or as an image path accordingly.
void TutorialManager::showNavigation(const std::string& name, const std::vector<std::string>& arguments) {
    if (!hasArguments(arguments, 2, true)) {
        return;
    }
    std::map<std::string, Util::Variant> args;
    if (name == "NAVI_DESC") {
        args["type"] = Util::Variant("desc");
        args["title_key"] = Util::Variant(arguments[0]);
    } else {
        args["type"] = Util::Variant("image");
        args["image_path"] = Util::Variant(arguments[0]);
    }
    args["desc_key"] = Util::Variant(arguments[1]);
    CSingletonBase<LayerManager>::getInstance()->Show("LayerTutorialNavigation", &args,
                                                      LAYER_ZORDER_PRIORITY_NORMAL);
}

void TutorialManager::loadInGame(const std::vector<std::string>& arguments) {
    if (!hasArguments(arguments, 1, true)) {
        return;
    }
    // Held across the scene change, so that the key below goes into the same object that is reset
    // here. Without one the switch is still asked for, but no key is set.
    std::shared_ptr<InGameInfo> info = userInfo()->getInGameInfo();
    if (info) {
        info->reset();
    }
    // Leaving the in-game scene empties the stage being played, so the key is written once the
    // switch has been asked for; the in-game layer reads it only when the new scene is built.
    if (MyApplication::ms_pSingleton != nullptr) {
        MyApplication::ms_pSingleton->ChangeState(ENUM_SCENE_INGAME);
    }
    if (info) {
        info->dungeonKey = arguments[0];
    }
}

// Must list the same names as applyInGameUiFunction: a name added just here would fall into its
// last branch and hide the check points.
bool TutorialManager::isInGameUiFunction(const std::string& name) {
    return name == "SHOW_INGAME_TOP_UI" || name == "HIDE_INGAME_TOP_UI" || name == "SHOW_PAUSE_BUTTON" ||
           name == "HIDE_PAUSE_BUTTON" || name == "SHOW_REPLAY_VIDEO_BUTTON" ||
           name == "HIDE_REPLAY_VIDEO_BUTTON" || name == "HIDE_CHECK_POINT";
}

void TutorialManager::applyInGameUiFunction(const std::string& name) {
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test. The caller has already made sure that _layerInGame is not null.
    const bool show = name.rfind("SHOW_", 0) == 0;
    if (name == "SHOW_INGAME_TOP_UI" || name == "HIDE_INGAME_TOP_UI") {
        _layerInGame->setTopUiVisible(show);
    } else if (name == "SHOW_PAUSE_BUTTON" || name == "HIDE_PAUSE_BUTTON") {
        _layerInGame->setPauseButtonVisible(show);
    } else if (name == "SHOW_REPLAY_VIDEO_BUTTON" || name == "HIDE_REPLAY_VIDEO_BUTTON") {
        _layerInGame->setReplayVideoButtonVisible(show);
    } else {
        _layerInGame->setOpacityZeroToAllCheckPoints();
    }
}

void TutorialManager::playVideo(const std::vector<std::string>& arguments) {
    // Stricter than the test below: a path and title without subtitles are logged as an error but
    // still played.
    TUTORIAL_ASSERT(arguments.size() > 3 && arguments.size() % 2 == 0);
    if (arguments.size() < 2 || arguments.size() % 2 != 0) {
        // Without a path and title, or with a subtitle time that lacks its key, the step would read
        // past its arguments.
        PostTutorialStepEndMessage(_currentFunctionName.AsStdString());
        return;
    }
    // Emptied first, or the subtitles of an earlier video with more of them would stay in the set.
    _videoParameters.clear();
    _videoParameters["video_path"] = Util::Variant(arguments[0]);
    _videoParameters["title_key"] = Util::Variant(arguments[1]);
    // After path and title the arguments come in pairs of time and key. With "v,t,1.5,a,4,b" the
    // loop runs for pairs 0 and 1 and stores smi_time_0 = 1.5, smi_key_0 = a, smi_time_1 = 4 and
    // smi_key_1 = b.
    for (size_t pair = 0; 2 + pair * 2 + 1 < arguments.size(); ++pair) {
        const int index = static_cast<int>(pair);
        _videoParameters[formatA("smi_time_%d", index)] =
            Util::Variant(Util::String(arguments[2 + pair * 2]).AsFloat());
        _videoParameters[formatA("smi_key_%d", index)] = Util::Variant(arguments[2 + pair * 2 + 1]);
    }
    _videoParameters["is_replay"] = Util::Variant(false);
    // The layer gets a copy, so the stored set stays intact for replayLastTutorialVideo.
    std::map<std::string, Util::Variant> args = _videoParameters;
    CSingletonBase<LayerManager>::getInstance()->Show("LayerTutorialVideo", &args,
                                                      LAYER_ZORDER_PRIORITY_NORMAL);
}

void TutorialManager::setSpellLevelToMax(const std::vector<std::string>& arguments) {
    // A wrong number of arguments gives -1, which the range test below turns away too.
    const int index = arguments.size() == 1 ? std::atoi(arguments[0].c_str()) : -1;
    if (arguments.size() != 1 || index < 0 || index > 3) {
        GameStop::Stop("TutorialManager : SET_SPELL_LEVEL_TO_MAX needs one spell index 0..3");
        return;
    }
    CEnv* env = CSingletonBase<CEnv>::getInstance();
    const enSpellName spell = env->spellManager()->getSpellName(index);
    CUpgradeManager* upgrades = env->upgradeManager();
    while (!upgrades->isMaxLevel(spell)) {
        // Points the player already has are used before new ones are added. If a level costs one
        // point, 2 points left and 3 levels to go mean that a single point is added.
        if (upgrades->getRemainedSpellPoints() == 0) {
            upgrades->addSpellPoint(1);
        }
        upgrades->addUpgradeLevel(spell);
    }
    // Sent ahead of the step's end, so the screens hear of the changed points before the tutorial
    // is told to go on.
    MyApplication::SendSceneMessage(makeCommonMessage("update_remained_spell_points"));
    PostTutorialStepEndMessage(_currentFunctionName.AsStdString());
}

void TutorialManager::resetTutorialState(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        GameStop::Stop("TutorialManager : RESET_TUTO needs one tutorial key");
        return;
    }
    const int key = std::atoi(arguments[0].c_str());
    CUserManager* users = userManager();
    std::map<int, int>& tutorials = users->getCommonDb().tutorials;
    auto found = tutorials.find(key);
    // Only a completed tutorial is changed and sent. Both records must change together: the user
    // info, which the start conditions ask, and the common data, which is written to the server.
    if (found != tutorials.end() && found->second == TUTORIAL_STATE_COMPLETED) {
        userInfo()->substractCompletedTutorial(key);
        found->second = TUTORIAL_STATE_NONE;
        users->setDataToServer(DbKey::COMMON, DbKey::TUTORIAL_STATE);
    }
    // Also reached when there was nothing to reset, so the step does not hang.
    PostTutorialStepEndMessage(_currentFunctionName.AsStdString());
}

// Arguments travel as strings, so a receiver that wants a number has to convert it. The receiver
// also has to report the step's end.
void TutorialManager::announceFunction(const std::string& name, const std::vector<std::string>& arguments) {
    auto message = makeTutorialMessage(name);
    for (const std::string& argument : arguments) {
        message->m_Args.Append(Util::Variant(argument));
    }
    MyApplication::SendSceneMessage(message);
}

// Step ends ---------------------------------------------------------------------------------------

bool TutorialManager::HandleMsg(std::shared_ptr<Messaging::Message> message) {
    if (!_isRunning || !message) {
        return false;
    }
    const DataTutorialFlow* step = currentStep();
    if (message->CheckId(ActionGame::NotifyCommonMessage::Id)) {
        auto* common = static_cast<ActionGame::NotifyCommonMessage*>(message.get());
        if (common->m_Text == INPUT_EVENT_END) {
            // The input end counts for dialog steps alone; during a function step it is passed on
            // unused.
            if (step != nullptr && isDialogStep(*step)) {
                advance();
                return true;
            }
            return false;
        }
        if (common->m_Text == TRIGGER) {
            if (matchesWaitedTrigger(*common)) {
                // Cleared before advancing, because advance performs the next step at once; if
                // that is another WAIT_TRIGGER, it fills these fields anew and a later clearing
                // would wipe them.
                _waitedTriggerName.clear();
                _waitedTriggerArguments.clear();
                _waitedTriggerKey = -1;
                _waitedTriggerStep = -1;
                advance();
            }
            // The screens act on a trigger too.
            return false;
        }
        if (isExpectedStepEnd(common->m_Text, step)) {
            advance();
            return true;
        }
        return false;
    }
    // A step's end may come as either kind of message, so a screen can answer in the kind that
    // announceFunction sends.
    if (message->CheckId(ActionGame::NotifyTutorialMessage::Id)) {
        auto* tutorial = static_cast<ActionGame::NotifyTutorialMessage*>(message.get());
        if (isExpectedStepEnd(tutorial->m_Text, step)) {
            advance();
            return true;
        }
    }
    return false;
}

// The empty text is ruled out first, so a step that expects no end message cannot be ended by a
// message without text.
bool TutorialManager::isExpectedStepEnd(const Util::String& text, const DataTutorialFlow* step) const {
    return step != nullptr && isFunctionStep(*step) && !_expectedStepEndMessage.IsEmpty() &&
           text == _expectedStepEndMessage;
}

bool TutorialManager::matchesWaitedTrigger(const ActionGame::NotifyCommonMessage& message) const {
    // A trigger is waited for only by the step that asked for it: one left from a step that was reset
    // must not end a step of another tutorial.
    if (_waitedTriggerKey != _currentKey || _waitedTriggerStep != _currentStepIndex ||
        _currentFunctionName != "WAIT_TRIGGER") {
        return false;
    }
    // The name is argument 0 and its values follow. Waiting for "kill" with "3", a message with
    // "kill", the number 3 and a further value matches, since numbers are compared by their text
    // and extra values are ignored; "kill" alone does not match.
    const int count = message.m_Args.Size();
    if (count < 1 || message.m_Args[0].GetType() != Util::Variant::String ||
        message.m_Args[0].GetString() != _waitedTriggerName) {
        return false;
    }
    if (count < 1 + static_cast<int>(_waitedTriggerArguments.size())) {
        return false;
    }
    for (size_t i = 0; i < _waitedTriggerArguments.size(); ++i) {
        if (variantText(message.m_Args[static_cast<int>(i) + 1]) != _waitedTriggerArguments[i]) {
            return false;
        }
    }
    return true;
}

void TutorialManager::advance() {
    // False means that the last step is done and the state already reset, so there is nothing left
    // to perform.
    if (CheckNextStep()) {
        ProcessTutorial();
    }
}

bool TutorialManager::CheckNextStep() {
    const DataTutorialFlow* step = currentStep();
    // The flag belongs to the step just finished, so it must be read before the index moves on.
    if (step != nullptr && step->IsStepToSendCompletionPacket) {
        _isCompletionRecorded = true;
        ProcesssTutorialComplete();
    }
    ++_currentStepIndex;
    // A dialog step sets no function name, so without this GetTutorialScript would still give the
    // previous function's name during it.
    _currentFunctionName.Clear();
    if (_steps == nullptr || _currentStepIndex >= static_cast<int>(_steps->size())) {
        ClearTutorial();
        return false;
    }
    return true;
}

void TutorialManager::ProcesssTutorialComplete() {
    CUserManager* users = userManager();
    std::map<int, int>& tutorials = users->getCommonDb().tutorials;
    // An entry already there keeps its state; a missing one is added as not completed, so both
    // cases go through the same test.
    int& state = tutorials.emplace(_currentKey, TUTORIAL_STATE_NONE).first->second;
    if (state == TUTORIAL_STATE_COMPLETED) {
        GameStop::Stop(formatA("TutorialManager : tutorial %d completed twice", _currentKey));
        return;
    }
    state = TUTORIAL_STATE_COMPLETED;
    const DataTutorialFlowList* list = flowList();
    // Finishing one tutorial also completes those listed as the same, so they are not started
    // afterwards. The single send after the loop covers them together; a missing one stops before
    // anything is sent.
    for (int same : list->GetSameTutorials(_currentKey)) {
        if (!list->IsTutorialExist(same)) {
            GameStop::Stop(formatA("TutorialManager : same tutorial %d of %d is missing", same, _currentKey));
            return;
        }
        tutorials[same] = TUTORIAL_STATE_COMPLETED;
        userInfo()->PrecompleteTutorialBeforeServerNotification(same);
    }
    users->setDataToServer(DbKey::COMMON, DbKey::TUTORIAL_STATE);
    userInfo()->PrecompleteTutorialBeforeServerNotification(_currentKey);
}

void TutorialManager::ClearTutorial() {
    // Needs _currentKey, so it must come before Reset, which sets the key to -1.
    if (_isCompletionRecorded) {
        userInfo()->PrecompleteTutorialBeforeServerNotification(_currentKey);
    }
    Reset(false);
    // Sent after Reset on purpose: a receiver that answers with CheckTutorial would be turned away
    // while _isRunning is still set.
    if (MyApplication::GetSceneType() == ENUM_SCENE_INGAME) {
        MyApplication::SendSceneMessage(makeTutorialMessage(CHECK_INGAME_TUTORIAL));
    }
}

void TutorialManager::Reset(bool onlyWhenRunning) {
    // A precheck sets no key, so Reset(true) leaves a tutorial that is merely prechecked alone,
    // while Reset(false) clears that note too.
    if (onlyWhenRunning && _currentKey == -1) {
        return;
    }
    _currentKey = -1;
    _currentStepIndex = 0;
    _steps = nullptr;
    _isRunning = false;
    _isPrechecked = false;
    _isCompletionRecorded = false;
    _expectedStepEndMessage.Clear();
    _currentFunctionName.Clear();
    _currentFunctionArgument.Clear();
    // Drops the precheck's start type along with the positions and user input kept for dialog
    // texts.
    _reservedData.clear();
    _isWaitingMaterialItems = false;
    _materialItems.clear();
}

// Timer, step-end messages and the rest --------------------------------------------------------------

void TutorialManager::Update(float dt) {
    if (!_isRunning || _delayDuration <= 0.0f) {
        return;
    }
    _delayElapsed += dt;
    // With a duration of 1.5 and a dt of 0.5 the third call ends the delay.
    if (_delayDuration <= _delayElapsed) {
        // Zero switches the timer off, so the end is posted once and not again on the next call.
        _delayDuration = 0.0f;
        PostTutorialStepEndMessage("DELAY_TIME");
    }
}

// Goes out as a scene message and is dropped when no tutorial is running or prechecked.
// SendTutorialStepEndMessage instead hands the text straight to HandleMsg.
void TutorialManager::PostTutorialStepEndMessage(const std::string& name) {
    if (!getInstance()->isRunningOrPrechecked()) {
        return;
    }
    MyApplication::SendSceneMessage(makeCommonMessage(name + STEP_END_SUFFIX));
}

// If the current step expects this end, the next step has been performed, or the tutorial cleared,
// by the time this returns.
void TutorialManager::SendTutorialStepEndMessage(const std::string& name) {
    getInstance()->HandleMsg(makeCommonMessage(name + STEP_END_SUFFIX));
}

void TutorialManager::replayLastTutorialVideo() {
    if (_videoParameters.empty()) {
        GameStop::Stop("TutorialManager : no tutorial video to replay");
        return;
    }
    // Reset does not empty the stored set, so a video can be replayed after its tutorial has
    // ended. The next PLAY_VIDEO rebuilds the set with is_replay false.
    _videoParameters["is_replay"] = Util::Variant(true);
    std::map<std::string, Util::Variant> args = _videoParameters;
    CSingletonBase<LayerManager>::getInstance()->Show("LayerTutorialVideo", &args,
                                                      LAYER_ZORDER_PRIORITY_NORMAL);
}

Util::String TutorialManager::GetTutorialScript() const {
    return isRunningOrPrechecked() ? _currentFunctionName : Util::String();
}

// The whole argument text as the table has it, not yet split at the commas; empty during a dialog
// step.
Util::String TutorialManager::GetTutorialParameter() const {
    return isRunningOrPrechecked() ? _currentFunctionArgument : Util::String();
}

void TutorialManager::ReceivedMaterialItem() {
    _isWaitingMaterialItems = false;
    // Moves the tutorial on only if the current step's function is WAIT_SERVER_ITEM; during
    // another step the message does not match.
    PostTutorialStepEndMessage("WAIT_SERVER_ITEM");
}

std::string TutorialManager::CreateChapterEnterCondition(int chapter, int stage) const {
    // The stage is padded to two digits: chapter 3, stage 7 gives "307", and chapter 12, stage 10
    // gives "1210".
    return formatA("%d%02d", chapter, stage);
}
