/*
 * Drives the cheat console by key presses and button clicks and checks its answers, the player's
 * data and what reaches the database. Typed keys build a line, Enter runs it, and the answer
 * appears in the "text_result" label, which run() returns without its heading. The fixture builds
 * the user, the services and the database queue before the console, and pumps frames by hand while
 * it waits for them. Much of the state is static or held by singletons, so it is reset in SetUp or
 * put back by the test that changed it. Tests that look at stored data sign in first, then restart
 * the services on the same folder and read the record again.
 */
#include "UiTestSupport.h"

#include "../TempFolder.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/MyApplication.h"
#include "data/DataItem.h"
#include "data/DataItemList.h"
#include "data/DataTutorialFlowList.h"
#include "data/ResourceManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "progress/CUserManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/UserInfoManager.h"
#include "services/auth/Auth.h"
#include "services/core/FrameQueue.h"
#include "services/database/Database.h"
#include "services/settings/Settings.h"
#include "ui/LayerCheatAnywhere.h"
#include "ui/LayerDebugView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Key = engine::EventKeyboard::KeyCode;
using services::DbValue;

using gametest::TempFolder;

// The console over a signed-in player whose record lives in a data folder of its own.
class CheatConsole : public uitest::UiTest {
protected:
    // The user id is set before startServices, because that call ends by initialising the user.
    // The command history is static and would otherwise carry lines over from an earlier test.
    void SetUp() override {
        UiTest::SetUp();
        CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
        FirebaseDbManager::setSceneMessageSender(
            [this](std::shared_ptr<Messaging::Message> message) { messages.push_back(message); });
        CEnv::getInstance()->gameVersionIsChanged();
        CEnv::getInstance()->initUserManager();
        CEnv::getInstance()->initGameStatus();
        user()->getCommonDb().userId = "player_1";
        startServices();
        LayerCheatAnywhere::m_RecentCommands.clear();
        console = LayerCheatAnywhere::create();
        ASSERT_NE(console, nullptr);
        scene->addChild(console);
    }
    // The message sender captures this fixture, so it is cleared here; a message sent later would
    // otherwise call into a destroyed object.
    void TearDown() override {
        stopServices();
        FirebaseDbManager::setSceneMessageSender({});
        UiTest::TearDown();
    }
    static CUserManager* user() { return CEnv::getInstance()->getUserManager(); }
    // The queue gets plain pointers to auth and database, so both must exist before it and outlive
    // it. The folder stays the same across a restart, which lets new services find what the old
    // ones wrote.
    void startServices() {
        database = std::make_unique<services::Database>(frames, folder.path());
        auth = std::make_unique<services::Auth>(frames, settings, folder.path());
        queue = std::make_shared<FirebaseDbManager>();
        queue->setServices(auth.get(), database.get());
        UserInfoManager::_firebaseDbManager = queue;
        user()->init();
    }
    // The queue goes first because it points at the other two. It has two owners, the fixture and
    // the static in UserInfoManager, and both must let go before auth and database are destroyed.
    void stopServices() {
        queue.reset();
        UserInfoManager::_firebaseDbManager.reset();
        auth.reset();
        database.reset();
    }
    // Pumps the frame queue and the database queue until the condition holds or 20 s of real time
    // have passed. A condition that is already true runs no frame. After a timeout the result is
    // false, so the calling check fails and the test does not hang.
    template <typename Condition> bool runUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            frames.runFrame();
            queue->update(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }
    void signIn() {
        // Old messages would end the wait below at once, before the query has been answered. The
        // first message of whatever kind ends it.
        messages.clear();
        queue->lazyInit();
        queue->queryEntireDataOfCurrentUser();
        ASSERT_TRUE(runUntil([this] { return !messages.empty(); }));
    }
    // What the record holds on disk once every write has landed, as a fresh start reads it.
    DbValue storedChapters() {
        // Flushing has to come before the services stop, so that pending writes reach the disk.
        // The value is then read through a new database, not from the player's data in memory.
        // Signing in again at the end makes the player ready for the next command.
        queue->flush();
        stopServices();
        CEnv::getInstance()->gameVersionIsChanged();
        user()->getCommonDb().userId = "player_1";
        startServices();
        auto snapshot = database->get("/users/player_1/adventure_chapter");
        EXPECT_TRUE(runUntil([&] { return snapshot.isComplete(); }));
        // A read without a result becomes an empty value, so the caller's comparisons fail without
        // a null pointer being followed.
        DbValue stored = snapshot.result() != nullptr ? snapshot.result()->value : DbValue();
        signIn();
        return stored;
    }

    // Keys as a keyboard sends them; letters in either case.
    void type(const std::string& text) {
        for (char c : text) {
            // Characters that no branch below knows are typed as a space, so a line with a minus
            // or an underscore would reach the console changed.
            Key key = Key::KEY_SPACE;
            if (c >= 'a' && c <= 'z') {
                // Counts on the key codes of a range being consecutive: 'c' is KEY_A plus 2. The
                // capitals and digits below do the same.
                key = static_cast<Key>(static_cast<int>(Key::KEY_A) + (c - 'a'));
            } else if (c >= 'A' && c <= 'Z') {
                key = static_cast<Key>(static_cast<int>(Key::KEY_CAPITAL_A) + (c - 'A'));
            } else if (c >= '0' && c <= '9') {
                key = static_cast<Key>(static_cast<int>(Key::KEY_0) + (c - '0'));
            } else if (c == ',') {
                key = Key::KEY_COMMA;
            }
            console->onKeyPressed(key, nullptr);
        }
    }
    // Opens the console when needed, runs one line and answers what it reported.
    std::string run(const std::string& line) {
        // Enter has two meanings: it opens a closed console and runs the line of an open one. The
        // console stays open after a command, so later calls go straight to typing.
        if (!console->isCheatLayerVisible()) {
            console->onKeyPressed(Key::KEY_ENTER, nullptr);
        }
        type(line);
        console->onKeyPressed(Key::KEY_ENTER, nullptr);
        const std::string shown = label("text_result");
        // The console echoes the command in lower case whatever case was typed, so "INVINCIBLE 2"
        // is expected back as "invincible 2".
        const std::string head = "Cheat Command => #" + lowered(line) + "\nResult =>";
        EXPECT_EQ(shown.substr(0, head.size()), head);
        // substr throws when its start lies past the end. The smaller of the two sizes gives an
        // empty answer for a label that is too short.
        return shown.substr(std::min(head.size(), shown.size()));
    }
    static std::string lowered(std::string text) {
        for (char& c : text) {
            // tolower is undefined for negative values, which a plain char can hold, hence the
            // cast to unsigned char first.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    }
    // A missing label yields "(none)", which differs from a label that is there but empty.
    std::string label(const char* name) const {
        auto* text = console->getChildByName<engine::ui::Text>(name);
        return text != nullptr ? text->getString() : "(none)";
    }

    // Members are destroyed in reverse order, so the folder, frames and settings that the services
    // are built on outlive them. The console belongs to the scene and is only pointed at here.
    TempFolder folder;
    services::FrameQueue frames;
    services::Settings settings;
    std::unique_ptr<services::Database> database;
    std::unique_ptr<services::Auth> auth;
    std::shared_ptr<FirebaseDbManager> queue;
    std::vector<std::shared_ptr<Messaging::Message>> messages;
    LayerCheatAnywhere* console = nullptr;
};

} // namespace

TEST_F(CheatConsole, EnterOpensAndEveryCommandAnswersInTheResultArea) {
    EXPECT_FALSE(console->isCheatLayerVisible());
    // The console is still closed, so the line must keep nothing but its "#" prompt.
    type("invincible");
    EXPECT_EQ(label("text_command"), "#") << "typing reaches a closed console not at all";
    // Order matters: "INVINCIBLE 2" must leave the mode switched on by the line before it, and the
    // second ignoresnow undoes the first. Chapter 41, difficulty 4 and stage 11 are each one past
    // the highest accepted value. In "timeslice 1000,4" the comma separates like a space; 1000 is
    // shown as 1.000 and cut into four steps of 0.250, starting at 0. The counts of 2000000000
    // must be refused, not worked through.
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"invincible 1", "Invincible mode is ON."},
        {"INVINCIBLE 2", "Invalid parameter : use only '1' or '0'"},
        {"invincible", "Invalid parameter count (need 1)"},
        {"ignoresnow 1", "Ignore Snow tile mode is ON."},
        {"ignoresnow 0", "Ignore Snow tile mode is OFF."},
        {"cleartutoupto", "Invalid parameter count (need 1)"},
        {"cleartutoupto 2000000000", "Invalid parameters"},
        {"cleardungeon 3 0", "Invalid parameter count"},
        {"cleardungeon 41 0 1", "Invalid chapterNo"},
        {"cleardungeon 1 4 1", "Invalid difficulty"},
        {"cleardungeon 1 0 11", "Invalid stageNo"},
        {"additem 10", "Stackable item needs 2 params."},
        {"additem 99999", "Invalid parameters"},
        {"additem", "Insufficient parameters"},
        {"subitem 99999 1", "Invalid parameters"},
        {"subitem 10", "Insufficient parameters"},
        {"addsp", "Invalid parameters"},
        {"addsp 30", "Added spell points: 30."},
        {"timeslice 1000,4", "Time Slice: 1.000 => [0.000 0.250 0.500 0.750]"},
        {"timeslice 1000 0", "Time Slice: 1.000 => []"},
        {"timeslice 1000 2000000000", "Invalid parameters"},
        {"timetostring", "Invalid parameters"},
        {"curtime 5", "Invalid parameters"},
        {"invincibel 1", "NOT FOUND COMMAND"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.line), c.answer) << c.line;
        EXPECT_EQ(label("text_command"), "#") << "the line is fresh again";
    }
    EXPECT_TRUE(console->isCheatLayerVisible());
    EXPECT_TRUE(CEnv::getInstance()->getGameStatus()->_isInvincibleMode);
    EXPECT_FALSE(CEnv::getInstance()->getGameStatus()->_isIgnoreSnowMode);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // printed time unchecked.
    EXPECT_EQ(run("timetostring 0").rfind("time_t(0) => ", 0), 0u);
    EXPECT_TRUE(stops.empty());
}

TEST_F(CheatConsole, TheHistoryKeepsTenCommandsNewestFirstEachOnce) {
    // The first Up meets a closed console and the second an open one with an empty history;
    // neither may change the line.
    console->onKeyPressed(Key::KEY_UP_ARROW, nullptr);
    console->onKeyPressed(Key::KEY_ENTER, nullptr);
    console->onKeyPressed(Key::KEY_UP_ARROW, nullptr);
    EXPECT_EQ(label("text_command"), "#") << "nothing to recall yet";
    run("addsp 1");
    run("addsp 2");
    run("addsp 1");
    // Running "addsp 1" again moves it to the front and adds no second entry, so three runs leave
    // two lines.
    EXPECT_EQ(LayerCheatAnywhere::m_RecentCommands, (std::vector<std::string>{"#addsp 1", "#addsp 2"}));
    // Each Up goes one entry older and stops at the oldest. Each Down comes one newer, and going
    // past the newest gives the empty line back.
    console->onKeyPressed(Key::KEY_UP_ARROW, nullptr);
    console->onKeyPressed(Key::KEY_UP_ARROW, nullptr);
    EXPECT_EQ(label("text_command"), "#addsp 2");
    console->onKeyPressed(Key::KEY_UP_ARROW, nullptr);
    EXPECT_EQ(label("text_command"), "#addsp 2") << "no older entry";
    console->onKeyPressed(Key::KEY_DOWN_ARROW, nullptr);
    EXPECT_EQ(label("text_command"), "#addsp 1");
    console->onKeyPressed(Key::KEY_DOWN_ARROW, nullptr);
    EXPECT_EQ(label("text_command"), "#");

    // Ten new commands on top of the two kept ones make twelve, so "addsp 2" and "addsp 1" fall
    // off the end and "addsp 3" is the oldest left.
    for (int i = 3; i <= 12; ++i) {
        run("addsp " + std::to_string(i));
    }
    ASSERT_EQ(LayerCheatAnywhere::m_RecentCommands.size(), 10u);
    EXPECT_EQ(LayerCheatAnywhere::m_RecentCommands.front(), "#addsp 12");
    EXPECT_EQ(LayerCheatAnywhere::m_RecentCommands.back(), "#addsp 3");
}

TEST_F(CheatConsole, ListAndKeypadFillTheLineAndBackClearsThenCloses) {
    console->onKeyPressed(Key::KEY_ENTER, nullptr);
    // The value is the position in the command list. The picked command is filled in with a space
    // after it, so its parameters can follow directly.
    console->OnBtnClick(nullptr, "command", engine::Value(7));
    EXPECT_EQ(label("text_command"), "#additem ");
    EXPECT_EQ(label("text_result"), "") << "picking a command runs nothing";
    // These keys complete the line to "additem 10 5", and the keypad's enter runs it just as the
    // keyboard's does.
    for (const char* key : {"1", "0", "space", "5", "enter"}) {
        console->OnBtnClick(nullptr, "keypad", engine::Value(key));
    }
    // The item's name is taken from the loaded table, so the check survives a change of that name.
    EXPECT_EQ(label("text_result"),
              "Cheat Command => #additem 10 5\nResult =>Item(" +
                  ResourceManager::getInstance()->m_DataItemList->getData(10)->itemName_g.AsStdString() +
                  ") + 5.");
    EXPECT_EQ(user()->getItemDb(10).amount, 5);

    type("curt");
    console->onKeyPressed(Key::KEY_BACKSPACE, nullptr);
    EXPECT_EQ(label("text_command"), "#cur");
    // Back acts when it is released, while the typing keys act when pressed. With the line now
    // empty, the second Back closes the console, which is checked after two steps of the main
    // loop.
    console->onKeyReleased(Key::KEY_BACK, nullptr);
    EXPECT_EQ(label("text_command"), "#");
    EXPECT_TRUE(console->isCheatLayerVisible()) << "the first Back only drops the typed line";
    console->onKeyReleased(Key::KEY_BACK, nullptr);
    director()->mainLoop(1.0f / 60.0f);
    director()->mainLoop(1.0f / 60.0f);
    EXPECT_FALSE(console->isCheatLayerVisible());

    // The setting button opens a closed console. The next test uses the same button to close an
    // open one.
    console->OnBtnClick(nullptr, "setting", engine::Value());
    EXPECT_TRUE(console->isCheatLayerVisible());
    EXPECT_TRUE(console->OnBtnClick(nullptr, "close_popup", engine::Value()));
    EXPECT_FALSE(console->isCheatLayerVisible());
}

// The open console covers a master account's log lines; whichever way it closes, they come back.
TEST_F(CheatConsole, TheDebugLinesComeBackHoweverThePanelCloses) {
    // The settings are set as a static pointer to a local object, so the earlier pointer must be
    // put back before this test ends.
    const services::Settings* kept = CUserManager::getServiceSettings();
    services::Settings master;
    // The id matches the fixture's player, which makes that player a master account.
    master.apply(R"({"master_ids": ["player_1"]})", "test");
    CUserManager::setServiceSettings(&master);
    MyApplication app;
    app.CreateCommonLayers();
    ASSERT_NE(app.GetLayerDebugView(), nullptr);
    engine::Node* logs = app.GetLayerDebugView()->getChildByName("node_logs");
    ASSERT_NE(logs, nullptr);
    // One Back is enough in the first case because the console has just been opened and its line
    // is empty.
    const std::function<void()> closers[] = {
        [this] { console->onKeyReleased(Key::KEY_BACK, nullptr); },
        [this] { console->OnBtnClick(nullptr, "setting", engine::Value()); },
        [this] { console->OnBtnClick(nullptr, "close_popup", engine::Value()); },
    };
    for (const auto& close : closers) {
        // Each round opens the console afresh, and the log lines must be hidden before the closing
        // is tried. Otherwise their return would prove nothing.
        console->onKeyPressed(Key::KEY_ENTER, nullptr);
        EXPECT_FALSE(logs->isVisible());
        close();
        director()->mainLoop(1.0f / 60.0f);
        director()->mainLoop(1.0f / 60.0f);
        EXPECT_FALSE(console->isCheatLayerVisible());
        EXPECT_TRUE(logs->isVisible());
    }
    app.Close();
    CUserManager::setServiceSettings(kept);
}

TEST_F(CheatConsole, DungeonCommandsSaveEveryChapterTheyChangeWithItsLock) {
    signIn();
    // Each difficulty is a string of ten characters, one per stage. Clearing chapter 3, difficulty
    // 0, stage 10 turns that string to fours, and chapter 2 is full up to its last difficulty.
    // Difficulty 1 of chapter 3 and difficulty 0 of chapter 4 get a leading 1, yet chapter 4 keeps
    // its lock.
    ASSERT_EQ(run("cleardungeon 3 0 10"),
              "Last cleared dungeon is set.\n : Chapter(3) Difficulty(0) Stage(10)");
    std::map<int, AdventureChapterDb>& chapters = user()->getAdventureChapterDb();
    EXPECT_FALSE(chapters[3].locked);
    EXPECT_TRUE(chapters[4].locked);
    EXPECT_EQ(chapters[2].stages[3], "4444444444");
    EXPECT_EQ(chapters[3].stages[0], "4444444444");
    EXPECT_EQ(chapters[3].stages[1], "1000000000");
    EXPECT_EQ(chapters[4].stages[0], "1000000000");

    // The same changes must be found after a restart, including the chapters on either side of the
    // one named in the command.
    DbValue stored = storedChapters();
    EXPECT_EQ(stored.child("chapter_2").child("locked"), DbValue(false));
    EXPECT_EQ(stored.child("chapter_3").child("difficulty_1"), DbValue("1000000000"));
    EXPECT_EQ(stored.child("chapter_4").child("difficulty_0"), DbValue("1000000000"));
    EXPECT_EQ(stored.child("chapter_4").child("locked"), DbValue(true));

    // This is the highest stage there is, so no chapter follows it and no entry for one may be
    // written.
    EXPECT_EQ(run("cleardungeon 40 3 10"),
              "Last cleared dungeon is set.\n : Chapter(40) Difficulty(3) Stage(10)");
    stored = storedChapters();
    EXPECT_EQ(stored.child("chapter_40").child("locked"), DbValue(false));
    EXPECT_EQ(stored.child("chapter_40").child("difficulty_3"), DbValue("4444444444"));
    EXPECT_EQ(stored.child("chapter_4").child("difficulty_2"), DbValue("4444444444"));
    EXPECT_TRUE(stored.child("chapter_41").isNull()) << "there is no chapter 41";

    run("resetdungeon");
    stored = storedChapters();
    EXPECT_EQ(stored.child("chapter_1").child("locked"), DbValue(false));
    EXPECT_EQ(stored.child("chapter_1").child("difficulty_0"), DbValue("1000000000"));
    // After a reset only chapter 1 is expected open, at its first stage. Chapter 2 is the first
    // that must be locked again, and 39 and 40 check that the reset reaches the end.
    for (int chapter : {2, 39, 40}) {
        SCOPED_TRACE(chapter);
        const DbValue entry = stored.child("chapter_" + std::to_string(chapter));
        EXPECT_EQ(entry.child("locked"), DbValue(true));
        EXPECT_EQ(entry.child("difficulty_3"), DbValue("0000000000"));
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(CheatConsole, TutorialCommandsSetTheNamedTutorialsOrAllOfTheRecord) {
    UserInfoManager* info = CSingletonBase<UserInfoManager>::getInstance();
    std::map<int, int>& tutorials = user()->getCommonDb().tutorials;
    // A new player's record holds no tutorial yet: nothing to reset and nothing to write.
    ASSERT_TRUE(tutorials.empty());
    // Without numbers, both commands change only tutorials already in the record. An empty record
    // stays empty, though the answer reads as usual.
    EXPECT_EQ(run("resettuto"), "All tutorial DB is reset.");
    EXPECT_EQ(run("cleartuto"), "All tutorial DB is set to CLEAR.");
    EXPECT_TRUE(tutorials.empty());
    EXPECT_TRUE(stops.empty());
    // Tutorials named in the command are added when the record lacks them, with 1 for completed.
    EXPECT_EQ(run("cleartuto 2,5"), "Tutorial DB is set to CLEAR. (index : 2 5)");
    EXPECT_EQ(tutorials, (std::map<int, int>{{2, 1}, {5, 1}}));
    EXPECT_TRUE(info->IsCompletedTutorial(5));
    // A reset stores 0 and keeps the entry, which is why 5 still appears in the maps compared
    // below.
    EXPECT_EQ(run("resettuto 5"), "Tutorial DB is reset. (index : 5)");
    EXPECT_FALSE(info->IsCompletedTutorial(5));
    EXPECT_TRUE(info->IsCompletedTutorial(2));
    // The table's last tutorial bounds the count: here a table of the tutorials 0 and 1.
    auto& steps = ResourceManager::getInstance()->m_DataTutorialFlowList->m_StepsByKey;
    // The table belongs to a singleton that other tests share, so a full copy is kept and put back
    // once the two commands have run.
    const auto savedSteps = steps;
    steps.clear();
    // Indexing a map adds a missing key, so these two bare lines create the tutorials 0 and 1.
    steps[0];
    steps[1];
    // The highest key is now 1, so 2 is refused. The limit itself is included, so "cleartutoupto
    // 1" sets both 0 and 1.
    EXPECT_EQ(run("cleartutoupto 2"), "Invalid parameters");
    EXPECT_EQ(run("cleartutoupto 1"), "Tutorial DB is set to CLEAR. (index : 0 1)");
    steps = savedSteps;
    // Tutorials above the limit keep their state: 2 stays completed and 5 stays reset.
    EXPECT_EQ(tutorials, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {5, 0}}));
    EXPECT_EQ(run("resettuto"), "All tutorial DB is reset.");
    EXPECT_EQ(tutorials, (std::map<int, int>{{0, 0}, {1, 0}, {2, 0}, {5, 0}}));
    EXPECT_FALSE(info->IsCompletedTutorial(2));
    EXPECT_EQ(run("cleartuto"), "All tutorial DB is set to CLEAR.");
    EXPECT_EQ(tutorials, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {5, 1}}));
    EXPECT_TRUE(stops.empty());
}

TEST_F(CheatConsole, AKeyboardTypesIntoTheOpenConsoleAndNowhereElse) {
    // Collects the keys that get past the console to a listener on the scene, the console's
    // parent. This test sends keys through the dispatcher, because calling the console directly
    // would not show who else receives them.
    std::vector<Key> elsewhere;
    auto* screen = engine::EventListenerKeyboard::create();
    screen->onKeyPressed = [&elsewhere](Key code, engine::Event*) { elsewhere.push_back(code); };
    dispatcher()->addEventListenerWithSceneGraphPriority(screen, scene);
    auto press = [](Key code) {
        dispatcher()->handleKey(code, true);
        dispatcher()->handleKey(code, false);
    };
    press(Key::KEY_P);
    EXPECT_EQ(elsewhere.size(), 1u) << "a closed console leaves the keys to the screen";
    press(Key::KEY_ENTER);
    EXPECT_TRUE(console->isCheatLayerVisible());
    for (Key key : {Key::KEY_A, Key::KEY_D, Key::KEY_D, Key::KEY_S, Key::KEY_P, Key::KEY_SPACE, Key::KEY_3}) {
        press(key);
    }
    EXPECT_EQ(label("text_command"), "#addsp 3");
    press(Key::KEY_ENTER);
    EXPECT_EQ(label("text_result"), "Cheat Command => #addsp 3\nResult =>Added spell points: 3.");
    // The count is still 1, from the P sent while the console was closed. The Enter that opened
    // it, the seven typed keys and the Enter that ran the line were all kept from the screen.
    EXPECT_EQ(elsewhere.size(), 1u) << "what the console takes reaches nothing else";
}
