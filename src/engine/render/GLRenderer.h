#pragma once

#include "engine/base/Color4F.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <memory>
#include <vector>

namespace engine {

class GLView;

// GLRenderer draws the scene with OpenGL ES 2.0. Each call transforms the vertices to world units and
// appends them to an open batch of the same texture, blend and program: the last one, or an earlier one
// when the shape overlaps nothing queued after it, so that sprites of one sheet cost one draw call even
// when pictures of other sheets lie between them elsewhere on the screen. Open batches are drawn, in
// order, when a clipping group starts or ends, a render target changes, or the frame ends; those still open
// when an opaque picture covers the whole screen are dropped, as nothing of them would show. Geometry whose
// box lies wholly outside the current target is dropped before it is queued. Stencil groups use one stencil
// bit per nesting level (up to eight), so masks nest; scissors intersect. Offscreen targets (RenderTarget
// ids) keep their own scissor and stencil stacks. Only program 0 (texture times vertex colour) is defined;
// the alpha-tested variant for stencil masks is chosen internally.
class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;

    // The window frames are drawn into; its design area is the world of a frame. Null draws into the
    // bound framebuffer with the viewport as it is (offscreen work without a window).
    void setView(GLView* view) { _view = view; }
    GLView* getView() const { return _view; }
    void setClearColor(const Color4F& color) { _clearColor = color; }

    void beginFrame() override;
    void endFrame() override;
    void drawQuads(const QuadBatch& batch) override;
    void drawTriangles(const TriangleBatch& batch) override;
    void pushStencil(bool inverted, float alphaThreshold) override;
    void beginStencilContent() override;
    void popStencil() override;
    void pushScissor(const Rect& worldRect) override;
    void popScissor() override;
    void pushRenderTarget(uint32_t target, const Size& size) override;
    void popRenderTarget() override;

    // Draws what is pending now.
    void flush();
    // Draw calls issued in the frame under way, and in the last finished frame.
    unsigned getDrawCalls() const { return _drawCalls; }
    unsigned getLastFrameDrawCalls() const { return _lastFrameDrawCalls; }
    // Quads and triangles dropped as off screen in the frame under way.
    unsigned getCulledCount() const { return _culled; }

    // A quad or triangle as it was queued: its bounding box in pixels of the target it went to, from
    // the bottom left. Benchmarks collect these to draw the same shapes without the game.
    struct Shape {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool triangle = false;
    };
    // Collects the shapes of everything queued while set; null stops collecting.
    void setShapeLog(std::vector<Shape>* log) {
        _shapeLog = log;
        _shapesFlushed = log != nullptr ? log->size() : 0;
    }
    int getStencilDepth() const;

private:
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct StencilLevel {
        bool inverted = false;
        float alphaThreshold = 1;
        bool content = false;
    };
    struct Target {
        uint32_t framebuffer = 0;
        PixelRect viewport;
        Mat4 projection;
        std::vector<PixelRect> scissors;
        std::vector<StencilLevel> stencils;
    };

public:
    // A box in clip space, where the target spans -1 to 1 both ways.
    struct ClipBox {
        float minX = INFINITY;
        float minY = INFINITY;
        float maxX = -INFINITY;
        float maxY = -INFINITY;
    };

private:
    struct BatchKey {
        uint32_t texture = 0;
        BlendFunc blend;
        uint32_t program = 0;
        bool alphaTest = false;
        float alphaThreshold = 1;
        bool operator==(const BatchKey&) const = default;
    };
    struct Batch {
        BatchKey key;
        ClipBox box; // of everything queued in it
        std::vector<V2F_C4B_T2F> vertices;
        std::vector<uint16_t> indices;
    };

    bool ensureResources();
    Target& current() { return _targets.back(); }
    static bool culled(const ClipBox& box);
    void logShape(const V2F_C4B_T2F* worldVertices, size_t count);
    Batch& batchFor(const BatchKey& key, const ClipBox& box, size_t vertexCount);
    // Queues the shape in _scratch (world units) with its indices (0, 1, 2... when order is null).
    void queue(const BatchKey& key, const ClipBox& box, const uint16_t* order, size_t orderCount);
    void drawBatch(const Batch& batch);
    bool hidesTarget(const QuadBatch& batch, const ClipBox& box) const;
    void dropOpenBatches();
    BatchKey keyFor(uint32_t texture, const BlendFunc& blend, uint32_t program) const;
    void append(const Mat4* transform, const V2F_C4B_T2F* vertices, size_t count);
    void applyTarget();
    void drawSurround();
    void applyScissor();
    void applyStencil();
    PixelRect toPixels(const Rect& worldRect) const;

    GLView* _view = nullptr;
    Color4F _clearColor{0, 0, 0, 1};
    std::vector<Target> _targets;
    // Batches in drawing order; the first _open are open, the rest kept for their storage.
    std::vector<Batch> _batches;
    size_t _open = 0;
    std::vector<V2F_C4B_T2F> _scratch;
    std::unique_ptr<GLProgram> _textured;
    std::unique_ptr<GLProgram> _alphaTest;
    unsigned _generation = 0;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    unsigned _drawCalls = 0;
    unsigned _lastFrameDrawCalls = 0;
    unsigned _culled = 0;
    std::vector<Shape>* _shapeLog = nullptr;
    size_t _shapesFlushed = 0; // shapes of the log already drawn
};

} // namespace engine
