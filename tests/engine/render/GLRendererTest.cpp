/*
 * Drives the renderer directly with quads and triangles, without scene nodes, and checks both the
 * pixels and the number of draw calls. Each frame goes through beginFrame, draws and endFrame,
 * after which the window is read back and the call count is asked for. The helpers build quads,
 * batches and tiny textures and convert between y upwards, used for drawing, and image rows
 * counted from the top. Several tests use the draw call count to show when the renderer may join,
 * reorder or drop work, and the pixels to show that the picture stays right.
 */
#include "engine/render/GLRenderer.h"

#include "engine/base/RefPtr.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/support/GLTestView.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using enginetest::GLTestView;
using enginetest::pixelAt;
using enginetest::Rgba;

namespace {

// What the window holds where nothing was drawn. It is opaque black, unlike a render target, which
// starts out transparent.
const Rgba CLEAR{0, 0, 0, 255};
const Rgba RED{255, 0, 0, 255};
const Rgba GREEN{0, 255, 0, 255};
const Rgba BLUE{0, 0, 255, 255};
const Rgba WHITE{255, 255, 255, 255};

// Texture v is 1 at the bottom corners and 0 at the top, because the first row of a picture is its
// top row.
Quad quad(float x, float y, float w, float h, Color4B color = Color4B::WHITE) {
    Quad q;
    q.bl = {{x, y}, color, {0, 1}};
    q.br = {{x + w, y}, color, {1, 1}};
    q.tl = {{x, y + h}, color, {0, 0}};
    q.tr = {{x + w, y + h}, color, {1, 0}};
    return q;
}

// The batch stores the addresses of the quad and the transform, so both must stay alive until
// drawQuads has returned. That is why the tests keep them in named variables.
QuadBatch batchOf(const Quad& q, uint32_t texture = 0, const Mat4* transform = nullptr) {
    QuadBatch batch;
    batch.texture = texture;
    batch.quads = &q;
    batch.count = 1;
    batch.transform = transform;
    return batch;
}

// Red top left, green top right, blue bottom left, white bottom right; sampled by nearest texel.
RefPtr<Texture2D> fourColours() {
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    RefPtr<Texture2D> texture(new Texture2D());
    // The RefPtr holds a reference of its own, so the one from new is given back here. Without
    // this the texture would never be freed.
    texture->release();
    EXPECT_TRUE(texture->initWithRGBA(rgba, 2, 2));
    texture->setAliasTexParameters();
    return texture;
}

// Pixel of the 64 x 64 window at design point (x, y), y up.
Rgba at(const Image& image, int x, int y) {
    // Row 0 is the top, so y 0 is row 63. This fits a window 64 pixels high; tests with another
    // height use pixelAt.
    return pixelAt(image, x, 63 - y);
}

} // namespace

TEST(GLRenderer, DrawsTexturesTheRightWayUpAtTheirPlace) {
    GLTestView gl;
    REQUIRE_GL(gl);
    auto texture = fourColours();
    gl.renderer.beginFrame();
    const Quad q = quad(0, 0, 32, 32);
    gl.renderer.drawQuads(batchOf(q, texture->getName()));
    const Mat4 moved = Mat4::createTranslation(32, 32, 0);
    gl.renderer.drawQuads(batchOf(q, 0, &moved)); // untextured: plain vertex colour
    gl.renderer.endFrame();
    const Image image = gl.pixels();
    // Each of the 2 x 2 texels covers 16 x 16 pixels, so (4, 28) lies in the top-left one, which
    // is red.
    EXPECT_EQ(at(image, 4, 28), RED);
    EXPECT_EQ(at(image, 28, 28), GREEN);
    EXPECT_EQ(at(image, 4, 4), BLUE);
    EXPECT_EQ(at(image, 28, 4), WHITE);
    // The second quad was moved to 32 to 64 on both axes, so (48, 48) is inside it and (48, 16) in
    // neither.
    EXPECT_EQ(at(image, 48, 48), WHITE);
    EXPECT_EQ(at(image, 48, 16), CLEAR);
}

TEST(GLRenderer, ATextureUploadIsNotFailedByAnErrorLeftByAnEarlierCall) {
    GLTestView gl;
    REQUIRE_GL(gl);
    glBindTexture(GL_RENDERBUFFER, 0); // not a texture target: leaves GL_INVALID_ENUM behind
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    // GL keeps an error until it is asked for, so an upload that checks for errors must not take
    // the old one for its own.
    EXPECT_TRUE(texture->initEmpty(4, 4));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GLRenderer, BlendsPremultipliedColour) {
    GLTestView gl;
    REQUIRE_GL(gl);
    gl.renderer.setClearColor(Color4F(0, 0, 1, 1));
    gl.renderer.beginFrame();
    // The colour is already multiplied by its alpha. Over blue the result is red 128 and blue 255
    // * (1 - 128 / 255) = 127, with alpha back at 255.
    const Quad half = quad(0, 0, 64, 64, Color4B(128, 0, 0, 128)); // red at half opacity
    gl.renderer.drawQuads(batchOf(half));
    gl.renderer.endFrame();
    EXPECT_TRUE(enginetest::near(at(gl.pixels(), 10, 10), Rgba{128, 0, 127, 255})) << at(gl.pixels(), 10, 10);
}

TEST(GLRenderer, BatchesRunsOfOneTextureAndBlendIntoOneDrawCall) {
    GLTestView gl;
    REQUIRE_GL(gl);
    auto a = fourColours();
    auto b = fourColours();
    struct Case {
        const char* name;
        std::vector<uint32_t> textures;
        // Left empty, each quad uses the normal blend; otherwise there is one entry per quad.
        std::vector<BlendFunc> blends;
        unsigned drawCalls;
    };
    const BlendFunc normal = BlendFunc::ALPHA_PREMULTIPLIED;
    const std::vector<Case> cases = {
        {"one texture", {a->getName(), a->getName(), a->getName(), a->getName()}, {}, 1},
        {"untextured joins the white texture", {0, 0, Texture2D::getWhite()->getName(), 0}, {}, 1},
        {"alternating textures", {a->getName(), b->getName(), a->getName(), b->getName()}, {}, 4},
        {"runs", {a->getName(), a->getName(), b->getName(), b->getName()}, {}, 2},
        {"blend changes",
         {a->getName(), a->getName(), a->getName()},
         {normal, BlendFunc::ADDITIVE, normal},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gl.renderer.beginFrame();
        for (size_t i = 0; i < c.textures.size(); ++i) {
            // The 8 pixel squares stand edge to edge. Touching counts as overlapping when batches
            // are joined, so alternating textures really cost four calls here.
            const Mat4 place = Mat4::createTranslation(float(i) * 8, 0, 0);
            const Quad q = quad(0, 0, 8, 8);
            QuadBatch batch = batchOf(q, c.textures[i], &place);
            batch.blend = c.blends.empty() ? normal : c.blends[i];
            gl.renderer.drawQuads(batch);
        }
        gl.renderer.endFrame();
        EXPECT_EQ(gl.renderer.getLastFrameDrawCalls(), c.drawCalls);
    }
}

TEST(GLRenderer, DropsWhatLiesOffScreen) {
    GLTestView gl;
    REQUIRE_GL(gl);
    gl.renderer.beginFrame();
    // Each quad lies past a different side of the 64 x 64 window: left, right, top and bottom.
    const Quad outside[] = {quad(-20, 0, 10, 10), quad(70, 0, 10, 10), quad(0, 65, 10, 10),
                            quad(0, -30, 10, 10)};
    QuadBatch batch;
    batch.quads = outside;
    batch.count = 4;
    gl.renderer.drawQuads(batch);
    const V2F_C4B_T2F triangle[] = {
        {{-30, -30}, Color4B::WHITE, {}}, {{-1, -30}, Color4B::WHITE, {}}, {{-1, -1}, Color4B::WHITE, {}}};
    TriangleBatch triangles;
    triangles.vertices = triangle;
    triangles.count = 3;
    gl.renderer.drawTriangles(triangles);
    // Four quads and one triangle.
    EXPECT_EQ(gl.renderer.getCulledCount(), 5u);
    // Covers -5 to 5, so a part is on screen and the whole quad must be kept.
    const Quad partly = quad(-5, -5, 10, 10);
    gl.renderer.drawQuads(batchOf(partly));
    gl.renderer.endFrame();
    EXPECT_EQ(gl.renderer.getLastFrameDrawCalls(), 1u);
    EXPECT_EQ(at(gl.pixels(), 2, 2), WHITE);
}

TEST(GLRenderer, StencilGroupsClipToTheirMaskAndNest) {
    GLTestView gl;
    REQUIRE_GL(gl);
    const Quad full = quad(0, 0, 64, 64, Color4B::RED);
    const Quad centre = quad(16, 16, 32, 32);
    const Quad lowerLeft = quad(0, 0, 32, 32);

    gl.renderer.beginFrame();
    // A group runs in a fixed order: pushStencil, draw the mask, beginStencilContent, draw the
    // content, popStencil. The first argument inverts the mask and the second is the alpha
    // threshold.
    gl.renderer.pushStencil(false, 1);
    gl.renderer.drawQuads(batchOf(centre));
    gl.renderer.beginStencilContent();
    gl.renderer.drawQuads(batchOf(full));
    gl.renderer.endFrame();
    Image image = gl.pixels();
    EXPECT_EQ(at(image, 32, 32), RED);
    EXPECT_EQ(at(image, 8, 8), CLEAR);

    gl.renderer.beginFrame();
    gl.renderer.pushStencil(true, 1);
    gl.renderer.drawQuads(batchOf(centre));
    // What was drawn since the push is now the mask and does not show itself. Later draws appear
    // only where it allows.
    gl.renderer.beginStencilContent();
    gl.renderer.drawQuads(batchOf(full));
    gl.renderer.popStencil();
    gl.renderer.endFrame();
    image = gl.pixels();
    EXPECT_EQ(at(image, 32, 32), CLEAR);
    EXPECT_EQ(at(image, 8, 8), RED);

    // The inner group shows only where both masks cover; after it, the outer mask is back.
    gl.renderer.beginFrame();
    gl.renderer.pushStencil(false, 1);
    gl.renderer.drawQuads(batchOf(centre));
    gl.renderer.beginStencilContent();
    gl.renderer.pushStencil(false, 1);
    // The outer mask covers 16 to 48 and this one 0 to 32, so the inner content shows from 16 to
    // 32 on both axes.
    gl.renderer.drawQuads(batchOf(lowerLeft));
    gl.renderer.beginStencilContent();
    gl.renderer.drawQuads(batchOf(full));
    gl.renderer.popStencil();
    const Quad green = quad(0, 0, 64, 64, Color4B::GREEN);
    // Covers 40 to 64, of which the outer mask leaves 40 to 48. Point (44, 44) is therefore drawn
    // and (56, 56) is not.
    const Quad upperRight = quad(40, 40, 24, 24);
    gl.renderer.drawQuads(batchOf(upperRight, 0));
    gl.renderer.popStencil();
    gl.renderer.endFrame();
    image = gl.pixels();
    EXPECT_EQ(at(image, 20, 20), RED);   // in both
    EXPECT_EQ(at(image, 8, 8), CLEAR);   // in the inner mask only
    EXPECT_EQ(at(image, 40, 20), CLEAR); // in the outer mask only
    EXPECT_EQ(at(image, 44, 44), WHITE); // outer mask again
    EXPECT_EQ(at(image, 56, 56), CLEAR); // outside the outer mask
    EXPECT_EQ(gl.renderer.getStencilDepth(), 0);
    (void)green;
}

TEST(GLRenderer, StencilMaskOfAPictureKeepsOnlyItsOpaquePart) {
    GLTestView gl;
    REQUIRE_GL(gl);
    const uint8_t halfClear[] = {255, 255, 255, 255, 0, 0, 0, 0}; // left texel opaque, right clear
    RefPtr<Texture2D> mask(new Texture2D());
    mask->release();
    ASSERT_TRUE(mask->initWithRGBA(halfClear, 2, 1));
    mask->setAliasTexParameters();
    // At 1 no alpha test takes place and the whole quad masks. At 0.5 the clear right-hand texel,
    // with alpha 0, is left out of the mask.
    for (float threshold : {1.0f, 0.5f}) {
        gl.renderer.beginFrame();
        gl.renderer.pushStencil(false, threshold);
        const Quad picture = quad(0, 0, 64, 64);
        gl.renderer.drawQuads(batchOf(picture, mask->getName()));
        gl.renderer.beginStencilContent();
        const Quad full = quad(0, 0, 64, 64, Color4B::RED);
        gl.renderer.drawQuads(batchOf(full));
        gl.renderer.popStencil();
        gl.renderer.endFrame();
        const Image image = gl.pixels();
        EXPECT_EQ(at(image, 10, 30), RED);
        // Without a threshold every drawn pixel counts, the clear ones too.
        EXPECT_EQ(at(image, 50, 30), threshold < 1 ? CLEAR : RED) << threshold;
    }
}

TEST(GLRenderer, ScissorsIntersect) {
    GLTestView gl;
    REQUIRE_GL(gl);
    gl.renderer.beginFrame();
    gl.renderer.pushScissor(Rect(0, 0, 32, 64));
    // The two areas share x 16 to 32 and y 0 to 32. Of the probes, (8, 10) and (20, 40) lie in the
    // first alone and (40, 10) in the second alone.
    gl.renderer.pushScissor(Rect(16, 0, 48, 32));
    const Quad full = quad(0, 0, 64, 64, Color4B::GREEN);
    gl.renderer.drawQuads(batchOf(full));
    gl.renderer.popScissor();
    gl.renderer.popScissor();
    // Lies outside the shared area, so it shows only if both pops really lifted the clipping.
    const Quad corner = quad(56, 56, 8, 8, Color4B::BLUE);
    gl.renderer.drawQuads(batchOf(corner));
    gl.renderer.endFrame();
    const Image image = gl.pixels();
    EXPECT_EQ(at(image, 20, 10), GREEN);
    EXPECT_EQ(at(image, 8, 10), CLEAR);
    EXPECT_EQ(at(image, 40, 10), CLEAR);
    EXPECT_EQ(at(image, 20, 40), CLEAR);
    EXPECT_EQ(at(image, 60, 60), BLUE);
}

TEST(GLRenderer, DrawsIntoARenderTargetAndBack) {
    GLTestView gl;
    REQUIRE_GL(gl);
    RenderTarget target;
    ASSERT_TRUE(target.init(16, 16));
    gl.renderer.beginFrame();
    // From here coordinates are those of the 16 x 16 target, until the matching pop brings the
    // window back.
    gl.renderer.pushRenderTarget(target.getId(), Size(16, 16));
    const Quad leftHalf = quad(0, 0, 8, 16, Color4B::GREEN);
    gl.renderer.drawQuads(batchOf(leftHalf));
    // Clipping works inside the target too.
    gl.renderer.pushStencil(false, 1);
    const Quad topRight = quad(8, 8, 8, 8);
    gl.renderer.drawQuads(batchOf(topRight));
    gl.renderer.beginStencilContent();
    const Quad full = quad(0, 0, 16, 16, Color4B::BLUE);
    gl.renderer.drawQuads(batchOf(full));
    gl.renderer.popStencil();
    gl.renderer.popRenderTarget();
    const Quad screen = quad(32, 0, 32, 32, Color4B::RED);
    gl.renderer.drawQuads(batchOf(screen));
    gl.renderer.endFrame();

    const Image window = gl.pixels();
    EXPECT_EQ(at(window, 40, 10), RED);
    // The green half covered this point in the target's coordinates, so a clear pixel shows that
    // nothing leaked into the window.
    EXPECT_EQ(at(window, 4, 4), CLEAR);
    const Image drawn = target.readPixels();
    // Rows count from the top: row 12 is y 3, in the green half, and row 2 is y 13, inside the
    // mask at the top right.
    EXPECT_EQ(pixelAt(drawn, 2, 12), GREEN);
    EXPECT_EQ(pixelAt(drawn, 12, 2), BLUE);
    EXPECT_EQ(pixelAt(drawn, 12, 12), (Rgba{0, 0, 0, 0}));
}

TEST(GLRenderer, FillsTheBarsAroundTheDesignAreaWithTheSurroundFramedByARim) {
    GLTestView gl(64, 128);
    REQUIRE_GL(gl);
    // A 64 x 32 design area in a 64 x 128 window: bars of 48 pixels above and below it.
    gl.view->setDesignResolutionSize(64, 32, ResolutionPolicy::SHOW_ALL);
    Image picture;
    // Sixteen texels of four bytes; the loop sets green and alpha, giving an opaque green picture.
    std::vector<uint8_t> rgba(4 * 4 * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i + 1] = 255;
        rgba[i + 3] = 255;
    }
    ASSERT_TRUE(picture.initWithRawData(rgba.data(), 4, 4));
    // The view is given the surround by its cache key, so the picture must be in the cache under
    // that key first.
    ASSERT_NE(TextureCache::getInstance()->addImage(picture, "surround-test"), nullptr);

    // The same frame is drawn for each setting, so differences between the images come from the
    // view and not from the content.
    const auto frame = [&gl] {
        gl.renderer.beginFrame();
        const Quad red = quad(0, 0, 16, 32, Color4B::RED); // the left quarter of the design area
        gl.renderer.drawQuads(batchOf(red));
        gl.renderer.endFrame();
        return gl.pixels();
    };
    // With no surround set the bars stay in the clear colour.
    const Image plain = frame();
    EXPECT_EQ(pixelAt(plain, 32, 2), CLEAR);
    EXPECT_EQ(pixelAt(plain, 32, 125), CLEAR);

    gl.view->setSurroundPicture("surround-test");
    const Image framed = frame();
    // Rows from the top: the design area holds rows 48 to 79.
    EXPECT_EQ(pixelAt(framed, 32, 2), GREEN);
    EXPECT_EQ(pixelAt(framed, 32, 125), GREEN);
    // The area begins at row 48, so row 46 is two pixels above it. It ends with row 79, so row 81
    // is two below.
    EXPECT_EQ(pixelAt(framed, 32, 46), (Rgba{0x1D, 0x2B, 0x4A, 255})); // the rim just above the area
    EXPECT_EQ(pixelAt(framed, 32, 81), (Rgba{0x1D, 0x2B, 0x4A, 255})); // and just below it
    const Rgba shadow = pixelAt(framed, 32, 40); // 8 pixels out: under two layers of the shadow
    // Less than full green shows that the shadow darkens the picture, and more than 100 that the
    // picture still shows through.
    EXPECT_LT(shadow.g, 255);
    EXPECT_GT(shadow.g, 100);
    // Inside, the frame is drawn as without bars.
    EXPECT_EQ(pixelAt(framed, 4, 64), RED);
    EXPECT_EQ(pixelAt(framed, 40, 64), CLEAR);

    // A window without bars shows none of it.
    gl.view->setDesignResolutionSize(64, 128, ResolutionPolicy::SHOW_ALL);
    // The design area now fills the window. The red quad covers the lowest 32 rows, 96 to 127, so
    // row 120 is red.
    const Image full = frame();
    EXPECT_EQ(pixelAt(full, 32, 2), CLEAR);
    EXPECT_EQ(pixelAt(full, 4, 120), RED);
    // The view lets go of the picture before it leaves the cache.
    gl.view->setSurroundPicture("");
    TextureCache::getInstance()->removeTextureForKey("surround-test");
}

namespace {

// The alpha of colour is ignored and the separate argument is used, so solid(BLUE, 128) gives a
// texture that is not opaque.
RefPtr<Texture2D> solid(const Rgba& colour, uint8_t alpha = 255) {
    const uint8_t rgba[] = {uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b), alpha};
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    EXPECT_TRUE(texture->initWithRGBA(rgba, 1, 1));
    return texture;
}

} // namespace

TEST(GLRenderer, APictureJoinsAnEarlierBatchOfItsTextureOnlyPastWhatItDoesNotOverlap) {
    GLTestView gl;
    REQUIRE_GL(gl);
    auto red = solid(RED);
    auto green = solid(GREEN);
    struct Case {
        const char* name;
        float step; // between the left edges of 8 px squares, red, green, red, green
        unsigned drawCalls;
    };
    // At a step of 12 there are gaps of 4, so the second red can join the first past the green
    // between them, and green likewise: two calls. At 8 the squares touch and at 4 they overlap,
    // so the order must hold and each costs a call.
    for (const Case& c : {Case{"apart", 12, 2}, Case{"touching", 8, 4}, Case{"overlapping", 4, 4}}) {
        SCOPED_TRACE(c.name);
        gl.renderer.beginFrame();
        for (int i = 0; i < 4; ++i) {
            const Quad q = quad(float(i) * c.step, 0, 8, 8);
            gl.renderer.drawQuads(batchOf(q, (i % 2 == 0 ? red : green)->getName()));
        }
        gl.renderer.endFrame();
        EXPECT_EQ(gl.renderer.getLastFrameDrawCalls(), c.drawCalls);
        // Each square shows in full where it starts, whatever the batches: the later one lies on top.
        const Image image = gl.pixels();
        for (int i = 0; i < 4; ++i) {
            // One pixel in from a square's left edge is still free of the next square, which
            // starts at least 4 further on, but may lie over the previous one.
            EXPECT_EQ(at(image, int(float(i) * c.step) + 1, 4), i % 2 == 0 ? RED : GREEN) << i;
        }
    }
}

TEST(GLRenderer, AnOpaquePictureOverTheWholeScreenHidesWhatCameBefore) {
    GLTestView gl;
    REQUIRE_GL(gl);
    auto red = solid(RED);
    auto green = solid(GREEN);
    auto blue = solid(BLUE);
    auto seeThrough = solid(BLUE, 128);
    struct Case {
        const char* name;
        Texture2D* cover;
        uint8_t alpha;
        bool clipped;
        unsigned drawCalls;
    };
    // Three calls mean red, green and the cover were all drawn. One means the cover made the first
    // two needless and they were dropped, which needs an opaque texture, full vertex alpha and no
    // clipping.
    const Case cases[] = {
        {"opaque", blue.get(), 255, false, 1},
        {"drawn at part opacity", blue.get(), 200, false, 3},
        {"a picture with transparent texels", seeThrough.get(), 255, false, 3},
        {"inside a scissor", blue.get(), 255, true, 3},
    };
    std::vector<GLRenderer::Shape> shapes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shapes.clear();
        gl.renderer.setShapeLog(&shapes);
        gl.renderer.beginFrame();
        const Quad a = quad(0, 0, 8, 8);
        const Quad b = quad(20, 0, 8, 8);
        gl.renderer.drawQuads(batchOf(a, red->getName()));
        gl.renderer.drawQuads(batchOf(b, green->getName()));
        if (c.clipped) {
            // This scissor spans the whole window and cuts nothing off, yet being inside one is
            // enough to keep the earlier draws.
            gl.renderer.pushScissor(Rect(0, 0, 64, 64));
        }
        // Vertex colours are premultiplied, so an opacity of 200 scales all four channels.
        const Quad screen = quad(0, 0, 64, 64, Color4B(c.alpha, c.alpha, c.alpha, c.alpha));
        QuadBatch cover = batchOf(screen, c.cover->getName());
        // Speaks for the texture alone. In the second case it is true and the vertex alpha of 200
        // still prevents the drop.
        cover.opaque = c.cover->isOpaque();
        gl.renderer.drawQuads(cover);
        if (c.clipped) {
            gl.renderer.popScissor();
        }
        gl.renderer.endFrame();
        // The log is a local that is destroyed before the renderer, so the renderer must not keep
        // its address.
        gl.renderer.setShapeLog(nullptr);
        EXPECT_EQ(gl.renderer.getLastFrameDrawCalls(), c.drawCalls);
        EXPECT_EQ(shapes.size(), c.drawCalls == 1 ? 1u : 3u) << "the shapes drawn are the ones logged";
        if (c.drawCalls == 1) {
            EXPECT_EQ(at(gl.pixels(), 2, 2), BLUE);
        }
    }
}

TEST(GLRenderer, APictureDrawsTheSameFromBytesFromAnImageAndFromAnImageItSpends) {
    GLTestView gl;
    REQUIRE_GL(gl);
    // Opaque red beside red at half opacity: premultiplied unless every texel is opaque.
    const uint8_t halfRed[] = {255, 0, 0, 255, 255, 0, 0, 128};
    const uint8_t opaqueRed[] = {255, 0, 0, 255, 255, 0, 0, 255};
    for (const uint8_t* bytes : {halfRed, opaqueRed}) {
        // Compares addresses, which tells the two arrays apart because the loop walks over
        // pointers to them.
        const bool opaque = bytes == opaqueRed;
        SCOPED_TRACE(opaque ? "opaque" : "half transparent");
        Image image;
        ASSERT_TRUE(image.initWithRawData(bytes, 2, 1));
        RefPtr<Texture2D> fromBytes(new Texture2D());
        RefPtr<Texture2D> fromImage(new Texture2D());
        RefPtr<Texture2D> spent(new Texture2D());
        for (Texture2D* texture : {fromBytes.get(), fromImage.get(), spent.get()}) {
            texture->release();
        }
        ASSERT_TRUE(fromBytes->initWithRGBA(bytes, 2, 1));
        ASSERT_TRUE(fromImage->initWithImage(image));
        // A temporary copy is handed over, so the texture may use up its pixels while image itself
        // stays whole.
        ASSERT_TRUE(spent->initWithImage(Image(image)));
        for (Texture2D* texture : {fromBytes.get(), fromImage.get(), spent.get()}) {
            // Opacity is found from the texels: one at alpha 128 is enough to make the picture not
            // opaque.
            EXPECT_EQ(texture->isOpaque(), opaque);
            texture->setAliasTexParameters();
            gl.renderer.beginFrame();
            const Quad q = quad(0, 0, 64, 64);
            gl.renderer.drawQuads(batchOf(q, texture->getName()));
            gl.renderer.endFrame();
            const Image shown = gl.pixels();
            EXPECT_EQ(at(shown, 10, 10), RED);
            // Half-transparent red becomes (128, 0, 0, 128) when premultiplied, which over black
            // gives 128 red and full alpha. Left unmultiplied it would show as full red.
            EXPECT_TRUE(enginetest::near(at(shown, 50, 10), opaque ? RED : Rgba{128, 0, 0, 255}))
                << at(shown, 50, 10);
        }
    }
}
