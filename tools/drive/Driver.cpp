/*
 * Plays a script of commands against a running game and reports the first step that fails. The
 * script is parsed and checked as a whole, then the game is started, and each step is looked up in
 * the command table and run by its handler, which feeds input, runs frames or reads state.
 * Handlers don't return errors: they throw StepFailure, which runSteps turns into a message with
 * the script line, while a stop asked for by the game arrives as GameStopped. Game time advances
 * only through timedFrame, so waits are counted in frames, not in real seconds.
 */
#include "drive/Driver.h"

#include "drive/FailureWatch.h"
#include "drive/KeyNames.h"
#include "drive/NodeQuery.h"
#include "drive/RouteScript.h"
#include "engine/base/Mat4.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputRouter.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/core/FaultInjector.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace drive {

namespace {

// A failed step: why, for the line that asked for it.
struct StepFailure {
    std::string why;
};

// The game asked to stop (Director::end).
struct GameStopped {
    // Thrown by the stop handler that run() sets, so it unwinds out of the game's own code. It has
    // no base class, so the handlers for StepFailure and std::exception let it pass.
    std::string reason;
    int exitCode;
};

constexpr int64_t kTapFinger = -1; // the finger of tap, apart from the ids scripts give down
// The message in readRecord says "10 s", so the two have to change together.
constexpr int kRecordWaitFrames = 10 * Driver::kFramesPerSecond;

engine::Director* director() {
    return engine::Director::getInstance();
}

// The whole word must be used up: "12x" stops at the x and is refused. strtod also reads "inf" and
// "nan", which the finite test turns away.
double number(const std::string& word, const char* what) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
        throw StepFailure{std::string(what) + " must be a number, not \"" + word + "\""};
    }
    return value;
}

// Accepts "3.0" but not "2.5". Up to 1e15 a double holds each whole number exactly, so the cast to
// int64_t neither overflows nor loses a digit.
int64_t whole(const std::string& word, const char* what) {
    const double value = number(word, what);
    if (value != std::floor(value) || std::fabs(value) > 1e15) {
        throw StepFailure{std::string(what) + " must be a whole number, not \"" + word + "\""};
    }
    return int64_t(value);
}

// Rounds to the nearest frame, so a time of less than half a frame becomes 0 frames.
int64_t framesFor(const std::string& seconds) {
    const double value = number(seconds, "the time in seconds");
    if (value < 0) {
        throw StepFailure{"the time in seconds must not be negative"};
    }
    return int64_t(std::llround(value * Driver::kFramesPerSecond));
}

// A point in design units (y up) where the window reports it (x from the left, y from the top).
engine::Vec2 windowPoint(const engine::GLView* view, const engine::Vec2& design) {
    // The height is subtracted because the two y axes run in opposite directions. With the
    // viewport at 0,0, a scale of 2 and a frame 720 high, the design point 100,50 becomes 200,620.
    const engine::ViewLayout& layout = view->getLayout();
    return engine::Vec2(layout.viewport.origin.x + design.x * layout.scaleX,
                        view->getFrameSize().height - (layout.viewport.origin.y + design.y * layout.scaleY));
}

// The play states of a stage by the names scripts use; "entering" is every state before play.
constexpr int kPlaying = 1;
constexpr int kOver = 3;
constexpr int kCleared = 4;

const char* playName(int state) {
    switch (state) {
    case kPlaying:
        return "playing";
    case kOver:
        return "over";
    case kCleared:
        return "cleared";
    default:
        break;
    }
    return "entering";
}

// Waits use this to give up at once instead of running on to their time limit.
bool hasEnded(int state) {
    return state == kOver || state == kCleared;
}

// For messages only: quotes inside the text are not escaped.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A fatal assertion aborts the process: the step that was running is named on the way out. The text is
// made before each step, since the handler may only write what already exists.
std::array<char, 1024> abortNote{};
// Zero means that no step is running, and reportAbort then prints nothing.
size_t abortNoteLength = 0;

void noteStepForAbort(const std::string& prefix) {
    const std::string note = prefix + "the game aborted\n";
    // A note longer than the buffer is cut at 1024 bytes, which drops its end and keeps the script
    // name and line at its front.
    abortNoteLength = std::min(note.size(), abortNote.size());
    std::memcpy(abortNote.data(), note.data(), abortNoteLength);
}

// Runs inside a signal handler, where allocating or using streams could hang or crash, so it only
// calls write on a buffer filled beforehand.
extern "C" void reportAbort(int signal) {
    if (abortNoteLength > 0 && ::write(STDERR_FILENO, abortNote.data(), abortNoteLength) < 0) {
        // Nothing more can be done about a failed write while aborting.
    }
    // The default action goes back first so that the second raise ends the process as an abort,
    // which whoever started it can see. With this handler still in place it would be entered
    // again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Installs reportAbort for as long as a script runs.
struct AbortReport {
    // The earlier handler is kept and put back by the destructor, so each way out of runSteps
    // restores it.
    AbortReport() : previous(std::signal(SIGABRT, reportAbort)) {}
    ~AbortReport() {
        std::signal(SIGABRT, previous);
        abortNoteLength = 0;
    }
    void (*previous)(int);
};

// Whether stored equals expected, a string "*" in expected matching any value; where names the first
// place that differs.
bool recordMatches(const nlohmann::json& expected, const nlohmann::json& stored, const std::string& at,
                   std::string& where) {
    // Tested before the types are compared, so "*" also matches an object, an array or null. It
    // still needs the key to be there, because the caller looks for absent keys first.
    if (expected.is_string() && expected.get<std::string>() == "*") {
        return true;
    }
    if (expected.is_object() && stored.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            // The root's "/" is dropped before joining, so a key "coins" is named "/coins" and not
            // "//coins"; below "a/b" it is "a/b/coins".
            const std::string child = (at == "/" ? "" : at) + "/" + key;
            if (!stored.contains(key)) {
                where = child + " (absent)";
                return false;
            }
            if (!recordMatches(value, stored.at(key), child, where)) {
                return false;
            }
        }
        // The first pass finds keys that are missing or differ; this one finds keys that only the
        // stored record has, which makes the match exact in both directions.
        for (const auto& [key, value] : stored.items()) {
            if (!expected.contains(key)) {
                where = (at == "/" ? "" : at) + "/" + key + " (not expected)";
                return false;
            }
        }
        return true;
    }
    // Arrays end up here and are compared whole, so a "*" inside an array is an ordinary string.
    // Numbers compare by value: 1 equals 1.0.
    if (expected != stored) {
        where = at;
        return false;
    }
    return true;
}

} // namespace

Driver::Driver(DriveHost& host, std::ostream& out, std::ostream& err) : _host(host), _out(out), _err(err) {}

Driver::~Driver() = default;

// Each entry holds the fewest and the most words a command takes, and its handler. Handlers index
// args up to the minimum without testing, so a minimum must not be lowered without looking at its
// handler. The 8 of "fault" is a service, a call and three pairs of option and number.
const std::map<std::string, Driver::Command>& Driver::commands() {
    static const std::map<std::string, Command> table{
        {"wait", {1, 2, &Driver::doWait}},
        {"wait-shown", {1, 2, &Driver::doWaitShown}},
        {"tap", {1, 2, &Driver::doTap}},
        {"down", {3, 3, &Driver::doDown}},
        {"move", {3, 3, &Driver::doMove}},
        {"up", {1, 1, &Driver::doUp}},
        {"key", {1, 1, &Driver::doKey}},
        {"keydown", {1, 1, &Driver::doKeyDown}},
        {"keyup", {1, 1, &Driver::doKeyUp}},
        {"background", {0, 0, &Driver::doBackground}},
        {"foreground", {0, 0, &Driver::doForeground}},
        {"run", {1, 1, &Driver::doRun}},
        {"frames", {1, 1, &Driver::doFrames}},
        {"clock", {0, 0, &Driver::doClock}},
        {"time-frames", {1, 2, &Driver::doTimeFrames}},
        {"frame-shapes", {1, 1, &Driver::doFrameShapes}},
        {"memory", {0, 0, &Driver::doMemory}},
        {"wallclock", {0, 0, &Driver::doWallclock}},
        {"text", {1, 1, &Driver::doText}},
        {"tree", {0, 0, &Driver::doTree}},
        {"record", {0, 1, &Driver::doRecord}},
        {"shot", {1, 1, &Driver::doShot}},
        {"map-shot", {1, 2, &Driver::doMapShot}},
        {"expect-text", {2, 2, &Driver::doExpectText}},
        {"expect-visible", {1, 1, &Driver::doExpectVisible}},
        {"expect-hidden", {1, 1, &Driver::doExpectHidden}},
        {"expect-no-input", {1, 1, &Driver::doExpectNoInput}},
        {"expect-error", {1, 1, &Driver::doExpectError}},
        {"expect-record", {2, 2, &Driver::doExpectRecord}},
        {"fault", {3, 8, &Driver::doFault}},
        {"value", {1, 1, &Driver::doValue}},
        {"expect-value", {3, 3, &Driver::doExpectValue}},
        {"stage", {0, 0, &Driver::doStage}},
        {"wait-stage", {1, 2, &Driver::doWaitStage}},
        {"wait-near", {3, 4, &Driver::doWaitNear}},
        {"route", {1, 1, &Driver::doRoute}},
        {"monkey", {1, 2, &Driver::doMonkey}},
    };
    return table;
}

// A script that cannot be parsed or fails the check ends with kExitUnusable before the game is
// started, so a typing error on the last line is found at once.
int Driver::run(const DriveRequest& request, std::istream& script) {
    std::string error;
    const auto steps = Script::parse(script, error);
    if (!steps) {
        _err << request.scriptName << ": " << error << "\n";
        return kExitUnusable;
    }
    if (!checkScript(*steps, request.scriptName)) {
        return kExitUnusable;
    }
    _window = request.options.window;
    // The folder is kept for doRoute, which resolves relative route files against it. A script
    // named "-" has none, so its routes are taken from the working directory.
    _scriptFolder = request.scriptName == "-"
                        ? std::string()
                        : std::filesystem::path(request.scriptName).parent_path().string();
    _frames = 0;
    _held.clear();
    _watch = std::make_unique<FailureWatch>();
    // Throwing is what gets control back from deep inside a frame. It relies on a catch for
    // GameStopped around each place that runs the game.
    director()->setStopHandler([](const std::string& reason, int exitCode) {
        throw GameStopped{reason, exitCode};
    });
    const int result = runSteps(*steps, request);
    // Nothing catches GameStopped after this point, so the handler must not outlive the run.
    director()->setStopHandler(nullptr);
    _watch.reset();
    return result;
}

// Relies on the parser giving each step at least one word, since the first is read without a test.
// Stops at the first bad step; a bare "tap" is refused with "tap takes 1 to 2 words after it".
bool Driver::checkScript(const std::vector<ScriptStep>& steps, const std::string& name) {
    for (const ScriptStep& step : steps) {
        const auto it = commands().find(step.words.front());
        std::string why;
        if (it == commands().end()) {
            why = "unknown command " + step.words.front();
        } else if (const size_t args = step.words.size() - 1;
                   args < it->second.minArgs || args > it->second.maxArgs) {
            why = step.words.front() + " takes " +
                  (it->second.minArgs == it->second.maxArgs
                       ? std::to_string(it->second.minArgs)
                       : std::to_string(it->second.minArgs) + " to " + std::to_string(it->second.maxArgs)) +
                  " words after it (quote words that hold blanks)";
        }
        if (!why.empty()) {
            _err << name << ":" << step.line << ": " << step.text << ": " << why << "\n";
            return false;
        }
    }
    return true;
}

// Works in two phases with different results. A game that does not come up gives kExitUnusable,
// since the script was never tried; from the opening of the screen or stage onwards, trouble gives
// kExitFailed. The first failing step ends the script, because later steps build on the state it
// should have left.
int Driver::runSteps(const std::vector<ScriptStep>& steps, const DriveRequest& request) {
    const std::string& name = request.scriptName;
    try {
        std::string error;
        if (!_host.start(request.options, error)) {
            _err << name << ": the game did not start: " << error << "\n";
            return kExitUnusable;
        }
        engine::Application* app = _host.application();
        // Input and frames use these three through the application without testing them again at
        // each use, so their absence is settled here.
        if (app == nullptr || app->getGLView() == nullptr || app->getInputRouter() == nullptr) {
            _err << name << ": the game did not start: it opened no window\n";
            return kExitUnusable;
        }
        // Kept even though ordinary offscreen frames draw nothing: doShot and timed drawing both
        // need it.
        _renderer = director()->getRenderer();
        // Offscreen, frames draw only when a step asks; the renderer stays with the director, so
        // that the game's own pictures (a callout's line stamped from an update) are drawn as in play.
        if (!_window) {
            director()->setFrameDrawing(false);
        }
        _watch->followConsole();
        if (!request.screen.empty() && !_host.openScreen(request.screen, error)) {
            _err << name << ": " << error << "\n";
            return kExitFailed;
        }
        if (!request.stage.empty() && !_host.enterStage(request.stage, error)) {
            _err << name << ": " << error << "\n";
            return kExitFailed;
        }
        // The first frame shows the game, as it does before a player can touch anything.
        frame();
    } catch (const StepFailure& failure) {
        _err << name << ": while starting: " << failure.why << "\n";
        return kExitFailed;
    } catch (const GameStopped& stop) {
        _err << name << ": the game stopped while starting (exit code " << stop.exitCode
             << "): " << stop.reason << "\n";
        return kExitFailed;
    }
    // Set up only once the game runs, so an abort during start-up is not blamed on a script line.
    const AbortReport abortReport;
    for (const ScriptStep& step : steps) {
        // Has to be done before the handler is called, since after an abort it is too late to
        // build a text.
        noteStepForAbort(name + ":" + std::to_string(step.line) + ": " + step.text + ": ");
        std::string why;
        try {
            const std::vector<std::string> args(step.words.begin() + 1, step.words.end());
            (this->*commands().at(step.words.front()).handler)(args);
            // Frames check for failures themselves, but a step such as "text" or "shot" runs none.
            // Looking once more here blames the step that caused the failure and not the next one.
            _watch->followConsole();
            why = _watch->takeFailure();
        } catch (const StepFailure& failure) {
            why = failure.why;
        } catch (const GameStopped& stop) {
            // The game is gone: there is nothing left to hand over.
            _err << name << ":" << step.line << ": " << step.text << ": the game stopped (exit code "
                 << stop.exitCode << "): " << stop.reason << "\n";
            return kExitFailed;
        } catch (const std::exception& e) {
            // An exception that escapes from the game or the standard library counts as a failed
            // step, so the message still names the line.
            why = std::string("uncaught exception: ") + e.what();
        }
        if (!why.empty()) {
            _err << name << ":" << step.line << ": " << step.text << ": " << why << "\n";
            handOver();
            return kExitFailed;
        }
    }
    // An error that was announced but never came fails the script even though each step passed.
    // All of them are listed, not just the first.
    const std::vector<std::string> unseen = _watch->unseenExpectedErrors();
    for (const std::string& fragment : unseen) {
        _err << name << ": the expected error " << quoted(fragment) << " never came\n";
    }
    handOver();
    return unseen.empty() ? kExitPassed : kExitFailed;
}

// With a window, the player takes over once the script is done, in the real main loop.
void Driver::handOver() {
    // Without a window there is nobody to play, and the main loop would keep the driver from
    // ending.
    if (!_window || _host.application() == nullptr) {
        return;
    }
    try {
        _host.application()->loop();
    } catch (const GameStopped&) {
        // The player's own session ended the game; the script's result stands.
    }
}

// Never returns. Callers rely on that: they use a pointer or an optional right after the test that
// calls this.
void Driver::fail(const std::string& why) const {
    throw StepFailure{why};
}

// ---- Frames ----

void Driver::frame() {
    timedFrame(false);
}

// Runs one frame and gives the seconds it took. Offscreen, drawing is switched on just for a frame
// that asks for it; with a window it was never switched off, so draw changes nothing there. The
// window's own swap and settle() lie outside the measured time.
double Driver::timedFrame(bool draw) {
    engine::Application* app = _host.application();
    // The real loop runs no frames while the game is in the background.
    if (app->isInBackground()) {
        // Returning before the count goes up makes the script's clock stand still in the
        // background. Waits count their own turns, so they still reach their limit.
        return 0;
    }
    ++_frames;
    engine::GLView* view = app->getGLView();
    const bool drawn = draw && !_window && _renderer != nullptr && view != nullptr;
    if (drawn) {
        director()->setFrameDrawing(true);
    }
    const auto start = std::chrono::steady_clock::now();
    // The game is given the fixed interval and not the time that really passed, so it takes the
    // same steps on a slow machine as on a fast one.
    director()->mainLoop(float(director()->getAnimationInterval()));
    if (drawn) {
        // Both calls come before the clock is read again, so their cost is part of the result.
        view->swapBuffers();
        view->finishDrawing();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (drawn) {
        director()->setFrameDrawing(false);
    }
    _host.settle();
    if (_window && view != nullptr) {
        view->swapBuffers();
    }
    _watch->followConsole();
    // Checked after each frame, so a long "run" stops on the frame where the failure appears and
    // not at its end.
    if (std::string why = _watch->takeFailure(); !why.empty()) {
        fail(why);
    }
    return took.count();
}

void Driver::runFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        frame();
    }
}

engine::Node* Driver::scene() const {
    return director()->getRunningScene();
}

engine::Node* Driver::shownNode(const std::string& path, bool takingInput) const {
    return NodeQuery::findShown(scene(), path, takingInput);
}

// Why no node of the path can be used, for the message of a failed step.
std::string Driver::describeAbsence(const std::string& path) const {
    // The reasons are tried from the broadest to the narrowest: no such node, none shown, centre
    // off the screen, covered by a widget. Touch being disabled is what remains when none of these
    // applies, so a new reason has to go before that last branch.
    const std::vector<engine::Node*> all = NodeQuery::findAll(scene(), path);
    if (all.empty()) {
        return "no node " + quoted(path) + " in the running scene";
    }
    engine::Node* shown = NodeQuery::findShown(scene(), path, false);
    const engine::Node* cover = shown != nullptr ? NodeQuery::coverOf(shown) : nullptr;
    return std::to_string(all.size()) + " node(s) " + quoted(path) +
           (shown == nullptr                ? ", none shown (hidden itself or below a hidden node)"
            : !NodeQuery::isOnScreen(shown) ? ", shown but with its centre off the screen"
            : cover != nullptr              ? ", shown but covered by the widget " +
                                     quoted(cover->getName().empty() ? std::string("-") : cover->getName()) +
                                     " in front of it"
                               : ", shown but not taking input (touch disabled or disabled)");
}

// ---- Input ----

void Driver::touchDown(int64_t finger, const engine::Vec2& design) {
    // The held point is kept in design units and not as the window point, so touchUp converts it
    // with the layout that holds at that moment.
    const engine::Vec2 at = windowPoint(_host.application()->getGLView(), design);
    _host.application()->getInputRouter()->fingerDown(finger, at.x, at.y);
    _held[finger] = design;
}

void Driver::touchMove(int64_t finger, const engine::Vec2& design) {
    const engine::Vec2 at = windowPoint(_host.application()->getGLView(), design);
    _host.application()->getInputRouter()->fingerMove(finger, at.x, at.y);
    _held[finger] = design;
}

void Driver::touchUp(int64_t finger) {
    // Lifts the finger where it last was. at() throws for a finger that is not down, so callers
    // must check first, as doUp does.
    const engine::Vec2 at = windowPoint(_host.application()->getGLView(), _held.at(finger));
    _host.application()->getInputRouter()->fingerUp(finger, at.x, at.y);
    _held.erase(finger);
}

// The frame between press and release gives the game one update with the finger down, and the
// frame after it lets the release take effect before the next step.
void Driver::tapAt(const engine::Vec2& design) {
    touchDown(kTapFinger, design);
    frame();
    touchUp(kTapFinger);
    frame();
}

// Each change of a key gets its own frame, so a full key press takes two. Unlike fingers, pressed
// keys are not tracked, so a second "keydown" for the same key is not refused.
void Driver::pressKey(const std::string& name, bool pressed) {
    const auto code = keyCodeNamed(name);
    if (!code) {
        fail("unknown key " + quoted(name));
    }
    _host.application()->getInputRouter()->key(*code, pressed);
    frame();
}

// ---- Commands ----

void Driver::doWait(const std::vector<std::string>& args) {
    waitForNode(args, true);
}

void Driver::doWaitShown(const std::vector<std::string>& args) {
    waitForNode(args, false);
}

// The node is looked for before the limit is tested, so one that is already there costs no frame,
// one that appears in the last frame still counts, and a limit of 0 looks exactly once.
void Driver::waitForNode(const std::vector<std::string>& args, bool takingInput) {
    const std::string seconds = args.size() > 1 ? args[1] : std::to_string(kDefaultWaitSeconds);
    const int64_t limit = framesFor(seconds);
    for (int64_t waited = 0; shownNode(args[0], takingInput) == nullptr; ++waited) {
        if (waited == limit) {
            std::ostringstream why;
            // framesFor has already accepted the word, so stod cannot throw here; it turns a text
            // such as "2.50" into 2.5 for the message.
            why << "after " << std::stod(seconds) << " s still " << describeAbsence(args[0])
                << (_host.application()->isInBackground() ? " (the game is in the background)" : "");
            fail(why.str());
        }
        frame();
    }
}

void Driver::doTap(const std::vector<std::string>& args) {
    // Two words are a point in design units, tapped whatever lies there. One word is a node's
    // path, and that node must be able to take input.
    if (args.size() == 2) {
        tapAt(engine::Vec2(float(number(args[0], "x")), float(number(args[1], "y"))));
        return;
    }
    engine::Node* node = shownNode(args[0], true);
    if (node == nullptr) {
        fail(describeAbsence(args[0]));
    }
    tapAt(NodeQuery::centreOf(node));
}

void Driver::doDown(const std::vector<std::string>& args) {
    const int64_t id = whole(args[0], "the touch id");
    // Negative ids are refused because the driver's own tap uses -1. A second "down" for a held id
    // would overwrite its point, so it is refused too.
    if (id < 0 || _held.count(id) != 0) {
        fail(id < 0 ? "a touch id is 0 or more" : "touch " + args[0] + " is already down");
    }
    touchDown(id, engine::Vec2(float(number(args[1], "x")), float(number(args[2], "y"))));
    frame();
}

void Driver::doMove(const std::vector<std::string>& args) {
    const int64_t id = whole(args[0], "the touch id");
    // Only a finger that is down can move; without this test touchMove would enter an unknown
    // finger among the held ones.
    if (_held.count(id) == 0) {
        fail("touch " + args[0] + " is not down");
    }
    touchMove(id, engine::Vec2(float(number(args[1], "x")), float(number(args[2], "y"))));
    frame();
}

void Driver::doUp(const std::vector<std::string>& args) {
    const int64_t id = whole(args[0], "the touch id");
    // Guards the lookup in touchUp, and gives a clear message instead of an exception.
    if (_held.count(id) == 0) {
        fail("touch " + args[0] + " is not down");
    }
    touchUp(id);
    frame();
}

void Driver::doKey(const std::vector<std::string>& args) {
    pressKey(args[0], true);
    pressKey(args[0], false);
}

void Driver::doKeyDown(const std::vector<std::string>& args) {
    pressKey(args[0], true);
}

void Driver::doKeyUp(const std::vector<std::string>& args) {
    pressKey(args[0], false);
}

void Driver::doBackground(const std::vector<std::string>&) {
    _host.application()->enterBackground();
    _held.clear(); // going to the background lets go of every touch
}

void Driver::doForeground(const std::vector<std::string>&) {
    _host.application()->enterForeground();
}

void Driver::doRun(const std::vector<std::string>& args) {
    runFrames(framesFor(args[0]));
}

void Driver::doFrames(const std::vector<std::string>& args) {
    const int64_t count = whole(args[0], "the number of frames");
    if (count < 0) {
        fail("the number of frames must not be negative");
    }
    runFrames(count);
}

void Driver::doClock(const std::vector<std::string>&) {
    _out << "frame " << _frames << " at " << std::fixed << std::setprecision(3)
         << double(_frames) / kFramesPerSecond << " s\n"
         << std::defaultfloat;
}

void Driver::doText(const std::vector<std::string>& args) {
    engine::Node* node = shownNode(args[0], false);
    if (node == nullptr) {
        fail(describeAbsence(args[0]));
    }
    const auto text = NodeQuery::textOf(node);
    if (!text) {
        fail(quoted(args[0]) + " shows no text");
    }
    _out << *text << "\n";
}

void Driver::doTree(const std::vector<std::string>&) {
    NodeQuery::printTree(scene(), _out);
}

void Driver::doRecord(const std::vector<std::string>& args) {
    _out << readRecord(args.empty() ? std::string() : args[0]) << "\n";
}

// expect-record PATH JSON: the stored record under PATH ("/" for all of it) is exactly JSON, where a
// value "*" stands for any value that is there.
void Driver::doExpectRecord(const std::vector<std::string>& args) {
    // With the last argument false, parse reports bad JSON through a discarded value instead of
    // throwing.
    const nlohmann::json expected = nlohmann::json::parse(args[1], nullptr, false);
    if (expected.is_discarded()) {
        fail("the expected record is not JSON: " + args[1]);
    }
    // A script writes "/" for the whole record, while the host expects an empty path for it. The
    // original word still goes to recordMatches as the start of the place it names.
    const std::string text = readRecord(args[0] == "/" ? std::string() : args[0]);
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (std::string where; !recordMatches(expected, stored, args[0], where)) {
        fail("the record differs at " + where + ": it holds " + text);
    }
}

// Turns the host's callback into a plain result by running frames until it comes. The answer may
// also come during the call itself; done is tested before the first frame, so none is run then.
std::string Driver::readRecord(const std::string& path) {
    bool done = false;
    bool ok = false;
    std::string result;
    _host.readRecord(path, [&](bool success, const std::string& text) {
        done = true;
        ok = success;
        result = text;
    });
    for (int waited = 0; !done; ++waited) {
        if (waited == kRecordWaitFrames) {
            fail("the record did not arrive within 10 s");
        }
        frame();
    }
    if (!ok) {
        fail("no record: " + result);
    }
    return result;
}

// Draws the scene directly instead of running a frame, so taking a picture moves neither the game
// nor the frame count. It has to draw for itself, since ordinary offscreen frames leave no picture
// behind.
void Driver::doShot(const std::vector<std::string>& args) {
    engine::Application* app = _host.application();
    engine::Node* running = scene();
    if (_renderer == nullptr || app->getGLView() == nullptr || running == nullptr) {
        fail("there is nothing to draw with");
    }
    _renderer->beginFrame();
    running->visit(*_renderer, engine::Mat4::IDENTITY, 0);
    _renderer->endFrame();
    const engine::Image image = app->getGLView()->readPixels();
    if (image.isEmpty()) {
        fail("the picture could not be read back");
    }
    if (!image.saveToFile(args[0])) {
        fail("cannot write " + args[0] + ": " + image.getError());
    }
}

void Driver::doExpectText(const std::vector<std::string>& args) {
    engine::Node* node = shownNode(args[0], false);
    if (node == nullptr) {
        fail(describeAbsence(args[0]));
    }
    const auto text = NodeQuery::textOf(node);
    if (!text) {
        fail(quoted(args[0]) + " shows no text");
    }
    if (*text != args[1]) {
        fail(quoted(args[0]) + " shows " + quoted(*text) + ", not " + quoted(args[1]));
    }
}

void Driver::doExpectVisible(const std::vector<std::string>& args) {
    if (shownNode(args[0], false) == nullptr) {
        fail(describeAbsence(args[0]));
    }
}

void Driver::doExpectHidden(const std::vector<std::string>& args) {
    // Also passes when the scene has no node of that path, so a misspelt path is not noticed.
    if (shownNode(args[0], false) != nullptr) {
        fail(quoted(args[0]) + " is shown");
    }
}

void Driver::doExpectNoInput(const std::vector<std::string>& args) {
    // Passes for a node that is absent, hidden, off the screen or covered, as well as for one that
    // is disabled.
    if (shownNode(args[0], true) != nullptr) {
        fail(quoted(args[0]) + " takes input");
    }
}

void Driver::doExpectError(const std::vector<std::string>& args) {
    // Only announces the error, so it must stand before the step that causes it. Whether it came
    // is settled at the end of the script.
    _watch->expectError(args[0]);
}

// fault SERVICE CALL [delay FRAMES] [fail CODE] [times N] | clear
void Driver::doFault(const std::vector<std::string>& args) {
    services::FaultInjector* faults = _host.faults(args[0]);
    if (faults == nullptr) {
        fail("the game runs no service " + args[0]);
    }
    if (args.size() == 3 && args[2] == "clear") {
        faults->clear(args[1]);
        return;
    }
    services::Fault fault;
    bool any = false;
    // Options come in pairs from the third word on: in "Auth CALL delay 30 times 2" the loop reads
    // "delay" at index 2 and "times" at index 4. A later pair overrides an earlier one of the same
    // name.
    for (size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            fail(args[i] + " needs a number after it");
        }
        const int64_t value = whole(args[i + 1], "a fault's value");
        // The upper bound keeps the casts to int below from overflowing.
        if (value < 0 || value > std::numeric_limits<int>::max()) {
            fail(args[i] + " must be between 0 and " + std::to_string(std::numeric_limits<int>::max()));
        }
        if (args[i] == "delay") {
            fault.delayFrames = int(value);
        } else if (args[i] == "fail") {
            if (value == 0) {
                fail("a failing call needs an error code other than 0");
            }
            fault.errorCode = int(value);
            fault.message = "fault set by the script";
        } else if (args[i] == "times") {
            fault.remaining = int(value);
        } else {
            fail("unknown fault option " + args[i] + " (delay, fail, times or clear)");
        }
        // "times" only limits how often a fault applies, so on its own it is no fault and is
        // refused below.
        any = any || args[i] != "times";
    }
    if (!any) {
        fail("a fault needs delay FRAMES or fail CODE");
    }
    // Set only after all the options have been read, so a bad option leaves the service as it was.
    faults->set(args[1], fault);
}

// A value that cannot be read fails the step. Code for which its absence is normal, such as
// stageInPlay, asks the host directly.
double Driver::readValue(const std::string& name) const {
    double value = 0;
    std::string error;
    if (!_host.readValue(name, value, error)) {
        fail(error);
    }
    return value;
}

void Driver::doValue(const std::vector<std::string>& args) {
    _out << args[0] << " " << readValue(args[0]) << "\n";
}

void Driver::doExpectValue(const std::vector<std::string>& args) {
    const std::string& op = args[1];
    const double expected = number(args[2], "the value to compare with");
    const double value = readValue(args[0]);
    // Values that are printed with three decimals compare equal within that.
    constexpr double kSame = 0.0005;
    bool holds = false;
    // The tolerance widens =, <= and >=, while < and > stay exact. A value of 10.0004 therefore
    // passes "= 10", "<= 10" and also "> 10".
    if (op == "=") {
        holds = std::fabs(value - expected) <= kSame;
    } else if (op == "!=") {
        holds = std::fabs(value - expected) > kSame;
    } else if (op == "<") {
        holds = value < expected;
    } else if (op == "<=") {
        holds = value <= expected + kSame;
    } else if (op == ">") {
        holds = value > expected;
    } else if (op == ">=") {
        holds = value >= expected - kSame;
    } else {
        fail("the comparison must be =, !=, <, <=, > or >=, not " + quoted(op));
    }
    if (!holds) {
        std::ostringstream why;
        why << args[0] << " is " << value << ", not " << op << " " << args[2];
        fail(why.str());
    }
}

// ---- Stages ----

void Driver::doStage(const std::vector<std::string>&) {
    // When no stage runs, this first reading fails the step before anything is printed.
    const int play = int(readValue("play_state"));
    // Gives a line such as "playing at 120.0 64.5 time 58.25 gems 3 score 400": one decimal for
    // the place, two for the time.
    _out << playName(play) << " at " << std::fixed << std::setprecision(1) << readValue("player.x") << " "
         << readValue("player.y") << " time " << std::setprecision(2) << readValue("time.left") << " gems "
         << int(readValue("gems")) << " score " << int(readValue("score")) << "\n"
         << std::defaultfloat;
}

void Driver::doWaitStage(const std::vector<std::string>& args) {
    static const std::map<std::string, int> states{
        {"playing", kPlaying}, {"over", kOver}, {"cleared", kCleared}};
    const auto wanted = states.find(args[0]);
    // "entering" is not in the table, so a script cannot wait for it.
    if (wanted == states.end()) {
        fail("a stage waits for playing, over or cleared, not " + quoted(args[0]));
    }
    const std::string seconds = args.size() > 1 ? args[1] : std::to_string(kDefaultWaitSeconds);
    const int64_t limit = framesFor(seconds);
    for (int64_t waited = 0;; ++waited) {
        const int play = int(readValue("play_state"));
        // Tested before hasEnded, so waiting for "over" succeeds on a stage that is already over
        // and does not count as a failure.
        if (play == wanted->second) {
            return;
        }
        // An ended stage never comes back to play or ends another way.
        if (hasEnded(play)) {
            fail(std::string("the stage is ") + playName(play));
        }
        if (waited == limit) {
            std::ostringstream why;
            why << "after " << std::stod(seconds) << " s the stage is still " << playName(play);
            fail(why.str());
        }
        frame();
    }
}

void Driver::doWaitNear(const std::vector<std::string>& args) {
    const engine::Vec2 target(float(number(args[0], "x")), float(number(args[1], "y")));
    const double radius = number(args[2], "the distance");
    const std::string seconds = args.size() > 3 ? args[3] : std::to_string(kDefaultWaitSeconds);
    const int64_t limit = framesFor(seconds);
    for (int64_t waited = 0;; ++waited) {
        const engine::Vec2 player(float(readValue("player.x")), float(readValue("player.y")));
        const double distance = player.distance(target);
        // The distance is tested before the state of the stage, so a player who ends the stage at
        // the target has still arrived. The edge of the circle counts as near.
        if (distance <= radius) {
            return;
        }
        const int play = int(readValue("play_state"));
        std::ostringstream why;
        why << std::fixed << std::setprecision(1);
        if (hasEnded(play)) {
            why << "the stage is " << playName(play) << " with the player at " << player.x << " " << player.y;
            fail(why.str());
        }
        if (waited == limit) {
            why << "after " << std::stod(seconds) << " s the player is at " << player.x << " " << player.y
                << ", " << distance << " away";
            fail(why.str());
        }
        frame();
    }
}

void Driver::doRoute(const std::vector<std::string>& args) {
    std::filesystem::path path(args[0]);
    // For a script in folder a, the route "r.txt" is a/r.txt, wherever the driver was started
    // from.
    if (path.is_relative() && !_scriptFolder.empty()) {
        path = std::filesystem::path(_scriptFolder) / path;
    }
    std::ifstream file(path);
    if (!file) {
        fail("cannot read the route " + path.string());
    }
    // The readings below need a running stage, and the wait fails at once if the stage has already
    // ended.
    doWaitStage({"playing"});
    // The route is read against the stage as play begins: its difficulty sets the player's limits, and
    // the fox stands on the start, from which a first "steer to" aims.
    RouteStage stage;
    stage.difficulty = int(readValue("difficulty"));
    stage.rows = int(readValue("map.rows"));
    stage.start = engine::Vec2(float(readValue("player.x")), float(readValue("player.y")));
    // The stage's own clock bounds the waits, with a minute to spare: 90 s left gives 150 s. The
    // wait for the stage's end further down uses the same figure.
    stage.waitSeconds = readValue("time.left") + 60;
    std::string error;
    const auto steps = RouteScript::compile(file, path.string(), stage, error);
    if (!steps) {
        fail(error);
    }
    // The steps go straight to the command handlers without passing checkScript, so the compiler
    // has to give known commands with the right number of words.
    for (const ScriptStep& step : *steps) {
        try {
            const std::vector<std::string> words(step.words.begin() + 1, step.words.end());
            (this->*commands().at(step.words.front()).handler)(words);
        } catch (const StepFailure& failure) {
            // Adds the route's file and line to the reason; runSteps then puts the script's own
            // line in front, so the message names both places.
            fail(path.string() + ":" + std::to_string(step.line) + ": " + step.text + ": " + failure.why);
        }
    }
    // The stage plays on to its end, which the clock brings at the latest, unless the route has left
    // it already (the training course's last page leads home); then the fingers the route left on the
    // screen are lifted, as a player's are when the result comes up.
    const int64_t limit = framesFor(std::to_string(stage.waitSeconds));
    for (int64_t waited = 0;; ++waited) {
        double play = 0;
        std::string left;
        // Asks the host directly, because a play_state that can no longer be read means the stage
        // was left, which is a normal end here and not a failure.
        if (!_host.readValue("play_state", play, left) || hasEnded(int(play))) {
            break;
        }
        if (waited == limit) {
            fail("the stage did not end after the route");
        }
        frame();
    }
    // The ids are copied first because touchUp erases from _held, which would break a loop running
    // over it.
    std::vector<int64_t> fingers;
    for (const auto& [finger, point] : _held) {
        if (finger != kTapFinger) {
            fingers.push_back(finger);
        }
    }
    for (const int64_t finger : fingers) {
        touchUp(finger);
        frame();
    }
}

// ---- The monkey ----

void Driver::doMonkey(const std::vector<std::string>& args) {
    const int64_t events = whole(args[0], "the number of events");
    const int64_t seed = args.size() > 1 ? whole(args[1], "the seed") : 1;
    // The seed must fit the uint32_t it is cast to; a larger one would wrap and repeat the play of
    // another seed.
    if (events < 0 || seed < 0 || seed > int64_t(std::numeric_limits<uint32_t>::max())) {
        fail("monkey takes a number of events of 0 or more and a seed from 0 to 4294967295");
    }
    Monkey monkey(*this, uint32_t(seed));
    std::string why;
    try {
        why = monkey.play(events);
    } catch (const GameStopped& stop) {
        // A player may quit the game (the back key on the home screen asks); how far the monkey got
        // tells a runner how many events are left to play in a new launch.
        _out << "monkey: " << monkey.played() << " events played before the game stopped\n";
        // Thrown on so that runSteps still reports the stop and ends the script; this catch only
        // adds the count.
        throw;
    }
    if (!why.empty()) {
        fail(why);
    }
}

engine::Node* Driver::runningScene() const {
    return scene();
}

void Driver::tap(const engine::Vec2& design) {
    tapAt(design);
}

// Goes in equal parts with a frame after each: from 0,0 to 100,0 in 4 steps the finger passes 25,
// 50, 75 and 100, then lifts at the target. With 0 steps it is lifted where it went down.
void Driver::drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    touchDown(kTapFinger, from);
    frame();
    for (int i = 1; i <= steps; ++i) {
        touchMove(kTapFinger, from + (to - from) * (float(i) / float(steps)));
        frame();
    }
    touchUp(kTapFinger);
    frame();
}

void Driver::key(const std::string& name) {
    pressKey(name, true);
    pressKey(name, false);
}

bool Driver::stageInPlay() const {
    double state = 0.0;
    std::string error;
    // No stage running is a plain false here and not a failed step. The 1.0 is the same state as
    // kPlaying.
    return _host.readValue("play_state", state, error) && state == 1.0;
}

void Driver::toBackgroundAndBack() {
    _host.application()->enterBackground();
    // Matches doBackground: touches do not survive the background, and one left in _held would
    // count as still down. The frame waits until the game is back, since none runs before that.
    _held.clear();
    _host.application()->enterForeground();
    frame();
}

void Driver::frames(int count) {
    runFrames(count);
}

} // namespace drive
