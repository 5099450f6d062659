#pragma once

#include "engine/widgets/ScrollView.h"
#include "progress/ProgressTypes.h"
#include "screens/PopupRowList.h"
#include "ui/LayerBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Ref;
namespace ui {
class Layout;
class ListView;
class Widget;
} // namespace ui
} // namespace engine

class ListItemAchievement;
class UiCloseButton;

// The list of the player's quests, shown as achievements: rewards waiting first, then running quests,
// then finished ones. A row's button takes its reward through the quest model, after which the list,
// the asset counters and the quest-score leaderboard are refreshed. Rows are filled lazily, the first
// five at once and the others as scrolling brings them into view.
class LayerAchievementPopup : public LayerBase {
public:
    // Rows filled when the list opens or is refreshed.
    static constexpr int kRowsLoadedAtOnce = 5;

    static LayerAchievementPopup* create();
    ~LayerAchievementPopup() override;

    void SetupLayoutScene() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // "refresh_quest_listview", and the tutorial's "GET_ACHIEVEMENT_REWARD".
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void OnResume() override;
    void OnEnter() override;

    void refreshListview();
    void updateListview();
    void onButtonClose();
    void onButtonReceiveReward(int row);
    void submitAchievementScoreToLeaderBoard();
    // Scrolling fills the rows that come into view.
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

protected:
    // Prepares the row template from the list-item layout.
    LayerAchievementPopup();
    friend class LayerBase;

private:
    PopupRowList m_List;
    engine::ui::ListView* m_ListView = nullptr;
    std::vector<std::shared_ptr<ListItemAchievement>> m_Rows;
    QuestCategory m_QuestCategory = QUEST_CATEGORY_1;
    std::shared_ptr<UiCloseButton> m_CloseButton;
};
