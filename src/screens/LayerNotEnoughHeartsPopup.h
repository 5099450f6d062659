#pragma once

#include "screens/LayerShopBase.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Node;
}

class DataShop;
class ItemIcon;
class UiCloseButton;
class UiCommonLongButton;
class UiCommonSmallButton;
class UiTextMultiColor;

// Opens when a stage is started without enough tickets: it offers tickets for a watched video ad and
// a way to the shop, and closes itself once it is back on top with at least one ticket owned.
class LayerNotEnoughHeartsPopup : public LayerShopBase {
public:
    static LayerNotEnoughHeartsPopup* create();
    ~LayerNotEnoughHeartsPopup() override;

    void SetupLayoutScene() override;
    // Takes no arguments; fills the offer.
    void SetData(ArgumentMap* arguments) override;
    void OnEnter() override;
    void OnResume() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // Confirms a purchase here; everything else goes to the base.
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;

    void updateInitialUi();
    void onButtonShop();
    void onButtonClose();
    void closePopupFromPopup(engine::Ref* sender);

protected:
    LayerNotEnoughHeartsPopup();
    friend class LayerBase;

private:
    // Key 0: the ticket offer.
    std::map<int, std::shared_ptr<DataShop>> m_Offers;
    engine::Node* m_AdBuyNode = nullptr;
    std::shared_ptr<UiCommonLongButton> m_AdBuyButton;
    std::shared_ptr<UiTextMultiColor> m_AdBuyInfoText;
    std::shared_ptr<ItemIcon> m_ItemIcon;
    engine::Node* m_ShopBuyNode = nullptr;
    std::shared_ptr<UiCommonLongButton> m_ShopBuyButton;
    // Only a picture: it takes no touches.
    std::shared_ptr<UiCommonSmallButton> m_ShopIconButton;
    std::shared_ptr<UiCloseButton> m_CloseButton;
};
