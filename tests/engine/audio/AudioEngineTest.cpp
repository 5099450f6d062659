/*
 * Runs the audio engine with clips written on the spot, once with SDL's dummy driver and once with
 * a driver that cannot be opened, and expects the same behaviour of both. A play is known by its
 * id; the fixture records each finish callback, and the tests advance update() frame by frame
 * until an end has arrived or enough time has passed to show that none will. A natural end reports
 * once, while stopping or uncaching a play reports nothing; in all these cases the id then answers
 * with State::ERROR.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using engine::AudioEngine;
using State = engine::AudioEngine::AudioState;
using enginetest::TempDir;

namespace {

// A 16-bit mono PCM wave file of the given length, a quiet square wave.
std::string waveFile(double seconds, int rate = 44100) {
    const uint32_t samples = uint32_t(seconds * rate);
    std::string data;
    for (uint32_t i = 0; i < samples; ++i) {
        // Flips every 50 samples, a period of 100, which is 441 Hz at the default rate.
        const int16_t value = (i / 50) % 2 ? 2000 : -2000;
        data.append(reinterpret_cast<const char*>(&value), 2);
    }
    // Copies the value in the byte order of the machine; RIFF wants the low byte first, so this
    // relies on a little-endian host.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The size after RIFF leaves out the first 8 bytes of the file: 44 bytes of header less 8 make
    // 36, plus the samples. The format chunk then says PCM, one channel, the rate, rate * 2 bytes
    // a second, 2 bytes a sample and 16 bits.
    return "RIFF" + u32(36 + uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
           u32(rate * 2) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

struct Finish {
    int id;
    std::string path;
};

class AudioEngineTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // A driver that does not exist stands for a machine without a sound device.
        ::setenv("SDL_AUDIODRIVER", device() ? "dummy" : "no-such-driver", 1);
        short_ = dir.write("short.wav", waveFile(0.25));
        long_ = dir.write("long.wav", waveFile(4.0));
        // The driver has to be chosen before this call, since SDL reads the variable when it opens
        // the sound. Without a device the answer is false, yet plays still run and end, timed by
        // update().
        ASSERT_EQ(AudioEngine::lazyInit(), device());
    }
    void TearDown() override { AudioEngine::end(); }
    bool device() const { return GetParam(); }

    int playRecorded(const std::string& path, bool loop = false) {
        const int id = AudioEngine::play2d(path, loop, 0.5f);
        AudioEngine::setFinishCallback(id, [this](int audioId, const std::string& p) {
            finished.push_back({audioId, p});
        });
        return id;
    }
    // Frames of 1/60 s until the predicate holds or the frames have run (3 s by default).
    template <typename Pred> void runFrames(Pred done, int frames = 180) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            // With the dummy driver sound takes real time, so the loop has to wait; without a
            // device only the time given to update() counts.
            if (device()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            }
            AudioEngine::update(1.0f / 60);
        }
    }

    TempDir dir;
    std::string short_, long_;
    std::vector<Finish> finished;
};

} // namespace

TEST_P(AudioEngineTest, MusicAndEffectsShareOneIdSpaceAndEndNaturallyOnce) {
    const int music = playRecorded(long_, true);
    const int second = playRecorded(long_);
    const int effect = playRecorded(short_);
    EXPECT_NE(music, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(music, second);
    EXPECT_NE(second, effect);
    EXPECT_EQ(AudioEngine::getState(effect), State::PLAYING);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), 0.5f);
    EXPECT_NEAR(AudioEngine::getDuration(effect), 0.25f, 0.01f);

    AudioEngine::update(0.0f);
    EXPECT_TRUE(finished.empty()) << "nothing ends at once";
    runFrames([&] { return !finished.empty(); });
    ASSERT_EQ(finished.size(), 1u);
    // It is the only one that can end here: the music loops, and the second play lasts 4 s, more
    // than the 3 s of frames.
    EXPECT_EQ(finished[0].id, effect);
    EXPECT_EQ(finished[0].path, short_);
    EXPECT_EQ(AudioEngine::getState(effect), State::ERROR);
    EXPECT_EQ(AudioEngine::getState(music), State::PLAYING);
    EXPECT_EQ(AudioEngine::getState(second), State::PLAYING);
}

TEST_P(AudioEngineTest, StopReportsNoEndAndPauseHoldsTheClip) {
    const int stopped = playRecorded(short_);
    const int paused = playRecorded(short_);
    AudioEngine::stop(stopped);
    AudioEngine::pause(paused);
    EXPECT_EQ(AudioEngine::getState(stopped), State::ERROR);
    EXPECT_EQ(AudioEngine::getState(paused), State::PAUSED);
    // 0.75 s is three times the clip's length, so an end would have come by now if either play
    // were still running.
    runFrames([] { return false; }, 45);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(AudioEngine::getState(paused), State::PAUSED);

    AudioEngine::resume(paused);
    runFrames([&] { return !finished.empty(); });
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, paused);

    const int a = playRecorded(long_);
    const int b = playRecorded(long_);
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(a), State::PAUSED);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(b), State::PLAYING);
    AudioEngine::stopAll();
    runFrames([] { return false; }, 45);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_P(AudioEngineTest, LoopingRunsUntilSwitchedOffThenEndsAtThePassEnd) {
    const int id = playRecorded(short_, true);
    // Long enough for about three passes of 0.25 s, none of which may report an end.
    runFrames([] { return false; }, 45);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(AudioEngine::getState(id), State::PLAYING);
    AudioEngine::setLoop(id, false);
    EXPECT_FALSE(AudioEngine::isLoop(id));
    runFrames([&] { return !finished.empty(); });
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, id);
}

TEST_P(AudioEngineTest, ALargeClipIsMeasuredAtOnceAndPlaysWhenDecoded) {
    // Larger than the size that is decoded in the background.
    const std::string track = dir.write("track.wav", waveFile(1.6));
    const int id = playRecorded(track);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(id), State::PLAYING);
    EXPECT_NEAR(AudioEngine::getDuration(id), 1.6f, 0.01f);
    // The pause may arrive before the decoding is done and has to hold when the decoded clip is
    // ready.
    AudioEngine::pause(id);
    runFrames([] { return false; }, 30);
    EXPECT_EQ(AudioEngine::getState(id), State::PAUSED);
    EXPECT_NEAR(AudioEngine::getDuration(id), 1.6f, 0.01f)
        << "decoded whole, not cut at the block it was given";
    AudioEngine::resume(id);
    runFrames([&] { return !finished.empty(); }, 240);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, id);
}

TEST_P(AudioEngineTest, APlayMovedNearItsEndFinishesSooner) {
    const std::string second = dir.write("second.wav", waveFile(1.0));
    const int id = playRecorded(second);
    ASSERT_TRUE(AudioEngine::setCurrentTime(id, 0.8f));
    EXPECT_NEAR(AudioEngine::getCurrentTime(id), 0.8f, 0.05f);
    int frames = 0;
    // The comma expression counts each check; runFrames() checks before each frame, so on an end
    // the count is one more than the frames run.
    runFrames([&] { return ++frames, !finished.empty(); });
    ASSERT_EQ(finished.size(), 1u);
    // The remaining 0.2 s are 12 frames, and the bounds leave room for uneven timing; a start from
    // the top would need 60.
    EXPECT_GE(frames, 8) << "it still plays the rest";
    EXPECT_LE(frames, 36) << "it did not start again from the top";
    EXPECT_FALSE(AudioEngine::setCurrentTime(id, 0.0f)) << "an ended play is gone";
}

TEST_P(AudioEngineTest, TheSoundOfAVideoPlaysThroughFFmpeg) {
    // The fixture video carries a one-second sine tone in AAC, which the mixer cannot read by itself.
    const int id = playRecorded(std::string(ORVIK_TEST_DATA) + "/video/quadrants.mp4");
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NEAR(AudioEngine::getDuration(id), 1.0f, 0.05f);
    runFrames([&] { return !finished.empty(); });
    EXPECT_EQ(finished.size(), 1u);
}

TEST_P(AudioEngineTest, MissingOrBrokenSoundsGiveOneErrorNamingTheFile) {
    const std::string broken = dir.write("broken.wav", "RIFF....WAVEfmt this is not a sound");
    struct Case {
        std::string path;
        const char* named;
    } cases[] = {{dir.path() + "absent.ogg", "absent.ogg"}, {broken, "broken.wav"}};
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(AudioEngine::play2d(c.path), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_FALSE(AudioEngine::preload(c.path));
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.named), std::string::npos) << log;
        // First and last occurrence being the same means the name is logged once, although both
        // play2d() and preload() failed on it. The check before is needed, as two misses would be
        // equal too.
        EXPECT_EQ(log.find(c.named), log.rfind(c.named)) << "reported once: " << log;
    }
    EXPECT_TRUE(AudioEngine::preload(short_));
    AudioEngine::uncacheAll();
    EXPECT_NE(AudioEngine::play2d(short_), AudioEngine::INVALID_AUDIO_ID);
}

TEST_P(AudioEngineTest, UncacheStopsThePlaysOfThatClipOnly) {
    const int shortId = playRecorded(short_);
    const int longId = playRecorded(long_);
    AudioEngine::uncache(short_);
    EXPECT_EQ(AudioEngine::getState(shortId), State::ERROR);
    EXPECT_EQ(AudioEngine::getState(longId), State::PLAYING);
    runFrames([] { return false; }, 45);
    EXPECT_TRUE(finished.empty());
}

INSTANTIATE_TEST_SUITE_P(Device, AudioEngineTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dummy" : "Silent"; });

TEST(AudioEngineDirectorTest, TheDirectorDeliversEndsEveryFrameAlsoWhilePaused) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TempDir dir;
    const std::string clip = dir.write("tick.wav", waveFile(0.1));
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->pause();
    std::vector<int> ended;
    const int id = AudioEngine::play2d(clip);
    AudioEngine::setFinishCallback(id, [&](int audioId, const std::string&) { ended.push_back(audioId); });
    // The clip lasts 0.1 s, which is 6 frames: after 5 it must still play, and after 7 it must
    // have ended. The count can be this tight because no device runs, so the frame time alone
    // moves the clip.
    for (int frame = 0; frame < 5; ++frame) {
        director->mainLoop(1.0f / 60);
    }
    EXPECT_TRUE(ended.empty());
    for (int frame = 0; frame < 2; ++frame) {
        director->mainLoop(1.0f / 60);
    }
    EXPECT_EQ(ended, std::vector<int>{id});
    // The director is a singleton, so the pause is undone before other tests use it.
    director->resume();
    director->reset();
    AudioEngine::end();
}
