/*
 * Turns the rule's score and remaining time into a gauge percentage, lit stars and single-digit
 * labels. init stores the rule and looks up the widgets; resetScore must follow it, since it loads
 * the score bounds that updateScore compares against, and resetTime prepares the board for
 * updateTime. Each update compares the new value with the last one it handled and returns early
 * when they are equal. Missing widgets are skipped, so an incomplete layout loses only the parts
 * it lacks.
 */
#include "stage/StatusBar.h"

#include "data/DataDungeon.h"
#include "engine/scene/Node.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "stage/GameRuleBase.h"
#include "stage/InGameMinimap.h"
#include "stage/StageAssert.h"
#include "ui/UiUtil.h"

namespace {

// The board turns red and shows hundredths below this many seconds.
constexpr float kLastSeconds = 10.0f;
// The gauge is full at the top goal plus this many seconds' worth of time score.
constexpr int kFullGaugeSeconds = 10;

// Where each star band starts and ends on the gauge, in percent.
constexpr float kBandPercents[] = {13.0f, 50.0f, 75.0f, 97.5f};

// Maps a score linearly into its band. With low 100 and high 200, a score of 150 in band 1 gives
// 50 + 50 * 25 / 100 = 62.5 percent. The bounds must differ, because their difference is the
// divisor.
float bandPercent(int band, int score, int low, int high) {
    const float from = kBandPercents[band];
    const float to = kBandPercents[band + 1];
    return from + static_cast<float>(score - low) * (to - from) / static_cast<float>(high - low);
}

// Only the ones digit is written, so callers may pass a whole number: 83 shows 3.
void showDigit(engine::ui::Text* label, int digit) {
    if (label != nullptr) {
        label->setString(std::string(1, static_cast<char>('0' + digit % 10)));
    }
}

} // namespace

StatusBar::~StatusBar() = default;

// The widgets are kept as plain pointers into the layout under root, so that layout must outlive
// the calls that update it.
bool StatusBar::init(engine::Node* root, std::shared_ptr<GameRuleBase> rule) {
    STAGE_ASSERT(_minimap == nullptr);
    _rule = std::move(rule);
    _root = root;
    STAGE_ASSERT(_root != nullptr);
    // A missing root still reports success; the widget pointers stay null and there is no minimap,
    // so getMinimap returns null.
    if (_root == nullptr) {
        return true;
    }
    _minimapNode = _root->getChildByName("csb_minimap");
    STAGE_ASSERT(_minimapNode != nullptr);
    _minimap = std::make_shared<InGameMinimap>(_minimapNode);
    _starGageNode = _root->getChildByName("node_star_gage");
    _timerNode = _root->getChildByName("node_timer");
    for (int i = 0; i < TIME_LABEL_COUNT; ++i) {
        _timeLabels[i] = _root->getChildByName<engine::ui::Text>(formatA("text_time_%d", i));
        STAGE_ASSERT(_timeLabels[i] != nullptr);
    }
    STAGE_ASSERT(_starGageNode != nullptr && _timerNode != nullptr);
    if (_starGageNode != nullptr) {
        _starGageBar = _starGageNode->getChildByName<engine::ui::LoadingBar>("progress_star_gage");
        for (int i = 0; i < STAR_COUNT; ++i) {
            _starsOn[i] = _starGageNode->getChildByName(formatA("img_star_on_%d", i + 1));
            _starsOff[i] = _starGageNode->getChildByName(formatA("img_star_off_%d", i + 1));
        }
    }
    return true;
}

// ---- Star gauge -------------------------------------------------------------------------------------

void StatusBar::resetScore() {
    // No score of zero or more equals -1, so the next updateScore redraws both the bar and the
    // stars.
    _lastScore = -1;
    _lastStarCount = -1;
    const std::shared_ptr<DataDungeon> row = _rule != nullptr ? _rule->getDataDungeon() : nullptr;
    STAGE_ASSERT(row != nullptr);
    if (row == nullptr) {
        return;
    }
    _scoreBounds[0] = 0;
    _scoreBounds[1] = row->scoreStar2;
    _scoreBounds[2] = row->scoreGoal;
    // With a goal of 1000 and 20 points per second the gauge is full at 1000 + 10 * 20 = 1200.
    _scoreBounds[3] = row->scoreGoal + kFullGaugeSeconds * _rule->getScorePerSecond();
}

void StatusBar::updateScore() {
    if (_rule == nullptr) {
        return;
    }
    const int score = _rule->getScore();
    if (score == _lastScore) {
        return;
    }
    const int* b = _scoreBounds;
    // One star is the minimum, so the first star is lit even at score 0.
    int stars = 1;
    float percent = 100.0f;
    // Bounds are tested from the top down, so a score equal to a bound belongs to the band above
    // it. Past the last bound the bar jumps from the band's end at 97.5 to 100 percent.
    if (score >= b[3]) {
        stars = 3;
    } else if (score >= b[2]) {
        stars = 3;
        percent = bandPercent(2, score, b[2], b[3]);
    } else if (score >= b[1]) {
        stars = 2;
        percent = bandPercent(1, score, b[1], b[2]);
    } else {
        percent = bandPercent(0, score, b[0], b[1]);
    }
    if (_starGageBar != nullptr) {
        _starGageBar->setPercent(percent);
    }
    if (stars != _lastStarCount) {
        updateStarPoint(stars);
        _lastStarCount = stars;
    }
    _lastScore = score;
}

// Each star has a lit and an unlit picture, shown in opposition: with 2 stars, the first two are
// lit and the third is unlit.
void StatusBar::updateStarPoint(int stars) {
    for (int i = 0; i < STAR_COUNT; ++i) {
        if (_starsOn[i] != nullptr) {
            _starsOn[i]->setVisible(i < stars);
        }
        if (_starsOff[i] != nullptr) {
            _starsOff[i]->setVisible(i >= stars);
        }
    }
}

// ---- Time board -------------------------------------------------------------------------------------

void StatusBar::resetTime() {
    // -1 lies below the last-seconds limit and matches no shown second, so a first time of 10
    // seconds or more writes every digit.
    _lastRemainedTime = -1.0f;
    setTimeLabelColor(COMMON_COLOR_BLUE);
}

void StatusBar::setTimeLabelColor(CommonColor color) {
    const engine::Color4B rgba = UiUtil::getCommonColor4B(color);
    for (engine::ui::Text* label : _timeLabels) {
        if (label != nullptr) {
            label->setTextColor(rgba);
        }
    }
}

void StatusBar::updateTime() {
    if (_rule == nullptr) {
        return;
    }
    const float remained = _rule->getRemainedTime();
    const float last = _lastRemainedTime;
    if (remained == last) {
        return;
    }
    // The colour changes only on the frame that crosses the limit. Label 0 is emptied here because
    // the hundredths layout uses labels 1, 3 and 4 and would leave an old digit standing.
    if (remained < kLastSeconds && last >= kLastSeconds) {
        setTimeLabelColor(COMMON_COLOR_RED);
        if (_timeLabels[0] != nullptr) {
            _timeLabels[0]->setString("");
        }
    } else if (remained >= kLastSeconds && last < kLastSeconds) {
        setTimeLabelColor(COMMON_COLOR_BLUE);
    }
    if (remained >= kLastSeconds) {
        showMinutesAndSeconds(remained, last);
    } else {
        showSecondsAndHundredths(remained, last);
    }
    _lastRemainedTime = remained;
}

// Fractions are cut off, so 125.7 seconds becomes 125: label 0 is empty, label 1 shows 2, and
// labels 3 and 4 show 0 and 5.
void StatusBar::showMinutesAndSeconds(float remained, float last) {
    const int seconds = static_cast<int>(remained);
    if (seconds == static_cast<int>(last)) {
        return;
    }
    const int minutes = seconds / 60;
    if (minutes >= 10) {
        showDigit(_timeLabels[0], minutes / 10);
    } else if (_timeLabels[0] != nullptr) {
        _timeLabels[0]->setString("");
    }
    showDigit(_timeLabels[1], minutes);
    showDigit(_timeLabels[3], seconds % 60 / 10);
    showDigit(_timeLabels[4], seconds % 60);
}

// Label 1 changes meaning here from minutes to seconds. A time of 7.25 becomes 725, giving 7 on
// label 1, then 2 and 5 on labels 3 and 4.
void StatusBar::showSecondsAndHundredths(float remained, float last) {
    const int shown = static_cast<int>(remained * 100.0f);
    if (shown == static_cast<int>(last * 100.0f)) {
        return;
    }
    showDigit(_timeLabels[4], shown);
    showDigit(_timeLabels[3], shown / 10);
    showDigit(_timeLabels[1], shown / 100);
}

// ---- Visibility -------------------------------------------------------------------------------------

void StatusBar::setStarGageVisible(bool visible) {
    if (_starGageNode != nullptr) {
        _starGageNode->setVisible(visible);
    }
}

void StatusBar::setMinimapVisible(bool visible) {
    if (_minimapNode != nullptr) {
        _minimapNode->setVisible(visible);
    }
}

void StatusBar::setTimeBoardVisible(bool visible) {
    if (_timerNode != nullptr) {
        _timerNode->setVisible(visible);
    }
}
