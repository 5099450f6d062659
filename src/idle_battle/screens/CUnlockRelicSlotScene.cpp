/*
 * Offers to unlock a relic slot for cash or for gold, and reports "close" to the opener through
 * the shared popup result. init fills the texts before it places anything, because the button
 * widths are measured from the finished price labels. A press on an offer records the currency in
 * _payByCash and goes on to the base class; a yes from a message box later comes back through
 * procCallbackFromPopupScene, which closes the popup. The target slot is static, so it outlives
 * each popup and is reset on both closing paths.
 */
#include "idle_battle/screens/CUnlockRelicSlotScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/UsefulFunction.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"

namespace {

// Room around the price and its icon inside an offer's button, and the gap between a row's parts.
constexpr float MENU_PADDING = 45.0f;
// Used between the button's position and the icon, between the icon and the price, and half of it
// in the shift that centres the row.
constexpr float ROW_GAP = 15.0f;
// The pause between the yes of a message box and the popup's close.
constexpr float CLOSE_DELAY = 0.034f;

// A missing node counts as width 0, so a row without an icon or price still gets a usable button
// size.
float widthOf(engine::Node* node) {
    return node != nullptr ? node->getBoundingBox().size.width : 0.0f;
}

// Sets only the scene name and the command; _popupResultCode keeps its value. Without a game
// status or result object the report is dropped silently.
void writeResult(const std::string& sceneName, const std::string& command) {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    if (status != nullptr && status->_popupSceneResult) {
        status->_popupSceneResult->sceneName = sceneName;
        status->_popupSceneResult->command = command;
    }
}

} // namespace

// One value shared by all instances; kNoSlot means that no slot is chosen.
int CUnlockRelicSlotScene::_targetSlotIndex = CUnlockRelicSlotScene::kNoSlot;

CUnlockRelicSlotScene* CUnlockRelicSlotScene::create() {
    auto* popup = new CUnlockRelicSlotScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CUnlockRelicSlotScene::CUnlockRelicSlotScene() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    _gameDetails = status != nullptr ? status->_gameDetails.get() : nullptr;
}

CUnlockRelicSlotScene::~CUnlockRelicSlotScene() = default;

int CUnlockRelicSlotScene::setTargetSlotIndex(int slot) {
    _targetSlotIndex = slot;
    return _targetSlotIndex;
}

bool CUnlockRelicSlotScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // Must come before setInitialPositions: placeOfferRow sizes each button from its price text,
    // and an unfilled label would give the wrong width.
    setLabels();
    setInitialPositions();
    return true;
}

void CUnlockRelicSlotScene::setLabels() {
    auto fillLabel = [this](const std::string& name, const std::string& text) {
        if (engine::Label* label = getLabel(name)) {
            label->setString(text);
            PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
        }
    };
    fillLabel("title", TableText::get(TABLE_UNLOCK_RELIC_SLOT, "title"));
    fillLabel("add_by_cash", TableText::get(TABLE_UNLOCK_RELIC_SLOT, "add_by_cash"));
    fillLabel("add_by_gold", TableText::fill(TableText::get(TABLE_UNLOCK_RELIC_SLOT, "add_by_gold"),
                                             {std::to_string(_goldOfferValue)}));
    std::string cash;
    __UsefulFunction::convertNumberToStringWithComma(_cashPrice, cash);
    fillLabel("price_cash", cash);
    std::string gold;
    __UsefulFunction::convertNumberToStringWithComma(_goldPrice, gold);
    fillLabel("price_gold", gold);
}

// Offer positions in the layout count from the background's lower-left corner, so its origin is
// passed on to both rows.
void CUnlockRelicSlotScene::setInitialPositions() {
    engine::Scale9Sprite* background = getScale9Sprite("bg");
    if (background == nullptr) {
        return;
    }
    const engine::Rect box = background->getBoundingBox();
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setPosition({box.getMaxX(), box.getMaxY()});
    }
    PaneSupport::shiftByBackground(*this, getLabel("title"));
    placeOfferRow("cash", box.origin);
    placeOfferRow("gold", box.origin);
}

// One offer: its text, then the button with the icon and the price on it, centred together.
void CUnlockRelicSlotScene::placeOfferRow(const std::string& kind, const engine::Vec2& origin) {
    CAlmightyMenu* menu = getMenu(kind + "_menu");
    engine::Sprite* icon = getSprite(kind + "_icon");
    engine::Label* offer = getLabel("add_by_" + kind);
    engine::Label* price = getLabel("price_" + kind);
    if (menu == nullptr || offer == nullptr) {
        return;
    }
    const float iconWidth = widthOf(icon);
    const engine::Size menuSize(widthOf(price) + iconWidth + MENU_PADDING, menu->getContentSize().height);
    menu->setContentSize(menuSize);
    // Adds to the current position, so a second call would shift the row again; call this once per
    // layout load.
    offer->setPosition(offer->getPosition() + origin - engine::Vec2((menuSize.width + ROW_GAP) * 0.5f, 0.0f));
    const engine::Vec2 at = offer->getPosition();
    const float menuX = at.x + ROW_GAP + widthOf(offer) * 0.5f;
    menu->setPosition({menuX, at.y});
    const float iconX = menuX + ROW_GAP;
    if (icon != nullptr) {
        icon->setPosition({iconX, at.y});
    }
    if (price != nullptr) {
        price->setPosition({iconX + iconWidth + ROW_GAP, at.y});
    }
}

void CUnlockRelicSlotScene::procMenu(const std::string& name) {
    if (name == "close") {
        // The report is written before hide, so it is in place by the time the popup goes.
        writeResult(getSceneName(), "close");
        hide(false, 0.0f);
        _targetSlotIndex = kNoSlot;
    } else if (name == "cash_menu") {
        _payByCash = true;
    } else if (name == "gold_menu") {
        _payByCash = false;
    }
    CBasePopupScene::procMenu(name);
}

void CUnlockRelicSlotScene::procCallbackFromPopupScene() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    // All three must hold: a result exists, it came from a message box, and the answer was yes.
    // Any other answer leaves the popup open and the target slot unchanged.
    if (status != nullptr && status->_popupSceneResult &&
        status->_popupSceneResult->sceneName.find("message_box") != std::string::npos &&
        status->_popupResultCode == CMessageBoxScene::ANSWER_YES) {
        // Replaces the message box's name and command with this popup's own, so it must follow the
        // test above, which reads that name.
        writeResult(getSceneName(), "close");
        hide(true, CLOSE_DELAY);
        _targetSlotIndex = kNoSlot;
    }
    CBaseScene::procCallbackFromPopupScene();
}

// Maps "cash_menu" to "price_cash" and "gold_menu" to "price_gold". Other names, such as "close",
// give an empty string, which tells the press handlers to leave the labels alone.
std::string CUnlockRelicSlotScene::priceLabelFor(const std::string& menuName) {
    // Both words searched for have four letters, so a shorter name cannot match.
    if (menuName.size() < 4) {
        return {};
    }
    if (menuName.find("cash") != std::string::npos) {
        return "price_cash";
    }
    if (menuName.find("gold") != std::string::npos) {
        return "price_gold";
    }
    return {};
}

void CUnlockRelicSlotScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    const std::string label = priceLabelFor(name);
    if (!label.empty()) {
        PaneSupport::showPressedLook(*this, label);
    }
}

// Uses the same mapping as menuPressBegan, so the label that got the pressed look is the one that
// gets it removed.
void CUnlockRelicSlotScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    const std::string label = priceLabelFor(name);
    if (!label.empty()) {
        PaneSupport::showReleasedLook(*this, label);
    }
}
