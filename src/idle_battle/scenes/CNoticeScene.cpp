/*
 * Builds the notice page from its layout records and turns one valid tap into one counted start
 * and one scene change. The touch switch ties the steps together: init turns it off, the entry
 * sequence turns it on once the tap line shows, and the tap turns it off again. The count and the
 * prologue flag live in UserDefault under keys that CLogoScene declares, so both screens read the
 * same values.
 */
#include "idle_battle/scenes/CNoticeScene.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/files/UserDefault.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/scenes/CIdleSceneRoad.h"
#include "idle_battle/scenes/CLogoScene.h"
#include "idle_battle/scenes/CPrologueScene.h"

namespace {

constexpr float kTapLineDelay = 1.0f;
// The pause between a tap and the scene change it causes.
constexpr float kPressDelay = 0.034f;
constexpr float kBlinkSeconds = 3.0f;
constexpr int kBlinksPerRound = 2;

} // namespace

// Setup can fail after allocation, so a failed init deletes the object here and gives null. On
// success the object is autoreleased: it has to be added to a parent, as createScene does, or it
// goes away with the pool.
CNoticeScene* CNoticeScene::create() {
    auto* scene = new CNoticeScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

engine::Scene* CNoticeScene::createScene() {
    CNoticeScene* notice = create();
    if (notice == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(notice);
    return scene;
}

CNoticeScene::~CNoticeScene() = default;

bool CNoticeScene::init() {
    if (!CBaseScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    enableTouch(false);
    // The entry sequence uses this label without a null check, so a layout lacking it must fail
    // the setup here.
    engine::Label* tap = getLabel("tap_to_start");
    if (tap == nullptr) {
        GameStop::Stop("the notice screen has no label \"tap_to_start\"");
        return false;
    }
    tap->setVisible(false);
    tap->setString("TAP TO START");
    engine::Vec2 bottom = CEnv::getInstance()->getScreenPos(engine::Vec2(0.5f, 0.0f));
    tap->setPosition(engine::Vec2(bottom.x, bottom.y + kTapLineRaise));
    tap->enableBold();
    return true;
}

void CNoticeScene::onEnterTransitionDidFinish() {
    CBaseScene::onEnterTransitionDidFinish();
    getLabel("tap_to_start")
        ->runAction(engine::Sequence::create(
            engine::DelayTime::create(kTapLineDelay), engine::Show::create(),
            engine::CallFunc::create([this] { enableTouch(true); }),
            engine::RepeatForever::create(engine::Blink::create(kBlinkSeconds, kBlinksPerRound))));
}

void CNoticeScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!isTouchDispatchEnabled() || !isValidSingleTouchId(touch->getId())) {
        CBaseScene::onTouchEnded(touch, event);
        return;
    }
    // Touches go off before the delayed change, so a second tap within the 0.034 seconds cannot
    // lower the count again or start another change.
    enableTouch(false);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A store without the key counts as three, so the first three taps leave 2, 1 and 0.
    int noticeCount = store->getIntegerForKey(CLogoScene::kNoticeCountKey, CLogoScene::kNoticeStarts);
    store->setIntegerForKey(CLogoScene::kNoticeCountKey, noticeCount - 1);
    // Read at the tap and captured by value, so the delayed step no longer needs the store.
    bool prologueSeen = store->getBoolForKey(CLogoScene::kHidePrologueKey, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kPressDelay),
                                       engine::CallFunc::create([this, prologueSeen] {
                                           if (prologueSeen) {
                                               replaceToIntroScene();
                                           } else {
                                               replaceToPrologueScene();
                                           }
                                       })));
    CBaseScene::onTouchEnded(touch, event);
}

void CNoticeScene::replaceToPrologueScene() {
    if (CIdleSceneRoad::isVersionAccepted()) {
        replaceScene(
            this, "prologue", [] { return CPrologueScene::createScene(); }, CLogoScene::kCrossFade,
            CLogoScene::kCrossFadeSeconds);
    }
}

void CNoticeScene::replaceToIntroScene() {
    if (CIdleSceneRoad::isVersionAccepted()) {
        replaceScene(this, "intro", CIdleSceneRoad::getFactory("intro"), CLogoScene::kCrossFade,
                     CLogoScene::kCrossFadeSeconds);
    }
}
