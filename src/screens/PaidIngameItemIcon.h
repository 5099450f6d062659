#pragma once

#include "ui/UiComponentBase.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Ref;
namespace ui {
class ImageView;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class DataShop;
class LayerBase;

// The toggle of one paid in-game item on the ready popup: the item's picture, its price while none is
// owned or the owned count, and a checked look. A tap asks the precheck, reports the click and flips
// the toggle with its animation when the click was taken.
class PaidIngameItemIcon : public UiComponentBase {
public:
    // True when the owner swallowed the click (a blocker, a running tutorial): the toggle stays.
    using ClickCallback = std::function<bool(engine::Ref* sender)>;
    using PrecheckCallback = std::function<bool()>;

    static std::shared_ptr<PaidIngameItemIcon> create(engine::Node* node);
    virtual ~PaidIngameItemIcon();

    // The precheck may be empty.
    void setClickCallback(LayerBase* owner, ClickCallback click, PrecheckCallback precheck);
    // The item's picture and its price in coins.
    void setData(std::shared_ptr<DataShop> row);
    // The price while none is owned, else the amount.
    void setItemAmount(int amount);
    // Sets the look at once, without the transition.
    void setChecked(bool checked);
    bool isChecked() const { return m_IsChecked; }

protected:
    PaidIngameItemIcon() = default;

private:
    void setupCsb();
    void onButton(engine::Ref* sender);
    // The transitions end without consequence.
    void onAniEnded(const std::string& name);

    LayerBase* m_Owner = nullptr;
    engine::ui::Widget* m_TouchBox = nullptr;
    ClickCallback m_ClickCallback;
    PrecheckCallback m_PrecheckCallback;
    bool m_IsChecked = false;
    engine::Node* m_PriceGroup = nullptr;
    engine::ui::Text* m_PriceText = nullptr;
    engine::Node* m_AmountGroup = nullptr;
    engine::ui::Text* m_AmountText = nullptr;
    engine::ui::ImageView* m_ItemIconImage = nullptr;
};
