/*
 * Keeps one program-wide map of atlases and a generation counter that tells labels when their
 * layout is out of date. getFontAtlas turns design units into whole pixels before it builds the
 * key, so requests that round alike share an atlas. Labels store the counter when they load
 * atlases and compare it later.
 */
#include "engine/text/FontCache.h"

#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"

#include <cmath>
#include <map>

namespace engine {

namespace {

struct CacheState {
    std::map<std::string, RefPtr<FontAtlas>> atlases;
    float contentScale = 1;
    unsigned generation = 1;
};

CacheState& state() {
    static CacheState cache;
    return cache;
}

} // namespace

FontAtlas* FontCache::getFontAtlas(const std::string& fontFile, float designSize, float outline, bool bold,
                                   float blur) {
    CacheState& cache = state();
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty()) {
        FileUtils::getInstance()->reportMissing(fontFile);
        path = fontFile;
    }
    // At scale 1.5, size 13 gives 19.5 and so 20 pixels. A positive outline or blur keeps at least
    // 1, so rounding can't switch it off.
    const float pixels = std::max(1.0f, std::round(designSize * cache.contentScale));
    const float outlinePixels = outline > 0 ? std::max(1.0f, std::round(outline * cache.contentScale)) : 0.0f;
    const int blurPixels = blur > 0 ? std::max(1, int(std::lround(blur * cache.contentScale))) : 0;
    const std::string key = path + "|" + std::to_string(int(pixels)) + "|" +
                            std::to_string(int(outlinePixels)) + (bold ? "|b" : "|r") +
                            std::to_string(blurPixels);
    auto it = cache.atlases.find(key);
    if (it == cache.atlases.end()) {
        // A failure is remembered as null so that a missing font is reported once, not every frame.
        FontAtlas* atlas = FontAtlas::create(path, pixels, outlinePixels, bold, blurPixels);
        it = cache.atlases.emplace(key, atlas).first;
        if (atlas != nullptr) {
            // The map holds the atlas now, so the reference from create is dropped.
            atlas->release();
        }
    }
    return it->second.get();
}

void FontCache::setContentScale(float scale) {
    CacheState& cache = state();
    if (scale > 0 && std::fabs(scale - cache.contentScale) > 1e-4f) {
        cache.contentScale = scale;
        ++cache.generation;
    }
}

float FontCache::getContentScale() {
    return state().contentScale;
}

unsigned FontCache::getGeneration() {
    return state().generation;
}

void FontCache::purge() {
    // This forgets failures too, so a missing font is tried again.
    state().atlases.clear();
    ++state().generation;
}

void FontCache::removeUnusedAtlases() {
    // A count of 1 is the map's own reference.
    std::erase_if(state().atlases,
                  [](const auto& entry) { return entry.second && entry.second->getReferenceCount() == 1; });
}

void FontCache::relayoutLabels() {
    ++state().generation;
}

} // namespace engine
