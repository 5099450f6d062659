/*
 * Plays the prologue as a chain of delayed steps driven by one running index that counts through
 * the texts first and the heroes after them. showNextStoryObject starts one object, and the end of
 * its typing or a timer schedules the next; at a page end showNextPage clears the texts and swaps
 * the background before the chain goes on. Touches are on only while the chain waits at a page end
 * or after the last hero. Steps must be scheduled through scheduleStep or be given the current
 * token, otherwise they do nothing.
 */
#include "idle_battle/scenes/CPrologueScene.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/files/UserDefault.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CLabelTypingEffect.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/scenes/CIdleSceneRoad.h"
#include "idle_battle/scenes/CLogoScene.h"

#include <array>
#include <string>

namespace {

constexpr float kFirstStepDelay = 0.5f;
constexpr float kStepDelay = 0.5f;
constexpr float kPageSeconds = 3.0f;
constexpr float kBackgroundFade = 0.25f;
// A page ends after the third and after the seventh text.
constexpr int32_t kPageEnds[] = {3, 7};
// The order in which the heroes step in.
constexpr std::array<int, CPrologueScene::kCharacterCount> kCharacterOrder = {4, 1, 0, 2, 3};

std::string numbered(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

} // namespace

CPrologueScene* CPrologueScene::create() {
    auto* scene = new CPrologueScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Scene* CPrologueScene::createScene() {
    CPrologueScene* prologue = create();
    if (prologue == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(prologue);
    return scene;
}

CPrologueScene::~CPrologueScene() = default;

bool CPrologueScene::init() {
    if (!CBaseScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    engine::Sprite* firstBackground = getSprite("bg_0");
    if (firstBackground == nullptr) {
        GameStop::Stop("the prologue has no sprite \"bg_0\"");
        return false;
    }
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    // The numbering has to be without gaps: the loop ends at the first missing label, so with
    // text_0, text_1 and text_3 only the first two are used and _lastTextIndex is 1.
    for (int n = 0;; ++n) {
        std::string name = numbered("text_", n);
        engine::Label* label = getLabel(name);
        if (label == nullptr) {
            break;
        }
        // The vector only borrows the labels; nothing here deletes them.
        _textLabels.push_back(label);
        label->setString(strings != nullptr ? strings->getString(TABLE_PROLOGUE, name) : std::string());
        label->setVisible(false);
        _lastTextIndex = n;
        label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(3, -3), 0);
    }
    // The texts are placed on the first background's picture, wherever that lies on the screen.
    for (engine::Label* label : _textLabels) {
        label->setPosition(firstBackground->convertToWorldSpace(label->getPosition()));
    }
    enableTouch(false);
    return true;
}

void CPrologueScene::onEnterTransitionDidFinish() {
    CBaseScene::onEnterTransitionDidFinish();
    scheduleStep(kFirstStepDelay, &CPrologueScene::showNextStoryObject);
}

// Raising the token makes every step scheduled earlier stale. The lambda keeps its own copy, which
// the step compares with the member when it runs.
void CPrologueScene::scheduleStep(float seconds, void (CPrologueScene::*step)(int32_t)) {
    int32_t token = ++_stepToken;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds),
                                 engine::CallFunc::create([this, step, token] { (this->*step)(token); })));
}

void CPrologueScene::showNextStoryObject(int32_t token) {
    if (token != _stepToken) {
        return;
    }
    // Moving the token on uses it up, so a second call with the same token returns above.
    _stepToken = token + 1;
    // With ten texts _lastTextIndex is 9: indices 0 to 9 type a text, 10 to 14 bring in a hero,
    // and from 15 on nothing is shown.
    if (_objectIndex <= _lastTextIndex) {
        CLabelTypingEffect::typeString(_textLabels[_objectIndex], kTypingInterval,
                                       [this] { typingIsEnded(); });
    } else if (_objectIndex <= _lastTextIndex + kCharacterCount) {
        // Index 10 after ten texts gives 10 - 9 - 1 = 0, and the first entry of the order is
        // character_4. Without texts index 0 gives 0 + 1 - 1 = 0 as well.
        int32_t order = _objectIndex - _lastTextIndex - 1;
        if (engine::Sprite* character = getSprite(numbered("character_", kCharacterOrder[order]))) {
            character->setVisible(true);
        }
        if (order == kCharacterCount - 1) {
            enableTouch(true);
            scheduleStep(kPageSeconds, &CPrologueScene::replaceToIntroScene);
        } else {
            scheduleStep(kStepDelay, &CPrologueScene::showNextStoryObject);
        }
    }
    ++_objectIndex;
}

// The index was raised after the typing had been started, so here it is the number of texts begun:
// 3 once text_2 is done, which is the first page end. Elsewhere the next object follows after half
// a second without a tap.
void CPrologueScene::typingIsEnded() {
    for (int32_t pageEnd : kPageEnds) {
        if (_objectIndex == pageEnd) {
            enableTouch(true);
            scheduleStep(kPageSeconds, &CPrologueScene::showNextPage);
            return;
        }
    }
    scheduleStep(kStepDelay, &CPrologueScene::showNextStoryObject);
}

void CPrologueScene::showNextPage(int32_t token) {
    enableTouch(false);
    if (token != _stepToken) {
        return;
    }
    _stepToken = token + 1;
    // The second bound is needed because the index goes past the texts once the heroes come.
    for (int32_t i = 0; i < _objectIndex && i < static_cast<int32_t>(_textLabels.size()); ++i) {
        _textLabels[i]->setVisible(false);
    }
    if (engine::Sprite* current = getSprite(numbered("bg_", _backgroundIndex))) {
        current->runAction(engine::FadeOut::create(kBackgroundFade));
    }
    ++_backgroundIndex;
    if (engine::Sprite* next = getSprite(numbered("bg_", _backgroundIndex))) {
        // Opacity is set to zero before Show so that the picture does not flash up. Waiting out
        // the old background's fade and then fading in takes 0.25 + 0.25 seconds, just the step
        // delay after which the next text starts.
        next->runAction(engine::Sequence::create(
            engine::FadeTo::create(0.0f, 0), engine::DelayTime::create(kBackgroundFade),
            engine::Show::create(), engine::FadeIn::create(kBackgroundFade)));
    }
    scheduleStep(kStepDelay, &CPrologueScene::showNextStoryObject);
}

void CPrologueScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!isTouchDispatchEnabled() || !isValidSingleTouchId(touch->getId())) {
        CBaseScene::onTouchEnded(touch, event);
        return;
    }
    enableTouch(false);
    // The raised token disarms the three-second timer of this page; the tap's own step carries the
    // new value and so passes the check.
    int32_t token = ++_stepToken;
    if (_objectIndex < _lastTextIndex) {
        runAction(engine::Sequence::create(engine::DelayTime::create(0.0f),
                                           engine::CallFunc::create([this, token] { showNextPage(token); })));
    } else {
        replaceToIntroScene(token);
    }
    CBaseScene::onTouchEnded(touch, event);
}

void CPrologueScene::replaceToIntroScene(int32_t token) {
    if (token != _stepToken) {
        return;
    }
    _stepToken = token + 1;
    if (!CIdleSceneRoad::isVersionAccepted()) {
        return;
    }
    replaceScene(this, "intro", CIdleSceneRoad::getFactory("intro"), CLogoScene::kCrossFade,
                 CLogoScene::kCrossFadeSeconds);
    // Written only on the way to the intro, so a prologue left earlier plays again at the next
    // start.
    engine::UserDefault::getInstance()->setBoolForKey(CLogoScene::kHidePrologueKey, true);
}
