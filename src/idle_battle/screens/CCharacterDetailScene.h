#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CItemInfoSync.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sequence;
class Sprite;
class SpriteFrame;
} // namespace engine

class CDoubleTapChecker;
class CItemDragStatus;

// The equipment pane on the left half of the inventory screen: a column of six character tabs (the
// common tab, then one per character) and twelve equipment slots, each with its empty-slot picture,
// rank background, enchant mark and relic lock. It lays them out, keeps the selected slot, shows it to
// the item-info panel and opens the relic-slot unlock popup from a lock. Character stats and the
// equipped items are not shown here.
class CCharacterDetailScene : public CBasePopupScene, public CItemInfoSync, public CModalessPopupSupport {
public:
    static constexpr int kSlotCount = 12;
    static constexpr int kCharacterTabCount = 6;

    static CCharacterDetailScene* create();
    ~CCharacterDetailScene() override;

    bool init() override;
    void procMenu(const std::string& name) override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

    void replaceCurrentSelectedItem(int item) override;
    int getCurrentSelectedItem() override;
    enUIPos getUIPos() override;
    bool isCharacterDetailScene() override;
    bool isAnySlotSelected() override;
    bool isEmptySlotSelected() override;
    int getSelectedBodyPart() override;
    int getSelectedCharacterType() override;
    enInvenSceneType getSceneType() override;
    void open() override;
    void close() override;
    bool isOpened() override;

    void setTouchRect(const engine::Rect& rect) { _touchRect = rect; }
    void setInitialPosition();
    void initActions();
    void deselectCurrentItem();
    void deselectCurrentCharacter();
    // Only the common tab has relic slots to update; any other tab stops the game.
    void updateRelicSlot(int slot);

    void createDetailsLabels();
    void showCommonInfo(int value);
    void openCharacterTab(int tab);
    void showSetItemEquipPosChecker(int item);
    void showCharacterInfo(enCharacterType character, int value);
    void replaceCurrentSelectedRelic(int relic);
    void matchEquipmentAutomatically(enCharacterType character, enEquipmentIndex part, int item);
    void setValueString();
    void showCharacterDetails(enCharacterType character);
    void showCommonDetails();
    void reloadDetailInfo();
    void updateSelectedItemInfo();
    void setItemIndex(int slot, int item, bool flag);
    int getCurrentEquipedSetItemCount(int set);
    int getItemIndex(int slot);

    int getSelectedCharacterTab() const { return _selectedCharacterTab; }
    int getSelectedItemSlot() const { return _selectedItemSlot; }
    const engine::Rect& getTouchRect() const { return _touchRect; }
    const engine::Vec2& getLeftPos() const { return _leftPos; }
    const engine::Vec2& getRightPos() const { return _rightPos; }
    const std::vector<engine::Sprite*>& getSetCheckSprites() const { return _setCheckSprites; }
    size_t getSetCheckActionCount() const { return _setCheckActions.size(); }
    const engine::Vec2& getEquipmentPosition(enEquipmentIndex part) const;
    // The equipment position that slot (0-11) holds.
    static enEquipmentIndex equipmentIndexOfSlot(int slot);

protected:
    CCharacterDetailScene();

private:
    void placeCharacterTabs();
    void placeEquipmentSlots();

    GameDetails* _gameDetails = nullptr;
    CItemDragStatus* _dragStatus = nullptr;
    engine::Rect _touchRect;
    engine::Vec2 _leftPos{0.0f, 0.0f};
    engine::Vec2 _rightPos{0.0f, 0.0f};
    int _selectedCharacterTab = 0;
    int _selectedItemSlot = -1;
    std::array<engine::Sprite*, kSlotCount> _emptySprites{};
    std::array<engine::Sprite*, kSlotCount> _rankBgSprites{};
    std::array<engine::Sprite*, kSlotCount> _enchantMarks{};
    std::array<engine::Vec2, kSlotCount> _slotPositions{};
    std::array<engine::Vec2, kSlotCount> _equipmentPositions{};
    std::array<CAlmightyMenu*, kSlotCount> _itemSlotMenus{};
    std::array<CAlmightyMenu*, kSlotCount> _lockedRelicMenus{};
    engine::SpriteFrame* _setCheckEquipedFrame = nullptr;
    engine::SpriteFrame* _setCheckNotEquipedFrame = nullptr;
    std::shared_ptr<CDoubleTapChecker> _doubleTapChecker;
    std::vector<engine::Sprite*> _setCheckSprites;
    std::vector<engine::Sequence*> _setCheckActions;
};
