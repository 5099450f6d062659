#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace ens {

// ShatterSprite is a picture that can break into pieces. Its picture is cut into a grid of small
// rectangles, all drawn from the sprite's own texture in one batch; at rest they sit edge to edge and
// show exactly what a plain sprite of the picture shows. A shatter (ShatterAction) sends them out
// from the picture's centre, each with its own speed, direction, spin and fade; these come from a
// fixed seed, so every shatter of a picture looks the same. Opacity, colour, flips and the node's
// transform apply as they do to a plain sprite.
class ShatterSprite : public engine::Sprite {
public:
    // Fragments are at most this many texels a side, and there are at most MAX_FRAGMENTS_PER_SIDE
    // along each side (a larger picture gets larger fragments).
    static constexpr float FRAGMENT_SIZE = 10;
    static constexpr int MAX_FRAGMENTS_PER_SIDE = 32;

    // A picture file or sprite frame name; null (and a log line naming it) when it can't be found.
    static ShatterSprite* create(const std::string& fileOrFrameName);

    // Every fragment back in its place, whole.
    void resetShatter();
    // Places the fragments where they are at progress (0 to 1) of a shatter lasting duration seconds.
    void updateShatter(float progress, float duration);
    float getShatterProgress() const { return _progress; }

    void draw(engine::Renderer& renderer, const engine::Mat4& transform, uint32_t flags) override;

protected:
    ShatterSprite() = default;

private:
    // How one fragment flies: a speed and a turn away from the line out of the picture's centre
    // (radians, counter-clockwise), a spin (degrees a second, clockwise) and the stretch of the
    // shatter's progress over which it fades out.
    struct Fragment {
        float speed = 0;
        float turn = 0;
        float spin = 0;
        float fadeStart = 0;
        float fadeEnd = 1;
    };

    void makeFragments(int columns, int rows);
    // The corners of the fragment in column i, row j at rest.
    engine::Quad restingQuad(int i, int j) const;
    engine::Quad flyingQuad(const engine::Quad& rest, const Fragment& fragment) const;
    float alphaOf(const Fragment& fragment) const;

    std::vector<Fragment> _fragments;
    int _columns = 0;
    int _rows = 0;
    float _progress = 0;
    float _duration = 0;
    std::vector<engine::Quad> _drawn;
};

} // namespace ens
