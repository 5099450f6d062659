/*
 * Gives engine tests a director in a known state and a way to step it frame by frame. The director
 * is a singleton, so the fixture resets it before and after a test and swaps its stop handler for
 * one that throws, which turns a game stop into something a test can catch. The recording renderer
 * stands in for a real one and keeps the calls and quads for later comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// What Director::end hands to the stop handler that the fixture installs.
struct GameStopped : std::runtime_error {
    GameStopped(const std::string& reason, int code) : std::runtime_error(reason), exitCode(code) {}
    int exitCode;
};

constexpr float kFrame = 1.0f / 60.0f;

// A director in its launch state with a design size, whose end() throws GameStopped.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setDesignSize(engine::Size(1280, 720));
        director()->setRenderer(nullptr);
        // Throwing unwinds out of end(), so the code after the call is still not reached, yet the
        // test process lives on.
        director()->setStopHandler(
            [](const std::string& reason, int code) { throw GameStopped(reason, code); });
    }
    void TearDown() override {
        director()->reset();
        director()->setRenderer(nullptr);
        // Removes the throwing handler, since the director outlives this fixture and tests without
        // it rely on the default stop.
        director()->setStopHandler(nullptr);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(kFrame);
        }
    }
    // A fresh scene that is running after one frame.
    static engine::Scene* runScene() {
        // The pointer is borrowed: it stays good only while the director, or a reference taken by
        // the test, keeps the scene.
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
        return scene;
    }
};

// Writes down what nodes ask it to draw.
class RecordingRenderer : public engine::Renderer {
public:
    struct Draw {
        engine::Mat4 transform;
        engine::Quad quad;
        uint32_t texture;
    };

    void beginFrame() override { events.push_back("begin"); }
    void endFrame() override { events.push_back("end"); }
    void drawQuads(const engine::QuadBatch& batch) override {
        events.push_back("quads");
        for (size_t i = 0; i < batch.count; ++i) {
            // The transform is copied out from behind the batch's pointer, so a record does not
            // depend on it afterwards. A batch adds one event but one record per quad: three quads
            // give one "quads" and three draws.
            draws.push_back({*batch.transform, batch.quads[i], batch.texture});
        }
    }
    void drawTriangles(const engine::TriangleBatch&) override { events.push_back("triangles"); }
    void pushStencil(bool, float) override { events.push_back("pushStencil"); }
    void beginStencilContent() override { events.push_back("stencilContent"); }
    void popStencil() override { events.push_back("popStencil"); }
    void pushScissor(const engine::Rect&) override { events.push_back("pushScissor"); }
    void popScissor() override { events.push_back("popScissor"); }
    void pushRenderTarget(uint32_t, const engine::Size&) override { events.push_back("pushTarget"); }
    void popRenderTarget() override { events.push_back("popTarget"); }

    std::vector<std::string> events;
    std::vector<Draw> draws;
};

} // namespace enginetest
