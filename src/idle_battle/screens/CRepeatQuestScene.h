#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Action;
class Label;
class Node;
class Scale9Sprite;
class Sprite;
class SpriteFrame;
} // namespace engine

class GameDetails;
struct UserDb;

// The kinds of repeatable quest the hub and its popups report progress for.
enum enRepeatQuestType : int {
    REPEAT_QUEST_NONE = 0,
    // The rewarded-ad offer was opened.
    REPEAT_QUEST_ADS_OPENED = 3,
    REPEAT_QUEST_STAGE_CLEARED = 9,
};

// The small panel of the hub that follows one repeatable quest: its title, its progress, its reward
// and a button that collects the reward once the target is reached. Two seconds after it opens the
// panel fades out, and two seconds later only the "open_ui" button is left; in chaos mode it moves
// down out of the way. Only touches inside the collect button's area (extended downwards) reach it.
class CRepeatQuestScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "repeat_quest";

    // How the reward amount is shown.
    enum enRewardType { REWARD_TYPE_BIG_NUMBER = 0, REWARD_TYPE_WHOLE_NUMBER = 1, REWARD_TYPE_NONE = 2 };

    static CRepeatQuestScene* create();
    ~CRepeatQuestScene() override;

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void procMenu(const std::string& name) override;

    void initLabels();
    void setInitialPosition();
    // A progress report for quest type: added to the progress, or in set mode taken when higher; never
    // past the target. A report for another quest or for a completed one changes nothing.
    void setQuestData(int type, int value, bool option, bool setMode);
    void updateUI(bool refreshAll);
    void setFullUiVisible(bool visible);
    void fadeOutUi();
    void showOpenMenu();
    void resetUiOpacity();
    void setChaosMode(bool on);
    void setTouchRect(const engine::Rect& rect) { _touchRect = rect; }

    // Deliberately empty: the followed quest and its reward are not stored anywhere yet.
    void loadFromDb() {}
    void payRewards() {}
    void resetQuest(bool) {}

    // The quest to follow; the owner then calls updateUI(true).
    void setQuest(int type, int target, int rewardType, int rewardAmount);
    int getQuestType() const { return _questType; }
    int getProgress() const { return _progress; }
    int getTarget() const { return _target; }
    const engine::Rect& getTouchRect() const { return _touchRect; }

protected:
    CRepeatQuestScene();

private:
    void lookUpNodes();
    void buildFadeActions();
    void placeTexts();
    void moveAll(const engine::Vec2& by);

    GameDetails* _gameDetails = nullptr;
    UserDb* _userDb = nullptr;
    engine::Rect _touchRect;
    engine::Vec2 _basePosition;
    engine::Vec2 _chaosModeOffset;
    int _questType = REPEAT_QUEST_NONE;
    int _progress = 0;
    int _target = 0;
    int _rewardType = REWARD_TYPE_NONE;
    int _rewardAmount = 0;
    engine::Scale9Sprite* _panel = nullptr;
    engine::Label* _titleLabel = nullptr;
    engine::Label* _progressLabel = nullptr;
    engine::Label* _rewardsLabel = nullptr;
    engine::Sprite* _rewardIcon = nullptr;
    std::array<engine::SpriteFrame*, 2> _rewardTypeFrames{};
    CAlmightyMenu* _openMenu = nullptr;
    CAlmightyMenu* _closeMenu = nullptr;
    CAlmightyMenu* _getRewardsMenu = nullptr;
    std::vector<engine::Node*> _fadingNodes;
    std::vector<engine::Action*> _fadeActions;
    engine::Action* _autoHideAction = nullptr;
};
