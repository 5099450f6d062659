#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/constants/EnhancementType.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/model/Enhancement.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CItemInfoSync.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
class SpriteFrame;
} // namespace engine

// The right-hand pane of the hub's inventory area that lists the enhancements of one character, or
// the party's common ones. Six tabs on its left edge choose the list (tab 0 the common one, tabs 1-5
// the characters); the list has five rows of icon, title, description and price button, and the top
// shows the title and the player's resources. The hub makes it once, hidden, and opens and closes it
// in place beside the item-info panel. The enhancement lists and the buy action are not filled yet,
// so the pane shows and switches its tabs.
class CEnhancementScene : public CBasePopupScene, public CItemInfoSync, public CModalessPopupSupport {
public:
    static constexpr const char* kRecordName = "enhancement";
    static constexpr int kRowCount = 5;
    static constexpr int kTabCount = 6;
    static constexpr int kTypeFrameCount = ENHANCEMENT_TYPE_COUNT;

    using EnhancementList = std::vector<Enhancement::EnhancementData*>;
    // The lists by character type (5 the common tab). The map owns its lists, not their entries.
    using ValidDataMap = std::map<int, std::unique_ptr<EnhancementList>>;

    // One row of the list: the enhancement it shows and its nodes.
    struct EnhancementRow {
        int32_t enhancementType = 0;
        engine::Sprite* icon = nullptr;
        engine::Label* title = nullptr;
        engine::Label* description = nullptr;
        CAlmightyMenu* priceMenu = nullptr;
        engine::Sprite* priceSprite = nullptr;
        engine::Label* priceLabel = nullptr;
    };

    static CEnhancementScene* create();
    ~CEnhancementScene() override;

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;

    void replaceCurrentSelectedItem(int item) override;
    int getCurrentSelectedItem() override { return -1; }
    enUIPos getUIPos() override { return UI_POS_RIGHT; }
    bool isCharacterDetailScene() override { return false; }
    bool isAnySlotSelected() override { return false; }
    bool isEmptySlotSelected() override { return false; }
    int getSelectedBodyPart() override { return -1; }
    int getSelectedCharacterType() override;
    enInvenSceneType getSceneType() override { return INVEN_SCENE_ENHANCEMENT; }
    void open() override;
    void close() override;
    bool isOpened() override;

    // Fills the lists; there is no enhancement data yet, so it is deliberately empty.
    static void initEnhancementData() {}
    // Shared by every enhancement pane.
    static ValidDataMap _validDataMap;

    void updateShinyFragment(bool force, bool animate);
    // The amounts are not kept yet: deliberately empty.
    void updateGold(bool force, bool animate);
    void updateCash(bool force, bool animate);
    void updateDarkSoulStone(bool force, bool animate);
    void setTouchRect(const engine::Rect& rect) { _touchRect = rect; }
    void updateEnhancementUI(int row);
    void updateEnhancementUI(enEnhancementType type);
    void purchase(int row);

    int getCurrentTab() const { return _currentTab; }
    int getCurrentCharacterType() const { return _currentCharacterType; }
    const engine::Rect& getTouchRect() const { return _touchRect; }
    const std::array<EnhancementRow, kRowCount>& getRows() const { return _rows; }
    void openCharacterTab(int tab);

protected:
    CEnhancementScene();

private:
    bool initEnhancementDataUI();
    void setInitialPosition();
    void initLabels();
    void arrangeAllLabels();
    void characterTabIsSelected(int type, bool quiet);
    void setTitleLabel(int type);
    void deselectCurrentCharacter();
    static void releaseEnhancementData();

    GameDetails* _gameDetails = nullptr;
    engine::Rect _touchRect;
    engine::Vec2 _leftPos;
    engine::Vec2 _rightPos;
    int32_t _currentTab = 0;
    int32_t _currentCharacterType = CHARACTER_TYPE_COMMON;
    engine::Label* _titleLabel = nullptr;
    engine::Sprite* _goldIcon = nullptr;
    engine::Sprite* _cashIcon = nullptr;
    engine::Sprite* _shinyFragmentIcon = nullptr;
    engine::Sprite* _darkSoulStoneIcon = nullptr;
    engine::Label* _goldLabel = nullptr;
    engine::Label* _cashLabel = nullptr;
    engine::Label* _shinyFragmentLabel = nullptr;
    engine::Label* _darkSoulStoneLabel = nullptr;
    std::array<engine::SpriteFrame*, kTypeFrameCount> _typeFrames{};
    std::array<EnhancementRow, kRowCount> _rows{};
};
