#pragma once

#include "ui/LayerBase.h"

#include <map>
#include <string>

// The base of tabbed screens: a row of tab buttons working as a radio group, a background and a page
// holder for each tab, and pages that the subclass makes on first use.
class LayerTabControl : public LayerBase {
public:
    static constexpr const char* kTabGroupName = "tab_group";
    // The radio member of tab i is "__tap__<i>".
    static constexpr const char* kTabButtonPrefix = "__tap__";

    ~LayerTabControl() override;

    // The name of tab i's page under its holder: "__tab_page__<i>".
    static std::string CreateTabPageName(int index);

    void OpenTabPage(int index, ArgumentMap* data);
    void OnTabButtonTouched(int index, ArgumentMap* data);
    template <class T = LayerBase> T* GetTabPage(int index) {
        return dynamic_cast<T*>(GetTabPageLayer(index));
    }
    void SetLastSelectedTabIndex(int index);
    int GetLastSelectedTabIndex() const { return m_CurrentTabIndex; }
    void SetTabButtonText(int index, const std::string& text);
    engine::Node* GetTabButtonNode(int index);

    void SetupLayoutScene() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void OnResume() override;
    void OnEnter() override;
    void OnHide() override;

    virtual void OnTabPageOpened(int) {}
    // Makes tab index's page under its holder and returns it.
    virtual LayerBase* CreateTabPage(int index, engine::Node*& holder) = 0;
    virtual bool CheckTabButtonTouchable(int) { return true; }

protected:
    LayerTabControl() = default;

private:
    LayerBase* GetTabPageLayer(int index);
    void SetupTabs(int count, engine::Node* pages);
    // The index becomes the current one; the one it replaces, when different, the previous one.
    void SelectIndex(int index);

    int m_CurrentTabIndex = 0;
    int m_PreviousTabIndex = -1;
    std::map<int, engine::Node*> m_Backgrounds;
    std::map<int, engine::Node*> m_PageHolders;
    std::map<int, engine::Node*> m_TabButtons;
    std::map<int, bool> m_PageMade;
};
