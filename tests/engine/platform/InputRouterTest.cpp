/*
 * Feeds mouse, finger, key and text input into a router and checks the events that listeners
 * receive. The recorder owns the dispatcher the router sends to and turns each event into a line
 * of text, so a test compares one list that holds both the order and the contents. Each test
 * declares the recorder before the router, so the dispatcher outlives the router that points at
 * it.
 */
#include "engine/platform/InputRouter.h"

#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records what reaches a listener as lines such as "began 0 (10,20)".
struct Recorder {
    EventDispatcher dispatcher;
    std::vector<std::string> lines;

    // The listeners capture this, so a recorder must stay where it was built; a copy would leave
    // them writing to the first one.
    Recorder() {
        auto* touches = EventListenerTouchOneByOne::create();
        auto note = [this](const char* what, Touch* t) {
            // Coordinates are cut to whole numbers to keep the expected lines short.
            lines.push_back(std::string(what) + " " + std::to_string(t->getId()) + " (" +
                            std::to_string(int(t->getLocation().x)) + "," +
                            std::to_string(int(t->getLocation().y)) + ")");
        };
        touches->onTouchBegan = [note](Touch* t, Event*) {
            note("began", t);
            // Returning true claims the touch. A one-by-one listener that returned false would get
            // no moved, ended or cancelled call for it.
            return true;
        };
        touches->onTouchMoved = [note](Touch* t, Event*) { note("moved", t); };
        touches->onTouchEnded = [note](Touch* t, Event*) { note("ended", t); };
        touches->onTouchCancelled = [note](Touch* t, Event*) { note("cancelled", t); };
        dispatcher.addEventListenerWithFixedPriority(touches, 1);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
            lines.push_back("key down " + std::to_string(int(code)));
        };
        keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
            lines.push_back("key up " + std::to_string(int(code)));
        };
        dispatcher.addEventListenerWithFixedPriority(keys, 1);
        dispatcher.addCustomEventListener(InputRouter::TEXT_INPUT_EVENT, [this](EventCustom* e) {
            // The event carries a pointer to a std::string, and the text is copied into the line
            // while the event is being delivered.
            lines.push_back("text " + *static_cast<std::string*>(e->getUserData()));
        });
    }
};

} // namespace

TEST(InputRouter, MouseIsTouchZeroAndFingersTakeTheLowestFreeId) {
    Recorder r;
    InputRouter input(nullptr, &r.dispatcher); // no window: points pass unchanged
    input.mouseMove(1, 1);                     // no button held: nothing
    input.mouseDown(10, 20);
    // The platform's finger numbers, 700 and so on, are mapped to small ids. The mouse holds 0, so
    // 700 becomes 1 and 701 becomes 2.
    input.fingerDown(700, 30, 40);
    input.fingerDown(701, 50, 60);
    // Lifting 700 frees id 1 while 0 and 2 stay held, so 702 gets 1 and not 3.
    input.fingerUp(700, 30, 41);
    input.fingerDown(702, 70, 80); // id 1 is free again
    input.mouseMove(11, 21);
    input.mouseUp(12, 22);
    input.fingerDown(703, 90, 90); // id 0 is free once the mouse is up
    const std::vector<std::string> expected = {
        "began 0 (10,20)", "began 1 (30,40)", "began 2 (50,60)", "ended 1 (30,41)",
        "began 1 (70,80)", "moved 0 (11,21)", "ended 0 (12,22)", "began 0 (90,90)",
    };
    EXPECT_EQ(r.lines, expected);
}

TEST(InputRouter, LosingTheFocusReleasesEverythingHeld) {
    Recorder r;
    InputRouter input(nullptr, &r.dispatcher);
    input.mouseDown(5, 5);
    input.fingerDown(9, 6, 6);
    input.key(EventKeyboard::KeyCode::KEY_BACK, true);
    // Touches end as cancelled and not as ended, so a listener can tell that nobody let go on
    // purpose. A held key has no such state and gets its normal release.
    input.focusLost();
    input.mouseUp(5, 5); // already let go
    // The two late releases add no lines, because the router no longer holds the button or the
    // key.
    input.key(EventKeyboard::KeyCode::KEY_BACK, false);
    const std::vector<std::string> expected = {
        "began 0 (5,5)", "began 1 (6,6)", "key down 6", "cancelled 0 (5,5)", "cancelled 1 (6,6)", "key up 6",
    };
    EXPECT_EQ(r.lines, expected);
    EXPECT_TRUE(input.heldTouches().empty());
}

TEST(InputRouter, PassesTypedText) {
    Recorder r;
    InputRouter input(nullptr, &r.dispatcher);
    input.text("한글");
    // Two characters of several bytes each arrive as one event, not one per character or byte.
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], "text 한글");
}
