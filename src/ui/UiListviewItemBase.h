#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class Node;
class Ref;
namespace ui {
class Widget;
}
} // namespace engine

// The base of list items built lazily from a template widget: the content is made once, then filled
// with the current data whenever the item is loaded again.
class UiListviewItemBase {
public:
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    UiListviewItemBase(engine::Node* container, int number);
    virtual ~UiListviewItemBase();
    // The next LoadResource fills the item again.
    virtual void Clear() { m_IsResourceLoaded = false; }

    void LoadResource(engine::ui::Widget* itemTemplate);
    // Takes effect at the first LoadResource.
    void AddButtonClickCallback(const std::string& name, ClickCallback callback);
    bool IsResourceInited() const { return m_IsResourceInited; }
    bool IsResourceLoaded() const { return m_IsResourceLoaded; }
    void UpdateResourceManually();

protected:
    // Builds the item's content once.
    virtual void InitResource() = 0;
    // Fills the item with its current data.
    virtual void UpdateResource() = 0;

    engine::Node* m_Container = nullptr;
    int m_Number = 0;
    bool m_IsResourceInited = false;
    bool m_IsResourceLoaded = false;
    std::map<std::string, ClickCallback> m_ClickCallbacks;

private:
    void BindButtons();
};
