#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace IO {
class Console;
}

namespace drive {

class ConsoleWatcher;

// FailureWatch gathers, while a script runs, what must fail it although no step asked: error and
// assertion lines of the engine's log and of the framework's console, resources a loader could not find
// and a stop of the game. Lines may come from any thread. Errors that a script declares with
// expectError() are let through, and remembered as seen.
class FailureWatch {
public:
    FailureWatch();
    ~FailureWatch();
    FailureWatch(const FailureWatch&) = delete;
    FailureWatch& operator=(const FailureWatch&) = delete;

    // Attaches to the console the game has opened, once it exists; called between frames.
    void followConsole();

    // Whether an engine log line reports an error or a failed assertion.
    static bool isErrorLine(const std::string& line);

    void expectError(const std::string& fragment);
    // The expected fragments that no line has carried yet.
    std::vector<std::string> unseenExpectedErrors() const;

    void noteError(const std::string& why);
    void noteMissing(const std::string& name);
    // The first failure noted and not yet taken; empty when there is none.
    std::string takeFailure();

private:
    bool isExpected(const std::string& line);

    mutable std::mutex _mutex;
    std::vector<std::string> _failures;
    struct Expected {
        std::string fragment;
        bool seen = false;
    };
    std::vector<Expected> _expected;
    IO::Console* _console = nullptr;
    std::shared_ptr<ConsoleWatcher> _watcher;
};

} // namespace drive
