/*
 * Turns file names and in-memory pictures into shared GPU textures held in one process-wide map. A
 * request by file name becomes a key, is looked up among the loaded and the failed keys, and only
 * then is read, decoded and uploaded through insert. The returned pointers are borrowed: a caller
 * that keeps one across a removal must retain it.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GLView.h"
#include "engine/render/Image.h"

#include <utility>

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

// When the lookup gives an empty path, the name itself is the key, so a texture stored under an
// invented key can still be found by getTextureForKey.
std::string TextureCache::keyFor(const std::string& filename) const {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
    return path.empty() ? filename : path;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    if (filename.empty()) {
        return nullptr;
    }
    const std::string key = keyFor(filename);
    if (auto it = _textures.find(key); it != _textures.end()) {
        return it->second.get();
    }
    if (_failed.count(key) != 0) {
        return nullptr;
    }
    Image image;
    const Data bytes = FileUtils::getInstance()->getDataFromFile(key);
    const bool decoded = bytes.isNull()
                             ? image.initWithImageFile(key)
                             : image.initWithImageData(bytes.getBytes(), bytes.getSize(), filename);
    if (!decoded) {
        log("TextureCache: %s", image.getError().c_str());
        _failed[key] = true;
        return nullptr;
    }
    // Moving from the captured image is fine because insert calls init exactly once, before image
    // goes out of scope.
    return insert(key, [&image](Texture2D& texture) { return texture.initWithImage(std::move(image)); });
}

// The key is used as given, and if it is already taken the earlier texture is returned and image
// is ignored.
Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    if (auto it = _textures.find(key); it != _textures.end()) {
        return it->second.get();
    }
    return insert(key, [&image](Texture2D& texture) { return texture.initWithImage(image); });
}

Texture2D* TextureCache::insert(const std::string& key, const std::function<bool(Texture2D&)>& init) {
    auto* texture = new Texture2D();
    RefPtr<Texture2D> held(texture);
    // Drops the count from new, so held is the sole owner and frees the texture if init fails.
    // After a success the map's reference is the only one left, the count of 1 that
    // removeUnusedTextures looks for.
    texture->release();
    if (!init(*texture)) {
        log("TextureCache: cannot make a texture of \"%s\"", key.c_str());
        return nullptr;
    }
    texture->setPath(key);
    _textures[key] = held;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const {
    auto it = _textures.find(keyFor(filename));
    return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second.get() == texture) {
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& filename) {
    _textures.erase(keyFor(filename));
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Erasing invalidates the iterator, so the walk continues from the one erase returns.
        it = it->second->getReferenceCount() == 1 ? _textures.erase(it) : std::next(it);
    }
}

void TextureCache::removeAllTextures() {
    _textures.clear();
    _failed.clear();
}

} // namespace engine
