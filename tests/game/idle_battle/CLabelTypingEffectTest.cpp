/*
 * Checks the effect that reveals a label letter by letter, by reading letter opacities after
 * frames of a chosen length. Starting the effect hides the letters, each tick then uncovers one
 * position, and the callback runs once the last is shown. The tests drive the director by hand, so
 * the frame length against the typing interval decides how many ticks have passed.
 */
#include "../ui/UiTestSupport.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CLabelTypingEffect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CLabelTypingEffectTest : public uitest::UiTest {
protected:
    engine::Label* label(const std::string& text) {
        engine::Label* made = engine::Label::createWithTTF(text, "fonts/NanumSquareRoundB.ttf", 24);
        // Blue differs from the white default tint and from the tints the tests pass, so a letter
        // that merely kept the label's colour would be noticed.
        made->setColor(engine::Color3B(0, 0, 255));
        scene->addChild(made);
        return made;
    }
    // The opacity of each letter; -1 for a position without one.
    static std::vector<int> shown(engine::Label* typed) {
        std::vector<int> opacities;
        for (int i = 0; i < typed->getStringLength(); ++i) {
            engine::Sprite* letter = typed->getLetter(i);
            opacities.push_back(letter != nullptr ? letter->getOpacity() : -1);
        }
        return opacities;
    }
    // Runs the director for the given seconds in whole frames of 0.1 s.
    static void tenths(int count) {
        for (int i = 0; i < count; ++i) {
            // The step equals the 0.1 interval that tests pass to typeString, which makes one
            // frame one tick.
            director()->mainLoop(0.1f);
        }
    }
};

} // namespace

TEST_F(CLabelTypingEffectTest, ShowsOneLetterPerTickThenCallsBackOnce) {
    engine::Label* text = label("abc");
    std::vector<std::vector<int>> seen;
    int calls = 0;
    CLabelTypingEffect::typeString(text, 0.1f, [&] {
        ++calls;
        // The opacities are taken inside the callback, since looking afterwards could not show
        // whether the last letter was already visible when it ran.
        seen.push_back(shown(text));
    });
    EXPECT_EQ(shown(text), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(CLabelTypingEffect::isTyping(text));
    tenths(1);
    EXPECT_EQ(shown(text), (std::vector<int>{255, 0, 0}));
    tenths(1);
    EXPECT_EQ(shown(text), (std::vector<int>{255, 255, 0}));
    EXPECT_EQ(calls, 0);
    tenths(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen[0], (std::vector<int>{255, 255, 255})) << "the callback comes after the last letter";
    tenths(5);
    // Five more frames must not call back again; the schedule has been removed from the label, as
    // the next two checks confirm.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(CLabelTypingEffect::isTyping(text));
    EXPECT_FALSE(text->isScheduled(CLabelTypingEffect::kScheduleKey));
    // The default tint is white, whatever the label's colour.
    EXPECT_EQ(text->getLetter(0)->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(CLabelTypingEffectTest, TypingAgainRestartsAndDropsTheFirstCallback) {
    engine::Label* text = label("abcd");
    int first = 0;
    int second = 0;
    CLabelTypingEffect::typeString(text, 0.1f, [&] { ++first; });
    tenths(2);
    CLabelTypingEffect::typeString(text, 0.1f, engine::Color3B(255, 0, 0), [&] { ++second; });
    // Two letters were visible by now, and the restart hides them again at once, before any frame
    // runs.
    EXPECT_EQ(shown(text), (std::vector<int>{0, 0, 0, 0}));
    tenths(1);
    EXPECT_EQ(shown(text), (std::vector<int>{255, 0, 0, 0}));
    // Ten frames are well over the three ticks still needed, so a surviving first callback would
    // have had time to run.
    tenths(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(text->getLetter(i)->getColor(), engine::Color3B(255, 0, 0));
    }
}

// The blank has no letter sprite but still uses the second tick, so "a b" needs three ticks, not
// two. An empty text calls back on the next frame, not from within typeString; calls is shared,
// hence the step from 1 to 2.
TEST_F(CLabelTypingEffectTest, BlanksTakeATickAndEmptyTextsEndAtOnce) {
    engine::Label* text = label("a b");
    int calls = 0;
    CLabelTypingEffect::typeString(text, 0.1f, [&] { ++calls; });
    EXPECT_EQ(shown(text), (std::vector<int>{0, -1, 0}));
    tenths(2);
    EXPECT_EQ(shown(text), (std::vector<int>{255, -1, 0}));
    tenths(1);
    EXPECT_EQ(shown(text), (std::vector<int>{255, -1, 255}));
    EXPECT_EQ(calls, 1);

    engine::Label* empty = label("");
    CLabelTypingEffect::typeString(empty, 0.1f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    tenths(1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(CLabelTypingEffect::isTyping(empty));
}

TEST_F(CLabelTypingEffectTest, ShortFormsUseTheDefaults) {
    engine::Label* text = label("ab");
    CLabelTypingEffect::typeString(text);
    // A frame of 0.03 s is long enough for one tick at the default interval, yet shows just one of
    // the two letters.
    director()->mainLoop(0.03f);
    EXPECT_EQ(shown(text), (std::vector<int>{255, 0}));
    CLabelTypingEffect::typeString(text, engine::Color3B(0, 255, 0));
    director()->mainLoop(0.03f);
    director()->mainLoop(0.03f);
    EXPECT_EQ(text->getLetter(1)->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_FALSE(CLabelTypingEffect::isTyping(text));
    CLabelTypingEffect::typeString(text, 0.5f);
    // Half an interval shows nothing; the second quarter completes the 0.5 s. Both values are
    // exact in binary, so no rounding can delay the tick.
    director()->mainLoop(0.25f);
    EXPECT_EQ(shown(text), (std::vector<int>{0, 0}));
    director()->mainLoop(0.25f);
    EXPECT_EQ(shown(text), (std::vector<int>{255, 0}));
    CLabelTypingEffect::typeString(text, 0.5f, engine::Color3B(1, 2, 3));
    director()->mainLoop(0.25f);
    director()->mainLoop(0.25f);
    EXPECT_EQ(text->getLetter(0)->getColor(), engine::Color3B(1, 2, 3));
}
