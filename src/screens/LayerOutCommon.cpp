/*
 * Draws the coin and ticket amounts, the ticket countdown and the titles, and turns button clicks
 * into popups, a scene message or a leaderboard request. Layout lookups are kept as pointers that
 * may be null, so the drawing methods test them before use. Amounts are read from the user's item
 * records at each refresh and not cached here. The leaderboard request is asynchronous: the click
 * stores a waiting status in the shared bridge, and a scheduled poll watches that status, then
 * releases the blocked screen.
 */
#include "screens/LayerOutCommon.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/CSoundManager.h"
#include "app/SceneBase.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "progress/CGPGBridge.h"
#include "progress/CUserManager.h"
#include "progress/LayerBaseGpgService.h"
#include "progress/QuestManager.h"
#include "progress/StateManager.h"
#include "progress/UserInfoManager.h"
#include "ui/LayerManager.h"
#include "ui/UiCommonSmallButton.h"
#include "ui/UiUtil.h"

namespace {

constexpr int kCoinItemIndex = 10;
constexpr int kTicketItemIndex = 12;
// Used just for the text after the slash; it does not limit the amount shown.
constexpr int kTicketCapacity = 5;
constexpr float kCountdownGap = 10.0f;
constexpr float kLeaderBoardPollInterval = 0.1f;
const char* const kLeaderBoardPollKey = "checkGpgLeaderBoardStatus";
const char* const kRankingBlocker = "onButtonRanking";

// An item without a record counts as 0, as does a missing user manager. Using find leaves the
// records untouched, where indexing a map could add an entry.
int itemAmount(int itemIndex) {
    CUserManager* user = CEnv::getInstance()->getUserManager();
    if (user == nullptr) {
        return 0;
    }
    const auto& items = user->getItemDb();
    const auto found = items.find(itemIndex);
    return found != items.end() ? found->second.amount : 0;
}

// Owning 3 tickets gives "3/5", and owning 7 gives "7/5", because the amount is not clamped.
std::string ticketText() {
    return formatA("%s/%d", UiUtil::convertNumberToStringWithComma(itemAmount(kTicketItemIndex)).c_str(),
                   kTicketCapacity);
}

void playButtonEffect() {
    if (CSoundManager* sound = CEnv::getInstance()->getSoundManager()) {
        sound->playEffect("global_btn_effect.mp3", false, 1.0f);
    }
}

void showShop(int highPriorityItemIndex) {
    LayerBase::ArgumentMap args;
    args["high_priority_item_index"] = Util::Variant(highPriorityItemIndex);
    LayerManager::getInstance()->Show("LayerShopPopup", &args, LAYER_ZORDER_PRIORITY_NORMAL);
}

void showNotice(const std::string& key) {
    LayerManager::getInstance()->ShowPopup(key, nullptr, nullptr, "UI_OK", "UI_CANCEL");
}

} // namespace

LayerOutCommon* LayerOutCommon::create() {
    return createAndInit<LayerOutCommon>();
}

LayerOutCommon::LayerOutCommon() {
    m_CsbPath = "common/outgame_common_bar.csb";
    m_HasTimeline = true;
}

void LayerOutCommon::SetupLayoutScene() {
    // Both tables are indexed by AssetUiType, so their order must follow the enum: gold first,
    // then ticket. The callback names must match those tested in OnBtnClick.
    static const char* const groupNames[ASSET_UI_TYPE_COUNT] = {"node_gold", "node_ticket"};
    static const char* const buyCallbacks[ASSET_UI_TYPE_COUNT] = {"gold", "ticket"};
    for (int type = 0; type < ASSET_UI_TYPE_COUNT; ++type) {
        AssetUi& asset = m_AssetUis[type];
        asset.group = getChildByName(groupNames[type]);
        // A layout without this group leaves the entry's labels unset, and the refresh methods
        // then skip them.
        if (asset.group == nullptr) {
            continue;
        }
        asset.group->setVisible(true);
        asset.valueLabel = asset.group->getChildByName<engine::ui::Text>("text_value");
        asset.remainedTimeLabel = asset.group->getChildByName<engine::ui::Text>("text_remained_time");
        if (asset.remainedTimeLabel != nullptr) {
            asset.remainedTimeLabel->setString("");
        }
        asset.buyButton = asset.group->getChildByName<engine::ui::Button>("btn_buy");
        SetButtonClickCallback(asset.buyButton, buyCallbacks[type], engine::Value());
    }
    m_BackButton = getChildByName<engine::ui::Button>("btn_back");
    SetButtonClickCallback(m_BackButton, "back", engine::Value());
    m_TitleLabel = getChildByName<engine::ui::Text>("text_title");
    m_MainTitleLabel = getChildByName<engine::ui::Text>("text_main_title");
    m_SubTitleLabel = getChildByName<engine::ui::Text>("text_sub_title");

    // Gives an empty pointer when the layout lacks the node. The name is captured by value because
    // the click callback outlives this call.
    auto makeIconButton = [this](const char* nodeName, const char* icon, const std::string& callbackName) {
        engine::Node* node = getChildByName(nodeName);
        if (node == nullptr) {
            return std::shared_ptr<UiCommonSmallButton>();
        }
        auto button = UiCommonSmallButton::create(node);
        button->setIconImage(icon);
        // Keeps a touch on the icon from also reaching what lies beneath it.
        button->setSwallowTouches(true);
        button->setClickCallback(this, [this, callbackName](engine::Ref* sender) {
            OnBtnClick(sender, callbackName, engine::Value());
        });
        return button;
    };
    m_ShopButton = makeIconButton("csb_btn_shop", "Shop2.png", "shop");
    m_AchievementButton = makeIconButton("csb_btn_achievement", "Achievement.png", "achievement");
    m_RankingButton = makeIconButton("csb_btn_ranking", "Ranking3.png", "ranking");

    m_GiftMark = getChildByName("csb_gift_mark_loop");
    if (m_GiftMark != nullptr) {
        // The loop keeps playing while the mark is hidden; InvalidateGiftMark switches just the
        // visibility.
        m_GiftMark->setVisible(false);
        if (engine::ActionTimeline* loop = GetActionTimelineByNode(m_GiftMark)) {
            loop->play("loop", true);
        }
    }
    SetAnimationEndCallFunc("show", this, "");
}

// Refreshes the amounts and the gift mark. The countdown is left alone; that is updateTicket's
// work.
void LayerOutCommon::Invalidate() {
    if (m_AssetUis[ASSET_UI_TYPE_GOLD].valueLabel != nullptr) {
        m_AssetUis[ASSET_UI_TYPE_GOLD].valueLabel->setString(
            UiUtil::convertNumberToStringWithComma(itemAmount(kCoinItemIndex)));
    }
    if (m_AssetUis[ASSET_UI_TYPE_TICKET].valueLabel != nullptr) {
        m_AssetUis[ASSET_UI_TYPE_TICKET].valueLabel->setString(ticketText());
    }
    InvalidateGiftMark();
}

void LayerOutCommon::InvalidateGiftMark() {
    if (m_GiftMark == nullptr) {
        return;
    }
    std::shared_ptr<QuestManager> quests = UserInfoManager::getInstance()->getQuestManager();
    // Without a quest manager the mark is hidden, the same as with no reward waiting.
    m_GiftMark->setVisible(quests != nullptr && quests->hasWaitingQuestToGetReward(QUEST_CATEGORY_1));
}

void LayerOutCommon::SetVisibleBackBtn(bool visible) {
    if (m_BackButton != nullptr) {
        m_BackButton->setVisible(visible);
    }
}

void LayerOutCommon::SetBackButtonEnabled(bool enabled) {
    if (m_BackButton != nullptr) {
        m_BackButton->setEnabled(enabled);
    }
}

void LayerOutCommon::SetPlusButtonEnabled(AssetUiType type, bool enabled) {
    if (type >= 0 && type < ASSET_UI_TYPE_COUNT) {
        // Sets a flag and leaves the button itself touchable: a click still plays its sound, and
        // OnBtnClick then skips the shop. The range check keeps the index inside the array.
        m_AssetUis[type].isBuyEnabled = enabled;
    }
}

void LayerOutCommon::SetAssetUiVisible(AssetUiType type, bool visible) {
    if (type >= 0 && type < ASSET_UI_TYPE_COUNT && m_AssetUis[type].group != nullptr) {
        m_AssetUis[type].group->setVisible(visible);
    }
}

void LayerOutCommon::SetTitle(const std::string& title, const std::string& subTitle,
                              const engine::Color4B& color) {
    // The subtitle alone decides the mode: an empty one selects the single title label, any other
    // text the main and subtitle pair. The colour applies to the subtitle, so it has no effect in
    // single-line mode.
    const bool twoLines = !subTitle.empty();
    if (twoLines && m_MainTitleLabel != nullptr && m_SubTitleLabel != nullptr) {
        m_MainTitleLabel->setString(title);
        m_SubTitleLabel->setString(subTitle);
        m_SubTitleLabel->setTextColor(color);
    }
    if (!twoLines && m_TitleLabel != nullptr) {
        m_TitleLabel->setString(title);
    }
    // Visibility is set on all three labels at each call, so that switching between modes hides
    // the text of the previous one.
    if (m_MainTitleLabel != nullptr) {
        m_MainTitleLabel->setVisible(twoLines);
    }
    if (m_SubTitleLabel != nullptr) {
        m_SubTitleLabel->setVisible(twoLines);
    }
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->setVisible(!twoLines);
    }
}

void LayerOutCommon::Show() {
    // The countdown is brought up to date before the bar starts to appear, so the animation does
    // not begin with an old time.
    updateTicket();
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerOutCommon::updateTicket() {
    AssetUi& ticket = m_AssetUis[ASSET_UI_TYPE_TICKET];
    const int remained = UserInfoManager::getInstance()->getRemainedTicketGetTime();
    // No time left means no countdown: the label is hidden and the count is redrawn. While time
    // remains, the count's text is not touched here.
    if (remained < 1) {
        if (ticket.remainedTimeLabel != nullptr) {
            ticket.remainedTimeLabel->setVisible(false);
        }
        if (ticket.valueLabel != nullptr) {
            ticket.valueLabel->setString(ticketText());
        }
        return;
    }
    if (ticket.remainedTimeLabel == nullptr) {
        return;
    }
    // Minutes are not folded into hours and seconds are padded to two digits: 125 gives "2:05" and
    // 3600 gives "60:00".
    ticket.remainedTimeLabel->setString(formatA("%d:%02d", remained / 60, remained % 60));
    ticket.remainedTimeLabel->setVisible(true);
    if (ticket.valueLabel != nullptr) {
        // The count's width changes with its text, so the countdown is placed from its right edge:
        // an edge at 80 puts it at 90. Both labels sit in the same group, so they share
        // coordinates.
        const engine::Rect box = ticket.valueLabel->getBoundingBox();
        ticket.remainedTimeLabel->setPositionX(box.getMaxX() + kCountdownGap);
    }
}

bool LayerOutCommon::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                const engine::Value& value) {
    // A click the base has taken must not trigger a second action here.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "back") {
        playButtonEffect();
        // The bar does not navigate by itself; it leaves the reaction to the scene.
        SendSceneMessage(Util::String("BACK_BUTTON_CLICK"));
    } else if (callbackName == "gold" || callbackName == "ticket") {
        playButtonEffect();
        const AssetUiType type = callbackName == "gold" ? ASSET_UI_TYPE_GOLD : ASSET_UI_TYPE_TICKET;
        if (m_AssetUis[type].isBuyEnabled) {
            // The item index tells the shop which item to favour: 10 from the gold button, 12 from
            // the ticket button. The plain shop button passes none.
            showShop(type == ASSET_UI_TYPE_GOLD ? kCoinItemIndex : kTicketItemIndex);
        }
    } else if (callbackName == "shop") {
        LayerManager::getInstance()->Show("LayerShopPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
    } else if (callbackName == "achievement") {
        LayerManager::getInstance()->Show("LayerAchievementPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
    } else if (callbackName == "ranking") {
        onButtonRanking();
    }
    return false;
}

void LayerOutCommon::OnAniEnded(const std::string& name) {
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    }
}

void LayerOutCommon::onButtonRanking() {
    const float cooldown = CEnv::getInstance()->getGameStatus()->_rankingCooldown;
    if (cooldown > 0.0f) {
        // Adding 1 before cutting off the fraction keeps the notice from saying 0 seconds: 0.4
        // shows 1 and 2.3 shows 3.
        LayerManager::getInstance()->ShowPopup("touch_in_about_n_sec", static_cast<int>(cooldown + 1.0f),
                                               nullptr, nullptr, "UI_OK", "UI_CANCEL");
        return;
    }
    SetVisibleNetworkingLayer(true);
    SetTouchBlockerVisible(true, kRankingBlocker);
    CGPGBridge* bridge = CGPGBridge::getInstance();
    // Must precede the request. Set afterwards, it could overwrite an answer that had already
    // come, and a result left from an earlier request would be taken for this one.
    bridge->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_WAITING_RESPONSE);
    // Without a games service, or without a games-service screen under the bar, no answer would ever
    // come and the screen would stay blocked: that is the failure at once.
    auto* gpgLayer = _currentScene != nullptr
                         ? dynamic_cast<LayerBaseGpgService*>(_currentScene->GetMainLayer())
                         : nullptr;
    if (gpgLayer != nullptr && StateManager::GetGameServices() != nullptr) {
        gpgLayer->gpgShowLeaderBoardAll();
    } else {
        bridge->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_SHOW_FAIL);
    }
    // The immediate failure also ends through this poll, so the notice and the unblocking are
    // handled in one place. The key is what lets the poll be stopped.
    schedule([this](float dt) { checkGpgLeaderBoardStatus(dt); }, kLeaderBoardPollInterval,
             kLeaderBoardPollKey);
}

void LayerOutCommon::checkGpgLeaderBoardStatus(float) {
    CGPGBridge* bridge = CGPGBridge::getInstance();
    const enGpgLeaderBoardStatus status = bridge->getLeaderBoardStatus();
    // Any status other than success or failure means the answer is still pending, so the poll runs
    // again after 0.1 seconds.
    if (status != GPG_LEADER_BOARD_STATUS_SHOW_SUCCESS && status != GPG_LEADER_BOARD_STATUS_SHOW_FAIL) {
        return;
    }
    unschedule(kLeaderBoardPollKey);
    // The result was copied into a local first, so resetting the shared status does not lose it
    // for the failure check below.
    bridge->setLeaderBoardStatus(GPG_LEADER_BOARD_STATUS_NORMAL);
    if (status == GPG_LEADER_BOARD_STATUS_SHOW_FAIL) {
        showNotice("failed_to_show_rankings");
    }
    // Undoes both things onButtonRanking raised, after success and failure alike.
    SetVisibleNetworkingLayer(false);
    SetTouchBlockerVisible(false, kRankingBlocker);
}
