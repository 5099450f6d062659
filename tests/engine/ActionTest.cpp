/*
 * Runs engine actions on nodes in a live scene and checks where the nodes end up, one simulated
 * frame at a time. The usual path is to make a scene, add a node, start an action, advance with
 * frames(n) and read the node back; sixty frames make one second, so durations turn straight into
 * frame counts. Nodes and actions come from an autorelease pool, so an object needed after frames
 * have passed must be held by a scene, a running action or a RefPtr. Two local helpers make hidden
 * things visible: a probe action that logs its progress, and a strip of sprite frames that reports
 * which one is showing.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CardinalSplineTo.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackInOut.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TintTo.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Animate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

using namespace engine;
using namespace enginetest;

namespace {

class ActionTest : public EngineTest {};

// What the game does: an interval action of its own, here writing down each progress it is given.
class Probe : public ActionInterval {
public:
    // The log is borrowed, not owned, so it must outlive every start and update of the probe. The
    // new object is handed to the pool before it is returned; running it on a node is what keeps
    // it alive after that.
    static Probe* create(float duration, std::string label, std::vector<std::string>* log) {
        auto* probe = new Probe();
        probe->initWithDuration(duration);
        probe->_label = std::move(label);
        probe->_log = log;
        probe->autorelease();
        return probe;
    }
    void startWithTarget(Node* target) override {
        // The base class has to record the target and reset its time before the probe logs, or the
        // action would not run as an interval.
        ActionInterval::startWithTarget(target);
        _log->push_back(_label + " start");
    }
    // Progress is logged as a rounded percentage, which keeps the expected strings exact: one
    // frame of a one-second probe is 1.67 percent and logs as 2.
    void update(float t) override { _log->push_back(_label + " " + std::to_string(std::lround(t * 100))); }

private:
    std::string _label;
    std::vector<std::string>* _log = nullptr;
};

} // namespace

TEST_F(ActionTest, OneSecondTakesSixtyFramesAndEndsExactly) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // The reference keeps the finished action alive after the node lets it go, so that its cleared
    // target can still be read at the end.
    RefPtr<Action> move = node->runAction(MoveTo::create(1.0f, Vec2(300, -60)));
    // One frame short of the duration the move must still be running; the sixtieth frame then has
    // to land on the target exactly, with no tolerance, and drop the action in that same frame.
    frames(59);
    EXPECT_LT(node->getPositionX(), 300);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(300, -60));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(move->getTarget(), nullptr);
}

TEST_F(ActionTest, SubclassedIntervalActionsRunInTheOrderAdded) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> log;
    node->runAction(Probe::create(2 * kFrame, "a", &log));
    node->runAction(Probe::create(kFrame, "b", &log));
    frames(3);
    // Both starts are logged by runAction itself, before any frame passes. In frame 1 the
    // two-frame probe is at 50 and the one-frame probe ends at 100; frame 2 finishes the first,
    // and frame 3 adds nothing because ended actions get no more updates.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "a 50", "b 100", "a 100"}));
}

TEST_F(ActionTest, RetainedActionCanBeRunAgainFromItsStart) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // Without this reference the sequence would be freed after its first run. It lasts 0.25 + 0.25
    // s, which is 30 frames, so each block of frames below is one whole run.
    RefPtr<Action> hop =
        Sequence::create(MoveBy::create(0.25f, Vec2(10, 0)), DelayTime::create(0.25f), nullptr);
    node->runAction(hop);
    frames(30);
    EXPECT_EQ(node->getPositionX(), 10);
    node->runAction(hop);
    frames(30);
    // The relative move takes its start from where the node is now, so the second run goes from 10
    // to 20. On a fresh node the same action gives 10, which shows nothing is carried over from
    // the earlier target.
    EXPECT_EQ(node->getPositionX(), 20);
    Node* other = Node::create();
    node->getParent()->addChild(other);
    other->runAction(hop);
    frames(30);
    EXPECT_EQ(other->getPositionX(), 10);
}

TEST_F(ActionTest, ActionsWaitForEnterRunHiddenPauseAloneAndDieWithTheNode) {
    Scene* scene = runScene();
    int calls = 0;
    // With no parent to own it, the node needs this reference to live through the frames before it
    // is added to the scene.
    RefPtr<Node> waiting = Node::create();
    waiting->runAction(
        Sequence::create(DelayTime::create(kFrame), CallFunc::create([&] { ++calls; }), nullptr));
    frames(3);
    EXPECT_EQ(calls, 0);
    waiting->setVisible(false);
    scene->addChild(waiting);
    // One frame is enough for both parts: the call runs in the same frame in which the delay ends.
    // The three frames spent outside the scene do not count towards the delay.
    frames(1);
    EXPECT_EQ(calls, 1);

    Node* paused = Node::create();
    Node* running = Node::create();
    scene->addChild(paused);
    scene->addChild(running);
    paused->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    running->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    paused->pause();
    frames(10);
    EXPECT_EQ(paused->getPositionX(), 0);
    // Ten frames at 60 units a second move the sibling by 10, so pausing one node leaves the
    // others running.
    EXPECT_NEAR(running->getPositionX(), 10, 1e-3);

    bool ranAfterRemoval = false;
    Node* doomed = Node::create();
    scene->addChild(doomed);
    doomed->runAction(Sequence::create(DelayTime::create(0.1f),
                                       CallFunc::create([&] { ranAfterRemoval = true; }), nullptr));
    // The removal comes before the 6 frames of the delay are over, and the 10 frames that follow
    // would be enough for the callback to fire if the action had survived. The pointer must not be
    // used from here on.
    doomed->removeFromParent();
    frames(10);
    EXPECT_FALSE(ranAfterRemoval);
}

TEST_F(ActionTest, RemoveSelfInASequenceEndsItAndFreesTheNode) {
    Scene* scene = runScene();
    struct Watched : Node {
        // The destructor writes through the pointer, so it has to be set before the node can be
        // released.
        ~Watched() override { *destroyed = true; }
        bool* destroyed = nullptr;
    };
    bool destroyed = false;
    auto* node = new Watched();
    node->destroyed = &destroyed;
    node->autorelease();
    scene->addChild(node);
    bool after = false;
    // After the first frame the node removes itself, and with it goes the scene's reference, which
    // frees the node while its own sequence is being stepped. The last callback must not run,
    // since removal also ends the rest of the sequence.
    node->runAction(Sequence::create(DelayTime::create(kFrame), RemoveSelf::create(),
                                     CallFunc::create([&] { after = true; }), nullptr));
    frames(3);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, CompositesCombineTimeAsExpected) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    // Three passes of 0.25 s take 45 frames and move the node 3 * 4 = 12 units. The parallel pair
    // below lasts as long as its longer part: scaling is done at frame 30 while the fade goes on
    // to frame 60.
    node->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.25f, Vec2(4, 0)), CallFunc::create([&] { ++ticks; }), nullptr), 3));
    node->runAction(Spawn::create(ScaleBy::create(0.5f, 2.0f), FadeTo::create(1.0f, 55), nullptr));
    frames(30);
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
    EXPECT_GT(node->getOpacity(), 55);
    frames(15);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(node->getPositionX(), 12);
    frames(15);
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    int loops = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++loops; }), nullptr)));
    frames(60);
    // Each pass takes 6 frames, so 60 frames must give exactly 10 calls; time lost or gained at
    // the turn of a pass would show up here. The action never ends and stays counted as running.
    EXPECT_EQ(loops, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    Node* fast = Node::create();
    node->addChild(fast);
    // At double speed the one-second move is over in 30 frames.
    fast->runAction(Speed::create(MoveBy::create(1.0f, Vec2(0, 8)), 2.0f));
    frames(30);
    EXPECT_EQ(fast->getPositionY(), 8);
    EXPECT_EQ(fast->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SimultaneousMovesAddUp) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // Both actions write the position of one node. If each set it from its own remembered start,
    // the jump, which has no sideways part, would wipe out the 30 units of the move, so they have
    // to add their changes to whatever is there.
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    node->runAction(JumpBy::create(0.5f, Vec2(0, 12), 40, 2));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 12, 1e-3);
}

TEST_F(ActionTest, PropertyActionsReachTheirTargets) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->setRotation(350);
    node->runAction(RotateTo::create(0.5f, 10));
    node->runAction(TintTo::create(0.5f, 10, 20, 30));
    // The first point is where the curve ends, as the check for (100, 50) shows; the other two
    // only shape the way there.
    node->runAction(BezierTo::create(0.5f, {Vec2(100, 50), Vec2(0, 80), Vec2(100, 80)}));
    node->runAction(Blink::create(0.5f, 3));
    frames(15);
    EXPECT_GT(node->getRotation(), 350) << "turns the short way, through 360";
    frames(15);
    // From 350 the short way to 10 is 20 degrees forward, so the raw rotation may end at 370; the
    // remainder by 360 brings that back to 10.
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.0f), 10, 1e-3);
    EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    EXPECT_TRUE(node->isVisible()) << "blink leaves the node as visible as it found it";
    node->runAction(FadeOut::create(0.1f));
    frames(6);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, ASplinePassesThroughEveryPointAndTensionStraightensIt) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    const std::vector<Vec2> points = {Vec2(0, 0), Vec2(100, 0), Vec2(100, 100), Vec2(0, 100)};
    CardinalSplineTo* round = CardinalSplineTo::create(0.6f, points, 0.0f);
    CardinalSplineTo* straight = CardinalSplineTo::create(0.6f, points, 1.0f);
    // The curve is dereferenced straight after this, so a null must stop the test rather than just
    // be noted.
    ASSERT_NE(round, nullptr);
    for (int i = 0; i < 4; ++i) {
        // Four points make three stretches of equal time, so the points lie at 0, 1/3, 2/3 and 1.
        // The curve can be asked for a place without being run on a node.
        const Vec2 at = round->pointAt(i / 3.0f);
        EXPECT_NEAR(at.x, points[i].x, 1e-3) << i;
        EXPECT_NEAR(at.y, points[i].y, 1e-3) << i;
    }
    // Halfway along the middle stretch the rounded curve bulges out past the corner line; the
    // tight one stays on it.
    EXPECT_GT(round->pointAt(0.5f).x, 100.5f);
    EXPECT_NEAR(straight->pointAt(0.5f).x, 100.0f, 1e-3);
    EXPECT_EQ(CardinalSplineTo::create(1.0f, {Vec2(1, 1)}, 0.0f), nullptr) << "one point is no path";

    node->runAction(round);
    // The run lasts 36 frames, so 24 of them are two thirds of the path and reach the third point;
    // the remaining 12 reach the last.
    frames(24);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
    frames(12);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
}

TEST_F(ActionTest, EasesKeepEndpointsAndShapeTheMiddle) {
    struct Case {
        const char* name;
        // Wrapping in a function gives the eases one signature, although some take a rate and
        // others do not.
        std::function<ActionInterval*(ActionInterval*)> wrap;
        bool overshoots;
    } cases[] = {
        {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, false},
        {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, false},
        {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 3.0f); }, false},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, false},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, true},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, true},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, true},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, false},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, false},
    };
    Scene* scene = runScene();
    for (const Case& c : cases) {
        Node* node = Node::create();
        scene->addChild(node);
        node->runAction(c.wrap(MoveTo::create(1.0f, Vec2(100, 0))));
        float highest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            frames(1);
            // The peak is taken over every frame because an overshoot is gone again by the end of
            // the run.
            highest = std::max(highest, node->getPositionX());
        }
        // This also catches an ease that only nearly arrives: the plain curve 1 - 2^(-10t) gives
        // 0.999 at t = 1, which would leave the node at 99.9.
        EXPECT_NEAR(node->getPositionX(), 100, 1e-3) << c.name;
        // The margin of 0.01 keeps rounding at the end point from counting as an overshoot.
        EXPECT_EQ(highest > 100.01f, c.overshoots) << c.name;
    }
}

TEST_F(ActionTest, ActionStartedByAnActionTakesItsFirstStepNextFrame) {
    Scene* scene = runScene();
    Node* node = Node::create();
    Node* later = Node::create();
    scene->addChild(node);
    scene->addChild(later);
    std::vector<std::string> log;
    // Running this first puts the later node ahead in the update order, although it was added to
    // the scene second.
    later->runAction(Probe::create(1.0f, "other", &log));
    node->runAction(CallFunc::create([&] {
        node->runAction(Probe::create(2 * kFrame, "same", &log));
        later->runAction(Probe::create(2 * kFrame, "later", &log));
    }));
    // Clears the start of the first probe, so the log holds only what happens during the next
    // frame.
    log.clear();
    frames(1);
    // Both new probes start in this frame but neither is stepped, whether its node was already
    // updated or is being updated now. They reach 50 in the next frame, so a chained action gets
    // its full duration.
    EXPECT_EQ(log, (std::vector<std::string>{"other 2", "same start", "later start"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"other 3", "later 50", "same 50"}));
}

namespace {

// Three frames told apart by their rectangles, five ticks each.
struct FrameStrip {
    // These are raw pointers kept for comparing, so they rely on the animation built from the same
    // list to keep the frames alive.
    std::vector<SpriteFrame*> frames;
    RefPtr<Animation> animation;
    FrameStrip() {
        for (int i = 0; i < 3; ++i) {
            frames.push_back(SpriteFrame::createWithTexture(nullptr, Rect(float(i * 10), 0, 10, 10)));
        }
        animation = Animation::createWithSpriteFrames(frames, 5 * kFrame);
    }
    // Gives the index of the frame on show, or -1 when the sprite shows something from outside the
    // strip, such as its original frame.
    int shown(const Sprite* sprite) const {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (sprite->isFrameDisplayed(frames[i])) {
                return int(i);
            }
        }
        return -1;
    }
};

} // namespace

TEST_F(ActionTest, AnimateStepsASpriteThroughItsFramesOnceOrForever) {
    Scene* scene = runScene();
    FrameStrip strip;
    // Held here, since the pool lets go of it after the first frame.
    const RefPtr<SpriteFrame> original(SpriteFrame::createWithTexture(nullptr, Rect(0, 50, 10, 10)));
    struct Case {
        const char* what;
        bool forever;
        bool restore;
        std::vector<int> seen; // after starting, then after each of 21 ticks
    };
    const std::vector<Case> cases{
        {"once", false, false, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"once, restoring", false, true, {0, 0, 0, 0, 0,  1,  1,  1,  1,  1,  2,
                                          2, 2, 2, 2, -1, -1, -1, -1, -1, -1, -1}},
        {"forever", true, false, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        Sprite* sprite = Sprite::create();
        sprite->setSpriteFrame(original.get());
        scene->addChild(sprite);
        // The animation is shared by all cases, so the flag is set on every pass and before the
        // action is made from it.
        strip.animation->setRestoreOriginalFrame(c.restore);
        Animate* animate = Animate::create(strip.animation.get());
        // The cast gives both branches one pointer type, which the conditional needs.
        sprite->runAction(c.forever ? static_cast<Action*>(RepeatForever::create(animate)) : animate);
        // Read before any tick, because starting the action must already show the first frame.
        // Five ticks a frame then put the changes at entries 5 and 10, and the end of the pass at
        // entry 15.
        std::vector<int> seen{strip.shown(sprite)};
        for (int tick = 0; tick < 21; ++tick) {
            frames(1);
            seen.push_back(strip.shown(sprite));
        }
        EXPECT_EQ(seen, c.seen) << c.what;
        EXPECT_EQ(sprite->getNumberOfRunningActions(), c.forever ? 1u : 0u) << c.what;
        sprite->removeFromParent();
    }
    // Done after the cases, which expect a single pass. Three frames of 5 ticks played twice make
    // 30 ticks.
    strip.animation->setLoops(2);
    EXPECT_FLOAT_EQ(Animate::create(strip.animation.get())->getDuration(), 30 * kFrame);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}
