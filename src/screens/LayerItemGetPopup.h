#pragma once

#include "ui/LayerBase.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class CSpriteAnimation;
class ItemIcon;

// Shows the items the player has just received, with a sound, sprite effects and an optional line of
// text; the caller has already granted and saved them. When it has closed it posts
// "item_get_layer_is_closed".
class LayerItemGetPopup : public LayerBase {
public:
    // One item slot of a group: its icon and its one-shot effect.
    struct ItemUi {
        std::shared_ptr<ItemIcon> icon;
        std::shared_ptr<CSpriteAnimation> effect;
    };

    static LayerItemGetPopup* create();
    ~LayerItemGetPopup() override;

    void SetupLayoutScene() override;
    // "item_indexes" and "item_amounts" (int arrays of one length) and an optional text "desc".
    void SetData(ArgumentMap* arguments) override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // Takes no message.
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override { return false; }
    // Nothing to refresh.
    void OnResume() override {}
    void OnEnter() override;

    void onButtonClose();

protected:
    LayerItemGetPopup();
    friend class LayerBase;

private:
    // The distinct items to show, at most as many as the largest group holds; more are not shown.
    int shownGroupSize() const;

    // ItemIndex to amount.
    std::map<int, int> m_Items;
    // The distinct item indexes in the order they were given.
    std::vector<int> m_ShownItems;
    // By the number of items a group shows, from 1.
    std::map<int, engine::Node*> m_ItemGroups;
    std::map<int, std::deque<ItemUi>> m_GroupContents;
    std::deque<std::shared_ptr<CSpriteAnimation>> m_SubEffects;
};
