/*
 * Lets the player choose paid items for a stage and then pays for the start. SetData takes the
 * stage and copies the purse and the auto-use choices from the user record; OnEnter draws them and
 * sets the icons. Until the start, choices live in members alone: m_SpentCoin is the sum set aside
 * for bought items, and m_OwnedCoin is the recorded purse less that sum. OnResume squares these
 * with the record again. onButtonStart charges tickets, items and coins and enters the stage,
 * while onButtonClose keeps just the auto-use choices.
 */
#include "screens/LayerAdventureReadyPopup.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/UsefulFunction.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/DataShop.h"
#include "data/DataShopList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/InGameInfo.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "screens/AdventureRules.h"
#include "screens/PaidIngameItemIcon.h"
#include "screens/ScreenTypes.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerManager.h"
#include "ui/UiAssert.h"
#include "ui/UiCloseButton.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiCommonSmallButton.h"
#include "ui/UiUtil.h"

#include <deque>

namespace {

// OnEnter compares this with the queued shortcut, so it must equal the name under which the popup
// is queued.
const char* const kLayerName = "LayerAdventureReadyPopup";
const char* const kStarYellow = "stage_list/image/adventure_ready/star_yellow.png";
const char* const kStarGray = "stage_list/image/adventure_ready/star_gray.png";

CUserManager* record() {
    return CEnv::getInstance()->getUserManager();
}

std::shared_ptr<ChapterManager> chapters() {
    return UserInfoManager::getInstance()->getChapterManager();
}

// Gives the fallback both when there is no map and when the name is absent, so SetData can be
// called with some of the values or none.
int intArgument(LayerBase::ArgumentMap* arguments, const char* name, int fallback) {
    if (arguments == nullptr) {
        return fallback;
    }
    auto found = arguments->find(name);
    return found != arguments->end() ? found->second.GetInt() : fallback;
}

// Shop rows and icons go by the paid item type, but the user record is keyed by item index.
// Amounts must be looked up through this conversion.
ItemIndex itemOf(PaidIngameItemType type) {
    return UtilManager::getInstance()->convertToItemIndex(type);
}

} // namespace

LayerAdventureReadyPopup* LayerAdventureReadyPopup::create() {
    return createAndInit<LayerAdventureReadyPopup>();
}

LayerAdventureReadyPopup::LayerAdventureReadyPopup() {
    m_CsbPath = "stage_list/adventure_ready_popup.csb";
    m_HasTimeline = true;
}

LayerAdventureReadyPopup::~LayerAdventureReadyPopup() = default;

// Returns -1 when there is no row or the item is not sold for coins. onButtonPrecheck and
// onButtonIngameItem test for a price below 0, so 0 remains a valid price.
int LayerAdventureReadyPopup::coinPrice(PaidIngameItemType type) {
    std::shared_ptr<DataShop> row =
        ResourceManager::getInstance()->m_DataShopList->getShopData(SHOP_TYPE_PAID_INGAME_ITEM, type);
    if (row == nullptr || row->costType != COST_TYPE_COIN) {
        UI_ASSERT(false, "a paid in-game item that is not sold for coins");
        return -1;
    }
    return row->cost;
}

// Reads the record on each call. For coins this is the full purse, without the deduction for
// bought choices that m_OwnedCoin has.
int LayerAdventureReadyPopup::recordAmount(int itemIndex) {
    return record()->getItemDb(itemIndex).amount;
}

void LayerAdventureReadyPopup::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    m_TitleText = root->getChildByName<engine::ui::Text>("text_title");
    m_DifficultyText = root->getChildByName<engine::ui::Text>("text_difficulty");
    m_DifficultyBack = root->getChildByName<engine::ui::ImageView>("img_difficulty_back");
    for (int i = 0; i < kStarCount; ++i) {
        if (engine::Node* star = root->getChildByName(formatA("node_star_%d", i))) {
            m_StarImages[i] = star->getChildByName<engine::ui::ImageView>("img_star");
        }
    }
    m_TargetScoreText = root->getChildByName<engine::ui::Text>("text_target_score");
    m_OwnedCoinText = root->getChildByName<engine::ui::Text>("text_owned_coin");
    UI_ASSERT(m_TitleText != nullptr && m_DifficultyText != nullptr && m_TargetScoreText != nullptr &&
                  m_OwnedCoinText != nullptr,
              "a text of the ready popup is missing");

    if (engine::Node* node = root->getChildByName("csb_close_button")) {
        m_CloseButton = UiCloseButton::create(node);
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    if (engine::Node* node = root->getChildByName("csb_start_button")) {
        m_StartButton = UiCommonLongButton::create(node);
        m_StartButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "start", engine::Value()); });
        m_StartButton->setButtonText(ResourceManager::GetUiString("UI_PLAY"));
    }
    if (engine::Node* node = root->getChildByName("csb_info_btn")) {
        m_InfoButton = UiCommonSmallButton::create(node);
        m_InfoButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "item_info", engine::Value()); });
        m_InfoButton->setIconImage("Info.png");
    }
    // These three buttons are required, whereas the ticket balloon below may be absent without an
    // assert.
    UI_ASSERT(m_CloseButton != nullptr && m_StartButton != nullptr && m_InfoButton != nullptr,
              "a button of the ready popup is missing");
    m_TicketInfoNode = root->getChildByName("node_ticket_info");
    if (m_TicketInfoNode != nullptr) {
        SetButtonClickCallback(m_TicketInfoNode, "img_balloon", "ticket_info", engine::Value());
        m_TicketCountText = m_TicketInfoNode->getChildByName<engine::ui::Text>("text_count");
    }

    // The number of the type serves three ends: it names the node, as in "csb_item_0" for a type
    // of value 0, it is the click value, and it is the key in m_ItemIcons.
    for (PaidIngameItemType type : {PAID_INGAME_ITEM_SPELL_POINT, PAID_INGAME_ITEM_EXTRA_TIME}) {
        std::shared_ptr<DataShop> row =
            ResourceManager::getInstance()->m_DataShopList->getShopData(SHOP_TYPE_PAID_INGAME_ITEM, type);
        UI_ASSERT(row != nullptr, "no shop row of a paid in-game item");
        engine::Node* node = root->getChildByName(formatA("csb_item_%d", static_cast<int>(type)));
        UI_ASSERT(node != nullptr, "a paid item icon is missing");
        if (node == nullptr) {
            continue;
        }
        std::shared_ptr<PaidIngameItemIcon> icon = PaidIngameItemIcon::create(node);
        // The first callback carries out the choice; the second answers whether the click may go
        // ahead. Both capture the type by value, as the loop variable is gone by the time they
        // run.
        icon->setClickCallback(
            this,
            [this, type](engine::Ref* sender) {
                return OnBtnClick(sender, "ingame_item", engine::Value(static_cast<int>(type)));
            },
            [this, type] { return onButtonPrecheck("ingame_item", engine::Value(static_cast<int>(type))); });
        icon->setData(row);
        m_ItemIcons[type] = icon;
    }
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerAdventureReadyPopup::SetData(ArgumentMap* arguments) {
    // Each value falls back to the member itself, so an argument left out keeps the stage set
    // before.
    m_GameMode = intArgument(arguments, "game_mode", m_GameMode);
    m_ChapterNo = intArgument(arguments, "chapter", m_ChapterNo);
    m_Difficulty = intArgument(arguments, "difficulty", m_Difficulty);
    m_StageNo = intArgument(arguments, "stage", m_StageNo);
    // Nothing is bought yet, so the purse shown starts equal to the recorded one. Both members
    // must be reset together with m_OwnedCoin to keep the three in step.
    m_SpentCoin = 0;
    m_IsBought = {false, false};
    m_OwnedCoin = recordAmount(AdventureRules::ITEM_INDEX_COIN);
    updateOwnedCoin();
    const CommonDb& common = record()->getCommonDb();
    // A working copy: clicks change it, and the record gets it back in onButtonStart or
    // onButtonClose.
    m_IsAutoUse = {common.autoUseIngameItems[0], common.autoUseIngameItems[1]};
}

bool LayerAdventureReadyPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                          const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    } else if (callbackName == "start") {
        onButtonStart();
    } else if (callbackName == "ingame_item") {
        onButtonIngameItem(static_cast<PaidIngameItemType>(value.asInt()));
    } else if (callbackName == "ticket_info") {
        onButtonTicketInfo();
    } else if (callbackName == "item_info") {
        onButtonItemInfo();
    }
    return false;
}

bool LayerAdventureReadyPopup::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (message == nullptr || !message->CheckId(ActionGame::NotifyTutorialMessage::Id)) {
        return false;
    }
    const auto& tutorial = static_cast<const ActionGame::NotifyTutorialMessage&>(*message);
    if (!(tutorial.m_Text == "GO_IN_GAME")) {
        return false;
    }
    // Takes the same path as the start button, ticket check included. The message counts as
    // handled even if the start is refused there.
    onButtonStart();
    return true;
}

void LayerAdventureReadyPopup::OnEnter() {
    LayerBase::OnEnter();
    // onButtonClose raises this blocker and the end of the close animation does not lower it, so
    // it is lifted here when the popup enters again.
    SetTouchBlockerVisible(false, "close");
    updateUi();
    setInitialItemState();
    UserInfoManager* progress = UserInfoManager::getInstance();
    std::shared_ptr<stReservedShortcutInfo> shortcut = progress->GetNextShortcutInfo();
    // The entry is taken off only when it names this popup. Any other entry stays queued for the
    // screen it belongs to.
    if (shortcut != nullptr && shortcut->layerName == kLayerName) {
        progress->PopNextShortcutInfo();
        SetLoadingLayerVisible(shortcut->showLoadingLayer);
    }
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerAdventureReadyPopup::OnResume() {
    LayerBase::OnResume();
    // Items or coins may have changed in the record while another screen was in front, so counts,
    // choices and purse are worked out anew.
    refreshFromRecord();
}

void LayerAdventureReadyPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
        // Sent after the blocker is lifted, so a tutorial step that follows finds the popup open
        // to touches.
        TutorialManager::PostTutorialStepEndMessage("SHOW_ADVENTURE_READY_POPUP");
    } else if (name == "close") {
        closePopup();
    }
}

bool LayerAdventureReadyPopup::onButtonPrecheck(const std::string& name, const engine::Value& value) {
    if (name != "ingame_item") {
        return false;
    }
    const auto type = static_cast<PaidIngameItemType>(value.asInt());
    auto icon = m_ItemIcons.find(type);
    // No price is checked when the click costs nothing: the icon is already chosen and will be
    // released, or a copy is held and will be used. An unknown type passes too, and
    // onButtonIngameItem then ignores it.
    if (icon == m_ItemIcons.end() || icon->second->isChecked() || recordAmount(itemOf(type)) > 0) {
        return true;
    }
    const int price = coinPrice(type);
    if (price < 0) {
        return false;
    }
    // Compares with the coins left after earlier choices. With 100 coins and two items at 60 each,
    // the first choice leaves 40 and the second is turned away with the popup.
    if (m_OwnedCoin < price) {
        LayerManager::getInstance()->ShowPopup("insufficient_coin", nullptr, nullptr, "UI_OK", "UI_CANCEL");
        return false;
    }
    return true;
}

void LayerAdventureReadyPopup::updateUi() {
    std::shared_ptr<DataDungeon> row = ResourceManager::getInstance()->m_DataDungeonList->GetDataDungeon(
        m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo);
    if (m_TitleText != nullptr) {
        m_TitleText->setString(formatA(ResourceManager::GetUiString("UI_ADVENTURE_READY_POPUP_TITLE").c_str(),
                                       m_ChapterNo, m_StageNo));
    }
    if (m_DifficultyText != nullptr) {
        m_DifficultyText->setString(ResourceManager::GetUiString(formatA("UI_DIFFICULTY_%d", m_Difficulty)));
        m_DifficultyText->setTextColor(UiUtil::getColor4bByDifficuly(m_Difficulty));
    }
    if (m_DifficultyBack != nullptr && m_TitleText != nullptr) {
        // Has to follow the setting of the title, since its width depends on the text. A title
        // starting at x 100 and 240 wide puts the background at x 340; its height on the screen is
        // kept.
        const engine::Rect title = m_TitleText->getBoundingBox();
        m_DifficultyBack->setPosition(
            engine::Vec2(title.origin.x + title.size.width, m_DifficultyBack->getPosition().y));
    }
    std::shared_ptr<StageInfo> stage =
        chapters()->getStageInfo(m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo);
    // A stage without an entry counts as 0 stars. With 2 stars, images 0 and 1 turn yellow and
    // image 2 gray.
    const int stars = stage != nullptr ? stage->stars : 0;
    for (int i = 0; i < kStarCount; ++i) {
        if (m_StarImages[i] != nullptr) {
            m_StarImages[i]->loadTexture(i < stars ? kStarYellow : kStarGray);
        }
    }
    // Without a row the target score and the ticket cost keep whatever text they had.
    if (row != nullptr) {
        if (m_TargetScoreText != nullptr) {
            m_TargetScoreText->setString(UiUtil::convertNumberToStringWithComma(row->scoreGoal));
        }
        if (m_TicketCountText != nullptr) {
            m_TicketCountText->setString(formatA("-%d", row->ticketCost));
        }
    }
    updateOwnedCoin();
}

void LayerAdventureReadyPopup::updateOwnedCoin() {
    if (m_OwnedCoinText != nullptr) {
        m_OwnedCoinText->setString(UiUtil::convertNumberToStringWithComma(m_OwnedCoin));
    }
}

// Restores the choices of the last visit, using held copies alone and never buying. With 3 held
// and auto-use on, the icon is checked and shows 2; with none held, auto-use is switched off, and
// that is also what gets saved later.
void LayerAdventureReadyPopup::setInitialItemState() {
    for (const auto& [type, icon] : m_ItemIcons) {
        const int amount = recordAmount(itemOf(type));
        icon->setItemAmount(amount);
        if (!m_IsAutoUse[type]) {
            icon->setChecked(false);
        } else if (amount < 1) {
            m_IsAutoUse[type] = false;
            icon->setChecked(false);
        } else {
            // The copy to be used is already off the count shown.
            icon->setItemAmount(amount - 1);
            icon->setChecked(true);
        }
    }
}

// Works in three steps that depend on their order: settle each checked icon against the amount now
// held, recompute the purse from the sum still set aside, then release bought choices if that
// purse is negative.
void LayerAdventureReadyPopup::refreshFromRecord() {
    for (const auto& [type, icon] : m_ItemIcons) {
        const int amount = recordAmount(itemOf(type));
        if (!icon->isChecked()) {
            icon->setItemAmount(amount);
            continue;
        }
        if (m_IsBought[type] && amount > 0) {
            // One is held now: it is used instead, and its price is no longer set aside.
            m_IsBought[type] = false;
            m_SpentCoin -= coinPrice(type);
        }
        // Neither bought nor held any longer, so there is nothing left to use and the choice is
        // dropped.
        if (!m_IsBought[type] && amount < 1) {
            m_IsAutoUse[type] = false;
            icon->setChecked(false);
            icon->setItemAmount(amount);
        } else {
            icon->setItemAmount(m_IsBought[type] ? 0 : amount - 1);
        }
    }
    // Comes after the loop because the loop may have lowered m_SpentCoin. A recorded purse of 100
    // with 60 set aside shows 40.
    m_OwnedCoin = recordAmount(AdventureRules::ITEM_INDEX_COIN) - m_SpentCoin;
    // Coins spent elsewhere meanwhile: bought choices are given up until the rest is covered.
    for (const auto& [type, icon] : m_ItemIcons) {
        // Stops as soon as the purse is covered. Say items at 60 and 40 are bought and the record
        // falls to 50: the purse is -50, releasing the 60 first makes it 10, and the other choice
        // stays.
        if (m_OwnedCoin >= 0) {
            break;
        }
        if (m_IsBought[type]) {
            m_IsBought[type] = false;
            m_IsAutoUse[type] = false;
            m_SpentCoin -= coinPrice(type);
            m_OwnedCoin += coinPrice(type);
            icon->setChecked(false);
            icon->setItemAmount(0);
        }
    }
    updateOwnedCoin();
}

// Reads isChecked() as the state before the click: a checked icon means the choice is being
// undone. The check mark itself is not changed here; only the count, the flags and the coins are.
void LayerAdventureReadyPopup::onButtonIngameItem(PaidIngameItemType type) {
    auto found = m_ItemIcons.find(type);
    if (found == m_ItemIcons.end()) {
        return;
    }
    const std::shared_ptr<PaidIngameItemIcon>& icon = found->second;
    const int amount = recordAmount(itemOf(type));
    if (icon->isChecked()) {
        m_IsAutoUse[type] = false;
        // Undoing a purchase gives the price back to the purse shown. Undoing the use of a held
        // copy puts that copy back into the count instead.
        if (m_IsBought[type]) {
            const int price = coinPrice(type);
            if (price >= 0) {
                m_IsBought[type] = false;
                m_SpentCoin -= price;
                m_OwnedCoin += price;
                updateOwnedCoin();
            }
        } else {
            icon->setItemAmount(amount);
        }
        return;
    }
    m_IsAutoUse[type] = true;
    // A held copy is always used before coins, so an item is bought only when the record has none.
    if (amount >= 1) {
        icon->setItemAmount(amount - 1);
        return;
    }
    const int price = coinPrice(type);
    if (price < 0) {
        return;
    }
    if (m_OwnedCoin < price) {
        UI_ASSERT(false, "a paid item chosen without the coins for it");
        return;
    }
    // Moves the price from one member to the other, so their sum stays the recorded purse: 500
    // coins and a price of 200 give 300 left and 200 set aside. The record is not charged until
    // onButtonStart.
    m_IsBought[type] = true;
    m_SpentCoin += price;
    m_OwnedCoin -= price;
    updateOwnedCoin();
}

void LayerAdventureReadyPopup::onButtonStart() {
    TutorialManager::PostTutorialStepEndMessage("GO_IN_GAME");
    std::shared_ptr<ChapterManager> model = chapters();
    // LayerAdventureDefeat reads this number back to know which stage was played.
    model->setLastPlayedStageNo(m_StageNo);
    std::shared_ptr<StageInfo> stage = model->getStageInfo(m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo);
    std::shared_ptr<InGameInfo> inGame = UserInfoManager::getInstance()->getInGameInfo();
    UI_ASSERT(inGame != nullptr, "no stage record before the sign-in");
    if (inGame == nullptr) {
        return;
    }
    if (stage != nullptr && stage->dungeon != nullptr) {
        inGame->dungeonKey = stage->dungeon->stageKey.AsStdString();
    }
    std::shared_ptr<DataDungeon> row = ResourceManager::getInstance()->m_DataDungeonList->GetDataDungeon(
        m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo);
    if (row == nullptr) {
        return;
    }
    CUserManager* user = record();
    ItemDb& tickets = user->getItemDb(AdventureRules::ITEM_INDEX_TICKET);
    // Tested before any amount is changed, so a refused start costs no ticket, item or coin.
    // Having exactly the cost is enough.
    if (tickets.amount < row->ticketCost) {
        LayerManager::getInstance()->Show("LayerNotEnoughHeartsPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
        return;
    }
    std::deque<int> changed;
    // tickets refers to the record itself, so the old amount has to be copied before the
    // subtraction; startsTicketClock compares both.
    const int before = tickets.amount;
    tickets.amount -= row->ticketCost;
    changed.push_back(AdventureRules::ITEM_INDEX_TICKET);
    bool ticketTimeChanged = false;
    if (AdventureRules::startsTicketClock(before, tickets.amount)) {
        const int now = static_cast<int>(__UsefulFunction::getCurrentTime());
        CommonDb& common = user->getCommonDb();
        // The stored ticket time must not move backwards. A time equal to it is accepted.
        if (now < common.ticketTime) {
            GameStop::Stop("the device clock is earlier than the last ticket time");
            return;
        }
        common.ticketTime = now;
        ticketTimeChanged = true;
    }
    // Emptied first, so items chosen for an earlier stage do not carry over into this one.
    inGame->chosenItems.clear();
    for (const auto& [type, icon] : m_ItemIcons) {
        if (!icon->isChecked()) {
            continue;
        }
        inGame->chosenItems.insert(type);
        ItemDb& item = user->getItemDb(itemOf(type));
        // A bought item never enters the held amount, as its price is taken below, so only a held
        // copy is counted down. Its index joins the list of changes passed on for saving.
        if (!m_IsBought[type] && item.amount > 0) {
            --item.amount;
            changed.push_back(itemOf(type));
        }
    }
    // All purchases are charged in one sum, so the coin index enters the list once at most.
    if (m_SpentCoin > 0) {
        user->getItemDb(AdventureRules::ITEM_INDEX_COIN).amount -= m_SpentCoin;
        changed.push_back(AdventureRules::ITEM_INDEX_COIN);
    }
    // The sum is now off the record. Left standing, it would be subtracted a second time by
    // refreshFromRecord.
    m_SpentCoin = 0;
    m_IsBought = {false, false};
    CommonDb& common = user->getCommonDb();
    // Has to be compared before the copy below, after which both sides would be equal and no
    // change would be reported.
    const bool autoUseChanged =
        common.autoUseIngameItems[0] != m_IsAutoUse[0] || common.autoUseIngameItems[1] != m_IsAutoUse[1];
    common.autoUseIngameItems[0] = m_IsAutoUse[0];
    common.autoUseIngameItems[1] = m_IsAutoUse[1];
    user->setGameReadyPopupData(ticketTimeChanged, changed, autoUseChanged);

    if (LayerDebugView* view = MyApplication::ms_pSingleton != nullptr
                                   ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                   : nullptr) {
        view->outputDebugString(DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_OUT_GAME,
                                "onButtonStart() => dungeon_key(%s)", inGame->dungeonKey.c_str());
    }
    // The tutorial check for a new stage is made only while the stage is in the open state.
    if (stage != nullptr && stage->state == STAGE_STATE_OPEN) {
        TutorialManager::getInstance()->CheckTutorial(TUTORIAL_START_TYPE_READY_NEW_STAGE, inGame->dungeonKey,
                                                      false);
    }
    CEnv::getInstance()->getGameStatus()->_pauseOnResume = false;
    ChangeScene(ENUM_SCENE_INGAME);
}

// Gives up the bought and chosen items without a charge: coins set aside never left the record, so
// there is nothing to pay back. Only auto-use is handed over, with no ticket time and an empty
// list of changes.
void LayerAdventureReadyPopup::onButtonClose() {
    CommonDb& common = record()->getCommonDb();
    const bool autoUseChanged =
        common.autoUseIngameItems[0] != m_IsAutoUse[0] || common.autoUseIngameItems[1] != m_IsAutoUse[1];
    common.autoUseIngameItems[0] = m_IsAutoUse[0];
    common.autoUseIngameItems[1] = m_IsAutoUse[1];
    record()->setGameReadyPopupData(false, std::deque<int>(), autoUseChanged);
    // Blocks touches during the animation, so no button can start the stage or close the popup
    // again meanwhile.
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerAdventureReadyPopup::onButtonTicketInfo() {
    LayerBase::ArgumentMap arguments = {
        {"title_key", Util::Variant("TICKET_INFO_TITLE")},
        {"info_key", Util::Variant("TICKET_INFO_DESC")},
    };
    LayerManager::getInstance()->Show("LayerSimpleInfoPopup", &arguments, LAYER_ZORDER_PRIORITY_NORMAL);
}

void LayerAdventureReadyPopup::onButtonItemInfo() {
    LayerManager::getInstance()->Show("LayerIngameItemInfoPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
}

// Called from OnAniEnded and not from onButtonClose, so the popup stays up until its close
// animation has run.
void LayerAdventureReadyPopup::closePopup() {
    HidePopup(this, true);
}
