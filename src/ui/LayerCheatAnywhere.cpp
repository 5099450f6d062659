/*
 * Runs an in-game console whose command line is fed by the keyboard, by on-screen keypad buttons
 * and by a list of command names. Keypad clicks are turned into key codes, so they take the same
 * path as real keys: HandleKey edits the input line, and Enter hands it to ProcessInputCommand.
 * From there applyCheat splits the line into a name and numbers, RunCommand picks the helper that
 * changes the user's records or game status, and the text it returns is shown as the result. The
 * input line, the history position and the fresh-input flag are shared by nearly all of the
 * editing methods.
 */
#include "ui/LayerCheatAnywhere.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/UsefulFunction.h"
#include "app/UtilManager.h"
#include "data/DataItem.h"
#include "data/DataItemList.h"
#include "data/DataTutorialFlowList.h"
#include "data/ResourceManager.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/ProgressTypes.h"
#include "progress/UserDbKeys.h"
#include "progress/UserInfoManager.h"
#include "progress/UserManagerHelper.h"
#include "ui/LayerDebugView.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using Key = engine::EventKeyboard::KeyCode;

// Names the scheduled blink callback. OpenPanel schedules under this key, and both ways of closing
// the panel unschedule by it.
constexpr const char* kCursorKey = "cheat_cursor_blink";
// Identifies the touch blocker that ProcessInputCommand raises and AddResultMessage lowers; both
// must use the same name or the blocker stays up.
constexpr const char* kCommandBlocker = "ProcessInputCommand";
constexpr float kCursorBlinkSeconds = 0.5f;
constexpr int kLastChapter = CUserManager::MAX_CHAPTER;
constexpr int kDifficulties = CUserManager::DIFFICULTY_COUNT;
// Must equal the length of the two stage strings below, because a stage string holds one character
// per stage and stage n sits at index n - 1.
constexpr int kStagesPerDifficulty = 10;
// The most parts a time slice is cut into: the list must stay readable, and a count typed by mistake
// must not run for ever.
constexpr int kMaxTimeSlices = 100;

// In these strings '0' marks a stage that is not open, '1' an open one and '4' a cleared one.
const std::string kNoStage = "0000000000";
const std::string kAllCleared = "4444444444";

CUserManager* userManager() {
    return CSingletonBase<CEnv>::getInstance()->getUserManager();
}

CGameStatus* gameStatus() {
    return CSingletonBase<CEnv>::getInstance()->getGameStatus();
}

// The format must hold exactly one int conversion. Output beyond 127 characters is cut off rather
// than written past the buffer.
std::string printf1(const char* format, int value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One switch of the game-status record from a 0 or 1.
std::string applySwitch(const std::vector<int>& params, bool& flag, const char* message) {
    if (params.size() != 1) {
        return "Invalid parameter count (need 1)";
    }
    if (params[0] != 0 && params[0] != 1) {
        return "Invalid parameter : use only '1' or '0'";
    }
    flag = params[0] == 1;
    return formatA(message, flag ? "ON" : "OFF");
}

// Sets the cleared flag of the tutorials named or, for `all`, of every tutorial in the record.
std::string applyTutorials(const std::vector<int>& indexes, bool cleared, bool all) {
    CUserManager* user = userManager();
    UserInfoManager* info = CSingletonBase<UserInfoManager>::getInstance();
    std::map<int, int>& tutorials = user->getCommonDb().tutorials;
    const int state = cleared ? TUTORIAL_STATE_COMPLETED : TUTORIAL_STATE_NONE;
    auto apply = [&](int key) {
        tutorials[key] = state;
        if (cleared) {
            info->addCompletedTutorialForCheat(key);
        } else {
            info->substractCompletedTutorial(key);
        }
    };
    std::string message;
    if (all) {
        // Writing through tutorials[key] during this loop is sound because the key already exists,
        // so nothing is inserted and the iteration is not disturbed.
        for (auto& [key, value] : tutorials) {
            apply(key);
        }
        message = cleared ? "All tutorial DB is set to CLEAR." : "All tutorial DB is reset.";
    } else {
        message = cleared ? "Tutorial DB is set to CLEAR. (index :" : "Tutorial DB is reset. (index :";
        for (int key : indexes) {
            apply(key);
            message += " " + std::to_string(key);
        }
        message += ")";
    }
    // A record that holds no tutorial has nothing to write; the record's writer refuses an empty map.
    if (!tutorials.empty()) {
        user->setDataToServer(DbKey::COMMON, DbKey::TUTORIAL_STATE);
    }
    return message;
}

// The step map is ordered by key, so its last entry has the highest one. A missing or empty table
// gives -1, which makes applyTutorialsUpTo refuse every index from 0 up.
int lastTutorialKey() {
    ResourceManager* resources = ResourceManager::getInstance();
    if (resources == nullptr || resources->m_DataTutorialFlowList == nullptr ||
        resources->m_DataTutorialFlowList->m_StepsByKey.empty()) {
        return -1;
    }
    return resources->m_DataTutorialFlowList->m_StepsByKey.rbegin()->first;
}

std::string applyTutorialsUpTo(const std::vector<int>& params) {
    if (params.size() != 1) {
        return "Invalid parameter count (need 1)";
    }
    // Tutorials beyond the table's last one do not exist; counting towards them would not end.
    if (params[0] > lastTutorialKey()) {
        return "Invalid parameters";
    }
    std::vector<int> indexes;
    // The range includes both ends: a parameter of 3 clears 0, 1, 2 and 3. Gaps in the table's
    // keys are not skipped.
    for (int key = 0; key <= params[0]; ++key) {
        indexes.push_back(key);
    }
    return applyTutorials(indexes, true, false);
}

using ChapterMap = std::map<int, AdventureChapterDb>;

// Writes every chapter that the change touched, its stages and its lock, and reads the progress again.
void saveChangedChapters(const ChapterMap& before, const ChapterMap& after) {
    CUserManager* user = userManager();
    for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
        const auto was = before.find(chapter);
        const auto now = after.find(chapter);
        // A chapter that had no entry is compared with a default one, so a newly created chapter
        // is written only if it differs from the defaults.
        const AdventureChapterDb old = was != before.end() ? was->second : AdventureChapterDb();
        if (now == after.end()) {
            continue;
        }
        if (old.locked != now->second.locked ||
            !std::equal(std::begin(old.stages), std::end(old.stages), std::begin(now->second.stages))) {
            // The chapter and its lock are two separate writes, and both are sent even when only
            // one of them changed.
            user->setDataToServer(DbKey::ADVENTURE_CHAPTER, chapter);
            user->setDataToServer(DbKey::ADVENTURE_CHAPTER, chapter, DbKey::LOCKED);
        }
    }
    // The chapter manager keeps its own stage infos, so they are first set back to the XML data
    // and then filled from the changed record. Without this the screens would go on using the old
    // progress.
    if (std::shared_ptr<ChapterManager> chapters =
            CSingletonBase<UserInfoManager>::getInstance()->getChapterManager()) {
        chapters->resetStageInfosByXmlData();
        chapters->loadDataFromUserDb();
    }
}

std::string resetDungeons() {
    ChapterMap& chapters = userManager()->getAdventureChapterDb();
    const ChapterMap before = chapters;
    for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
        AdventureChapterDb& entry = chapters[chapter];
        entry.locked = true;
        std::fill(std::begin(entry.stages), std::end(entry.stages), kNoStage);
    }
    // Leaves one way into the game: chapter 1 is unlocked and its first stage at the lowest
    // difficulty is open, giving "1000000000".
    chapters[1].locked = false;
    chapters[1].stages[0][0] = '1';
    saveChangedChapters(before, chapters);
    return "All dungeon data is reset.";
}

// Takes a stage number from 1, while the string index starts at 0. The last chapter is left alone,
// so callers may pass a chapter beyond the range and nothing is written.
void openStage(ChapterMap& chapters, int chapter, int difficulty, int stage) {
    if (chapter <= kLastChapter - 1) {
        chapters[chapter].stages[difficulty][stage - 1] = '1';
    }
}

// Makes the given stage the last one cleared, rewriting progress on both sides of it. For
// "cleardungeon 2 1 3", chapter 1 becomes all '4', chapter 2 gets all '4' at difficulty 0 and
// "4440000000" at difficulty 1, and later chapters are emptied and locked. Opening the next stage
// then turns the second string into "4441000000".
std::string clearDungeonsUpTo(const std::vector<int>& params) {
    if (params.size() != 3) {
        return "Invalid parameter count";
    }
    const int c = params[0];
    const int d = params[1];
    const int s = params[2];
    // All three values are checked before the map is touched, because they are used below as map
    // keys, array indexes and string lengths.
    if (c < 1 || c > kLastChapter) {
        return "Invalid chapterNo";
    }
    if (d < 0 || d >= kDifficulties) {
        return "Invalid difficulty";
    }
    if (s < 1 || s > kStagesPerDifficulty) {
        return "Invalid stageNo";
    }
    ChapterMap& chapters = userManager()->getAdventureChapterDb();
    const ChapterMap before = chapters;
    for (int w = 1; w <= kLastChapter; ++w) {
        AdventureChapterDb& entry = chapters[w];
        entry.locked = w > c;
        for (int diff = 0; diff < kDifficulties; ++diff) {
            if (w < c || (w == c && diff < d)) {
                entry.stages[diff] = kAllCleared;
            } else if (w > c) {
                entry.stages[diff] = kNoStage;
            }
        }
        if (w == c) {
            // Builds exactly ten characters for any valid s: s = 10 gives ten '4' and no '0'.
            // Difficulties above d in this chapter are not written and keep what they held.
            entry.stages[d] = std::string(s, '4') + std::string(kStagesPerDifficulty - s, '0');
        }
    }
    // Reaching a difficulty above 0 implies that difficulty 0 of this chapter is done, which is
    // what opens the next chapter's first stage. It has to come after the loop, which would
    // otherwise reset that stage to '0'.
    if (d > 0 && c < kLastChapter - 1) {
        chapters[c + 1].stages[0][0] = '1';
    }
    int nextChapter = c;
    int nextDifficulty = d;
    // This is 11 when s is 10, but each such case is caught by one of the branches below and set
    // back to 1, so openStage does not index past the string.
    int nextStage = s + 1;
    // Finishing difficulty 0 opens two stages: the first of the next chapter, written here, and
    // the first of difficulty 1 in the same chapter, opened by the openStage call below.
    if (d == 0 && s == kStagesPerDifficulty && c <= kLastChapter - 1) {
        chapters[c + 1].stages[0][0] = '1';
        nextDifficulty = 1;
        nextStage = 1;
    } else if (s == kStagesPerDifficulty && d < kDifficulties - 1) {
        nextDifficulty = d + 1;
        nextStage = 1;
    } else if (s == kStagesPerDifficulty) {
        // The highest difficulty is finished, so the next stage lies in the following chapter. If
        // that is the last chapter or beyond it, openStage does nothing.
        nextChapter = c + 1;
        nextDifficulty = 0;
        nextStage = 1;
    }
    openStage(chapters, nextChapter, nextDifficulty, nextStage);
    saveChangedChapters(before, chapters);
    char message[160];
    std::snprintf(message, sizeof message,
                  "Last cleared dungeon is set.\n : Chapter(%d) Difficulty(%d) Stage(%d)", c, d, s);
    return message;
}

// Returns null when the item table is not loaded, which the callers report in the same way as an
// unknown index.
std::shared_ptr<DataItem> findItem(int index) {
    ResourceManager* resources = ResourceManager::getInstance();
    if (resources == nullptr || resources->m_DataItemList == nullptr) {
        return nullptr;
    }
    return resources->m_DataItemList->getData(index);
}

// The number of parameters must fit the item: one that does not stack takes its index alone and is
// saved with a count of 1, a stackable one takes index and amount. "additem 12 5" therefore works
// only if item 12 is stackable.
std::string addItem(const std::vector<int>& params) {
    if (params.empty() || params.size() > 2) {
        return "Insufficient parameters";
    }
    std::shared_ptr<DataItem> item = findItem(params[0]);
    if (item == nullptr) {
        return "Invalid parameters";
    }
    const std::string name = item->itemName_g.AsStdString();
    if (params.size() == 1) {
        if (item->isStackable) {
            return "Stackable item needs 2 params.";
        }
        UserManagerHelper::saveItemData(params[0], 1);
        return "Item(" + name + ") is set.";
    }
    if (!item->isStackable) {
        return "Stackable item needs only 1 param.";
    }
    UserManagerHelper::saveItemData(params[0], params[1]);
    return "Item(" + name + ")" + printf1(" + %d.", params[1]);
}

std::string subtractItem(const std::vector<int>& params) {
    if (params.size() != 2) {
        return "Insufficient parameters";
    }
    std::shared_ptr<DataItem> item = findItem(params[0]);
    if (item == nullptr) {
        return "Invalid parameters";
    }
    if (!item->isStackable) {
        return "Supported stackable item only.";
    }
    // Removal goes through the same call as adding, with the amount negated. The amount held is
    // not looked at here.
    UserManagerHelper::saveItemData(params[0], -params[1]);
    return "Item(" + item->itemName_g.AsStdString() + ")" + printf1(" - %d.", params[1]);
}

std::string addSpellPoints(const std::vector<int>& params) {
    if (params.size() != 1) {
        return "Invalid parameters";
    }
    // The points are not changed here: the amount travels to the current scene as a message. The
    // returned text is built from the parameter and does not show whether the scene acted on it.
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text = Util::String("add_spell_points");
    message->m_Args.Append(Util::Variant(params[0]));
    MyApplication::SendSceneMessage(message);
    return printf1("Added spell points: %d.", params[0]);
}

std::string timeSlice(const std::vector<int>& params) {
    if (params.size() != 2 || params[1] > kMaxTimeSlices) {
        return "Invalid parameters";
    }
    const float seconds = static_cast<float>(params[0]) / 1000.0f;
    const int parts = params[1];
    std::string list = "[";
    for (int i = 0; i < parts; ++i) {
        char value[48];
        std::snprintf(value, sizeof value, "%s%.3f", i == 0 ? "" : " ",
                      static_cast<double>(seconds / static_cast<float>(parts) * static_cast<float>(i)));
        list += value;
    }
    list += "]";
    char head[64];
    std::snprintf(head, sizeof head, "Time Slice: %.3f => ", static_cast<double>(seconds));
    return head + list;
}

std::string timeToString(int time) {
    return printf1("time_t(%d) => ", time) +
           CSingletonBase<UtilManager>::getInstance()->ConvertTimeToFullString(static_cast<time_t>(time));
}

} // namespace

// The position in this list is the value carried by each list button, and PickCommand turns it
// back into a name. RunCommand compares names on its own, so a new command has to be added in both
// places. Names must be lower-case letters to be typable.
const std::vector<std::string>& LayerCheatAnywhere::cheatCommands() {
    static const std::vector<std::string> commands = {
        "invincible", "ignoresnow", "resettuto", "cleartuto", "cleartutoupto", "resetdungeon", "cleardungeon",
        "additem",    "subitem",    "addsp",     "timeslice", "timetostring",  "curtime"};
    return commands;
}

LayerCheatAnywhere::LayerCheatAnywhere() {
    m_CsbPath = "common/cheat_layer.csb";
    m_HasTimeline = true;
    m_AutoPlay = false;
    // Only memory is set aside here; the limit on the number of entries is kept by
    // RememberCommand.
    if (m_RecentCommands.capacity() < kMaxRecentCommands) {
        m_RecentCommands.reserve(kMaxRecentCommands);
    }
}

LayerCheatAnywhere::~LayerCheatAnywhere() = default;

LayerCheatAnywhere* LayerCheatAnywhere::create() {
    return createAndInit<LayerCheatAnywhere>();
}

// ---- Set-up -----------------------------------------------------------------------------------------

void LayerCheatAnywhere::SetupLayoutScene() {
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](Key code, engine::Event* event) { onKeyPressed(code, event); };
    keys->onKeyReleased = [this](Key code, engine::Event* event) { onKeyReleased(code, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    if (engine::Node* setting = getChildByName("btn_setting")) {
        // The button is made fully transparent but still gets its click callback, so it works as a
        // hidden switch for the panel.
        setting->setOpacity(0);
        SetButtonClickCallback(setting, "setting", engine::Value());
    }
    SetButtonClickCallback(getChildByName("btn_close"), "close_popup", engine::Value());

    // Layout nodes may be missing, so the members set here can be null and are checked wherever
    // they are used.
    m_ResultArea = getChildByName<engine::ui::ScrollView>("listview_for_clipping");
    m_CommandLabel = getChildByName<engine::ui::Text>("text_command");
    m_ResultLabel = getChildByName<engine::ui::Text>("text_result");
    m_CursorLabel = getChildByName<engine::ui::Text>("text_cursor");
    m_NoticeLabel = getChildByName<engine::ui::Text>("text_notice");
    m_RootPanel = getChildByName("node_root");
    setVisibleIfAny(m_ResultLabel, true);
    setVisibleIfAny(m_NoticeLabel, false);
    setVisibleIfAny(m_RootPanel, false);

    SetupCommandList();
    if (engine::Node* keypad = getChildByName("node_keypad")) {
        for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "space", "enter"}) {
            SetButtonClickCallback(keypad, formatA("btn_%s", key), "keypad", engine::Value(key));
        }
    }
}

// Uses the first entry of the laid-out list as the pattern for one button per command. Without a
// list or a first entry nothing is built, and commands can still be typed.
void LayerCheatAnywhere::SetupCommandList() {
    auto* list = getChildByName<engine::ui::ListView>("listview_commands");
    if (list == nullptr || list->getItem(0) == nullptr) {
        return;
    }
    list->setClippingEnabled(true);
    list->setScrollBarWidth(0.0f);
    list->setScrollBarEnabled(false);
    // The pattern is cloned and held by a RefPtr before the list is emptied, because the entry it
    // comes from is removed with the rest.
    engine::RefPtr<engine::ui::Widget> itemTemplate = list->getItem(0)->clone();
    list->removeAllItems();
    const std::vector<std::string>& commands = cheatCommands();
    for (size_t i = 0; i < commands.size(); ++i) {
        engine::ui::Widget* item = itemTemplate->clone();
        list->pushBackCustomItem(item);
        SetButtonClickCallback(item, "img_btn", "command", engine::Value(static_cast<int>(i)));
        if (auto* text = item->getChildByName<engine::ui::Text>("text")) {
            text->setString(commands[i]);
        }
    }
}

void LayerCheatAnywhere::setVisibleIfAny(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

// ---- Clicks -----------------------------------------------------------------------------------------

bool LayerCheatAnywhere::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                    const engine::Value& value) {
    // The console is a tool: the filter only gets to log the click.
    LayerBase::OnBtnClick(sender, callbackName, value);
    // Only closing the panel returns true; the other clicks are carried out and still return
    // false.
    if (callbackName == "setting") {
        onButtonSetting();
    } else if (callbackName == "close_popup") {
        ClosePanel();
        return true;
    } else if (callbackName == "command") {
        PickCommand(value.asInt());
    } else if (callbackName == "keypad") {
        PressKeypad(value.asString());
    }
    return false;
}

void LayerCheatAnywhere::OnAniEnded(const std::string& callbackName) {
    LayerBase::OnAniEnded(callbackName);
}

// Fills the line as if the command had been typed, without running it. InitLayer first drops the
// old line and result, and the closing space lets the numbers follow directly.
void LayerCheatAnywhere::PickCommand(int index) {
    const std::vector<std::string>& commands = cheatCommands();
    if (index < 0 || static_cast<size_t>(index) >= commands.size()) {
        return;
    }
    InitLayer();
    for (char character : commands[static_cast<size_t>(index)]) {
        AddInputCharacter(character);
    }
    AddInputCharacter(' ');
}

// Passes a null event, since there is no key event to stop; the handlers check for that. Digits
// are found by offset, so "7" becomes KEY_0 + 7. A name outside the set given in SetupLayoutScene
// stops the game.
void LayerCheatAnywhere::PressKeypad(const std::string& key) {
    if (key == "enter") {
        onKeyPressed(Key::KEY_ENTER, nullptr);
    } else if (key == "space") {
        onKeyPressed(Key::KEY_SPACE, nullptr);
    } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        onKeyPressed(static_cast<Key>(static_cast<int>(Key::KEY_0) + (key[0] - '0')), nullptr);
    } else {
        GameStop::Stop("LayerCheatAnywhere: no keypad key " + key);
    }
}

void LayerCheatAnywhere::onButtonSetting() {
    if (!isCheatLayerVisible()) {
        onKeyPressed(Key::KEY_ENTER, nullptr);
        return;
    }
    // With the flag set, the simulated Back key closes the panel at once. Otherwise its first
    // press would only clear the line.
    m_IsFreshInput = true;
    onKeyReleased(Key::KEY_BACK, nullptr);
}

// ---- Panel and input line ---------------------------------------------------------------------------

bool LayerCheatAnywhere::isCheatLayerVisible() const {
    return m_RootPanel != nullptr && m_RootPanel->isVisible();
}

void LayerCheatAnywhere::OpenPanel() {
    // Clears the previous session's line and result before the panel becomes visible.
    InitLayer();
    schedule([this](float dt) { UpdateCursor(dt); }, kCursorBlinkSeconds, kCursorKey);
    setVisibleIfAny(m_RootPanel, true);
    coverDebugLogs(true);
}

void LayerCheatAnywhere::ClosePanel() {
    setVisibleIfAny(m_RootPanel, false);
    unschedule(kCursorKey);
    coverDebugLogs(false);
}

// The debug view's log lines are drawn above every scene, so they would run across the console.
void LayerCheatAnywhere::coverDebugLogs(bool covered) {
    if (MyApplication::ms_pSingleton != nullptr) {
        if (LayerDebugView* view = MyApplication::ms_pSingleton->GetLayerDebugView()) {
            view->setLogsCovered(covered);
        }
    }
}

// Brings the console to its empty state without changing whether it is shown. The recent commands
// are kept; only the position in them is reset.
void LayerCheatAnywhere::InitLayer() {
    // -1 means that no recalled command is shown; 0 is the newest entry of the history.
    m_HistoryPosition = -1;
    m_InputLine = kPrompt;
    m_ResultText.clear();
    if (m_CommandLabel != nullptr) {
        m_CommandLabel->setString(m_InputLine);
    }
    if (m_ResultLabel != nullptr) {
        m_ResultLabel->setString(m_ResultText);
    }
    SetCursorPosition();
    if (m_ResultArea != nullptr) {
        m_ResultArea->jumpToTop();
    }
    setVisibleIfAny(m_NoticeLabel, true);
    m_IsFreshInput = true;
}

// The single route for changing the line while typing or recalling. Browsing passes false for
// resetHistory to keep its position; typing passes true, so an edited recalled command counts as a
// new one.
void LayerCheatAnywhere::SetInputString(const std::string& text, bool resetHistory) {
    if (resetHistory) {
        m_HistoryPosition = -1;
    }
    m_InputLine = text;
    if (m_CommandLabel != nullptr) {
        m_CommandLabel->setString(m_InputLine);
    }
    // Must follow the label's update, because the cursor is placed at the right edge of the
    // label's current text.
    SetCursorPosition();
    // Cleared even when the text is just the prompt. After a command has run, the first Back
    // therefore wipes the result and the second closes the panel.
    m_IsFreshInput = false;
    setVisibleIfAny(m_NoticeLabel, m_InputLine == kPrompt);
}

void LayerCheatAnywhere::AddInputCharacter(char character) {
    SetInputString(m_InputLine + character, true);
}

void LayerCheatAnywhere::SetCursorPosition() {
    if (m_CursorLabel != nullptr && m_CommandLabel != nullptr) {
        m_CursorLabel->setPositionX(m_CommandLabel->getBoundingBox().getMaxX());
    }
}

void LayerCheatAnywhere::UpdateCursor(float) {
    if (m_CursorLabel != nullptr) {
        m_CursorLabel->setVisible(!m_CursorLabel->isVisible());
    }
}

// ---- Keys -------------------------------------------------------------------------------------------

void LayerCheatAnywhere::onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event) {
    // Visibility is read before and after handling, so the Enter that opens the console is also
    // kept from other listeners. While the console stays closed, keys pass through.
    const bool wasOpen = isCheatLayerVisible();
    HandleKey(code);
    // Keys typed into the open console are its own: the letters must not also reach the screens'
    // development keys or the stage's spells.
    if (event != nullptr && (wasOpen || isCheatLayerVisible())) {
        event->stopPropagation();
    }
}

// Only lower-case letters, digits, spaces and commas can be entered. There is no minus sign, so a
// negative number cannot be typed.
void LayerCheatAnywhere::HandleKey(engine::EventKeyboard::KeyCode code) {
    if (code == Key::KEY_ENTER || code == Key::KEY_KP_ENTER) {
        if (!isCheatLayerVisible()) {
            OpenPanel();
        } else if (m_InputLine != kPrompt) {
            ProcessInputCommand();
        }
        return;
    }
    if (!isCheatLayerVisible()) {
        return;
    }
    const int number = static_cast<int>(code);
    if (code == Key::KEY_BACKSPACE) {
        // The first character is never deleted, which keeps the prompt in place.
        if (m_InputLine.size() > 1) {
            SetInputString(m_InputLine.substr(0, m_InputLine.size() - 1), true);
        }
    } else if (code == Key::KEY_TAB || code == Key::KEY_SPACE) {
        AddInputCharacter(' ');
    } else if (code == Key::KEY_COMMA) {
        AddInputCharacter(',');
    } else if (number >= static_cast<int>(Key::KEY_0) && number <= static_cast<int>(Key::KEY_9)) {
        AddInputCharacter(static_cast<char>('0' + number - static_cast<int>(Key::KEY_0)));
    } else if (number >= static_cast<int>(Key::KEY_CAPITAL_A) &&
               number <= static_cast<int>(Key::KEY_CAPITAL_Z)) {
        AddInputCharacter(static_cast<char>('a' + number - static_cast<int>(Key::KEY_CAPITAL_A)));
    } else if (number >= static_cast<int>(Key::KEY_A) && number <= static_cast<int>(Key::KEY_Z)) {
        AddInputCharacter(static_cast<char>('a' + number - static_cast<int>(Key::KEY_A)));
    } else if (code == Key::KEY_UP_ARROW || code == Key::KEY_KP_UP) {
        BrowseOlder();
    } else if (code == Key::KEY_DOWN_ARROW || code == Key::KEY_KP_DOWN) {
        BrowseNewer();
    }
}

void LayerCheatAnywhere::BrowseOlder() {
    // Stops at the oldest entry. With three entries, repeated presses go from -1 to 0, 1 and 2 and
    // then stay at 2.
    if (static_cast<int>(m_RecentCommands.size()) > m_HistoryPosition + 1) {
        ++m_HistoryPosition;
        SetInputString(m_RecentCommands[static_cast<size_t>(m_HistoryPosition)], false);
    }
}

void LayerCheatAnywhere::BrowseNewer() {
    if (m_RecentCommands.empty()) {
        m_InputLine = kPrompt;
        if (m_CommandLabel != nullptr) {
            m_CommandLabel->setString(m_InputLine);
        }
        SetCursorPosition();
        return;
    }
    // From the newest entry, or when not browsing, the line goes back to the bare prompt, which
    // also discards anything typed.
    if (m_HistoryPosition <= 0) {
        m_HistoryPosition = -1;
        SetInputString(kPrompt, false);
        return;
    }
    --m_HistoryPosition;
    SetInputString(m_RecentCommands[static_cast<size_t>(m_HistoryPosition)], false);
}

void LayerCheatAnywhere::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) {
    if (!isCheatLayerVisible()) {
        return;
    }
    if (event != nullptr) {
        event->stopPropagation();
    }
    if (code != Key::KEY_BACK) {
        return;
    }
    // Back works in two steps: a line that has been touched is cleared first, and only a fresh one
    // closes the panel.
    if (!m_IsFreshInput) {
        InitLayer();
        return;
    }
    CallFuncAfterDelay(
        [this] {
            setVisibleIfAny(m_RootPanel, false);
            coverDebugLogs(false);
        },
        0.0f, true);
    unschedule(kCursorKey);
}

// ---- Execution --------------------------------------------------------------------------------------

void LayerCheatAnywhere::ProcessInputCommand() {
    SetTouchBlockerVisible(true, kCommandBlocker);
    if (m_ResultArea != nullptr) {
        m_ResultArea->jumpToTop();
    }
    m_ResultText = "Cheat Command => " + m_InputLine + "\nResult =>";
    if (m_ResultLabel != nullptr) {
        m_ResultLabel->setString(m_ResultText);
    }
    // The '#' characters are stripped from a copy, so the history and the result text keep the
    // line as it was shown.
    std::string command = m_InputLine;
    command.erase(std::remove(command.begin(), command.end(), '#'), command.end());
    applyCheat(command);
    // Must come before the line is reset, since that would clear both the text to remember and the
    // history position that RememberCommand reads.
    RememberCommand(m_InputLine);
    SetInputString(kPrompt, true);
}

// Keeps the newest command first and each line only once. With a, b, c stored, recalling b and
// running it removes b from position 1 and puts it in front: b, a, c.
void LayerCheatAnywhere::RememberCommand(const std::string& line) {
    if (m_HistoryPosition == -1) {
        // A new command on a full list drops the oldest entry, so the insertion below cannot
        // exceed the limit.
        if (m_RecentCommands.size() >= kMaxRecentCommands) {
            m_RecentCommands.pop_back();
        }
    } else if (static_cast<size_t>(m_HistoryPosition) < m_RecentCommands.size()) {
        m_RecentCommands.erase(m_RecentCommands.begin() + m_HistoryPosition);
    }
    const auto same = std::find(m_RecentCommands.begin(), m_RecentCommands.end(), line);
    if (same != m_RecentCommands.end()) {
        m_RecentCommands.erase(same);
    }
    m_RecentCommands.insert(m_RecentCommands.begin(), line);
}

void LayerCheatAnywhere::AddResultMessage(const std::string& text) {
    // Lifts the blocker raised by ProcessInputCommand, so each command must end in a call to this
    // method, failed ones included.
    SetTouchBlockerVisible(false, kCommandBlocker);
    m_ResultText += text;
    if (m_ResultLabel != nullptr) {
        m_ResultLabel->setString(m_ResultText);
    }
}

void LayerCheatAnywhere::applyCheat(const std::string& command) {
    // The name ends at the first space; without one, find returns npos and the whole line is the
    // name. A comma does not end it, so "additem,5" is not recognised.
    const std::string name = command.substr(0, command.find(' '));
    std::vector<int> params;
    // Runs over the whole line, name included, which works because no command name contains a
    // digit.
    CSingletonBase<UtilManager>::getInstance()->ExtractNumbersFromString(command, params);
    AddResultMessage(RunCommand(name, params));
}

// Every path returns a text, including refusals and unknown names, so applyCheat always has a
// result to show.
std::string LayerCheatAnywhere::RunCommand(const std::string& name, const std::vector<int>& params) {
    if (name == "invincible") {
        return applySwitch(params, gameStatus()->_isInvincibleMode, "Invincible mode is %s.");
    }
    if (name == "ignoresnow") {
        return applySwitch(params, gameStatus()->_isIgnoreSnowMode, "Ignore Snow tile mode is %s.");
    }
    if (name == "resettuto") {
        // No numbers means every tutorial in the record: "resettuto" resets them all, "resettuto 4
        // 7" only those two.
        return applyTutorials(params, false, params.empty());
    }
    if (name == "cleartuto") {
        return applyTutorials(params, true, params.empty());
    }
    if (name == "cleartutoupto") {
        return applyTutorialsUpTo(params);
    }
    if (name == "resetdungeon") {
        return resetDungeons();
    }
    if (name == "cleardungeon") {
        return clearDungeonsUpTo(params);
    }
    if (name == "additem") {
        return addItem(params);
    }
    if (name == "subitem") {
        return subtractItem(params);
    }
    if (name == "addsp") {
        return addSpellPoints(params);
    }
    if (name == "timeslice") {
        return timeSlice(params);
    }
    if (name == "timetostring") {
        return params.size() == 1 ? timeToString(params[0]) : "Invalid parameters";
    }
    if (name == "curtime") {
        return params.empty() ? timeToString(static_cast<int>(__UsefulFunction::getCurrentTime()))
                              : "Invalid parameters";
    }
    return "NOT FOUND COMMAND";
}
