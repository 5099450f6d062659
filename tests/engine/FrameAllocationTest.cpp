/*
 * Replaces the global allocation functions with counting ones, fills a scene with things that work
 * on every frame, and demands that the settled scene gets through 120 frames without one
 * allocation. The counter is shared by the whole program, so the test compares two readings of it
 * and never relies on its absolute value. A warm-up comes before the first reading.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include "EngineFixture.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/LayerColor.h"

// Counts every allocation of this test program, so that a test can see what a frame allocates.
// The address sanitizer brings its own allocator, which a replacement here would fight.
namespace {
std::atomic<long> allocations{0};
} // namespace

#if !defined(__SANITIZE_ADDRESS__)

// A failed new must throw and a successful one may not return null, while malloc(0) may give null;
// asking for one byte instead keeps a zero-sized request from looking like exhausted memory.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// Must release with free too, because the memory came from malloc whichever form of delete the
// compiler picks.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

using namespace engine;
using namespace enginetest;

namespace {

class FrameAllocationTest : public EngineTest {};

// Draws nothing and keeps nothing.
class NullRenderer : public Renderer {
public:
    void beginFrame() override {}
    void endFrame() override {}
    void drawQuads(const QuadBatch&) override {}
    void drawTriangles(const TriangleBatch&) override {}
    void pushStencil(bool, float) override {}
    void beginStencilContent() override {}
    void popStencil() override {}
    void pushScissor(const Rect&) override {}
    void popScissor() override {}
    void pushRenderTarget(uint32_t, const Size&) override {}
    void popRenderTarget() override {}
};

class Spinner : public Node {
public:
    void update(float dt) override { setRotation(getRotation() + dt); }
};

} // namespace

TEST_F(FrameAllocationTest, SteadyFramesAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    Scene* scene = runScene();
    for (int i = 0; i < 50; ++i) {
        auto* layer = LayerColor::create(Color4B(1, 2, 3, 4), 10, 10);
        scene->addChild(layer, i % 3);
        auto* spinner = new Spinner();
        spinner->autorelease();
        layer->addChild(spinner);
        spinner->scheduleUpdate();
        spinner->schedule([spinner](float) { spinner->setOpacity(100); }, 0.1f, "tick");
        layer->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.2f, Vec2(5, 0)), MoveBy::create(0.2f, Vec2(-5, 0)), nullptr)));
    }
    NullRenderer renderer;
    director()->setRenderer(&renderer);
    frames(30);
    const long probe = allocations.load();
    Node::create();
    ASSERT_GT(allocations.load(), probe) << "the counter sees allocations";
    // Lets the after-effects of the probe node pass before the baseline is read.
    frames(1);
    const long before = allocations.load();
    // Two seconds at 60 frames each: the 0.1 s timers fire many times and the 0.4 s move cycle
    // runs five times, so their restarts are measured as well.
    frames(120);
    EXPECT_EQ(allocations.load() - before, 0);
}
