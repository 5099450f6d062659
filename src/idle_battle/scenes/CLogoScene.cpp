/*
 * Shows the logo, then moves on to the notice, the prologue or the intro, as the stored notice
 * count and prologue flag decide. init prepares an invisible label, and the fade and the timed
 * move start only once the transition into this screen has finished. The move itself is refused
 * when the configured version is not accepted.
 */
#include "idle_battle/scenes/CLogoScene.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/scenes/CIdleSceneRoad.h"
#include "idle_battle/scenes/CNoticeScene.h"
#include "idle_battle/scenes/CPrologueScene.h"

namespace {

constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 1.5f;
constexpr float kFadeEaseRate = 3.0f;
constexpr float kStaySeconds = 3.0f;
constexpr float kTerminateDelay = 1.0f;

} // namespace

CLogoScene* CLogoScene::create() {
    auto* scene = new CLogoScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Scene* CLogoScene::createScene() {
    CLogoScene* logo = create();
    if (logo == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(logo);
    return scene;
}

CLogoScene::~CLogoScene() = default;

bool CLogoScene::init() {
    if (!CBaseScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    needNotTouchListener();
    engine::Label* logo = getLabel("logo");
    // Stopping here lets onEnterTransitionDidFinish use the label without a null test.
    if (logo == nullptr) {
        GameStop::Stop("the logo screen has no label \"logo\"");
        return false;
    }
    // Starts fully transparent, so nothing flashes up before the fade-in.
    logo->setOpacity(0);
    logo->setString("Orvik Mobile");
    // After a failed assertion the game is ended one second into this action, before the
    // three-second stay can lead to another screen.
    if (CEnv::isAssertionFailed()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kTerminateDelay),
                                           engine::CallFunc::create([this] { terminateApp(); })));
    }
    return true;
}

void CLogoScene::onEnterTransitionDidFinish() {
    CBaseScene::onEnterTransitionDidFinish();
    getLabel("logo")->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFadeDelay),
        engine::EaseOut::create(engine::FadeIn::create(kFadeSeconds), kFadeEaseRate)));

    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The default -1 marks a count that was never stored. On a first start kNoticeStarts is
    // written and read back, so the choice below works on the stored value.
    int noticeCount = store->getIntegerForKey(kNoticeCountKey, -1);
    if (noticeCount == -1) {
        store->setIntegerForKey(kNoticeCountKey, kNoticeStarts);
        noticeCount = store->getIntegerForKey(kNoticeCountKey, kNoticeStarts);
    }
    std::function<void()> next;
    // Remaining notices come first, whatever the prologue flag says; the flag matters only once
    // the count is zero or less.
    if (noticeCount > 0) {
        next = [this] { replaceToNoticeScene(); };
    } else if (store->getBoolForKey(kHidePrologueKey, false)) {
        next = [this] { replaceToIntroScene(); };
    } else {
        next = [this] { replaceToPrologueScene(); };
    }
    // Runs on the screen beside the label's fade. The fade ends after 0.5 + 1.5 = 2 seconds, which
    // leaves the full logo up for one more second before the move at 3.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kStaySeconds), engine::CallFunc::create(next)));
}

void CLogoScene::replaceToNoticeScene() {
    // For a version that is not accepted nothing happens, and the logo simply stays on screen.
    if (CIdleSceneRoad::isVersionAccepted()) {
        replaceScene(
            this, "notice", [] { return CNoticeScene::createScene(); }, kCrossFade, kCrossFadeSeconds);
    }
}

void CLogoScene::replaceToPrologueScene() {
    if (CIdleSceneRoad::isVersionAccepted()) {
        replaceScene(
            this, "prologue", [] { return CPrologueScene::createScene(); }, kCrossFade, kCrossFadeSeconds);
    }
}

void CLogoScene::replaceToIntroScene() {
    if (CIdleSceneRoad::isVersionAccepted()) {
        replaceScene(this, "intro", CIdleSceneRoad::getFactory("intro"), kCrossFade, kCrossFadeSeconds);
    }
}

void CLogoScene::terminateApp() {
    engine::Director::getInstance()->end();
}
