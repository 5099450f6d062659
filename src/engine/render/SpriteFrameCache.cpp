/*
 * Resolves names to frames, reading whole sheets on request and wrapping single pictures on
 * demand. Three maps work together: one holds the frames, one remembers which sheet a frame came
 * from and one lists the loaded sheets. Loading a sheet fills all three, and removal uses the
 * second to find a sheet's frames or to mark their sheet as not loaded. Wrapping a picture adds no
 * sheet entry.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <pugixml.hpp>

#include <filesystem>

namespace engine {

namespace {

// Keeps the slash so that a file name can be appended directly: "ui/units.xml" gives "ui/", and a
// bare file name gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// 1-based line of a byte offset, for error messages.
int lineAt(const std::string& text, ptrdiff_t offset) {
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < ptrdiff_t(text.size()); ++i) {
        line += text[size_t(i)] == '\n';
    }
    return line;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(sheetFile);
    if (path.empty()) {
        files->reportMissing(sheetFile);
    }
    const std::string text = path.empty() ? std::string() : files->getStringFromFile(path);
    if (text.empty()) {
        log("SpriteFrameCache: sheet \"%s\" not found", sheetFile.c_str());
        return false;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        log("SpriteFrameCache: %s:%d: %s", sheetFile.c_str(), lineAt(text, parsed.offset),
            parsed.description());
        return false;
    }
    const pugi::xml_node sheet = doc.child("sheet");
    if (!sheet) {
        log("SpriteFrameCache: %s:1: no <sheet> element", sheetFile.c_str());
        return false;
    }
    std::string textureName = sheet.attribute("texture").as_string();
    if (textureName.empty()) {
        textureName = std::filesystem::path(sheetFile).stem().string() + ".png";
    }
    // The folder comes from the resolved path, not from the name passed in, so the picture is
    // looked for beside the sheet that was really found.
    Texture2D* texture = TextureCache::getInstance()->addImage(folderOf(path) + textureName);
    if (texture == nullptr) {
        log("SpriteFrameCache: %s: its picture \"%s\" can't be read", sheetFile.c_str(), textureName.c_str());
        return false;
    }
    for (const pugi::xml_node frame : sheet.children("frame")) {
        const std::string name = frame.attribute("name").as_string();
        const Rect rect(frame.attribute("x").as_float(), frame.attribute("y").as_float(),
                        frame.attribute("w").as_float(), frame.attribute("h").as_float());
        // A missing attribute reads as 0, so a frame without w or h fails the size test. The far
        // edges may touch the picture's border: x 96 with w 40 needs a picture at least 136 texels
        // wide.
        const bool inside = rect.getMinX() >= 0 && rect.getMinY() >= 0 && rect.size.width > 0 &&
                            rect.size.height > 0 && rect.getMaxX() <= float(texture->getPixelsWide()) &&
                            rect.getMaxY() <= float(texture->getPixelsHigh());
        if (name.empty() || !inside) {
            log("SpriteFrameCache: %s:%d: frame \"%s\" has no name or lies outside its picture",
                sheetFile.c_str(), lineAt(text, frame.offset_debug()), name.c_str());
            // A bad frame is skipped and the others still load, so the sheet counts as loaded and
            // the result is true.
            continue;
        }
        // Without ow and oh the original size is the rectangle's own, and ox and oy fall back to
        // 0, which describes an untrimmed frame.
        const Size original(frame.attribute("ow").as_float(rect.size.width),
                            frame.attribute("oh").as_float(rect.size.height));
        const Vec2 offset(frame.attribute("ox").as_float(), frame.attribute("oy").as_float());
        addSpriteFrame(SpriteFrame::createWithTexture(texture, rect, offset, original), name);
        _frameSheet[name] = sheetFile;
    }
    _sheets[sheetFile] = true;
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheetFile) const {
    return _sheets.count(sheetFile) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame != nullptr) {
        _frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    if (auto it = _frames.find(name); it != _frames.end()) {
        // The map keeps its reference, so a caller that needs the frame beyond its removal from
        // the cache must retain it.
        return it->second.get();
    }
    // The texture cache has already logged why a picture of that name can't be had.
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (texture == nullptr) {
        return nullptr;
    }
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
    // Storing the frame lets the next lookup of this name end at the map.
    addSpriteFrame(frame, name);
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
    _frameSheet.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile) {
    for (auto it = _frameSheet.begin(); it != _frameSheet.end();) {
        if (it->second == sheetFile) {
            // The frame goes first because its name is read from the entry that the next line
            // erases.
            _frames.erase(it->first);
            it = _frameSheet.erase(it);
        } else {
            ++it;
        }
    }
    _sheets.erase(sheetFile);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = _frames.begin(); it != _frames.end();) {
        // A count of 1 is the map's own reference.
        if (it->second->getReferenceCount() > 1) {
            ++it;
            continue;
        }
        if (auto sheet = _frameSheet.find(it->first); sheet != _frameSheet.end()) {
            // Forgetting the sheet makes isSpriteFramesWithFileLoaded return false, so a caller
            // can tell that it needs loading again. The sheet's other frames stay usable.
            _sheets.erase(sheet->second);
            _frameSheet.erase(sheet);
        }
        it = _frames.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _frameSheet.clear();
    _sheets.clear();
}

} // namespace engine
