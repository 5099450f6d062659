/*
 * Builds one ready-made animation per centre text at start-up and plays them on a single shared
 * sprite, with an optional colour flash on a shared layer. init looks up the two nodes, has
 * initTextMap build and retain the actions and gathers the sound paths; after that showTextAction
 * just stops what runs and starts stored actions. Text and flash have separate states, and the
 * last step of each sequence reports back through a completion method. Whichever finishes last
 * sets the showing type back to none, which lets lower types through again.
 */
#include "idle_battle/screens/CTextPopupScene.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/LayerColor.h"
#include "framework/util/StringUtil.h"

namespace {

// The words' pictures are named after these, by text type.
const std::array<std::string, TEXT_TYPE_COUNT> TEXT_NAMES = {
    "awsome",  "boohoo", "cheerup", "cool", "good",  "great",
    "ohmygod", "oops",   "perfect", "boss", "clear", "defeat",
};

// The pools for the random stage texts, also used to choose a sound. TEXT_TYPE_CLEAR and
// TEXT_TYPE_DEFEAT are in neither, so the two stage methods never pick them.
const std::array<int, 5> CLEAR_TYPES = {TEXT_TYPE_AWSOME, TEXT_TYPE_COOL, TEXT_TYPE_GOOD, TEXT_TYPE_GREAT,
                                        TEXT_TYPE_PERFECT};
const std::array<int, 4> DEFEAT_TYPES = {TEXT_TYPE_BOOHOO, TEXT_TYPE_CHEERUP, TEXT_TYPE_OHMYGOD,
                                         TEXT_TYPE_OOPS};

// The words come in from the right, pop in the middle and leave to the left; the chaos words are
// bigger and slower.
struct SlideTiming {
    // Scale on entry, and again after the pop.
    float settleScale;
    float popScale;
    // Seconds of the slide in and of the slide out, and also of the pause after arriving.
    float glide;
    // Seconds to grow to popScale, and the same again to shrink back.
    float pop;
};
// A normal slide lasts 0.25 + 0.25 + 0.1 + 0.1 + 0.2 + 0.25 + 0.2 = 1.35 seconds, a big one 2.0.
constexpr SlideTiming NORMAL_SLIDE{0.6f, 0.8f, 0.25f, 0.1f};
constexpr SlideTiming BIG_SLIDE{0.75f, 1.0f, 0.4f, 0.2f};
constexpr float OFFSCREEN = 400.0f;
constexpr float LINGER = 0.2f;

bool isClearType(int type) {
    return std::find(CLEAR_TYPES.begin(), CLEAR_TYPES.end(), type) != CLEAR_TYPES.end();
}

bool isDefeatType(int type) {
    return std::find(DEFEAT_TYPES.begin(), DEFEAT_TYPES.end(), type) != DEFEAT_TYPES.end();
}

} // namespace

const std::array<std::string, TEXT_TYPE_COUNT>& CTextPopupScene::textNames() {
    return TEXT_NAMES;
}

CTextPopupScene::CTextPopupScene() {
    enableTouch(false);
}

CTextPopupScene* CTextPopupScene::create() {
    auto* layer = new CTextPopupScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CTextPopupScene::~CTextPopupScene() {
    // Gives up the holds taken in createAction, through the autorelease pool rather than at once.
    // After a failed init the map has just the entries built so far.
    for (auto& [type, info] : _textAniInfos) {
        if (info->layerAction != nullptr) {
            info->layerAction->autorelease();
        }
        if (info->textAction != nullptr) {
            info->textAction->autorelease();
        }
    }
}

bool CTextPopupScene::init() {
    if (!CBasePopupScene::init()) {
        return false;
    }
    needNotTouchListener();
    if (!loadLayoutRecords(kRecordName)) {
        return false;
    }
    _backgroundLayer = getLayer("bg_layer");
    _textSprite = getSprite("text");
    if (_backgroundLayer == nullptr || _textSprite == nullptr) {
        GameStop::Stop("the centre texts need the layer \"bg_layer\" and the sprite \"text\"");
        return false;
    }
    initTextMap();
    // initTextMap returns at the first missing picture, so a map that is too short is how that
    // failure shows here.
    if (_textAniInfos.size() != TEXT_TYPE_COUNT) {
        return false;
    }
    collectSounds("stage_clear_%d", _clearSounds, _clearSoundCount);
    collectSounds("stage_defeat_%d", _defeatSounds, _defeatSoundCount);
    return true;
}

// Counts from 0 and stops at the first empty path: with files 0, 1 and 3 present, 0 and 1 are
// collected. The numbering must have no gaps.
void CTextPopupScene::collectSounds(const char* format, std::vector<std::string>& sounds, int& count) {
    for (int n = 0;; ++n) {
        std::string path = getSoundEffectPath(formatA(format, n));
        if (path.empty()) {
            break;
        }
        sounds.push_back(path);
    }
    count = static_cast<int>(sounds.size());
}

void CTextPopupScene::initTextMap() {
    for (int type = 0; type < TEXT_TYPE_COUNT; ++type) {
        engine::SpriteFrame* frame = getSpriteFrame("text_" + TEXT_NAMES[type]);
        if (frame == nullptr) {
            GameStop::Stop("the centre texts have no picture \"text_" + TEXT_NAMES[type] + "\"");
            return;
        }
        auto info = std::make_unique<TextAniInfo>();
        // Must be set before createAction, which reads it and captures it in the sequences.
        info->frame = frame;
        createAction(static_cast<enTextType>(type), info.get());
        _textAniInfos[type] = std::move(info);
    }
}

// The positions are worked out here, during init, not when the action runs. The sequence can be
// replayed because its first steps set picture, scale and position anew, whatever the previous
// text left behind. The word is placed before it is shown, so it does not appear at its old spot.
engine::Action* CTextPopupScene::makeSlideAction(enTextType type, engine::SpriteFrame* frame) {
    const SlideTiming& t = (type == TEXT_TYPE_CLEAR || type == TEXT_TYPE_DEFEAT) ? BIG_SLIDE : NORMAL_SLIDE;
    CEnv* env = CEnv::getInstance();
    engine::Vec2 enter = env->getScreenPos(engine::Vec2(1.0f, 0.5f)) + engine::Vec2(OFFSCREEN, 0.0f);
    engine::Vec2 centre = env->getScreenPos(engine::Vec2(0.5f, 0.5f));
    engine::Vec2 leave = env->getScreenPos(engine::Vec2(0.0f, 0.5f)) - engine::Vec2(OFFSCREEN, 0.0f);
    return engine::Sequence::create(
        engine::CallFunc::create([this, frame, t] { changeTextAndScale(frame, t.settleScale); }),
        engine::CallFunc::create([this, type] { playSoundEffect(type); }),
        engine::CallFunc::create([this, enter] { _textSprite->setPosition(enter); }), engine::Show::create(),
        engine::MoveTo::create(t.glide, centre), engine::DelayTime::create(t.glide),
        engine::ScaleTo::create(t.pop, t.popScale), engine::ScaleTo::create(t.pop, t.settleScale),
        engine::DelayTime::create(LINGER), engine::MoveTo::create(t.glide, leave),
        engine::DelayTime::create(LINGER), engine::Hide::create(),
        engine::CallFunc::create([this] { textActionIsCompleted(); }));
}

engine::Action* CTextPopupScene::makeBossAction(engine::SpriteFrame* frame) {
    engine::Vec2 centre = CEnv::getInstance()->getScreenPos(engine::Vec2(0.5f, 0.5f));
    return engine::Sequence::create(
        engine::CallFunc::create([this, frame] { changeTextAndScale(frame, 0.0f); }),
        engine::CallFunc::create([this, centre] { _textSprite->setPosition(centre); }),
        engine::Show::create(), engine::ScaleTo::create(0.8f, 1.0f), engine::ScaleTo::create(0.4f, 0.8f),
        engine::ScaleTo::create(0.4f, 1.0f), engine::ScaleTo::create(0.4f, 0.0f),
        engine::DelayTime::create(LINGER), engine::Hide::create(),
        engine::CallFunc::create([this] { textActionIsCompleted(); }));
}

// Each pair in fades is a duration in seconds and the opacity reached at its end, counted from a
// start at 0. {0.5f, 127} first thus rises from transparent to about half in half a second.
engine::Action* CTextPopupScene::makeFlashAction(const engine::Color3B& colour,
                                                 const std::vector<std::pair<float, uint8_t>>& fades) {
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::CallFunc::create([this, colour] { setLayerColorAndOpacity(colour, 0); }));
    steps.push_back(engine::Show::create());
    for (const auto& [seconds, opacity] : fades) {
        steps.push_back(engine::FadeTo::create(seconds, opacity));
    }
    steps.push_back(engine::DelayTime::create(LINGER));
    steps.push_back(engine::Hide::create());
    steps.push_back(engine::CallFunc::create([this] { layerActionIsCompleted(); }));
    return engine::Sequence::createWithList(steps);
}

// Needs info->frame. Only the boss and clear texts get a flash; for the others layerAction stays
// null and showTextAction leaves the layer alone.
void CTextPopupScene::createAction(enTextType type, TextAniInfo* info) {
    if (type < 0 || type >= TEXT_TYPE_COUNT) {
        GameStop::Stop(formatA("the centre texts have no text of type %d", static_cast<int>(type)));
        return;
    }
    info->textAction =
        type == TEXT_TYPE_BOSS ? makeBossAction(info->frame) : makeSlideAction(type, info->frame);
    // The map keeps the action between runs, so it needs a hold of its own besides the one a node
    // has while running it.
    info->textAction->retain();
    if (type == TEXT_TYPE_BOSS) {
        info->layerAction =
            makeFlashAction(engine::Color3B(255, 0, 0), {{0.5f, 127}, {0.5f, 25}, {0.5f, 127}, {0.5f, 0}});
    } else if (type == TEXT_TYPE_CLEAR) {
        info->layerAction =
            makeFlashAction(engine::Color3B(255, 255, 255), {{0.2f, 255}, {0.2f, 127}, {1.0f, 0}});
    }
    if (info->layerAction != nullptr) {
        info->layerAction->retain();
    }
}

// Priority is the numeric order of the enum: while perfect (8) shows, cool (3) is dropped but boss
// (9) takes over. An equal type passes and starts over. With nothing showing the type is -1, so no
// text is held back.
void CTextPopupScene::showTextAction(enTextType type) {
    if (type < _showingTextType) {
        return;
    }
    auto found = _textAniInfos.find(type);
    if (found == _textAniInfos.end()) {
        return;
    }
    // The texts share both nodes. Without this, the flash of an earlier text would go on behind a
    // text that has none.
    stopAction();
    TextAniInfo* info = found->second.get();
    if (info->textAction != nullptr) {
        _textSprite->runAction(info->textAction);
        _textActionState = ACTION_RUNNING;
    }
    if (info->layerAction != nullptr) {
        _backgroundLayer->runAction(info->layerAction);
        _layerActionState = ACTION_RUNNING;
    }
    _showingTextType = type;
}

// The pick still goes through showTextAction, so a higher text on show suppresses it.
void CTextPopupScene::showStageClearText() {
    int pick = CEnv::getInstance()->getRandomNumber(0, static_cast<int>(CLEAR_TYPES.size()) - 1);
    showTextAction(static_cast<enTextType>(CLEAR_TYPES[pick]));
}

void CTextPopupScene::showStageDefeatText() {
    int pick = CEnv::getInstance()->getRandomNumber(0, static_cast<int>(DEFEAT_TYPES.size()) - 1);
    showTextAction(static_cast<enTextType>(DEFEAT_TYPES[pick]));
}

// Stopping cuts a sequence off before its own Hide and completion call, so hiding the node and
// resetting its state are done here.
void CTextPopupScene::stopAction() {
    if (_textActionState != ACTION_IDLE) {
        _textSprite->stopAllActions();
        _textSprite->setVisible(false);
        _textActionState = ACTION_IDLE;
    }
    if (_layerActionState != ACTION_IDLE) {
        _backgroundLayer->stopAllActions();
        _backgroundLayer->setVisible(false);
        _layerActionState = ACTION_IDLE;
    }
}

// Only running parts become paused, so resumeAction wakes exactly those and leaves a finished
// flash alone.
void CTextPopupScene::pauseAction() {
    if (_textActionState == ACTION_RUNNING) {
        _textSprite->pause();
        _textActionState = ACTION_PAUSED;
    }
    if (_layerActionState == ACTION_RUNNING) {
        _backgroundLayer->pause();
        _layerActionState = ACTION_PAUSED;
    }
}

void CTextPopupScene::resumeAction() {
    if (_textActionState == ACTION_PAUSED) {
        _textSprite->resume();
        _textActionState = ACTION_RUNNING;
    }
    if (_layerActionState == ACTION_PAUSED) {
        _backgroundLayer->resume();
        _layerActionState = ACTION_RUNNING;
    }
}

// Runs as the last step of the text sequence. The flash of the clear text takes 1.6 seconds
// against 2.0 for its word, so there the flash reports first and this call frees the type.
void CTextPopupScene::textActionIsCompleted() {
    _textActionState = ACTION_IDLE;
    if (_layerActionState == ACTION_IDLE) {
        _showingTextType = TEXT_TYPE_NONE;
    }
}

// Mirrors textActionIsCompleted: while the word is still moving, the showing type stays taken.
void CTextPopupScene::layerActionIsCompleted() {
    _layerActionState = ACTION_IDLE;
    if (_textActionState == ACTION_IDLE) {
        _showingTextType = TEXT_TYPE_NONE;
    }
}

void CTextPopupScene::changeTextAndScale(engine::SpriteFrame* frame, float scale) {
    _textSprite->setSpriteFrame(frame);
    _textSprite->setScale(scale);
}

void CTextPopupScene::setLayerColorAndOpacity(const engine::Color3B& colour, uint8_t opacity) {
    _backgroundLayer->setColor(colour);
    _backgroundLayer->setOpacity(opacity);
}

// The boss and defeat texts match no branch and end with the empty path; the clear text has one
// fixed sound.
std::string CTextPopupScene::playSoundEffect(enTextType type) {
    const std::vector<std::string>* sounds = nullptr;
    if (isClearType(type)) {
        sounds = &_clearSounds;
    } else if (isDefeatType(type)) {
        sounds = &_defeatSounds;
    } else if (type == TEXT_TYPE_CLEAR) {
        return getSoundEffectPath("chaos_game_clear_sub");
    }
    // A list without sounds has nothing to choose from.
    if (sounds == nullptr || sounds->empty()) {
        return {};
    }
    // With three sounds the bounds are 0 and 2. An empty list would make the upper bound -1, hence
    // the check above.
    int pick = CEnv::getInstance()->getRandomNumber(0, static_cast<int>(sounds->size()) - 1);
    return (*sounds)[pick];
}
