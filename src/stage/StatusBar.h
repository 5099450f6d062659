#pragma once

#include "ui/UiTypes.h"

#include <memory>

namespace engine {
class Node;
namespace ui {
class ImageView;
class LoadingBar;
class Text;
} // namespace ui
} // namespace engine

class GameRuleBase;
class InGameMinimap;

// The top strip of the in-game screen: the time board (minutes and seconds, then seconds and
// hundredths in red for the last ten seconds), the star gauge that shows the score against the
// stage's star goals, and the minimap, which it owns. It reads everything from the stage's rule and
// writes a label or the bar only when the shown value changes.
class StatusBar {
public:
    static constexpr int TIME_LABEL_COUNT = 5;
    static constexpr int STAR_COUNT = 3;

    StatusBar() = default;
    virtual ~StatusBar();
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    bool init(engine::Node* root, std::shared_ptr<GameRuleBase> rule);
    void resetScore();
    void updateScore();
    void updateStarPoint(int stars);
    void resetTime();
    void updateTime();
    std::shared_ptr<InGameMinimap> getMinimap() const { return _minimap; }
    void setStarGageVisible(bool visible);
    void setMinimapVisible(bool visible);
    void setTimeBoardVisible(bool visible);

private:
    void setTimeLabelColor(CommonColor color);
    void showMinutesAndSeconds(float remained, float last);
    void showSecondsAndHundredths(float remained, float last);

    int _lastScore = -1;
    int _lastStarCount = -1;
    float _lastRemainedTime = -1.0f;
    engine::Node* _root = nullptr;
    engine::Node* _starGageNode = nullptr;
    engine::Node* _timerNode = nullptr;
    engine::Node* _minimapNode = nullptr;
    std::shared_ptr<GameRuleBase> _rule;
    std::shared_ptr<InGameMinimap> _minimap;
    // 0 and 1 minutes, 2 the separator, 3 and 4 seconds.
    engine::ui::Text* _timeLabels[TIME_LABEL_COUNT] = {};
    engine::ui::LoadingBar* _starGageBar = nullptr;
    engine::Node* _starsOn[STAR_COUNT] = {};
    engine::Node* _starsOff[STAR_COUNT] = {};
    int _scoreBounds[4] = {};
};
