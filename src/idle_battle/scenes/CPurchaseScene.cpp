/*
 * Fills and runs the two-tab store popup. init computes the offers from the row tables, writes
 * their labels, places everything relative to the frame "bg" and then opens the cash tab. Widgets
 * are found by names built from the store's name, a middle part and the offer number, so the
 * layout decides which of them exist and most lookups accept a missing one. A gold choice goes
 * from procMenu to a yes/no box, whose answer comes back through the shared popup result in
 * procCallbackFromPopupScene. _currentStore and _selectedProduct carry the open tab and the choice
 * between these calls.
 */
#include "idle_battle/scenes/CPurchaseScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/RecordText.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"

#include <charconv>

namespace {

// The pause between a confirmation and the purchase it starts.
constexpr float kPressDelay = 0.034f;

// Offer rows: price, amount, bonus ratio. Bonus and total are derived from them.
struct ProductRow {
    int price;
    int amount;
    float bonusRatio;
};
// The ratio is a multiple of the amount, not a percentage: the second row gives a bonus of 1.0 *
// 50000 and so a total of 100000. The last row reaches 42000000, which still fits an int.
constexpr ProductRow kGoldRows[CPurchaseScene::kProductCount] = {
    {10, 10000, 0.0f},   {50, 50000, 1.0f},      {100, 100000, 2.0f},
    {500, 500000, 5.0f}, {1000, 1000000, 10.0f}, {2000, 2000000, 20.0f},
};
// The first row has no amount, because initLabels shows the "skip_ads" text in place of its total.
// The prices are zero, and only gold prices are written to labels here.
constexpr ProductRow kCashRows[CPurchaseScene::kProductCount] = {
    {0, 0, 0.0f}, {0, 1000, 0.0f}, {0, 3000, 0.1f}, {0, 5000, 0.2f}, {0, 10000, 0.5f}, {0, 20000, 1.0f},
};

// Offsets of an offer's labels from its button, and of the tabs from the frame's corner.
const engine::Vec2 kPriceOffset(0.0f, -112.0f);
constexpr float kGoldPriceShift = 88.0f;
const engine::Vec2 kBonusOffset(35.0f, 111.0f);
const engine::Vec2 kAmountOffset(0.0f, -23.0f);
constexpr float kNoAdsDrop = 40.0f;
const engine::Vec2 kCashStoreButton(200.0f, 540.0f);
const engine::Vec2 kGoldStoreButton(200.0f, 400.0f);
const engine::Vec2 kOpenTab(282.0f, 600.0f);
constexpr float kTabGap = 5.0f;

const std::string& storeName(enStoreType store) {
    return STORE_NAMES[store];
}

std::string numbered(const std::string& format, enStoreType store, int n) {
    // Every name is the store's name, a fixed middle and the offer number.
    return storeName(store) + format + std::to_string(n);
}

// Without a string table every text is empty, so the store still opens, only without its wording.
std::string text(const std::string& key) {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(TABLE_PURCHASE, key) : std::string();
}

// The text with its first "%d" replaced by the number; any other '%' stays as it is, so a text from
// the table never acts as a format of its own.
std::string withNumber(const std::string& format, int number) {
    // A text without "%d" comes back unchanged. With 10, "+%d%" becomes "+10%".
    std::string out = format;
    std::string::size_type at = out.find("%d");
    if (at != std::string::npos) {
        out.replace(at, 2, std::to_string(number));
    }
    return out;
}

std::string withCommas(int value) {
    std::string out;
    __UsefulFunction::convertNumberToStringWithComma(value, out);
    return out;
}

CPurchaseScene::Product makeProduct(const ProductRow& row) {
    CPurchaseScene::Product product;
    product.price = row.price;
    product.amount = row.amount;
    product.bonusRatio = row.bonusRatio;
    // The cast drops any fraction. The third cash row gives 0.1 * 3000 = 300 and a total of 3300.
    product.bonus = static_cast<int>(row.bonusRatio * static_cast<float>(row.amount));
    product.total = product.amount + product.bonus;
    return product;
}

} // namespace

CPurchaseScene* CPurchaseScene::create() {
    auto* popup = new CPurchaseScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CPurchaseScene::CPurchaseScene() : _gameStatus(CEnv::getInstance()->getGameStatus()) {}

CPurchaseScene::~CPurchaseScene() = default;

bool CPurchaseScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // Placement and tab switching use these frames, the title and the close button without null
    // checks, so a layout that lacks one must fail here, before any of that runs.
    for (const char* name : {"bg", "sub_bg", "sub_bg2"}) {
        if (getScale9Sprite(name) == nullptr) {
            GameStop::Stop(std::string("the store has no frame \"") + name + "\"");
            return false;
        }
    }
    if (getLabel("title") == nullptr || getMenu("close") == nullptr) {
        GameStop::Stop("the store has no title or close button");
        return false;
    }
    // The order matters: the labels show totals that initProducts computes, and opening a tab
    // moves the store buttons that setInitialPosition has placed.
    initProducts();
    initLabels();
    setInitialPosition();
    setGoldProductPrice();
    // Gold is closed before cash is opened because both calls write the title and the last one
    // wins. Closing also makes the gold store's button visible, which is the way into that tab.
    openStore(STORE_TYPE_GOLD, false);
    openStore(STORE_TYPE_CASH, true);
    return true;
}

void CPurchaseScene::onEnter() {
    CBasePopupScene::onEnter();
}

// Any store other than gold reads the cash offers. An index outside 0 to 5 makes at() throw
// std::out_of_range.
const CPurchaseScene::Product& CPurchaseScene::getProduct(enStoreType store, int index) const {
    return store == STORE_TYPE_GOLD ? _goldProducts.at(index) : _cashProducts.at(index);
}

void CPurchaseScene::initProducts() {
    for (int i = 0; i < kProductCount; ++i) {
        _goldProducts[i] = makeProduct(kGoldRows[i]);
        _cashProducts[i] = makeProduct(kCashRows[i]);
    }
}

void CPurchaseScene::initLabels() {
    engine::Label* title = getLabel("title");
    PaneSupport::setBlackShadow(title, PaneSupport::kPressShadowOffset);
    title->setString(text("title_cash"));
    for (enStoreType store : {STORE_TYPE_CASH, STORE_TYPE_GOLD}) {
        for (int i = 0; i < kProductCount; ++i) {
            const Product& product = getProduct(store, i);
            // An offer without a bonus gets empty bonus and no-ads texts instead of hidden labels,
            // since openStore later switches the visibility of all the offer's labels together.
            const bool hasBonus = product.bonus >= 1;
            if (engine::Label* bonus = getLabel(numbered("_bonus_", store, i))) {
                // The ratio is shown as a percentage: 0.5 becomes 50, and the gold row with 20.0
                // becomes 2000.
                bonus->setString(
                    hasBonus ? withNumber(text("bonus"), static_cast<int>(product.bonusRatio * 100.0f))
                             : std::string());
            }
            if (engine::Label* amount = getLabel(numbered("_amount_", store, i))) {
                const bool adsOffer = store == STORE_TYPE_CASH && i == 0;
                amount->setString(adsOffer ? text("skip_ads") : withCommas(product.total));
                amount->enableOutline(engine::Color4B(255, 255, 255, 255), 4);
            }
            if (store == STORE_TYPE_CASH) {
                if (engine::Label* noAds = getLabel(numbered("_no_ads_", store, i))) {
                    noAds->setString(hasBonus ? text("skip_ads") : std::string());
                }
            }
        }
    }
}

void CPurchaseScene::setGoldProductPrice() {
    for (int i = 0; i < kProductCount; ++i) {
        if (engine::Label* price = getLabel(numbered("_price_", STORE_TYPE_GOLD, i))) {
            price->setString(withCommas(_goldProducts[i].price));
        }
    }
}

// Defined in this source file although it is a template, which works because it is private and its
// callers are here too. With buttons 0 to 5 the first row visits 0 to 3, and the second visits 4
// and 5 and ends at the missing 6.
template <typename Visit> void CPurchaseScene::forEachOffer(enStoreType store, Visit visit) {
    int n = 0;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column, ++n) {
            CAlmightyMenu* menu = getMenu(numbered("_", store, n));
            if (menu == nullptr) {
                // Leaving the loop by break skips its own increment, so the missing number is
                // stepped over here. If button 2 is missing, the second row starts with 3 at
                // column 0.
                ++n;
                break;
            }
            visit(row, column, n, menu);
        }
    }
}

// Layout positions of the title and the panels are relative to the frame's corner, which is added
// to them here. The method must run only once, as a second run would add the corner again.
void CPurchaseScene::setInitialPosition() {
    const engine::Rect frame = getScale9Sprite("bg")->getBoundingBox();
    const engine::Vec2 corner = frame.origin;
    engine::Label* title = getLabel("title");
    title->setPosition(title->getPosition() + corner);
    getMenu("close")->setPosition(corner + engine::Vec2(frame.size.width, frame.size.height));
    for (const char* name : {"sub_bg", "sub_bg2"}) {
        engine::Scale9Sprite* panel = getScale9Sprite(name);
        panel->setPosition(panel->getPosition() + corner);
    }
    // Starting places only: opening a tab moves the other store's button through
    // arrangeStoreButtons, provided the tab's sprite and that button exist.
    if (CAlmightyMenu* cash = getMenu("cash_store")) {
        cash->setPosition(corner + kCashStoreButton);
    }
    if (CAlmightyMenu* gold = getMenu("gold_store")) {
        gold->setPosition(corner + kGoldStoreButton);
    }

    // The cells are laid out around "sub_bg2", so this has to come after the panel has been moved
    // by the corner.
    GridPositions cells;
    __SceneTool::calculateSpritePositionsFromCenter(
        getScale9Sprite("sub_bg2")->getPosition(), engine::Vec2(kGridRows, kGridColumns),
        engine::Size(200, 280), engine::Vec2(0.5f, 0.5f), engine::Size(20, 10), cells);
    // Both stores use the same cells, so their offers lie on top of each other and only one store
    // may be visible at a time.
    for (enStoreType store : {STORE_TYPE_CASH, STORE_TYPE_GOLD}) {
        forEachOffer(store, [&](int row, int column, int n, CAlmightyMenu* menu) {
            const engine::Vec2 cell =
                cells.at(engine::Vec2(static_cast<float>(row), static_cast<float>(column)));
            menu->setPosition(cell);
            if (engine::Label* price = getLabel(numbered("_price_", store, n))) {
                engine::Vec2 at = cell + kPriceOffset;
                if (store == STORE_TYPE_GOLD) {
                    at.x += kGoldPriceShift;
                }
                price->setPosition(at);
            }
            if (engine::Label* bonus = getLabel(numbered("_bonus_", store, n))) {
                bonus->setPosition(cell + kBonusOffset);
            }
            engine::Label* amount = getLabel(numbered("_amount_", store, n));
            if (amount != nullptr) {
                amount->setPosition(cell + kAmountOffset);
            }
            // The no-ads line hangs from the amount label and is placed only if both exist: 23 +
            // 40 = 63 below the cell's position.
            if (engine::Label* noAds = getLabel(numbered("_no_ads_", store, n)); noAds != nullptr && amount) {
                noAds->setPosition(amount->getPosition() - engine::Vec2(0.0f, kNoAdsDrop));
            }
        });
    }
}

void CPurchaseScene::setOfferVisible(enStoreType store, int n, bool visible) {
    for (const char* middle : {"_price_", "_bonus_", "_amount_", "_no_ads_"}) {
        if (engine::Label* label = getLabel(numbered(middle, store, n))) {
            label->setVisible(visible);
        }
    }
}

// The title is set even when a store is being closed, so on a change of tabs the closing call must
// come first. A store's button and its tab sprite are shown in turn: the button while the store is
// closed, the sprite while it is open.
void CPurchaseScene::openStore(enStoreType store, bool show) {
    getLabel("title")->setString(text("title_" + storeName(store)));
    if (CAlmightyMenu* button = getMenu(storeName(store) + "_store")) {
        button->setVisible(!show);
    }
    if (engine::Sprite* tab = getSprite(storeName(store) + "_tab")) {
        tab->setVisible(show);
    }
    if (show) {
        arrangeStoreButtons(store);
    }
    forEachOffer(store, [&](int, int, int n, CAlmightyMenu* menu) {
        menu->setVisible(show);
        setOfferVisible(store, n, show);
    });
    // Only opening moves the current store, so after the closing call it still names the tab just
    // left.
    if (show) {
        _currentStore = store;
    }
}

// The cash entry takes the upper place in both cases, as a button while gold is open and as the
// tab while cash is open; the gold entry goes below it by the upper one's height plus the gap. If
// either widget is missing, both stay where they were.
void CPurchaseScene::arrangeStoreButtons(enStoreType store) {
    const engine::Vec2 top = getScale9Sprite("bg")->getBoundingBox().origin + kOpenTab;
    const bool gold = store == STORE_TYPE_GOLD;
    engine::Sprite* tab = getSprite(gold ? "gold_tab" : "cash_tab");
    CAlmightyMenu* other = getMenu(gold ? "cash_store" : "gold_store");
    if (tab == nullptr || other == nullptr) {
        return;
    }
    // The open tab stays on top; the other store's button sits under it.
    if (gold) {
        other->setPosition(top);
        tab->setPosition(top - engine::Vec2(0.0f, other->getContentSize().height + kTabGap));
    } else {
        tab->setPosition(top);
        // The content size leaves the sprite's scale out, so it is multiplied in: a height of 100
        // at scale 0.5 puts the button 55 below the tab.
        other->setPosition(top -
                           engine::Vec2(0.0f, tab->getContentSize().height * tab->getScaleY() + kTabGap));
    }
}

int CPurchaseScene::popupZOrder() {
    const std::string value = getGameDetailInfo("zorder_popup");
    int z = 0;
    // The whole text has to be a number. from_chars stops at the first character it cannot use, so
    // "12a" gives no error, only an end before the last character; a number too large for an int
    // is reported as an error.
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), z);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        GameStop::Stop("the store's \"zorder_popup\" is not a number: \"" + value + "\"");
        return -1;
    }
    return z;
}

void CPurchaseScene::showMessageBox(const std::string& suffix, const std::string& message) {
    // The text is handed over through a static call, since the factory below takes no arguments;
    // it has to be set before the box is created.
    CMessageBoxScene::setText(message, "");
    CBasePopupScene::showPopupScene(
        this, "message_box", suffix, [] { return CMessageBoxScene::create(); }, popupZOrder(), false);
}

void CPurchaseScene::showPurchaseResultMessageBox() {
    if (_currentStore == STORE_TYPE_GOLD && _selectedProduct >= 0 && _selectedProduct < kProductCount) {
        showMessageBox("ok", RecordText::formatWithText(text("confirm_gold"),
                                                        withCommas(_goldProducts[_selectedProduct].total)));
    }
}

void CPurchaseScene::procMenu(const std::string& name) {
    PopupSceneResult* result = _gameStatus != nullptr ? _gameStatus->_popupSceneResult.get() : nullptr;
    if (name == "close") {
        if (result != nullptr) {
            // Filled in before hide, so that the result already names this scene and its command
            // when the popup goes away.
            result->sceneName = getSceneName();
            result->command = "close";
        }
        hide(false, 0.0f);
    } else if (name == "cash_store" || name == "gold_store") {
        openStore(_currentStore, false);
        openStore(name == "cash_store" ? STORE_TYPE_CASH : STORE_TYPE_GOLD, true);
    } else if (name.find("gold_") != std::string::npos) {
        _selectedProduct = __UsefulFunction::extractNumberFromString(name);
        // The number comes from the button's name, so it is checked before it is used as an index.
        // The layout grid can hold eight buttons, but there are only six offers.
        if (_selectedProduct >= 0 && _selectedProduct < kProductCount) {
            if (result != nullptr) {
                // Marks the answer as belonging to this question; procCallbackFromPopupScene looks
                // for the same key.
                result->questionKey = kQuestionKey;
            }
            showMessageBox("yes_no",
                           RecordText::formatWithText(text("question_gold"),
                                                      withCommas(_goldProducts[_selectedProduct].total)));
        }
    }
    CBasePopupScene::procMenu(name);
}

void CPurchaseScene::procCallbackFromPopupScene() {
    PopupSceneResult* result = _gameStatus != nullptr ? _gameStatus->_popupSceneResult.get() : nullptr;
    // A non-null result also means that _gameStatus is set, so the answer code can be read from it
    // below without a further check.
    if (result != nullptr && result->sceneName.find("message_box") != std::string::npos) {
        if (result->questionKey.find(kQuestionKey) != std::string::npos &&
            _gameStatus->_popupResultCode == CMessageBoxScene::ANSWER_YES) {
            // Locked until the delayed step has run, so no other offer or tab can be chosen
            // between the confirmation and that step.
            lockAllMenus();
            if (_currentStore == STORE_TYPE_GOLD) {
                // Nothing is bought; the store is the player's again once the step has run.
                runAction(engine::Sequence::create(engine::DelayTime::create(kPressDelay),
                                                   engine::CallFunc::create([this] {
                                                       goldItemIsPurchased();
                                                       unlockAllMenus();
                                                   })));
            } else if (_currentStore != STORE_TYPE_CASH) {
                GameStop::Stop("the store has no open tab");
            }
        } else {
            // Any answer but yes, or a box without this question's key, gives the menus back at
            // once.
            unlockAllMenus();
        }
    }
    CBasePopupScene::procCallbackFromPopupScene();
}

// Press and release change only the look; the choice itself is handled in procMenu.
void CPurchaseScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CPurchaseScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}
