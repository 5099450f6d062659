// The driver's measuring steps, which scripts/bench reads: frame times with and without drawing, the
// shapes of a drawn frame, the process's memory and the wall clock. Times are real, unlike the frames'
// virtual clock, so they belong in benchmarks and never in a test's expectations.
#include "drive/Driver.h"

#include "engine/base/Mat4.h"
#include "engine/platform/Application.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/GLView.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <numeric>
#include <vector>

namespace drive {

namespace {

// The value of a "VmHWM:   1234 kB" line of /proc/self/status, in KiB; 0 when it is missing.
long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::atol(line.c_str() + field.size() + 1);
        }
    }
    return 0;
}

double percentile(const std::vector<double>& sorted, double share) {
    const auto rank = size_t(std::ceil(share * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

void Driver::doTimeFrames(const std::vector<std::string>& args) {
    const std::string& word = args[0];
    const bool digits = !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
    const long count = digits && word.size() < 8 ? std::atol(word.c_str()) : 0;
    if (count < 1) {
        fail("the number of frames must be a whole number from 1 to 9999999, not \"" + word + "\"");
    }
    const std::string mode = args.size() > 1 ? args[1] : "drawn";
    if (mode != "drawn" && mode != "undrawn") {
        fail("frames are timed drawn or undrawn, not \"" + mode + "\"");
    }
    const bool draw = mode == "drawn";
    auto* renderer = dynamic_cast<engine::GLRenderer*>(_renderer);
    if (draw && (_window || renderer == nullptr)) {
        fail("drawn frames are timed offscreen only (without --window)");
    }
    if (_host.application()->isInBackground()) {
        fail("the game is in the background, where no frames run");
    }
    std::vector<double> times;
    unsigned drawCalls = 0;
    std::vector<engine::GLRenderer::Shape> shapes;
    size_t mostShapes = 0;
    for (long i = 0; i < count; ++i) {
        if (draw) {
            shapes.clear();
            renderer->setShapeLog(&shapes);
        }
        times.push_back(timedFrame(draw));
        if (draw) {
            renderer->setShapeLog(nullptr);
            drawCalls = std::max(drawCalls, renderer->getLastFrameDrawCalls());
            mostShapes = std::max(mostShapes, shapes.size());
        }
    }
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    std::sort(times.begin(), times.end());
    _out << std::fixed << std::setprecision(4) << "frames " << count << " " << mode << " mean " << mean * 1000
         << " ms median " << percentile(times, 0.5) * 1000 << " ms p99 " << percentile(times, 0.99) * 1000
         << " ms worst " << times.back() * 1000 << " ms draw-calls " << drawCalls << " shapes " << mostShapes
         << "\n"
         << std::defaultfloat;
}

void Driver::doFrameShapes(const std::vector<std::string>& args) {
    auto* renderer = dynamic_cast<engine::GLRenderer*>(_renderer);
    engine::Node* running = scene();
    if (renderer == nullptr || running == nullptr) {
        fail("there is nothing to draw with");
    }
    std::vector<engine::GLRenderer::Shape> shapes;
    renderer->setShapeLog(&shapes);
    renderer->beginFrame();
    running->visit(*renderer, engine::Mat4::IDENTITY, 0);
    renderer->endFrame();
    renderer->setShapeLog(nullptr);
    std::ofstream file(args[0]);
    // One line a shape: q for a quad, t for a triangle, then its box in pixels from the bottom left.
    file << std::fixed << std::setprecision(1);
    for (const engine::GLRenderer::Shape& shape : shapes) {
        file << (shape.triangle ? "t " : "q ") << shape.x << " " << shape.y << " " << shape.width << " "
             << shape.height << "\n";
    }
    if (!file.flush()) {
        fail("cannot write " + args[0]);
    }
}

void Driver::doMemory(const std::vector<std::string>&) {
    _out << "memory peak " << statusKiB("VmHWM") << " KiB resident " << statusKiB("VmRSS") << " KiB\n";
}

void Driver::doWallclock(const std::vector<std::string>&) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    _out << "wallclock " << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << "\n";
}

} // namespace drive
