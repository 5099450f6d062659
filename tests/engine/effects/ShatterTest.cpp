/*
 * Checks the shattering sprite in two ways: by comparing pixels that a GL view drew, and by
 * recording the quads of its fragments. The fixture writes a picture and a sheet that contains it,
 * registers the sheet's frame, and offers a hidden sprite in a running scene; the shatter action
 * then moves the fragments as frames pass. Flights are compared exactly, so the quads must depend
 * on the progress alone and not on anything chosen anew for each run.
 */
#include "engine/effects/ShatterAction.h"
#include "engine/effects/ShatterSprite.h"

#include "engine/EngineFixture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"

#include <cmath>
#include <functional>
#include <set>

using namespace engine;
using enginetest::GLTestView;
using enginetest::RecordingRenderer;
using ens::ShatterSprite;

namespace {

constexpr int W = 33, H = 23; // not a whole number of fragments either way

// A picture whose every texel differs, with a transparent corner, and the same picture inside a
// larger sheet of loud magenta, as the frame "button".
struct Pictures {
    enginetest::TempDir dir;
    std::string file;
    std::string frame = "button";

    Pictures() {
        file = enginetest::writePicture(dir.path() + "button.png", W, H, pattern(W, H, 0, 0));
        // The offsets 9 and 4 must match the frame's x and y in the XML below. The frame ends at
        // 42 of 50 and at 27 of 30, so magenta lies on all sides and a sample taken outside the
        // frame would show.
        enginetest::writePicture(dir.path() + "sheet.png", 50, 30, pattern(50, 30, 9, 4));
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.write(
            "sheet.xml", R"(<sheet texture="sheet.png"><frame name="button" x="9" y="4" w="33" h="23"/>
</sheet>)"));
    }
    // Both caches are shared; emptying them keeps the textures of one test out of the next.
    ~Pictures() {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    // The picture at (left, top) of a canvas of width x height; magenta around it.
    static std::vector<uint8_t> pattern(int width, int height, int left, int top) {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int px = x - left, py = y - top;
                if (px < 0 || py < 0 || px >= W || py >= H) {
                    rgba.insert(rgba.end(), {255, 0, 255, 255});
                } else if (px < 3 && py < 3) {
                    rgba.insert(rgba.end(), {0, 0, 0, 0});
                } else {
                    // Red counts the columns up to 40 + 32 * 6 = 232 and green the rows up to 30 +
                    // 22 * 9 = 228. Neither overflows a byte, so these two alone tell the opaque
                    // texels apart; blue may wrap round.
                    rgba.insert(rgba.end(), {uint8_t(40 + px * 6), uint8_t(30 + py * 9),
                                             uint8_t((px * 13 + py * 7) % 256), 255});
                }
            }
        }
        return rgba;
    }
};

int differingPixels(const Image& a, const Image& b) {
    int differing = 0;
    for (int y = 0; y < a.getHeight(); ++y) {
        for (int x = 0; x < a.getWidth(); ++x) {
            differing += a.getPixel(x, y) != b.getPixel(x, y);
        }
    }
    return differing;
}

int litPixels(const Image& image, const Rect& outside = Rect()) {
    int lit = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // The centre of the pixel in coordinates where y grows upwards, while image rows count
            // from the top: in a height of 72, row 0 is at 71.5.
            const Vec2 p(float(x) + 0.5f, float(image.getHeight() - 1 - y) + 0.5f);
            // The mask drops the lowest byte, so a pixel whose other three are zero counts as
            // unlit whatever that byte holds.
            lit += (image.getPixel(x, y) & 0xFFFFFF00u) != 0 && !outside.containsPoint(p);
        }
    }
    return lit;
}

std::vector<Quad> drawnQuads(ShatterSprite* sprite) {
    RecordingRenderer renderer;
    // Under the identity matrix the corners come out in the sprite's own coordinates, wherever the
    // sprite stands in the scene.
    sprite->draw(renderer, Mat4::IDENTITY, 0);
    std::vector<Quad> quads;
    for (const auto& d : renderer.draws) {
        quads.push_back(d.quad);
    }
    return quads;
}

Vec2 centreOf(const Quad& q) {
    return (q.bl.position + q.br.position + q.tl.position + q.tr.position) * 0.25f;
}

bool same(const std::vector<Quad>& a, const std::vector<Quad>& b) {
    auto corner = [](const V2F_C4B_T2F& x, const V2F_C4B_T2F& y) {
        return x.position == y.position && x.color == y.color && x.texCoord == y.texCoord;
    };
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (!corner(a[i].bl, b[i].bl) || !corner(a[i].br, b[i].br) || !corner(a[i].tl, b[i].tl) ||
            !corner(a[i].tr, b[i].tr)) {
            return false;
        }
    }
    return true;
}

class ShatterTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    // Rounds, because a product like 1.1f * 60 need not be a whole number and a cast alone could
    // cut off a frame.
    static void run(float seconds) { frames(int(std::lround(seconds * 60))); }
    ShatterSprite* shatterSprite() {
        ShatterSprite* sprite = ShatterSprite::create(pictures.file);
        sprite->setPosition(48, 36);
        sprite->setOpacity(0); // hidden until it shatters, as the home screen keeps it
        scene->addChild(sprite);
        return sprite;
    }

    // Declared before the pictures and so destroyed after them: ~Pictures() removes the textures
    // while the GL view still exists.
    GLTestView gl{96, 72};
    Pictures pictures;
    Scene* scene = nullptr;
};

} // namespace

TEST_F(ShatterTest, WholeItDrawsExactlyLikeThePlainSpriteOfItsPictureOrFrame) {
    REQUIRE_GL(gl);
    struct Case {
        const char* what;
        std::function<void(Sprite*)> set;
    };
    const std::vector<Case> cases = {
        {"as it is", [](Sprite*) {}},
        {"scaled and turned",
         [](Sprite* s) {
             s->setScale(1.7f);
             s->setRotation(30);
         }},
        {"flipped, tinted and half faded",
         [](Sprite* s) {
             s->setFlippedX(true);
             s->setFlippedY(true);
             s->setColor(Color3B(255, 200, 100));
             s->setOpacity(128);
         }},
    };
    for (const std::string& name : {pictures.file, pictures.frame}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(name + ": " + c.what);
            Sprite* plain = Sprite::create(name);
            ShatterSprite* shatter = ShatterSprite::create(name);
            ASSERT_NE(plain, nullptr);
            ASSERT_NE(shatter, nullptr);
            for (Sprite* s : {plain, static_cast<Sprite*>(shatter)}) {
                s->setPosition(48.3f, 35.6f);
                c.set(s);
            }
            const Image expected = gl.draw(plain);
            const Image seen = gl.draw(shatter);
            // Without this, two blank images would pass as equal.
            EXPECT_GT(litPixels(expected), W * H / 2);
            EXPECT_EQ(differingPixels(expected, seen), 0);
            // Shows that even the whole picture is drawn from fragments, so the match above is not
            // that of a single quad.
            EXPECT_GT(drawnQuads(shatter).size(), 1u);
        }
    }
    EXPECT_EQ(ShatterSprite::create("no-such-picture.png"), nullptr);
}

TEST_F(ShatterTest, FragmentsFlyOutSpinAndFadeEachInItsOwnWayThenAllAreGone) {
    REQUIRE_GL(gl);
    ShatterSprite* sprite = shatterSprite();
    sprite->runAction(ens::ShatterAction::create(4));
    EXPECT_EQ(sprite->getOpacity(), 255); // the shatter shows it
    const std::vector<Quad> rest = drawnQuads(sprite);
    ASSERT_EQ(rest.size(), 12u); // 4 x 3
    const Vec2 middle(W / 2.0f, H / 2.0f);

    run(1);
    const std::vector<Quad> flying = drawnQuads(sprite);
    ASSERT_EQ(flying.size(), rest.size());
    std::set<long> distances;
    int turned = 0, fading = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const Vec2 from = centreOf(rest[i]), to = centreOf(flying[i]);
        EXPECT_GT(to.distance(middle), from.distance(middle) + 5) << "fragment " << i;
        distances.insert(std::lround(to.distance(from)));
        const Quad& q = flying[i];
        // An upright quad has both bottom corners at one height; a difference means the fragment
        // has turned.
        turned += std::abs(q.br.position.y - q.bl.position.y) > 0.5f;
        fading += q.bl.color.a < 255;
        EXPECT_LE(q.bl.color.r, q.bl.color.a); // still premultiplied
        EXPECT_EQ(q.tr.texCoord, rest[i].tr.texCoord);
    }
    EXPECT_GE(distances.size(), 8u);
    EXPECT_GE(turned, 10);
    EXPECT_GE(fading, 6);

    run(2);
    // After 3 of the 4 seconds some fragments have already gone and others still fly.
    const size_t left = drawnQuads(sprite).size();
    EXPECT_GT(left, 0u);
    EXPECT_LT(left, rest.size());

    run(1.1f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(sprite->getShatterProgress(), 1);
    RecordingRenderer renderer;
    sprite->draw(renderer, Mat4::IDENTITY, 0);
    EXPECT_TRUE(renderer.events.empty()); // nothing left to draw, not even an empty batch
}

TEST_F(ShatterTest, TheShatterCanBeResetOrRunAgainAndFliesTheSameWay) {
    REQUIRE_GL(gl);
    ShatterSprite* sprite = shatterSprite();
    // The RefPtr keeps the action alive after its first run has ended, so that the same object can
    // run again.
    RefPtr<ens::ShatterAction> action(ens::ShatterAction::create(2));
    sprite->runAction(action.get());
    const std::vector<Quad> rest = drawnQuads(sprite);
    run(0.5f);
    const std::vector<Quad> firstFlight = drawnQuads(sprite);
    run(2);
    ASSERT_EQ(sprite->getNumberOfRunningActions(), 0);

    sprite->resetShatter();
    EXPECT_TRUE(same(drawnQuads(sprite), rest));

    sprite->setOpacity(0);
    sprite->runAction(action.get());
    EXPECT_TRUE(same(drawnQuads(sprite), rest));
    // The same half second as in the first flight, so every corner, colour and texture coordinate
    // has to come out equal.
    run(0.5f);
    EXPECT_TRUE(same(drawnQuads(sprite), firstFlight));

    // Stopped half way, the fragments stay where they are.
    sprite->stopAllActions();
    run(0.5f);
    EXPECT_TRUE(same(drawnQuads(sprite), firstFlight));

    Node* other = Node::create();
    scene->addChild(other);
    // On a node that is no shatter sprite the action just runs out its time and ends.
    other->runAction(ens::ShatterAction::create(0.5f));
    run(0.6f);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0);
}

TEST_F(ShatterTest, FlyingFragmentsLeaveThePictureAndDrawInOneCall) {
    REQUIRE_GL(gl);
    ShatterSprite* sprite = shatterSprite();
    sprite->runAction(ens::ShatterAction::create(4));
    // The sprite is centred on (48, 36), so the picture covers 31.5 to 64.5 across and 24.5 to
    // 47.5 up; lit pixels outside it can only come from fragments that have left.
    const Rect picture(48 - W / 2.0f, 36 - H / 2.0f, W, H);
    EXPECT_EQ(litPixels(gl.draw(scene), picture), 0);
    EXPECT_EQ(gl.renderer.getLastFrameDrawCalls(), 1u);

    run(0.25f);
    EXPECT_GT(litPixels(gl.draw(scene), picture), 50);
    EXPECT_EQ(gl.renderer.getLastFrameDrawCalls(), 1u);
}
