#pragma once

#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace ens {

// A picture that can break into pieces: it is cut into a grid of fragment sprites, which a
// ShatterAction drives outwards, spinning and fading, from where they sit in the whole picture.
class ShatterSprite : public engine::Sprite {
public:
    // Null when the picture can't be read.
    static ShatterSprite* create(const std::string& file);

    // Every fragment back in its place, at rest.
    void resetShatter();
    // Places the fragments where they are at the given progress (0 to 1) of a shatter.
    void updateShatter(float progress);

protected:
    ShatterSprite() = default;
    bool initShatter(const std::string& file);

private:
    // One piece: its sprite (a child), its place in the whole picture, where it flies and how it spins.
    struct Fragment {
        engine::Sprite* sprite = nullptr;
        engine::Vec2 origin;
        engine::Vec2 velocity;
        float spin = 0.0f;
    };

    std::vector<Fragment> m_Fragments;
};

} // namespace ens
