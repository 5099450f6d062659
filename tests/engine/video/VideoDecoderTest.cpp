/*
 * Opens small videos with VideoDecoder and checks the picture it returns for a given time. The
 * parameterised tests run the same checks on an MP4 and a WebM file, going forwards, backwards and
 * past the end. A picture is recognised by the colours in the middle of its quadrants, which tell
 * the first half second from the second. Absent and damaged files are tried without the fixture,
 * since its set-up demands that opening succeeds.
 */
#include "engine/video/VideoDecoder.h"
#include "engine/support/TempDir.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>

using engine::VideoDecoder;
using engine::VideoFrame;

namespace {

// The fixtures are 64 x 48 pixels, one second at 10 frames a second, made of four coloured quadrants
// (top-left, top-right, bottom-left, bottom-right). Frames 0 to 4 show pattern A, frames 5 to 9 pattern B.
using Rgb = std::array<int, 3>;
// All four quadrants change between the two patterns, so a wrong picture shows in each of them.
const std::array<Rgb, 4> kPatternA{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}};
const std::array<Rgb, 4> kPatternB{{{255, 255, 0}, {0, 0, 0}, {255, 0, 255}, {0, 255, 255}}};

std::string fixture(const char* name) {
    return std::string(ORVIK_TEST_DATA) + "/video/" + name;
}

::testing::AssertionResult shows(const VideoFrame* frame, const std::array<Rgb, 4>& pattern) {
    if (!frame) {
        return ::testing::AssertionFailure() << "no frame";
    }
    // A quadrant is 32 x 24, so these {x, y} points are its centres, away from the borders where
    // lossy compression mixes neighbouring colours.
    const int centres[4][2] = {{16, 12}, {48, 12}, {16, 36}, {48, 36}};
    for (int q = 0; q < 4; ++q) {
        // Rows follow each other without padding, at 4 bytes a pixel: quadrant 1 is read at (12 *
        // 64 + 48) * 4 = byte 3264.
        const uint8_t* pixel = &frame->rgba[(size_t(centres[q][1]) * frame->width + centres[q][0]) * 4];
        for (int c = 0; c < 3; ++c) {
            // Lossy compression shifts colours a little, so a channel may be off by 24; a wrong
            // pattern is off by 255 in some channel.
            if (std::abs(pixel[c] - pattern[q][c]) > 24) {
                return ::testing::AssertionFailure() << "quadrant " << q << " channel " << c << " is "
                                                     << int(pixel[c]) << " at time " << frame->time;
            }
        }
        if (pixel[3] != 255) {
            return ::testing::AssertionFailure() << "not opaque";
        }
    }
    return ::testing::AssertionSuccess();
}

class VideoDecoderTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(video.open(fixture(GetParam()))) << video.getError(); }
    VideoDecoder video;
};

} // namespace

TEST_P(VideoDecoderTest, DecodesEachPictureAtItsTime) {
    EXPECT_EQ(video.getWidth(), 64);
    EXPECT_EQ(video.getHeight(), 48);
    EXPECT_NEAR(video.getDuration(), 1.0, 0.02);
    struct Case {
        double t;
        const std::array<Rgb, 4>& pattern;
    } cases[] = {{0.0, kPatternA}, {0.25, kPatternA}, {0.49, kPatternA}, {0.5, kPatternB}, {0.95, kPatternB}};
    for (const Case& c : cases) {
        const VideoFrame* frame = video.frameAt(c.t);
        EXPECT_TRUE(shows(frame, c.pattern)) << "t = " << c.t;
        ASSERT_NE(frame, nullptr);
        // The picture for t is the latest one that has begun. At 0.49 that is frame 4 with time
        // 0.4, which lies between 0.39 and 0.49; the 1e-6 absorbs rounding.
        EXPECT_LE(frame->time, c.t + 1e-6);
        EXPECT_GT(frame->time, c.t - 0.1 - 1e-6);
        EXPECT_EQ(frame->rgba.size(), 64u * 48u * 4u);
    }
}

TEST_P(VideoDecoderTest, SeeksBothWaysAndReachesTheEnd) {
    EXPECT_TRUE(shows(video.frameAt(0.8), kPatternB));
    EXPECT_TRUE(shows(video.frameAt(0.1), kPatternA)) << "going back seeks";
    ASSERT_TRUE(video.seek(0.65));
    EXPECT_TRUE(shows(video.frameAt(0.65), kPatternB));
    ASSERT_TRUE(video.seek(0.0));
    const VideoFrame* first = video.frameAt(0.0);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->time, 0.0, 1e-6);
    EXPECT_FALSE(video.isEnded(0.5));
    EXPECT_TRUE(video.isEnded(1.0));
    EXPECT_TRUE(shows(video.frameAt(5.0), kPatternB)) << "past the end holds the last picture";
}

// "quadrants." has 10 characters, so what remains as the test name is mp4 or webm.
INSTANTIATE_TEST_SUITE_P(Formats, VideoDecoderTest, ::testing::Values("quadrants.mp4", "quadrants.webm"),
                         [](const auto& info) { return std::string(info.param).substr(10); });

TEST(VideoDecoderErrorTest, MissingOrBrokenFilesFailNamingTheFile) {
    enginetest::TempDir dir;
    // The length is given because the text starts with zero bytes, where a plain C string would
    // end: 4 bytes and 25 characters make 29. The literal is split because the f of ftyp is a
    // hexadecimal digit and would be read as part of the number before it.
    const std::string broken = dir.write("broken.mp4", std::string("\0\0\0\x18"
                                                                   "ftypmp42 this is no video",
                                                                   29));
    for (const std::string& path : {dir.path() + "absent.mp4", broken}) {
        VideoDecoder video;
        EXPECT_FALSE(video.open(path));
        EXPECT_FALSE(video.isOpen());
        EXPECT_NE(video.getError().find(path), std::string::npos) << video.getError();
        EXPECT_EQ(video.frameAt(0.0), nullptr);
        // With nothing open the video counts as ended even at time 0, so a loop that plays until
        // the end stops at once.
        EXPECT_TRUE(video.isEnded(0.0));
    }
}
