/*
 * Turns a sound file into a mixer chunk, or just its length when there is no device. Loading
 * chooses between measuring alone, decoding at once, and measuring first with a worker thread
 * decoding afterwards. The worker hands back its result through decoding_, and chunk_ and
 * duration_ are changed by whoever collects it, in isReady or the destructor, so the worker never
 * writes to the clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFileDecoder.h"
#include "engine/base/Log.h"

#include <SDL_mixer.h>
#include <chrono>
#include <filesystem>

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine {

namespace {

struct FormatCloser {
    // The function takes the pointer's address and sets it to null, which here affects just the
    // local copy.
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

AudioClip::~AudioClip() {
    // Waits for a running decode and takes over its chunk, which would otherwise have no owner to
    // free it.
    if (decoding_.valid()) {
        chunk_ = decoding_.get().first;
    }
    if (chunk_) {
        Mix_FreeChunk(chunk_);
    }
}

AudioClip::Decoded AudioClip::decodeLarge(const std::string& fullPath, float seconds) {
    // A long track goes through FFmpeg first, which writes it into one block of its measured length;
    // the mixer's own decoders would hold it twice while they convert it.
    std::string error;
    if (Mix_Chunk* chunk = AudioFileDecoder::decode(fullPath, error, seconds)) {
        return {chunk, ""};
    }
    // The final 1 makes the mixer close the file handle, on failure too.
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(fullPath.c_str(), "rb"), 1)) {
        return {chunk, ""};
    }
    return {nullptr, error + "; " + Mix_GetError()};
}

AudioClip::Decoded AudioClip::decode(const std::string& fullPath) {
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(fullPath.c_str(), "rb"), 1)) {
        return {chunk, ""};
    }
    // The mixer knows the common sound formats; anything else (the sound of a video) goes through FFmpeg.
    const std::string mixerError = Mix_GetError();
    // The mixer's message is already copied, so a later error cannot replace it before both are
    // joined.
    std::string error;
    if (Mix_Chunk* chunk = AudioFileDecoder::decode(fullPath, error)) {
        return {chunk, ""};
    }
    return {nullptr, mixerError + "; " + error};
}

// Divides the byte count by the open device's byte rate: at 44100 Hz, 16-bit stereo, 352800 bytes
// last 2 seconds. With no open device the rate stays zero and the result is 0.
float AudioClip::lengthOf(const Mix_Chunk* chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? float(chunk->alen / bytesPerSecond) : 0.0f;
}

std::unique_ptr<AudioClip> AudioClip::load(const std::string& fullPath, bool withDevice, std::string& error) {
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->path_ = fullPath;
    std::error_code unknown;
    const auto size = std::filesystem::file_size(fullPath, unknown);
    // A failed size query returns a huge number, so the error code is tested before the size is
    // trusted to mean a large file.
    const bool background = withDevice && !unknown && size > uintmax_t(kBackgroundBytes);
    if (!withDevice || background) {
        if (!measure(fullPath, clip->duration_, error)) {
            return nullptr;
        }
        if (background) {
            // The async policy forces a real thread; a deferred task would never report ready to
            // the poll in isReady. The arguments are copied into the task.
            clip->decoding_ =
                std::async(std::launch::async, &AudioClip::decodeLarge, fullPath, clip->duration_);
        }
        return clip;
    }
    auto [chunk, reason] = decode(fullPath);
    if (!chunk) {
        error = reason;
        return nullptr;
    }
    clip->chunk_ = chunk;
    clip->duration_ = lengthOf(chunk);
    return clip;
}

bool AudioClip::isReady() {
    if (!decoding_.valid()) {
        return true;
    }
    if (decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    // Taking the result leaves the future invalid, so later calls return true at the first test.
    auto [chunk, reason] = decoding_.get();
    chunk_ = chunk;
    if (chunk_) {
        duration_ = lengthOf(chunk_);
    } else {
        // It measured well but does not decode: it plays silently for its length.
        log("AudioEngine: cannot decode sound file %s: %s", path_.c_str(), reason.c_str());
    }
    return true;
}

bool AudioClip::measure(const std::string& fullPath, float& seconds, std::string& error) {
    AVFormatContext* raw = nullptr;
    int status = avformat_open_input(&raw, fullPath.c_str(), nullptr, nullptr);
    if (status < 0) {
        error = ffmpegError(status);
        return false;
    }
    // Ownership starts here because a failed open has already freed the context.
    std::unique_ptr<AVFormatContext, FormatCloser> context(raw);
    status = avformat_find_stream_info(context.get(), nullptr);
    if (status < 0) {
        error = ffmpegError(status);
        return false;
    }
    const int index = av_find_best_stream(context.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
        error = "no audio track";
        return false;
    }
    const AVStream* stream = context->streams[index];
    if (stream->duration != AV_NOPTS_VALUE) {
        // The stream counts in its own time base: 441000 ticks of 1/44100 second are 10 seconds.
        // The container's length is the fallback.
        seconds = float(stream->duration * av_q2d(stream->time_base));
    } else if (context->duration != AV_NOPTS_VALUE) {
        seconds = float(context->duration / double(AV_TIME_BASE));
    } else {
        error = "length unknown";
        return false;
    }
    return true;
}

} // namespace engine
