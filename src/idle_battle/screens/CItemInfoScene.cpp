/*
 * Runs a panel of two item cards, left and right, each tied to a CItemInfoSync holder that
 * supplies the item selected in its pane. init looks up the layout's sprites, menus and labels,
 * lines the right card up with the left one and prepares the fold-out animations, then closes the
 * panel until open is called. Menu presses arrive in procMenu, which swaps the holders' items,
 * folds a card's enchant and decompose buttons in or out, or passes the request on through
 * IdleHubAccess. A per-card action state decides whether the buttons may start to move, and a
 * touch that ends outside the panel folds them away.
 */
#include "idle_battle/screens/CItemInfoScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/constants/IdleBattleConstants.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/screens/CCharacterDetailScene.h"
#include "idle_battle/screens/CItemInfoSync.h"
#include "idle_battle/screens/IdleHubAccess.h"
#include "idle_battle/screens/PaneSupport.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kRecordName = "item_info";

// The label shadow, and the highlight that a filled card would use.
[[maybe_unused]] const engine::Color4B kShadowColor{0, 0, 0, 255};
[[maybe_unused]] const engine::Color4B kHighlightColor{0, 255, 236, 255};

// Indexed by side, so the order must match the card array: 0 is the left card and 1 the right.
// Layout names are built from these letters, for example "l_enchant_item".
const std::array<const char*, CItemInfoScene::kSideCount> kSideLetters = {"l", "r"};
// The option kinds that take a named colour besides the numbered ones.
constexpr int kNumberedOptionColors = 50;
// The first number is used directly as an index into _optionColors, so that array must reach at
// least index 93. Kind 50 follows straight after the numbered kinds 0 to 49.
const std::array<std::pair<int, const char*>, 5> kNamedOptionColors = {{
    {50, "color_opt_legend"},
    {90, "color_opt_relic"},
    {91, "color_opt_relic_per_level"},
    {92, "color_opt_relic_cur_level"},
    {93, "color_opt_relic_max_level"},
}};
const engine::Vec2 kEnchantMarkOffset{25.0f, 25.0f};
// The right card's option column sits a little further in.
constexpr float kRightOptionShift = 23.0f;
// The fold-out buttons: how far they pop, and how long each step takes.
constexpr float kPopFromScale = 0.2f;
constexpr float kOvershootScale = 1.1f;
constexpr float kShowStepSeconds = 0.05f;
// Hiding takes two steps of 0.025 s, so 0.05 s in all, half the time a button needs to pop in.
constexpr float kHideStepSeconds = 0.025f;
// The decompose button starts just after the enchant button's first 0.05 s step, so the two pop
// one after the other. Enchant is done at about 0.10 s and decompose at about 0.16 s.
constexpr float kDecomposeDelaySeconds = 0.06f;

// Side 0 with "rank_bg" gives "l_rank_bg". The side is not checked, so it must be 0 or 1.
std::string sideName(int side, const char* rest) {
    return std::string(kSideLetters[static_cast<size_t>(side)]) + "_" + rest;
}

// The format must hold exactly one integer placeholder. A result longer than 63 characters is cut
// off, and the lookup that follows would then use the shortened name.
std::string numbered(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

} // namespace

// Both pointers are borrowed, not owned. _gameDetails stays null when there is no game status,
// which is why procMenu tests it before reaching for the character detail scene.
CItemInfoScene::CItemInfoScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
}

// Gives back the references taken in buildCardActions. The actions are null when init failed
// before it got that far, so each one is tested first.
CItemInfoScene::~CItemInfoScene() {
    for (Card& card : _cards) {
        for (engine::Sequence* action : {card._hideEnchantAction, card._showEnchantAction,
                                         card._hideDecomposeAction, card._showDecomposeAction}) {
            if (action != nullptr) {
                action->release();
            }
        }
    }
}

// Returns null if init fails. Otherwise the scene is autoreleased, so a caller that wants to keep
// it must retain it or add it to a parent.
CItemInfoScene* CItemInfoScene::create() {
    auto* scene = new CItemInfoScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// The order matters: setInitialPosition fills the cards and _cardDistance, and initLabels uses
// that distance to place the right card's texts. A missing layout record makes init fail, whereas
// missing parts inside the layout go to GameStop.
bool CItemInfoScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    setInitialPosition();
    initLabels();
    initMenuActions();
    _swapMenu = getMenu("swap_items");
    enableItemSwapMenu(false);
    // Hidden and deaf until the hub opens it.
    PaneSupport::standardClose(*this);
    return true;
}

void CItemInfoScene::setInitialPosition() {
    engine::Sprite* background = getSprite("bg");
    if (background == nullptr) {
        GameStop::Stop("item info: the layout lacks its panel \"bg\"");
        return;
    }
    engine::Rect bg = background->getBoundingBox();
    const engine::Size& design = CEnv::getInstance()->getDesignSize();
    engine::Vec2 centre = CEnv::getInstance()->getScreenPos({0.5f, 0.5f});
    // Adding half the panel's height puts its lower edge 2 units above the screen centre.
    float y = centre.y + 2.0f + bg.size.height * 0.5f;
    // Each position is the middle of one screen half, moved half a unit outwards. With a centre x
    // of 360 and a design width of 720, the left is 179.5 and the right 540.5.
    _leftPos = {centre.x - 0.5f - design.width * 0.25f, y};
    _rightPos = {centre.x + design.width * 0.25f + 0.5f, y};
    setPosition(_rightPos);
    // Computed around _rightPos, where the panel was just placed, so it describes the panel only
    // while it stands there. The touch handlers compare touches with this rectangle, not with the
    // node's current position.
    _touchRect = engine::Rect(_rightPos.x - bg.size.width * 0.5f, _rightPos.y - bg.size.height * 0.5f,
                              bg.size.width, bg.size.height);
    placeCard(UI_POS_LEFT);
    placeCard(UI_POS_RIGHT);
    // placeCard may have returned early and left a card without its sprites, hence the null tests.
    // The distance is the step from any left card element to its right counterpart.
    if (_cards[0].notSelectedItem != nullptr && _cards[1].notSelectedItem != nullptr) {
        _cardDistance = _cards[1].notSelectedItem->getPositionX() - _cards[0].notSelectedItem->getPositionX();
    }
}

// Looks up one card's parts and stacks them on the "notselected_item" sprite, which is the only
// one whose layout position counts. To move a card, move that sprite; the positions of the others
// are overwritten here.
void CItemInfoScene::placeCard(int side) {
    Card& card = _cards[static_cast<size_t>(side)];
    card.notSelectedItem = getSprite(sideName(side, "notselected_item"));
    card.selectedItem = getSprite(sideName(side, "selected_item"));
    card.enchantMark = getSprite(sideName(side, "enchant_mark"));
    card.emptyItem = getSprite(sideName(side, "empty_item"));
    card.rankBg = getSprite(sideName(side, "rank_bg"));
    card.transparentSlot = getMenu(sideName(side, "transparent_slot"));
    card.enchantItem = getMenu(sideName(side, "enchant_item"));
    card.decomposeItem = getMenu(sideName(side, "decompose_item"));
    if (card.notSelectedItem == nullptr || card.selectedItem == nullptr || card.enchantMark == nullptr ||
        card.emptyItem == nullptr || card.rankBg == nullptr || card.transparentSlot == nullptr ||
        card.enchantItem == nullptr || card.decomposeItem == nullptr) {
        GameStop::Stop("item info: the layout lacks a part of the " + sideName(side, "card"));
        return;
    }
    engine::Vec2 position = card.notSelectedItem->getPosition();
    card.selectedItem->setPosition(position);
    card.emptyItem->setPosition(position);
    card.rankBg->setPosition(position);
    card.enchantMark->setPosition(position + kEnchantMarkOffset);
    card.transparentSlot->setPosition(position);
    card.enchantItem->setPosition(position);
    card.decomposeItem->setPosition(position);
}

// For colours the layout must have: a missing one stops the game and yields a default colour.
// Optional colours are read directly in loadColors instead.
engine::Color4B CItemInfoScene::namedColor(const std::string& name) const {
    CTransparentObject* object = getTransparentObject(name);
    if (object == nullptr) {
        GameStop::Stop("item info: the layout lacks the colour \"" + name + "\"");
        return {};
    }
    return object->getColor4B();
}

void CItemInfoScene::loadColors() {
    // Numbered kinds may be absent from the layout and then fall back to opaque white. The named
    // kinds, rank colours, set colours and plus and minus colours below are required.
    for (int kind = 0; kind < kNumberedOptionColors; ++kind) {
        CTransparentObject* object = getTransparentObject(numbered("color_opt_%d", kind));
        _optionColors[static_cast<size_t>(kind)] =
            object != nullptr ? object->getColor4B() : engine::Color4B(255, 255, 255, 255);
    }
    for (const auto& [kind, name] : kNamedOptionColors) {
        _optionColors[static_cast<size_t>(kind)] = namedColor(name);
    }
    for (int rank = 0; rank < kRankCount; ++rank) {
        _rankColors[static_cast<size_t>(rank)] = namedColor(numbered("color_rank_%d", rank));
    }
    _activeSetColor = namedColor("color_opt_active_set");
    _inactiveSetColor = namedColor("color_opt_inactive_set");
    _minusColor = namedColor("color_minus");
    _plusColor = namedColor("color_plus");
}

void CItemInfoScene::initLabels() {
    loadColors();
    // atoi turns empty or non-numeric text into 0, so a bad option_count ends in the mismatch stop
    // below, while a bad option_gap_y would put all options of a card on one spot.
    int optionCount = std::atoi(getGameDetailInfo("option_count").c_str());
    auto gap = static_cast<float>(std::atoi(getGameDetailInfo("option_gap_y").c_str()));
    CTransparentObject* first = getTransparentObject("first_option_pos");
    if (first == nullptr) {
        GameStop::Stop("item info: the layout lacks \"first_option_pos\"");
        return;
    }
    for (int side = 0; side < kSideCount; ++side) {
        initCardLabels(side);
        // Counted before anything is stored, so that a layout with too many never overruns the card.
        int found = 0;
        // The names are built in two steps: "l_opt_" plus "%d" becomes "l_opt_0", "l_opt_1" and so
        // on. Counting ends at the first missing number, so a gap in the numbering hides the
        // labels after it.
        while (getLabel(numbered((sideName(side, "opt_") + "%d").c_str(), found)) != nullptr) {
            ++found;
        }
        // Three counts must agree: the labels found, the layout's option_count and the compiled
        // kOptionLabelCount. Changing the number of options means changing the layout and the
        // constant together.
        if (found != optionCount || found != kOptionLabelCount) {
            GameStop::Stop("item info: " + std::to_string(found) + " option labels on the " +
                           sideName(side, "card") + ", the layout asks for " + std::to_string(optionCount));
            return;
        }
        // With a card distance of 300 the left column starts at the layout's x, and the right one
        // at x + 323 after the extra shift.
        engine::Vec2 start = first->getVec2() + engine::Vec2(_cardDistance * static_cast<float>(side), 0.0f);
        if (side == UI_POS_RIGHT) {
            start.x += kRightOptionShift;
        }
        initOptionLabels(side, start, gap);
    }
}

// Must run for the left card first, because the right card copies its positions. The delta score
// is not mirrored and keeps the position from the layout.
void CItemInfoScene::initCardLabels(int side) {
    Card& card = _cards[static_cast<size_t>(side)];
    card.itemName = getLabel(sideName(side, "item_name"));
    card.itemRank = getLabel(sideName(side, "item_rank"));
    card.itemScore = getLabel(sideName(side, "item_score"));
    card.deltaScore = getLabel(sideName(side, "delta_score"));
    card.bodyPart = getLabel(sideName(side, "body_part"));
    card.titleCharacterOnly = getLabel(sideName(side, "title_character_only"));
    for (engine::Label* label : {card.itemName, card.itemRank, card.itemScore, card.deltaScore, card.bodyPart,
                                 card.titleCharacterOnly}) {
        PaneSupport::setBlackShadow(label, PaneSupport::kFineShadowOffset);
    }
    if (side != UI_POS_RIGHT) {
        return;
    }
    // The right card's texts mirror the left card's, one card further on.
    const Card& left = _cards[0];
    const engine::Vec2 shift{_cardDistance, 0.0f};
    auto mirror = [&shift](engine::Label* label, const engine::Label* model) {
        if (label != nullptr && model != nullptr) {
            label->setPosition(model->getPosition() + shift);
        }
    };
    mirror(card.itemName, left.itemName);
    mirror(card.itemRank, left.itemRank);
    mirror(card.itemScore, left.itemScore);
    mirror(card.bodyPart, left.bodyPart);
    mirror(card.titleCharacterOnly, left.titleCharacterOnly);
}

// Stacks the options downwards from firstPosition. With a start y of 200 and a gap of 20, the
// labels stand at 200, 180, 160 and so on. It returns false at the first missing label, leaving
// the later ones unset.
bool CItemInfoScene::initOptionLabels(int side, const engine::Vec2& firstPosition, float gap) {
    Card& card = _cards[static_cast<size_t>(side)];
    engine::Vec2 position = firstPosition;
    for (int i = 0; i < kOptionLabelCount; ++i) {
        engine::Label* label = getLabel(numbered((sideName(side, "opt_") + "%d").c_str(), i));
        if (label == nullptr) {
            return false;
        }
        card._optionLabels[static_cast<size_t>(i)] = label;
        label->setPosition(position);
        PaneSupport::setBlackShadow(label, PaneSupport::kFineShadowOffset);
        card._optionPositions[static_cast<size_t>(i)] = position;
        position.y -= gap;
    }
    // One more position than there are labels: the spot a gap below the last option.
    // _optionPositions therefore needs kOptionLabelCount + 1 entries.
    card._optionPositions[kOptionLabelCount] = position;
    return true;
}

void CItemInfoScene::initMenuActions() {
    for (int side = 0; side < kSideCount; ++side) {
        buildCardActions(side);
    }
}

// Builds four sequences that work in pairs, one for each button, and must be started together
// because they share the card's state. When showing, enchant sets SHOWING first and decompose,
// which finishes last, sets SHOWN. When hiding, decompose sets HIDING first and enchant sets
// HIDDEN at the end. Running only one of a pair would leave the state stuck halfway.
void CItemInfoScene::buildCardActions(int side) {
    Card& card = _cards[static_cast<size_t>(side)];
    auto pos = static_cast<enUIPos>(side);
    // The side is captured by value because the callbacks run long after this function has
    // returned.
    auto state = [this, pos](enMenuActionState next) {
        return engine::CallFunc::create([this, pos, next] { setMenuActionState(pos, next); });
    };
    card._showEnchantAction = engine::Sequence::create(
        state(MENU_ACTION_SHOWING), engine::ScaleTo::create(0.0f, kPopFromScale), engine::Show::create(),
        engine::ScaleTo::create(kShowStepSeconds, kOvershootScale),
        engine::ScaleTo::create(kShowStepSeconds, 1.0f));
    card._showDecomposeAction = engine::Sequence::create(
        engine::DelayTime::create(kDecomposeDelaySeconds), engine::ScaleTo::create(0.0f, kPopFromScale),
        engine::Show::create(), engine::ScaleTo::create(kShowStepSeconds, kOvershootScale),
        engine::ScaleTo::create(kShowStepSeconds, 1.0f), engine::CallFunc::create([this, pos] {
            // The buttons accept presses only once both have finished popping in, and lose them
            // again as the first step of hiding.
            enableItemMenus(pos, true);
            setMenuActionState(pos, MENU_ACTION_SHOWN);
        }));
    card._hideDecomposeAction =
        engine::Sequence::create(engine::CallFunc::create([this, pos] {
                                     enableItemMenus(pos, false);
                                     setMenuActionState(pos, MENU_ACTION_HIDING);
                                 }),
                                 engine::ScaleTo::create(kHideStepSeconds, kOvershootScale),
                                 engine::ScaleTo::create(kHideStepSeconds, 0.0f), engine::Hide::create());
    card._hideEnchantAction = engine::Sequence::create(
        engine::ScaleTo::create(kHideStepSeconds, kOvershootScale),
        engine::ScaleTo::create(kHideStepSeconds, 0.0f), engine::Hide::create(), state(MENU_ACTION_HIDDEN));
    for (engine::Sequence* action : {card._hideEnchantAction, card._showEnchantAction,
                                     card._hideDecomposeAction, card._showDecomposeAction}) {
        // The card holds plain pointers and runs the same sequences again and again, so each needs
        // a reference of its own; without it, the action could be freed before its first use or
        // after a run. The destructor releases them.
        action->retain();
    }
}

// Stores a borrowed pointer. The holder must outlive this panel or be replaced by null, which the
// readers of _holder accept as an unassigned card.
void CItemInfoScene::setItemInfoSync(CItemInfoSync* holder, enUIPos side) {
    _cards[side]._holder = holder;
}

// A filled card is not drawn: the cards keep the texts of their layout, and decomposing yields
// nothing here. Deliberately empty.
void CItemInfoScene::setItem(CItemInfoSync*, bool, bool) {}
void CItemInfoScene::updateItemInfo(enUIPos) {}
void CItemInfoScene::updateRelicInfo(enUIPos) {}
void CItemInfoScene::showItemOptions(enUIPos) {}
void CItemInfoScene::showRelicOptions(enUIPos) {}
void CItemInfoScene::checkReplaceMenuActivation() {}
void CItemInfoScene::decomposeItem(int&, int&) {}

// INVEN_SCENE_COUNT stands for a card that has no holder, so callers must not use the result as an
// index without checking it.
enInvenSceneType CItemInfoScene::getSceneType(enUIPos side) {
    CItemInfoSync* holder = _cards[side]._holder;
    return holder != nullptr ? holder->getSceneType() : INVEN_SCENE_COUNT;
}

enUIPos CItemInfoScene::getUiPosFromTag(const std::string& name) {
    return uiPosFromNodeName(name);
}

void CItemInfoScene::enableItemSwapMenu(bool enable) {
    if (_swapMenu != nullptr) {
        _swapMenu->setEnabled(enable);
    }
}

CItemInfoScene::enMenuActionState CItemInfoScene::getMenuActionState(enUIPos side) const {
    return _cards[side]._menuActionState;
}

void CItemInfoScene::setMenuActionState(enUIPos side, enMenuActionState state) {
    _cards[side]._menuActionState = state;
}

// Enabling also makes the buttons visible, but disabling leaves them visible on purpose: the hide
// sequences still have to shrink them before their own Hide step.
void CItemInfoScene::enableItemMenus(enUIPos side, bool enable) {
    Card& card = _cards[side];
    for (CAlmightyMenu* menu : {card.enchantItem, card.decomposeItem}) {
        if (menu == nullptr) {
            continue;
        }
        if (enable) {
            menu->setVisible(true);
        }
        menu->setEnabled(enable);
    }
}

void CItemInfoScene::setVisibleTransparentSlot(enUIPos side, bool visible) {
    if (_cards[side].transparentSlot != nullptr) {
        _cards[side].transparentSlot->setVisible(visible);
    }
}

// Acts only on cards whose buttons are fully out. A card that is still popping in or already
// folding is left to finish, so the sequences never overlap.
void CItemInfoScene::hideAllPopupMenus() {
    for (Card& card : _cards) {
        if (card._menuActionState != MENU_ACTION_SHOWN || card.enchantItem == nullptr ||
            card.decomposeItem == nullptr) {
            continue;
        }
        card.enchantItem->getNode()->runAction(card._hideEnchantAction);
        card.decomposeItem->getNode()->runAction(card._hideDecomposeAction);
    }
}

void CItemInfoScene::swapItems() {
    CItemInfoSync* left = _cards[UI_POS_LEFT]._holder;
    CItemInfoSync* right = _cards[UI_POS_RIGHT]._holder;
    if (left == nullptr || right == nullptr) {
        return;
    }
    // Both items are read before either is replaced. With 5 on the left and 9 on the right,
    // replacing the left first and reading it afterwards would put 9 on both sides.
    int a = left->getCurrentSelectedItem();
    int b = right->getCurrentSelectedItem();
    left->replaceCurrentSelectedItem(b);
    right->replaceCurrentSelectedItem(a);
    // Once a relic inventory has taken part, the swap button is switched off after the exchange;
    // nothing in this method switches it on again.
    if (left->getSceneType() == INVEN_SCENE_RELIC_INVENTORY ||
        right->getSceneType() == INVEN_SCENE_RELIC_INVENTORY) {
        enableItemSwapMenu(false);
    }
}

// If both holders show the same scene type, the left side wins. If neither matches, the last
// touched side stays as it was.
void CItemInfoScene::setLastTouchedScene(enInvenSceneType type) {
    CItemInfoSync* left = _cards[UI_POS_LEFT]._holder;
    CItemInfoSync* right = _cards[UI_POS_RIGHT]._holder;
    if (left != nullptr && left->getSceneType() == type) {
        _lastTouchedSide = UI_POS_LEFT;
    } else if (right != nullptr && right->getSceneType() == type) {
        _lastTouchedSide = UI_POS_RIGHT;
    }
}

void CItemInfoScene::hideAllLabel(enUIPos side) {
    Card& card = _cards[side];
    for (engine::Label* label : {card.itemName, card.itemRank, card.itemScore, card.deltaScore, card.bodyPart,
                                 card.titleCharacterOnly}) {
        setShown(label, false);
    }
    for (engine::Label* label : card._optionLabels) {
        setShown(label, false);
    }
}

// Prepares the card for an empty equipment slot: the item texts and options disappear, and only
// the body part and, for parts 0 and 1, the character-only line remain. The labels stay hidden
// until other code shows them.
void CItemInfoScene::setNotEquipedItem(enUIPos side, enCharacterType character, enEquipmentIndex part) {
    Card& card = _cards[side];
    for (engine::Label* label : {card.itemName, card.itemRank, card.itemScore, card.deltaScore}) {
        setShown(label, false);
    }
    for (engine::Label* label : card._optionLabels) {
        setShown(label, false);
    }
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    if (card.bodyPart != nullptr) {
        card.bodyPart->setVisible(true);
        if (strings != nullptr) {
            // The string keys for body parts start three higher than the part index, so part 0
            // reads "bp3" and part 1 reads "bp4".
            card.bodyPart->setString(strings->getString(TABLE_ITEM_COMMON, numbered("bp%d", part + 3)));
        }
    }
    if (card.titleCharacterOnly == nullptr) {
        return;
    }
    card.titleCharacterOnly->setVisible(part == 0 || part == 1);
    if (strings != nullptr && (part == 0 || part == 1)) {
        // The text names the character in place of its "%s"; the text is never used as a format of
        // its own, so that a stray '%' in it shows as it is.
        std::string text = strings->getString(TABLE_ITEM_COMMON, "chracter_only");
        const std::string& name = strings->getString(TABLE_COMMON, numbered("cha_n%d", character));
        // Only the first placeholder is replaced: "%s only" with the name Ann becomes "Ann only".
        // A text without a placeholder is shown unchanged.
        size_t at = text.find("%s");
        if (at != std::string::npos) {
            text.replace(at, 2, name);
        }
        card.titleCharacterOnly->setString(text);
    }
}

void CItemInfoScene::setNotEquipedRelic(enUIPos side) {
    Card& card = _cards[side];
    for (engine::Label* label :
         {card.itemName, card.itemRank, card.itemScore, card.deltaScore, card.titleCharacterOnly}) {
        setShown(label, false);
    }
    for (engine::Label* label : card._optionLabels) {
        setShown(label, false);
    }
    if (card.bodyPart == nullptr) {
        return;
    }
    // The word for a relic appears only while the holder has a slot selected. Without a holder or
    // a selection, the card shows no text at all.
    bool selected = card._holder != nullptr && card._holder->isAnySlotSelected();
    card.bodyPart->setVisible(selected);
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    if (selected && strings != nullptr) {
        card.bodyPart->setString(strings->getString(TABLE_COMMON, "relic"));
    }
}

void CItemInfoScene::procMenu(const std::string& name) {
    // The side is worked out before the name is examined, so uiPosFromNodeName must give a valid
    // card index for every menu name, "swap_items" included.
    enUIPos side = getUiPosFromTag(name);
    Card& card = _cards[side];
    if (name == "swap_items") {
        swapItems();
    } else if (name.find("transparent_slot") != std::string::npos) {
        // Tapping the slot toggles the buttons. During SHOWING and HIDING neither branch applies,
        // so quick repeated taps do not restart a sequence that is still running.
        if (card._menuActionState == MENU_ACTION_SHOWN) {
            card.enchantItem->getNode()->runAction(card._hideEnchantAction);
            card.decomposeItem->getNode()->runAction(card._hideDecomposeAction);
        } else if (card._menuActionState == MENU_ACTION_HIDDEN) {
            card.enchantItem->getNode()->runAction(card._showEnchantAction);
            card.decomposeItem->getNode()->runAction(card._showDecomposeAction);
        }
        CCharacterDetailScene* character =
            _gameDetails != nullptr ? _gameDetails->characterDetailScene : nullptr;
        // Happens on every slot tap, whatever the buttons are doing, so the character view marks
        // where the selected item can be equipped.
        if (card._holder != nullptr && character != nullptr) {
            character->showSetItemEquipPosChecker(card._holder->getCurrentSelectedItem());
        }
    } else if (name.find("enchant_item") != std::string::npos) {
        _lastTouchedSide = side;
        // Folds the buttons on both cards before the enchant screen opens, so they are not left
        // out underneath it. Without a holder the buttons still fold, but no screen opens.
        hideAllPopupMenus();
        if (card._holder != nullptr) {
            IdleHubAccess::openItemEnchant(_gameDetails, card._holder->getSceneType());
        }
    } else if (name.find("decompose_item") != std::string::npos) {
        _lastTouchedSide = side;
        hideAllPopupMenus();
        IdleHubAccess::questionItemDecomposition(_gameDetails);
    }
    // The base class gets every menu name after the panel's own handling, including names that
    // matched no branch.
    CBasePopupScene::procMenu(name);
}

void CItemInfoScene::open() {
    PaneSupport::standardOpen(*this);
}

void CItemInfoScene::close() {
    PaneSupport::standardClose(*this);
}

// Visibility is the only record of being open, so hiding the node by other means also counts as
// closing.
bool CItemInfoScene::isOpened() {
    return isVisible();
}

// Claims every touch whatever the filter decides. That way onTouchEnded also hears of touches
// outside the panel and can fold the buttons.
bool CItemInfoScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    PaneSupport::filterTouchBegan(*this, touch, event, _touchRect);
    return true;
}

void CItemInfoScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    PaneSupport::filterTouchMoved(*this, touch, event, _touchRect);
}

void CItemInfoScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!isTouchDispatchEnabled() || !isValidSingleTouchId(touch->getId())) {
        return;
    }
    // A touch that ends inside is handled as a normal one. One that ends outside folds the buttons
    // and is passed on as cancelled, so it triggers no press.
    if (_touchRect.containsPoint(touch->getLocation())) {
        CBaseScene::onTouchEnded(touch, event);
        return;
    }
    hideAllPopupMenus();
    // The touch is over; let the panel follow the next one.
    CBaseScene::onTouchCancelled(touch, event);
}
