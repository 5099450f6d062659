/*
 * Draws clipping, shape, progress, nine-piece and render texture nodes through a real GL view and
 * compares single pixels with expected colours. Test pictures are written to a temporary folder as
 * blocks of plain colour, loaded by path and drawn into a small window. Probe points count y
 * upwards from the bottom, while rows of a picture or of an image read from a canvas count from
 * the top. Probes sit away from edges, so filtering does not change the result.
 */
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::GLTestView;

namespace {

// Packed with red in the highest byte and alpha in the lowest, the layout that GLTestView::at and
// getPixel are compared against.
constexpr uint32_t RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF, WHITE = 0xFFFFFFFF,
                   BLACK = 0x000000FF;

struct Pictures {
    enginetest::TempDir dir;
    // Runs before the folder member is destroyed. Tests declare this after the GL view, so the
    // textures also go while that view still exists.
    ~Pictures() { TextureCache::getInstance()->removeAllTextures(); }
    // Rows are listed from the top and need equal lengths and at least one row. Each entry becomes
    // a square of block pixels: 3 x 3 entries with a block of 10 make 30 x 30.
    std::string write(const std::string& name, const std::vector<std::vector<uint32_t>>& colours, int block) {
        const int w = int(colours[0].size()) * block;
        const int h = int(colours.size()) * block;
        return enginetest::writePicture(dir.path() + name, w, h, enginetest::blocks(colours, block));
    }
};

} // namespace

TEST(Scale9Sprite, KeepsCornersAndStretchesEdgesAndCentre) {
    GLTestView gl(120, 80);
    REQUIRE_GL(gl);
    Pictures pictures;
    // 30 x 30: red corners, green edges, a blue centre, each 10 x 10.
    const std::string frame =
        pictures.write("frame.png", {{RED, GREEN, RED}, {GREEN, BLUE, GREEN}, {RED, GREEN, RED}}, 10);
    // The rectangle is the centre piece, which leaves a border of 10 on each side.
    Scale9Sprite* panel = Scale9Sprite::create(frame, Rect(10, 10, 10, 10));
    ASSERT_NE(panel, nullptr);
    // The corners stay 10 x 10, so the centre grows from 10 x 10 to 80 x 40.
    panel->setContentSize(Size(100, 60));
    panel->setPosition(60, 40); // spans 10..110 by 10..70
    const Image image = gl.draw(panel);
    struct Probe {
        int x, y;
        uint32_t colour;
    };
    // Stretched pieces blend with their neighbours within half a texel of a cut, so probes stay clear of it.
    const Probe probes[] = {
        {12, 12, RED},   {19, 19, RED},   {25, 12, GREEN}, {95, 12, GREEN}, {101, 12, RED}, {108, 68, RED},
        {12, 25, GREEN}, {12, 55, GREEN}, {60, 40, BLUE},  {25, 25, BLUE},  {95, 55, BLUE}, {5, 40, BLACK},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(GLTestView::at(image, p.x, p.y), p.colour) << p.x << "," << p.y;
    }
    // All the pieces share one texture and must go out in a single draw call.
    EXPECT_EQ(gl.renderer.getLastFrameDrawCalls(), 1u);

    // Smaller than its corners: they shrink evenly and nothing else shows.
    panel->setContentSize(Size(10, 10));
    const Image small = gl.draw(panel);
    EXPECT_EQ(GLTestView::at(small, 57, 37), RED);
    EXPECT_EQ(GLTestView::at(small, 63, 43), RED);
}

TEST(ClippingNode, ShowsChildrenOnlyInsideAConcaveStencil) {
    GLTestView gl(64, 64);
    REQUIRE_GL(gl);
    for (bool inverted : {false, true}) {
        // An L: the lower half and the left half of the upper half.
        DrawNode* shape = DrawNode::create();
        const Vec2 l[] = {{0, 0}, {64, 0}, {64, 32}, {32, 32}, {32, 64}, {0, 64}};
        shape->drawSolidPoly(l, 6, Color4F(1, 1, 1, 1));
        ClippingNode* clip = ClippingNode::create(shape);
        clip->setInverted(inverted);
        DrawNode* fill = DrawNode::create();
        fill->drawSolidRect(Vec2(0, 0), Vec2(64, 64), Color4F(1, 0, 0, 1));
        clip->addChild(fill);
        const Image image = gl.draw(clip);
        // Inverting swaps the two areas, so the same three probes serve both rounds with their
        // colours exchanged.
        const uint32_t in = inverted ? BLACK : RED;
        const uint32_t out = inverted ? RED : BLACK;
        EXPECT_EQ(GLTestView::at(image, 48, 10), in) << inverted;
        EXPECT_EQ(GLTestView::at(image, 10, 48), in) << inverted;
        EXPECT_EQ(GLTestView::at(image, 48, 48), out) << inverted; // the notch of the L
    }
}

TEST(DrawNode, FillsConcavePolygonsAndDrawsOutlines) {
    GLTestView gl(64, 64);
    REQUIRE_GL(gl);
    DrawNode* node = DrawNode::create();
    // A U opening upwards, listed clockwise.
    const Vec2 u[] = {{0, 64}, {16, 64}, {16, 16}, {48, 16}, {48, 64}, {64, 64}, {64, 0}, {0, 0}};
    node->drawSolidPoly(u, 8, Color4F(0, 1, 0, 1));
    // The circle covers y 42 to 54 inside the gap and touches no wall, so black lies behind it.
    node->drawSolidCircle(Vec2(32, 48), 6, 0, 32, Color4F(0, 0, 1, 0.5f));
    const Image image = gl.draw(node);
    EXPECT_EQ(GLTestView::at(image, 8, 56), GREEN);
    EXPECT_EQ(GLTestView::at(image, 56, 56), GREEN);
    EXPECT_EQ(GLTestView::at(image, 32, 8), GREEN);
    EXPECT_EQ(GLTestView::at(image, 32, 30), BLACK); // inside the U's gap
    const uint32_t halfBlue = GLTestView::at(image, 32, 48);
    // The shift takes the blue byte. Blue at half opacity over black gives about 128.
    EXPECT_NEAR(int(halfBlue >> 8 & 255), 128, 2);

    node->clear();
    // A line one pixel wide around 10.5 covers 10 to 11, exactly one row of pixels, so it is drawn
    // at full strength. At a whole number it would straddle two rows.
    node->drawRect(Vec2(10.5f, 10.5f), Vec2(50.5f, 50.5f), Color4F(1, 1, 1, 1)); // lines over whole pixels
    const Image outline = gl.draw(node);
    EXPECT_EQ(GLTestView::at(outline, 30, 10), WHITE);
    EXPECT_EQ(GLTestView::at(outline, 30, 30), BLACK);
}

TEST(ProgressTimer, ShowsBarsAndRadialSweeps) {
    GLTestView gl(40, 40);
    REQUIRE_GL(gl);
    Pictures pictures;
    const std::string white = pictures.write("white.png", {{WHITE}}, 40);
    struct Case {
        const char* name;
        ProgressTimer::Type type;
        float percentage;
        bool reverse;
        Vec2 midpoint, rate;
        std::vector<std::pair<Vec2, bool>> probes; // point, drawn
    };
    // For bars the midpoint is the side that stays fixed and the rate picks the axis that grows:
    // 25 percent from the top of 40 pixels shows y 30 to 40. Radial sweeps start at the top and
    // run clockwise, so a quarter fills the upper right, and reversed the upper left.
    const Case cases[] = {
        {"bar from the left",
         ProgressTimer::Type::BAR,
         50,
         false,
         {0, 0.5f},
         {1, 0},
         {{{10, 20}, true}, {{30, 20}, false}}},
        {"bar from the top",
         ProgressTimer::Type::BAR,
         25,
         false,
         {0.5f, 1},
         {0, 1},
         {{{20, 35}, true}, {{20, 25}, false}}},
        {"radial quarter",
         ProgressTimer::Type::RADIAL,
         25,
         false,
         {0.5f, 0.5f},
         {1, 1},
         {{{30, 30}, true}, {{10, 30}, false}, {{30, 10}, false}}},
        {"radial reversed",
         ProgressTimer::Type::RADIAL,
         25,
         true,
         {0.5f, 0.5f},
         {1, 1},
         {{{10, 30}, true}, {{30, 30}, false}}},
        {"radial three quarters",
         ProgressTimer::Type::RADIAL,
         75,
         false,
         {0.5f, 0.5f},
         {1, 1},
         {{{30, 30}, true}, {{30, 10}, true}, {{10, 10}, true}, {{10, 30}, false}}},
        {"nothing at zero", ProgressTimer::Type::RADIAL, 0, false, {0.5f, 0.5f}, {1, 1}, {{{30, 30}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(white));
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        // The 40 x 40 picture is centred in a window of the same size, so probe points are also
        // points of the picture.
        timer->setPosition(20, 20);
        const Image image = gl.draw(timer);
        for (const auto& [point, drawn] : c.probes) {
            EXPECT_EQ(GLTestView::at(image, int(point.x), int(point.y)), drawn ? WHITE : BLACK)
                << point.x << "," << point.y;
        }
    }
}

TEST(RenderTexture, CapturesDrawingAndShowsItTheRightWayUp) {
    GLTestView gl(40, 40);
    REQUIRE_GL(gl);
    Pictures pictures;
    enginetest::TempDir out;
    const std::string twoRows = pictures.write("rows.png", {{RED}, {BLUE}}, 10); // red above blue
    RenderTexture* canvas = RenderTexture::create(10, 20);
    ASSERT_NE(canvas, nullptr);
    Sprite* picture = Sprite::create(twoRows);
    picture->setPosition(5, 10);
    // What is visited between begin and end lands in the canvas and not in the window, and the
    // canvas is read after end.
    canvas->beginWithClear(gl.renderer, 0, 0, 0, 0);
    picture->visit(gl.renderer, Mat4::IDENTITY, 0);
    canvas->end(gl.renderer);

    const Image held = canvas->newImage();
    // The image's rows count from the top, so row 2 is red and row 17 blue, as in the file.
    EXPECT_EQ(held.getPixel(5, 2), RED);
    EXPECT_EQ(held.getPixel(5, 17), BLUE);
    ASSERT_TRUE(canvas->saveToFile(out.path() + "canvas.png"));
    Image saved;
    ASSERT_TRUE(saved.initWithImageFile(out.path() + "canvas.png"));
    EXPECT_EQ(saved.getData(), held.getData());

    // The position is the canvas's lower-left corner: it covers x 20 to 30 and y 10 to 30, with
    // red in the upper half.
    canvas->setPosition(20, 10);
    const Image image = gl.draw(canvas);
    EXPECT_EQ(GLTestView::at(image, 25, 25), RED);
    EXPECT_EQ(GLTestView::at(image, 25, 15), BLUE);
}

TEST(RenderTexture, AColourLayerLeavesTheSameAlphaAsASpriteOfThatOpacity) {
    GLTestView gl(20, 10);
    REQUIRE_GL(gl);
    Pictures pictures;
    Sprite* sprite = Sprite::create(pictures.write("white.png", {{WHITE}}, 10));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(15, 5);
    sprite->setColor(Color3B(255, 0, 0));
    sprite->setOpacity(128);
    // The layer fills the left half of the canvas and the sprite, centred at (15, 5), the right
    // half, so each is blended once over clear pixels.
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 128), 10, 10);
    RenderTexture* canvas = RenderTexture::create(20, 10);
    ASSERT_NE(canvas, nullptr);
    canvas->beginWithClear(gl.renderer, 0, 0, 0, 0);
    layer->visit(gl.renderer, Mat4::IDENTITY, 0);
    sprite->visit(gl.renderer, Mat4::IDENTITY, 0);
    canvas->end(gl.renderer);
    const Image held = canvas->newImage();
    EXPECT_EQ(held.getPixel(5, 5), held.getPixel(15, 5));
    // Alpha must stay 128. Scaling it by itself while blending would leave about 64, and the
    // canvas would then show too faintly.
    EXPECT_NEAR(int(held.getPixel(5, 5) & 0xFF), 128, 1);
}
