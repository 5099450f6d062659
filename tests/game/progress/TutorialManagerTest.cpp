/*
 * Drives the tutorial engine through hand-made flow tables and checks which tutorial starts, what
 * moves it from step to step and what it records. A test installs a table, calls CheckTutorial
 * with a start type, then feeds end messages and reads the current step through script().
 * Completion is kept in two places, the user record's tutorials map and the completed set of
 * UserInfoManager, and the tests read both. The engine, the table and the completed set are
 * singletons, so the fixture cleans them around each test.
 */
#include "progress/TutorialManager.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "data/DataTutorialFlow.h"
#include "data/DataTutorialFlowList.h"
#include "data/ResourceManager.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "progress/CUserManager.h"
#include "progress/UserInfoManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// One step of a hand-made flow table.
struct Step {
    Step(int func, std::string arg1, std::string arg2 = "", bool completion = false)
        : func(func), arg1(std::move(arg1)), arg2(std::move(arg2)), completion(completion) {}
    // install() turns 1 into TUTORIAL_FUNC_1 and any other number into TUTORIAL_FUNC_0.
    int func; // 0 function, 1 dialog
    std::string arg1;
    std::string arg2;
    bool completion;
};

// A tutorial: its start fields (of the first step) and its steps.
struct Flow {
    Flow(int key, int startCond, std::string startArg, int preTutorial, std::vector<Step> steps,
         std::vector<int> same = {})
        : key(key), startCond(startCond), startArg(std::move(startArg)), preTutorial(preTutorial),
          steps(std::move(steps)), same(std::move(same)) {}
    int key;
    int startCond;
    std::string startArg;
    int preTutorial;
    std::vector<Step> steps;
    // Keys recorded as completed together with this one when its completion step ends.
    std::vector<int> same;
};

class TutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stop reasons are collected rather than checked here, so a test can count how often the
        // game was told to stop.
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        // This comes before tutorials(), which reaches the record through the user manager.
        CSingletonBase<CEnv>::getInstance()->initUserManager();
        tutorials().clear();
        engine()->Reset(false);
        // The completed set outlives a test, so the keys used here are taken out of it. A test
        // that completes another key has to add it to this list, or later tests will find it
        // completed.
        for (int key : {10, 20, 30, 40, 50}) {
            CSingletonBase<UserInfoManager>::getInstance()->substractCompletedTutorial(key);
        }
    }
    void TearDown() override {
        engine()->Reset(false);
        CSingletonBase<ResourceManager>::getInstance()->m_DataTutorialFlowList.reset();
        // The hook captures this fixture, so it has to be gone before the fixture is destroyed.
        GameStop::SetHook({});
    }

    static TutorialManager* engine() { return CSingletonBase<TutorialManager>::getInstance(); }
    // Returns the live map, so indexing it with an absent key inserts an entry. Use find() to show
    // that nothing was recorded.
    static std::map<int, int>& tutorials() {
        return CSingletonBase<CEnv>::getInstance()->getUserManager()->getCommonDb().tutorials;
    }
    // Asks the completed set, not the record; the two can disagree, and one test below makes them
    // do so.
    static bool completed(int key) {
        return CSingletonBase<UserInfoManager>::getInstance()->IsCompletedTutorial(key);
    }

    // Builds a new table and puts it in place of the previous one, so flows from an earlier
    // install() are gone. The start fields of a flow are repeated on each of its rows, and the
    // rows keep the order of the steps.
    static void install(std::initializer_list<Flow> flows) {
        auto list = DataTutorialFlowList::Create();
        for (const Flow& flow : flows) {
            auto& rows = list->m_StepsByKey[flow.key];
            for (const Step& step : flow.steps) {
                auto row = DataTutorialFlow::Create();
                row->Key = flow.key;
                row->StartCond = flow.startCond;
                row->StartArg = flow.startArg;
                row->PreTutorial = flow.preTutorial;
                row->Func = step.func;
                row->FuncType = step.func == 1 ? TUTORIAL_FUNC_1 : TUTORIAL_FUNC_0;
                row->FuncArg1 = step.arg1;
                row->FuncArg2 = step.arg2;
                row->IsStepToSendCompletionPacket = step.completion;
                row->SameTutorialKeys = flow.same;
                rows.push_back(row);
            }
        }
        CSingletonBase<ResourceManager>::getInstance()->m_DataTutorialFlowList = list;
    }

    // Builds the message that screens send: the text names the event and the arguments follow in
    // the given order, so TRIGGER with "item" and "3" carries two separate values.
    static std::shared_ptr<ActionGame::NotifyCommonMessage>
    common(const std::string& text, std::initializer_list<const char*> args = {}) {
        auto message = ActionGame::NotifyCommonMessage::Create();
        message->m_Text.SetCharPtr(text.c_str());
        for (const char* arg : args) {
            message->m_Args.Append(Util::Variant(arg));
        }
        return message;
    }
    // The name of the function step now waiting; it is empty while a dialog shows, after a mere
    // precheck and when nothing runs.
    static std::string script() { return engine()->GetTutorialScript().AsStdString(); }

    std::vector<std::string> stops;
};

TEST_F(TutorialManagerTest, TheLowerKeyStartsFirstAndTheOtherAfterItIsCompleted) {
    // Key 20 is listed before key 10, so the order of installation cannot be what makes 10 start
    // first.
    install({Flow{20, 3, "", -1, {{0, "MAKE_LOWER_STAGE_DIFFICULTY", "", true}}},
             Flow{10, 3, "", -1, {{0, "SHOW_STAGE_LIST", "", true}}}});
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    EXPECT_EQ(script(), "SHOW_STAGE_LIST");
    // The argument is a start type: 3 is the one that started this flow, 0 is another, and -1 asks
    // for a tutorial of any type.
    EXPECT_TRUE(engine()->IsTutorialInProcessing(3));
    EXPECT_FALSE(engine()->IsTutorialInProcessing(0));

    // The step waits until the screen reaches its point.
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    // An end message that names a different step is not taken, and the current step stays.
    EXPECT_FALSE(engine()->HandleMsg(common("MAKE_LOWER_STAGE_DIFFICULTY_EXIT")));
    EXPECT_EQ(script(), "SHOW_STAGE_LIST");
    // The name matches the waiting step. It is the only step of the flow, so the tutorial ends
    // with it and, being a completion step, is recorded.
    TutorialManager::SendTutorialStepEndMessage("SHOW_STAGE_LIST");
    EXPECT_FALSE(engine()->IsTutorialInProcessing(-1));
    EXPECT_TRUE(completed(10));
    EXPECT_EQ(tutorials()[10], TUTORIAL_STATE_COMPLETED);

    // Key 10 now counts as completed, so the same check passes it over and reaches key 20.
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    EXPECT_EQ(script(), "MAKE_LOWER_STAGE_DIFFICULTY");
}

TEST_F(TutorialManagerTest, StartConditionsDecideWhichTutorialStarts) {
    struct Case {
        const char* name;
        Flow flow;
        TutorialStartType type;
        std::string argument;
        bool starts;
    };
    // This step waits for an end message, so a started tutorial is still in process when the case
    // looks at it.
    const Step wait{0, "SHOW_CHAPTER_LIST", "", false};
    // A preTutorial of -1 asks for nothing, as the matching case shows, while 50 blocks the start
    // until that tutorial is completed. Type 9 turns this round: its argument names a tutorial
    // that must not be completed yet.
    const std::vector<Case> cases = {
        {"matching type", Flow{10, 4, "", -1, {wait}}, TUTORIAL_START_TYPE_CHAPTER_LIST, "", true},
        {"other type", Flow{10, 4, "", -1, {wait}}, TUTORIAL_START_TYPE_HOME, "", false},
        {"pre-tutorial not completed", Flow{10, 4, "", 50, {wait}}, TUTORIAL_START_TYPE_CHAPTER_LIST, "",
         false},
        {"in-game type outside the in-game scene", Flow{10, 1, "", -1, {wait}}, TUTORIAL_START_TYPE_INGAME,
         "", false},
        {"stage argument equal", Flow{10, 5, "aa010001", -1, {wait}}, TUTORIAL_START_TYPE_INGAME_STAGE,
         "aa010001", true},
        {"stage argument different", Flow{10, 5, "aa010001", -1, {wait}}, TUTORIAL_START_TYPE_INGAME_STAGE,
         "aa010002", false},
        {"named tutorial not completed", Flow{10, 9, "50", -1, {wait}},
         TUTORIAL_START_TYPE_HOME_TUTORIAL_NOT_COMPLETED, "", true},
        {"above the last type", Flow{10, 11, "", -1, {wait}}, static_cast<TutorialStartType>(11), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install({c.flow});
        engine()->CheckTutorial(c.type, c.argument, false);
        EXPECT_EQ(engine()->IsTutorialInProcessing(-1), c.starts);
        // A tutorial left running would make the next case report a start even where none is
        // expected.
        engine()->Reset(false);
    }
    // The same flow as the case that started above; only the completed mark on 50 differs.
    install({Flow{10, 9, "50", -1, {wait}}});
    CSingletonBase<UserInfoManager>::getInstance()->PrecompleteTutorialBeforeServerNotification(50);
    engine()->CheckTutorial(TUTORIAL_START_TYPE_HOME_TUTORIAL_NOT_COMPLETED, "", false);
    EXPECT_FALSE(engine()->IsTutorialInProcessing(-1)) << "the named tutorial is completed";
}

TEST_F(TutorialManagerTest, APrecheckOnlyMarksAndAResetClearsIt) {
    install({Flow{10, 0, "", -1, {{0, "SHOW_STAGE_LIST"}}}});
    // Unlike CheckTutorial, this leaves the tutorial in process without entering its first step.
    engine()->PrecheckTutorial(TUTORIAL_START_TYPE_HOME, "");
    EXPECT_TRUE(engine()->IsTutorialInProcessing(-1));
    EXPECT_EQ(script(), "") << "nothing runs yet";
    engine()->Reset(true);
    EXPECT_TRUE(engine()->IsTutorialInProcessing(-1)) << "a reset for running tutorials leaves a precheck";
    engine()->Reset(false);
    EXPECT_FALSE(engine()->IsTutorialInProcessing(-1));
}

TEST_F(TutorialManagerTest, InputEndAdvancesOnlyADialogAndStepEndsOnlyAFunction) {
    // A dialog, a function and a dialog again, so each kind of end message meets both the step it
    // ends and the step it must not end.
    install({Flow{10, 3, "", -1, {{1, "Tap here", "msg"}, {0, "SHOW_STAGE_LIST"}, {1, "Done", "msg"}}}});
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    EXPECT_FALSE(engine()->HandleMsg(common("SHOW_STAGE_LIST_EXIT"))) << "ignored while a dialog shows";
    EXPECT_EQ(script(), "");
    EXPECT_TRUE(engine()->HandleMsg(common("INPUT_EVENT_END")));
    EXPECT_EQ(script(), "SHOW_STAGE_LIST");
    EXPECT_FALSE(engine()->HandleMsg(common("INPUT_EVENT_END"))) << "a function step ignores input ends";
    EXPECT_EQ(script(), "SHOW_STAGE_LIST");

    // The step end arrives here as the tutorial message type, with the step name followed by
    // _EXIT. A true result means the engine consumed it.
    auto tutorialEnd = ActionGame::NotifyTutorialMessage::Create();
    tutorialEnd->m_Text.SetCharPtr("SHOW_STAGE_LIST_EXIT");
    EXPECT_TRUE(engine()->HandleMsg(tutorialEnd));
    EXPECT_EQ(script(), "");
    EXPECT_TRUE(engine()->HandleMsg(common("INPUT_EVENT_END")));
    EXPECT_FALSE(engine()->IsTutorialInProcessing(-1));
    EXPECT_FALSE(completed(10)) << "a tutorial without a completion step is not recorded";
}

TEST_F(TutorialManagerTest, AWaitedTriggerAdvancesItsStepAndStillReachesTheScreens) {
    // The argument "item,3" is matched piece by piece against the arguments of the trigger, first
    // "item", then "3".
    install({Flow{10, 3, "", -1, {{0, "WAIT_TRIGGER", "item,3"}, {0, "SHOW_STAGE_LIST"}}}});
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    // Near misses: the count is absent, the count is wrong, the name is another one, and there are
    // no arguments at all.
    for (const auto& message : {common("TRIGGER", {"item"}), common("TRIGGER", {"item", "2"}),
                                common("TRIGGER", {"clear_point"}), common("TRIGGER")}) {
        EXPECT_FALSE(engine()->HandleMsg(message));
        EXPECT_EQ(script(), "WAIT_TRIGGER");
    }
    // The result is false although the step advances, unlike INPUT_EVENT_END, which is consumed
    // when it ends a dialog.
    EXPECT_FALSE(engine()->HandleMsg(common("TRIGGER", {"item", "3"}))) << "the screens see it too";
    EXPECT_EQ(script(), "SHOW_STAGE_LIST");
}

TEST_F(TutorialManagerTest, ATriggerWaitedByAResetTutorialDoesNotEndAStepOfTheNext) {
    // Both flows have a second step, so a trigger wrongly taken by the second tutorial would show
    // as a change of script.
    install({Flow{10, 3, "", -1, {{0, "WAIT_TRIGGER", "clear_point"}, {0, "SHOW_STAGE_LIST"}}},
             Flow{20, 4, "", -1, {{0, "SHOW_CHAPTER_LIST"}, {0, "SHOW_STAGE_LIST"}}}});
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    EXPECT_EQ(script(), "WAIT_TRIGGER");
    // Ends the first tutorial while its trigger is still awaited, which lets the next check start
    // key 20.
    engine()->DefeatOnInGame();
    engine()->CheckTutorial(TUTORIAL_START_TYPE_CHAPTER_LIST, "", false);
    EXPECT_EQ(script(), "SHOW_CHAPTER_LIST");
    engine()->HandleMsg(common("TRIGGER", {"clear_point"}));
    EXPECT_EQ(script(), "SHOW_CHAPTER_LIST");
}

TEST_F(TutorialManagerTest, ACompletionStepRecordsTheTutorialAndTheSameOnesBeforeTheEnd) {
    // The completion step is the middle one, which separates being recorded from being finished.
    // Flow 20 has start condition 99, which no check here uses, so it can only become completed
    // through flow 10.
    install({Flow{10,
                  3,
                  "",
                  -1,
                  {{0, "SHOW_STAGE_LIST"}, {0, "SHOW_CHAPTER_LIST", "", true}, {0, "GO_IN_GAME"}},
                  {20}},
             Flow{20, 99, "", -1, {{0, "GO_IN_GAME"}}}});
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    TutorialManager::SendTutorialStepEndMessage("SHOW_STAGE_LIST");
    EXPECT_TRUE(tutorials().find(10) == tutorials().end());
    TutorialManager::SendTutorialStepEndMessage("SHOW_CHAPTER_LIST");
    // The tutorial goes on with its last step after both records are written.
    EXPECT_EQ(script(), "GO_IN_GAME");
    EXPECT_EQ(tutorials()[10], TUTORIAL_STATE_COMPLETED);
    EXPECT_EQ(tutorials()[20], TUTORIAL_STATE_COMPLETED);
    EXPECT_TRUE(completed(10));
    EXPECT_TRUE(completed(20));
    engine()->Reset(false);
    EXPECT_TRUE(completed(10)) << "a reset after the completion step keeps it";
    EXPECT_TRUE(stops.empty());

    // The record says completed while the progress hub does not: completing again stops the game.
    CSingletonBase<UserInfoManager>::getInstance()->substractCompletedTutorial(10);
    // The tutorial starts again because the completed set no longer holds it, although the record
    // still does.
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    TutorialManager::SendTutorialStepEndMessage("SHOW_STAGE_LIST");
    TutorialManager::SendTutorialStepEndMessage("SHOW_CHAPTER_LIST");
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(TutorialManagerTest, BadArgumentsOfSpellAndResetStepsStopTheGame) {
    // An empty argument, a single value and a pair are each refused, with one stop apiece.
    for (const char* arguments : {"", "4", "1,2"}) {
        SCOPED_TRACE(arguments);
        stops.clear();
        install({Flow{10, 3, "", -1, {{0, "SET_SPELL_LEVEL_TO_MAX", arguments}}}});
        engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
        EXPECT_EQ(stops.size(), 1u);
        engine()->Reset(false);
    }
    stops.clear();
    install({Flow{10, 3, "", -1, {{0, "RESET_TUTO", ""}}}});
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    EXPECT_EQ(stops.size(), 1u);
    engine()->Reset(false);
    stops.clear();
    // This relies on state of the whole process: a test that runs a video step before this one
    // would change the result.
    engine()->replayLastTutorialVideo();
    EXPECT_EQ(stops.size(), 1u) << "no video step has run in this process";
}

TEST_F(TutorialManagerTest, ResetTutoForgetsACompletedTutorialAndFormatsChapterConditions) {
    // Key 40 is marked in both places, because the reset step has to clear both.
    tutorials()[40] = TUTORIAL_STATE_COMPLETED;
    CSingletonBase<UserInfoManager>::getInstance()->PrecompleteTutorialBeforeServerNotification(40);
    install({Flow{10, 3, "", -1, {{0, "RESET_TUTO", "40"}, {0, "SHOW_STAGE_LIST"}}}});
    engine()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    // No end message was sent: RESET_TUTO does its work within the check itself.
    EXPECT_EQ(tutorials()[40], TUTORIAL_STATE_NONE);
    EXPECT_FALSE(completed(40));
    // The second number fills two digits, so 3 and 7 give "307".
    EXPECT_EQ(engine()->CreateChapterEnterCondition(3, 7), "307");
}

} // namespace
