/*
 * Turns quads and triangles into as few GL draw calls as it can. Shapes are moved to world space
 * in _scratch, culled against the clip square, and queued in open batches keyed by texture, blend,
 * program and alpha test; flush() uploads and draws these in order. Batches do not record
 * projection, framebuffer, scissor or stencil, so every method that changes one of them flushes
 * first. The target stack holds those states, its last entry being current, and applyTarget()
 * brings GL in line with it. beginFrame() must precede a frame's drawing and endFrame() close it.
 */
#include "engine/render/GLRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/GLView.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// A multiple of both 3 and 4, so a full batch holds 21844 triangles or 16383 quads with none
// split. The highest index is 65531.
constexpr size_t MAX_BATCH_VERTICES = 65532; // indices are 16-bit
// Each level takes one bit of an 8-bit stencil buffer.
constexpr int MAX_STENCIL_LEVELS = 8;
// Open batches a shape may join; more are drawn first.
constexpr size_t MAX_OPEN_BATCHES = 64;

// Column-major product for a point with z = 0 and w = 1. There is no division by w, so it suits
// affine and orthographic matrices only.
Vec2 apply(const Mat4& t, const Vec2& p) {
    return Vec2(t.m[0] * p.x + t.m[4] * p.y + t.m[12], t.m[1] * p.x + t.m[5] * p.y + t.m[13]);
}

// The vertices must already be in world space. The result is in clip coordinates, where the target
// spans -1 to 1 on both axes.
GLRenderer::ClipBox clipBox(const Mat4& projection, const V2F_C4B_T2F* worldVertices, size_t count) {
    GLRenderer::ClipBox box;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 p = apply(projection, worldVertices[i].position);
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

} // namespace

GLRenderer::GLRenderer() {
    // The stack never gets empty: beginFrame() resets it to one entry and popRenderTarget() keeps
    // the last. That is why _targets.back() is used without a check.
    _targets.emplace_back();
}

GLRenderer::~GLRenderer() {
    // Buffer names belong to the context that made them. After the context was replaced, the same
    // numbers could name somebody else's buffers.
    if (_vertexBuffer != 0 && _generation == GLView::getContextGeneration()) {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
}

// Builds the programs and buffers on first use and again whenever the context generation has
// changed. A null _textured marks failure: drawing calls then return early, and the next call here
// tries again.
bool GLRenderer::ensureResources() {
    if (_textured && _generation == GLView::getContextGeneration()) {
        return true;
    }
    _textured = std::make_unique<GLProgram>();
    _alphaTest = std::make_unique<GLProgram>();
    if (!_textured->initWithSources(GLProgram::defaultVertexSource(),
                                    GLProgram::textureColorFragmentSource()) ||
        !_alphaTest->initWithSources(GLProgram::defaultVertexSource(),
                                     GLProgram::alphaTestFragmentSource())) {
        log("GLRenderer: %s%s", _textured->getError().c_str(), _alphaTest->getError().c_str());
        _textured.reset();
        return false;
    }
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    _generation = GLView::getContextGeneration();
    return true;
}

void GLRenderer::beginFrame() {
    // Whatever was queued before the frame is dropped, not drawn. Clearing the vectors keeps their
    // memory for reuse.
    for (Batch& batch : _batches) {
        batch.vertices.clear();
        batch.indices.clear();
    }
    _open = 0;
    _drawCalls = 0;
    _culled = 0;
    _targets.assign(1, Target{});
    Target& screen = current();
    // With a view, drawing goes to framebuffer 0 in design units. Without one, it goes to whatever
    // framebuffer and viewport are bound, one unit per pixel.
    if (_view != nullptr) {
        screen.framebuffer = 0;
        const Rect viewport = _view->getViewportInPixels();
        screen.viewport = {int(std::lround(viewport.origin.x)), int(std::lround(viewport.origin.y)),
                           int(std::lround(viewport.size.width)), int(std::lround(viewport.size.height))};
        const Size& design = _view->getDesignResolutionSize();
        // Maps 0 to the design width onto -1 to 1; in a design 800 wide, x = 400 lands on 0.
        screen.projection = Mat4::createOrthographic(0, design.width, 0, design.height, -1024, 1024);
    } else {
        GLint bound = 0;
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glGetIntegerv(GL_VIEWPORT, viewport);
        screen.framebuffer = uint32_t(bound);
        screen.viewport = {viewport[0], viewport[1], viewport[2], viewport[3]};
        screen.projection =
            Mat4::createOrthographic(0, float(viewport[2]), 0, float(viewport[3]), -1024, 1024);
    }
    if (!ensureResources()) {
        return;
    }
    // glClear obeys the scissor box and the colour and stencil masks, so leftovers from the last
    // frame must be reset before it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    if (_view != nullptr) {
        // The whole drawable is cleared, so bars around the design area stay the clear colour.
        glViewport(0, 0, _view->getDrawableWidth(), _view->getDrawableHeight());
    }
    glClearColor(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (_view != nullptr) {
        drawSurround();
    }
    // The viewport is still the whole drawable here; this narrows it to the screen target's own.
    applyTarget();
}

// The bars around the design area: the surround picture over the whole drawable, then a soft shadow and
// a dark rim just outside the design area, which the frame then covers from its edge inwards.
void GLRenderer::drawSurround() {
    const std::string& file = _view->getSurroundPicture();
    const int width = _view->getDrawableWidth();
    const int height = _view->getDrawableHeight();
    const PixelRect area = current().viewport;
    const bool bars = area.x > 0 || area.y > 0 || area.width < width || area.height < height;
    if (file.empty() || !bars || width <= 0 || height <= 0) {
        return;
    }
    Texture2D* picture = TextureCache::getInstance()->addImage(file);
    if (picture == nullptr || picture->getPixelsWide() <= 0 || picture->getPixelsHigh() <= 0) {
        return;
    }
    Target& screen = current();
    // screen refers to the entry on the stack, so it is changed in place for the surround and put
    // back from this copy at the end. The caller's applyTarget() then passes the restored values
    // to GL.
    const Target design = screen;
    screen.viewport = {0, 0, width, height};
    screen.projection = Mat4::createOrthographic(0, float(width), 0, float(height), -1024, 1024);
    screen.scissors.clear();
    screen.stencils.clear();
    applyTarget();

    // v is 1 at the bottom and 0 at the top, so the picture's first row comes out uppermost.
    const auto rect = [](float x, float y, float w, float h, Color4B colour) {
        Quad q;
        q.bl = {{x, y}, colour, {0, 1}};
        q.br = {{x + w, y}, colour, {1, 1}};
        q.tl = {{x, y + h}, colour, {0, 0}};
        q.tr = {{x + w, y + h}, colour, {1, 0}};
        return q;
    };
    // The batch points at q only for the length of the call; drawQuads() copies the corners into
    // _scratch.
    const auto draw = [this](const Quad& q, uint32_t texture) {
        QuadBatch batch;
        batch.texture = texture;
        batch.quads = &q;
        batch.count = 1;
        drawQuads(batch);
    };
    // The larger ratio fills the drawable in both directions and lets the rest hang over. A
    // picture of 800 by 600 in 1600 by 900 gets scale 2, becomes 1600 by 1200 and loses 150 pixels
    // at the top and at the bottom.
    const float cover = std::max(float(width) / float(picture->getPixelsWide()),
                                 float(height) / float(picture->getPixelsHigh()));
    const float w = float(picture->getPixelsWide()) * cover;
    const float h = float(picture->getPixelsHigh()) * cover;
    draw(rect((float(width) - w) / 2, (float(height) - h) / 2, w, h, Color4B::WHITE), picture->getName());

    // Sizes in design units, so that the frame looks the same at any window size.
    const float unit = std::max(1.0f, _view->getContentScale());
    // Grows the design area by the given number of units on every side and fills all of it; the
    // middle is cleared afterwards.
    const auto around = [&](float grow, Color4B premultiplied) {
        const float g = grow * unit;
        draw(rect(float(area.x) - g, float(area.y) - g, float(area.width) + 2 * g, float(area.height) + 2 * g,
                  premultiplied),
             0);
    };
    // The rectangles overlap, so the shadow deepens inwards: 12 to 18 units out lies under one
    // layer, 6 to 12 under two, and anything closer under three.
    for (const float grow : {18.0f, 12.0f, 6.0f}) {
        around(grow, Color4B(0, 0, 0, 40));
    }
    // #1D2B4A, the outline of every picture of the game.
    around(3.0f, Color4B(0x1D, 0x2B, 0x4A, 255));
    // The surround has to be drawn while the whole-drawable projection is current and before the
    // clear below, which would otherwise come first.
    flush();
    // The design area itself starts from the clear colour, as it does without bars.
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport, so only the scissor box confines it to the design area.
    glScissor(area.x, area.y, area.width, area.height);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    screen = design;
}

void GLRenderer::endFrame() {
    flush();
    // popRenderTarget() flushes and rebinds, so the next frame starts from the screen even when a
    // push was never matched.
    while (_targets.size() > 1) {
        log("GLRenderer: a render target was left open at the end of a frame");
        popRenderTarget();
    }
    // Taken after the last flush, since draw calls are counted only when batches are really drawn.
    _lastFrameDrawCalls = _drawCalls;
}

GLRenderer::BatchKey GLRenderer::keyFor(uint32_t texture, const BlendFunc& blend, uint32_t program) const {
    BatchKey key;
    // Untextured shapes sample the white texture, so they share the textured shader and can join
    // other white batches.
    key.texture = texture != 0 ? texture : Texture2D::getWhite()->getName();
    key.blend = blend;
    key.program = program;
    const auto& stencils = _targets.back().stencils;
    // The alpha test applies only while a mask is being drawn, and only below a threshold of 1;
    // content within the mask uses the plain program.
    if (!stencils.empty() && !stencils.back().content && stencils.back().alphaThreshold < 1) {
        key.alphaTest = true;
        key.alphaThreshold = stencils.back().alphaThreshold;
    }
    return key;
}

// A box that only touches the border of the clip square is kept.
bool GLRenderer::culled(const ClipBox& box) {
    return box.maxX < -1 || box.minX > 1 || box.maxY < -1 || box.minY > 1;
}

void GLRenderer::logShape(const V2F_C4B_T2F* worldVertices, size_t count) {
    const Target& target = _targets.back();
    const GLRenderer::ClipBox box = clipBox(target.projection, worldVertices, count);
    // Clip coordinates become pixels of the target: with a viewport 800 wide starting at 0, a minX
    // of -0.5 gives (-0.5 + 1) * 400 = 200.
    const float halfWidth = 0.5f * float(target.viewport.width);
    const float halfHeight = 0.5f * float(target.viewport.height);
    _shapeLog->push_back(Shape{float(target.viewport.x) + (box.minX + 1) * halfWidth,
                               float(target.viewport.y) + (box.minY + 1) * halfHeight,
                               (box.maxX - box.minX) * halfWidth, (box.maxY - box.minY) * halfHeight,
                               count == 3});
}

// A shape may join an earlier open batch of its key when it overlaps nothing queued in the batches after
// that one: where nothing overlaps, the order of drawing does not show.
GLRenderer::Batch& GLRenderer::batchFor(const BatchKey& key, const ClipBox& box, size_t vertexCount) {
    // Walks from the newest batch back. With open batches A, B and a shape of A's key, the shape
    // joins A if it misses B's box; if it touches that box, the walk stops and a new batch opens
    // on top. The key is compared before the overlap because joining a batch puts the shape after
    // its contents, which keeps the order.
    for (size_t i = _open; i-- > 0;) {
        Batch& batch = _batches[i];
        if (batch.key == key && batch.vertices.size() + vertexCount <= MAX_BATCH_VERTICES) {
            return batch;
        }
        if (box.minX <= batch.box.maxX && batch.box.minX <= box.maxX && box.minY <= batch.box.maxY &&
            batch.box.minY <= box.maxY) {
            break;
        }
    }
    // flush() sets _open to 0, so the shape then starts again in the first slot.
    if (_open == MAX_OPEN_BATCHES) {
        flush();
    }
    if (_open == _batches.size()) {
        _batches.emplace_back();
    }
    // Slots are reused from frame to frame with their vectors' memory. The reference is taken
    // after emplace_back, which may move the batches.
    Batch& batch = _batches[_open++];
    batch.key = key;
    batch.box = ClipBox{};
    return batch;
}

void GLRenderer::queue(const BatchKey& key, const ClipBox& box, const uint16_t* order, size_t orderCount) {
    Batch& batch = batchFor(key, box, _scratch.size());
    batch.box.minX = std::min(batch.box.minX, box.minX);
    batch.box.minY = std::min(batch.box.minY, box.minY);
    batch.box.maxX = std::max(batch.box.maxX, box.maxX);
    batch.box.maxY = std::max(batch.box.maxY, box.maxY);
    // Indices are relative to the batch, so each is shifted by the vertices already there: with 8
    // present, the corners 0 1 2 2 1 3 become 8 9 10 10 9 11. The limit checked in batchFor()
    // keeps the sum within 16 bits.
    const auto base = static_cast<uint16_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), _scratch.begin(), _scratch.end());
    for (size_t i = 0; i < orderCount; ++i) {
        batch.indices.push_back(uint16_t(base + (order != nullptr ? order[i] : i)));
    }
}

// Replaces the contents of _scratch on every call, so a shape must be queued before the next one
// is loaded. A null transform means the vertices are in world space already.
void GLRenderer::append(const Mat4* transform, const V2F_C4B_T2F* vertices, size_t count) {
    _scratch.assign(vertices, vertices + count);
    if (transform != nullptr && !transform->isIdentity()) {
        for (auto& v : _scratch) {
            v.position = apply(*transform, v.position);
        }
    }
}

void GLRenderer::drawQuads(const QuadBatch& batch) {
    if (batch.quads == nullptr || batch.count == 0 || !_textured) {
        return;
    }
    const BatchKey key = keyFor(batch.texture, batch.blend, batch.program);
    for (size_t q = 0; q < batch.count; ++q) {
        const Quad& quad = batch.quads[q];
        // Reads the four corners as an array starting at bl, so Quad must keep them adjacent in
        // the order bl, br, tl, tr.
        append(batch.transform, &quad.bl, 4);
        const ClipBox box = clipBox(_targets.back().projection, _scratch.data(), 4);
        if (culled(box)) {
            ++_culled;
            continue;
        }
        // Comes before the quad is queued, so the covering picture itself survives the drop.
        if (batch.opaque && hidesTarget(batch, box)) {
            dropOpenBatches();
        }
        if (_shapeLog != nullptr) {
            logShape(_scratch.data(), 4);
        }
        // bl, br, tl, tr: two triangles sharing the diagonal br-tl.
        static constexpr uint16_t corners[6] = {0, 1, 2, 2, 1, 3};
        queue(key, box, corners, 6);
    }
}

void GLRenderer::drawTriangles(const TriangleBatch& batch) {
    if (batch.vertices == nullptr || batch.count < 3 || !_textured) {
        return;
    }
    const BatchKey key = keyFor(batch.texture, batch.blend, batch.program);
    // Leftover vertices that make no triangle are ignored: 100000 become 99999, sent as slices of
    // 65532 and 34467.
    const size_t count = batch.count - batch.count % 3;
    for (size_t start = 0; start < count;) {
        // Long lists go in slices that fit one batch.
        const size_t slice = std::min(count - start, MAX_BATCH_VERTICES - MAX_BATCH_VERTICES % 3);
        append(batch.transform, batch.vertices + start, slice);
        // Advanced before the culling test, because its continue would otherwise repeat the same
        // slice for ever. A slice is culled as a whole, unlike quads, which are tested one by one.
        start += slice;
        const ClipBox box = clipBox(_targets.back().projection, _scratch.data(), slice);
        if (culled(box)) {
            ++_culled;
            continue;
        }
        for (size_t i = 0; _shapeLog != nullptr && i < slice; i += 3) {
            logShape(_scratch.data() + i, 3);
        }
        // A null order gives consecutive indices, three to a triangle.
        queue(key, box, nullptr, slice);
    }
}

// The quad in _scratch: an upright rectangle, opaque throughout, that covers the whole screen with nothing
// clipping it.
bool GLRenderer::hidesTarget(const QuadBatch& batch, const ClipBox& box) const {
    constexpr float kEdge = 1e-4f; // far below a pixel: rounding in the projection of the screen's edges
    const Target& target = _targets.back();
    const bool plainBlend = batch.blend == BlendFunc::ALPHA_PREMULTIPLIED ||
                            batch.blend == BlendFunc::ALPHA_NON_PREMULTIPLIED ||
                            batch.blend == BlendFunc::DISABLE;
    // Any clipping, an off-screen target or an unusual blend could let what lies below show
    // through or matter elsewhere. A false answer costs only some drawing, so each doubtful case
    // returns false.
    if (_targets.size() != 1 || !target.scissors.empty() || !target.stencils.empty() || batch.program != 0 ||
        !plainBlend || box.minX > kEdge - 1 || box.maxX < 1 - kEdge || box.minY > kEdge - 1 ||
        box.maxY < 1 - kEdge) {
        return false;
    }
    const V2F_C4B_T2F* v = _scratch.data(); // bl, br, tl, tr
    // The box alone is not enough: a rotated quad's box can cover the screen while its corners
    // leave gaps.
    const bool upright = v[0].position.x == v[2].position.x && v[1].position.x == v[3].position.x &&
                         v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y;
    return upright && v[0].color.a == 255 && v[1].color.a == 255 && v[2].color.a == 255 &&
           v[3].color.a == 255;
}

// Everything queued since the last flush lies under a picture that hides the screen: it is not drawn.
void GLRenderer::dropOpenBatches() {
    for (size_t i = 0; i < _open; ++i) {
        _batches[i].vertices.clear();
        _batches[i].indices.clear();
    }
    _open = 0;
    // Log entries up to _shapesFlushed belong to batches already drawn and stay; later ones
    // describe the batches dropped here.
    if (_shapeLog != nullptr) {
        _shapeLog->resize(std::min(_shapeLog->size(), _shapesFlushed));
    }
}

void GLRenderer::flush() {
    if (_shapeLog != nullptr) {
        _shapesFlushed = _shapeLog->size();
    }
    // Drawn in the order they were opened, which is the order batchFor() relies on for overlapping
    // shapes. Without programs the queue is emptied undrawn.
    for (size_t i = 0; i < _open; ++i) {
        Batch& batch = _batches[i];
        if (_textured && !batch.indices.empty()) {
            drawBatch(batch);
        }
        batch.vertices.clear();
        batch.indices.clear();
    }
    _open = 0;
}

void GLRenderer::drawBatch(const Batch& batch) {
    const GLProgram& program = batch.key.alphaTest ? *_alphaTest : *_textured;
    program.use();
    // Vertices are already in world space, so the projection alone serves as the full matrix.
    program.setUniformMatrix("u_mvp", current().projection.m);
    if (batch.key.alphaTest) {
        program.setUniformFloat("u_alphaThreshold", batch.key.alphaThreshold);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch.key.texture);
    if (batch.key.blend == BlendFunc::DISABLE) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(batch.key.blend.src, batch.key.blend.dst);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // New storage is specified for every batch, so the driver need not wait for an earlier draw
    // that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batch.vertices.size() * sizeof(V2F_C4B_T2F)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batch.indices.size() * sizeof(uint16_t)),
                 batch.indices.data(), GL_STREAM_DRAW);
    const auto stride = GLsizei(sizeof(V2F_C4B_T2F));
    glEnableVertexAttribArray(GLProgram::POSITION);
    glEnableVertexAttribArray(GLProgram::COLOR);
    glEnableVertexAttribArray(GLProgram::TEX_COORD);
    glVertexAttribPointer(GLProgram::POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, position)));
    // Normalised, so a byte of 255 reaches the shader as 1.0. With a buffer bound, the pointer
    // arguments are byte offsets into it.
    glVertexAttribPointer(GLProgram::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, color)));
    glVertexAttribPointer(GLProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, texCoord)));
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
}

int GLRenderer::getStencilDepth() const {
    return int(_targets.back().stencils.size());
}

void GLRenderer::pushStencil(bool inverted, float alphaThreshold) {
    // Shapes queued so far belong to the state outside the new level and must be drawn before it
    // changes.
    flush();
    auto& stencils = current().stencils;
    if (int(stencils.size()) >= MAX_STENCIL_LEVELS) {
        log("GLRenderer: stencil groups nest deeper than %d; the innermost is not clipped",
            MAX_STENCIL_LEVELS);
    }
    // Pushed even beyond the limit, so that each pop still matches its push.
    stencils.push_back(StencilLevel{inverted, alphaThreshold, false});
    applyStencil();
}

void GLRenderer::beginStencilContent() {
    // Draws the queued mask shapes into the stencil buffer while it still accepts them; only then
    // does the level switch to content.
    flush();
    auto& stencils = current().stencils;
    if (!stencils.empty()) {
        stencils.back().content = true;
    }
    applyStencil();
}

void GLRenderer::popStencil() {
    flush();
    auto& stencils = current().stencils;
    if (!stencils.empty()) {
        stencils.pop_back();
    }
    applyStencil();
}

// Level n owns bit n-1. Drawing the mask sets that bit wherever a fragment lands; content then needs
// every enclosing bit set and this one set (or clear, when inverted).
void GLRenderer::applyStencil() {
    const auto& stencils = current().stencils;
    const int depth = std::min(int(stencils.size()), MAX_STENCIL_LEVELS);
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        return;
    }
    const StencilLevel& top = stencils[size_t(depth) - 1];
    // At depth 3, bit is 4 and outer is 3. Content then needs the low three bits to equal 7, or 3
    // when inverted.
    const GLuint bit = 1u << (depth - 1);
    const GLuint outer = bit - 1;
    glEnable(GL_STENCIL_TEST);
    if (!top.content) {
        // The write mask also governs glClear, so only this level's bit is zeroed and the
        // enclosing masks survive.
        glStencilMask(bit);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // The test always fails, so nothing reaches the colour buffer, and the fail action writes
        // the reference value, which sets this level's bit.
        glStencilFunc(GL_NEVER, GLint(bit), bit);
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content must not write to the stencil, or it would alter the mask for what follows it.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, GLint(top.inverted ? outer : (outer | bit)), outer | bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

GLRenderer::PixelRect GLRenderer::toPixels(const Rect& worldRect) const {
    const Target& target = _targets.back();
    const Vec2 a = apply(target.projection, worldRect.origin);
    const Vec2 b = apply(target.projection, Vec2(worldRect.getMaxX(), worldRect.getMaxY()));
    const PixelRect& v = target.viewport;
    // Taking min and max of the two corners handles a projection that flips an axis.
    const float x0 = v.x + (std::min(a.x, b.x) + 1) * 0.5f * v.width;
    const float x1 = v.x + (std::max(a.x, b.x) + 1) * 0.5f * v.width;
    const float y0 = v.y + (std::min(a.y, b.y) + 1) * 0.5f * v.height;
    const float y1 = v.y + (std::max(a.y, b.y) + 1) * 0.5f * v.height;
    PixelRect r;
    r.x = int(std::lround(x0));
    r.y = int(std::lround(y0));
    // The size comes from the rounded edges, so rectangles sharing an edge meet without a gap:
    // 10.4 to 20.6 becomes 10 to 21, a width of 11.
    r.width = std::max(0, int(std::lround(x1)) - r.x);
    r.height = std::max(0, int(std::lround(y1)) - r.y);
    return r;
}

void GLRenderer::pushScissor(const Rect& worldRect) {
    flush();
    auto& scissors = current().scissors;
    PixelRect r = toPixels(worldRect);
    // The entry on top is already cut to all those around it, so one intersection is enough. An
    // outer span of 0 to 100 and an inner one of 50 to 150 leave 50 to 100; where nothing is
    // shared the size is 0 and nothing gets drawn.
    if (!scissors.empty()) {
        const PixelRect& outer = scissors.back();
        const int x0 = std::max(r.x, outer.x);
        const int y0 = std::max(r.y, outer.y);
        const int x1 = std::min(r.x + r.width, outer.x + outer.width);
        const int y1 = std::min(r.y + r.height, outer.y + outer.height);
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    scissors.push_back(r);
    applyScissor();
}

void GLRenderer::popScissor() {
    // Shapes queued inside the rectangle must be drawn before the outer one returns.
    flush();
    auto& scissors = current().scissors;
    if (!scissors.empty()) {
        scissors.pop_back();
    }
    applyScissor();
}

void GLRenderer::applyScissor() {
    const auto& scissors = current().scissors;
    if (scissors.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& r = scissors.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
}

void GLRenderer::pushRenderTarget(uint32_t target, const Size& size) {
    flush();
    ensureResources(); // a render texture may be drawn outside a frame
    const RenderTarget* renderTarget = RenderTarget::find(target);
    if (renderTarget == nullptr) {
        log("GLRenderer: no render target %u; drawing stays where it was", target);
        // A copy of the current target goes on the stack, so the caller's matching pop removes the
        // copy and not the real target.
        Target copy = current();
        _targets.push_back(copy);
        return;
    }
    Target next;
    next.framebuffer = renderTarget->getId();
    next.viewport = {0, 0, renderTarget->getPixelsWide(), renderTarget->getPixelsHigh()};
    // size is in the caller's units and is stretched over the target's pixels, whatever its pixel
    // size.
    next.projection = Mat4::createOrthographic(0, size.width, 0, size.height, -1024, 1024);
    _targets.push_back(next);
    applyTarget();
}

void GLRenderer::popRenderTarget() {
    // The queued shapes belong to the target about to be left, so they are drawn while it is still
    // bound.
    flush();
    if (_targets.size() > 1) {
        _targets.pop_back();
    }
    applyTarget();
}

void GLRenderer::applyTarget() {
    const Target& target = current();
    // Bound first, because applyStencil() may clear, and the clear has to hit this framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
    applyScissor();
    applyStencil();
}

} // namespace engine
