#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>

namespace engine {

// SpriteFrameCache names pieces of pictures. A frame name resolves whether it was loaded from a sheet or
// is a picture file: an unknown name is tried as a file (through FileUtils) and, when it exists, becomes
// a frame of the whole picture under that name.
//
// A sheet is a small XML file beside its picture:
//
//     <sheet texture="units.png">
//         <frame name="fox_run_0.png" x="0" y="0" w="96" h="80"/>
//         <frame name="gem.png" x="96" y="0" w="40" h="36" ox="0" oy="-2" ow="48" oh="48"/>
//     </sheet>
//
// "texture" is relative to the sheet's folder (the sheet's own name with ".png" when absent). x, y, w and
// h are the frame's rectangle in texels from the picture's top left. A trimmed frame adds the untrimmed
// size (ow, oh) and the offset of the trimmed part's centre from the untrimmed centre (ox, oy, y up).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Loads every frame of a sheet; false (with a log line naming file and line) when it can't.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    bool isSpriteFramesWithFileLoaded(const std::string& sheetFile) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // The frame of that name, or of the picture file of that name; null (one log line) when neither exists.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    bool hasSpriteFrame(const std::string& name) const { return _frames.count(name) != 0; }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& sheetFile);
    void removeSpriteFrames();
    // Drops the frames that nothing but the cache holds; a sheet that loses one counts as not loaded.
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;

    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::map<std::string, std::string> _frameSheet; // frame name -> the sheet it came from
    std::map<std::string, bool> _sheets;
};

} // namespace engine
