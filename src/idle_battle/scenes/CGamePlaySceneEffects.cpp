// What the hub shows beside the battle: the offline reward, the flying ad menu, the decomposition
// result, the panes' resource counters, the inventory tooltip, the achievement alarm and the slot
// markers of a drag.
#include "idle_battle/scenes/CGamePlayScene.h"

#include "app/CEnv.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CardinalSplineTo.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CDisconnectionRewardScene.h"
#include "idle_battle/screens/CEnhancementScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CRelicInventoryScene.h"
#include "idle_battle/screens/CStashScene.h"
#include "idle_battle/screens/CUnityAdsScene.h"
#include "ui/CSpriteAnimation.h"

#include <algorithm>
#include <cstdio>

namespace {

// The ad menu's path across the screen, as fractions of the design size.
const engine::Vec2 kAdsPath[] = {{0.7f, 1.1f}, {0.5f, 0.5f}, {0.3f, 0.4f}, {0.3f, 0.6f},
                                 {0.5f, 0.5f}, {0.6f, 0.2f}, {0.4f, 0.2f}, {0.5f, 0.5f},
                                 {0.7f, 0.6f}, {0.7f, 0.4f}, {0.5f, 0.5f}, {0.3f, 1.1f}};
// Added above the path's first point, which already sits at 1.1 of the design height, so the ad
// menu waits further out than the place its flight begins.
constexpr float kAdsStartRaise = 100.0f;
// Half the gap between the two gains: shiny fragments go 70 left of the screen centre and dark
// soul stones 70 right, 140 apart.
constexpr float kDecompositionSpread = 70.0f;
constexpr float kDecompositionPop = 1.1f;
constexpr float kDecompositionPopSeconds = 0.05f;
constexpr float kDecompositionHold = 0.5f;
constexpr float kDecompositionFadeSeconds = 1.0f;
constexpr float kDecompositionRise = 100.0f;
constexpr int kDecompositionOutline = 3;
constexpr float kTooltipFadeIn = 0.3f;
// The two tooltip fades add up to 1.0 second, the same 1.0 that showInvenTooltip takes off the
// duration to get the hold; changing either fade means changing that figure too.
constexpr float kTooltipFadeOut = 0.7f;

} // namespace

// Integer division drops the remainder, so cash starts at 3 periods and chaos stones at 6. Ten
// periods give 1000 gold, 3 cash, 60 shiny fragments, 10 dark soul stones and 1 chaos stone; 288
// or more give 28800, 96, 1728, 288 and 48. The values are listed in the field order of
// OfflineReward, so reordering its fields would silently swap rewards.
CGamePlayScene::OfflineReward CGamePlayScene::offlineRewardFor(int periods) {
    const int n = std::min(periods, kMaxOfflinePeriods);
    return {100 * n, n / 3, 6 * n, n, n / 6};
}

void CGamePlayScene::offerDisconnectionRewards(int periods) {
    const OfflineReward reward = offlineRewardFor(periods);
    // The factory passes no arguments to the popup, so the amounts are handed over through this
    // static call before showPopup is given the factory.
    CDisconnectionRewardScene::setRewardData(reward.gold, reward.cash, reward.shinyFragments,
                                             reward.darkSoulStones, reward.chaosStones);
    showPopup(
        "disconnection_reward", [] { return CDisconnectionRewardScene::create(); },
        zOrderOf("zorder_disconnection_reward_menu"));
}

// Puts the ad menu into its waiting state and builds the flight that runAdsFlight replays. The
// first wait is 60 seconds; later ones are 180, set when a flight ends or the menu is tapped.
void CGamePlayScene::initUnityAdsVariables() {
    _adsTimer = kFirstAdsSeconds;
    _adsPaused = false;
    _adsFlying = false;
    const engine::Size size = CEnv::getInstance()->getDesignSize();
    std::vector<engine::Vec2> path;
    for (const engine::Vec2& at : kAdsPath) {
        path.emplace_back(size.width * at.x, size.height * at.y);
    }
    // Drops the reference to an earlier flight, so that running this set-up again does not leak
    // the old sequence.
    if (_adsFlight != nullptr) {
        _adsFlight->release();
    }
    // The zero-length move comes before Show, so the sprite is never seen jumping from its waiting
    // place to the path. The two callbacks bracket the 14 second spline: the first opens the menu
    // to taps, the second closes it and restarts the wait.
    _adsFlight = engine::Sequence::create(engine::MoveTo::create(0.0f, path.front()), engine::Show::create(),
                                          engine::CallFunc::create([this] { unityAdsMenuActionBegan(); }),
                                          engine::CardinalSplineTo::create(kAdsFlightSeconds, path, 0.0f),
                                          engine::CallFunc::create([this] { unityAdsMenuActionEnded(); }));
    _adsFlight->retain();
    engine::Sprite* ads = getSprite("ads_sprite");
    // The balloon's face takes taps only while it flies.
    getMenu("ads_menu")->setEnabled(false);
    ads->setLocalZOrder(zOrderOf("zorder_unity_ads_menu"));
    ads->setPosition(path.front() + engine::Vec2(0.0f, kAdsStartRaise));
}

// The one retained sequence is reused for each flight, so it is stopped before it is run again.
// Setting _adsFlying halts the countdown in stepAdsMenu until the flight ends or is tapped.
void CGamePlayScene::runAdsFlight() {
    engine::Sprite* ads = getSprite("ads_sprite");
    ads->stopAction(_adsFlight);
    ads->runAction(_adsFlight);
    _adsFlying = true;
}

// Counts down only while nothing flies and the ad menu is not paused. From 60 with steps of 0.5,
// the 120th call reaches 0 and launches the flight. A timer already at or below zero launches
// nothing, so the next flight depends on the timer being set again.
void CGamePlayScene::stepAdsMenu(float t) {
    if (_adsFlying || _adsPaused || _adsTimer <= 0.0f) {
        return;
    }
    _adsTimer -= t;
    if (_adsTimer <= 0.0f) {
        runAdsFlight();
    }
}

// Launches at once, whatever is left of the wait; the remainder is overwritten with 180 when the
// flight ends.
bool CGamePlayScene::showAdsMenu() {
    runAdsFlight();
    return true;
}

void CGamePlayScene::unityAdsMenuActionBegan() {
    getMenu("ads_menu")->setEnabled(true);
}

// Last step of the flight sequence. Clearing _adsFlying lets stepAdsMenu count again, so untouched
// flights start 194 seconds apart, 14 in the air and 180 waiting, plus any paused time.
void CGamePlayScene::unityAdsMenuActionEnded() {
    _adsTimer = kNextAdsSeconds;
    _adsFlying = false;
    getSprite("ads_sprite")->setVisible(false);
    getMenu("ads_menu")->setEnabled(false);
}

// The flag alone freezes the countdown between flights; in mid-flight the sprite's action and the
// menu's input have to be halted as well. resumeUnityAdsMenuAction undoes the same steps.
void CGamePlayScene::pauseUnityAdsMenuAction() {
    _adsPaused = true;
    if (_adsFlying) {
        getSprite("ads_sprite")->pause();
        getMenu("ads_menu")->lock();
    }
}

void CGamePlayScene::resumeUnityAdsMenuAction() {
    _adsPaused = false;
    if (_adsFlying) {
        getSprite("ads_sprite")->resume();
        getMenu("ads_menu")->unlock();
    }
}

// A tap cuts the sequence before its closing callback, so the resets of unityAdsMenuActionEnded
// are repeated here. They come before the pause, so that a pauseUnityAdsMenuAction call from then
// on finds nothing flying and leaves the sprite and menu alone.
void CGamePlayScene::procAdsMenu() {
    getSprite("ads_sprite")->stopAction(_adsFlight);
    _adsTimer = kNextAdsSeconds;
    _adsFlying = false;
    getSprite("ads_sprite")->setVisible(false);
    getMenu("ads_menu")->setEnabled(false);
    pauseGame(true);
    showPopup(
        "unity_ads", [] { return CUnityAdsScene::create(); }, zOrderOf("zorder_unity_ads_menu"));
}

// Builds a sequence that can be replayed on the same node: a run ends faded out and 100 higher, so
// each one starts by hiding the node, moving it back and restoring its opacity. After Show it
// lasts 1.6 seconds: 0.1 for the pop, 0.5 held and 1.0 rising while it fades. The caller owns the
// returned reference and must release it.
engine::Action* CGamePlayScene::makeDecompositionAction(float dx, bool callsLabelText) {
    const engine::Vec2 centre = CEnv::getInstance()->getScreenPos(engine::Vec2(0.5f, 0.5f));
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::Hide::create());
    if (callsLabelText) {
        steps.push_back(engine::CallFunc::create([this] { setDecompositionLabelText(); }));
    }
    steps.push_back(engine::MoveTo::create(0.0f, engine::Vec2(centre.x + dx, centre.y)));
    steps.push_back(engine::FadeIn::create(0.0f));
    steps.push_back(engine::Show::create());
    steps.push_back(engine::ScaleTo::create(kDecompositionPopSeconds, kDecompositionPop));
    steps.push_back(engine::ScaleTo::create(kDecompositionPopSeconds, 1.0f));
    steps.push_back(engine::DelayTime::create(kDecompositionHold));
    steps.push_back(engine::Spawn::create(
        engine::FadeOut::create(kDecompositionFadeSeconds),
        engine::MoveBy::create(kDecompositionFadeSeconds, engine::Vec2(0.0f, kDecompositionRise))));
    engine::Action* action = engine::Sequence::createWithList(steps);
    action->retain();
    return action;
}

void CGamePlayScene::initDecompositionResultUI() {
    const int z = zOrderOf("zorder_decomposition_effect");
    for (const char* name : {"shiny_fragment", "dark_soul_stone"}) {
        getSprite(name)->setLocalZOrder(z);
        getLabel(name)->setLocalZOrder(z);
        getLabel(name)->enableOutline(engine::Color4B(65, 65, 84, 255), kDecompositionOutline);
    }
    // Releases the previous set before the assignment below overwrites its pointers, the only
    // record of those references.
    for (engine::Action* action : _decompositionActions) {
        action->release();
    }
    // Sprite and label of the shiny fragments, then of the dark soul stones; the last one writes the
    // gains into both labels once it has hidden its node.
    _decompositionActions = {makeDecompositionAction(-kDecompositionSpread, false),
                             makeDecompositionAction(-kDecompositionSpread, false),
                             makeDecompositionAction(kDecompositionSpread, false),
                             makeDecompositionAction(kDecompositionSpread, true)};
}

void CGamePlayScene::showDecompositionResultAction(int shinyFragments, int darkSoulStones) {
    // Stored before the actions start, because the label callback takes no arguments and reads the
    // gains from these fields.
    _shinyFragmentGain = shinyFragments;
    _darkSoulStoneGain = darkSoulStones;
    // This order must match _decompositionActions, since node i runs action i; swapping entries
    // would put a gain on the wrong side of the centre.
    const std::vector<engine::Node*> nodes = {getSprite("shiny_fragment"), getLabel("shiny_fragment"),
                                              getSprite("dark_soul_stone"), getLabel("dark_soul_stone")};
    // A result arriving while the last is still on screen restarts the effect with the new gains;
    // the two are not added up.
    for (engine::Node* node : nodes) {
        node->stopAllActions();
    }
    // Bounded by both lists, so nothing runs while the actions have not been built.
    for (size_t i = 0; i < nodes.size() && i < _decompositionActions.size(); ++i) {
        nodes[i]->runAction(_decompositionActions[i]);
    }
}

void CGamePlayScene::setDecompositionLabelText() {
    char text[32];
    std::snprintf(text, sizeof(text), "+%d", _shinyFragmentGain);
    getLabel("shiny_fragment")->setString(text);
    std::snprintf(text, sizeof(text), "+%d", _darkSoulStoneGain);
    getLabel("dark_soul_stone")->setString(text);
}

void CGamePlayScene::updateAllResourcesUI(bool whileClosed, bool moveIcon) {
    updateAllCashUI(whileClosed, moveIcon);
    updateAllGoldUI(whileClosed, moveIcon);
    updateAllShinyFragmentUI(whileClosed, moveIcon);
    updateAllDarkSoulStoneUI(whileClosed, moveIcon);
}

// The four resource counters are kept by the inventory, relic inventory, stash and enhancement
// panes, in that order.
template <class Call> void CGamePlayScene::forEachResourcePane(const Call& call) {
    // The panes share no base type with the counter updates, so a generic lambda calls each as its
    // own type, and every type listed here must offer all four update methods. Panes that are
    // absent or gone come back from live as null and are skipped.
    GameDetails& d = *_gameDetails;
    auto each = [&call](auto* pane) {
        if (pane != nullptr) {
            call(*pane);
        }
    };
    each(live(d.inventoryScene));
    each(live(d.relicInventoryScene));
    each(live(d.stashScene));
    each(live(d.enhancementScene));
}

void CGamePlayScene::updateAllCashUI(bool whileClosed, bool moveIcon) {
    forEachResourcePane([=](auto& pane) { pane.updateCash(whileClosed, moveIcon); });
}

void CGamePlayScene::updateAllGoldUI(bool whileClosed, bool moveIcon) {
    forEachResourcePane([=](auto& pane) { pane.updateGold(whileClosed, moveIcon); });
}

void CGamePlayScene::updateAllShinyFragmentUI(bool whileClosed, bool moveIcon) {
    forEachResourcePane([=](auto& pane) { pane.updateShinyFragment(whileClosed, moveIcon); });
}

void CGamePlayScene::updateAllDarkSoulStoneUI(bool whileClosed, bool moveIcon) {
    forEachResourcePane([=](auto& pane) { pane.updateDarkSoulStone(whileClosed, moveIcon); });
}

// Both nodes are first stopped, hidden and made transparent, so a tooltip requested during another
// starts afresh with its own text. Without a string table the text is empty.
void CGamePlayScene::showInvenTooltip(const std::string& key, float duration) {
    engine::Scale9Sprite* background = getScale9Sprite("inven_tooltip_bg");
    engine::Label* label = getLabel("inven_tooltip");
    for (engine::Node* node : std::initializer_list<engine::Node*>{background, label}) {
        node->stopAllActions();
        node->setVisible(false);
        node->setOpacity(0);
    }
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    label->setString(strings != nullptr ? strings->getString(TABLE_TOOLTIP, key) : std::string());
    if (_tooltipBgAction == nullptr) {
        // Built once: the first tooltip's duration holds for every later one.
        auto fade = [duration] {
            // The hold is what remains after the fades: a duration of 3 gives 0.3 in, 2.0 held and
            // 0.7 out. Anything under 1 is raised to 1, which leaves no hold instead of a negative
            // one.
            engine::Action* action =
                engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(kTooltipFadeIn),
                                         engine::DelayTime::create(std::max(duration, 1.0f) - 1.0f),
                                         engine::FadeOut::create(kTooltipFadeOut));
            action->retain();
            return action;
        };
        // Background and label run at the same time, so each needs its own action object.
        _tooltipBgAction = fade();
        _tooltipLabelAction = fade();
    }
    background->runAction(_tooltipBgAction);
    label->runAction(_tooltipLabelAction);
}

void CGamePlayScene::showAchievementAlarmIcon(bool visible) {
    engine::Sprite* alarm = getSprite("alarm_achievement");
    if (alarm->isVisible() != visible) {
        alarm->setVisible(visible);
    }
}

void CGamePlayScene::setSlotTargetAniVisible(bool visible, const engine::Vec2& position) {
    setSlotMarkerVisible("slot_target_ani", visible, position);
}

void CGamePlayScene::setStartSlotAniVisible(bool visible, const engine::Vec2& position) {
    setSlotMarkerVisible("start_slot_ani", visible, position);
}

void CGamePlayScene::setSlotMarkerVisible(const std::string& name, bool visible,
                                          const engine::Vec2& position) {
    CSpriteAnimation* marker = getSpriteAnimation(name);
    if (marker == nullptr) {
        return;
    }
    marker->setVisible(visible);
    // A position of (0, 0) means keep the current place, so callers can show a marker again
    // without knowing where it is. Hiding never moves it.
    if (visible && position != engine::Vec2(0.0f, 0.0f)) {
        marker->setPosition(position);
    }
}
