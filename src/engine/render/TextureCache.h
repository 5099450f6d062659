#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class Image;

// TextureCache loads each picture once and shares the texture. Names are looked up through FileUtils'
// search paths; the full path is the key. A picture that can't be read gives null and one log line
// naming the file, and is not tried again until removeAllTextures.
class TextureCache {
public:
    static TextureCache* getInstance();

    Texture2D* addImage(const std::string& filename);
    // A texture made from a picture already in memory, kept under the given key.
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& filename) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& filename);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    TextureCache() = default;
    std::string keyFor(const std::string& filename) const;
    // Makes a texture with init and keeps it under key; null (and a log line) when init fails.
    Texture2D* insert(const std::string& key, const std::function<bool(Texture2D&)>& init);

    std::map<std::string, RefPtr<Texture2D>> _textures;
    std::map<std::string, bool> _failed;
};

} // namespace engine
