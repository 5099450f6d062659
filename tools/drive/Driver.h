#pragma once

#include "drive/DriveHost.h"
#include "drive/Monkey.h"
#include "drive/Script.h"
#include "engine/base/Vec2.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Node;
class Renderer;
} // namespace engine

namespace drive {

class FailureWatch;

// What a run is asked to do besides its script.
struct DriveRequest {
    DriveOptions options;
    std::string screen; // opened before the first step when not empty
    std::string stage;  // entered before the first step when not empty
    std::string scriptName = "-";
};

// Driver runs a script against the game that a host starts, on a virtual clock: every frame is exactly
// one animation interval, and frames run only when a step asks for them, as fast as they can be made.
// Input goes in through the application's own input path, in design units with y up, and every input
// step runs one frame after it so that its effect can be checked at once. The scene is drawn only for a
// shot, unless the run shows a window; what the game draws into pictures of its own between frames is
// drawn as in play. A failed step, an error line, a missing resource or a stop of the
// game ends the run: the error stream gets the script's name, the line and why.
class Driver : private MonkeyHands {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kDefaultWaitSeconds = 10.0;
    static constexpr int kExitPassed = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitUnusable = 2; // the script could not be read or the game did not start

    Driver(DriveHost& host, std::ostream& out, std::ostream& err);
    ~Driver() override;

    int run(const DriveRequest& request, std::istream& script);

    // Frames the game has run so far under this driver (none pass while it is in the background).
    uint64_t frames() const { return _frames; }

private:
    struct Command {
        size_t minArgs;
        size_t maxArgs;
        void (Driver::*handler)(const std::vector<std::string>& args);
    };
    static const std::map<std::string, Command>& commands();

    bool checkScript(const std::vector<ScriptStep>& steps, const std::string& name);
    int runSteps(const std::vector<ScriptStep>& steps, const DriveRequest& request);
    void handOver();
    [[noreturn]] void fail(const std::string& why) const;

    void frame();
    // Runs one frame, drawn and shown as the game's own loop does when draw is set, and returns the
    // seconds the frame took (the services' background work after it not included).
    double timedFrame(bool draw);
    void runFrames(int64_t count);
    engine::Node* scene() const;
    engine::Node* shownNode(const std::string& path, bool takingInput) const;
    std::string describeAbsence(const std::string& path) const;
    void touchDown(int64_t finger, const engine::Vec2& design);
    void touchMove(int64_t finger, const engine::Vec2& design);
    void touchUp(int64_t finger);
    void tapAt(const engine::Vec2& design);
    void pressKey(const std::string& name, bool pressed);

    void doWait(const std::vector<std::string>& args);
    void doWaitShown(const std::vector<std::string>& args);
    // Runs frames until the node is shown (and, when asked, takes input); fails after the limit.
    void waitForNode(const std::vector<std::string>& args, bool takingInput);
    void doTap(const std::vector<std::string>& args);
    void doDown(const std::vector<std::string>& args);
    void doMove(const std::vector<std::string>& args);
    void doUp(const std::vector<std::string>& args);
    void doKey(const std::vector<std::string>& args);
    void doKeyDown(const std::vector<std::string>& args);
    void doKeyUp(const std::vector<std::string>& args);
    void doBackground(const std::vector<std::string>& args);
    void doForeground(const std::vector<std::string>& args);
    void doRun(const std::vector<std::string>& args);
    void doFrames(const std::vector<std::string>& args);
    void doClock(const std::vector<std::string>& args);
    void doText(const std::vector<std::string>& args);
    void doTree(const std::vector<std::string>& args);
    void doRecord(const std::vector<std::string>& args);
    void doExpectRecord(const std::vector<std::string>& args);
    // The stored record under path as JSON; fails the step when it does not come.
    std::string readRecord(const std::string& path);
    void doShot(const std::vector<std::string>& args);
    // The whole stage map in one picture (MapShot.cpp).
    void doMapShot(const std::vector<std::string>& args);
    void doExpectText(const std::vector<std::string>& args);
    void doExpectVisible(const std::vector<std::string>& args);
    void doExpectHidden(const std::vector<std::string>& args);
    void doExpectNoInput(const std::vector<std::string>& args);
    void doExpectError(const std::vector<std::string>& args);
    void doFault(const std::vector<std::string>& args);
    void doValue(const std::vector<std::string>& args);
    void doExpectValue(const std::vector<std::string>& args);
    double readValue(const std::string& name) const;
    void doStage(const std::vector<std::string>& args);
    void doWaitStage(const std::vector<std::string>& args);
    void doWaitNear(const std::vector<std::string>& args);
    // Plays a stored route on the running stage (RouteScript.h).
    void doRoute(const std::vector<std::string>& args);
    // Measurements for the benchmarks (DriverMeasures.cpp).
    void doTimeFrames(const std::vector<std::string>& args);
    void doFrameShapes(const std::vector<std::string>& args);
    void doMemory(const std::vector<std::string>& args);
    void doWallclock(const std::vector<std::string>& args);
    void doMonkey(const std::vector<std::string>& args);

    engine::Node* runningScene() const override;
    void tap(const engine::Vec2& design) override;
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps) override;
    void key(const std::string& name) override;
    void toBackgroundAndBack() override;
    bool stageInPlay() const override;
    void frames(int count) override;

    DriveHost& _host;
    std::ostream& _out;
    std::ostream& _err;
    std::unique_ptr<FailureWatch> _watch;
    engine::Renderer* _renderer = nullptr;
    bool _window = false;
    uint64_t _frames = 0;
    std::map<int64_t, engine::Vec2> _held; // script touch id -> last point in design units
    std::string _scriptFolder;             // where a route named by a relative path is looked for
};

} // namespace drive
