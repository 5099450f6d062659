#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Action;
class Node;
class SpriteFrame;
} // namespace engine

class CAlmightyMenu;
class EnemyDetail;

// What a dropped item is; it picks the item's picture and drawing order.
enum enDroppedItemKind : int {
    DROPPED_ITEM_GOLD = 0,
    DROPPED_ITEM_CASH = 1,
    DROPPED_ITEM_CHAOS_STONE = 2,
    DROPPED_ITEM_RELIC = 3,
    DROPPED_ITEM_EQUIPMENT = 4,
};

// One item on or above the field: a menu over its picture, whose number in its name is the item's
// index in the layer's list, and the actions that drop it and pick it up.
struct DroppedItem {
    CAlmightyMenu* menu = nullptr;
    engine::Node* picture = nullptr;
    // Which of the two drop actions a pick-up stops: set the first, clear the second.
    bool runsFirstDropAction = true;
    bool acquired = false;
    // Run when the drop point leaves at least 200 units to the right edge.
    engine::Action* firstDropAction = nullptr;
    engine::Action* secondDropAction = nullptr;
    engine::Action* pickupAction = nullptr;
    engine::Vec2 dropPosition;
    enDroppedItemKind kind = DROPPED_ITEM_GOLD;
};

// The battle layer of the idle-battle hub that shows loot falling from defeated enemies: reserved
// items wait in a queue, fall one by one at a fixed interval with a drop animation, and are picked up
// by a tap. The rewards behind a pick-up are not worked out yet, so their operations are empty.
class CDroppedItemScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "dropped_item";
    static constexpr float kDropInterval = 0.15f;
    // Room a drop point needs to the right edge for the first drop action.
    static constexpr float kRightRoom = 200.0f;
    static constexpr int kCharacterCount = 5;

    static CDroppedItemScene* create();
    ~CDroppedItemScene() override;

    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void procMenu(const std::string& name) override;

    void initItemSpriteFrameVector();
    void reserveItemToDrop(DroppedItem* item, const engine::Vec2& position);
    void playDropSoundEffect(DroppedItem* item);
    void enableItemTouch(DroppedItem* item);
    void acquireItem(DroppedItem* item);
    void setItemZOrder(DroppedItem* item);
    void resetItemZOrder(DroppedItem* item);
    void initCharacterSpecificOptions();

    // The items are made by whoever drops them; these stay empty until the rewards exist.
    void createDroppedItemVector() {}
    void stageIsChanged() {}
    void dropItem(EnemyDetail*) {}
    void dropCash(const engine::Vec2&, int) {}
    void giveItemToInventory(DroppedItem*) {}
    void setChaosStone(DroppedItem*) {}
    void setCash(DroppedItem*) {}
    void setRelicOption(DroppedItem*) {}
    void setItemDetails(DroppedItem*) {}
    void setGold(EnemyDetail*, DroppedItem*) {}

    // Makes an item of that kind (equipment picks its picture by equipmentPicture), hidden until it
    // drops, and files it under the next index. Null when the layout has no picture for it.
    DroppedItem* createDroppedItem(enDroppedItemKind kind, int equipmentPicture);
    const std::vector<DroppedItem*>& getDroppedItems() const { return _droppedItems; }
    size_t getQueuedItemCount() const { return _dropQueue.size(); }
    engine::SpriteFrame* getItemFrame(size_t index) const;
    engine::SpriteFrame* getGoldFrame() const { return _goldFrame; }
    engine::SpriteFrame* getCashFrame() const { return _cashFrame; }
    engine::SpriteFrame* getChaosStoneFrame() const { return _chaosStoneFrame; }
    engine::SpriteFrame* getRelicFrame() const { return _relicFrame; }
    const std::array<int, kCharacterCount>& getCharacterOptions() const { return _characterOptions; }
    static const std::vector<std::string>& getDropSoundPaths();
    // The shared drop clock; for a fresh start.
    static void resetDropClock();

protected:
    CDroppedItemScene();

private:
    int readZOrder(const char* key) const;
    engine::SpriteFrame* frameFor(enDroppedItemKind kind, int equipmentPicture) const;
    int zOrderFor(enDroppedItemKind kind) const;
    void makeItemActions(DroppedItem& item);

    engine::SpriteFrame* _goldFrame = nullptr;
    engine::SpriteFrame* _cashFrame = nullptr;
    engine::SpriteFrame* _chaosStoneFrame = nullptr;
    engine::SpriteFrame* _relicFrame = nullptr;
    std::vector<engine::SpriteFrame*> _itemFrames;
    std::vector<DroppedItem*> _droppedItems;
    // The items this layer made; their menus belong to the scene.
    std::vector<std::unique_ptr<DroppedItem>> _ownedItems;
    std::deque<DroppedItem*> _dropQueue;
    float _dropInterval = kDropInterval;
    std::array<int, kCharacterCount> _characterOptions{};
    int _pickupZOrderBase = 0;
    int _goldZOrder = 0;
    int _equipmentZOrder = 0;
    int _chaosStoneZOrder = 0;
    int _relicZOrder = 0;
    int _cashZOrder = 0;
};
