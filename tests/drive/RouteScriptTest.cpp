/*
 * Checks the compiler that turns route text into timed driver steps, by comparing its whole output
 * as text. Each test sends a route through the local compile helper, which builds a stage for the
 * wanted difficulty and gives back either the driver lines or the error message, so accepted and
 * refused routes are checked through the same call.
 */
#include "drive/RouteScript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using drive::RouteScript;
using drive::RouteStage;

RouteStage stageOf(int difficulty) {
    RouteStage stage;
    stage.difficulty = difficulty;
    stage.rows = 12;
    stage.start = engine::Vec2(288, 448);
    stage.waitSeconds = 100;
    return stage;
}

// The driver lines a route turns into, one a step, or the error.
std::string compile(const std::string& route, int difficulty = 0) {
    std::istringstream in(route);
    std::string error;
    const auto steps = RouteScript::compile(in, "r.route", stageOf(difficulty), error);
    // A refused route gives its message in place of the steps. The expected messages begin with
    // the route name and a step begins with its line number, so neither can pass for the other.
    if (!steps) {
        return error;
    }
    std::string out;
    for (const drive::ScriptStep& step : *steps) {
        // The number is the line in the route, not a count of steps, so the several steps made
        // from one route line share it.
        out += std::to_string(step.line) + ":";
        for (const std::string& word : step.words) {
            out += " " + word;
        }
        out += "\n";
    }
    return out;
}

// Cells are 64 pixels wide with rows counted from the top: column 9 gives 9 * 64 + 32 = 608, row 5
// gives (11 - 5) * 64 + 32 = 416. A nearness of 0.3 cells is 19.2 pixels, and 32 is the half cell
// used when none is written. Timed waits come out one frame short of the full count: 0.2 s is 12
// frames and gives 11. Steering ne splits 120 into 84.9 on each axis.
TEST(RouteScript, PlaysEachStepAReactionLateAndTimedStepsAfterTheOneBefore) {
    // Cell 9,5 of a 12-row map is map pixel (608, 416); a steer drags 120 units from where the finger
    // went down; "steer to" aims from the place the last "at" waited for, the start before any.
    EXPECT_EQ(compile("# a comment line\n"
                      "start down 1000 200\n"
                      "after 0.2 steer ne   # and a trailing one\n"
                      "at 9,5 0.3 steer to 9,9\n"
                      "at 9,9 up\n"
                      "after 1 key S\n",
                      0),
              "2: frames 8\n2: down 0 1000 200\n"
              "3: frames 11\n3: move 0 1084.9 284.9\n"
              "4: wait-near 608.0 416.0 19.2 100.0\n4: frames 8\n4: move 0 1000.0 80.0\n"
              "5: wait-near 608.0 160.0 32.0 100.0\n5: frames 8\n5: up 0\n"
              "6: frames 59\n6: key S\n");
    // The harder difficulties react in 80 ms and hold two pointers.
    EXPECT_EQ(
        compile("start down 1000 200\nafter 0.1 down 1 200 200\nat 9,5 up 1\nsees btn_next tap btn_next\n",
                2),
        "1: frames 4\n1: down 0 1000 200\n2: frames 5\n2: down 1 200 200\n"
        "3: wait-near 608.0 416.0 32.0 100.0\n3: frames 4\n3: up 1\n"
        "4: wait-shown btn_next 100.0\n4: frames 4\n4: tap btn_next\n");
}

// The cases run at difficulty 0, which matters for two of them: a 0.1 s wait and a second pointer
// are both accepted at difficulty 2 above.
TEST(RouteScript, RefusesWhatTheStandInPlayerCannotDo) {
    const struct {
        const char* route;
        const char* error;
    } cases[] = {
        {"after 1 down 1000 200\n", "r.route:1: the first step waits for start or a place, not a time"},
        {"start down 1000 200\nafter 0.1 up\n", "r.route:2: after 0.1 s is quicker than a hand that reacts"},
        {"start down 1000 200\nstart down 1 200 200\n", "r.route:2: pointer 1: this difficulty allows 1"},
        {"start down 1000 200\nstart tap 640 360\n", "r.route:2: a tap needs a free finger"},
        {"start up\n", "r.route:1: pointer 0 is not down"},
        {"start down 1000 200\nafter 0.2 down 0 900 200\n", "r.route:2: pointer 0 is already down"},
        {"start key C\n", "r.route:1: key takes one of the spell keys"},
        {"on 640 tap 640 400\n", "r.route:1: 'on' needs the name of a node"},
        {"sees next_icon tap 640\n", "r.route:1: tap needs a node or X Y"},
        {"start release S\n", "r.route:1: key S is not held"},
        {"start down 1300 200\n", "r.route:1: 1300 200 is off the screen"},
        {"soon down 1000 200\n", "r.route:1: a step begins with start"},
        {"# nothing but words\n", "r.route: the route has no steps"},
    };
    for (const auto& c : cases) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the rest of a message may change freely.
        EXPECT_EQ(compile(c.route).rfind(c.error, 0), 0u) << c.route << " gave " << compile(c.route);
    }
}

} // namespace
