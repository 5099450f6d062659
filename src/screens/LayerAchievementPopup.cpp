/*
 * Lists the quests of one category as rows and lets the player take their rewards. Entering,
 * resuming and the refresh message all lead to refreshListview, which sorts the quests by state,
 * binds them to rows in order and loads the first few; scrolling loads the rest. A click on a row
 * and the tutorial message both end in onButtonReceiveReward, which asks the quest model for the
 * reward and then sends the refresh message back to the scene. Named touch blockers cover the
 * show, the close and the time between a reward and its refresh, and each has to be lifted under
 * the name it was raised with.
 */
#include "screens/LayerAchievementPopup.h"

#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "data/DataQuestList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/ListView.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "progress/CUserManager.h"
#include "progress/LayerBaseGpgService.h"
#include "progress/QuestManager.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "screens/ListItemAchievement.h"
#include "services/settings/Settings.h"
#include "ui/UiAssert.h"
#include "ui/UiCloseButton.h"
#include "ui/UiUtil.h"

#include <cstdlib>

namespace {

// The leading digits of a text; none gives 0.
int leadingInt(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

LayerAchievementPopup* LayerAchievementPopup::create() {
    return createAndInit<LayerAchievementPopup>();
}

LayerAchievementPopup::LayerAchievementPopup()
    : m_List("out_game/achievement_list_item.csb", "csb_reward_icon") {
    m_CsbPath = "out_game/achievement_popup.csb";
    m_HasTimeline = true;
}

LayerAchievementPopup::~LayerAchievementPopup() = default;

void LayerAchievementPopup::SetupLayoutScene() {
    m_ListView =
        m_List.setUp(GetRootNode(), [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
            onScrollViewEvent(sender, type);
        });
    m_CloseButton = PopupRowList::makeCloseButton(GetRootNode(), this);
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerAchievementPopup::OnEnter() {
    // onButtonClose raises this blocker and the end of the close animation does not lift it, so it
    // is lifted here in case the same popup is entered again.
    SetTouchBlockerVisible(false, "close");
    SetupTooltips();
    if (m_ListView != nullptr) {
        m_ListView->jumpToTop();
    }
    refreshListview();
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerAchievementPopup::OnResume() {
    OnResumeTooltip();
    if (m_ListView != nullptr) {
        // refreshListview loads only the first rows, so the view goes back to the top, where those
        // rows are.
        m_ListView->jumpToTop();
    }
    refreshListview();
}

bool LayerAchievementPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                       const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
        return false;
    }
    if (callbackName == "receive_reward") {
        onButtonReceiveReward(value.asInt());
        return true;
    }
    return false;
}

void LayerAchievementPopup::onButtonClose() {
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerAchievementPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
        TutorialManager::PostTutorialStepEndMessage("SHOW_ACHIEVEMENT_POPUP");
    } else if (name == "close") {
        HidePopup(this, true);
    }
}

bool LayerAchievementPopup::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (message == nullptr) {
        return false;
    }
    if (message->CheckId(ActionGame::NotifyCommonMessage::Id)) {
        const auto& notify = static_cast<const ActionGame::NotifyCommonMessage&>(*message);
        if (!(notify.m_Text == "refresh_quest_listview")) {
            return false;
        }
        // Lifts the blocker that onButtonReceiveReward raised after a granted reward.
        SetTouchBlockerVisible(false, "receive_reward");
        if (m_ListView != nullptr) {
            m_ListView->jumpToTop();
        }
        refreshListview();
        return true;
    }
    if (message->CheckId(ActionGame::NotifyTutorialMessage::Id)) {
        const auto& tutorial = static_cast<const ActionGame::NotifyTutorialMessage&>(*message);
        if (!(tutorial.m_Text == "GET_ACHIEVEMENT_REWARD")) {
            return false;
        }
        const std::string argument =
            tutorial.m_Args.Size() > 0 ? tutorial.m_Args[0].GetString() : std::string();
        // The argument is a row position in the list, not a quest key. Without an argument the
        // first row is taken.
        onButtonReceiveReward(leadingInt(argument));
        TutorialManager::PostTutorialStepEndMessage("GET_ACHIEVEMENT_REWARD");
        return true;
    }
    return false;
}

void LayerAchievementPopup::refreshListview() {
    // Rows are kept over refreshes and bound again. With 8 rows and 6 quests, rows 0 to 5 get new
    // data and rows 6 and 7 stay cleared.
    for (const auto& row : m_Rows) {
        row->clear();
    }
    std::shared_ptr<QuestManager::QuestMap> quests =
        UserInfoManager::getInstance()->getQuestManager()->getQuestInfos(m_QuestCategory);
    std::vector<std::shared_ptr<QuestInfo>> byState[3];
    if (quests != nullptr) {
        for (const auto& [key, quest] : *quests) {
            // The state is used as an index into the three buckets, so a value outside 0 to 2 must
            // not get past this check.
            if (quest->state < 0 || quest->state > 2) {
                GameStop::Stop("a quest state above 2");
                return;
            }
            byState[quest->state].push_back(quest);
        }
    }
    if (m_ListView == nullptr) {
        return;
    }
    // The holder comes off before rows are appended and goes back after the last one, so that it
    // stays at the bottom.
    m_List.detachBottomHolder("achievement list");
    size_t i = 0;
    for (int state : {QUEST_STATE_REWARD_WAITING, QUEST_STATE_RUNNING, QUEST_STATE_FINISHED}) {
        for (const auto& quest : byState[state]) {
            engine::ui::Widget* clone = i >= m_Rows.size() ? m_List.appendRow() : nullptr;
            if (clone != nullptr) {
                auto row = std::make_shared<ListItemAchievement>(clone, this);
                const int index = static_cast<int>(i);
                // The callback captures the row's position and not its quest, because a refresh
                // can give the row another quest. The key is looked up at the click.
                row->presetCompleteButtonCallback([this, index](engine::Ref* sender) {
                    OnBtnClick(sender, "receive_reward", engine::Value(index));
                });
                m_Rows.push_back(row);
            }
            if (i >= m_Rows.size()) {
                break;
            }
            m_Rows[i]->setData(quest);
            // The remaining rows have their data now but load their resources only when
            // updateListview reaches them.
            if (i < static_cast<size_t>(kRowsLoadedAtOnce) && !m_Rows[i]->isResourceLoaded()) {
                m_Rows[i]->loadResource(m_List.rowTemplate());
            }
            ++i;
        }
    }
    m_List.attachBottomHolder();
    UiUtil::autoInstallConstLabel(this);
}

void LayerAchievementPopup::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender == m_ListView && type == engine::ui::ScrollView::EventType::SCROLLING) {
        updateListview();
    }
}

void LayerAchievementPopup::updateListview() {
    // The callback answers false for a row that was loaded before, and true for one it has just
    // loaded or for an index past the last row.
    m_List.fillUpwardFromBottom([this](size_t row) {
        if (row >= m_Rows.size()) {
            return true;
        }
        if (m_Rows[row]->isResourceLoaded()) {
            return false;
        }
        m_Rows[row]->loadResource(m_List.rowTemplate());
        return true;
    });
}

void LayerAchievementPopup::onButtonReceiveReward(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_Rows.size()) {
        GameStop::Stop("an achievement row index outside the rows");
        return;
    }
    const int key = m_Rows[static_cast<size_t>(row)]->getQuestDataKey();
    if (UserInfoManager::getInstance()->getQuestManager()->onReceivedQuestReward(key)) {
        // The blocker goes up before the message is sent, since handling that message takes it
        // down. In the other order, a message delivered at once would leave the popup blocked.
        SetTouchBlockerVisible(true, "receive_reward");
        auto message = ActionGame::NotifyCommonMessage::Create();
        message->m_Text = Util::String("refresh_quest_listview");
        MyApplication::SendSceneMessage(message);
        if (SceneBase* scene = MyApplication::GetCurrentScene()) {
            scene->UpdateAllAssetLayers();
        }
    }
    // Runs even when no reward was granted; the sum is worked out anew from all quests, so sending
    // it again adds nothing twice.
    submitAchievementScoreToLeaderBoard();
}

void LayerAchievementPopup::submitAchievementScoreToLeaderBoard() {
    std::shared_ptr<QuestManager::QuestMap> quests =
        UserInfoManager::getInstance()->getQuestManager()->getQuestInfos(m_QuestCategory);
    long sum = 0;
    if (quests != nullptr) {
        for (const auto& [key, quest] : *quests) {
            // Only steps whose reward was taken count. A finished quest at step 3 counts up to 3,
            // while a running or waiting one at step 3 counts up to 2. At step 0 that gives -1,
            // and the quest is skipped.
            const int n = quest->state == QUEST_STATE_FINISHED ? quest->step : quest->step - 1;
            if (n >= 0) {
                sum +=
                    ResourceManager::getInstance()->m_DataQuestList->getCumulativeScore(quest->questKey, n);
            }
        }
    }
    SceneBase* scene = MyApplication::GetCurrentScene();
    // The score goes through the current scene's service layer; without a scene or layer nothing
    // is submitted.
    LayerBaseGpgService* games = scene != nullptr ? scene->getGpgLayer() : nullptr;
    if (games == nullptr) {
        return;
    }
    const services::Settings* settings = CUserManager::getServiceSettings();
    games->gpgSubmitScore(settings != nullptr ? settings->leaderboards().questScore : std::string(), sum);
}
