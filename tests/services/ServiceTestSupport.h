#pragma once

#include "services/core/FrameQueue.h"
#include "services/core/Future.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>

namespace services::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvik-services-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs frames until the future completes; gives up after a few seconds of waiting for the worker.
template <typename T> bool pump(FrameQueue& frames, const Future<T>& future) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (future.isPending() && std::chrono::steady_clock::now() < deadline) {
        if (frames.runFrame() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return future.isComplete();
}

// Runs frames until the condition holds, with the same limit.
template <typename Condition> bool pumpUntil(FrameQueue& frames, Condition condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        if (frames.runFrame() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return condition();
}

} // namespace services::testing
