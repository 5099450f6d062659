#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Application;
}
namespace services {
class FaultInjector;
}

namespace drive {

// What the driver was asked for on its command line, beyond the script.
struct DriveOptions {
    bool seeded = false;
    uint32_t seed = 0;
    // Shows the game in a real window instead of drawing offscreen.
    bool window = false;
};

// DriveHost is the game as the driver sees it. The game implements it: start() brings the game up as its
// real start-up does (the application's launch(), its resources and services), and the rest opens what a
// script begins on, reads the stored record and reaches the services' fault switches. Every call happens
// on the main thread, between frames.
class DriveHost {
public:
    using RecordCallback = std::function<void(bool ok, const std::string& jsonOrWhy)>;

    virtual ~DriveHost() = default;

    // Starts the game; false, with the reason, when it does not come up. The seed, when given, fixes
    // every random choice the game makes.
    virtual bool start(const DriveOptions& options, std::string& error) = 0;
    // The running application; valid after a successful start().
    virtual engine::Application* application() = 0;

    // The screens and popups that openScreen() knows, in a stable order.
    virtual std::vector<std::string> screenNames() const = 0;
    // Opens a screen or popup with plausible state; false, with the reason, for an unknown name.
    virtual bool openScreen(const std::string& name, std::string& error) = 0;
    // Enters the stage with the given key as play would; false, with the reason, when there is none.
    virtual bool enterStage(const std::string& key, std::string& error) = 0;

    // Reads the stored player record (the part under path, all of it when path is empty) and calls done,
    // on the main thread, with it as JSON or with why it could not be read.
    virtual void readRecord(const std::string& path, RecordCallback done) = 0;

    // Reads a named value of the stage being played (the fox's place and state, the clock, the tally,
    // the spells); false, with the reason, when no stage runs or no value has that name.
    virtual bool readValue(const std::string& name, double& value, std::string& error) {
        error = "this game has no value called " + name;
        (void)value;
        return false;
    }

    // The fault switches of a service ("Database", "Auth", "GamesService", "AdService", "ReviewService",
    // "Analytics"), or null when the game runs no such service.
    virtual services::FaultInjector* faults(const std::string& service) = 0;

    // Called after every frame: lets the work that the frame handed to background threads finish, so
    // that its results arrive on the next frame however fast the frames run.
    virtual void settle() {}
};

} // namespace drive
