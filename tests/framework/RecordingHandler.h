#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/CoreServer.h"
#include "framework/io/Console.h"
#include "framework/io/ConsoleHandler.h"

// A console handler that keeps what it is given, level by level.
class RecordingHandler : public IO::ConsoleHandler {
public:
    void Print(const Util::String& t) override { lines.push_back("P:" + t.AsStdString()); }
    void Error(const Util::String& t) override { lines.push_back("E:" + t.AsStdString()); }
    void Warning(const Util::String& t) override { lines.push_back("W:" + t.AsStdString()); }
    void Confirm(const Util::String& t) override { lines.push_back("C:" + t.AsStdString()); }
    void DebugOut(const Util::String& t) override { lines.push_back("D:" + t.AsStdString()); }
    void Network(const Util::String& t) override { lines.push_back("N:" + t.AsStdString()); }
    void Close() override {
        ++closes;
        IO::ConsoleHandler::Close();
    }

    std::vector<std::string> lines;
    int closes = 0;
};

// An opened core server with a recording handler attached in front of the system-log handler.
struct ConsoleFixture {
    ConsoleFixture() : server(Core::CoreServer::Create()), handler(std::make_shared<RecordingHandler>()) {
        server->Open();
        server->GetConsole()->AttachHandler(handler);
    }
    std::shared_ptr<Core::CoreServer> server;
    std::shared_ptr<RecordingHandler> handler;
};
