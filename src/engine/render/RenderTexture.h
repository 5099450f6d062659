#pragma once

#include "engine/base/Color4F.h"
#include "engine/base/RefPtr.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class Renderer;
class Sprite;

// RenderTexture is a picture that the game draws into: between begin and end, whatever is visited with
// the same renderer lands in its texture instead of the window, with the texture's bottom left at the
// world origin and one texel per design unit. Its sprite child shows the result in the scene, the right
// way up. It also saves what it holds as a PNG.
class RenderTexture : public Node {
public:
    // Null when the GPU can't make the target.
    static RenderTexture* create(int width, int height);

    void begin(Renderer& renderer);
    void beginWithClear(Renderer& renderer, float r, float g, float b, float a);
    void end(Renderer& renderer);
    // Clears the texture at once (outside begin and end too).
    void clear(float r, float g, float b, float a);
    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const { return _target->getTexture(); }
    // What the texture holds, rows from the top, straight alpha.
    Image newImage() const;
    bool saveToFile(const std::string& path) const;

protected:
    RenderTexture() = default;

private:
    bool initWithSize(int width, int height);

    std::unique_ptr<RenderTarget> _target;
    Sprite* _sprite = nullptr; // a child
    bool _begun = false;
};

} // namespace engine
