#include "screens/LayerAchievementPopup.h"

#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "data/DataQuestList.h"
#include "data/ResourceManager.h"
#include "engine/layout/CsbLoader.h"
#include "engine/widgets/Layout.h"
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

engine::ui::Widget* makeRowTemplate() {
    engine::Node* root = engine::CsbLoader::createNode("out_game/achievement_list_item.csb");
    auto* back = root != nullptr ? root->getChildByName<engine::ui::Widget>("back") : nullptr;
    if (back == nullptr) {
        UI_ASSERT(false, "the achievement row layout has no back panel");
        return nullptr;
    }
    if (engine::Node* embedded = back->getChildByName("csb_reward_icon")) {
        engine::Node* parent = embedded->getParent();
        engine::Node* iconBack = embedded->getChildByName("back");
        if (parent != nullptr && iconBack != nullptr) {
            iconBack->retain();
            iconBack->removeFromParent();
            iconBack->setName("csb_reward_icon");
            iconBack->setPosition(embedded->getPosition());
            embedded->removeFromParent();
            parent->addChild(iconBack);
            iconBack->release();
        }
    }
    engine::ui::Widget* copy = back->clone();
    copy->retain();
    return copy;
}

ssize_t bottommostVisibleIndex(engine::ui::ListView* list) {
    const float innerY = list->getInnerContainerPosition().y;
    ssize_t found = -1;
    const std::vector<engine::ui::Widget*> items = list->getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Rect box = items[i]->getBoundingBox();
        if (box.origin.y + box.size.height + innerY > 0.0f) {
            found = static_cast<ssize_t>(i);
        }
    }
    return found;
}

// The leading digits of a text; none gives 0.
int leadingInt(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

LayerAchievementPopup* LayerAchievementPopup::create() {
    return createAndInit<LayerAchievementPopup>();
}

LayerAchievementPopup::LayerAchievementPopup() {
    m_CsbPath = "out_game/achievement_popup.csb";
    m_HasTimeline = true;
    m_RowTemplate = makeRowTemplate();
}

LayerAchievementPopup::~LayerAchievementPopup() {
    for (engine::Ref* kept :
         {static_cast<engine::Ref*>(m_RowTemplate), static_cast<engine::Ref*>(m_TopHolder),
          static_cast<engine::Ref*>(m_BottomHolder), static_cast<engine::Ref*>(m_RowPlaceholder)}) {
        if (kept != nullptr) {
            kept->release();
        }
    }
}

void LayerAchievementPopup::SetupLayoutScene() {
    m_ListView = GetRootNode()->getChildByName<engine::ui::ListView>("listview");
    if (m_ListView != nullptr) {
        m_ListView->setScrollBarWidth(0);
        m_ListView->addEventListener(static_cast<engine::ui::ScrollView::ccScrollViewCallback>(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
                onScrollViewEvent(sender, type);
            }));
        for (engine::ui::Widget* item : m_ListView->getItems()) {
            if (item->getName() == "top_holder" && m_TopHolder == nullptr) {
                m_TopHolder = item->clone();
                m_TopHolder->retain();
            } else if (item->getName() == "bottom_holder" && m_BottomHolder == nullptr) {
                m_BottomHolder = item->clone();
                m_BottomHolder->retain();
            } else if (m_RowPlaceholder == nullptr) {
                m_RowPlaceholder = engine::ui::Layout::create();
                m_RowPlaceholder->setContentSize(item->getContentSize());
                m_RowPlaceholder->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
                m_RowPlaceholder->retain();
            }
        }
        m_ListView->removeAllItems();
        if (m_TopHolder != nullptr) {
            m_ListView->insertCustomItem(m_TopHolder->clone(), 0);
        }
        if (m_BottomHolder != nullptr) {
            m_ListView->pushBackCustomItem(m_BottomHolder->clone());
        }
    }
    if (engine::Node* node = GetRootNode()->getChildByName("csb_close_button")) {
        m_CloseButton = UiCloseButton::create(node);
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerAchievementPopup::OnEnter() {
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
        onButtonReceiveReward(leadingInt(argument));
        TutorialManager::PostTutorialStepEndMessage("GET_ACHIEVEMENT_REWARD");
        return true;
    }
    return false;
}

void LayerAchievementPopup::refreshListview() {
    for (const auto& row : m_Rows) {
        row->clear();
    }
    std::shared_ptr<QuestManager::QuestMap> quests =
        UserInfoManager::getInstance()->getQuestManager()->getQuestInfos(m_QuestCategory);
    std::vector<std::shared_ptr<QuestInfo>> byState[3];
    if (quests != nullptr) {
        for (const auto& [key, quest] : *quests) {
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
    if (m_BottomHolder != nullptr) {
        const std::vector<engine::ui::Widget*> items = m_ListView->getItems();
        UI_ASSERT(!items.empty() && items.back()->getName() == "bottom_holder",
                  "the achievement list does not end with its bottom holder");
        if (!items.empty()) {
            m_ListView->removeLastItem();
        }
    }
    size_t i = 0;
    for (int state : {QUEST_STATE_REWARD_WAITING, QUEST_STATE_RUNNING, QUEST_STATE_FINISHED}) {
        for (const auto& quest : byState[state]) {
            if (i >= m_Rows.size() && m_RowPlaceholder != nullptr) {
                engine::ui::Widget* clone = m_RowPlaceholder->clone();
                m_ListView->pushBackCustomItem(clone);
                auto row = std::make_shared<ListItemAchievement>(clone, this);
                const int index = static_cast<int>(i);
                row->presetCompleteButtonCallback([this, index](engine::Ref* sender) {
                    OnBtnClick(sender, "receive_reward", engine::Value(index));
                });
                m_Rows.push_back(row);
            }
            if (i >= m_Rows.size()) {
                break;
            }
            m_Rows[i]->setData(quest);
            if (i < static_cast<size_t>(kRowsLoadedAtOnce) && !m_Rows[i]->isResourceLoaded()) {
                m_Rows[i]->loadResource(m_RowTemplate);
            }
            ++i;
        }
    }
    if (m_BottomHolder != nullptr) {
        m_ListView->pushBackCustomItem(m_BottomHolder->clone());
    }
    UiUtil::autoInstallConstLabel(this);
}

void LayerAchievementPopup::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender == m_ListView && type == engine::ui::ScrollView::EventType::SCROLLING) {
        updateListview();
    }
}

void LayerAchievementPopup::updateListview() {
    if (m_ListView == nullptr) {
        return;
    }
    ssize_t k = bottommostVisibleIndex(m_ListView);
    if (k < 0) {
        return;
    }
    const ssize_t count = static_cast<ssize_t>(m_ListView->getItems().size());
    if (k == count - 1 && m_BottomHolder != nullptr) {
        --k;
    }
    const ssize_t first = m_TopHolder != nullptr ? 1 : 0;
    for (; k >= first; --k) {
        const size_t row = static_cast<size_t>(k - first);
        if (row >= m_Rows.size()) {
            continue;
        }
        if (m_Rows[row]->isResourceLoaded()) {
            break;
        }
        m_Rows[row]->loadResource(m_RowTemplate);
    }
}

void LayerAchievementPopup::onButtonReceiveReward(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_Rows.size()) {
        GameStop::Stop("an achievement row index outside the rows");
        return;
    }
    const int key = m_Rows[static_cast<size_t>(row)]->getQuestDataKey();
    if (UserInfoManager::getInstance()->getQuestManager()->onReceivedQuestReward(key)) {
        SetTouchBlockerVisible(true, "receive_reward");
        auto message = ActionGame::NotifyCommonMessage::Create();
        message->m_Text = Util::String("refresh_quest_listview");
        MyApplication::SendSceneMessage(message);
        if (SceneBase* scene = MyApplication::GetCurrentScene()) {
            scene->UpdateAllAssetLayers();
        }
    }
    submitAchievementScoreToLeaderBoard();
}

void LayerAchievementPopup::submitAchievementScoreToLeaderBoard() {
    std::shared_ptr<QuestManager::QuestMap> quests =
        UserInfoManager::getInstance()->getQuestManager()->getQuestInfos(m_QuestCategory);
    long sum = 0;
    if (quests != nullptr) {
        for (const auto& [key, quest] : *quests) {
            const int n = quest->state == QUEST_STATE_FINISHED ? quest->step : quest->step - 1;
            if (n >= 0) {
                sum +=
                    ResourceManager::getInstance()->m_DataQuestList->getCumulativeScore(quest->questKey, n);
            }
        }
    }
    SceneBase* scene = MyApplication::GetCurrentScene();
    LayerBaseGpgService* games = scene != nullptr ? scene->getGpgLayer() : nullptr;
    if (games == nullptr) {
        return;
    }
    const services::Settings* settings = CUserManager::getServiceSettings();
    games->gpgSubmitScore(settings != nullptr ? settings->leaderboards().questScore : std::string(), sum);
}
