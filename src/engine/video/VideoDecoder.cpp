/*
 * Reads a video file through FFmpeg and keeps two converted pictures: the one on screen and the
 * one after it. open() builds a Stream and decodes the first picture; frameAt() then either moves
 * the pair forward or, for an earlier time, seeks and decodes up to it. Packets flow from feed()
 * to the codec, and decode() takes pictures out and converts them to RGBA. Errors are noted in the
 * Stream and copied, with the file's path, into the decoder's own message.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/files/FileUtils.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

// One microsecond of tolerance, so that rounding in the timestamp arithmetic does not make a
// picture seem later than the moment it is due.
constexpr double kEpsilon = 1e-6;

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

// The open file with its demuxer, picture decoder and converter, and the two frames around the clock:
// the one on screen and the one decoded ahead of it.
struct VideoDecoder::Stream {
    // The pointers start as null because open() can give up halfway; the destructor's free
    // functions accept null, so a partly built Stream is released the same way as a full one.
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int index = -1;
    bool sound = false;
    AVRational timeBase{1, 1};
    int64_t startPts = 0;
    double duration = 0.0;
    // Stands for 25 pictures a second until open() finds a usable rate in the file.
    double frameDuration = 0.04;

    bool flushing = false; // the demuxer is done; the decoder gives out what it still holds
    bool drained = false;  // the decoder has nothing more
    VideoFrame current;
    VideoFrame next;
    bool hasCurrent = false;
    bool hasNext = false;
    std::string error;

    ~Stream() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Seconds from the start of the track. With a time base of 1/90000 and startPts 9000, a pts of
    // 12000 gives 3000/90000, about 0.033. A picture without a timestamp is placed one frame
    // duration after the previous one, and a time before the start becomes 0.
    double timeOf(const AVFrame* picture, double previous) const {
        const int64_t pts =
            picture->best_effort_timestamp != AV_NOPTS_VALUE ? picture->best_effort_timestamp : picture->pts;
        if (pts == AV_NOPTS_VALUE) {
            return previous + frameDuration;
        }
        return std::max(0.0, double(pts - startPts) * av_q2d(timeBase));
    }

    bool convert(VideoFrame& out, double previous) {
        // Gives back the same context while size and pixel format stay the same, and replaces it
        // when they change, so a track may change its picture size midway.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format),
                                      frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                      nullptr, nullptr);
        if (!scaler) {
            error = "cannot convert its pictures";
            return false;
        }
        // The colour matrix and range come from the picture, with a default matrix if it names
        // none. The output is full range; 0 leaves brightness alone, and 1 << 16 is 1.0 in fixed
        // point for contrast and saturation.
        const int space = frame->colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : frame->colorspace;
        const int* coefficients = sws_getCoefficients(space);
        sws_setColorspaceDetails(scaler, coefficients, frame->color_range == AVCOL_RANGE_JPEG, coefficients,
                                 1, 0, 1 << 16, 1 << 16);
        out.width = frame->width;
        out.height = frame->height;
        out.time = timeOf(frame, previous);
        // Rows are packed without padding, width * 4 bytes each. The cast comes first so that the
        // product is computed in size_t.
        out.rgba.resize(size_t(out.width) * out.height * 4);
        uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {out.width * 4, 0, 0, 0};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        return true;
    }

    // Decodes the next picture in file order; false at the end of the track or on an error.
    bool decode(VideoFrame& out, double previous) {
        // A decoder may need several packets before it gives a picture, so EAGAIN leads to feed()
        // and another try. After a false result, an empty error means the track simply ended.
        while (!drained) {
            const int received = avcodec_receive_frame(codec, frame);
            if (received == 0) {
                const bool ok = convert(out, previous);
                av_frame_unref(frame);
                return ok;
            }
            if (received == AVERROR_EOF) {
                drained = true;
                break;
            }
            if (received != AVERROR(EAGAIN)) {
                error = "cannot decode a picture: " + ffmpegError(received);
                return false;
            }
            if (!feed()) {
                return false;
            }
        }
        return false;
    }

    // Hands the decoder the next packet of the picture track, or the end of the stream.
    bool feed() {
        // The decoder was already told that the input is over and still asks for more, so nothing
        // is left to give it.
        if (flushing) {
            drained = true;
            return false;
        }
        for (;;) {
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                flushing = true;
                // A null packet starts draining: pictures the codec held back for reordering still
                // come out through decode().
                avcodec_send_packet(codec, nullptr);
                return true;
            }
            if (packet->stream_index != index) {
                // Each packet read holds a reference that must be dropped before the next read,
                // also for sound and other tracks.
                av_packet_unref(packet);
                continue;
            }
            const int sent = avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            // A packet with invalid data is passed over and decoding goes on with the next one;
            // other failures stop it.
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
                error = "cannot decode a packet: " + ffmpegError(sent);
                return false;
            }
            return true;
        }
    }

    // Moves the clock forward to t: the latest picture whose time is not after t becomes current.
    void advanceTo(double t) {
        if (!hasCurrent) {
            // With minus one frame duration as the previous time, a first picture without a
            // timestamp lands on 0. The first picture becomes current even if its time is after t.
            hasCurrent = decode(current, -frameDuration);
            if (!hasCurrent) {
                return;
            }
        }
        // With pictures every 0.04 s, current at 0 and t = 0.10, the loop steps to 0.04 and 0.08,
        // then keeps 0.12 as next. At the end of the track the last picture stays current.
        for (;;) {
            if (!hasNext) {
                hasNext = decode(next, current.time);
                if (!hasNext) {
                    return;
                }
            }
            if (next.time > t + kEpsilon) {
                return;
            }
            // Swapping exchanges the pixel buffers instead of copying them, and the old one is
            // filled again by the next decode.
            std::swap(current, next);
            hasNext = false;
        }
    }

    // The backward flag lands on a key frame at or before the target, since later pictures build
    // on it; advanceTo() then decodes up to t. The codec must be flushed and the end flags
    // cleared, or pictures from the old position would mix in and a finished track would stay
    // finished.
    bool seekTo(double t) {
        const int64_t target = startPts + int64_t(t / av_q2d(timeBase));
        const int status = av_seek_frame(format, index, target, AVSEEK_FLAG_BACKWARD);
        if (status < 0) {
            error = "cannot seek: " + ffmpegError(status);
            return false;
        }
        avcodec_flush_buffers(codec);
        flushing = drained = false;
        hasCurrent = hasNext = false;
        advanceTo(t);
        return hasCurrent;
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::fail(const std::string& what) {
    // Uses path_, so open() sets that first. The result is false so that open() can return it
    // directly.
    error_ = "video " + path_ + ": " + what;
    stream_.reset();
    return false;
}

bool VideoDecoder::open(const std::string& filePath) {
    close();
    path_ = filePath;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(filePath);
    if (fullPath.empty() || !FileUtils::getInstance()->isFileExist(fullPath)) {
        FileUtils::getInstance()->reportMissing(filePath);
        return fail("file not found");
    }
    // Held locally until set up, so an early return frees whatever was opened and leaves the
    // decoder closed.
    auto stream = std::make_unique<Stream>();
    int status = avformat_open_input(&stream->format, fullPath.c_str(), nullptr, nullptr);
    if (status < 0) {
        return fail("cannot read the file: " + ffmpegError(status));
    }
    status = avformat_find_stream_info(stream->format, nullptr);
    if (status < 0) {
        return fail("cannot read the file: " + ffmpegError(status));
    }
    const AVCodec* decoder = nullptr;
    stream->index = av_find_best_stream(stream->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream->index < 0 || !decoder) {
        return fail("no picture track that can be decoded");
    }
    stream->sound = av_find_best_stream(stream->format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    const AVStream* track = stream->format->streams[stream->index];
    stream->codec = avcodec_alloc_context3(decoder);
    if (!stream->codec || avcodec_parameters_to_context(stream->codec, track->codecpar) < 0) {
        return fail("cannot set up the decoder");
    }
    status = avcodec_open2(stream->codec, decoder, nullptr);
    if (status < 0) {
        return fail("cannot open the decoder: " + ffmpegError(status));
    }
    stream->packet = av_packet_alloc();
    stream->frame = av_frame_alloc();
    stream->timeBase = track->time_base;
    stream->startPts = track->start_time != AV_NOPTS_VALUE ? track->start_time : 0;
    // The track counts in its own time base, the container in AV_TIME_BASE units. If neither is
    // known the duration stays 0 and getDuration() estimates it.
    if (track->duration != AV_NOPTS_VALUE) {
        stream->duration = double(track->duration) * av_q2d(track->time_base);
    } else if (stream->format->duration != AV_NOPTS_VALUE) {
        stream->duration = double(stream->format->duration) / AV_TIME_BASE;
    }
    const AVRational rate = track->avg_frame_rate.num ? track->avg_frame_rate : track->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) {
        // The inverse of the rate: 30000/1001 pictures a second gives about 0.0334 s.
        stream->frameDuration = av_q2d(av_inv_q(rate));
    }
    stream_ = std::move(stream);
    // Decoding one picture now means that a successful open() has something to show.
    stream_->advanceTo(0.0);
    if (!stream_->hasCurrent) {
        return fail(stream_->error.empty() ? "no picture in the file" : stream_->error);
    }
    error_.clear();
    return true;
}

void VideoDecoder::close() {
    stream_.reset();
}

bool VideoDecoder::isOpen() const {
    return stream_ != nullptr;
}

bool VideoDecoder::hasSoundTrack() const {
    return stream_ && stream_->sound;
}

int VideoDecoder::getWidth() const {
    return stream_ ? stream_->codec->width : 0;
}

int VideoDecoder::getHeight() const {
    return stream_ ? stream_->codec->height : 0;
}

double VideoDecoder::getDuration() const {
    if (!stream_) {
        return 0.0;
    }
    // The estimate is the end of the current picture, so it moves on as decoding advances.
    return stream_->duration > 0 ? stream_->duration : stream_->current.time + stream_->frameDuration;
}

const VideoFrame* VideoDecoder::frameAt(double t) {
    if (!stream_) {
        return nullptr;
    }
    t = std::clamp(t, 0.0, getDuration());
    // Only a time before the current picture needs a seek; going forward just decodes.
    if (stream_->hasCurrent && t + kEpsilon < stream_->current.time) {
        seek(t);
    } else {
        stream_->advanceTo(t);
    }
    if (!stream_->error.empty()) {
        error_ = "video " + path_ + ": " + stream_->error;
    }
    // Points into the stream: a later frameAt() or seek() can change the picture behind it, and
    // close() or open() ends its life.
    return stream_->hasCurrent ? &stream_->current : nullptr;
}

bool VideoDecoder::seek(double t) {
    if (!stream_) {
        return false;
    }
    if (!stream_->seekTo(std::clamp(t, 0.0, getDuration()))) {
        error_ = "video " + path_ + ": " + stream_->error;
        return false;
    }
    return true;
}

bool VideoDecoder::isEnded(double t) const {
    if (!stream_) {
        // A closed decoder counts as ended, so a caller waiting for the end does not wait forever.
        return true;
    }
    return t + kEpsilon >= getDuration();
}

} // namespace engine
