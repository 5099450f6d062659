/*
 * Tests when scheduled callbacks run, counted in fixed frames of 1/60 s. Timers hang on a node
 * under a string key, updates run by priority, and functions posted from another thread are queued
 * for the next tick. Several tests change the schedule from inside a running callback, while the
 * scheduler is still working through its entries: what such a callback adds starts on a later
 * tick, and what it cancels does not fire any more, not even in the same tick.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using namespace enginetest;

namespace {

class SchedulerTest : public EngineTest {};

// A node that counts its updates into a shared log.
class UpdatingNode : public Node {
public:
    // The log is borrowed: it has to outlive each tick in which the node may still update.
    static UpdatingNode* create(std::string label, std::vector<std::string>* log) {
        auto* node = new UpdatingNode();
        node->_label = std::move(label);
        node->_log = log;
        node->autorelease();
        return node;
    }
    void update(float) override { _log->push_back(_label); }

private:
    std::string _label;
    std::vector<std::string>* _log = nullptr;
};

} // namespace

TEST_F(SchedulerTest, DelayZeroFiresOnALaterTickNeverInline) {
    Scene* scene = runScene();
    std::vector<std::string> log;
    scene->scheduleOnce([&](float) { log.push_back("outside"); }, 0.0f, "outside");
    EXPECT_TRUE(log.empty());
    scene->scheduleOnce(
        [&](float) {
            log.push_back("first");
            // Scheduled from a running timer with no delay, yet it must neither run inline, before
            // "first done", nor join the tick that is under way.
            scene->scheduleOnce([&](float) { log.push_back("from timer"); }, 0.0f, "inner");
            log.push_back("first done");
        },
        0.0f, "first");
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outside", "first", "first done"}));
    frames(1);
    EXPECT_EQ(log.back(), "from timer");
}

TEST_F(SchedulerTest, TimerScheduledFromAnUpdateWaitsForTheNextTick) {
    Scene* scene = runScene();
    std::vector<std::string> log;
    bool scheduled = false;
    director()->getScheduler()->scheduleUpdate(
        [&](float) {
            if (!scheduled) {
                scheduled = true;
                scene->scheduleOnce([&](float) { log.push_back("fired"); }, 0.0f, "late");
            }
        },
        &log, 0, false);
    frames(1);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SchedulerTest, TimersCanBeCancelledAndAddedFromInsideATimer) {
    Scene* scene = runScene();
    std::vector<std::string> log;
    scene->schedule(
        [&](float) {
            log.push_back("a");
            scene->unschedule("b");
            scene->unschedule("a");
            scene->schedule([&](float) { log.push_back("c"); }, "c");
        },
        "a");
    scene->schedule([&](float) { log.push_back("b"); }, "b");
    frames(3);
    // Frame 1 runs "a", which cancels "b" before its turn and then itself; "c" joins from frame 2
    // on, hence two entries.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "c"}));
    EXPECT_FALSE(scene->isScheduled("a"));
    EXPECT_TRUE(scene->isScheduled("c"));
}

TEST_F(SchedulerTest, TimerReplacingItselfFromItsCallbackKeepsRunning) {
    Scene* scene = runScene();
    int oldFires = 0;
    int newFires = 0;
    scene->schedule(
        [&](float) {
            ++oldFires;
            scene->schedule([&](float) { ++newFires; }, "same");
        },
        "same");
    frames(3);
    // The replacement takes over under the same key and first fires on the second of the three
    // frames.
    EXPECT_EQ(oldFires, 1);
    EXPECT_EQ(newFires, 2);
}

TEST_F(SchedulerTest, IntervalsCountWholeFramesAndRepeatsStop) {
    Scene* scene = runScene();
    std::vector<uint64_t> everySecond;
    const uint64_t start = director()->getTotalFrames();
    scene->schedule([&](float) { everySecond.push_back(director()->getTotalFrames() - start); }, 1.0f,
                    "second");
    int repeated = 0;
    // The 2 counts repeats after the first firing, so the timer runs three times and is then gone.
    scene->schedule([&](float) { ++repeated; }, 0.1f, 2, 0.5f, "three times");
    frames(180);
    // The frame time 1/60 is not exact in binary; an interval that summed it without care could
    // come due on frame 61 and drift from there.
    EXPECT_EQ(everySecond, (std::vector<uint64_t>{60, 120, 180}));
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(scene->isScheduled("three times"));
}

TEST_F(SchedulerTest, NodeTimersWaitForEnterRunHiddenPauseAloneAndDieWithTheNode) {
    Scene* scene = runScene();
    int fires[3] = {};
    RefPtr<Node> nodes[3];
    for (int i = 0; i < 3; ++i) {
        nodes[i] = Node::create();
        nodes[i]->schedule([&fires, i](float) { ++fires[i]; }, "count");
    }
    frames(2);
    EXPECT_EQ(fires[0], 0) << "not in a scene yet";
    for (Node* node : nodes) {
        scene->addChild(node);
    }
    Node* removed = nodes[2];
    // The RefPtr gives up its hold and leaves the node to the scene; the raw pointer is good until
    // the removal below.
    nodes[2].reset();
    nodes[0]->setVisible(false);
    nodes[1]->pause();
    frames(2);
    EXPECT_EQ(fires[0], 2) << "hidden nodes still run";
    EXPECT_EQ(fires[1], 0) << "paused alone";
    EXPECT_EQ(fires[2], 2);
    nodes[1]->resume();
    removed->removeFromParent();
    frames(2);
    EXPECT_EQ(fires[1], 2);
    EXPECT_EQ(fires[2], 2) << "removed with its timers";
}

TEST_F(SchedulerTest, PausedNodeStaysPausedAcrossReenteringUntilResumed) {
    Scene* scene = runScene();
    int fires = 0;
    RefPtr<Node> node = Node::create();
    scene->addChild(node);
    node->schedule([&](float) { ++fires; }, "count");
    node->pause();
    // Removing without cleanup keeps the timer and the pause, so adding the node again must not
    // count as a resume.
    node->removeFromParentAndCleanup(false);
    scene->addChild(node);
    frames(2);
    EXPECT_EQ(fires, 0);
    node->resume();
    frames(1);
    EXPECT_EQ(fires, 1);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderOfScheduling) {
    Scene* scene = runScene();
    std::vector<std::string> log;
    struct Entry {
        const char* label;
        int priority;
    } entries[] = {{"late", 5}, {"first zero", 0}, {"early", -3}, {"second zero", 0}};
    for (const Entry& e : entries) {
        auto* node = UpdatingNode::create(e.label, &log);
        scene->addChild(node);
        node->scheduleUpdateWithPriority(e.priority);
    }
    frames(1);
    // Lower numbers run first, whatever the order in which the nodes were added.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "first zero", "second zero", "late"}));
}

TEST_F(SchedulerTest, FunctionsPostedFromAnotherThreadRunOnTheNextTick) {
    runScene();
    std::atomic<int> ran{0};
    const auto mainThread = std::this_thread::get_id();
    bool onMain = false;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            // The plain bool needs no lock: it is written only in the tick on the main thread, and
            // the worker is joined before that.
            director()->getScheduler()->performFunctionInMainThread([&] {
                onMain = std::this_thread::get_id() == mainThread;
                ++ran;
            });
        }
    });
    worker.join();
    // All 100 are queued by now and none has run, so posting did not call them inline.
    EXPECT_EQ(ran, 0);
    frames(1);
    EXPECT_EQ(ran, 100);
    EXPECT_TRUE(onMain);
}

TEST_F(SchedulerTest, NodeMayRemoveAndFreeItselfFromItsOwnUpdateOrTimer) {
    Scene* scene = runScene();
    struct Quitter : Node {
        void update(float) override {
            ++*updates;
            removeFromParent();
            // Touches the node after its removal, so something must keep it alive until update()
            // returns. The count lives outside the node because it is read when the node may be
            // gone.
            name = getName();
        }
        int* updates = nullptr;
        std::string name;
    };
    int updates = 0;
    auto* quitter = new Quitter();
    quitter->autorelease();
    quitter->updates = &updates;
    quitter->setName("quitter");
    scene->addChild(quitter);
    quitter->scheduleUpdate();
    Node* timed = Node::create();
    scene->addChild(timed);
    int fires = 0;
    timed->schedule(
        [&fires, timed](float) {
            ++fires;
            timed->removeFromParent();
            timed->setName("still alive until the callback returns");
        },
        "once");
    // Gives up the pool's references, which leaves both nodes to the scene; otherwise the removal
    // inside the callback would not be the last release.
    AutoreleasePool::getInstance().clear();
    frames(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, ANodeGetsUpdatesOnlyWhileItSchedulesThemNotThroughItsParent) {
    Scene* scene = runScene();
    std::vector<std::string> log;
    UpdatingNode* parent = UpdatingNode::create("parent", &log);
    parent->addChild(UpdatingNode::create("child", &log));
    scene->addChild(parent);
    frames(2);
    EXPECT_TRUE(log.empty());
    parent->scheduleUpdate();
    frames(2);
    parent->unscheduleUpdate();
    frames(2);
    // Both entries come from the middle two frames; the child never asked for updates and gets
    // none.
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "parent"}));
}
