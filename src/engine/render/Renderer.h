#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Color4B.h"
#include "engine/base/Mat4.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// How a source colour combines with what is already drawn. The factors carry the numbers of the
// blend factors of GL ES 2, so that the renderer hands them over unchanged.
struct BlendFunc {
    uint32_t src = 1;      // ONE
    uint32_t dst = 0x0303; // ONE_MINUS_SRC_ALPHA

    static constexpr uint32_t ZERO = 0;
    static constexpr uint32_t ONE = 1;
    static constexpr uint32_t SRC_ALPHA = 0x0302;
    static constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303;
    static constexpr uint32_t DST_COLOR = 0x0306;

    constexpr bool operator==(const BlendFunc&) const = default;

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{BlendFunc::ONE, BlendFunc::ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::SRC_ALPHA,
                                                              BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::SRC_ALPHA, BlendFunc::ONE};

// One corner of a quad or triangle: position in the drawing node's own space, colour (already
// multiplied by the node's displayed opacity), texture coordinates (0..1, v = 0 at the top row).
struct V2F_C4B_T2F {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// Four corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    V2F_C4B_T2F bl;
    V2F_C4B_T2F br;
    V2F_C4B_T2F tl;
    V2F_C4B_T2F tr;
};

// A run of quads that share one texture, blend and transform. texture 0 draws untextured: the
// vertex colour alone (a colour layer, a solid shape). program 0 is the default textured-colour
// shader; other numbers name programs that the renderer's side defines (outline, grey, ...).
struct QuadBatch {
    uint32_t texture = 0;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    const Mat4* transform = nullptr;
    const Quad* quads = nullptr;
    size_t count = 0;
    uint32_t program = 0;
    // Every texel of the texture is opaque: a quad drawn at full opacity that covers the whole target
    // hides all that was drawn before it, which the renderer may then skip.
    bool opaque = false;
};

// A list of triangles (three vertices each) with the same meaning of fields as QuadBatch, for fans,
// polygons and lines that quads do not fit.
struct TriangleBatch {
    uint32_t texture = 0;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    const Mat4* transform = nullptr;
    const V2F_C4B_T2F* vertices = nullptr;
    size_t count = 0;
    uint32_t program = 0;
};

// Renderer is the seam between the scene graph and the drawing back end. The director calls
// beginFrame, visits the running scene (each node's draw calls the operations below in painter's
// order: later calls land on top) and calls endFrame. Transforms are node-to-world in design units,
// y up; the renderer maps design units to the window and may skip what falls off screen, so nodes
// never cull themselves. The renderer copies what it needs before returning from a call, so nodes
// may pass pointers to their own buffers. Groups (stencil, scissor, render target) nest and every
// push is paired with its pop in the same frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame: clears the target and forgets the previous frame's batches.
    virtual void beginFrame() = 0;
    // Ends a frame: everything queued is drawn. Presenting the picture is the window's job.
    virtual void endFrame() = 0;

    virtual void drawQuads(const QuadBatch& batch) = 0;
    virtual void drawTriangles(const TriangleBatch& batch) = 0;

    // Stencil clipping. Between pushStencil and beginStencilContent, draws only shape the mask (pixels
    // whose alpha exceeds alphaThreshold count; 1 means every drawn pixel). After
    // beginStencilContent, draws show only inside the mask (outside it when inverted). popStencil
    // ends the group and restores the enclosing mask.
    virtual void pushStencil(bool inverted, float alphaThreshold) = 0;
    virtual void beginStencilContent() = 0;
    virtual void popStencil() = 0;

    // Rectangular clipping in world design units, intersected with the enclosing scissor.
    virtual void pushScissor(const Rect& worldRect) = 0;
    virtual void popScissor() = 0;

    // Redirects drawing into an offscreen target that the render side owns (target is its id),
    // whose area of size design units maps onto the whole target; pop returns to the enclosing one.
    virtual void pushRenderTarget(uint32_t target, const Size& size) = 0;
    virtual void popRenderTarget() = 0;
};

} // namespace engine
