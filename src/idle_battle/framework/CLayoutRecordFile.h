#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/framework/ImageResource.h"
#include "idle_battle/framework/SoundResource.h"

#include <deque>
#include <map>
#include <string>

// A layout-animation player that a screen's record file asks for: the timeline of a layout file,
// placed under a named node and started on a clip.
struct LayoutAnimationRecord {
    std::string name;
    std::string file;
    std::string parentName;
    engine::Vec2 position{0.0f, 0.0f};
    int32_t zOrder = 0;
    std::string clip;
    bool loop = false;
};

// Everything one screen's record file holds. The records live as long as this object (toggles keep
// pointers to theirs, so the scene keeps the whole set); the multimaps are keyed by the section keys
// of the file, which fix the order the builders handle them in.
struct LayoutRecords {
    std::deque<ImageResource> imageStore;
    std::deque<SoundResource> soundStore;
    std::multimap<std::string, ImageResource*> images;
    std::multimap<std::string, SoundResource*> sounds;
    // Label name -> string-table key of its text.
    std::map<std::string, std::string> labelTextKeys;
    std::deque<LayoutAnimationRecord> animations;
};

// Reads the record files of the idle-battle screens: "idle_layout/<scene name>.txt" in the game's
// resources, a plain text of sections, each "[image KEY]", "[sound KEY]" or "[timeline NAME]"
// followed by "field = value" lines. docs/idle-layout-records.md describes the format.
class CLayoutRecordFile {
public:
    static std::string pathForScene(const std::string& sceneName);
    // Reads the file of a scene; false with a reason when it is missing or malformed.
    static bool load(const std::string& sceneName, LayoutRecords& out, std::string& error);
    // Parses the text of a record file into out; false with the line and reason on the first fault.
    static bool parse(const std::string& text, LayoutRecords& out, std::string& error);
};
