/*
 * Turns one media file into a mixer chunk whose samples already match the open device's rate,
 * channel count and sample format. FFmpeg picks the best audio stream; its packets go through the
 * codec, the decoded frames through the resampler, and the result is appended to one growing
 * block. Context owns the FFmpeg objects and Samples the block, so an early return frees both.
 * Codec and resampler are flushed, in that order, before the block passes to the chunk.
 */
#include "engine/audio/AudioFileDecoder.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <memory>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace engine {

namespace {

// Owns the FFmpeg objects of one decode. The free functions accept members that are still null, so
// the destructor cleans up after whichever step failed.
struct Context {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    ~Context() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The samples, in one block that the mixer chunk takes over. Reserved up front for the expected
// length, so that a long track is not copied as it grows.
class Samples {
public:
    Samples() = default;
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    ~Samples() { SDL_free(data_); }

    // Takes the total size wanted, not the extra. Growth adds at least a quarter plus 64 KiB, so
    // small requests rarely reallocate: a block of 624000 bytes asked for one more becomes 845536.
    // On failure the old block stays valid and owned.
    bool reserve(size_t bytes) {
        if (bytes <= capacity_) {
            return true;
        }
        const size_t capacity = std::max(bytes, capacity_ + capacity_ / 4 + 64 * 1024);
        void* grown = SDL_realloc(data_, capacity);
        if (grown == nullptr) {
            return false;
        }
        data_ = static_cast<Uint8*>(grown);
        capacity_ = capacity;
        return true;
    }
    Uint8* end() { return data_ + size_; }
    void grow(size_t bytes) { size_ += bytes; }
    size_t size() const { return size_; }
    // The block, trimmed to its samples; the caller frees it.
    Uint8* release() {
        // If trimming fails, the old block is still valid and is handed over untrimmed.
        if (void* trimmed = SDL_realloc(data_, size_)) {
            data_ = static_cast<Uint8*>(trimmed);
        }
        capacity_ = size_ = 0;
        return std::exchange(data_, nullptr);
    }

private:
    Uint8* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

} // namespace

Mix_Chunk* AudioFileDecoder::decode(const std::string& fullPath, std::string& error, float expectedSeconds) {
    int rate = 0;
    int channels = 0;
    Uint16 deviceFormat = 0;
    if (!Mix_QuerySpec(&rate, &deviceFormat, &channels)) {
        error = "no sound device";
        return nullptr;
    }
    const AVSampleFormat target = deviceFormat == AUDIO_F32SYS   ? AV_SAMPLE_FMT_FLT
                                  : deviceFormat == AUDIO_S32SYS ? AV_SAMPLE_FMT_S32
                                  : deviceFormat == AUDIO_S16SYS ? AV_SAMPLE_FMT_S16
                                                                 : AV_SAMPLE_FMT_NONE;
    if (target == AV_SAMPLE_FMT_NONE) {
        error = "the sound device uses a sample format this decoder does not write";
        return nullptr;
    }
    Context c;
    int status = avformat_open_input(&c.format, fullPath.c_str(), nullptr, nullptr);
    if (status < 0 || (status = avformat_find_stream_info(c.format, nullptr)) < 0) {
        error = ffmpegError(status);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(c.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) {
        error = "no sound track that can be decoded";
        return nullptr;
    }
    c.codec = avcodec_alloc_context3(decoder);
    if (!c.codec || avcodec_parameters_to_context(c.codec, c.format->streams[index]->codecpar) < 0 ||
        avcodec_open2(c.codec, decoder, nullptr) < 0) {
        error = "cannot open the sound decoder";
        return nullptr;
    }
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    status = swr_alloc_set_opts2(&c.resampler, &layout, target, rate, &c.codec->ch_layout,
                                 c.codec->sample_fmt, c.codec->sample_rate, 0, nullptr);
    if (status < 0 || (status = swr_init(c.resampler)) < 0) {
        error = "cannot convert the sound: " + ffmpegError(status);
        return nullptr;
    }

    const int frameBytes = channels * av_get_bytes_per_sample(target);
    Samples samples;
    // A quarter of a second to spare, for a length that the file's header gives only roughly.
    const double expected = std::max(0.0, double(expectedSeconds) + 0.25) * rate;
    // At 48000 Hz in 16-bit stereo, 3 expected seconds give 3.25 * 48000 = 156000 frames of 4
    // bytes, so 624000 bytes. With no expected length only the spare quarter second is reserved.
    bool enough = samples.reserve(size_t(expected) * size_t(frameBytes));
    auto convert = [&](const AVFrame* input) {
        // An upper bound that counts samples the resampler still holds back; the block is extended
        // by it, then grown only by what was really made. Once memory has run out, later frames
        // are skipped.
        const int room = swr_get_out_samples(c.resampler, input ? input->nb_samples : 0);
        if (room <= 0 || !enough) {
            return;
        }
        enough = samples.reserve(samples.size() + size_t(room) * size_t(frameBytes));
        if (!enough) {
            return;
        }
        // Taken after reserve, which may have moved the block.
        uint8_t* out = samples.end();
        const int made = swr_convert(c.resampler, &out, room,
                                     input ? const_cast<const uint8_t**>(input->extended_data) : nullptr,
                                     input ? input->nb_samples : 0);
        samples.grow(size_t(std::max(made, 0)) * size_t(frameBytes));
    };
    auto drain = [&] {
        // One packet can yield several frames or none, so this reads until the codec has no more
        // to give.
        while (avcodec_receive_frame(c.codec, c.frame) == 0) {
            convert(c.frame);
            av_frame_unref(c.frame);
        }
    };
    while (av_read_frame(c.format, c.packet) >= 0) {
        if (c.packet->stream_index == index && avcodec_send_packet(c.codec, c.packet) >= 0) {
            drain();
        }
        av_packet_unref(c.packet);
    }
    // A null packet ends the input and makes the codec give up frames it delayed. Only then is the
    // resampler emptied, or the last sounds would be cut off.
    avcodec_send_packet(c.codec, nullptr);
    drain();
    convert(nullptr);
    if (!enough) {
        error = "out of memory";
        return nullptr;
    }
    if (samples.size() == 0) {
        error = "the sound track holds no sound";
        return nullptr;
    }
    const auto length = Uint32(samples.size());
    Uint8* bytes = samples.release();
    // The chunk points at these bytes without copying them, so on failure they are still ours to
    // free.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, length);
    if (!chunk) {
        SDL_free(bytes);
        error = Mix_GetError();
        return nullptr;
    }
    // Mix_FreeChunk frees the samples with the chunk, which the analyser cannot see.
    chunk->allocated = 1; // NOLINT(clang-analyzer-unix.Malloc)
    return chunk;
}

} // namespace engine
