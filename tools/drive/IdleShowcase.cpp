/*
 * Runs a screen that exercises the idle-battle framework and shows on one status line what came
 * back. The framework calls the overridden handlers for menus, drops, swipes and closed popups,
 * and these turn the event into a text key for report(). prepareIdleBattle() goes first, because
 * without the string table it installs the showcase's texts are empty. A question travels through
 * the shared CGameStatus: procMenu() marks it, and procCallbackFromPopupScene() looks for the mark
 * when a popup closes.
 */
#include "drive/IdleShowcase.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/framework/CDragObject.h"
#include "idle_battle/framework/CMessageBoxScene.h"
#include "idle_battle/model/CPreparedBigInteger.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/PopupSceneResult.h"

namespace drive {

namespace {

constexpr const char* kStringsFile = "idle_battle/strings.plist";
// How near to its slot the gem has to be dropped to stay there.
constexpr float kSlotReach = 60.0f;

// The showcase's texts sit in the string table's common table under "showcase_" keys.
std::string text(const std::string& key) {
    // The key "answer_yes" is looked up as "showcase_answer_yes". With no string table the text is
    // empty.
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(static_cast<enTableType>(0), "showcase_" + key)
                              : std::string();
}

} // namespace

// The showcase comes back autoreleased, so the caller has to add it to a parent or retain it to
// keep it. Null when init() fails, with the object already deleted.
IdleShowcase* IdleShowcase::create() {
    auto* showcase = new IdleShowcase();
    if (!showcase->init()) {
        delete showcase;
        return nullptr;
    }
    showcase->autorelease();
    return showcase;
}

engine::Scene* IdleShowcase::createScene() {
    IdleShowcase* showcase = create();
    if (showcase == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(showcase);
    return scene;
}

bool IdleShowcase::init() {
    if (!CBaseScene::init() || !loadLayoutRecords()) {
        return false;
    }
    useGestureChecker();
    setKeyboardEnabled(true);
    return true;
}

void IdleShowcase::report(const std::string& key) {
    if (engine::Label* status = getLabel("status")) {
        status->setString(text(key));
    }
}

void IdleShowcase::procMenu(const std::string& name) {
    if (name == "ask") {
        CGameStatus* status = CEnv::getInstance()->getGameStatus();
        // The mark is set before the box opens, so that the closing callback can tell this
        // question from other popups. With no result object the box still opens, but the question
        // stays unmarked.
        if (status != nullptr && status->_popupSceneResult) {
            status->_popupSceneResult->questionKey = "showcase_question";
        }
        CMessageBoxScene::setText(text("question_text"), text("question_title"));
        CBasePopupScene::showPopupScene(
            this, "message_box", "yes_no", [] { return CMessageBoxScene::create(); }, -1, false);
        return;
    }
    if (name == "tab_1" || name == "tab_2") {
        // The tabs are a pair: choosing one lets go of the other.
        CAlmightyMenu* other = getMenu(name == "tab_1" ? "tab_2" : "tab_1");
        if (other != nullptr) {
            other->updateState(MENU_NORMAL);
        }
    }
    // The tabs come through here too, so tab_1 reports "pressed_tab_1". "ask" has already returned
    // and leaves the status line as it was until the answer.
    report("pressed_" + name);
}

void IdleShowcase::procCallbackFromPopupScene() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    if (status != nullptr && status->_popupSceneResult &&
        status->_popupSceneResult->sceneName.find("message_box") != std::string::npos &&
        status->_popupSceneResult->questionKey == "showcase_question") {
        // Any code other than ANSWER_YES counts as no. The key is cleared next, so that a later
        // callback is not taken for another answer to this question.
        report(status->_popupResultCode == CMessageBoxScene::ANSWER_YES ? "answer_yes" : "answer_no");
        status->_popupSceneResult->questionKey.clear();
    }
    CBaseScene::procCallbackFromPopupScene();
}

void IdleShowcase::procDragAndDropedObject(const std::string& name, const engine::Vec2& position) {
    CDragObject* gem = getDragObject(name);
    if (gem == nullptr) {
        return;
    }
    if (position.distance(gem->getDestinationPos()) <= kSlotReach) {
        // The slot becomes the gem's home, at its own size again.
        gem->setInitialPosition(gem->getDestinationPos());
        gem->setObjectToInitialState();
        report("gem_in_slot");
    } else {
        // Home is the slot once the gem has been dropped there, so a later miss takes it back to
        // the slot, not to where it first stood.
        gem->setObjectToInitialState();
        report("gem_back");
    }
}

void IdleShowcase::gestureIsRecognized(enGestureType type) {
    static const char* const keys[] = {"swipe_right", "swipe_left", "swipe_down", "swipe_up"};
    // The gesture's enum value is the index, so the order of the keys has to follow enGestureType,
    // and a new gesture needs its own entry.
    report(keys[type]);
}

// Can be called again before another screen: the design size is set each time, while the prepared
// numbers and the string table are made only where the environment has none.
bool prepareIdleBattle(std::string& error) {
    CEnv* env = CEnv::getInstance();
    env->setDesignSize(1280, 720);
    if (env->getPreparedBigInteger() == nullptr) {
        env->initPreparedBigInteger();
        env->getPreparedBigInteger()->init();
    }
    if (env->getStringTable() != nullptr) {
        return true;
    }
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kStringsFile);
    if (path.empty()) {
        error = std::string("the idle battle's string table ") + kStringsFile + " is missing";
        return false;
    }
    auto* table = new CStringTable();
    table->setFileName(path);
    table->preloadStringTable();
    env->setStringTable(table);
    return true;
}

} // namespace drive
