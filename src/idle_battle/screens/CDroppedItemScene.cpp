/*
 * Makes loot pictures that fall one by one, hop aside, become tappable and float away when picked
 * up. createDroppedItem prepares a hidden, locked item with its actions, reserveItemToDrop queues
 * it with a position, and update releases the queue in order at a timed pace. The end of the hop
 * unlocks the item; a tap then reaches procMenu, which finds the item by the number in its name
 * and hands it to acquireItem. The drop clock is shared by all layers, while the items and their
 * retained actions belong to one layer.
 */
#include "idle_battle/screens/CDroppedItemScene.h"

#include "app/CEnv.h"
#include "app/UsefulFunction.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/ImageResource.h"

#include <cstdlib>

namespace {

// One clock for every dropped-items layer: the first item of a new batch falls at once.
float dropClock = CDroppedItemScene::kDropInterval;

// The engine's design size, taken on the first drop.
engine::Size designSize;
// Lets the size be read once and shared by later layers, which do not ask the environment again.
bool designSizeKnown = false;

const char* const DROP_SOUND_KEYS[] = {"gold_drop", "cash_drop", "relic_drop", "chaos_stone_drop",
                                       "item_drop"};

std::vector<std::string>& dropSoundPaths() {
    static std::vector<std::string> paths;
    return paths;
}
// Shared like the path list itself, so a second layer does not append the same keys again.
bool dropSoundsLookedUp = false;

// A dropped item hops aside from where it fell, away from the right edge when it is close to it,
// and floats up and fades when it is picked up.
constexpr float HOP_SECONDS = 0.45f;
// The hop distance is multiplied by 1 or -1 to choose the side; the hop height is the same both
// ways.
constexpr float HOP_DISTANCE = 70.0f;
constexpr float HOP_HEIGHT = 60.0f;
constexpr float PICKUP_SECONDS = 0.4f;
constexpr float PICKUP_RISE = 60.0f;

} // namespace

CDroppedItemScene::CDroppedItemScene() {
    // Touch stays off until init() has loaded the layout, so a layer that fails to set up never
    // turns it on.
    enableTouch(false);
}

CDroppedItemScene* CDroppedItemScene::create() {
    auto* layer = new CDroppedItemScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CDroppedItemScene::~CDroppedItemScene() {
    // Gives back the references taken in makeItemActions, one for each action. Adding an action to
    // an item means adding it to this list too.
    for (auto& item : _ownedItems) {
        for (engine::Action* action : {item->firstDropAction, item->secondDropAction, item->pickupAction}) {
            if (action != nullptr) {
                action->release();
            }
        }
    }
}

bool CDroppedItemScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    enableTouch(true);
    initItemSpriteFrameVector();
    _pickupZOrderBase = readZOrder("zorder_pickup_base");
    _goldZOrder = readZOrder("zorder_gold");
    _equipmentZOrder = readZOrder("zorder_equipment");
    _chaosStoneZOrder = readZOrder("zorder_chaos_stone");
    _relicZOrder = readZOrder("zorder_relic");
    _cashZOrder = readZOrder("zorder_cash");
    return true;
}

int CDroppedItemScene::readZOrder(const char* key) const {
    // Text that does not start with a number, an empty one included, reads as 0.
    return std::atoi(getGameDetailInfo(key).c_str());
}

void CDroppedItemScene::initItemSpriteFrameVector() {
    _goldFrame = getSpriteFrame("item_image_gold");
    _cashFrame = getSpriteFrame("item_image_cash");
    _chaosStoneFrame = getSpriteFrame("item_image_chaos_stone");
    _relicFrame = getSpriteFrame("item_image_relic");
    // Equipment pictures are numbered from 0 without gaps, because the first missing number ends
    // the search: with 0, 1 and 3 in the layout, only 0 and 1 are found.
    for (int i = 0;; ++i) {
        engine::SpriteFrame* frame = getSpriteFrame(formatA("item_image_%d", i));
        if (frame == nullptr) {
            break;
        }
        _itemFrames.push_back(frame);
    }
}

engine::SpriteFrame* CDroppedItemScene::getItemFrame(size_t index) const {
    return index < _itemFrames.size() ? _itemFrames[index] : nullptr;
}

engine::SpriteFrame* CDroppedItemScene::frameFor(enDroppedItemKind kind, int equipmentPicture) const {
    switch (kind) {
    case DROPPED_ITEM_GOLD:
        return _goldFrame;
    case DROPPED_ITEM_CASH:
        return _cashFrame;
    case DROPPED_ITEM_CHAOS_STONE:
        return _chaosStoneFrame;
    case DROPPED_ITEM_RELIC:
        return _relicFrame;
    case DROPPED_ITEM_EQUIPMENT:
        // The sign is checked before the cast, since a negative index would turn into a huge
        // size_t. An index past the end also gives null, and createDroppedItem then makes no item.
        return equipmentPicture >= 0 ? getItemFrame(static_cast<size_t>(equipmentPicture)) : nullptr;
    }
    return nullptr;
}

int CDroppedItemScene::zOrderFor(enDroppedItemKind kind) const {
    switch (kind) {
    case DROPPED_ITEM_GOLD:
        return _goldZOrder;
    case DROPPED_ITEM_CASH:
        return _cashZOrder;
    case DROPPED_ITEM_CHAOS_STONE:
        return _chaosStoneZOrder;
    case DROPPED_ITEM_RELIC:
        return _relicZOrder;
    case DROPPED_ITEM_EQUIPMENT:
        return _equipmentZOrder;
    }
    return 0;
}

// Returns null when the kind has no picture or the menu cannot be set up; nothing is added to the
// lists in either case.
DroppedItem* CDroppedItemScene::createDroppedItem(enDroppedItemKind kind, int equipmentPicture) {
    engine::SpriteFrame* frame = frameFor(kind, equipmentPicture);
    if (frame == nullptr) {
        return nullptr;
    }
    ImageResource record;
    record.type = 3;
    // The number is the index the item is about to get in _droppedItems, and procMenu uses it to
    // find the item again. With three items present the new one is "item_3", so entries must not
    // be removed or reordered while their menus live.
    record.name = formatA("item_%d", static_cast<int>(_droppedItems.size()));
    record.zOrder = zOrderFor(kind);
    auto* menu = new CAlmightyMenu();
    if (!menu->init(&record, this, this)) {
        delete menu;
        return nullptr;
    }
    // All four picture slots get the same frame, so the item looks the same in each state.
    menu->setSpriteFrame(false, frame, frame, frame, frame);
    menu->getNode()->setLocalZOrder(record.zOrder);
    // Hidden, without a touch area and locked: the item cannot be tapped before it has fallen.
    // update shows it, and enableItemTouch sets the area and unlocks it after the hop.
    menu->setVisible(false);
    menu->setBoundingBox(engine::Rect());
    menu->lock();
    attachMenu(menu);
    auto item = std::make_unique<DroppedItem>();
    item->menu = menu;
    item->picture = menu->getNode();
    item->kind = kind;
    // The actions keep a raw pointer to the item. It stays valid because the item lives on the
    // heap under a unique_ptr, so moving that pointer or growing the vectors does not move the
    // item.
    makeItemActions(*item);
    _droppedItems.push_back(item.get());
    _ownedItems.push_back(std::move(item));
    return _droppedItems.back();
}

void CDroppedItemScene::makeItemActions(DroppedItem& item) {
    DroppedItem* target = &item;
    // Builds one hop for a given side: a single jump that ends level with its start, followed by
    // the call that makes the item tappable.
    auto hop = [this, target](float direction) {
        return engine::Sequence::create(
            engine::JumpBy::create(HOP_SECONDS, engine::Vec2(direction * HOP_DISTANCE, 0.0f), HOP_HEIGHT, 1),
            engine::CallFunc::create([this, target] { enableItemTouch(target); }));
    };
    item.firstDropAction = hop(1.0f);
    item.secondDropAction = hop(-1.0f);
    // The item is raised first so that it floats above the others, then it rises and fades at the
    // same time over 0.4 seconds. Its order is put back only after it is hidden, so the change is
    // not seen.
    item.pickupAction = engine::Sequence::create(
        engine::CallFunc::create([this, target] { setItemZOrder(target); }),
        engine::Spawn::create(engine::MoveBy::create(PICKUP_SECONDS, engine::Vec2(0.0f, PICKUP_RISE)),
                              engine::FadeOut::create(PICKUP_SECONDS)),
        engine::Hide::create(), engine::CallFunc::create([this, target] { resetItemZOrder(target); }));
    // The actions are built now but run later, so each needs a reference of its own to survive
    // until then; the destructor releases them.
    item.firstDropAction->retain();
    item.secondDropAction->retain();
    item.pickupAction->retain();
}

void CDroppedItemScene::reserveItemToDrop(DroppedItem* item, const engine::Vec2& position) {
    if (item == nullptr) {
        return;
    }
    // The position is only stored here; the picture moves when the item's turn comes in update.
    item->dropPosition = position;
    _dropQueue.push_back(item);
}

void CDroppedItemScene::resetDropClock() {
    dropClock = kDropInterval;
}

void CDroppedItemScene::update(float dt) {
    if (!designSizeKnown) {
        designSize = CEnv::getInstance()->getDesignSize();
        designSizeKnown = true;
    }
    // The clock stands still while nothing waits, so idle time does not add up.
    if (_dropQueue.empty()) {
        return;
    }
    dropClock += dt;
    if (dropClock < _dropInterval) {
        return;
    }
    // At most one item falls per call, however long dt is, so a slow frame does not release
    // several at once.
    DroppedItem* item = _dropQueue.front();
    _dropQueue.pop_front();
    item->picture->setPosition(item->dropPosition);
    // The pickup action fades the picture out, so full opacity is set before it is shown.
    item->picture->setOpacity(255);
    item->menu->setVisible(true);
    // Hops right only if kRightRoom still fits between the drop point and the right edge, an exact
    // fit included; otherwise left. The choice is remembered because procMenu has to stop the same
    // action.
    item->runsFirstDropAction = item->dropPosition.x + kRightRoom <= designSize.width;
    engine::Action* drop = item->runsFirstDropAction ? item->firstDropAction : item->secondDropAction;
    if (drop != nullptr) {
        item->picture->runAction(drop);
    }
    // With more items waiting the clock restarts at 0, so the next one waits its interval. After
    // the last one it is set to a full kDropInterval, ready for the next batch.
    dropClock = _dropQueue.empty() ? kDropInterval : 0.0f;
    playDropSoundEffect(item);
}

const std::vector<std::string>& CDroppedItemScene::getDropSoundPaths() {
    return dropSoundPaths();
}

void CDroppedItemScene::playDropSoundEffect(DroppedItem*) {
    if (dropSoundsLookedUp) {
        return;
    }
    dropSoundsLookedUp = true;
    for (const char* key : DROP_SOUND_KEYS) {
        dropSoundPaths().push_back(getSoundEffectPath(key));
    }
}

void CDroppedItemScene::enableItemTouch(DroppedItem* item) {
    // An item already picked up must not become tappable again when its hop ends.
    if (item == nullptr || item->acquired) {
        return;
    }
    // Taken after the hop, because the touch area has to match where the picture landed and not
    // where it fell from.
    item->menu->setBoundingBox(item->picture->getBoundingBox());
    item->menu->unlock();
}

void CDroppedItemScene::procMenu(const std::string& name) {
    int index = __UsefulFunction::extractNumberFromString(name);
    // The name must begin with "item_" and its number must be a valid index; "item_3" selects the
    // fourth item. Other names skip this block and go to the base class.
    if (name.rfind("item_", 0) == 0 && index >= 0 && static_cast<size_t>(index) < _droppedItems.size()) {
        DroppedItem* item = _droppedItems[static_cast<size_t>(index)];
        item->menu->lock();
        if (!item->acquired) {
            engine::Action* drop = item->runsFirstDropAction ? item->firstDropAction : item->secondDropAction;
            if (drop != nullptr) {
                // Stops a hop that is still running, so that it neither pulls against the pickup
                // movement nor calls enableItemTouch later.
                item->picture->stopAction(drop);
            }
            acquireItem(item);
        }
    }
    CBasePopupScene::procMenu(name);
}

void CDroppedItemScene::acquireItem(DroppedItem* item) {
    if (item == nullptr || item->acquired) {
        return;
    }
    // Set before the action starts, so a second call returns early and the pickup runs once per
    // item.
    item->acquired = true;
    item->menu->setBoundingBox(engine::Rect());
    if (item->pickupAction != nullptr) {
        item->picture->runAction(item->pickupAction);
    }
}

void CDroppedItemScene::setItemZOrder(DroppedItem* item) {
    engine::Node* node = item->menu->getNode();
    // Adds the base to the item's own order instead of replacing it, so picked-up items keep their
    // order among themselves: with a base of 100, orders 2 and 5 become 102 and 105.
    node->setLocalZOrder(node->getLocalZOrder() + _pickupZOrderBase);
}

void CDroppedItemScene::resetItemZOrder(DroppedItem* item) {
    engine::Node* node = item->menu->getNode();
    // Subtracts exactly what setItemZOrder added, so the two calls must come in pairs and the base
    // must not change between them.
    node->setLocalZOrder(node->getLocalZOrder() - _pickupZOrderBase);
}

void CDroppedItemScene::initCharacterSpecificOptions() {
    _characterOptions = {4, 4, 4, 6, 5};
}

bool CDroppedItemScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return CBasePopupScene::onTouchBegan(touch, event);
}

void CDroppedItemScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    CBasePopupScene::onTouchMoved(touch, event);
}
