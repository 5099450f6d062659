/*
 * Follows one quest's progress and switches a small panel between a full view and a lone open
 * button. setQuest stores the quest and updateUI(true) draws it; later reports go through
 * setQuestData, which redraws only when the progress changes. Each redraw ends in
 * setFullUiVisible(true), so it reopens the panel and restarts the auto-hide countdown unless the
 * quest is complete. The countdown and the fades are actions built once, retained and reused, so
 * resetUiOpacity has to stop them before they run again.
 */
#include "idle_battle/screens/CRepeatQuestScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/model/BigInteger.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CAchievementScene.h"
#include "idle_battle/screens/PaneSupport.h"
#include "idle_battle/screens/TableText.h"
#include "progress/CUserManager.h"

namespace {

// The panel is see-through; its texts are not.
constexpr uint8_t PANEL_OPACITY = 153;
constexpr uint8_t FULL_OPACITY = 255;
// Slightly shorter than AUTO_HIDE_WAIT, so a fade that starts at 2.0 s ends at 3.966 s, just
// before the buttons are switched at 4.0 s.
constexpr float FADE_SECONDS = 1.966f;
constexpr float AUTO_HIDE_WAIT = 2.0f;
// Where the texts sit beside "open_ui", and the room the panel keeps around them.
constexpr float TEXT_LEFT_OF_MENU = 10.0f;
constexpr float PROGRESS_LEFT_OF_ICON = 50.0f;
constexpr float PANEL_PADDING = 20.0f;
constexpr float REWARDS_DROP = 2.0f;
const engine::Vec2 MENU_INSET{5.0f, 0.0f};
const engine::Vec2 CHAOS_MODE_OFFSET{0.0f, -40.0f};
// The collect button takes touches this far below its picture too.
constexpr float TOUCH_EXTENSION = 40.0f;
// The achievement that collecting a quest's reward counts toward.
constexpr int COLLECTED_QUEST_ACHIEVEMENT = 8;

} // namespace

CRepeatQuestScene* CRepeatQuestScene::create() {
    auto* popup = new CRepeatQuestScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

// Both pointers are borrowed from objects that the environment reaches, and each stays null when
// its manager is absent. That is why procMenu checks _gameDetails before using it.
CRepeatQuestScene::CRepeatQuestScene() {
    CEnv* env = CEnv::getInstance();
    CGameStatus* status = env->getGameStatus();
    _gameDetails = status != nullptr ? status->_gameDetails.get() : nullptr;
    _userDb = env->getUserManager() != nullptr ? &env->getUserManager()->getUserDb() : nullptr;
}

// Gives back the references taken with retain() in buildFadeActions. autorelease drops them when
// the pool is next drained, not at once.
CRepeatQuestScene::~CRepeatQuestScene() {
    if (_autoHideAction != nullptr) {
        _autoHideAction->autorelease();
    }
    for (engine::Action* fade : _fadeActions) {
        fade->autorelease();
    }
}

bool CRepeatQuestScene::init() {
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    // Has to come first: buildFadeActions copies these node pointers into its list, and the labels
    // and positions below work on them too.
    lookUpNodes();
    if (_panel != nullptr) {
        _panel->setOpacity(PANEL_OPACITY);
    }
    // The actions are built only once, as a second pass would retain another set and append it to
    // the lists.
    if (_autoHideAction == nullptr) {
        buildFadeActions();
    }
    initLabels();
    setInitialPosition();
    return true;
}

void CRepeatQuestScene::lookUpNodes() {
    _panel = getScale9Sprite("bg");
    _titleLabel = getLabel("title");
    _progressLabel = getLabel("progress");
    _rewardsLabel = getLabel("rewards");
    _rewardIcon = getSprite("reward_type");
    for (size_t type = 0; type < _rewardTypeFrames.size(); ++type) {
        _rewardTypeFrames[type] = getSpriteFrame("reward_type_" + std::to_string(type));
    }
    _openMenu = getMenu("open_ui");
    _closeMenu = getMenu("close_ui");
    _getRewardsMenu = getMenu("get_rewards");
}

// Prepares the countdown that setFullUiVisible starts and one fade for each node it affects.
// Nothing runs yet; the retain() calls keep the actions alive between runs.
void CRepeatQuestScene::buildFadeActions() {
    _autoHideAction = engine::Sequence::create(
        engine::DelayTime::create(AUTO_HIDE_WAIT), engine::CallFunc::create([this] { fadeOutUi(); }),
        engine::DelayTime::create(AUTO_HIDE_WAIT), engine::CallFunc::create([this] { showOpenMenu(); }));
    _autoHideAction->retain();
    // A missing node stays in the list as null, so that index i means the same node here and in
    // _fadeActions. The loops over both lists skip the nulls.
    _fadingNodes = {_panel,        _titleLabel, _progressLabel,
                    _rewardsLabel, _rewardIcon, _closeMenu != nullptr ? _closeMenu->getNode() : nullptr};
    // Each entry gets its own fade because a running action belongs to a single target and cannot
    // be shared between nodes.
    for (engine::Node* node : _fadingNodes) {
        engine::Action* fade = engine::FadeOut::create(FADE_SECONDS);
        fade->retain();
        _fadeActions.push_back(fade);
        (void)node;
    }
}

void CRepeatQuestScene::initLabels() {
    for (engine::Label* label : {_titleLabel, _progressLabel, _rewardsLabel}) {
        PaneSupport::setBlackShadow(label, PaneSupport::kFineShadowOffset);
    }
}

void CRepeatQuestScene::setInitialPosition() {
    _basePosition = _panel != nullptr ? _panel->getPosition() : engine::Vec2();
    _chaosModeOffset = CHAOS_MODE_OFFSET;
    // All three buttons share one spot, which works because setFullUiVisible and showOpenMenu
    // leave just one of them visible.
    for (CAlmightyMenu* menu : {_openMenu, _closeMenu, _getRewardsMenu}) {
        if (menu != nullptr) {
            menu->setPosition(_basePosition - MENU_INSET);
        }
    }
    // Measured after the button has been moved. The lower edge drops by 40 while the upper one
    // stays: a box from y 100 to 160 becomes 60 to 160. setChaosMode does not move this area, but
    // the extension still covers the button once it is shifted down by 40.
    if (_getRewardsMenu != nullptr) {
        engine::Rect box = _getRewardsMenu->getBoundingBox();
        box.origin.y -= TOUCH_EXTENSION;
        box.size.height += TOUCH_EXTENSION;
        _touchRect = box;
    }
}

// Starts the quest from zero progress and leaves the display alone. Until this is called, progress
// and target are both 0, so setQuestData ignores reports.
void CRepeatQuestScene::setQuest(int type, int target, int rewardType, int rewardAmount) {
    _questType = type;
    _target = target;
    _rewardType = rewardType;
    _rewardAmount = rewardAmount;
    _progress = 0;
}

void CRepeatQuestScene::setQuestData(int type, int value, bool, bool setMode) {
    if (type != _questType || _progress == _target) {
        return;
    }
    // With target 10 and progress 7, a value of 5 adds up to 12 and is capped at 10. In set mode
    // the same 5 is below 7, so the progress stays at 7 and nothing is redrawn.
    int progress = setMode ? (value > _progress ? value : _progress) : _progress + value;
    if (progress > _target) {
        progress = _target;
    }
    if (progress != _progress) {
        _progress = progress;
        updateUI(false);
    }
}

// The title and the reward depend only on what setQuest stored, so they are redrawn only on
// request; the progress text changes with each report. The texts are placed after they are set
// because the layout depends on their widths.
void CRepeatQuestScene::updateUI(bool refreshAll) {
    if (refreshAll) {
        if (_titleLabel != nullptr) {
            _titleLabel->setString(
                TableText::fill(TableText::get(TABLE_REPEAT_QUEST, "q_" + std::to_string(_questType)),
                                {std::to_string(_target)}));
        }
        // The range is checked before the array is indexed. REWARD_TYPE_NONE is 2, one past the
        // last of the two frames, so the icon then keeps the frame it has.
        const bool hasFrame = _rewardType >= 0 && _rewardType < static_cast<int>(_rewardTypeFrames.size()) &&
                              _rewardTypeFrames[static_cast<size_t>(_rewardType)] != nullptr;
        if (_rewardIcon != nullptr && hasFrame) {
            _rewardIcon->setSpriteFrame(_rewardTypeFrames[static_cast<size_t>(_rewardType)]);
        }
        if (_rewardsLabel != nullptr) {
            if (_rewardType == REWARD_TYPE_BIG_NUMBER) {
                BigInteger::Miniature shown;
                BigInteger::convertStringToMiniature(BigInteger(_rewardAmount), shown);
                _rewardsLabel->setString(shown.text);
            } else if (_rewardType == REWARD_TYPE_WHOLE_NUMBER) {
                _rewardsLabel->setString(std::to_string(_rewardAmount));
            }
        }
    }
    if (_progressLabel != nullptr) {
        _progressLabel->setString(std::to_string(_progress) + "/" + std::to_string(_target));
    }
    placeTexts();
    setFullUiVisible(true);
}

// The texts line up to the left of "open_ui", and the panel stretches behind them.
void CRepeatQuestScene::placeTexts() {
    if (_openMenu == nullptr || _titleLabel == nullptr || _progressLabel == nullptr ||
        _rewardsLabel == nullptr || _rewardIcon == nullptr) {
        return;
    }
    // Everything is measured from the open button, even while it is hidden. With its box at (500,
    // 100) and 40 high, the title goes to (490, 130) and the reward text to (490, 108).
    const engine::Rect open = _openMenu->getBoundingBox();
    _titleLabel->setPosition({open.origin.x - TEXT_LEFT_OF_MENU, open.origin.y + 0.75f * open.size.height});
    _rewardsLabel->setPosition(
        {open.origin.x - TEXT_LEFT_OF_MENU, open.origin.y + 0.25f * open.size.height - REWARDS_DROP});
    // A chain from right to left: the icon is placed at the reward text's left edge, then the
    // progress text 50 left of the icon's edge. Each step needs the previous one finished.
    _rewardIcon->setPosition({_rewardsLabel->getBoundingBox().getMinX(), _rewardsLabel->getPositionY()});
    _progressLabel->setPosition(
        {_rewardIcon->getBoundingBox().getMinX() - PROGRESS_LEFT_OF_ICON, _rewardIcon->getPositionY()});
    const float progressLeft = _progressLabel->getBoundingBox().getMinX();
    const float titleLeft = _titleLabel->getBoundingBox().getMinX();
    // Lines the two texts up on whichever left edge lies further left. With the progress text
    // starting at 400 and the title at 380, the progress text is put at 380. With the progress
    // text at 350 and a title 110 wide, the title is put at 460.
    if (progressLeft > titleLeft) {
        _progressLabel->setPositionX(titleLeft);
    } else {
        _titleLabel->setPositionX(progressLeft + _titleLabel->getBoundingBox().size.width);
    }
    if (_panel != nullptr) {
        // The width follows the final place of the progress text, so this comes after the
        // alignment. A button at x 520 and a progress text at 380 give 520 - 380 + 20 = 160; the
        // height is kept.
        const float width = _openMenu->getPosition().x - _progressLabel->getPositionX() + PANEL_PADDING;
        _panel->setContentSize({width, _panel->getContentSize().height});
    }
}

// Shows one button at a time: open when collapsed, close while the quest is running, collect once
// it is complete. The reset comes first because an earlier countdown may still be running or may
// have left the nodes transparent.
void CRepeatQuestScene::setFullUiVisible(bool visible) {
    resetUiOpacity();
    if (_openMenu != nullptr) {
        _openMenu->setVisible(!visible);
    }
    const bool complete = _progress >= _target;
    if (_closeMenu != nullptr) {
        _closeMenu->setVisible(visible && !complete);
    }
    if (_getRewardsMenu != nullptr) {
        _getRewardsMenu->setVisible(visible && complete);
    }
    // A completed quest gets no countdown, so the collect button is not hidden by it.
    if (visible && !complete && _autoHideAction != nullptr) {
        runAction(_autoHideAction);
    }
    for (engine::Node* node : std::initializer_list<engine::Node*>{_panel, _titleLabel, _progressLabel,
                                                                   _rewardsLabel, _rewardIcon}) {
        if (node != nullptr) {
            node->setVisible(visible);
        }
    }
}

void CRepeatQuestScene::fadeOutUi() {
    for (size_t i = 0; i < _fadingNodes.size() && i < _fadeActions.size(); ++i) {
        if (_fadingNodes[i] != nullptr) {
            _fadingNodes[i]->runAction(_fadeActions[i]);
        }
    }
}

// Last step of the countdown. It switches only the buttons: the panel and its texts stay visible
// but are fully faded, until resetUiOpacity gives them their opacity back.
void CRepeatQuestScene::showOpenMenu() {
    if (_openMenu != nullptr) {
        _openMenu->setVisible(true);
    }
    if (_closeMenu != nullptr) {
        _closeMenu->setVisible(false);
    }
    if (_getRewardsMenu != nullptr) {
        _getRewardsMenu->setVisible(false);
    }
}

// Undoes an auto-hide at whatever point it has reached. The countdown is stopped first so that it
// cannot start the fades again, then each fade is stopped before its node's opacity is restored; a
// running fade would overwrite it.
void CRepeatQuestScene::resetUiOpacity() {
    if (_autoHideAction != nullptr) {
        stopAction(_autoHideAction);
    }
    for (size_t i = 0; i < _fadingNodes.size() && i < _fadeActions.size(); ++i) {
        if (_fadingNodes[i] != nullptr) {
            _fadingNodes[i]->stopAction(_fadeActions[i]);
            _fadingNodes[i]->setOpacity(_fadingNodes[i] == _panel ? PANEL_OPACITY : FULL_OPACITY);
        }
    }
}

void CRepeatQuestScene::moveAll(const engine::Vec2& by) {
    for (engine::Node* node : std::initializer_list<engine::Node*>{_panel, _titleLabel, _progressLabel,
                                                                   _rewardsLabel, _rewardIcon}) {
        if (node != nullptr) {
            node->setPosition(node->getPosition() + by);
        }
    }
    for (CAlmightyMenu* menu : {_openMenu, _closeMenu, _getRewardsMenu}) {
        if (menu != nullptr) {
            menu->setPosition(menu->getPosition() + by);
        }
    }
}

// The move is relative to the current place, so calls have to alternate between on and off.
// Turning it on twice in a row would put the panel 80 lower instead of 40.
void CRepeatQuestScene::setChaosMode(bool on) {
    moveAll(on ? _chaosModeOffset : -_chaosModeOffset);
}

// Only touches inside the panel's area reach its buttons; the panel claims every touch so that it
// follows one to its end, but it swallows none, so the hub below still hears them.
bool CRepeatQuestScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (isTouchDispatchEnabled() && _touchRect.containsPoint(touch->getLocation())) {
        CBasePopupScene::onTouchBegan(touch, event);
    }
    return true;
}

void CRepeatQuestScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Checked again for each move, so a finger that slides out of the area stops reaching the
    // buttons and reaches them again when it returns.
    if (isTouchDispatchEnabled() && _touchRect.containsPoint(touch->getLocation())) {
        CBasePopupScene::onTouchMoved(touch, event);
    }
}

void CRepeatQuestScene::procMenu(const std::string& name) {
    // Names are matched by substring, so a menu name that merely contains one of these words
    // triggers the branch too. The base class gets the name in each case, after the panel has
    // reacted.
    if (name.find("open_ui") != std::string::npos) {
        setFullUiVisible(true);
    } else if (name.find("close_ui") != std::string::npos) {
        setFullUiVisible(false);
    } else if (name.find("get_rewards") != std::string::npos) {
        if (_gameDetails != nullptr && _gameDetails->achievementScene != nullptr) {
            _gameDetails->achievementScene->increaseData(
                static_cast<enAchievementType>(COLLECTED_QUEST_ACHIEVEMENT), 1, false);
        }
    }
    CBasePopupScene::procMenu(name);
}
