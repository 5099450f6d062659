#pragma once

#include <functional>
#include <memory>

namespace engine {
class Node;
class Ref;
namespace ui {
class LoadingBar;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class ItemIcon;
class LayerBase;
class UiCommonLongButton;
struct QuestInfo;

// One quest row of the achievements list: title, description, score, progress and reward, and a
// button that takes a waiting reward. Its content is made from the row template the first time it is
// loaded and refilled whenever it is loaded again after a clear.
class ListItemAchievement {
public:
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    // Hides the placeholder until the row is loaded.
    ListItemAchievement(engine::Node* placeholder, LayerBase* owner);
    virtual ~ListItemAchievement();

    void setData(std::shared_ptr<QuestInfo> quest);
    // Takes effect when the row is first made.
    void presetCompleteButtonCallback(ClickCallback callback);
    void loadResource(engine::ui::Widget* itemTemplate);
    void refreshData();
    void clear() { m_IsLoaded = false; }
    bool isResourceLoaded() const { return m_IsLoaded; }
    // A row without a quest, or with a key below 1, stops the game.
    int getQuestDataKey() const;

private:
    LayerBase* m_Owner = nullptr;
    engine::Node* m_Placeholder = nullptr;
    bool m_IsMade = false;
    bool m_IsLoaded = false;
    std::shared_ptr<QuestInfo> m_Quest;
    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_ScoreText = nullptr;
    engine::ui::Text* m_DescText = nullptr;
    engine::ui::Text* m_ProgressText = nullptr;
    engine::ui::LoadingBar* m_ProgressBar = nullptr;
    std::shared_ptr<ItemIcon> m_RewardIcon;
    std::shared_ptr<UiCommonLongButton> m_CompleteButton;
    ClickCallback m_CompleteCallback;
};
