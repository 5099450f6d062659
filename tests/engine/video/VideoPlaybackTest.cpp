/*
 * Drives VideoPlayback with explicit time steps and checks its clock, its events and its sound.
 * Calls such as play, pause and seekTo act on the sound at once, but the events they cause wait
 * until the next update passes them to the callback. The fixture's step relies on this and returns
 * just what one update delivered. The clock moves by the dt handed in and not by real time, so a
 * test can say which picture is due.
 */
#include "engine/video/VideoPlayback.h"
#include "engine/audio/AudioEngine.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>
#include <vector>

using engine::VideoPlayback;
using Event = engine::VideoPlayback::EventType;

namespace {

// quadrants.mp4 lasts one second at 10 frames a second (see the decoder's tests).
const std::string kVideo = std::string(ORVIK_TEST_DATA) + "/video/quadrants.mp4";

class VideoPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        player.setEventCallback([this](Event e) { events.push_back(e); });
    }
    // The events that one update delivers.
    std::vector<Event> step(float dt = 0.0f) {
        // What came before this update is dropped, so a test that wants to see events from outside
        // an update has to look at the list before it steps.
        events.clear();
        player.update(dt);
        return events;
    }
    VideoPlayback player;
    std::vector<Event> events;
};

} // namespace

TEST_F(VideoPlaybackTest, PlaysToTheEndAndCompletesOnce) {
    player.setFileName(kVideo);
    player.play();
    EXPECT_TRUE(events.empty()) << "events wait for the update";
    EXPECT_EQ(step(), std::vector<Event>{Event::PLAYING});
    EXPECT_NEAR(player.getDuration(), 1.0f, 0.02f);
    std::vector<Event> all;
    double lastFrameTime = -1;
    // 90 steps of 1/60 s are 1.5 s, half a second past the end, which gives a second COMPLETED
    // time to appear.
    for (int frame = 0; frame < 90; ++frame) {
        for (Event e : step(1.0f / 60)) {
            all.push_back(e);
        }
        ASSERT_NE(player.getFrame(), nullptr);
        // With 60 updates and 10 pictures a second, about six updates share a picture, so the time
        // may stay the same but must not fall.
        EXPECT_GE(player.getFrame()->time, lastFrameTime);
        lastFrameTime = player.getFrame()->time;
    }
    EXPECT_EQ(all, std::vector<Event>{Event::COMPLETED});
    EXPECT_NEAR(lastFrameTime, 0.9, 1e-6);
    EXPECT_EQ(player.getState(), VideoPlayback::State::COMPLETED);
    // The clock stops at the length of the video, although 1.5 s were handed in.
    EXPECT_FLOAT_EQ(player.getCurrentTime(), player.getDuration());
}

TEST_F(VideoPlaybackTest, PauseHoldsTheClockAndASeekGoesOnPlaying) {
    player.setFileName(kVideo);
    player.play();
    step(0.2f);
    player.pause();
    // The 0.5 s reach a paused player, so the clock has to stay at 0.2 and not go on to 0.7.
    EXPECT_EQ(step(0.5f), std::vector<Event>{Event::PAUSED});
    EXPECT_NEAR(player.getCurrentTime(), 0.2f, 1e-6);
    // A seek ends the pause, so PLAYING follows without a call to play. The picture for 0.75 is
    // the one that starts at 0.7.
    player.seekTo(0.75f);
    EXPECT_EQ(step(), std::vector<Event>{Event::PLAYING});
    EXPECT_TRUE(player.isPlaying());
    ASSERT_NE(player.getFrame(), nullptr);
    EXPECT_NEAR(player.getFrame()->time, 0.7, 1e-6);
    player.stop();
    EXPECT_EQ(step(0.1f), std::vector<Event>{Event::STOPPED});
    player.play();
    EXPECT_EQ(step(), std::vector<Event>{Event::PLAYING});
    EXPECT_NEAR(player.getFrame()->time, 0.0, 1e-6) << "a play after a stop starts from the top";
}

TEST_F(VideoPlaybackTest, EventsCausedByACallbackComeOnTheNextUpdate) {
    // The order a screen uses to restore a paused video: play, then seek, then pause.
    player.setFileName(kVideo);
    int playingSeen = 0;
    player.setEventCallback([&](Event e) {
        events.push_back(e);
        // The counter goes up only for PLAYING, because && stops at a false left side. The first
        // PLAYING seeks, which causes the second, and the second pauses.
        if (e == Event::PLAYING && ++playingSeen == 1) {
            player.seekTo(0.5f);
        } else if (e == Event::PLAYING) {
            player.pause();
        }
    });
    player.play();
    // One event for each step shows that what a callback causes is held back. If it were delivered
    // in the same update, the first step would return all three. The steps pass no time, so the
    // clock ends where the seek put it.
    EXPECT_EQ(step(), std::vector<Event>{Event::PLAYING});
    EXPECT_EQ(step(), std::vector<Event>{Event::PLAYING});
    EXPECT_EQ(step(), std::vector<Event>{Event::PAUSED});
    EXPECT_NEAR(player.getCurrentTime(), 0.5f, 1e-6);
}

TEST_F(VideoPlaybackTest, MissingOrBrokenVideosStillComplete) {
    enginetest::TempDir dir;
    const std::string broken = dir.write("broken.mp4", "not a video at all");
    for (const std::string& path : {dir.path() + "absent.mp4", broken}) {
        VideoPlayback video;
        std::vector<Event> seen;
        video.setEventCallback([&](Event e) { seen.push_back(e); });
        video.setFileName(path);
        ::testing::internal::CaptureStderr();
        // Playing and seeking each end in COMPLETED, so whoever waits for the video to finish can
        // go on even when it cannot be shown.
        video.play();
        video.update(0.0f);
        video.seekTo(3.0f);
        video.update(0.0f);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(seen, (std::vector<Event>{Event::COMPLETED, Event::COMPLETED})) << path;
        EXPECT_EQ(video.getFrame(), nullptr);
        EXPECT_NE(log.find(path), std::string::npos) << log;
        // The first and the last place of the path in the log are the same only if it was printed
        // once for the two attempts.
        EXPECT_EQ(log.find(path), log.rfind(path)) << "reported once: " << log;
    }
}

TEST_F(VideoPlaybackTest, TheSoundTrackFollowsThePicture) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1); // timing without a device is exact
    using engine::AudioEngine;
    using Sound = AudioEngine::AudioState;
    player.setFileName(kVideo);
    player.play();
    // The id is kept in a local because stop clears the player's own, and the old id is asked once
    // more afterwards. No update is called in this test, so the sound has to follow each call
    // directly.
    const int sound = player.getAudioId();
    ASSERT_NE(sound, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(sound), Sound::PLAYING);
    player.pause();
    EXPECT_EQ(AudioEngine::getState(sound), Sound::PAUSED);
    player.seekTo(0.5f);
    EXPECT_EQ(AudioEngine::getState(sound), Sound::PLAYING);
    EXPECT_NEAR(AudioEngine::getCurrentTime(sound), 0.5f, 1e-3);
    player.stop();
    EXPECT_EQ(AudioEngine::getState(sound), Sound::ERROR);
    EXPECT_EQ(player.getAudioId(), AudioEngine::INVALID_AUDIO_ID);

    VideoPlayback silent;
    silent.setFileName(std::string(ORVIK_TEST_DATA) + "/video/quadrants.webm");
    ::testing::internal::CaptureStderr();
    silent.play();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a video without sound is no error";
    EXPECT_EQ(silent.getAudioId(), AudioEngine::INVALID_AUDIO_ID);
    // The audio engine is reached through static calls and does not end with the players, so it is
    // shut down here.
    AudioEngine::end();
}
