#pragma once

#include "drive/DriveHost.h"

#include <functional>
#include <string>
#include <vector>

class ApplicationHost;

namespace drive {

// GameHost is the real game behind the driver: start() runs the game's own start-up, and the screens,
// stages, record and fault switches are the game's. Opening a screen or a stage plays the road to it
// as a player would (past the logo and the sign-in to home), then shows what was asked for.
class GameHost : public DriveHost {
public:
    GameHost();
    ~GameHost() override;

    bool start(const DriveOptions& options, std::string& error) override;
    engine::Application* application() override;
    std::vector<std::string> screenNames() const override;
    bool openScreen(const std::string& name, std::string& error) override;
    bool enterStage(const std::string& key, std::string& error) override;
    void readRecord(const std::string& path, RecordCallback done) override;
    bool readValue(const std::string& name, double& value, std::string& error) override;
    services::FaultInjector* faults(const std::string& service) override;
    // Waits until every service's worker has run the jobs given so far.
    void settle() override;

    // One screen or popup that openScreen() knows: how to show it once the game stands at home.
    struct Screen {
        std::string name;
        std::function<bool(GameHost&, std::string& error)> open;
    };

    // Runs frames until done() holds; false after the given number of frames.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    // Plays from wherever the game stands to the home screen, signing in locally on the way. The
    // player it brings there is past the first run's tutorials, so that they do not cover the screen
    // or stage asked for; only a tutorial that starts on entering the stage named here still runs.
    bool reachHome(std::string& error, const std::string& stageKey = std::string());

private:
    ApplicationHost* _host = nullptr;
};

} // namespace drive
