/*
 * Feeds touches, keys, scrolls and custom events into the director's dispatcher and checks who
 * hears them and in what order. Listeners append short strings to one log, and comparing the whole
 * log catches missing, extra and misplaced calls alike. Listeners are attached either to a node,
 * where scene order decides, or to a fixed priority number. Several tests change the listeners
 * from inside a callback, which is where delivery order and object lifetime are most delicate.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

using namespace engine;
using namespace enginetest;

namespace {

using Log = std::vector<std::string>;

class EventDispatcherTest : public EngineTest {
protected:
    // The base class must run first: it resets the director, which would otherwise drop the scene
    // started here.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    // The touch begins and ends at one spot, and ending it frees the id, so the same id can be
    // tapped again.
    void tap(int id, Vec2 at = Vec2(10, 10)) {
        dispatcher()->handleTouchesBegin({id}, {at});
        dispatcher()->handleTouchesEnd({id}, {at});
    }

    // A listener that writes "label phase" for every callback and takes touches when claim is set.
    EventListenerTouchOneByOne* oneByOne(const std::string& label, bool claim, bool swallow = false) {
        // The listener comes back unregistered, so a test can still replace callbacks or choose
        // how to attach it. The lambdas copy the label, since they outlive the argument, and reach
        // the log through this, so they must not run once the fixture is gone.
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, label, claim](Touch*, Event*) {
            log.push_back(label + " began");
            // The returned value is the claim: true makes the later phases of this touch come to
            // this listener.
            return claim;
        };
        listener->onTouchMoved = [this, label](Touch*, Event*) { log.push_back(label + " moved"); };
        listener->onTouchEnded = [this, label](Touch*, Event*) { log.push_back(label + " ended"); };
        listener->onTouchCancelled = [this, label](Touch*, Event*) { log.push_back(label + " cancelled"); };
        return listener;
    }
    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    Scene* scene = nullptr;
    Log log;
};

} // namespace

TEST_F(EventDispatcherTest, TopmostFirstInSceneGraphOrderBetweenFixedPriorities) {
    Node* back = child(scene, -1);
    Node* middle = child(scene, 0);
    Node* middleBelow = child(middle, -5);
    Node* middleAbove = child(middle, 3);
    Node* front = child(scene, 0);
    Node* frontSameZ = child(scene, 0);
    // The nodes are listed out of drawing order on purpose, so that neither registration order nor
    // its reverse gives the expected result.
    const std::pair<Node*, const char*> nodes[] = {{middleAbove, "middleAbove"}, {back, "back"},
                                                   {frontSameZ, "frontSameZ"},   {middle, "middle"},
                                                   {middleBelow, "middleBelow"}, {front, "front"}};
    for (const auto& [node, label] : nodes) {
        // Refusing the touch keeps it travelling, so it is offered to the whole list and the log
        // shows the full order.
        dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne(label, false), node);
    }
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("fixed+1", false), 1);
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("fixed-1", false), -1);
    dispatcher()->handleTouchesBegin({0}, {Vec2(1, 1)});
    // Negative fixed priorities come before the scene graph and positive ones after it. Between
    // them the order is drawing order reversed: higher z first, the later added first at equal z,
    // and a parent between its children, so middleAbove at 3 precedes middle and middleBelow at -5
    // follows it.
    EXPECT_EQ(log, (Log{"fixed-1 began", "frontSameZ began", "front began", "middleAbove began",
                        "middle began", "middleBelow began", "back began", "fixed+1 began"}));
}

TEST_F(EventDispatcherTest, OnlyTheListenerThatTookATouchGetsItsMovesAndEnd) {
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("top", false), child(scene, 1));
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("bottom", true), child(scene, 0));
    dispatcher()->handleTouchesBegin({0}, {Vec2(1, 1)});
    dispatcher()->handleTouchesMove({0}, {Vec2(2, 2)});
    dispatcher()->handleTouchesEnd({0}, {Vec2(3, 3)});
    // The top listener is asked first but declines, so it hears nothing more of this touch, and
    // the claim below it gets the move and the end.
    EXPECT_EQ(log, (Log{"top began", "bottom began", "bottom moved", "bottom ended"}));
}

TEST_F(EventDispatcherTest, SwallowedTouchStopsThereUnswallowedReachesBothKinds) {
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) {
            log.push_back("all began " + std::to_string(t->getId()));
        }
    };
    all->onTouchesEnded = [this](const std::vector<Touch*>& touches, Event*) {
        log.push_back("all ended " + std::to_string(touches.size()));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(all, child(scene, 0));
    auto* swallower = oneByOne("swallower", true, true);
    dispatcher()->addEventListenerWithSceneGraphPriority(swallower, child(scene, 2));
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("below", true), child(scene, 1));

    // The swallower sits highest and claims the touch, so neither the one-by-one listener below
    // nor the all-at-once listener learns of it.
    tap(0);
    EXPECT_EQ(log, (Log{"swallower began", "swallower ended"}));
    log.clear();
    // The flag is changed on a listener that is already registered and applies from the next
    // touch.
    swallower->setSwallowTouches(false);
    tap(0);
    // A claim without swallowing does not hide the touch, so two listeners hold it at once, and
    // the all-at-once listener gets it as a list of one.
    EXPECT_EQ(log, (Log{"swallower began", "below began", "all began 0", "swallower ended", "below ended",
                        "all ended 1"}));
}

TEST_F(EventDispatcherTest, ListenerAddedDuringDispatchMissesThatEventAndTheEndOfThatTouch) {
    Node* node = child(scene, 0);
    auto* adder = oneByOne("adder", true);
    // Both new listeners are added while the touch is being delivered. The first would outrank the
    // adder with z 5 against 0, yet is not offered the touch. The second needs no claim to hear an
    // end, and still must not hear the end of a touch whose beginning it missed.
    adder->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("adder began");
        dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("late", true), child(scene, 5));
        auto* allLate = EventListenerTouchAllAtOnce::create();
        allLate->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) {
            log.push_back("all late ended");
        };
        dispatcher()->addEventListenerWithFixedPriority(allLate, 1);
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(adder, node);
    dispatcher()->handleTouchesBegin({0}, {Vec2(1, 1)});
    dispatcher()->handleTouchesEnd({0}, {Vec2(1, 1)});
    EXPECT_EQ(log, (Log{"adder began", "adder ended"}));
    log.clear();
    // Replaces the callback so that the second tap does not add another pair of listeners.
    adder->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("adder began");
        return true;
    };
    tap(0);
    // For a new touch the late listener takes its proper place ahead of the adder, and the
    // all-at-once one hears the end as well.
    EXPECT_EQ(log, (Log{"late began", "adder began", "late ended", "adder ended", "all late ended"}));
}

TEST_F(EventDispatcherTest, ListenerRemovedDuringDispatchIsNotCalledAgain) {
    auto* victim = oneByOne("victim", true);
    auto* remover = oneByOne("remover", false);
    // Removes one listener that is still waiting for this very event and the one whose callback is
    // running. The remover has z 1 and the victim z 0, so the victim's turn would have come next.
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("remover began");
        dispatcher()->removeEventListener(victim);
        dispatcher()->removeEventListener(remover);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, child(scene, 1));
    dispatcher()->addEventListenerWithSceneGraphPriority(victim, child(scene, 0));
    tap(0);
    // A second tap shows that both are gone for good and not merely skipped for one event.
    tap(0);
    EXPECT_EQ(log, (Log{"remover began"}));
}

TEST_F(EventDispatcherTest, NodeDestroyedInItsOwnCallbackTakesItsListenersAlong) {
    // This reference and the scene's are the two that keep the node alive, and the callback gives
    // up both.
    RefPtr<Node> node = Node::create();
    scene->addChild(node);
    auto* listener = oneByOne("dies", true);
    listener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("dies began");
        // The node must leave its parent before the reset, which empties the pointer used for the
        // call. After the reset the node is gone while delivery is still under way.
        node->removeFromParent();
        node.reset();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("other", false), child(scene, -1));
    tap(0);
    tap(0);
    // The claim made by the dying listener leads to no "ended" call, and the other listener is
    // still reached in that same event and in the next tap.
    EXPECT_EQ(log, (Log{"dies began", "other began", "other began"}));
}

TEST_F(EventDispatcherTest, PlainListenersHearHiddenNodesButNotNodesOutsideTheScene) {
    Node* hidden = child(scene, 0);
    hidden->setVisible(false);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("hidden", false), hidden);
    // Held by a reference because it has no parent yet to keep it alive until it joins the scene.
    RefPtr<Node> outside = Node::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("outside", false), outside);
    Node* paused = child(scene, 0);
    dispatcher()->addEventListenerWithSceneGraphPriority(oneByOne("paused", false), paused);
    dispatcher()->pauseEventListenersForTarget(paused);
    tap(0);
    // Being hidden does not silence a node's listener; being outside the running scene or paused
    // does.
    EXPECT_EQ(log, (Log{"hidden began"}));
    log.clear();
    scene->addChild(outside);
    dispatcher()->resumeEventListenersForTarget(paused);
    tap(0);
    // Joining the scene is enough for the listener registered earlier to start hearing touches.
    // The node was added last, so it is asked first, and the others follow from latest to
    // earliest.
    EXPECT_EQ(log, (Log{"outside began", "paused began", "hidden began"}));
}

TEST_F(EventDispatcherTest, StopPropagationEndsDelivery) {
    auto* first = EventListenerKeyboard::create();
    first->onKeyPressed = [this](EventKeyboard::KeyCode code, Event* event) {
        log.push_back("first " + std::to_string(static_cast<int>(code)));
        // The first listener runs earlier because of its negative priority, so stopping here keeps
        // the press from the second.
        event->stopPropagation();
    };
    auto* second = EventListenerKeyboard::create();
    second->onKeyPressed = [this](EventKeyboard::KeyCode, Event*) { log.push_back("second"); };
    second->onKeyReleased = [this](EventKeyboard::KeyCode, Event*) { log.push_back("second released"); };
    dispatcher()->addEventListenerWithFixedPriority(first, -10);
    dispatcher()->addEventListenerWithSceneGraphPriority(second, child(scene, 0));
    dispatcher()->handleKey(EventKeyboard::KeyCode::KEY_BACK, true);
    dispatcher()->handleKey(EventKeyboard::KeyCode::KEY_BACK, false);
    // The release still reaches the second listener: stopping applied to the press event alone,
    // and the first listener has no release callback.
    EXPECT_EQ(log, (Log{"first 6", "second released"}));
}

TEST_F(EventDispatcherTest, KeyCodesEscapeIsBackAndLettersDifferByCase) {
    // Compares the plain number, so an enumerator slipped in ahead of this one would be noticed.
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK), 6);
    EXPECT_EQ(EventKeyboard::KeyCode::KEY_ESCAPE, EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_NE(EventKeyboard::keyCodeForCharacter('a'), EventKeyboard::keyCodeForCharacter('A'));
    EXPECT_EQ(EventKeyboard::keyCodeForCharacter('z'), EventKeyboard::KeyCode::KEY_Z);
    EXPECT_EQ(EventKeyboard::keyCodeForCharacter('Q'), EventKeyboard::KeyCode::KEY_CAPITAL_Q);
    EXPECT_EQ(EventKeyboard::keyCodeForCharacter('7'), EventKeyboard::KeyCode::KEY_7);
    // A character without a key code gives KEY_NONE, so a caller has to be ready for that answer.
    EXPECT_EQ(EventKeyboard::keyCodeForCharacter('#'), EventKeyboard::KeyCode::KEY_NONE);
}

TEST_F(EventDispatcherTest, WheelAndCustomEventsReachTheirListeners) {
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseScroll = [this](EventMouse* e) {
        // The casts to int keep decimals out of the log, giving "-2" where a float would print as
        // "-2.000000".
        log.push_back("scroll " + std::to_string(static_cast<int>(e->getScrollY())) + " at " +
                      std::to_string(static_cast<int>(e->getLocation().x)));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(mouse, child(scene, 0));
    dispatcher()->addCustomEventListener("coins", [this](EventCustom* e) {
        // User data arrives as an untyped pointer, so sender and listener must agree on its type,
        // here int.
        log.push_back("coins " + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    dispatcher()->addCustomEventListener("other", [this](EventCustom*) { log.push_back("other"); });
    dispatcher()->handleMouseScroll(Vec2(40, 50), 0, -2);
    int amount = 30;
    dispatcher()->dispatchCustomEvent("coins", &amount);
    dispatcher()->removeCustomEventListeners("coins");
    // After removal by name a dispatch finds no listener for "coins", so 30 is logged just once.
    dispatcher()->dispatchCustomEvent("coins", &amount);
    EXPECT_EQ(log, (Log{"scroll -2 at 40", "coins 30"}));
}

TEST_F(EventDispatcherTest, TouchesTrackLocationsAndFreeIds) {
    Vec2 start, previous, now;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        now = t->getLocation();
    };
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    dispatcher()->handleTouchesBegin({0, 1}, {Vec2(1, 1), Vec2(5, 5)});
    EXPECT_EQ(dispatcher()->getLowestFreeTouchId(), 2);
    dispatcher()->handleTouchesMove({0}, {Vec2(2, 3)});
    // Two moves are needed to tell the three locations apart: the start stays (1, 1), the previous
    // one is the first move's (2, 3), and the current one is (4, 6).
    dispatcher()->handleTouchesMove({0}, {Vec2(4, 6)});
    EXPECT_EQ(start, Vec2(1, 1));
    EXPECT_EQ(previous, Vec2(2, 3));
    EXPECT_EQ(now, Vec2(4, 6));
    dispatcher()->handleTouchesEnd({0}, {Vec2(4, 6)});
    // The lowest gap is handed out, not a running count: with touch 1 still down, the freed 0
    // comes back first.
    EXPECT_EQ(dispatcher()->getLowestFreeTouchId(), 0);
    EXPECT_TRUE(dispatcher()->isTouchDown(1));
    dispatcher()->cancelAllTouches();
    EXPECT_FALSE(dispatcher()->isTouchDown(1));
}

TEST_F(EventDispatcherTest, AListenerThatStopsTheGameLeavesDeliveryUsable) {
    auto* stopper = EventListenerKeyboard::create();
    // The exception thrown by the fixture's stop handler passes out of this callback and through
    // the dispatcher's delivery.
    stopper->onKeyPressed = [](EventKeyboard::KeyCode, Event*) { director()->end("stopped by a key"); };
    dispatcher()->addEventListenerWithFixedPriority(stopper, 1);
    EXPECT_THROW(dispatcher()->handleKey(EventKeyboard::KeyCode::KEY_BACK, true), GameStopped);
    dispatcher()->removeEventListener(stopper);
    // Added outside any delivery, a listener takes the very next event.
    dispatcher()->addEventListenerWithFixedPriority(oneByOne("after", true), 1);
    tap(0);
    EXPECT_EQ(log, (Log{"after began", "after ended"}));
}
