/*
 * Runs the relic enhancement popup, in which an attempt fills a progress bar while success and
 * failure marks blink in turn. The relic and the remaining chances are static and have to be set
 * through setRelicToEnhance before create(), because init() already prints the count. init() loads
 * the layout, fills the labels and then positions everything. Buttons arrive in procMenu: a normal
 * attempt starts at once, an advanced one first asks through a message box whose return comes in
 * at procCallbackFromPopupScene. The count left goes back to the opener through the game status's
 * shared popup result.
 */
#include "idle_battle/screens/CRelicEnhancementScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/constants/StringTableNames.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "idle_battle/screens/TableText.h"

#include <cstdlib>
#include <limits>

// Both values belong to the class, not to one popup, so they outlast a closed popup and the next
// one starts from them unless setRelicToEnhance is called again.
int32_t CRelicEnhancementScene::_itemIndex = -1;
int32_t CRelicEnhancementScene::_remainedChance = 0;

namespace {

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kFaintBlack(0, 0, 0, 64);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Size kShadowOffset(2, -2);
// The success and failure marks sit this far either side of the bar's middle.
constexpr float kMarkDistance = 235.0f;
// The second option line's point sits this much above the line itself.
constexpr float kSecondPointRaise = 10.0f;
// Attempts of this many seconds or fewer blink at the fast interval, longer ones at the slow one.
constexpr float kFastBlinkBelow = 1.0f;
constexpr float kFastBlink = 0.075f;
constexpr float kSlowBlink = 0.1f;
// Attempts shrink by a third until they are short, then by a fixed step.
constexpr float kShortAttempt = 0.3f;
constexpr float kShrinkFactor = 0.66f;
constexpr float kShrinkStep = 0.002f;
// The same key has to be used to schedule and unschedule the blinking, or the old timer would not
// be found.
constexpr const char* kBlinkKey = "toggle_success_and_failure";
// Serves as the button's name and also as the question key by which the message box's return is
// recognised.
constexpr const char* kAdvancedKey = "advanced_enhance";

std::string text(enTableType table, const std::string& key) {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(table, key) : std::string();
}

// A missing node gives a default rectangle, so callers can use its origin and edges without a null
// test.
engine::Rect boxOf(engine::Node* node) {
    return node != nullptr ? node->getBoundingBox() : engine::Rect();
}

void moveBy(engine::Node* node, const engine::Vec2& offset) {
    if (node != nullptr) {
        node->setPosition(node->getPosition() + offset);
    }
}

void placeAt(engine::Node* node, const engine::Vec2& point) {
    if (node != nullptr) {
        node->setPosition(point);
    }
}

} // namespace

CRelicEnhancementScene::CRelicEnhancementScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    _gameDetails = _gameStatus != nullptr ? _gameStatus->_gameDetails.get() : nullptr;
}

CRelicEnhancementScene::~CRelicEnhancementScene() = default;

CRelicEnhancementScene* CRelicEnhancementScene::create() {
    auto* popup = new CRelicEnhancementScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CRelicEnhancementScene::init() {
    // The order matters: initLabels looks up labels and colours that come from the layout records,
    // and the chain stops at the first step that fails.
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName) || !initLabels()) {
        return false;
    }
    // Has to follow initLabels, because the automatic-enhancement button is placed beside its
    // label's box, whose size depends on the text set there.
    setInitialPosition();
    _attemptDuration = kFirstAttemptSeconds;
    return true;
}

void CRelicEnhancementScene::setRelicToEnhance(int itemIndex, int chances) {
    _itemIndex = itemIndex;
    _remainedChance = chances;
}

void CRelicEnhancementScene::shadow(const std::string& name, const engine::Color4B& colour) {
    if (engine::Label* label = getLabel(name)) {
        label->enableShadow(colour, kShadowOffset, 0);
    }
}

bool CRelicEnhancementScene::initLabels() {
    for (int rank = 0; rank < kRankCount; ++rank) {
        CTransparentObject* colour = getTransparentObject(formatA("color_rank_%d", rank));
        // Rank colours are required, and a missing one makes init() fail. The option and relic
        // colours further down fall back to white instead.
        if (colour == nullptr) {
            GameStop::Stop(formatA("the relic enhancement has no colour for rank %d", rank));
            return false;
        }
        _rankColours[rank] = colour->getColor4B();
    }
    const int optionCount = std::atoi(getGameDetailInfo("option_count").c_str());
    for (int i = 0; i < optionCount; ++i) {
        CTransparentObject* colour = getTransparentObject(formatA("color_opt_%d", i));
        _optionColours.push_back(colour != nullptr ? colour->getColor4B() : kWhite);
    }
    const char* relicColours[kRelicColourCount] = {"color_opt_relic", "color_opt_relic_per_level",
                                                   "color_opt_relic_cur_level", "color_opt_relic_max_level"};
    for (int i = 0; i < kRelicColourCount; ++i) {
        CTransparentObject* colour = getTransparentObject(relicColours[i]);
        _relicColours[i] = colour != nullptr ? colour->getColor4B() : kWhite;
    }
    const float gap = static_cast<float>(std::atoi(getGameDetailInfo("option_gap_y").c_str()));
    _itemNameLabel = getLabel("item_name");
    _itemRankLabel = getLabel("item_rank");
    shadow("item_name", kBlack);

    // Count the lines before filling the five places for them.
    int lines = 0;
    // Counting ends at the first missing number, so the layout has to number its lines from 0
    // without gaps.
    while (getLabel(formatA("opt_%d", lines)) != nullptr) {
        ++lines;
    }
    // The layout's lines, its option_count and kOptionLines all have to agree, since the loop
    // below fills one array place per line and then one more point after the last.
    if (lines != optionCount || lines != kOptionLines) {
        GameStop::Stop(formatA("the relic enhancement has %d option lines for %d", lines, optionCount));
        return false;
    }
    // The layout gives the first line relative to the background's lower left corner, and the
    // lines run downwards from there. With a first y of 400 and a gap of 30 they stand at 400,
    // 370, 340, 310 and 280, and the extra point is 250. The second stored point is 380, though
    // its label stays at 370.
    CTransparentObject* first = getTransparentObject("first_option_pos");
    engine::Vec2 point =
        boxOf(getScale9Sprite("bg")).origin + (first != nullptr ? first->getVec2() : engine::Vec2());
    for (int j = 0; j < lines; ++j) {
        engine::Label* line = getLabel(formatA("opt_%d", j));
        _optionLabels[j] = line;
        line->setPosition(point);
        if (j == 0) {
            line->enableShadow(kBlack, kShadowOffset, 0);
        }
        _optionPoints[j] = j == 1 ? point + engine::Vec2(0.0f, kSecondPointRaise) : point;
        point.y -= gap;
    }
    _optionPoints[lines] = point;

    for (const char* name : {"normal_enhance", "advanced_enhance"}) {
        if (engine::Label* label = getLabel(name)) {
            label->setString(text(TABLE_CHAOS_RESULT, name));
            label->enableShadow(kFaintBlack, kShadowOffset, 0);
        }
    }
    // Both rate labels share one format. The advanced one shows a fixed 100 because tryEnhancement
    // makes no roll for an advanced attempt.
    const std::string rateFormat = text(TABLE_CHAOS_RESULT, "success_rate");
    if (engine::Label* label = getLabel("normal_success_rate")) {
        label->setString(TableText::fill(rateFormat, {std::to_string(_successRate)}));
    }
    if (engine::Label* label = getLabel("advanced_success_rate")) {
        label->setString(TableText::fill(rateFormat, {"100"}));
    }
    const std::pair<const char*, std::string> texts[] = {
        {"remained_chance", text(TABLE_CHAOS_RESULT, "remained_chance")},
        {"remained_chance_value", formatA("%d", _remainedChance)},
        {"success", text(TABLE_COMMON, "success")},
        {"failure", text(TABLE_COMMON, "failed")},
        {"ok", text(TABLE_COMMON, "ok")},
        {"auto_enhancement", text(TABLE_CHAOS_RESULT, "auto_enhancement")},
    };
    for (const auto& [name, value] : texts) {
        if (engine::Label* label = getLabel(name)) {
            label->setString(value);
            label->enableShadow(kBlack, kShadowOffset, 0);
        }
    }
    return true;
}

// Turns layout positions, which are relative to the background, into positions in the popup by
// adding the background's origin. It must run only once per popup, as a second run would add the
// origin again.
void CRelicEnhancementScene::setInitialPosition() {
    const engine::Rect bg = boxOf(getScale9Sprite("bg"));
    const engine::Vec2 origin = bg.origin;
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setPosition(engine::Vec2(bg.getMaxX(), bg.getMaxY()));
    }
    for (const char* name : {"normal_enhance", "advanced_enhance", "ok"}) {
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setPosition(menu->getPosition() + origin);
        }
    }
    for (const char* name :
         {"item_name", "item_rank", "normal_enhance", "advanced_enhance", "normal_success_rate",
          "advanced_success_rate", "remained_chance", "remained_chance_value", "ok", "auto_enhancement"}) {
        moveBy(getLabel(name), origin);
    }
    moveBy(getSprite("selected_item"), origin);
    moveBy(getSprite("remained_chance_underline"), origin);
    // Copies the item's position after it has been moved, so these two pictures need no offset of
    // their own.
    if (engine::Sprite* selected = getSprite("selected_item")) {
        placeAt(getSprite("empty_item"), selected->getPosition());
        placeAt(getSprite("rank_bg"), selected->getPosition());
    }

    _progressBar = getProgressTimer("progress_bar");
    _successMark = getSprite("success_circle");
    _failureMark = getSprite("failure_circle");
    _successLabel = getLabel("success");
    _failureLabel = getLabel("failure");
    // The bar is the anchor for its two backgrounds and for the marks: success goes to its right,
    // failure to its left, each label centred on its mark's position.
    if (_progressBar != nullptr) {
        const engine::Vec2 bar = _progressBar->getPosition() + origin;
        _progressBar->setPosition(bar);
        placeAt(getSprite("progress_bg"), bar);
        placeAt(getSprite("progress_top_bg"), bar);
        _progressBar->setPercentage(0.0f);
        placeAt(_successLabel, bar + engine::Vec2(kMarkDistance, 0.0f));
        placeAt(_successMark, bar + engine::Vec2(kMarkDistance, 0.0f));
        placeAt(_failureLabel, bar + engine::Vec2(-kMarkDistance, 0.0f));
        placeAt(_failureMark, bar + engine::Vec2(-kMarkDistance, 0.0f));
    }
    // The words stay hidden until the first attempt, when tryEnhancement shows one pair and hides
    // the other.
    if (_successLabel != nullptr) {
        _successLabel->setVisible(false);
    }
    if (_failureLabel != nullptr) {
        _failureLabel->setVisible(false);
    }

    engine::Label* autoLabel = getLabel("auto_enhancement");
    CAlmightyMenu* autoMenu = getMenu("auto_enhancement");
    if (autoLabel != nullptr && autoMenu != nullptr) {
        const engine::Rect box = autoLabel->getBoundingBox();
        // Sets the button directly left of the label and 2 above its middle. For a label box
        // starting at (200, 50) with height 20 and a button 40 wide, the point is (180, 62).
        const engine::Vec2 point(box.getMinX() - autoMenu->getContentSize().width / 2.0f,
                                 box.getMinY() + box.size.height / 2.0f + 2.0f);
        autoMenu->setPosition(point);
        placeAt(getSprite("auto_enhancement_check"), point);
    }
}

void CRelicEnhancementScene::procMenu(const std::string& name) {
    if (name == "close" || name == "ok") {
        // The result is written before hide(), so it is complete by the time the popup goes away.
        // The command tells the opener which of the two buttons was pressed, and the result code
        // carries the chances left.
        if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
            _gameStatus->_popupSceneResult->sceneName = getSceneName();
            _gameStatus->_popupSceneResult->command = name;
            _gameStatus->_popupResultCode = _remainedChance;
        }
        hide(false, 0.0f);
    } else if (name == "normal_enhance") {
        procNormalEnhancement();
    } else if (name == kAdvancedKey) {
        if (!_advancedConfirmed) {
            CMessageBoxScene::setText(text(TABLE_CHAOS_RESULT, "question_advanced_enhancement"), "");
            CBasePopupScene::showPopupScene(
                this, "message_box", "yes_no", [] { return CMessageBoxScene::create(); }, -1, false);
            // Marks the pending question in the shared result, which procCallbackFromPopupScene
            // compares when the message box returns.
            if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
                _gameStatus->_popupSceneResult->questionKey = kAdvancedKey;
            }
        }
    } else if (name == "auto_enhancement") {
        _autoEnhancement = !_autoEnhancement;
        if (engine::Sprite* check = getSprite("auto_enhancement_check")) {
            check->setVisible(_autoEnhancement);
        }
    }
    // The base class is told of every button, including those handled above.
    CBasePopupScene::procMenu(name);
}

void CRelicEnhancementScene::procCallbackFromPopupScene() {
    if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
        const PopupSceneResult& result = *_gameStatus->_popupSceneResult;
        // Both the scene name and the question key have to match, so returns from other popups or
        // about other questions pass on to the base class only.
        if (result.sceneName.find("message_box") != std::string::npos && result.questionKey == kAdvancedKey) {
            procAdvancedEnhancement();
        }
    }
    CBaseScene::procCallbackFromPopupScene();
}

void CRelicEnhancementScene::procNormalEnhancement() {
    // The chance is spent whether the attempt succeeds or fails; tryEnhancement itself does not
    // touch the count. The label and the shared result are brought up to date straight away,
    // without waiting for the bar to fill.
    --_remainedChance;
    tryEnhancement(false);
    updateRemainedChanceUI();
    if (_gameStatus != nullptr && _gameStatus->_popupSceneResult) {
        _gameStatus->_popupSceneResult->sceneName = getSceneName();
        _gameStatus->_popupSceneResult->command = "normal_enhance";
        _gameStatus->_popupResultCode = _remainedChance;
    }
}

void CRelicEnhancementScene::tryEnhancement(bool advanced) {
    // Keeps this attempt's length for the bar, the blinking and the delayed end, since the member
    // is shortened for the next attempt at the end of this method.
    const float duration = _attemptDuration;
    for (const char* name : {"normal_enhance", "advanced_enhance"}) {
        if (CAlmightyMenu* menu = getMenu(name)) {
            menu->setEnabled(false);
        }
    }
    if (CAlmightyMenu* close = getMenu("close")) {
        close->setVisible(false);
    }
    if (_progressBar != nullptr) {
        _progressBar->startTimer(duration, 0.0f, 100.0f);
    }
    // Exactly one pair has to be visible before blinking starts. The toggle only flips each node,
    // so two pairs in the same state would appear and vanish together instead of alternating.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_successMark), static_cast<engine::Node*>(_successLabel)}) {
        if (node != nullptr) {
            node->setVisible(true);
        }
    }
    for (engine::Node* node :
         {static_cast<engine::Node*>(_failureMark), static_cast<engine::Node*>(_failureLabel)}) {
        if (node != nullptr) {
            node->setVisible(false);
        }
    }
    // Flips once immediately, so the failure pair is the first one seen; the timer continues from
    // there.
    toggleSuccessAndFailure(0.0f);
    // Drops the timer of an earlier attempt, so the new one starts with the interval that fits its
    // own duration.
    unschedule(kBlinkKey);
    schedule([this](float elapsed) { toggleSuccessAndFailure(elapsed); },
             duration <= kFastBlinkBelow ? kFastBlink : kSlowBlink, kBlinkKey);

    bool outcome = advanced;
    if (!advanced) {
        const int roll = CEnv::getInstance()->getRandomNumber(1, 100, std::numeric_limits<int>::max());
        // The rate is a percentage set against a roll from 1 to 100. At a rate of 60, a roll of 60
        // succeeds and 61 fails.
        outcome = _successRate >= roll;
    }
    _lastOutcome = outcome;
    // The outcome is already settled here; the delay only lets the bar finish. The callback holds
    // its own copy, so a later change of _lastOutcome cannot alter it.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(duration),
        engine::CallFunc::create([this, outcome] { enhancementActionIsEnded(outcome); })));
    // An attempt of 0.4 seconds is followed by one of 0.264, which is below the short limit, so
    // the next takes 0.262.
    _attemptDuration = duration < kShortAttempt ? duration - kShrinkStep : duration * kShrinkFactor;
}

// The elapsed time is unused; the parameter is there to match what the scheduler passes. Each node
// is flipped from its own current state, so the alternation relies on the starting state set in
// tryEnhancement.
void CRelicEnhancementScene::toggleSuccessAndFailure(float) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(_successMark), static_cast<engine::Node*>(_failureMark),
          static_cast<engine::Node*>(_successLabel), static_cast<engine::Node*>(_failureLabel)}) {
        if (node != nullptr) {
            node->setVisible(!node->isVisible());
        }
    }
}

// Reads the shared count, so it has to be called after the count has changed.
void CRelicEnhancementScene::updateRemainedChanceUI() {
    if (engine::Label* label = getLabel("remained_chance_value")) {
        label->setString(formatA("%d", _remainedChance));
    }
}

void CRelicEnhancementScene::enhancementActionIsEnded(bool) {
    // What an outcome changes on the relic is not decided yet: deliberately empty.
}
