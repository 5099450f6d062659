#pragma once

#include "screens/LayerShopBase.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class TextAtlas;
}
} // namespace engine

class DataShop;
class ItemIcon;
class UiCloseButton;
class UiCommonLongButton;

// Opens from the chapter list for the chapter that can be unlocked next: the chapter's number, what
// the unlock gives and one button that takes the free unlock offer through the buy flow.
class LayerUnlockChapterPopup : public LayerShopBase {
public:
    static LayerUnlockChapterPopup* create();
    ~LayerUnlockChapterPopup() override;

    void SetupLayoutScene() override;
    // "chapter" (int); fills the offer.
    void SetData(ArgumentMap* arguments) override;
    void OnEnter() override;
    void OnResume() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // Confirms a purchase here; everything else goes to the base.
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;

    void updateInitialUi();
    void onButtonClose();
    void closePopupFromPopup(engine::Ref* sender);

protected:
    LayerUnlockChapterPopup();
    friend class LayerBase;

private:
    int m_ChapterNo = 0;
    // Key 2: the unlock offer.
    std::map<int, std::shared_ptr<DataShop>> m_Offers;
    engine::Node* m_FreeBuyNode = nullptr;
    std::shared_ptr<UiCommonLongButton> m_UnlockButton;
    engine::ui::TextAtlas* m_ChapterNoLabel = nullptr;
    std::shared_ptr<ItemIcon> m_RewardIcon;
    std::shared_ptr<UiCloseButton> m_CloseButton;
};
