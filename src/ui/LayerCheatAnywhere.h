#pragma once

#include "engine/input/EventKeyboard.h"
#include "ui/LayerBase.h"

#include <string>
#include <vector>

namespace engine::ui {
class ScrollView;
class Text;
} // namespace engine::ui

// The master-account command console drawn over any scene: typed commands (from a keyboard, an
// on-screen keypad or a list) switch stage cheats, rewrite the tutorial and chapter progress of the
// player's record, grant or take items, send spell points to a running stage and convert times.
class LayerCheatAnywhere : public LayerBase {
public:
    // The prompt that begins every input line.
    static constexpr const char* kPrompt = "#";
    static constexpr size_t kMaxRecentCommands = 10;

    // The commands offered by the list, in its order.
    static const std::vector<std::string>& cheatCommands();

    static LayerCheatAnywhere* create();
    ~LayerCheatAnywhere() override;

    bool isCheatLayerVisible() const;
    void InitLayer();
    void SetInputString(const std::string& text, bool resetHistory);
    void AddInputCharacter(char character);
    void SetCursorPosition();
    void UpdateCursor(float dt);
    void ProcessInputCommand();
    void applyCheat(const std::string& command);
    void AddResultMessage(const std::string& text);
    void onButtonSetting();

    void SetupLayoutScene() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& callbackName) override;
    // Scene messages are not for the console.
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override { return false; }
    bool IsAddLayerCommon() override { return false; }
    void onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // Newest first; outlives the consoles of the scenes.
    static inline std::vector<std::string> m_RecentCommands;

protected:
    LayerCheatAnywhere();
    friend class LayerBase;

private:
    void SetupCommandList();
    static void setVisibleIfAny(engine::Node* node, bool visible);
    void PickCommand(int index);
    void PressKeypad(const std::string& key);
    void HandleKey(engine::EventKeyboard::KeyCode code);
    void OpenPanel();
    void ClosePanel();
    void coverDebugLogs(bool covered);
    void BrowseOlder();
    void BrowseNewer();
    void RememberCommand(const std::string& line);
    // The outcome of one command, as the result area shows it.
    static std::string RunCommand(const std::string& name, const std::vector<int>& params);

    bool m_IsFreshInput = false;
    std::string m_InputLine;
    std::string m_ResultText;
    int m_HistoryPosition = -1;
    engine::Node* m_RootPanel = nullptr;
    engine::ui::ScrollView* m_ResultArea = nullptr;
    engine::ui::Text* m_CommandLabel = nullptr;
    engine::ui::Text* m_ResultLabel = nullptr;
    engine::ui::Text* m_CursorLabel = nullptr;
    engine::ui::Text* m_NoticeLabel = nullptr;
};
