/*
 * Builds a popup that offers one ad skill on two mirrored reward panels, and plays the closing
 * animation of the chosen side. init draws the offer and sets the reward kind first, because the
 * layout steps after it read both: setInitialPosition calls placeSide for each side, which calls
 * fillSkillTexts. The "close" menu locks the menus, waits, and hands over to showRewardsAndClose,
 * which ends by hiding the popup. The network check runs beside this on a worker thread that
 * touches only _isConnected and _checkDone, while a scheduled poll on the scene's own thread picks
 * up the answer.
 */
#include "idle_battle/screens/CUnityAdsScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/UsefulFunction.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CPreloadedResourceScene.h"
#include "idle_battle/screens/CRepeatQuestScene.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"
#include "progress/CUserManager.h"

#include <limits>

namespace {

// A skill whose time left is at least this runs for ever and is never the one offered.
constexpr float ENDLESS_TIME = 9999999.0f;
constexpr float SPIN_SECONDS = 1.5f;
// Seconds between the press of "close" and the start of the reward animation.
constexpr float CLOSE_DELAY = 0.5f;
// The first look at the worker comes after this many seconds, later looks follow every
// NETWORK_POLL seconds.
constexpr float NETWORK_WAIT = 0.5f;
constexpr float NETWORK_POLL = 0.1f;
constexpr float PANEL_MOVE_SECONDS = 0.75f;
constexpr float FADE_SECONDS = 0.5f;
// Counted from the start of the animation, so it has to exceed PANEL_MOVE_SECONDS and
// FADE_SECONDS: with 0.75 for the move, the panel rests in place for 1.25 seconds before the popup
// hides.
constexpr float REWARD_SHOWN_SECONDS = 2.0f;
// The card behind the chosen panel grows to the panel with this margin.
const engine::Vec2 PANEL_MARGIN{50.0f, 50.0f};
// The points of a panel, from the corner of its background.
const engine::Vec2 PANEL_FIRST_POINT{10.0f, 170.0f};
const engine::Vec2 TITLE_RIGHT{10.0f, 0.0f};
const engine::Vec2 UNDERLINE_DOWN{0.0f, -10.0f};
// CURRENCY_STEP and SKILL_STEP are added up as placeSide walks down the panel; the other offsets
// apply to a single part and leave the running point alone.
const engine::Vec2 CURRENCY_STEP{35.0f, -60.0f};
const engine::Vec2 SKILL_STEP{0.0f, -65.0f};
constexpr float TEXT_RIGHT = 32.0f;
constexpr float SKILL_NAME_RAISE = 10.0f;
constexpr float SKILL_DESC_DROP = 15.0f;

const char* const WAIT_NETWORK_KEY = "wait_network_thread";

// Builds a layout record name, such as "left" and "_cash" into "left_cash". Both panels must
// therefore use the same part names in the layout.
std::string sideName(const std::string& side, const char* part) {
    return side + part;
}

} // namespace

// Construction and init are separate so that a failed layout load can be reported as null. On
// success the popup is autoreleased, so a caller that wants to keep it must retain it or add it to
// a parent.
CUnityAdsScene* CUnityAdsScene::create() {
    auto* popup = new CUnityAdsScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CUnityAdsScene::CUnityAdsScene() {
    CEnv* env = CEnv::getInstance();
    // These pointers are borrowed, not owned. Each may stay null when its manager is missing,
    // which is why later code tests _gameDetails before use.
    _gameStatus = env->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
    _commonDb = env->getUserManager() != nullptr ? &env->getUserManager()->getCommonDb() : nullptr;
}

// A check still running is waited for, so the worker never outlives the popup it writes into.
CUnityAdsScene::~CUnityAdsScene() {
    // Destroying a std::thread that is still joinable terminates the program, so the join is
    // needed even when the worker has already finished.
    joinNetworkThread();
}

// Times of {0, 12, 0, 5} give {0, 2}, as expired skills win over running ones. Times of {30, 12,
// 45, 12} give {1}, because the strict comparison keeps the earlier of two equals. An empty list
// falls through both loops and gives {kAllSkillsRunning}, so the result has at least one entry.
std::vector<int> CUnityAdsScene::offerCandidates(const std::vector<float>& remainedTimes) {
    std::vector<int> candidates;
    for (size_t skill = 0; skill < remainedTimes.size(); ++skill) {
        if (remainedTimes[skill] <= 0.0f) {
            candidates.push_back(static_cast<int>(skill));
        }
    }
    if (!candidates.empty()) {
        return candidates;
    }
    int least = kAllSkillsRunning;
    // Starting from the endless mark rather than from the first time keeps endless skills out:
    // none of them is less than it.
    float leastTime = ENDLESS_TIME;
    for (size_t skill = 0; skill < remainedTimes.size(); ++skill) {
        if (remainedTimes[skill] < leastTime) {
            leastTime = remainedTimes[skill];
            least = static_cast<int>(skill);
        }
    }
    return {least};
}

bool CUnityAdsScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    std::vector<float> remainedTimes;
    if (_gameDetails != nullptr) {
        for (const GameDetails::AdsSkill& skill : _gameDetails->adsSkills) {
            remainedTimes.push_back(skill.remainedTime);
        }
    }
    const std::vector<int> candidates = offerCandidates(remainedTimes);
    // The upper bound cannot drop below 0, since offerCandidates returns at least one entry. With
    // a single candidate the range is 0 to 0.
    const int drawn = CEnv::getInstance()->getRandomNumber(0, static_cast<int>(candidates.size()) - 1);
    _offeredAdsSkill = candidates[static_cast<size_t>(drawn)];
    // Must be set before setInitialPosition, where placeSide uses it to choose which currency icon
    // to place and show.
    _isRewardInCash = true;
    initLabels();
    setInitialPosition();
    if (engine::Sprite* loading = getSprite("loading")) {
        loading->runAction(engine::RepeatForever::create(engine::RotateBy::create(SPIN_SECONDS, 360.0f)));
    }
    // Reached only after the layout has loaded, so a popup that fails to build does not count as
    // an opening.
    if (_gameDetails != nullptr && _gameDetails->repeatQuestScene != nullptr) {
        _gameDetails->repeatQuestScene->setQuestData(REPEAT_QUEST_ADS_OPENED, 1, true, false);
    }
    return true;
}

void CUnityAdsScene::initLabels() {
    for (const char* name : {"title", "show_ads_0", "show_ads_1", "close_0", "close_1"}) {
        if (engine::Label* label = getLabel(name)) {
            label->setString(TableText::get(TABLE_UNITY_ADS, name));
        }
    }
    PaneSupport::setBlackShadow(getLabel("title"), PaneSupport::kPressShadowOffset);
}

void CUnityAdsScene::setInitialPosition() {
    for (const char* name : {"title", "show_ads_0", "show_ads_1", "close_0", "close_1"}) {
        PaneSupport::shiftByBackground(*this, getLabel(name));
    }
    PaneSupport::shiftByBackground(*this, getMenu("show_ads"));
    PaneSupport::shiftByBackground(*this, getMenu("close"));
    placeSide("left");
    placeSide("right");
}

// Walks down the panel from one running point. With the panel's corner at (100, 50) the point
// starts at (110, 220), the title lands at (120, 220), the currency icon at (145, 160) with its
// text at (177, 160), and the skill picture at (145, 95) with its name at (177, 105) and
// description at (177, 80).
void CUnityAdsScene::placeSide(const std::string& side) {
    engine::Scale9Sprite* panel = getScale9Sprite(sideName(side, "_reward_bg"));
    if (panel == nullptr) {
        return;
    }
    PaneSupport::shiftByBackground(*this, panel);
    // Read after the panel has been shifted by the background; taken earlier, the corner would be
    // the unshifted one and the panel's contents would be left behind.
    engine::Vec2 at = panel->getBoundingBox().origin + PANEL_FIRST_POINT;
    auto place = [](engine::Node* node, const engine::Vec2& position) {
        if (node != nullptr) {
            node->setPosition(position);
        }
    };
    place(getLabel(sideName(side, "_reward")), at + TITLE_RIGHT);
    place(getSprite(sideName(side, "_underline")), at + UNDERLINE_DOWN);
    at += CURRENCY_STEP;
    engine::Sprite* cash = getSprite(sideName(side, "_cash"));
    engine::Sprite* stone = getSprite(sideName(side, "_chaos_stone"));
    engine::Sprite* currency = _isRewardInCash ? cash : stone;
    place(currency, at);
    // Only the chosen icon is made visible here; the other keeps the visibility and position the
    // layout gave it.
    if (currency != nullptr) {
        currency->setVisible(true);
    }
    place(getLabel(sideName(side, "_first_reward")), at + engine::Vec2(TEXT_RIGHT, 0.0f));
    at += SKILL_STEP;
    const std::string skillName = sideName(side, "_ads_skill");
    if (engine::Sprite* picture = getSprite(skillName)) {
        const CPreloadedResourceScene* pictures =
            _gameDetails != nullptr ? _gameDetails->preloadedResourceScene : nullptr;
        // Without a preloaded picture the layout's own stays.
        engine::SpriteFrame* frame =
            pictures != nullptr ? pictures->getAdsSkillSpriteFrame(_offeredAdsSkill) : nullptr;
        if (frame != nullptr) {
            picture->setSpriteFrame(frame);
        }
        picture->setPosition(at);
    }
    place(getLabel(skillName), at + engine::Vec2(TEXT_RIGHT, SKILL_NAME_RAISE));
    place(getLabel(skillName + "_desc"), at + engine::Vec2(TEXT_RIGHT, -SKILL_DESC_DROP));
    fillSkillTexts(side);
}

// The offered skill's name and description; a popup whose skills all run offers none of them.
void CUnityAdsScene::fillSkillTexts(const std::string& side) {
    // The range test also catches kNoAdsSkill. An index outside it uses the texts "ads_skill_4"
    // and "ads_skill_4_desc", while index 0 uses "ads_skill_0" and "ads_skill_0_desc".
    const bool known = _offeredAdsSkill >= 0 && _offeredAdsSkill < ADS_SKILL_COUNT;
    const std::string key = "ads_skill_" + std::to_string(known ? _offeredAdsSkill : kAllSkillsRunning);
    const std::string skillName = sideName(side, "_ads_skill");
    if (engine::Label* name = getLabel(skillName)) {
        name->setString(TableText::get(TABLE_UNITY_ADS, key));
    }
    if (engine::Label* desc = getLabel(skillName + "_desc")) {
        desc->setString(TableText::get(TABLE_UNITY_ADS, key + "_desc"));
    }
}

void CUnityAdsScene::procMenu(const std::string& name) {
    if (name == "close") {
        // The lock comes before the delay, because the popup stays on screen with its menus during
        // that half second.
        lockAllMenusForPopup("");
        runAction(engine::Sequence::create(engine::DelayTime::create(CLOSE_DELAY),
                                           engine::CallFunc::create([this] { showRewardsAndClose(false); })));
    }
    CBasePopupScene::procMenu(name);
}

void CUnityAdsScene::procCallbackFromPopupScene() {
    // Passes straight to CBaseScene; the answer of the network message box gets no handling of its
    // own here.
    CBaseScene::procCallbackFromPopupScene();
}

void CUnityAdsScene::showRewardsAndClose(bool left) {
    if (engine::Sprite* loading = getSprite("loading")) {
        loading->setVisible(false);
    }
    const std::string side = left ? "left" : "right";
    engine::Scale9Sprite* background = getScale9Sprite("bg");
    engine::Scale9Sprite* panel = getScale9Sprite(sideName(side, "_reward_bg"));
    if (background == nullptr || panel == nullptr) {
        return;
    }
    // One offset serves all parts of the panel, so they keep their arrangement while moving. With
    // the background at (640, 360) and the panel at (900, 360), everything moves by (-260, 0).
    const engine::Vec2 by = background->getPosition() - panel->getPosition();
    // Both currency icons are in the list, so the move does not depend on which one is shown.
    // Absent parts are null and skipped.
    std::vector<engine::Node*> moving = {panel,
                                         getLabel(sideName(side, "_reward")),
                                         getLabel(sideName(side, "_first_reward")),
                                         getLabel(sideName(side, "_ads_skill")),
                                         getSprite(sideName(side, "_ads_skill")),
                                         getLabel(sideName(side, "_ads_skill_desc")),
                                         getSprite(sideName(side, "_underline")),
                                         getSprite(sideName(side, "_cash")),
                                         getSprite(sideName(side, "_chaos_stone"))};
    for (engine::Node* node : moving) {
        if (node != nullptr) {
            node->runAction(engine::MoveBy::create(PANEL_MOVE_SECONDS, by));
        }
    }
    std::vector<engine::Node*> fading = {getLabel("title"), getLabel("show_ads_0"), getLabel("show_ads_1"),
                                         getLabel("close_0"), getLabel("close_1")};
    for (const char* menuName : {"show_ads", "close"}) {
        if (CAlmightyMenu* menu = getMenu(menuName)) {
            fading.push_back(menu->getNode());
        }
    }
    for (engine::Node* node : fading) {
        if (node != nullptr) {
            node->runAction(engine::FadeOut::create(FADE_SECONDS));
        }
    }
    engine::Scale9Sprite* leftPanel = getScale9Sprite("left_reward_bg");
    if (leftPanel != nullptr) {
        const engine::Size target =
            leftPanel->getContentSize() + engine::Size(PANEL_MARGIN.x, PANEL_MARGIN.y);
        const engine::Size size = background->getContentSize();
        // ScaleTo takes factors, not sizes, hence the division and the guard against a zero size.
        // A 300 by 400 panel gives a target of 350 by 450, and a background of 700 by 900 then
        // shrinks to 0.5 on both axes.
        if (size.width > 0.0f && size.height > 0.0f) {
            background->runAction(engine::ScaleTo::create(PANEL_MOVE_SECONDS, target.width / size.width,
                                                          target.height / size.height));
        }
    }
    // No reward is granted yet; once the reward has been seen the popup reports "close" and goes.
    runAction(engine::Sequence::create(engine::DelayTime::create(REWARD_SHOWN_SECONDS),
                                       engine::CallFunc::create([this] {
                                           provideRewards();
                                           hide(true, 0.0f);
                                       })));
}

void CUnityAdsScene::checkNetworkConnection() {
    // The thread stays joinable until it is joined, even after its work is done, so this allows
    // one check at a time. Assigning over a joinable std::thread would terminate the program.
    if (_checkThread.joinable()) {
        return;
    }
    if (engine::Sprite* loading = getSprite("loading")) {
        loading->setVisible(true);
    }
    lockAllMenus();
    // Cleared before the thread starts; clearing it afterwards could erase the flag of a worker
    // that finished quickly, and the poll would go on for ever.
    _checkDone = false;
    scheduleOnce([this](float dt) { waitNetworkThread(dt); }, NETWORK_WAIT, WAIT_NETWORK_KEY);
    _checkThread = std::thread([this] { networkCheckingThread(); });
}

void CUnityAdsScene::networkCheckingThread() {
    _isConnected = __UsefulFunction::isInternetConnected();
    // Written last: the atomic store publishes the plain bool before it, so a thread that sees
    // true here also sees the finished answer.
    _checkDone = true;
}

void CUnityAdsScene::joinNetworkThread() {
    if (_checkThread.joinable()) {
        _checkThread.join();
    }
}

void CUnityAdsScene::waitNetworkThread(float) {
    // The web answer reaches the check on this thread, so blocking here until the check ends would
    // hold its answer back until it gave up; look again shortly instead.
    if (_checkThread.joinable() && !_checkDone) {
        scheduleOnce([this](float dt) { waitNetworkThread(dt); }, NETWORK_POLL, WAIT_NETWORK_KEY);
        return;
    }
    // The flag is already set, so this waits at most for the worker to return. It also leaves
    // _checkThread unjoinable, which lets a later check start.
    joinNetworkThread();
    if (_isConnected) {
        return;
    }
    if (engine::Sprite* loading = getSprite("loading")) {
        loading->setVisible(false);
    }
    // Lifts the lock that checkNetworkConnection set, so the popup can be used again once the
    // message box is gone.
    unlockAllMenus();
    CMessageBoxScene::setText(TableText::get(TABLE_UNITY_ADS, "not_ready_to_show_ads"), "");
    CBasePopupScene::showPopupScene(
        this, "message_box", "ok", [] { return CMessageBoxScene::create(); }, -1, false);
}
