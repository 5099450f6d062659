#pragma once

#include "engine/base/Size.h"

#include <functional>
#include <memory>

namespace engine {
class Node;
class Ref;
namespace ui {
class ImageView;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class DataItem;
class LayerBase;

// One item of the item table inside a screen's layout: its picture, its localised name, a count
// "x<amount>" and a touch area, filled from the item's row.
class ItemIcon {
public:
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    enum CountMode {
        COUNT_MODE_DEFAULT = 0,
        COUNT_MODE_SHOWN = 1,
        COUNT_MODE_HIDDEN = 2,
    };

    static std::shared_ptr<ItemIcon> create(engine::Node* node);
    virtual ~ItemIcon();

    void setData(int index, int count);
    void setData(int index, int count, int unused);
    // An index that the item table lacks stops the game.
    void setItemDataByIndex(int index);
    void setSpecificItemType(int itemType);
    // Takes effect at the next setData.
    void setItemCountVisibleMode(bool shown, bool hideZero);
    void setItemNameVisible(bool visible) { m_IsNameVisible = visible; }
    void setLocked(bool locked) { m_IsLocked = locked; }
    bool isLocked() const { return m_IsLocked; }
    void showIconOnly();
    void setClickCallback(LayerBase* owner, ClickCallback callback);
    void setTouchEnabled(bool enabled);
    engine::Size getLayerSize() const;
    engine::Node* getNode() const { return m_Node; }

private:
    ItemIcon() = default;
    void onClick();

    std::shared_ptr<DataItem> m_Item;
    CountMode m_CountMode = COUNT_MODE_DEFAULT;
    bool m_HideZero = true;
    bool m_IsLocked = false;
    bool m_IsIconOnly = false;
    bool m_IsNameVisible = false;
    engine::Node* m_Node = nullptr;
    engine::ui::ImageView* m_IconImage = nullptr;
    engine::ui::Widget* m_TouchBox = nullptr;
    engine::Node* m_Background = nullptr;
    engine::ui::Text* m_CountLabel = nullptr;
    engine::ui::Text* m_NameLabel = nullptr;
    LayerBase* m_Owner = nullptr;
    ClickCallback m_ClickCallback;
};
