/*
 * Provides a scene that logs what it is told and a fixture that runs it inside the engine. A test
 * adds the scene with addScene, sends touches or keys through the dispatcher, and then compares
 * the scene's events with the expected strings. Popup results travel through the game status held
 * by CEnv, which SetUp creates and which both the callback log and result() read.
 */
#pragma once

#include "../ui/UiTestSupport.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/framework/CBaseScene.h"
#include "idle_battle/framework/ImageResource.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/PopupSceneResult.h"

#include <string>
#include <vector>

namespace idletest {

// A scene that writes down every notification it gets, as "kind:name".
class RecordingScene : public CBasePopupScene {
public:
    // A failed init deletes the scene here, as no pool owns it yet. A successful one is
    // autoreleased, so the caller has to add or retain it for it to outlive the pool's next drain.
    static RecordingScene* create() {
        auto* scene = new RecordingScene();
        if (!scene->init()) {
            delete scene;
            return nullptr;
        }
        scene->autorelease();
        return scene;
    }
    void menuPressBegan(CAlmightyMenu*, const std::string& name) override {
        events.push_back("began:" + name);
    }
    void menuPressEnded(CAlmightyMenu*, const std::string& name) override {
        events.push_back("ended:" + name);
    }
    // The tap is logged either way, but the inherited handling runs only with passMenusOn, so by
    // default a menu has no effect beyond its log entry.
    void procMenu(const std::string& name) override {
        events.push_back("menu:" + name);
        if (passMenusOn) {
            CBasePopupScene::procMenu(name);
        }
    }
    void objectDragBegan(const std::string& name, const engine::Vec2&) override {
        events.push_back("dragBegan:" + name);
    }
    void objectDragMoved(const std::string& name, const engine::Vec2&) override {
        events.push_back("dragMoved:" + name);
    }
    void objectDragEnded(const std::string& name, const engine::Vec2&) override {
        events.push_back("dragEnded:" + name);
    }
    void procDragAndDropedObject(const std::string& name, const engine::Vec2&) override {
        events.push_back("dropped:" + name);
    }
    // Logged before the inherited handler runs, so the entry shows the result code and touch state
    // at the moment of arrival, for example "callback:relic_enhancement:ok:4:noinput". The call
    // then goes straight to CBaseScene, past anything CBasePopupScene may add.
    void procCallbackFromPopupScene() override {
        PopupSceneResult& result = *CEnv::getInstance()->getGameStatus()->_popupSceneResult;
        events.push_back("callback:" + result.sceneName + ":" + result.command + ":" +
                         std::to_string(CEnv::getInstance()->getGameStatus()->_popupResultCode) + ":" +
                         (isTouchEnabled() ? "input" : "noinput"));
        CBaseScene::procCallbackFromPopupScene();
    }

    // Entries stay in order of arrival until a test clears them.
    std::vector<std::string> events;
    bool passMenusOn = false;
};

// A running engine scene over the test pictures and the built resources, with the game status made.
class IdleSceneTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Has to come before any callback or result(), which dereference the status without a null
        // check.
        CEnv::getInstance()->initGameStatus();
        CBaseScene::setNextLoadingSceneName("idle_test");
    }
    std::vector<std::string> searchPaths() const override {
        // Order matters: the test pictures come first and so win over a built resource of the same
        // name.
        return {std::string(ORVIK_TEST_DATA) + "/idle_battle", ORVIK_RES_DIR};
    }

    // The shipped string table in the environment, as the driver gives these screens; a fixture's
    // tear-down drops it with setStringTable(nullptr).
    static void useShippedStringTable() {
        // The file name must be set before preloading, which reads that file.
        auto* table = new CStringTable();
        table->setFileName(std::string(ORVIK_RES_DIR) + "/idle_battle/strings.plist");
        table->preloadStringTable();
        CEnv::getInstance()->setStringTable(table);
    }

    // A recording scene added to the running scene (so it has entered it and listens).
    RecordingScene* addScene(const std::string& name = "idle_test") {
        // The name is static state, so it has to be in place before create runs init.
        CBaseScene::setNextLoadingSceneName(name);
        RecordingScene* recording = RecordingScene::create();
        // Being added as a child also keeps the autoreleased scene alive.
        scene->addChild(recording);
        return recording;
    }

    // The path keeps its %s unfilled and points into idle_test, the name addScene uses by default.
    static ImageResource menuRecord(const std::string& name, engine::Vec2 position, int subType = 0b0101) {
        ImageResource record;
        record.type = RESOURCE_MENU;
        record.name = name;
        record.fileName = "file";
        record.filePath = "idle_test/btn_%s.png";
        record.subType = subType;
        record.position = position;
        return record;
    }

    // Touches are matched by id, so one gesture must use the same id from touch through move to
    // release.
    static void touch(int id, const engine::Vec2& at) { dispatcher()->handleTouchesBegin({id}, {at}); }
    static void move(int id, const engine::Vec2& at) { dispatcher()->handleTouchesMove({id}, {at}); }
    static void release(int id, const engine::Vec2& at) { dispatcher()->handleTouchesEnd({id}, {at}); }
    // Sends press and release together, as a full key stroke.
    static void backKey() {
        dispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
        dispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    }
    // Refers to the live result, so copy a value that must survive the next popup.
    static PopupSceneResult& result() { return *CEnv::getInstance()->getGameStatus()->_popupSceneResult; }
};

} // namespace idletest
