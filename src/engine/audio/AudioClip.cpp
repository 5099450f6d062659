#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace engine {

namespace {

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

AudioClip::~AudioClip() {
    if (chunk_) {
        Mix_FreeChunk(chunk_);
    }
}

std::unique_ptr<AudioClip> AudioClip::load(const std::string& fullPath, bool withDevice, std::string& error) {
    std::unique_ptr<AudioClip> clip(new AudioClip());
    if (!withDevice) {
        return measure(fullPath, clip->duration_, error) ? std::move(clip) : nullptr;
    }
    clip->chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(fullPath.c_str(), "rb"), 1);
    if (!clip->chunk_) {
        error = Mix_GetError();
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    clip->duration_ = bytesPerSecond > 0 ? float(clip->chunk_->alen / bytesPerSecond) : 0.0f;
    return clip;
}

bool AudioClip::measure(const std::string& fullPath, float& seconds, std::string& error) {
    AVFormatContext* raw = nullptr;
    int status = avformat_open_input(&raw, fullPath.c_str(), nullptr, nullptr);
    if (status < 0) {
        error = ffmpegError(status);
        return false;
    }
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
