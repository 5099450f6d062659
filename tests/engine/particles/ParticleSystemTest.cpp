/*
 * Runs particle emitters inside a real scene and checks them by particle count, by the quads they
 * hand to a recording renderer and, in the last test, by pixels drawn through GL. The fixture
 * makes one scene on first use and adds emitters with fixed settings to it, so where a particle
 * must be after a given time can be worked out by hand. A test sets up its emitter first, then
 * runs frames, then looks, because drawing shows the state the frames left behind.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/EngineFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"

#include <cmath>

using namespace engine;
using enginetest::RecordingRenderer;

namespace {

// Width is the x distance between the two bottom corners, so it equals the particle size while the
// quad is not turned. After a quarter turn both corners share one x and it is near 0.
struct Seen {
    Vec2 centre;
    float width;
    Color4B color;
};

class ParticleTest : public enginetest::EngineTest {
protected:
    // An emitter with no randomness at the origin of a running scene.
    ParticleSystem* emitter(int total = 100) {
        Scene* parent = scene();
        ParticleSystem* system = ParticleSystem::createWithTotalParticles(total);
        // Ten a second with a life of one second settles at ten particles, far below the default
        // total of 100, so the cap plays no part unless a test lowers it.
        system->setEmissionRate(10);
        system->setLife(1);
        system->setSpeed(0);
        // Equal start and end colours keep a particle's colour constant over its life. A test that
        // changes one of them must usually set both.
        system->setStartColor(Color4F(1, 1, 1, 1));
        system->setEndColor(Color4F(1, 1, 1, 1));
        parent->addChild(system);
        return system;
    }
    Scene* scene() {
        // gtest builds a new fixture object for each test, so the scene is made once per test and
        // shared by all emitters of that test.
        if (_scene == nullptr) {
            _scene = runScene();
        }
        return _scene;
    }
    // Frames are counted at 60 a second, so 0.5 gives 30. Rounding matters because a product such
    // as 0.6f * 60 need not be exactly 36, and cutting off the fraction could lose a frame.
    static void run(float seconds) { frames(int(std::lround(seconds * 60))); }
    // The particles as drawn, in the emitter's space.
    static std::vector<Seen> drawn(ParticleSystem* system) {
        RecordingRenderer renderer;
        // Drawing directly with the identity matrix leaves out the emitter's own position, so a
        // particle at its emitter has its centre at (0, 0) wherever the emitter stands.
        system->draw(renderer, Mat4::IDENTITY, 0);
        std::vector<Seen> seen;
        for (const auto& d : renderer.draws) {
            const Quad& q = d.quad;
            // The midpoint of two opposite corners is the centre of the quad even when it is
            // turned.
            seen.push_back(
                {(q.bl.position + q.tr.position) * 0.5f, q.br.position.x - q.bl.position.x, q.bl.color});
        }
        return seen;
    }

private:
    Scene* _scene = nullptr;
};

} // namespace

TEST_F(ParticleTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLife) {
    ParticleSystem* system = emitter();
    run(0.5f);
    // Half a second at ten a second is five. The margin of one allows for where a frame falls
    // between two emissions.
    EXPECT_NEAR(system->getParticleCount(), 5, 1);
    run(3);
    // A steady state: rate times life.
    EXPECT_NEAR(system->getParticleCount(), 10, 1);

    // 1000 a second for half a second would be 500 particles, none of them old enough to die, so
    // the total of 20 is what limits the count.
    ParticleSystem* capped = emitter(20);
    capped->setEmissionRate(1000);
    run(0.5f);
    EXPECT_EQ(capped->getParticleCount(), 20);
}

TEST_F(ParticleTest, ABoundedEmitterStopsAndCanRemoveItself) {
    RefPtr<ParticleSystem> system = emitter(); // kept to look at after it leaves
    system->setDuration(0.5f);
    system->setAutoRemoveOnFinish(true);
    // Emission ended at 0.5 seconds, but the youngest particles still have about 0.9 of their one
    // second left, so the emitter must stay in the scene.
    run(0.6f);
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_EQ(system->getParent(), scene());
    // Now 1.7 seconds in. The last particle was born by 0.5 and died by 1.5, so the emitter has
    // had time to remove itself.
    run(1.1f);
    EXPECT_EQ(system->getParent(), nullptr);
    // One reference is the test's own RefPtr, so the scene has let go of the emitter.
    EXPECT_EQ(system->getReferenceCount(), 1u);

    ParticleSystem* again = emitter();
    again->stopSystem();
    // Longer than a life of one second, so a particle born before the stop would be gone too.
    run(1.5f);
    EXPECT_EQ(again->getParticleCount(), 0);
    again->resetSystem();
    run(0.5f);
    EXPECT_TRUE(again->isActive());
    EXPECT_GT(again->getParticleCount(), 0);
}

TEST_F(ParticleTest, ParticlesFollowSpeedGravityAndAccelerations) {
    struct Case {
        const char* what;
        float angle, speed;
        Vec2 gravity;
        float radial, tangential;
        Vec2 expected; // after half a second
        float tolerance;
    };
    // With t = 0.5: a speed of 100 covers 50; gravity covers half of 100 * 0.25, which is 12.5;
    // the outward push covers 10 * 0.5 + 12.5 = 17.5. Angles are in degrees, anticlockwise from
    // the right.
    const std::vector<Case> cases = {
        {"straight right", 0, 100, Vec2(), 0, 0, Vec2(50, 0), 1},
        {"straight up", 90, 100, Vec2(), 0, 0, Vec2(0, 50), 1},
        {"falling", 0, 0, Vec2(0, -100), 0, 0, Vec2(0, -12.5f), 1},
        {"pushed outwards", 0, 10, Vec2(), 100, 0, Vec2(17.5f, 0), 1.5f},
        {"turned anticlockwise", 0, 50, Vec2(), 0, 100, Vec2(24, 9), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* system = emitter(1);
        // A total of one at this rate fills the single place almost at once, so the particle is
        // about as old as the run is long. The life of ten seconds keeps it from being replaced
        // midway.
        system->setEmissionRate(1000);
        system->setLife(10);
        system->setAngle(c.angle);
        system->setSpeed(c.speed);
        system->setGravity(c.gravity);
        system->setRadialAccel(c.radial);
        system->setTangentialAccel(c.tangential);
        run(0.5f);
        const auto seen = drawn(system);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_NEAR(seen[0].centre.x, c.expected.x, c.tolerance);
        EXPECT_NEAR(seen[0].centre.y, c.expected.y, c.tolerance);
        system->removeFromParent();
    }
}

TEST_F(ParticleTest, SizeColourAndSpinGoFromStartToEndOverTheLife) {
    ParticleSystem* system = emitter(1);
    system->setEmissionRate(1000);
    system->setLife(1);
    system->setStartSize(10);
    system->setEndSize(30);
    system->setStartColor(Color4F(1, 0, 0, 1));
    system->setEndColor(Color4F(0, 0, 1, 0));
    system->setStartSpin(0);
    system->setEndSpin(180);
    system->setOpacity(255);
    run(0.5f);
    const auto seen = drawn(system);
    ASSERT_EQ(seen.size(), 1u);
    // Half way: size 20, straight colour (0.5, 0, 0.5) at alpha 0.5, premultiplied; turned 90
    // degrees, so the bottom-left corner has moved to the top-left.
    RecordingRenderer renderer;
    system->draw(renderer, Mat4::IDENTITY, 0);
    const Quad& quad = renderer.draws.at(0).quad;
    // Unturned, the bottom-left corner of a size 20 quad is at (-10, -10). A positive spin is
    // clockwise, which carries it to (-10, 10).
    EXPECT_NEAR(quad.bl.position.x, -10, 1);
    EXPECT_NEAR(quad.bl.position.y, 10, 1);
    // Red is 0.5 * 0.5 * 255, about 64, and alpha is 0.5 * 255, about 128. One frame changes alpha
    // by about 4, so a margin of 6 forgives being a frame off.
    EXPECT_NEAR(seen[0].color.r, 64, 6);
    EXPECT_NEAR(seen[0].color.b, 64, 6);
    EXPECT_NEAR(seen[0].color.a, 128, 6);
    EXPECT_EQ(seen[0].color.g, 0);
}

TEST_F(ParticleTest, SnowFallsFromTheTopAndFlowersSpreadAroundTheirEmitter) {
    scene();
    ParticleSystem* snow = ParticleSystem::createSnow();
    scene()->addChild(snow);
    ParticleSystem* flower = ParticleSystem::createFlower();
    scene()->addChild(flower);
    run(2);
    const auto flakes = drawn(snow);
    // Without this check an empty list would pass the loop below unnoticed.
    ASSERT_GT(flakes.size(), 5u);
    for (const Seen& flake : flakes) {
        EXPECT_LT(flake.centre.y, 0); // below the line they start from
    }
    const Size screen = director()->getWinSize();
    // The emitter sits 10 above the top edge, and its particles start on the line y = 0 of its own
    // space.
    EXPECT_FLOAT_EQ(snow->getPosition().y, screen.height + 10);
    const auto petals = drawn(flower);
    ASSERT_GT(petals.size(), 20u);
    int left = 0, right = 0;
    for (const Seen& petal : petals) {
        (petal.centre.x < 0 ? left : right) += 1;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_NE(flower->getBlendFunc(), snow->getBlendFunc());
}

TEST_F(ParticleTest, DrawsTexturedQuadsTintedByTheirColour) {
    enginetest::GLTestView gl(32, 32);
    REQUIRE_GL(gl);
    enginetest::TempDir dir;
    // 4 x 4 texels of four bytes make 64. Opaque white leaves the tint unchanged, so the drawn
    // pixel is the particle colour itself.
    const std::string white =
        enginetest::writePicture(dir.path() + "dot.png", 4, 4, std::vector<uint8_t>(64, 255));
    ParticleSystem* system = emitter(1);
    system->setTexture(TextureCache::getInstance()->addImage(white));
    system->setEmissionRate(1000);
    system->setLife(10);
    system->setStartSize(16);
    system->setStartColor(Color4F(1, 0, 0, 1));
    system->setEndColor(Color4F(1, 0, 0, 1));
    // A size of 16 around (16, 16) covers 8 to 24 each way, so the probe at y 16 lies inside and
    // the one at y 26 outside.
    system->setPosition(16, 16);
    run(0.1f);
    const Image image = gl.draw(system);
    EXPECT_EQ(enginetest::GLTestView::at(image, 16, 16), 0xFF0000FFu);
    // The mask drops the alpha byte, so only red, green and blue must be zero here.
    EXPECT_EQ(enginetest::GLTestView::at(image, 16, 26) & 0xFFFFFF00u, 0u);
    // The textures go while the GL view that they were made under still exists.
    TextureCache::getInstance()->removeAllTextures();
}
