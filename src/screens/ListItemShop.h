#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {
class Ref;
namespace ui {
class ImageView;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class DataShop;
class ItemIcon;
class LayerBase;
class UiCommonLongButton;
class UiTextMultiColor;

// One row of the shop list: title, description, the item's icon and amount, the price icon and a buy
// button. Its widgets are made from the row template the first time it is loaded and refilled whenever
// it is loaded again after a clear.
class ListItemShop {
public:
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    // Hides the row widget until the row is loaded.
    ListItemShop(engine::ui::Widget* rowWidget, LayerBase* owner);

    void setData(std::shared_ptr<DataShop> row) { m_DataShop = std::move(row); }
    // A row without data stops the game.
    std::shared_ptr<DataShop> getDataShop() const;
    // Takes effect when the row's widgets are first made.
    void presetBuyButtonCallback(ClickCallback callback);
    void loadResource(engine::ui::Widget* rowTemplate);
    void refreshData();
    bool isResourceLoaded() const { return m_IsLoaded; }
    void clear() { m_IsLoaded = false; }

private:
    engine::ui::Widget* m_RowWidget = nullptr;
    LayerBase* m_Owner = nullptr;
    std::shared_ptr<DataShop> m_DataShop;
    bool m_IsBuilt = false;
    bool m_IsLoaded = false;
    engine::ui::Text* m_TitleText = nullptr;
    std::shared_ptr<UiTextMultiColor> m_DescText;
    std::shared_ptr<ItemIcon> m_ItemIcon;
    std::shared_ptr<UiCommonLongButton> m_BuyButton;
    engine::ui::ImageView* m_CostIcon = nullptr;
    ClickCallback m_BuyButtonCallback;
};
