/*
 * Runs an on-screen debug overlay: it filters and queues log lines from many threads, draws them
 * in a fixed set of labels, and offers settings, a text dump and database operations. A log call
 * writes into a ring slot under a mutex and sets a pending bit, and a later drawing pass on the
 * main thread copies the marked slots to the labels, so logging threads do not touch the widgets.
 * Set-up loads the stored switches first, then builds the panels from them. Buttons and check
 * boxes report back by a callback name, which two dispatchers turn into handler calls. Handlers
 * change the member state and, for settings, the key-value store too.
 */
#include "ui/LayerDebugView.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/UsefulFunction.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "progress/FirebaseDbManager.h"
#include "progress/UserDbKeys.h"
#include "progress/UserInfoManager.h"
#include "ui/NativeUtil.h"
#include "ui/UiEditBox.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Indexed by the level enum, so the order must follow it. The labels are also part of the stored
// setting keys, for example "enableDebugLog_E", so renaming one makes the view lose the switch
// saved under the old name.
const char* const kLevelLabels[DEBUG_LOG_TYPE_COUNT] = {"E", "W", "N", "F", "I", "D"};
// Same rule as for the levels: enum order, and each text ends up in a stored key such as
// "enableSubDebugLog_DB". A topic added to the enum without a label here would leave a null
// pointer in the array.
const char* const kTopicLabels[SUB_DEBUG_LOG_TYPE_COUNT] = {
    "GPGS", "DB", "IN_GAME", "OUT_GAME", "UNITY_ADS", "ETC", "COMMON", "FIREBASE", "TICKET", "REVIEW"};

constexpr const char* kKeyShowLogs = "showDebugLogs";
constexpr const char* kKeyVisualTouch = "useVisualTouch";
constexpr const char* kKeyLevelFormat = "enableDebugLog_%s";
constexpr const char* kKeyTopicFormat = "enableSubDebugLog_%s";
constexpr const char* kKeyOffsetX = "sliderPercent_logPosX";
constexpr const char* kKeyOpacity = "sliderPercent_logOpacity";
constexpr const char* kKeyResolution = "resolution_policy";
// Used when no policy is stored yet. The toggle steps through 0 to kLastResolutionPolicy and then
// starts again at 0.
constexpr int kDefaultResolutionPolicy = 2;
constexpr int kLastResolutionPolicy = 4;

// The dump board has three labels of this many characters each.
constexpr size_t kBoardLabelLength = 17000;
// Must equal the length of m_BoardLabels in the class, which is written there as a plain 3.
constexpr size_t kBoardLabelCount = 3;
// Sideways shift of the log lines, in scene units, when the position slider stands at 100 percent.
constexpr float kFullOffsetX = 1000.0f;
constexpr int kEditBoxMaxLength = 35;
// A spot far outside the usual visible area, where the marker waits while there is no recent line
// to point at.
const engine::Vec2 kMarkerParked(-1000.0f, -1000.0f);

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

bool isSelected(engine::ui::CheckBox::EventType type) {
    return type == engine::ui::CheckBox::EventType::SELECTED;
}

// Looks the manager up again for each operation and hands out a plain pointer without ownership.
// Callers use it at once, test it for null and do not keep it.
FirebaseDbManager* dbManager() {
    UserInfoManager* users = CSingletonBase<UserInfoManager>::getInstance();
    return users != nullptr ? users->getFirebaseDbManager().get() : nullptr;
}

// The leading decimal number of the text as a 32-bit int, as C reads one; 0 without digits.
int leadingInt(const std::string& text) {
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // The clamp matters where long has 64 bits: "3000000000" becomes 2147483647 instead of
    // wrapping in the cast. "12abc" gives 12 and "abc" gives 0.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace

LayerDebugView::LayerDebugView() {
    m_CsbPath = "common/debug_view.csb";
    m_HasTimeline = true;
    m_AutoPlay = false;
}

LayerDebugView::~LayerDebugView() = default;

LayerDebugView* LayerDebugView::create() {
    return createAndInit<LayerDebugView>();
}

const char* LayerDebugView::GetDebugLogTypeLabel(DebugLogType level) {
    return level >= 0 && level < DEBUG_LOG_TYPE_COUNT ? kLevelLabels[level] : "";
}

const char* LayerDebugView::GetSubDebugLogTypeLabel(SubDebugLogType topic) {
    return topic >= 0 && topic < SUB_DEBUG_LOG_TYPE_COUNT ? kTopicLabels[topic] : "";
}

// ---- The log ----------------------------------------------------------------------------------------

void LayerDebugView::outputDebugString(DebugLogType level, SubDebugLogType topic, const char* format, ...) {
    // Both values index arrays below, so a level or topic outside its enum is dropped before the
    // first access.
    if (level < 0 || level >= DEBUG_LOG_TYPE_COUNT || topic < 0 || topic >= SUB_DEBUG_LOG_TYPE_COUNT) {
        return;
    }
    // Relaxed loads are enough because each switch stands alone and no other data is published
    // through it. A line logged at the very moment of a toggle may go either way. The test comes
    // before formatting, so a filtered line costs almost nothing.
    if (!m_IsConsoleOn.load(std::memory_order_relaxed) || !m_LevelOn[level].load(std::memory_order_relaxed) ||
        !m_TopicOn[topic].load(std::memory_order_relaxed)) {
        return;
    }
    // Each call formats into its own stack buffer before taking the lock, which keeps the locked
    // section short. vsnprintf cuts a longer line at kMaxLineLength characters and still
    // terminates it. The topic prefix is added later and does not count towards that limit.
    char buffer[kMaxLineLength + 1];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);

    // The mutex is not recursive, so code that already holds m_LogMutex must not call
    // outputDebugString.
    std::lock_guard<std::mutex> lock(m_LogMutex);
    // The ring stays empty until setupConsole has found labels, so lines logged before that are
    // dropped here. The check also protects the slot access below.
    if (m_Ring.empty()) {
        return;
    }
    ++m_SequenceCounter;
    // Moves to the next slot and wraps at the end. With 4 lines, position 3 is followed by 0, and
    // the -1 left by a clear is followed by 0 as well.
    m_RingPosition = m_RingPosition + 1 >= m_LineCount ? 0 : m_RingPosition + 1;
    DebugLogData& slot = *m_Ring[m_RingPosition];
    slot.text = formatA("[%s] ", kTopicLabels[topic]) + buffer;
    slot.ringSlot = m_RingPosition;
    slot.sequence = m_SequenceCounter;
    slot.level = level;
    // The mask has 32 bits, one for each of the first 32 slots. A shift by 32 or more would be
    // undefined, so lines in higher slots are stored but not marked for display.
    if (m_RingPosition < kMaxConsoleLines) {
        m_PendingMask |= 1u << m_RingPosition;
    }
}

// Copies the slots marked since the last call to their labels. A slot overwritten several times
// between two calls has a single bit, so only its latest text appears. The lock is held for the
// whole pass, and logging threads wait until it ends.
void LayerDebugView::printRemainedLogDatas() {
    std::lock_guard<std::mutex> lock(m_LogMutex);
    // Cheap way out for the usual frame without new lines.
    if (m_PendingMask == 0) {
        return;
    }
    const int slots = std::min(m_LineCount, kMaxConsoleLines);
    for (int i = 0; i < slots; ++i) {
        const uint32_t bit = 1u << i;
        if ((m_PendingMask & bit) == 0) {
            continue;
        }
        m_PendingMask &= ~bit;
        const DebugLogData& slot = *m_Ring[i];
        engine::ui::Text* label = m_ConsoleLabels[slot.ringSlot];
        label->setString(slot.text);
        label->setTextColor(m_LevelColors[slot.level]);
        // Slots are visited by index, not by age, so the sequence number decides where the marker
        // goes. With 4 lines and sequences 4 and 5 waiting in slots 3 and 0, slot 0 is visited
        // first and takes the marker; slot 3 then has the lower number and leaves it there.
        if (slot.sequence > m_HighestSequenceShown) {
            m_HighestSequenceShown = slot.sequence;
            const engine::Vec2& at = m_ConsoleLabelPositions[slot.ringSlot];
            // The stored label position has no slider shift in it, so the current offset is added
            // here.
            m_RecentLogIndicator->setPosition(engine::Vec2(at.x + m_OffsetX, at.y));
        }
    }
}

void LayerDebugView::setLogsCovered(bool covered) {
    if (engine::Node* logs = getChildByName("node_logs")) {
        logs->setVisible(!covered);
    }
    // The marker is hidden separately because it can be a direct child of this layer, created by
    // setupConsole, and then hiding "node_logs" would not reach it.
    if (m_RecentLogIndicator != nullptr) {
        m_RecentLogIndicator->setVisible(!covered);
    }
}

// Reads the values that the check box and slider handlers write, under the same keys. Without
// stored entries the console and all its filters are on, visual touch is off, the shift is 0 and
// the opacity 100 percent. It changes only state, not widgets, so it has to run before the panels
// are built.
void LayerDebugView::loadXmlData() {
    engine::UserDefault* settings = store();
    m_IsConsoleOn = settings->getBoolForKey(kKeyShowLogs, true);
    if (CEnv* env = CSingletonBase<CEnv>::getInstance(); env != nullptr && env->getGameStatus() != nullptr) {
        env->getGameStatus()->_isVisualTouchOn = settings->getBoolForKey(kKeyVisualTouch, false);
    }
    for (int i = 0; i < DEBUG_LOG_TYPE_COUNT; ++i) {
        m_LevelOn[i] = settings->getBoolForKey(formatA(kKeyLevelFormat, kLevelLabels[i]), true);
    }
    for (int j = 0; j < SUB_DEBUG_LOG_TYPE_COUNT; ++j) {
        m_TopicOn[j] = settings->getBoolForKey(formatA(kKeyTopicFormat, kTopicLabels[j]), true);
    }
    m_OffsetXPercent = settings->getIntegerForKey(kKeyOffsetX, 0);
    m_OpacityPercent = settings->getIntegerForKey(kKeyOpacity, 100);
}

// ---- Set-up -----------------------------------------------------------------------------------------

void LayerDebugView::SetupLayoutScene() {
    loadXmlData();
    if (engine::Node* settingButton = getChildByName("btn_setting")) {
        // The button is made fully transparent but still gets its click callback.
        settingButton->setOpacity(0);
        SetButtonClickCallback(settingButton, "setting", engine::Value());
    }
    SetButtonClickCallback(getChildByName("btn_clear_logs"), "clear_logs", engine::Value());
    SetButtonClickCallback(getChildByName("btn_sign_out"), "sign_out", engine::Value());
    SetButtonClickCallback(getChildByName("btn_remove_db"), "remove_db", engine::Value());
    SetButtonClickCallback(getChildByName("btn_resolution_toggle"), "resolution_toggle", engine::Value());

    // The console comes first: it guarantees a non-null m_RecentLogIndicator, which the slider
    // handlers bound in the setting panel use unchecked. The closing onButtonClearLogs blanks the
    // labels from the layout and parks the marker, so it needs the finished console.
    setupConsole();
    setupSettingPanel();
    setupDumpBoard();
    setupDbTestPanel();
    onButtonClearLogs();
}

void LayerDebugView::setupConsole() {
    engine::Node* logs = getChildByName("node_logs");
    m_RecentLogIndicator = logs != nullptr ? logs->getChildByName("recent_log_indicator") : nullptr;
    // A plain empty node stands in for a marker missing from the layout, so later code can move it
    // without null checks. Adding it as a child keeps it alive with the layer.
    if (m_RecentLogIndicator == nullptr) {
        m_RecentLogIndicator = engine::Node::create();
        addChild(m_RecentLogIndicator);
    }
    // Other threads may already be logging, so the ring and the line count are filled under the
    // lock.
    std::lock_guard<std::mutex> lock(m_LogMutex);
    for (int i = 0; logs != nullptr; ++i) {
        auto* label = logs->getChildByName<engine::ui::Text>(formatA("text_%d", i));
        // Labels are numbered from text_0 without gaps. The first missing number ends the search,
        // so with text_0, text_1 and text_3 only two lines are used.
        if (label == nullptr) {
            break;
        }
        // Labels, positions and ring slots grow together; one index means the same line in all
        // three.
        m_ConsoleLabels.push_back(label);
        m_ConsoleLabelPositions.push_back(label->getPosition());
        m_Ring.push_back(std::make_shared<DebugLogData>());
    }
    m_LineCount = static_cast<int>(m_ConsoleLabels.size());
    if (m_LineCount > kMaxConsoleLines) {
        engine::log("debug view: %d console lines, only the first %d show lines", m_LineCount,
                    kMaxConsoleLines);
    }
    // The x of the first label is the common left edge for all lines once the slider moves them.
    m_BaseX = m_ConsoleLabels.empty() ? 0.0f : m_ConsoleLabelPositions.front().x;
}

void LayerDebugView::setupSettingPanel() {
    m_SettingPanel = getChildByName("node_setting");
    if (m_SettingPanel == nullptr) {
        return;
    }
    m_SettingPanel->setVisible(false);
    if (engine::Node* node = m_SettingPanel->getChildByName("node_log_on_off")) {
        m_ConsoleCheckBox = bindCheckBox(node, "log_on_off", m_IsConsoleOn);
    }
    if (engine::Node* node = m_SettingPanel->getChildByName("node_visual_touch_on_off")) {
        CEnv* env = CSingletonBase<CEnv>::getInstance();
        const bool on =
            env != nullptr && env->getGameStatus() != nullptr && env->getGameStatus()->_isVisualTouchOn;
        m_VisualTouchCheckBox = bindCheckBox(node, "visual_touch_on_off", on);
    }
    for (int i = 0; i < DEBUG_LOG_TYPE_COUNT; ++i) {
        // The level rows are searched from the layer, not from the setting panel, and a missing
        // row leaves its check box pointer null and its colour white.
        engine::Node* node = getChildByName(formatA("node_log_type_%d", i));
        if (node == nullptr) {
            continue;
        }
        m_LevelCheckBoxes[i] = bindCheckBox(node, formatA("debug_log_type_%d", i), m_LevelOn[i]);
        if (auto* text = node->getChildByName<engine::ui::Text>("text")) {
            // The colour of a row's caption in the layout becomes the colour of that level's lines
            // in the console, so colours are changed in the layout and not here.
            m_LevelColors[i] = text->getTextColor();
        }
    }
    setupTopicList();
    m_OffsetXSlider = getChildByName<engine::ui::Slider>("slider_log_x_coord");
    if (m_OffsetXSlider != nullptr) {
        m_OffsetXSlider->setPercent(m_OffsetXPercent);
        m_OffsetXSlider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType type) {
            onSliderLogPos(sender, type);
        });
    }
    m_OpacitySlider = getChildByName<engine::ui::Slider>("slider_log_opacity");
    if (m_OpacitySlider != nullptr) {
        m_OpacitySlider->setPercent(m_OpacityPercent);
        m_OpacitySlider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType type) {
            onSliderLogOpacity(sender, type);
        });
    }
}

// Builds one row for each topic from the first item of the list, which serves as a template. If
// the list or that item is missing, no rows are made, and the topic filters keep their loaded
// values.
void LayerDebugView::setupTopicList() {
    auto* list = getChildByName<engine::ui::ListView>("listview_sub_log_types");
    if (list == nullptr || list->getItem(0) == nullptr) {
        return;
    }
    list->setClippingEnabled(true);
    list->setScrollBarWidth(0.0f);
    list->setScrollBarEnabled(false);
    // The template is copied before the list is emptied, because removeAllItems may destroy the
    // original. The copy has no parent, so retain keeps it alive through the loop and the release
    // after the loop balances it.
    engine::ui::Widget* model = list->getItem(0)->clone();
    model->retain();
    list->removeAllItems();
    for (int j = 0; j < SUB_DEBUG_LOG_TYPE_COUNT; ++j) {
        engine::ui::Widget* item = model->clone();
        list->pushBackCustomItem(item);
        m_TopicCheckBoxes[j] = bindCheckBox(item, formatA("sub_debug_log_type_%d", j), m_TopicOn[j]);
        if (auto* text = item->getChildByName<engine::ui::Text>("text")) {
            text->setString(kTopicLabels[j]);
        }
    }
    model->release();
}

// Sets the "check" child to the given state and routes its events to OnCheckBoxClick under the
// callback name. Returns null if the parent has no such child.
engine::ui::CheckBox* LayerDebugView::bindCheckBox(engine::Node* parent, const std::string& callbackName,
                                                   bool selected) {
    auto* box = parent->getChildByName<engine::ui::CheckBox>("check");
    if (box == nullptr) {
        return nullptr;
    }
    box->setSelected(selected);
    // The name is captured by value, since callers pass temporary strings that are gone when the
    // box is clicked.
    box->addEventListener([this, callbackName](engine::Ref* sender, engine::ui::CheckBox::EventType type) {
        OnCheckBoxClick(sender, type, callbackName);
    });
    return box;
}

void LayerDebugView::setupDumpBoard() {
    m_BlackBoard = getChildByName("node_black_board");
    if (m_BlackBoard != nullptr) {
        m_BlackBoard->setVisible(false);
        for (size_t i = 0; i < kBoardLabelCount; ++i) {
            m_BoardLabels[i] =
                m_BlackBoard->getChildByName<engine::ui::Text>(formatA("text_board_string_%zu", i));
        }
        SetButtonClickCallback(m_BlackBoard->getChildByName("img_close"), "close_black_board",
                               engine::Value());
    }
    SetButtonClickCallback(getChildByName("btn_show_gpg_db_dump"), "show_dump", engine::Value());
}

void LayerDebugView::setupDbTestPanel() {
    m_DbTestPanel = getChildByName("img_db_test_bg");
    if (m_DbTestPanel != nullptr) {
        m_DbTestPanel->setVisible(false);
        if (auto* uid = m_DbTestPanel->getChildByName<engine::ui::Text>("text_uid")) {
            uid->setString("<Reserved Texts>\n" + DbKey::UID);
        }
        m_PathEditBox = makeEditBox(m_DbTestPanel->getChildByName("node_path"), "/");
        m_ValueEditBox = makeEditBox(m_DbTestPanel->getChildByName("node_value"), "");
    }
    SetButtonClickCallback(getChildByName("btn_db_test"), "toggle_db_test", engine::Value());
    // Each pair links a node name to a callback name, and the callback name must also appear in
    // the handler table of OnBtnClick, or the click does nothing.
    static const char* const kTestButtons[][2] = {
        {"btn_push", "db_push"},
        {"btn_add_listener", "db_add_listener"},
        {"btn_query", "db_query"},
        {"btn_set_vector", "db_set_vector"},
        {"btn_set_string", "db_set_string"},
        {"btn_set_bool", "db_set_bool"},
        {"btn_set_int", "db_set_int"},
        {"btn_set_double", "db_set_double"},
        {"btn_go_offline", "db_go_offline"},
        {"btn_go_online", "db_go_online"},
    };
    for (const auto& [node, callback] : kTestButtons) {
        // A button is looked for in the test panel first and then in the whole layer, so the
        // layout may place it in either.
        engine::Node* button = m_DbTestPanel != nullptr ? m_DbTestPanel->getChildByName(node) : nullptr;
        SetButtonClickCallback(button != nullptr ? button : getChildByName(node), callback, engine::Value());
    }
}

// Replaces the placeholder image of a holder with a real edit box and makes this layer its
// delegate, so a finished edit arrives in editBoxReturn. Returns null when the holder or its image
// is missing; OnEditBoxTextUpdated copes with null members.
UiEditBox* LayerDebugView::makeEditBox(engine::Node* holder, const std::string& defaultText) {
    if (holder == nullptr) {
        return nullptr;
    }
    auto* image = holder->getChildByName<engine::ui::ImageView>("img_editbox_rect");
    if (image == nullptr || image->getParent() == nullptr) {
        return nullptr;
    }
    UiEditBox* box = UiEditBox::create(image);
    if (box == nullptr) {
        return nullptr;
    }
    // The font label only supplies the style. It is removed after that, so it does not show behind
    // the typed text.
    if (auto* font = holder->getChildByName<engine::ui::Text>("text_editbox_font")) {
        box->setEditBoxFontStyle(font);
        font->removeFromParent();
    }
    // The box becomes a sibling of the image and so shares its coordinate space.
    image->getParent()->addChild(box);
    box->setDelegate(this);
    box->setDefaultText(defaultText);
    box->setMaxLength(kEditBoxMaxLength);
    return box;
}

// ---- Clicks -----------------------------------------------------------------------------------------

bool LayerDebugView::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                const engine::Value& value) {
    // The tools stay usable while a tutorial or a blocker holds the screen below.
    LayerBase::OnBtnClick(sender, callbackName, value);
    using Handler = void (LayerDebugView::*)();
    // Maps callback names to handlers. The comparison below is by content, since callbackName is a
    // std::string, and a name not in the table is ignored. A new button needs an entry here and a
    // SetButtonClickCallback call with the same name.
    static const std::pair<const char*, Handler> kHandlers[] = {
        {"setting", &LayerDebugView::onButtonSetting},
        {"clear_logs", &LayerDebugView::onButtonClearLogs},
        {"close_black_board", &LayerDebugView::onButtonCloseBlackBoard},
        {"sign_out", &LayerDebugView::onButtonSignOut},
        {"remove_db", &LayerDebugView::onButtonRemoveDb},
        {"show_dump", &LayerDebugView::onButtonShowDump},
        {"resolution_toggle", &LayerDebugView::onButtonResolutionToggle},
        {"toggle_db_test", &LayerDebugView::onButtonToggleDbTest},
        {"db_push", &LayerDebugView::onButtonDbPush},
        {"db_add_listener", &LayerDebugView::onButtonDbAddListener},
        {"db_query", &LayerDebugView::onButtonDbQuery},
        {"db_set_vector", &LayerDebugView::onButtonDbSetVector},
        {"db_set_string", &LayerDebugView::onButtonDbSetString},
        {"db_set_bool", &LayerDebugView::onButtonDbSetBool},
        {"db_set_int", &LayerDebugView::onButtonDbSetInt},
        {"db_set_double", &LayerDebugView::onButtonDbSetDouble},
        {"db_go_offline", &LayerDebugView::onButtonGoOffline},
        {"db_go_online", &LayerDebugView::onButtonGoOnline},
    };
    for (const auto& [name, handler] : kHandlers) {
        if (callbackName == name) {
            (this->*handler)();
            break;
        }
    }
    return false;
}

void LayerDebugView::onButtonSetting() {
    if (m_SettingPanel == nullptr) {
        return;
    }
    m_SettingPanel->setVisible(!m_SettingPanel->isVisible());
    // Closing the settings also closes the database panel; opening them does not bring it back.
    if (!m_SettingPanel->isVisible() && m_DbTestPanel != nullptr) {
        m_DbTestPanel->setVisible(false);
    }
}

// Empties the labels and starts the ring again at slot 0. The sequence counter keeps running on
// purpose of the marker: a counter set back to 0 would stay below m_HighestSequenceShown, and new
// lines would not move the marker for a long time.
void LayerDebugView::onButtonClearLogs() {
    std::lock_guard<std::mutex> lock(m_LogMutex);
    m_RingPosition = -1;
    if (m_RecentLogIndicator != nullptr) {
        m_RecentLogIndicator->setPosition(kMarkerParked);
    }
    for (engine::ui::Text* label : m_ConsoleLabels) {
        label->setString("");
    }
}

void LayerDebugView::onButtonCloseBlackBoard() {
    if (m_BlackBoard != nullptr) {
        m_BlackBoard->setVisible(false);
    }
}

void LayerDebugView::onButtonSignOut() {
    if (FirebaseDbManager* db = dbManager()) {
        db->signOut();
    }
}

void LayerDebugView::onButtonRemoveDb() {
    if (FirebaseDbManager* db = dbManager()) {
        // The record is overwritten with a default-constructed value at a path joined from the
        // separator, USERS and UID keys. It does not use the path typed in the test panel.
        db->setValue(DbKey::SEPARATOR + DbKey::USERS + DbKey::SEPARATOR + DbKey::UID, services::DbValue());
    }
}

void LayerDebugView::onButtonShowDump() {
    // The board shows what its three labels hold; a longer dump is cut there but still copied whole.
    const size_t length = m_DumpText.size();
    for (size_t i = 0; i < kBoardLabelCount; ++i) {
        // A dump of 40,000 characters fills the labels with 17,000, 17,000 and 6,000. One of
        // 10,000 fills only the first: for the second, begin is 17,000, and the begin >= length
        // test keeps the unsigned subtraction from wrapping around.
        const size_t begin = i * kBoardLabelLength;
        // The last label takes the rest of a dump up to the board's size.
        const size_t count = begin >= length ? 0 : std::min(kBoardLabelLength, length - begin);
        if (m_BoardLabels[i] != nullptr) {
            // Labels beyond the end are set to an empty text, so nothing of an earlier, longer
            // dump stays on the board.
            m_BoardLabels[i]->setString(count == 0 ? std::string() : m_DumpText.substr(begin, count));
        }
    }
    if (length > kBoardLabelLength * kBoardLabelCount) {
        outputDebugString(DEBUG_LOG_WARNING, SUB_DEBUG_LOG_COMMON, "Dump of %zu characters, %zu shown.",
                          length, kBoardLabelLength * kBoardLabelCount);
    }
    if (m_BlackBoard != nullptr) {
        m_BlackBoard->setVisible(true);
    }
    __NativeUtil::copyToClipboard(m_DumpText);
}

void LayerDebugView::onButtonResolutionToggle() {
    const int old = store()->getIntegerForKey(kKeyResolution, kDefaultResolutionPolicy);
    // Steps 2, 3, 4, 0, 1, 2 when started from the default. A stored value outside 0 to 4 also
    // leads back to 0. The new value is only stored and logged here.
    const int next = old >= 0 && old < kLastResolutionPolicy ? old + 1 : 0;
    store()->setIntegerForKey(kKeyResolution, next);
    outputDebugString(DEBUG_LOG_INFO, SUB_DEBUG_LOG_OUT_GAME, "Resolution Poilicy [%d -> %d]", old, next);
}

void LayerDebugView::onButtonToggleDbTest() {
    if (m_DbTestPanel == nullptr) {
        return;
    }
    m_DbTestPanel->setVisible(!m_DbTestPanel->isVisible());
    if (engine::Node* logs = getChildByName("node_logs")) {
        // While the test panel is open, the log lines are raised above siblings of order 0, so the
        // messages of the database operations can be read over it.
        logs->setLocalZOrder(m_DbTestPanel->isVisible() ? 1 : 0);
    }
}

// ---- Database bench ---------------------------------------------------------------------------------

FirebaseDbManager* LayerDebugView::dbManagerForPath() {
    // The manager stops the game on a path that is not absolute; a typing slip here only logs.
    if (m_PathText.empty() || m_PathText[0] != '/') {
        outputDebugString(DEBUG_LOG_ERROR, SUB_DEBUG_LOG_FIREBASE, "A path must begin with `/`. (path: %s)",
                          m_PathText.c_str());
        return nullptr;
    }
    return dbManager();
}

void LayerDebugView::onButtonDbPush() {
    if (FirebaseDbManager* db = dbManagerForPath()) {
        db->push(m_PathText);
    }
}

void LayerDebugView::onButtonDbAddListener() {
    if (FirebaseDbManager* db = dbManagerForPath()) {
        db->addListener(m_PathText);
    }
}

void LayerDebugView::onButtonDbQuery() {
    if (FirebaseDbManager* db = dbManagerForPath()) {
        db->queryValue(m_PathText);
    }
}

void LayerDebugView::onButtonDbSetVector() {
    std::vector<int> numbers;
    __UsefulFunction::extractNumbersFromString(m_ValueText, numbers);
    // The database keeps a list as a map of its indices.
    services::DbValue::Map list;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The numbers 3 and 5 become the map {"0": 3, "1": 5}. If the text yields no numbers, an
        // empty map is written.
        list[std::to_string(i)] = services::DbValue(numbers[i]);
    }
    writeValue(services::DbValue(std::move(list)));
}

void LayerDebugView::onButtonDbSetString() {
    writeValue(services::DbValue(m_ValueText));
}

void LayerDebugView::onButtonDbSetBool() {
    // Only these four exact spellings pass; "True" or "1 " is refused with a log line, and nothing
    // is written.
    if (m_ValueText != "true" && m_ValueText != "false" && m_ValueText != "1" && m_ValueText != "0") {
        outputDebugString(DEBUG_LOG_ERROR, SUB_DEBUG_LOG_FIREBASE, "You can use `true`, `false`, `1`, `0`.");
        return;
    }
    writeValue(services::DbValue(m_ValueText == "true" || m_ValueText == "1"));
}

void LayerDebugView::onButtonDbSetInt() {
    // Text without digits is not refused, unlike for bools: it writes 0. The number is limited to
    // the 32-bit range before it is widened to 64 bits.
    writeValue(services::DbValue(static_cast<std::int64_t>(leadingInt(m_ValueText))));
}

void LayerDebugView::onButtonDbSetDouble() {
    // strtod also reads just the leading number: "1.5x" writes 1.5, and text without a number
    // writes 0.
    writeValue(services::DbValue(std::strtod(m_ValueText.c_str(), nullptr)));
}

// Shared last step of the typed setters. The path is checked only here, after the value has been
// built, and a bad path drops the value.
void LayerDebugView::writeValue(services::DbValue value) {
    if (FirebaseDbManager* db = dbManagerForPath()) {
        db->setValue(m_PathText, std::move(value));
    }
}

void LayerDebugView::onButtonGoOffline() {
    if (FirebaseDbManager* db = dbManager()) {
        db->goOffline();
    }
}

void LayerDebugView::onButtonGoOnline() {
    if (FirebaseDbManager* db = dbManager()) {
        db->goOnline();
    }
}

// ---- Check boxes, sliders and edit boxes ------------------------------------------------------------

void LayerDebugView::OnCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type,
                                     const std::string& name) {
    LayerBase::OnCheckBoxClick(sender, type, name);
    if (name == "log_on_off") {
        onCheckBoxLogOnOff(type);
    } else if (name == "visual_touch_on_off") {
        onCheckBoxVisualTouchOnOff(type);
    } else if (name.find("sub_debug_log_type_") != std::string::npos) {
        onCheckBoxSubLogType(type, __UsefulFunction::extractNumberFromString(name));
    } else if (name.find("debug_log_type_") != std::string::npos) {
        onCheckBoxLogType(type, __UsefulFunction::extractNumberFromString(name));
    }
}

void LayerDebugView::onCheckBoxLogOnOff(engine::ui::CheckBox::EventType type) {
    m_IsConsoleOn = isSelected(type);
    store()->setBoolForKey(kKeyShowLogs, isSelected(type));
}

void LayerDebugView::onCheckBoxVisualTouchOnOff(engine::ui::CheckBox::EventType type) {
    // Without a game status the choice is still stored, and loadXmlData applies it on a later
    // load.
    if (CEnv* env = CSingletonBase<CEnv>::getInstance(); env != nullptr && env->getGameStatus() != nullptr) {
        env->getGameStatus()->_isVisualTouchOn = isSelected(type);
    }
    store()->setBoolForKey(kKeyVisualTouch, isSelected(type));
}

void LayerDebugView::onCheckBoxLogType(engine::ui::CheckBox::EventType type, int level) {
    // The number was parsed out of a callback name, so it is checked before it indexes the
    // switches and labels.
    if (level < 0 || level >= DEBUG_LOG_TYPE_COUNT) {
        return;
    }
    m_LevelOn[level] = isSelected(type);
    store()->setBoolForKey(formatA(kKeyLevelFormat, kLevelLabels[level]), isSelected(type));
}

void LayerDebugView::onCheckBoxSubLogType(engine::ui::CheckBox::EventType type, int topic) {
    if (topic < 0 || topic >= SUB_DEBUG_LOG_TYPE_COUNT) {
        return;
    }
    m_TopicOn[topic] = isSelected(type);
    store()->setBoolForKey(formatA(kKeyTopicFormat, kTopicLabels[topic]), isSelected(type));
}

void LayerDebugView::onSliderLogPos(engine::Ref*, engine::ui::Slider::EventType type) {
    // Events that leave the percentage as it was are ignored, which avoids needless writes to the
    // store while the slider is dragged.
    if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || m_OffsetXSlider == nullptr ||
        m_OffsetXSlider->getPercent() == m_OffsetXPercent) {
        return;
    }
    m_OffsetXPercent = m_OffsetXSlider->getPercent();
    store()->setIntegerForKey(kKeyOffsetX, m_OffsetXPercent);
    // At 25 percent the shift is 250 units. It is added to the unshifted base positions, so
    // repeated moves do not add up.
    m_OffsetX = static_cast<float>(m_OffsetXPercent) * kFullOffsetX / 100.0f;
    for (engine::ui::Text* label : m_ConsoleLabels) {
        label->setPositionX(m_BaseX + m_OffsetX);
    }
    // The ring position is changed by logging threads, hence the lock. After a clear it is -1, and
    // the marker stays parked.
    std::lock_guard<std::mutex> lock(m_LogMutex);
    if (m_RingPosition >= 0 && m_RingPosition < m_LineCount) {
        m_RecentLogIndicator->setPositionX(m_ConsoleLabelPositions[m_RingPosition].x + m_OffsetX);
    }
}

void LayerDebugView::onSliderLogOpacity(engine::Ref*, engine::ui::Slider::EventType type) {
    if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || m_OpacitySlider == nullptr ||
        m_OpacitySlider->getPercent() == m_OpacityPercent) {
        return;
    }
    m_OpacityPercent = m_OpacitySlider->getPercent();
    store()->setIntegerForKey(kKeyOpacity, m_OpacityPercent);
    // 50 percent gives 127.5, which the cast cuts to 127. The clamp comes before the cast because
    // converting a float outside the range of uint8_t is undefined.
    const float opacity = std::clamp(static_cast<float>(m_OpacityPercent) * 255.0f / 100.0f, 0.0f, 255.0f);
    const auto byte = static_cast<uint8_t>(opacity);
    for (engine::ui::Text* label : m_ConsoleLabels) {
        label->setOpacity(byte);
    }
    m_RecentLogIndicator->setOpacity(byte);
}

void LayerDebugView::editBoxReturn(engine::ui::EditBox* box) {
    OnEditBoxTextUpdated(box);
}

// Copies the finished text into the string of the box it came from; the database handlers read
// these strings and not the boxes. The null test matters because a box that could not be made
// leaves a null member, which a null argument would match.
void LayerDebugView::OnEditBoxTextUpdated(engine::ui::EditBox* box) {
    std::string* text = nullptr;
    if (box != nullptr && box == m_PathEditBox) {
        text = &m_PathText;
    } else if (box != nullptr && box == m_ValueEditBox) {
        text = &m_ValueText;
    } else {
        return;
    }
    *text = box->getText();
    if (text->empty()) {
        // The cast holds because the box was just found equal to one of the two UiEditBox members.
        static_cast<UiEditBox*>(box)->resetToDefaultText();
    }
}
