/*
 * Fills a popup with the player's new items, then plays its show animation with a sound and timed
 * sprite effects. SetupLayoutScene collects the item groups and effects from the layout, SetData
 * stores the items and fills the icons of the one group that fits them, and OnEnter makes that
 * group visible and starts the effects. They have to run in that order, because the group size is
 * worked out from the layout and the items together. Closing goes from the button through the
 * "close" animation to OnAniEnded, which posts the message and hides the popup.
 */
#include "screens/LayerItemGetPopup.h"

#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "app/GameStop.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/util/StringUtil.h"
#include "screens/AdventureRules.h"
#include "ui/CSpriteAnimation.h"
#include "ui/ItemIcon.h"

#include <vector>

namespace {

constexpr float kSubEffectScale = 0.5f;
constexpr int kSubEffectFps = 20;
constexpr int kItemEffectFps = 30;
// The first item lights up 13 frames after the show, each next one 4 frames later.
constexpr float kFirstItemEffectDelay = 13.0f / 60.0f;
constexpr float kItemEffectStep = 4.0f / 60.0f;

} // namespace

LayerItemGetPopup* LayerItemGetPopup::create() {
    return createAndInit<LayerItemGetPopup>();
}

LayerItemGetPopup::LayerItemGetPopup() {
    m_CsbPath = "out_game/item_get.csb";
    m_HasTimeline = true;
}

LayerItemGetPopup::~LayerItemGetPopup() = default;

void LayerItemGetPopup::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    if (engine::Node* subEffects = root->getChildByName("node_sub_effects")) {
        // The layout sets the count: node_pos_0, node_pos_1 and so on are taken up to the first
        // missing number, so a gap in the numbering drops the positions after it.
        for (int i = 0;; ++i) {
            engine::Node* position = subEffects->getChildByName(formatA("node_pos_%d", i));
            if (position == nullptr) {
                break;
            }
            auto effect = std::make_shared<CSpriteAnimation>();
            effect->init(position, SPRITE_ANI_ENERGY_FIELD_10, kSubEffectFps);
            if (effect->getSprite() != nullptr) {
                effect->getSprite()->setScale(kSubEffectScale);
            }
            m_SubEffects.push_back(effect);
        }
    }
    // A group's number is also its number of slots: node_for_3 needs node_item_0 to node_item_2.
    // The numbers start at 1 and the first missing one ends the search.
    for (int n = 1;; ++n) {
        engine::Node* group = root->getChildByName(formatA("node_for_%d", n));
        if (group == nullptr) {
            break;
        }
        m_ItemGroups[n] = group;
        std::deque<ItemUi>& contents = m_GroupContents[n];
        for (int k = 0; k < n; ++k) {
            engine::Node* slot = group->getChildByName(formatA("node_item_%d", k));
            // SetData and OnEnter index the deque up to the group's number, so a group with fewer
            // slots than that must not get through.
            if (slot == nullptr) {
                GameStop::Stop(formatA("item get popup: node_for_%d lacks node_item_%d", n, k));
                return;
            }
            ItemUi ui;
            ui.icon = ItemIcon::create(slot->getChildByName("csb_item_icon"));
            ui.effect = std::make_shared<CSpriteAnimation>();
            ui.effect->init(slot->getChildByName("node_effect"), SPRITE_ANI_ENERGY_FIELD_7, kItemEffectFps);
            contents.push_back(ui);
        }
    }
    SetButtonClickCallback(root, "img_btn_close", "close", engine::Value());
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

// The map is sorted by key, so its last key is the largest group. SetData and OnEnter both use
// this result, which keeps the filled group and the visible group the same.
int LayerItemGetPopup::shownGroupSize() const {
    const int largest = m_ItemGroups.empty() ? 0 : m_ItemGroups.rbegin()->first;
    return AdventureRules::shownGroupSize(static_cast<int>(m_Items.size()), largest);
}

void LayerItemGetPopup::SetData(ArgumentMap* arguments) {
    m_Items.clear();
    m_ShownItems.clear();
    Util::Array<int> indexes;
    Util::Array<int> amounts;
    if (arguments != nullptr) {
        if (auto found = arguments->find("item_indexes"); found != arguments->end()) {
            indexes = found->second.GetIntArray();
        }
        if (auto found = arguments->find("item_amounts"); found != arguments->end()) {
            amounts = found->second.GetIntArray();
        }
    }
    // The arrays are read in pairs by position, so unequal lengths would run past the shorter one.
    // Missing arguments leave both empty and pass this check.
    if (indexes.Size() != amounts.Size()) {
        GameStop::Stop(
            formatA("item get popup: %d item indexes but %d amounts", indexes.Size(), amounts.Size()));
        return;
    }
    // Distinct items in the order they were first given, each with its last amount.
    for (int i = 0; i < indexes.Size(); ++i) {
        // This has to come before the assignment below, which adds the key. Indexes {12, 20, 12}
        // with amounts {1, 2, 3} list 12 and 20 once each, with amounts 3 and 2.
        if (m_Items.count(indexes[i]) == 0) {
            m_ShownItems.push_back(indexes[i]);
        }
        m_Items[indexes[i]] = amounts[i];
    }
    const int groupSize = shownGroupSize();
    if (groupSize > 0) {
        std::deque<ItemUi>& contents = m_GroupContents[groupSize];
        for (int k = 0; k < groupSize; ++k) {
            contents[k].icon->setItemNameVisible(true);
            contents[k].icon->setData(m_ShownItems[k], m_Items[m_ShownItems[k]]);
        }
    }
    if (auto* desc = GetRootNode()->getChildByName<engine::ui::Text>("text_desc")) {
        const Util::Variant* text = nullptr;
        if (arguments != nullptr) {
            if (auto found = arguments->find("desc"); found != arguments->end()) {
                text = &found->second;
            }
        }
        desc->setVisible(text != nullptr);
        if (text != nullptr) {
            desc->setString(text->GetString());
        }
    }
}

bool LayerItemGetPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                   const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    }
    return false;
}

void LayerItemGetPopup::OnEnter() {
    LayerBase::OnEnter();
    SetTouchBlockerVisible(false, "close");
    CSoundManager::getInstance()->playEffect("item_get.mp3", false, 1.0f);
    const int groupSize = shownGroupSize();
    // Every group is set, not just the chosen one, so that one left visible by the layout or an
    // earlier show is hidden.
    for (const auto& [size, group] : m_ItemGroups) {
        group->setVisible(size == groupSize);
    }
    for (const std::shared_ptr<CSpriteAnimation>& effect : m_SubEffects) {
        // Each effect draws its own delay, so that they do not all start together: a draw of 250
        // gives 0.25 s.
        const float delay = static_cast<float>(CEnv::getInstance()->getRandomNumber(0, 1000)) / 1000.0f;
        CallFuncAfterDelay([effect] { effect->play(-1); }, delay, false);
    }
    if (groupSize > 0) {
        // Slot k starts (13 + 4k) / 60 s after the call: about 0.22, 0.28 and 0.35 s for the first
        // three.
        float delay = kFirstItemEffectDelay;
        for (int k = 0; k < groupSize; ++k) {
            std::shared_ptr<CSpriteAnimation> effect = m_GroupContents[groupSize][k].effect;
            CallFuncAfterDelay([effect] { effect->playOnce(); }, delay, false);
            delay += kItemEffectStep;
        }
    }
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerItemGetPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    } else if (name == "close") {
        // The login screen with the launch reward waits for this text before it fills its bar.
        auto message = ActionGame::NotifyCommonMessage::Create();
        message->m_Text.SetCharPtr("item_get_layer_is_closed");
        SendSceneMessage(message);
        HidePopup(this, true);
    }
}

void LayerItemGetPopup::onButtonClose() {
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
    for (const std::shared_ptr<CSpriteAnimation>& effect : m_SubEffects) {
        effect->stopAndHide();
    }
}
