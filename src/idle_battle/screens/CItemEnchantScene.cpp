/*
 * Runs the popup in which one option of an item is chosen, an enchant is confirmed and a new
 * option is picked. The lower-right card has two faces, costs and candidates, each held as a list
 * of widgets that the setup methods collect and toggleRightBottomScene shows or hides. Presses
 * arrive in procMenu, which keeps one chosen option line and one chosen candidate by name. An
 * enchant button opens a message box, and a confirmed answer returns through the shared
 * PopupSceneResult to procCallbackFromPopupScene, which turns the card over.
 */
#include "idle_battle/screens/CItemEnchantScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/constants/StringTableNames.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/scenes/CGamePlayScene.h"
#include "idle_battle/screens/CCharacterDetailScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CStashScene.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"

#include <algorithm>

// Shared by all instances and read when the popup closes, where it decides which pane refreshes
// its selected item.
enInvenSceneType CItemEnchantScene::_parentSceneType = INVEN_SCENE_INVENTORY;

namespace {

constexpr float kRevealSeconds = 0.7f;
// Where the lower-right card's rows and columns sit, from its corner.
constexpr float kHeadingDrop = 40.0f;
constexpr float kRequiredColumn = 150.0f;
constexpr float kOwnedColumn = 337.0f;
constexpr float kIconColumn = 37.0f;
constexpr float kFirstRowDrop = 35.0f;
constexpr float kRowPitch = 52.0f;
constexpr float kUnderlineDrop = 4.0f;
const engine::Vec2 kHeadingUnderline(-5.0f, -1.0f);
// Each key serves twice: it finds the question's text in the table and, stored in the popup
// result, lets the callback recognise its own question.
constexpr const char* kNormalQuestion = "question_enchant_normal";
constexpr const char* kAdvancedQuestion = "question_enchant_advanced";
// Options of these kinds cannot be enchanted again; the walk stops at the first of the last kind.
constexpr int32_t kFixedOptionTypes[] = {4, 5, 6};
constexpr int32_t kLastFixedOptionType = 60;

std::string text(const std::string& key) {
    return TableText::get(TABLE_ENCHANT, key);
}

engine::Rect boxOf(engine::Node* node) {
    // A missing node gives an empty box at (0, 0), so whatever is placed from it lands near the
    // origin instead of crashing. The box follows the node's current position, so a card has to be
    // placed before its box is read.
    return node != nullptr ? node->getBoundingBox() : engine::Rect();
}

void placeAt(engine::Node* node, const engine::Vec2& point) {
    if (node != nullptr) {
        node->setPosition(point);
    }
}

void showView(CItemEnchantScene::View& view, bool visible) {
    // No null checks are needed here as long as the lists are filled through the add functions,
    // which drop null pointers.
    for (engine::Node* node : view.nodes) {
        node->setVisible(visible);
    }
    for (CAlmightyMenu* menu : view.menus) {
        menu->setVisible(visible);
    }
}

void add(CItemEnchantScene::View& view, engine::Node* node) {
    if (node != nullptr) {
        view.nodes.push_back(node);
    }
}

void add(CItemEnchantScene::View& view, CAlmightyMenu* menu) {
    if (menu != nullptr) {
        view.menus.push_back(menu);
    }
}

} // namespace

CItemEnchantScene::CItemEnchantScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
}

CItemEnchantScene::~CItemEnchantScene() = default;

CItemEnchantScene* CItemEnchantScene::create() {
    auto* popup = new CItemEnchantScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CItemEnchantScene::init() {
    // The order of the steps matters. initVariables collects the option lines that initLabels then
    // styles, initLabels builds the candidates and fetches the owned-amount labels, and
    // setInitialPosition places these and completes the view lists.
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    initVariables();
    initLabels();
    for (int i = 0; i < kCandidateCount; ++i) {
        // initLabels returns nothing and gives up at the first incomplete candidate, so its
        // failure is detected here. Once this check has passed, showEnchantAction can use at() on
        // every candidate name below kCandidateCount.
        if (_candidateOptions.count(formatA("new_opt_%d", i)) == 0) {
            return false;
        }
    }
    setInitialPosition();
    // Has to follow setInitialPosition: the view lists are complete only then, and a widget added
    // later would keep its own visibility.
    toggleRightBottomScene();
    enableEnchantMenu(false);
    return true;
}

void CItemEnchantScene::initVariables() {
    // The item's option lines are the numbered option buttons of the layout, each with its text.
    for (int i = 0;; ++i) {
        const std::string name = formatA("opt_%d", i);
        CAlmightyMenu* menu = getMenu(name);
        // The first gap ends the search. With opt_0, opt_1 and opt_3 in the layout, opt_3 is not
        // collected, so the numbering must be continuous. A line without a label is still kept,
        // with a null label.
        if (menu == nullptr) {
            break;
        }
        auto option = std::make_unique<ItemOptionInfo>();
        option->menu = menu;
        option->label = getLabel(name);
        _itemOptions.emplace(name, std::move(option));
    }
    for (int row = 0; row < kResourceRows; ++row) {
        _requiredAmountLabels[row] = getLabel(formatA("required_resource_%d", row));
    }
}

void CItemEnchantScene::giveShadow(engine::Label* label) {
    PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
}

void CItemEnchantScene::initLabels() {
    for (const char* name :
         {"title", "select_option_to_enchant", "enchant_option_range", "required_resource", "owned_resource",
          "enchant_normal", "on_enchanting", "select_new_option", "complete_selection"}) {
        if (engine::Label* label = getLabel(name)) {
            // The widget's name is also its key in the text table, so renaming a label in the
            // layout means renaming its text as well.
            label->setString(text(name));
            giveShadow(label);
        }
    }
    for (const auto& [name, option] : _itemOptions) {
        giveShadow(option->label);
    }
    for (int i = 0; i < kCandidateCount; ++i) {
        giveShadow(getLabel(formatA("ranged_opt_%d", i)));
    }
    if (engine::Label* advanced = getLabel("enchant_advanced")) {
        // The amount in the button's text starts at 0.
        advanced->setString(TableText::fill(text("enchant_advanced"), {"0"}));
        giveShadow(advanced);
    }
    for (engine::Label* label : _requiredAmountLabels) {
        giveShadow(label);
    }
    // Must run before placeResourceView, which positions the owned-amount labels and adds them to
    // the cost view.
    updateOwnedResource(true);
    for (int i = 0; i < kCandidateCount; ++i) {
        const std::string name = formatA("new_opt_%d", i);
        engine::Label* label = getLabel(name);
        CAlmightyMenu* menu = getMenu(name);
        // Unlike the item's own option lines, a candidate needs both its label and its button,
        // because showEnchantAction uses both without checking.
        if (label == nullptr || menu == nullptr) {
            GameStop::Stop("the enchant popup has no candidate \"" + name + "\"");
            return;
        }
        giveShadow(label);
        auto option = std::make_unique<ItemOptionInfo>();
        option->menu = menu;
        option->label = label;
        _candidateOptions.emplace(name, std::move(option));
        // Each candidate goes into two lists. The enchanting view switches the whole face of the
        // card, while the candidate choice is the part of it that is hidden again until the
        // reveal.
        add(_enchantingView, label);
        add(_enchantingView, menu);
        add(_candidateChoice, label);
        add(_candidateChoice, menu);
    }
}

void CItemEnchantScene::setInitialPosition() {
    engine::Scale9Sprite* bg = getScale9Sprite("bg");
    if (bg != nullptr) {
        // Moved before its box is read, since nearly everything below is measured from that box
        // and has to follow the shift.
        bg->setPosition(bg->getPosition() + engine::Vec2(-5.0f, 0.0f));
    }
    const engine::Rect box = boxOf(bg);
    // The two side panels stand 10 to the right of the main one, one level with its top and one
    // with its bottom.
    placeAt(getScale9Sprite("bg_1"), engine::Vec2(box.getMaxX() + 10.0f, box.getMaxY()));
    placeAt(getScale9Sprite("bg_2"), engine::Vec2(box.getMaxX() + 10.0f, box.getMinY()));
    CAlmightyMenu* close = getMenu("close");
    if (close != nullptr) {
        close->setPosition(engine::Vec2(box.getMaxX(), box.getMaxY()));
    }
    placeAt(getLabel("title"), engine::Vec2(box.getMidX(), box.getMaxY() - 50.0f));

    const float closeHeight = close != nullptr ? close->getContentSize().height : 0.0f;
    engine::Scale9Sprite* itemCard = getScale9Sprite("sub_bg_item");
    // The item card hangs below the close button. With the panel's top at 700 and a button 60 high
    // it is placed at 630; without a button the height counts as 0 and it is placed at 690.
    placeAt(itemCard, engine::Vec2(box.getMidX(), box.getMaxY() - closeHeight - 10.0f));
    const engine::Rect card = boxOf(itemCard);
    const engine::Vec2 slotPoint(card.getMinX() + 10.0f, card.getMinY() + card.size.height / 2.0f);
    // Slot, empty picture and rank background are stacked on one point, at the card's left edge
    // and half its height.
    for (const char* name : {"item_slot", "empty_item", "rank_bg"}) {
        placeAt(getSprite(name), slotPoint);
    }
    // Read after the slot has moved, so that the name and rank lines stand beside its final place.
    const engine::Rect slot = boxOf(getSprite("item_slot"));
    placeAt(getLabel("item_name"), engine::Vec2(slot.getMaxX() + 10.0f, slot.getMaxY() - 10.0f));
    placeAt(getLabel("item_rank"), engine::Vec2(slot.getMaxX() + 10.0f, slot.getMinY() + 10.0f));

    engine::Scale9Sprite* optionCard = getScale9Sprite("sub_bg_option");
    placeAt(optionCard, engine::Vec2(box.getMidX(), box.getMinY() + 10.0f));
    const engine::Rect options = boxOf(optionCard);
    placeAt(getLabel("select_option_to_enchant"),
            engine::Vec2(options.getMinX() + 20.0f, options.getMaxY() - kHeadingDrop));

    if (engine::Scale9Sprite* rangeCard = getScale9Sprite("sub_bg_1")) {
        const engine::Rect frame = boxOf(getScale9Sprite("bg_1"));
        rangeCard->setPosition(engine::Vec2(frame.getMidX(), frame.getMidY()));
        const engine::Rect range = boxOf(rangeCard);
        placeAt(getLabel("enchant_option_range"),
                engine::Vec2(range.getMinX() + 20.0f, range.getMaxY() - kHeadingDrop));
    }
    // The cost card is moved in this call and the next one reads its box, so the two cannot be
    // swapped.
    placeResourceView();
    placeEnchantingView();
    for (const char* heading : {"select_option_to_enchant", "enchant_option_range"}) {
        engine::Label* label = getLabel(heading);
        // The line is found by putting underline_ before its heading's name, and is placed last
        // because it follows the heading.
        if (engine::Sprite* underline = getSprite(std::string("underline_") + heading); underline && label) {
            underline->setPosition(label->getPosition() + kHeadingUnderline);
        }
    }
}

void CItemEnchantScene::placeResourceView() {
    engine::Scale9Sprite* costCard = getScale9Sprite("sub_bg_2");
    // Without the card nothing is added to the cost view, so that face of the card stays empty and
    // its widgets are not switched.
    if (costCard == nullptr) {
        return;
    }
    const engine::Rect frame = boxOf(getScale9Sprite("bg_2"));
    costCard->setPosition(engine::Vec2(frame.getMidX(), frame.getMidY()));
    const engine::Rect cost = boxOf(costCard);
    const float top = cost.getMaxY() - kHeadingDrop;
    const std::pair<const char*, float> headings[] = {{"required_resource", kRequiredColumn},
                                                      {"owned_resource", kOwnedColumn}};
    for (const auto& [name, column] : headings) {
        const engine::Vec2 point(cost.getMinX() + column, top);
        engine::Label* label = getLabel(name);
        engine::Sprite* underline = getSprite(std::string("underline_") + name);
        placeAt(label, point);
        placeAt(underline, point + engine::Vec2(0.0f, -kUnderlineDrop));
        add(_resourceView, label);
        add(_resourceView, underline);
    }

    CAlmightyMenu* normal = getMenu("enchant_normal");
    CAlmightyMenu* advanced = getMenu("enchant_advanced");
    // The buttons are placed as a pair or not at all. They stand on either side of the card's
    // middle with a gap of 10, both measured by the normal button's width: with a width of 200 and
    // the middle at 500 their centres are 395 and 605.
    if (normal != nullptr && advanced != nullptr) {
        const engine::Size size = normal->getContentSize();
        const float y = cost.getMinY() + 10.0f + size.height / 2.0f;
        const engine::Vec2 normalPoint(cost.getMidX() - size.width / 2.0f - 5.0f, y);
        const engine::Vec2 advancedPoint(cost.getMidX() + size.width / 2.0f + 5.0f, y);
        normal->setPosition(normalPoint);
        advanced->setPosition(advancedPoint);
        placeAt(getLabel("enchant_normal"), normalPoint);
        engine::Label* advancedLabel = getLabel("enchant_advanced");
        placeAt(advancedLabel, advancedPoint);
        // Depends on the text that initLabels has already set. A label 160 wide has a half of 80,
        // so the icon stands 65 to the right of the button's centre.
        const float textHalf =
            advancedLabel != nullptr ? advancedLabel->getBoundingBox().size.width / 2.0f : 0.0f;
        placeAt(getSprite("enchant_advanced"), advancedPoint + engine::Vec2(textHalf - 15.0f, 0.0f));
    }
    add(_resourceView, normal);
    add(_resourceView, advanced);
    add(_resourceView, getLabel("enchant_normal"));
    add(_resourceView, getLabel("enchant_advanced"));
    add(_resourceView, getSprite("enchant_advanced"));

    for (int row = 0; row < kResourceRows; ++row) {
        // With the card's top edge at 400, top is 360, so row 0 lies at 325 and row 1 at 273.
        const float y = top - kFirstRowDrop - kRowPitch * static_cast<float>(row);
        engine::Sprite* icon = getSprite(formatA("resource_%d", row));
        placeAt(icon, engine::Vec2(cost.getMinX() + kIconColumn, y));
        placeAt(_requiredAmountLabels[row], engine::Vec2(cost.getMinX() + kRequiredColumn, y));
        placeAt(_ownedAmountLabels[row], engine::Vec2(cost.getMinX() + kOwnedColumn, y));
        add(_resourceView, icon);
        add(_resourceView, _requiredAmountLabels[row]);
        add(_resourceView, _ownedAmountLabels[row]);
    }
}

void CItemEnchantScene::placeEnchantingView() {
    const engine::Rect cost = boxOf(getScale9Sprite("sub_bg_2"));
    const engine::Vec2 heading(cost.getMinX() + 20.0f, cost.getMaxY() - kHeadingDrop);
    engine::Label* enchanting = getLabel("on_enchanting");
    engine::Label* choose = getLabel("select_new_option");
    engine::Sprite* underline = getSprite("underline_on_enchanting");
    // Both headings take the same place because they are shown in turn: showEnchantAction hides
    // the first and shows the second when the last candidate is out.
    placeAt(enchanting, heading);
    placeAt(choose, heading);
    placeAt(underline, heading + kHeadingUnderline);
    add(_enchantingView, enchanting);
    add(_enchantingView, choose);
    add(_enchantingView, underline);
    // Listed here too, so that it is hidden along with the candidates while the reveal is still
    // running.
    add(_candidateChoice, choose);
    if (CAlmightyMenu* complete = getMenu("complete_selection")) {
        const engine::Vec2 point(cost.getMidX(),
                                 cost.getMinY() + 10.0f + complete->getContentSize().height / 2.0f);
        complete->setPosition(point);
        placeAt(getLabel("complete_selection"), point);
        add(_enchantingView, complete);
        add(_enchantingView, getLabel("complete_selection"));
    }
}

void CItemEnchantScene::toggleRightBottomScene() {
    // Each call turns the card over, so callers have to know which face is showing; two calls in a
    // row cancel out.
    _isResourceView = !_isResourceView;
    showView(_resourceView, _isResourceView);
    showView(_enchantingView, !_isResourceView);
    if (!_isResourceView) {
        // Must come after the whole enchanting view has been shown, because the candidates belong
        // to that view as well. In the other order they would all be visible before their reveal.
        showView(_candidateChoice, false);
    }
}

void CItemEnchantScene::enableEnchantMenu(bool enabled) {
    for (const char* name : {"enchant_normal", "enchant_advanced"}) {
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setEnabled(enabled);
        }
    }
}

void CItemEnchantScene::lockAllLeftSideMenus() {
    for (const auto& [name, option] : _itemOptions) {
        // The button is used unchecked because initVariables stores an entry only for a button it
        // has found.
        option->menu->lock();
    }
}

void CItemEnchantScene::unlockAllLeftSideMenus() {
    for (const auto& [name, option] : _itemOptions) {
        option->menu->unlock();
    }
}

void CItemEnchantScene::updateOwnedResource(bool fetch) {
    if (!fetch) {
        return;
    }
    for (int row = 0; row < kResourceRows; ++row) {
        // Looks the labels up again and writes no amounts. A row missing from the layout leaves a
        // null that placeAt and add accept.
        _ownedAmountLabels[row] = getLabel(formatA("owned_resource_%d", row));
    }
}

bool CItemEnchantScene::isResourceSufficient(bool) const {
    return true;
}

void CItemEnchantScene::updateRequiredResource(bool) {
    // The costs are not decided yet: deliberately empty.
}

void CItemEnchantScene::enchantItem(bool) {
    // The enchant itself is not decided yet: deliberately empty.
}

void CItemEnchantScene::loadEnchantOptionRange(enOptionType) {
    // The option ranges are not decided yet: deliberately empty.
}

void CItemEnchantScene::updateResourceToParentScenes() {
    // Does nothing while no hub scene is registered.
    if (_gameDetails != nullptr && _gameDetails->hubScene != nullptr) {
        _gameDetails->hubScene->updateAllResourcesUI(false, true);
    }
}

void CItemEnchantScene::setMenuState(const std::string& name, int state) {
    if (CAlmightyMenu* menu = getMenu(name)) {
        // The number is cast without a check, so callers must pass a value of enMenuTypeBit.
        menu->updateState(static_cast<enMenuTypeBit>(state));
    }
}

void CItemEnchantScene::showEnchantAction(int index) {
    // Started with index 0, the method calls itself once for each new option. With two options,
    // calls 0 and 1 each reveal one and call 2 opens the choice; with none, call 0 goes straight
    // to the end. kCandidateCount caps the reveal if there are more options than widgets.
    const int count = static_cast<int>(_newOptions.size());
    if (index < count && index < kCandidateCount) {
        ItemOptionInfo& candidate = *_candidateOptions.at(formatA("new_opt_%d", index));
        candidate.label->setVisible(true);
        candidate.menu->setVisible(true);
        // Visible but disabled, so that no candidate can be chosen before all of them are out.
        candidate.menu->setEnabled(false);
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kRevealSeconds),
            engine::CallFunc::create([this, index] { showEnchantAction(index + 1); })));
        return;
    }
    if (engine::Label* enchanting = getLabel("on_enchanting")) {
        enchanting->setVisible(false);
    }
    if (engine::Label* choose = getLabel("select_new_option")) {
        choose->setVisible(true);
    }
    // Enables just the candidates that were revealed, with the same two limits as above.
    for (int i = 0; i < count && i < kCandidateCount; ++i) {
        _candidateOptions.at(formatA("new_opt_%d", i))->menu->setEnabled(true);
    }
}

void CItemEnchantScene::confirmEnchantExperiance() {
    CTransparentObject* colourObject = getTransparentObject("color_opt_disabled");
    // The colour is fetched first, and without it no option is disabled at all.
    if (colourObject == nullptr) {
        return;
    }
    const engine::Color4B colour = colourObject->getColor4B();
    // For lines met with types 1, 4, 60 and 5, the first stays enabled, the second and third are
    // disabled, and the walk ends before the fourth.
    for (const auto& [name, option] : _itemOptions) {
        const bool fixed = std::find(std::begin(kFixedOptionTypes), std::end(kFixedOptionTypes),
                                     option->optionType) != std::end(kFixedOptionTypes);
        const bool last = option->optionType == kLastFixedOptionType;
        if (!fixed && !last) {
            continue;
        }
        option->menu->setEnabled(false);
        if (option->label != nullptr) {
            option->label->setTextColor(colour);
        }
        // Tested after the disabling, so the line that ends the walk is disabled too.
        if (last) {
            break;
        }
    }
}

void CItemEnchantScene::convertRangedFormat(std::string& format) {
    const std::pair<const char*, const char*> forms[] = {
        {"%.2f", "[%.2f~%.2f]"}, {"%.3f", "[%.3f~%.3f]"}, {"%.4f", "[%.4f~%.4f]"}, {"%d", "[%d~%d]"}};
    for (const auto& [single, ranged] : forms) {
        // The first form in the table that occurs wins and the others are left alone: "+%.2f"
        // becomes "+[%.2f~%.2f]", while a text with both %.2f and %d has just its %.2f form
        // widened. The caller must then supply a lower and an upper value. A text with none of
        // these forms is unchanged.
        if (format.find(single) != std::string::npos) {
            replaceA(format, single, ranged);
            return;
        }
    }
}

void CItemEnchantScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    // The search for opt_ also matches new_opt_, so neither kind of option button gets the pressed
    // look, nor does a button without a label.
    if (name.find("opt_") != std::string::npos || getLabel(name) == nullptr) {
        return;
    }
    PaneSupport::showPressedLook(*this, name);
    // A picture that shares the button's name, as with enchant_advanced, is moved along with it.
    if (engine::Sprite* sprite = getSprite(name)) {
        sprite->setPosition(sprite->getPosition() + PaneSupport::kPressShift);
    }
}

void CItemEnchantScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    // This test and the shift below must mirror menuPressBegan, or the picture would drift a
    // little with each press.
    if (name.find("opt_") != std::string::npos || getLabel(name) == nullptr) {
        return;
    }
    PaneSupport::showReleasedLook(*this, name);
    if (engine::Sprite* sprite = getSprite(name)) {
        sprite->setPosition(sprite->getPosition() - PaneSupport::kPressShift);
    }
}

void CItemEnchantScene::procMenu(const std::string& name) {
    PopupSceneResult* result = _gameStatus != nullptr ? _gameStatus->_popupSceneResult.get() : nullptr;
    if (name == "close") {
        // Only the pane that matches the parent type is refreshed, and only if it is registered;
        // any other parent type refreshes nothing.
        if (_gameDetails != nullptr) {
            if (_parentSceneType == INVEN_SCENE_STASH && _gameDetails->stashScene != nullptr) {
                _gameDetails->stashScene->updateSelectedItemInfo();
            } else if (_parentSceneType == INVEN_SCENE_CHARACTER_DETAIL &&
                       _gameDetails->characterDetailScene != nullptr) {
                _gameDetails->characterDetailScene->updateSelectedItemInfo();
            } else if (_parentSceneType == INVEN_SCENE_INVENTORY && _gameDetails->inventoryScene != nullptr) {
                _gameDetails->inventoryScene->updateSelectedItemInfo();
            }
        }
        if (result != nullptr) {
            result->sceneName = getSceneName();
            result->command = "close";
        }
        hide(false, 0.0f);
    } else if (name == "enchant_normal" || name == "enchant_advanced") {
        const bool advanced = name == "enchant_advanced";
        const char* key = advanced ? kAdvancedQuestion : kNormalQuestion;
        if (result != nullptr) {
            // Stored before the box is shown, so the callback can match the answer to this
            // question.
            result->questionKey = key;
        }
        const std::string question =
            advanced ? TableText::fill(text(key), {std::to_string(_advancedCost)}) : text(key);
        CMessageBoxScene::setText(question, "");
        CBasePopupScene::showPopupScene(
            this, "message_box", "yes_no", [] { return CMessageBoxScene::create(); }, -1, false);
    } else if (name == "complete_selection") {
        // Finishing the choice undoes the locked state: the option lines and the close button can
        // be used again, and the card turns over.
        unlockAllLeftSideMenus();
        for (const char* menuName : {"complete_selection", "close"}) {
            if (CAlmightyMenu* menu = getMenu(menuName)) {
                menu->setEnabled(true);
            }
        }
        toggleRightBottomScene();
        // The chosen line is marked selected again and handled as if it had just been pressed. A
        // name that matches no line is skipped, so at() cannot throw.
        if (_itemOptions.count(_selectedOption) != 0) {
            _itemOptions.at(_selectedOption)->menu->updateState(MENU_SELECTED);
        }
        itemOptionIsTouched();
    } else if (name.find("new_opt_") != std::string::npos) {
        // Has to be tested before the opt_ branch, since new_opt_0 contains opt_ too and would
        // otherwise be taken for one of the item's own lines.
        if (_candidateOptions.count(name) != 0) {
            // Keeps at most one candidate marked. The earlier one goes back to normal, unless it
            // is the one pressed again, which keeps its mark.
            if (_candidateOptions.count(_selectedNewOption) != 0 && _selectedNewOption != name) {
                _candidateOptions.at(_selectedNewOption)->menu->updateState(MENU_NORMAL);
            }
            _selectedNewOption = name;
            if (CAlmightyMenu* complete = getMenu("complete_selection")) {
                // The choice can be completed once a candidate has been picked.
                complete->setEnabled(true);
            }
        }
    } else if (name.find("opt_") != std::string::npos) {
        if (_itemOptions.count(name) != 0) {
            // The same single-choice rule as for the candidates, with its own remembered name, so
            // the two choices do not disturb each other.
            if (_itemOptions.count(_selectedOption) != 0 && _selectedOption != name) {
                _itemOptions.at(_selectedOption)->menu->updateState(MENU_NORMAL);
            }
            _selectedOption = name;
            itemOptionIsTouched();
        }
    }
    // Runs after every branch, also for names that none of them handled.
    CBasePopupScene::procMenu(name);
}

void CItemEnchantScene::procCallbackFromPopupScene() {
    PopupSceneResult* result = _gameStatus != nullptr ? _gameStatus->_popupSceneResult.get() : nullptr;
    // The question key is compared in full, so an answer to another message box does not turn the
    // card. The test of result comes first because it also guarantees that _gameStatus is not
    // null.
    if (result != nullptr && result->sceneName.find("message_box") != std::string::npos &&
        _gameStatus->_popupResultCode == 1 &&
        (result->questionKey == kNormalQuestion || result->questionKey == kAdvancedQuestion)) {
        toggleRightBottomScene();
    }
    // Runs whether or not the answer was accepted.
    CBaseScene::procCallbackFromPopupScene();
}
