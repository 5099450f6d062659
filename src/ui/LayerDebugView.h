#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Vec2.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Slider.h"
#include "ui/LayerBase.h"
#include "ui/UiTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::ui {
class CheckBox;
class Text;
} // namespace engine::ui

namespace services {
class DbValue;
}

class FirebaseDbManager;
class UiEditBox;

// The master-account overlay drawn over every scene: a console of categorised log lines with its
// filters, position and opacity, a visual-touch switch, the resolution policy of the next start, a
// text dump copied to the clipboard, sign-out and record-deletion buttons and a small bench of
// cloud-database operations on a typed path. outputDebugString is the game's debug log, callable
// from any thread; the lines are shown once a frame.
class LayerDebugView : public LayerBase, public engine::ui::EditBoxDelegate {
public:
    // One slot of the console ring.
    struct DebugLogData {
        int ringSlot = 0;
        int sequence = 0;
        std::string text;
        DebugLogType level = DEBUG_LOG_DETAIL;
    };

    static constexpr int kMaxConsoleLines = 32;
    // A formatted line keeps at most this many characters.
    static constexpr int kMaxLineLength = 511;

    static LayerDebugView* create();
    ~LayerDebugView() override;

    static const char* GetDebugLogTypeLabel(DebugLogType level);
    static const char* GetSubDebugLogTypeLabel(SubDebugLogType topic);

    void outputDebugString(DebugLogType level, SubDebugLogType topic, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // Shows the queued lines; main thread, once a frame.
    void printRemainedLogDatas();
    // The command console covers the screen while it is open; the log lines, drawn over every scene,
    // step aside for it and come back, with what arrived meanwhile, when it closes.
    void setLogsCovered(bool covered);
    void setDumpData(const std::string& text) { m_DumpText = text; }
    void addDumpData(const std::string& text) { m_DumpText += text; }
    // The settings of the view from the key-value store.
    void loadXmlData();

    void SetupLayoutScene() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type,
                         const std::string& name) override;

    // Only the return of an edited box counts.
    void editBoxEditingDidBegin(engine::ui::EditBox*) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox*) override {}
    void editBoxTextChanged(engine::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::ui::EditBox* box) override;
    void OnEditBoxTextUpdated(engine::ui::EditBox* box);

    void onButtonSetting();
    void onButtonClearLogs();
    void onButtonCloseBlackBoard();
    void onButtonSignOut();
    void onButtonRemoveDb();
    // A dump above 50,999 characters stops the game.
    void onButtonShowDump();
    void onButtonResolutionToggle();
    void onButtonToggleDbTest();
    void onButtonDbPush();
    void onButtonDbAddListener();
    void onButtonDbQuery();
    void onButtonDbSetVector();
    void onButtonDbSetString();
    void onButtonDbSetBool();
    void onButtonDbSetInt();
    void onButtonDbSetDouble();
    void onButtonGoOffline();
    void onButtonGoOnline();

    void onCheckBoxLogOnOff(engine::ui::CheckBox::EventType type);
    void onCheckBoxVisualTouchOnOff(engine::ui::CheckBox::EventType type);
    void onCheckBoxLogType(engine::ui::CheckBox::EventType type, int level);
    void onCheckBoxSubLogType(engine::ui::CheckBox::EventType type, int topic);
    void onSliderLogPos(engine::Ref* sender, engine::ui::Slider::EventType type);
    void onSliderLogOpacity(engine::Ref* sender, engine::ui::Slider::EventType type);

protected:
    LayerDebugView();
    friend class LayerBase;

private:
    void setupConsole();
    void setupSettingPanel();
    void setupTopicList();
    engine::ui::CheckBox* bindCheckBox(engine::Node* parent, const std::string& callbackName, bool selected);
    void setupDumpBoard();
    void setupDbTestPanel();
    UiEditBox* makeEditBox(engine::Node* holder, const std::string& defaultText);
    // The manager for an operation on the typed path; null (after a log line) for a path that is not
    // absolute.
    FirebaseDbManager* dbManagerForPath();
    void writeValue(services::DbValue value);

    engine::Node* m_RecentLogIndicator = nullptr;
    int m_RingPosition = 0;
    int m_LineCount = 0;
    float m_BaseX = 0.0f;
    std::vector<engine::ui::Text*> m_ConsoleLabels;
    std::vector<engine::Vec2> m_ConsoleLabelPositions;
    float m_OffsetX = 0.0f;
    engine::Node* m_SettingPanel = nullptr;
    // The switches are read by every thread that logs and set on the main thread.
    std::atomic<bool> m_IsConsoleOn = true;
    std::atomic<bool> m_LevelOn[DEBUG_LOG_TYPE_COUNT] = {true, true, true, true, true, true};
    std::atomic<bool> m_TopicOn[SUB_DEBUG_LOG_TYPE_COUNT] = {true, true, true, true, true,
                                                             true, true, true, true, true};
    int m_OffsetXPercent = 0;
    int m_OpacityPercent = 100;
    engine::ui::CheckBox* m_ConsoleCheckBox = nullptr;
    engine::ui::CheckBox* m_LevelCheckBoxes[DEBUG_LOG_TYPE_COUNT] = {};
    engine::Color4B m_LevelColors[DEBUG_LOG_TYPE_COUNT] = {engine::Color4B::WHITE, engine::Color4B::WHITE,
                                                           engine::Color4B::WHITE, engine::Color4B::WHITE,
                                                           engine::Color4B::WHITE, engine::Color4B::WHITE};
    engine::ui::CheckBox* m_TopicCheckBoxes[SUB_DEBUG_LOG_TYPE_COUNT] = {};
    engine::ui::CheckBox* m_VisualTouchCheckBox = nullptr;
    engine::ui::Slider* m_OffsetXSlider = nullptr;
    engine::ui::Slider* m_OpacitySlider = nullptr;
    // Guards the ring position, the sequence counter, the ring and the pending mask.
    std::mutex m_LogMutex;
    int m_SequenceCounter = 0;
    int m_HighestSequenceShown = -1;
    std::vector<std::shared_ptr<DebugLogData>> m_Ring;
    uint32_t m_PendingMask = 0;
    std::string m_DumpText;
    engine::Node* m_BlackBoard = nullptr;
    engine::ui::Text* m_BoardLabels[3] = {nullptr, nullptr, nullptr};
    engine::Node* m_DbTestPanel = nullptr;
    UiEditBox* m_PathEditBox = nullptr;
    std::string m_PathText;
    UiEditBox* m_ValueEditBox = nullptr;
    std::string m_ValueText;
};
