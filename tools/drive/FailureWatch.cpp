/*
 * Collects failures from the engine log, the missing-file handler and the framework's console into
 * one list behind a mutex. The constructor hooks up the first two, and followConsole() adds the
 * console later. A line is compared with the expected fragments at the moment it arrives, so
 * expectError() has to be called before the error occurs.
 */
#include "drive/FailureWatch.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "framework/io/Console.h"
#include "framework/io/ConsoleHandler.h"

#include <algorithm>
#include <cctype>

namespace drive {

// Hands the console's error lines (errors and assertion banners) to the watch.
class ConsoleWatcher : public IO::ConsoleHandler {
public:
    // The watch is held by plain pointer, so this handler must not be called once the watch is
    // gone.
    explicit ConsoleWatcher(FailureWatch* watch) : _watch(watch) {}
    void Error(const Util::String& text) override { _watch->noteError(trimmed(text.AsCharPtr())); }

private:
    static std::string trimmed(std::string text) {
        // The cast matters because std::isspace() is undefined for a negative char, which bytes of
        // UTF-8 text can be.
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
            text.pop_back();
        }
        return text;
    }
    FailureWatch* _watch;
};

namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

FailureWatch::FailureWatch() {
    engine::setLogSink([this](std::string_view line) {
        const std::string text(line);
        if (isErrorLine(text)) {
            noteError(text);
        }
    });
    engine::FileUtils::getInstance()->setMissingFileHandler(
        [this](const std::string& name) { noteMissing(name); });
}

FailureWatch::~FailureWatch() {
    engine::setLogSink(nullptr);
    engine::FileUtils::getInstance()->setMissingFileHandler(nullptr);
    // The stored pointer is used only if it is still the current console, since the game may have
    // closed that one in the meantime.
    if (_console != nullptr && _console == IO::Console::Instance()) {
        _console->RemoveHandler(_watcher);
    }
}

void FailureWatch::followConsole() {
    IO::Console* console = IO::Console::Instance();
    // Repeated calls do nothing until a console exists, and nothing again while the same one
    // stays.
    if (console == nullptr || console == _console) {
        return;
    }
    _console = console;
    _watcher = std::make_shared<ConsoleWatcher>(this);
    console->AttachHandler(_watcher);
}

bool FailureWatch::isErrorLine(const std::string& line) {
    // The line is lowered first, so "Assertion failed" and "ERROR: no row" both count, while
    // "[error]" counts only at the start.
    const std::string text = lowered(line);
    // "[error]" opens a message box titled error, which failed assertions of the game's data show.
    return text.rfind("[error]", 0) == 0 || text.find("assert") != std::string::npos ||
           text.find("error:") != std::string::npos;
}

void FailureWatch::expectError(const std::string& fragment) {
    std::lock_guard lock(_mutex);
    _expected.push_back({fragment, false});
}

std::vector<std::string> FailureWatch::unseenExpectedErrors() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> unseen;
    for (const Expected& expected : _expected) {
        if (!expected.seen) {
            unseen.push_back(expected.fragment);
        }
    }
    return unseen;
}

// Takes no lock itself, because its callers already hold the non-recursive _mutex. The loop runs
// to the end so that a line carrying two expected fragments marks both as seen.
bool FailureWatch::isExpected(const std::string& line) {
    bool expected = false;
    for (Expected& e : _expected) {
        if (line.find(e.fragment) != std::string::npos) {
            e.seen = true;
            expected = true;
        }
    }
    return expected;
}

void FailureWatch::noteError(const std::string& why) {
    std::lock_guard lock(_mutex);
    if (!isExpected(why)) {
        _failures.push_back("error logged: " + why);
    }
}

void FailureWatch::noteMissing(const std::string& name) {
    // The prefix is part of the text compared, so a script may expect "missing resource" as well
    // as the bare name.
    const std::string why = "missing resource " + name;
    std::lock_guard lock(_mutex);
    if (!isExpected(why)) {
        _failures.push_back(why);
    }
}

std::string FailureWatch::takeFailure() {
    std::lock_guard lock(_mutex);
    if (_failures.empty()) {
        return {};
    }
    std::string first = _failures.front();
    // Later failures are dropped together with the one returned.
    _failures.clear();
    return first;
}

} // namespace drive
