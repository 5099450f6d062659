// One drawn frame, offscreen: many sprites of one sheet and a few labels, the shape of a busy stage.
// The counters show how well batching holds: sprites of one texture should cost one draw call.
#include <benchmark/benchmark.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/GLView.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <cstdlib>
#include <vector>

namespace {

void BM_DrawnFrame(benchmark::State& state) {
    // The last argument 0 leaves a driver that the environment already names in place. This has to
    // come before the view is made, as SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::RefPtr<engine::GLView> view(engine::GLView::createWithSize("bench", 1280, 720));
    if (!view) {
        state.SkipWithError("no offscreen OpenGL ES");
        return;
    }
    // The RefPtr holds a reference of its own, so the one from creation is given back; the sheet
    // below is treated the same way.
    view->release();
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
    engine::GLRenderer renderer;
    renderer.setView(view.get());

    std::vector<uint8_t> pixels(64 * 64 * 4, 255);
    engine::RefPtr<engine::Texture2D> sheet(new engine::Texture2D());
    sheet->release();
    sheet->initWithRGBA(pixels.data(), 64, 64);
    engine::RefPtr<engine::Node> root(engine::Node::create());
    for (int64_t i = 0; i < state.range(0); ++i) {
        // i % 4 puts the 16 px cell at x 0, 16, 32 or 48 of the 64 px sheet, so the pictures
        // differ while the texture stays the same.
        auto* sprite =
            engine::Sprite::createWithTexture(sheet.get(), engine::Rect(float(i % 4) * 16, 0, 16, 16));
        // x runs from -60 to 1339 and y from -40 to 759: sprite 0 sits at (-60, -40), and sprite
        // 37 at x 1309, right of the 1280 px view.
        sprite->setPosition(float(i * 37 % 1400) - 60, float(i * 53 % 800) - 40); // some off screen
        sprite->setRotation(float(i % 360));
        root->addChild(sprite);
    }
    for (int i = 0; i < 10; ++i) {
        auto* label = engine::Label::createWithTTF("Score 12345 점수",
                                                   ORVIK_RES_DIR "/fonts/NanumSquareRoundEB.ttf", 28);
        if (label != nullptr) {
            label->setPosition(200 + float(i) * 80, 650);
            root->addChild(label);
        }
    }
    // Drops the pool's references before the timing starts; the RefPtr keeps the root and the root
    // keeps its children.
    engine::AutoreleasePool::getInstance().clear();
    for (auto _ : state) {
        renderer.beginFrame();
        root->visit(renderer, engine::Mat4::IDENTITY, 0);
        renderer.endFrame();
    }
    // Read once after the loop, so this is the last frame's number and not a sum over the
    // iterations.
    state.counters["draw_calls"] = renderer.getLastFrameDrawCalls();
    state.counters["culled"] = renderer.getCulledCount();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_DrawnFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
