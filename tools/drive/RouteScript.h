#pragma once

#include "drive/Script.h"
#include "engine/base/Vec2.h"

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace drive {

// What a route is read against: the stage being played when the route step begins.
struct RouteStage {
    int difficulty = 0;
    int rows = 0;           // the map's height in cells, which turns a row counted from the top into y
    engine::Vec2 start;     // where the fox stands as play begins, in map pixels
    double waitSeconds = 0; // how long a trigger may wait before the route counts as lost
};

// RouteScript turns a stored route (tests/routes/KEY.route; docs/routes.md has the format and the
// limits) into the driver steps that play it as the stand-in player does: a step that waits for
// something the player sees acts the reaction time after the frame it is first seen on, a timed step
// acts that long after the one before it, and one or two pointers are allowed by difficulty. The
// steps it makes carry the route's line number and text, so that a failure names the route's line.
class RouteScript {
public:
    static constexpr int kCell = 64;
    static constexpr double kSteerReach = 120; // design units a steer drags from where the finger went down

    // Reaction time in frames: 150 ms on the two easier difficulties, 80 ms on the harder two.
    static int reactionFrames(int difficulty);
    static int pointers(int difficulty);

    // The steps, or nullopt with error as "NAME:LINE: why".
    static std::optional<std::vector<ScriptStep>> compile(std::istream& in, const std::string& name,
                                                          const RouteStage& stage, std::string& error);
};

} // namespace drive
