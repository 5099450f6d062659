#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class ImageView;
class ListView;
class Text;
class Widget;
} // namespace engine::ui

// A drop-down list over a layout node: a click opens the list of items, a click on an item selects it
// and reports its index.
class UiComboBox : public engine::Ref {
public:
    using SelectCallback = std::function<void(int index)>;

    static UiComboBox* create(engine::ui::Widget* widget);
    ~UiComboBox() override;

    // margin is added to the drop-down background's size.
    void Init(SelectCallback callback, const std::vector<std::string>& items, engine::Size margin);
    int GetSelectedIndex() const { return m_SelectedIndex; }
    void CloseComboBox();

private:
    UiComboBox() = default;
    void Toggle();
    void Select(int index);

    bool m_IsInitialized = false;
    SelectCallback m_Callback;
    int m_SelectedIndex = 0;
    std::map<int, std::string> m_Items;
    engine::ui::ImageView* m_Background = nullptr;
    engine::ui::ListView* m_ItemList = nullptr;
    engine::ui::Widget* m_Root = nullptr;
    engine::ui::Text* m_SelectedLabel = nullptr;
    std::vector<engine::ui::Widget*> m_ItemWidgets;
    std::vector<engine::ui::Text*> m_ItemLabels;
};
