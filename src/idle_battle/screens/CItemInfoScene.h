#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/constants/InvenSceneType.h"
#include "idle_battle/constants/UIPos.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <array>
#include <string>

namespace engine {
class Label;
class Sequence;
class Sprite;
} // namespace engine

class CGameStatus;
class CItemInfoSync;

// The panel of the inventory screen with two item cards side by side: the left card for the pane on
// the left half (character detail or stash), the right card for the pane on the right half. Each pane
// binds itself to its card when it opens and unbinds when it closes, and the panel asks it through
// CItemInfoSync what is selected. A press on a card folds its enchant and decompose buttons out or
// back in; the panel also swaps the two selected items. What a filled card shows is not drawn here:
// the cards keep the texts of their layout.
class CItemInfoScene : public CBasePopupScene, public CModalessPopupSupport {
public:
    enum enMenuActionState : int {
        MENU_ACTION_HIDDEN = 0,
        MENU_ACTION_SHOWN = 1,
        MENU_ACTION_HIDING = 2,
        MENU_ACTION_SHOWING = 3,
    };

    static constexpr int kRankCount = 7;
    static constexpr int kOptionColorCount = 94;
    static constexpr int kOptionLabelCount = 18;
    static constexpr int kSideCount = 2;
    // No card touched yet.
    static constexpr int kNoSide = 2;

    // One card: the pane bound to it, its pictures, labels, option column and fold-out buttons.
    class Card {
    public:
        CItemInfoSync* _holder = nullptr;
        engine::Sprite* notSelectedItem = nullptr;
        engine::Sprite* selectedItem = nullptr;
        engine::Sprite* enchantMark = nullptr;
        engine::Sprite* emptyItem = nullptr;
        engine::Sprite* rankBg = nullptr;
        engine::Label* itemName = nullptr;
        engine::Label* itemRank = nullptr;
        engine::Label* itemScore = nullptr;
        engine::Label* deltaScore = nullptr;
        engine::Label* bodyPart = nullptr;
        engine::Label* titleCharacterOnly = nullptr;
        std::array<engine::Label*, kOptionLabelCount> _optionLabels{};
        std::array<engine::Vec2, kOptionLabelCount + 1> _optionPositions{};
        engine::Sequence* _hideEnchantAction = nullptr;
        engine::Sequence* _showEnchantAction = nullptr;
        engine::Sequence* _hideDecomposeAction = nullptr;
        engine::Sequence* _showDecomposeAction = nullptr;
        enMenuActionState _menuActionState = MENU_ACTION_HIDDEN;
        CAlmightyMenu* transparentSlot = nullptr;
        CAlmightyMenu* enchantItem = nullptr;
        CAlmightyMenu* decomposeItem = nullptr;
    };

    static CItemInfoScene* create();
    ~CItemInfoScene() override;

    bool init() override;
    void procMenu(const std::string& name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void open() override;
    void close() override;
    bool isOpened() override;

    void setInitialPosition();
    void initLabels();
    void initMenuActions();

    // Binds holder to side's card; null unbinds.
    void setItemInfoSync(CItemInfoSync* holder, enUIPos side);
    CItemInfoSync* getItemInfoSync(enUIPos side) const { return _cards[side]._holder; }
    void setItem(CItemInfoSync* holder, bool first, bool second);
    void updateItemInfo(enUIPos side);
    void updateRelicInfo(enUIPos side);
    void showItemOptions(enUIPos side);
    void showRelicOptions(enUIPos side);
    void checkReplaceMenuActivation();
    void decomposeItem(int& shinyFragments, int& darkSoulStones);
    // Asks side's holder; callers ask only for a side that has one.
    enInvenSceneType getSceneType(enUIPos side);
    static enUIPos getUiPosFromTag(const std::string& name);
    void enableItemSwapMenu(bool enable);
    enMenuActionState getMenuActionState(enUIPos side) const;
    void setMenuActionState(enUIPos side, enMenuActionState state);
    void enableItemMenus(enUIPos side, bool enable);
    void setVisibleTransparentSlot(enUIPos side, bool visible);
    void hideAllPopupMenus();
    void swapItems();
    void setLastTouchedScene(enInvenSceneType type);
    void hideAllLabel(enUIPos side);
    void setNotEquipedItem(enUIPos side, enCharacterType character, enEquipmentIndex part);
    void setNotEquipedRelic(enUIPos side);
    void setTouchRect(const engine::Rect& rect) { _touchRect = rect; }

    int getLastTouchedSide() const { return _lastTouchedSide; }
    const Card& getCard(enUIPos side) const { return _cards[side]; }
    const engine::Rect& getTouchRect() const { return _touchRect; }
    float getCardDistance() const { return _cardDistance; }
    const engine::Color4B& getRankColor(int rank) const { return _rankColors[rank]; }
    const engine::Color4B& getOptionColor(int kind) const { return _optionColors[kind]; }

protected:
    CItemInfoScene();

private:
    void loadColors();
    void initCardLabels(int side);
    bool initOptionLabels(int side, const engine::Vec2& firstPosition, float gap);
    void placeCard(int side);
    void buildCardActions(int side);
    engine::Color4B namedColor(const std::string& name) const;

    CGameStatus* _gameStatus = nullptr;
    GameDetails* _gameDetails = nullptr;
    engine::Rect _touchRect;
    engine::Vec2 _leftPos{0.0f, 0.0f};
    engine::Vec2 _rightPos{0.0f, 0.0f};
    std::array<Card, kSideCount> _cards;
    std::array<engine::Color4B, kRankCount> _rankColors{};
    std::array<engine::Color4B, kOptionColorCount> _optionColors{};
    engine::Color4B _activeSetColor{0, 0, 0, 0};
    engine::Color4B _inactiveSetColor{0, 0, 0, 0};
    engine::Color4B _minusColor{0, 0, 0, 0};
    engine::Color4B _plusColor{0, 0, 0, 0};
    float _cardDistance = 0.0f;
    CAlmightyMenu* _swapMenu = nullptr;
    int _lastTouchedSide = kNoSide;
};
