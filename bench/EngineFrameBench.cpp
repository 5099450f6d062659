// One headless frame of the engine with a scene of busy nodes, the shape of a stage in play: a
// stage runs at 200 times real time without drawing, so a frame has about 80 microseconds.
#include <benchmark/benchmark.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

class Unit : public engine::Node {
public:
    void update(float dt) override { setRotation(getRotation() + dt); }
};

void BM_HeadlessFrame(benchmark::State& state) {
    auto* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(nullptr);
    auto* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60.0f);
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* unit = new Unit();
        unit->autorelease();
        scene->addChild(unit);
        unit->scheduleUpdate();
        unit->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(0.5f, engine::Vec2(10, 0)),
                                     engine::MoveBy::create(0.5f, engine::Vec2(-10, 0)), nullptr)));
        unit->schedule([unit](float) { unit->setOpacity(200); }, 0.25f, "blink");
    }
    engine::AutoreleasePool::getInstance().clear();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    director->reset();
}

} // namespace

BENCHMARK(BM_HeadlessFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
