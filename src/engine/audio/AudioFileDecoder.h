#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

// AudioFileDecoder reads the sound track of any file FFmpeg understands (the sound of a video, or a format
// the mixer has no decoder for) into a mixer chunk in the open device's format.
class AudioFileDecoder {
public:
    // A chunk that owns its samples, or null with the reason in error. Needs an open device. With the
    // length the file is expected to last, its samples are held in one block from the start.
    static Mix_Chunk* decode(const std::string& fullPath, std::string& error, float expectedSeconds = 0.0f);
};

} // namespace engine
