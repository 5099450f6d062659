#pragma once

#include "engine/widgets/ScrollView.h"
#include "screens/LayerShopBase.h"
#include "screens/PopupRowList.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Layout;
class ListView;
class Widget;
} // namespace engine::ui

class DataShop;
class ListItemShop;
class UiCloseButton;

// The shop: a scrolling list of the rows of the shop list, those of a requested item first, each with
// its buy button. Rows are filled lazily, the first five at once and the others as scrolling brings
// them into view.
class LayerShopPopup : public LayerShopBase {
public:
    // Rows filled when the list opens or is refreshed.
    static constexpr int kRowsLoadedAtOnce = 5;

    static LayerShopPopup* create();
    ~LayerShopPopup() override;

    void SetupLayoutScene() override;
    // "high_priority_item_index" (int, coins when absent): its rows are listed first.
    void SetData(ArgumentMap* arguments) override;
    void OnEnter() override;
    void OnResume() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;

    void refreshListview();
    void updateListview();
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);
    void onButtonClose();

protected:
    // Prepares the row template from the list-item layout.
    LayerShopPopup();
    friend class LayerBase;

private:
    std::vector<std::shared_ptr<DataShop>> m_DataShops;
    PopupRowList m_List;
    engine::ui::ListView* m_ListView = nullptr;
    std::vector<std::shared_ptr<ListItemShop>> m_Rows;
    std::shared_ptr<UiCloseButton> m_CloseButton;
};
