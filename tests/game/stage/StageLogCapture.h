#pragma once

#include "framework/core/CoreServer.h"
#include "framework/io/Console.h"
#include "framework/io/ConsoleHandler.h"

#include <memory>
#include <string>
#include <vector>

// Keeps the error lines that stage play writes to the console, so that a test can see its assertions.
class StageErrorRecorder : public IO::ConsoleHandler {
public:
    void Error(const Util::String& text) override { errors.push_back(text.AsStdString()); }
    std::vector<std::string> errors;
};

struct StageLogCapture {
    StageLogCapture() : server(Core::CoreServer::Create()), recorder(std::make_shared<StageErrorRecorder>()) {
        server->Open();
        server->GetConsole()->AttachHandler(recorder);
    }
    ~StageLogCapture() { server->Close(); }
    const std::vector<std::string>& errors() const { return recorder->errors; }

    std::shared_ptr<Core::CoreServer> server;
    std::shared_ptr<StageErrorRecorder> recorder;
};
