#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One decoded picture: RGBA bytes, top row first, and the time in seconds from which it is shown.
struct VideoFrame {
    int width = 0;
    int height = 0;
    double time = 0.0;
    std::vector<uint8_t> rgba;
};

// VideoDecoder turns the picture track of a video file (".mp4" with H.264, or WebM with VP8/VP9) into RGBA
// frames for the time the player asks for. Asking for a later time decodes forward and skips the pictures
// in between; asking for an earlier one seeks. The sound track is left to the audio engine. A file that is
// missing or cannot be decoded makes open() fail with a message naming the file.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens a resource name or absolute path; closes any earlier file first.
    bool open(const std::string& filePath);
    void close();
    bool isOpen() const;
    const std::string& getError() const { return error_; }
    const std::string& getFilePath() const { return path_; }

    int getWidth() const;
    int getHeight() const;
    // Whether the file also carries a sound track (which the decoder itself does not play).
    bool hasSoundTrack() const;
    // Length of the picture track in seconds (0 when closed).
    double getDuration() const;

    // The frame shown at time t, or null when none can be had (closed, or an error while decoding).
    const VideoFrame* frameAt(double t);
    // Jumps to time t (clamped to the video); the next frameAt(t) gives the frame shown there.
    bool seek(double t);
    // True once t is at or past the end of the video.
    bool isEnded(double t) const;

private:
    struct Stream;
    bool fail(const std::string& what);

    std::unique_ptr<Stream> stream_;
    std::string path_;
    std::string error_;
};

} // namespace engine
