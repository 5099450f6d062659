/*
 * Builds and fills one achievement row of a list. The row costs only a hidden placeholder until
 * loadResource clones the template into it, and from then on refreshData redraws it from the
 * quest. The quest and the button callback have to be set before loadResource, which uses both.
 * The quest is held by shared pointer, so changes made to it elsewhere appear at the next
 * refreshData.
 */
#include "screens/ListItemAchievement.h"

#include "app/GameStop.h"
#include "data/DataQuest.h"
#include "data/ResourceManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtil.h"
#include "progress/QuestManager.h"
#include "ui/ItemIcon.h"
#include "ui/UiAssert.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiUtil.h"

#include <utility>

namespace {

const char* const kLongButtonCsb = "common/ui_component/long_button.csb";
constexpr int kButtonTag = 7302;

// Returns null if the layout cannot be loaded. Without a holder the node is returned unattached
// and without its timeline.
engine::Node* loadButtonInto(engine::Node* holder) {
    engine::Node* node = engine::CsbLoader::createNode(kLongButtonCsb);
    if (node == nullptr || holder == nullptr) {
        return node;
    }
    holder->addChild(node);
    // The timeline is run on the node and at once held at frame 0, so the button rests in its
    // first frame instead of playing.
    if (engine::ActionTimeline* timeline = engine::CsbLoader::createTimeline(kLongButtonCsb)) {
        node->setTag(kButtonTag);
        timeline->setTag(kButtonTag);
        node->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return node;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: an empty one matches at every position and the
// loop would never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::string::size_type at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Steps are stored from 0 and shown from 1. With step 2 and completeValue 50, "Stage [step]:
// [value]" becomes "Stage 3: 50". The inserted texts are plain numbers, so one replacement cannot
// create a marker for the next.
std::string fillQuestText(const std::string& text, const DataQuest& row) {
    std::string filled = replaceAll(text, "[step]", formatA("%d", row.step + 1));
    filled = replaceAll(filled, "[arg]", formatA("%d", row.completeArg));
    return replaceAll(filled, "[value]", formatA("%d", row.completeValue));
}

} // namespace

ListItemAchievement::ListItemAchievement(engine::Node* placeholder, LayerBase* owner)
    : m_Owner(owner), m_Placeholder(placeholder) {
    if (m_Placeholder != nullptr) {
        // Stays hidden until loadResource has a template to fill it with.
        m_Placeholder->setVisible(false);
    }
}

ListItemAchievement::~ListItemAchievement() = default;

// Only stores the quest; the widgets keep their old contents until refreshData runs.
void ListItemAchievement::setData(std::shared_ptr<QuestInfo> quest) {
    m_Quest = std::move(quest);
}

// The callback is handed to the button once, when the button is made, so setting it after that has
// no effect on an existing row.
void ListItemAchievement::presetCompleteButtonCallback(ClickCallback callback) {
    m_CompleteCallback = std::move(callback);
}

int ListItemAchievement::getQuestDataKey() const {
    // Valid keys start at 1, which leaves 0 free as the result when there is no quest.
    if (m_Quest == nullptr || m_Quest->questKey < 1) {
        GameStop::Stop("an achievement row without a quest");
        return 0;
    }
    return m_Quest->questKey;
}

void ListItemAchievement::loadResource(engine::ui::Widget* itemTemplate) {
    // The row is built once, while later calls only refresh it. A call without a template leaves
    // m_IsMade false, so a later call can still build the row.
    if (!m_IsMade && m_Placeholder != nullptr && itemTemplate != nullptr) {
        m_IsMade = true;
        m_Placeholder->setVisible(true);
        // Each row gets its own copy, which leaves the template free for the other rows.
        engine::ui::Widget* row = itemTemplate->clone();
        m_Placeholder->addChild(row);
        m_TitleText = row->getChildByName<engine::ui::Text>("text_title");
        m_ScoreText = row->getChildByName<engine::ui::Text>("text_score");
        m_DescText = row->getChildByName<engine::ui::Text>("text_desc");
        m_ProgressText = row->getChildByName<engine::ui::Text>("text_progress");
        m_ProgressBar = row->getChildByName<engine::ui::LoadingBar>("progress_bar");
        if (m_ProgressBar != nullptr) {
            m_ProgressBar->setPercent(0.0f);
        }
        if (engine::Node* icon = row->getChildByName("csb_reward_icon")) {
            m_RewardIcon = ItemIcon::create(icon);
        }
        if (engine::Node* holder = row->getChildByName("layout_complete_button")) {
            if (engine::Node* button = loadButtonInto(holder)) {
                m_CompleteButton = UiCommonLongButton::create(button);
                UI_ASSERT(static_cast<bool>(m_CompleteCallback), "an achievement row without a callback");
                m_CompleteButton->setClickCallback(m_Owner, m_CompleteCallback);
            }
        }
    }
    refreshData();
    m_IsLoaded = true;
}

// Can be called repeatedly. Without a quest or its data row it leaves the widgets untouched, and a
// widget the template lacks is skipped.
void ListItemAchievement::refreshData() {
    if (m_Quest == nullptr || m_Quest->row == nullptr) {
        return;
    }
    const QuestInfo& quest = *m_Quest;
    const DataQuest& row = *quest.row;
    if (m_TitleText != nullptr) {
        m_TitleText->setString(fillQuestText(row.title_g.AsStdString(), row));
    }
    if (m_ScoreText != nullptr) {
        m_ScoreText->setString(formatA("%d", row.score));
    }
    if (m_DescText != nullptr) {
        m_DescText->setString(fillQuestText(row.desc_g.AsStdString(), row));
    }
    if (m_ProgressText != nullptr) {
        // A finished quest shows "MAX" in place of its counts.
        m_ProgressText->setString(
            quest.state == QUEST_STATE_FINISHED
                ? std::string("MAX")
                : formatA("%s / %s", UiUtil::convertNumberToStringWithComma(quest.value).c_str(),
                          UiUtil::convertNumberToStringWithComma(row.completeValue).c_str()));
    }
    if (m_ProgressBar != nullptr) {
        // The casts keep the fraction: 30 of 120 gives 0.25 and so 25 percent. A target of 0
        // counts as no progress, which avoids a division by zero.
        const float percent = row.completeValue != 0 ? static_cast<float>(quest.value) /
                                                           static_cast<float>(row.completeValue) * 100.0f
                                                     : 0.0f;
        // The value is not clamped, so the quest's progress has to stay within its target: 130 of
        // 120 would give about 108 and trip this check.
        UI_ASSERT(percent >= 0.0f && percent <= 100.0f, "a quest progress outside 0 to 100");
        m_ProgressBar->setPercent(percent);
    }
    if (m_RewardIcon != nullptr) {
        m_RewardIcon->setItemNameVisible(false);
        m_RewardIcon->setData(row.rewardType, row.rewardAmount);
    }
    if (m_CompleteButton != nullptr) {
        if (m_CompleteButton->getButton() != nullptr) {
            // Only a quest waiting for its reward can be tapped. One still in progress shows the
            // same "UI_GET_REWARD" text on a disabled button, and a finished one is disabled with
            // "UI_COMPLETED".
            m_CompleteButton->getButton()->setEnabled(quest.state == QUEST_STATE_REWARD_WAITING);
        }
        m_CompleteButton->setButtonText(ResourceManager::GetUiString(
            quest.state == QUEST_STATE_FINISHED ? "UI_COMPLETED" : "UI_GET_REWARD"));
    }
}
