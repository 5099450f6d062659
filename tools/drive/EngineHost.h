#pragma once

#include "drive/DriveHost.h"

#include <memory>

namespace drive {

// EngineHost is the host of a build that has no game to drive yet: it starts the engine in a window of
// the game's size on an empty scene and knows no screens, stages, record or services. Scripts can still
// wait, press keys, tap points and take shots of what is there.
class EngineHost : public DriveHost {
public:
    EngineHost();
    ~EngineHost() override;

    bool start(const DriveOptions& options, std::string& error) override;
    engine::Application* application() override;
    std::vector<std::string> screenNames() const override { return {}; }
    bool openScreen(const std::string& name, std::string& error) override;
    bool enterStage(const std::string& key, std::string& error) override;
    void readRecord(const std::string& path, RecordCallback done) override;
    services::FaultInjector* faults(const std::string& service) override { return nullptr; }

private:
    class App;
    std::unique_ptr<App> _app;
};

} // namespace drive
