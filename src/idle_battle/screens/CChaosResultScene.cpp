/*
 * Fills the popup that closes a chaos run from the run's figures in the shared game details.
 * init() loads the layout, remembers where it put the labels and calls setLabels, which places,
 * words and shows or hides them for a failed or a completed run. Label positions are worked out
 * from the remembered ones, not from the current ones. After changing the outcome or the
 * enhancement counts, an owner has to call setLabels for the labels to follow. "ok" and "close"
 * leave a scene name and a command in the shared popup result before the popup hides.
 */
#include "idle_battle/screens/CChaosResultScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/UsefulFunction.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/BigInteger.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"
#include "progress/CUserManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Rewards a chaos run keeps of what the battle counted.
constexpr double REWARD_SHARE = 0.2;
// The gap between the two halves of the title.
constexpr float TITLE_GAP = 5.0f;
constexpr int OUTLINE_SIZE = 2;

const engine::Color4B COMPLETED_COLOR(0, 207, 255, 255);
const engine::Color4B FAILED_COLOR(239, 88, 67, 255);
const engine::Color4B BLACK(0, 0, 0, 255);
// Names of reward cells and their rank frames, kept with the other result screens; no cell reads them.
[[maybe_unused]] const std::string SLOT_NAME_FORMAT = "slot_%d_%d";
[[maybe_unused]] const std::string RANK_BG_NAME_FORMAT = "rank_bg_%d_%d";

} // namespace

// init runs before autorelease, so a popup that fails can be deleted here without the pool
// releasing it a second time.
CChaosResultScene* CChaosResultScene::create() {
    auto* popup = new CChaosResultScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CChaosResultScene::CChaosResultScene() {
    CEnv* env = CEnv::getInstance();
    // Borrowed pointers that may stay null. Without game details setLabels returns at once and the
    // labels keep what the layout gave them.
    _gameStatus = env->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
    _commonDb = env->getUserManager() != nullptr ? &env->getUserManager()->getCommonDb() : nullptr;
}

CChaosResultScene::~CChaosResultScene() = default;

// A chaos run ends only when it fails, so the result is filled at once as a failed run; an owner that
// knows better sets the outcome and fills it again.
bool CChaosResultScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // Has to run before setLabels, while the labels still stand where the layout put them. Read
    // later, the positions would already contain the background's corner, and placeLabel would add
    // it twice.
    keepLayoutPositions();
    // The menu is shifted here, once, and not in setLabels: only label positions are remembered,
    // so there is no starting place from which to work it out again.
    PaneSupport::shiftByBackground(*this, getMenu("ok"));
    setLabels();
    return true;
}

// The labels' places come from the layout each time the result is filled, so filling it again
// moves nothing.
void CChaosResultScene::keepLayoutPositions() {
    std::vector<std::string> names = {"title",
                                      "title_result",
                                      "time",
                                      "ok",
                                      "title_select_relic",
                                      "title_reward",
                                      "game_over_reason",
                                      "no_relic_rewards",
                                      "reward_gold",
                                      "reward_exp",
                                      "reward_enhance"};
    // The number of relic labels is not fixed: names are tried from 0 until the layout has none.
    for (int relic = 0; getLabel("reward_relic_" + std::to_string(relic)) != nullptr; ++relic) {
        names.push_back("reward_relic_" + std::to_string(relic));
    }
    for (const std::string& name : names) {
        // A label that is missing gets no entry, and placeLabel later passes over its name.
        if (engine::Label* label = getLabel(name)) {
            _layoutPositions[name] = label->getPosition();
        }
    }
}

// Only stores the two numbers. They appear when setLabels or updateRemainedEnhancementChance runs
// next.
void CChaosResultScene::setEnhancementChances(int remaining, int total) {
    _remainingEnhancementChances = remaining;
    _enhancementChances = total;
}

std::string CChaosResultScene::formatRunTime(float timeLimit, float remainedTime) {
    // With a limit of 90 and 24.5 seconds left, 65.5 seconds were taken, shown as "1 : 05 . 500".
    // If the clock ran below zero, the minimum holds the time at the limit, "1 : 30 . 000".
    const float taken = std::min(timeLimit - remainedTime, timeLimit);
    const int wholeSeconds = static_cast<int>(taken);
    // The remainder is negative when more time is left than the limit allows; std::abs below keeps
    // that sign out of the milliseconds.
    const int milliseconds = static_cast<int>(taken * 1000.0f) % 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%d : %02d . %03d", wholeSeconds / 60, wholeSeconds % 60,
                  std::abs(milliseconds));
    return text;
}

// The text takes the remaining chances first and the total second. setLabels calls this only for a
// completed run, as the label is hidden otherwise.
void CChaosResultScene::updateRemainedEnhancementChance() {
    if (engine::Label* label = getLabel("title_select_relic")) {
        label->setString(TableText::fill(
            TableText::get(TABLE_CHAOS_RESULT, "select_relic"),
            {std::to_string(_remainingEnhancementChances), std::to_string(_enhancementChances)}));
    }
}

// Sets the position afresh as layout place plus corner instead of moving the label: a layout place
// of (10, 20) with a corner at (100, 50) gives (110, 70) however often it runs.
void CChaosResultScene::placeLabel(const std::string& name, const engine::Vec2& origin, int zOrder) {
    engine::Label* label = getLabel(name);
    auto layout = _layoutPositions.find(name);
    if (label != nullptr && layout != _layoutPositions.end()) {
        label->setPosition(layout->second + origin);
        label->setLocalZOrder(zOrder);
        PaneSupport::setBlackShadow(label, PaneSupport::kPressShadowOffset);
    }
}

void CChaosResultScene::setLabels() {
    if (_gameDetails == nullptr) {
        return;
    }
    const engine::Vec2 origin = PaneSupport::backgroundCorner(*this);
    // std::atoi gives 0 for text that does not start with a number, so such a setting puts the
    // labels at z order 0.
    const int zOrder = std::atoi(getGameDetailInfo("zorder_label").c_str());
    for (const char* name :
         {"title", "title_result", "time", "ok", "title_select_relic", "title_reward", "game_over_reason",
          "no_relic_rewards", "reward_gold", "reward_exp", "reward_enhance"}) {
        placeLabel(name, origin, zOrder);
    }
    // Must follow the loop above. It moves the two title halves sideways from the places just set,
    // and swaps the shadow that placeLabel gave them for an outline.
    placeTitles(origin, zOrder);
    if (engine::Label* ok = getLabel("ok")) {
        ok->setString(TableText::get(TABLE_COMMON, "ok"));
    }
    if (engine::Label* select = getLabel("title_select_relic")) {
        select->setVisible(_isCleared);
        if (_isCleared) {
            updateRemainedEnhancementChance();
            select->enableUnderline();
        }
    }
    if (engine::Label* reward = getLabel("title_reward")) {
        reward->setString(TableText::get(TABLE_COMMON, "title_rewards"));
        reward->enableUnderline();
    }
    if (engine::Label* reason = getLabel("game_over_reason")) {
        reason->setVisible(!_isCleared);
        // An arrived boss takes precedence over an exceeded time limit; with neither flag set the
        // run counts as left by the player. The text is set even when a completed run hides the
        // label.
        const char* key = _gameDetails->isBossArrived         ? "boss_arrived_at_destination"
                          : _gameDetails->isTimeLimitExceeded ? "time_limit_excess"
                                                              : "chaos_portal_exited";
        reason->setString(TableText::get(TABLE_CHAOS_RESULT, key));
        reason->enableUnderline();
    }
    if (engine::Label* none = getLabel("no_relic_rewards")) {
        none->setString(TableText::get(TABLE_CHAOS_RESULT, "no_relic_rewards"));
        none->setVisible(!_isCleared);
    }
    fillRewards(origin, zOrder);
}

void CChaosResultScene::placeTitles(const engine::Vec2&, int) {
    engine::Label* title = getLabel("title");
    engine::Label* result = getLabel("title_result");
    if (title != nullptr) {
        title->setString(TableText::fill(TableText::get(TABLE_CHAOS_RESULT, "title"),
                                         {std::to_string(_gameDetails->chaosStage)}));
    }
    if (result != nullptr) {
        // The wording has to be set before the widths are measured below, because a label's box
        // depends on its text.
        result->setString(TableText::get(TABLE_COMMON, _isCleared ? "completed" : "failed"));
        result->setTextColor(_isCleared ? COMPLETED_COLOR : FAILED_COLOR);
        result->disableEffect(engine::LabelEffect::SHADOW);
        result->enableOutline(BLACK, OUTLINE_SIZE);
    }
    if (title != nullptr && result != nullptr) {
        // Each half moves away by half the other's width plus the gap, which keeps the pair
        // centred as a whole. With both centred at x 320, a title 200 wide and a result 100 wide,
        // the title goes to 265 and the result to 425; they then span 165 to 475.
        const float titleWidth = title->getBoundingBox().size.width;
        const float resultWidth = result->getBoundingBox().size.width;
        title->setPositionX(title->getPositionX() - (resultWidth * 0.5f + TITLE_GAP));
        result->setPositionX(result->getPositionX() + (titleWidth * 0.5f + TITLE_GAP));
    }
    if (engine::Label* time = getLabel("time")) {
        time->setString(formatRunTime(_gameDetails->chaosTimeLimit, _gameDetails->chaosRemainedTime));
        time->disableEffect(engine::LabelEffect::SHADOW);
        time->enableOutline(BLACK, OUTLINE_SIZE);
    }
}

void CChaosResultScene::fillRewards(const engine::Vec2& origin, int zOrder) {
    // The fraction is dropped: 1234 gold becomes 246, not 247. The cut amount is stored back in
    // the game details, and the label below shows that stored value.
    _gameDetails->chaosGold =
        static_cast<int>(std::floor(static_cast<double>(_gameDetails->chaosGold) * REWARD_SHARE));
    _gameDetails->chaosExp = _gameDetails->chaosExp * REWARD_SHARE;
    // Levels count from 0 in the game details and are shown from 1, as in the portal popup.
    const std::string nextLevel = std::to_string(_gameDetails->chaosLevel + 1);
    if (engine::Label* gold = getLabel("reward_gold")) {
        std::string amount;
        __UsefulFunction::convertNumberToStringWithComma(_gameDetails->chaosGold, amount);
        gold->setString(
            TableText::fill(TableText::get(TABLE_CHAOS_RESULT, "gold_rewards"), {amount, nextLevel}));
    }
    if (engine::Label* exp = getLabel("reward_exp")) {
        BigInteger::Miniature shown;
        BigInteger::convertStringToMiniature(_gameDetails->chaosExp, shown);
        exp->setString(
            TableText::fill(TableText::get(TABLE_CHAOS_RESULT, "exp_rewards"), {shown.text, nextLevel}));
    }
    if (engine::Label* enhance = getLabel("reward_enhance")) {
        // Enhancement chances are shown only for a completed run; otherwise the label is hidden
        // and its old text does not matter.
        enhance->setVisible(_isCleared);
        if (_isCleared) {
            enhance->setString(TableText::fill(TableText::get(TABLE_CHAOS_RESULT, "number_of_reinforcment"),
                                               {std::to_string(_enhancementChances)}));
        }
    }
    // Reward i goes to label reward_relic_i, and the loop ends at the first label that the layout
    // lacks. With no rewards no relic label is touched.
    for (size_t i = 0; i < _gameDetails->chaosRelicRewards.size(); ++i) {
        engine::Label* relic = getLabel("reward_relic_" + std::to_string(i));
        if (relic == nullptr) {
            break;
        }
        // Relic names are stored under "n" and the relic's number, so relic 12 is looked up as
        // "n12".
        const std::string key = "n" + std::to_string(_gameDetails->chaosRelicRewards[i]);
        relic->setString(TableText::fill(TableText::get(TABLE_CHAOS_RESULT, "relic_rewards"),
                                         {TableText::get(TABLE_RELIC, key)}));
        // Relic labels are placed here and not in setLabels' list, so only those that receive a
        // reward are moved.
        placeLabel(relic->getName(), origin, zOrder);
    }
}

void CChaosResultScene::procMenu(const std::string& name) {
    // The run's rewards are not granted yet: "ok" only hands the result to the hub and closes.
    if (name == "ok" || name == "close") {
        // The pressed name itself becomes the command, so a reader of the result can tell "ok"
        // from "close".
        if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
            _gameStatus->_popupSceneResult->sceneName = getSceneName();
            _gameStatus->_popupSceneResult->command = name;
        }
        hide(false, 0.0f);
    }
    CBasePopupScene::procMenu(name);
}

void CChaosResultScene::procCallbackFromPopupScene() {}

// Works from the menu's name, as menuPressEnded does when it puts the released look back.
void CChaosResultScene::menuPressBegan(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showPressedLook(*this, name);
}

void CChaosResultScene::menuPressEnded(CAlmightyMenu*, const std::string& name) {
    PaneSupport::showReleasedLook(*this, name);
}
