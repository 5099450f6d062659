/*
 * Exercises CSoundManager for effects, volumes, track keys and background music against an audio
 * engine that has no device. Effects are limited to one start per name and frame, with
 * updateTick() opening the next frame. Music is tracked by name without regard to case, so asking
 * for a playing track returns its channel. The engine is shared by the process, hence the fixture
 * shuts it down before and after each test, and track ends come from feeding it frame times by
 * hand.
 */
#include "app/CSoundManager.h"
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kInvalid = CSoundManager::INVALID_AUDIO_ID;

// Without a sound device the engine ends a clip once the frame times add up to its length, so a
// track's end can be reached quickly.
class SoundManager : public ::testing::Test {
protected:
    void SetUp() override {
        // Shut down first, so that the engine starts again under the driver name set below.
        engine::AudioEngine::end();
        const char* kept = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string because setenv may invalidate the pointer that getenv returned. An
        // unset variable is kept as an empty text, since std::string cannot be built from null.
        keptDriver = kept ? kept : "";
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    }
    void TearDown() override {
        // Ending the engine here keeps a deviceless one from being carried into later tests.
        engine::AudioEngine::end();
        ::setenv("SDL_AUDIODRIVER", keptDriver.c_str(), 1);
    }
    std::string keptDriver;
};

// One call of an end-of-track callback, with the arguments it received.
struct Ended {
    int audioId;
    std::string path;
};

} // namespace

TEST_F(SoundManager, AnEffectPlaysOnceAFrame) {
    CSoundManager sound;
    const int first = sound.playEffect("global_btn_effect.mp3", false, 1.0f);
    EXPECT_NE(first, kInvalid);
    // The same name within the same frame is refused. The limit is per name, so a different effect
    // still starts.
    EXPECT_EQ(sound.playEffect("global_btn_effect.mp3", false, 1.0f), kInvalid);
    EXPECT_NE(sound.playEffect("item_get.mp3", false, 1.0f), kInvalid) << "another effect is not held back";
    sound.updateTick();
    EXPECT_NE(sound.playEffect("global_btn_effect.mp3", false, 1.0f), kInvalid);

    sound.updateTick();
    EXPECT_EQ(sound.playEffect("", false, 1.0f), kInvalid);
    sound.setEffectOn(false, false);
    EXPECT_EQ(sound.playEffect("item_get.mp3", false, 1.0f), kInvalid);
    sound.setEffectOn(true, false);
    // The attempt made while effects were off does not count as this frame's play, so the same
    // effect starts without another updateTick().
    EXPECT_NE(sound.playEffect("item_get.mp3", false, 1.0f), kInvalid);
    engine::AudioEngine::stopAll();
}

TEST_F(SoundManager, VolumesAreClampedToAHundred) {
    CSoundManager sound;
    const struct {
        int set;
        // Besides the limits, 29 and 57 catch truncation if a volume passes through a fraction:
        // 0.29 * 100 is slightly below 29 in double arithmetic and would be cut to 28.
        int expected;
    } cases[] = {{150, 100}, {-5, 0}, {29, 29}, {57, 57}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        sound.setBgmVolume(c.set, false);
        sound.setEffectVolume(c.set, false);
        EXPECT_EQ(sound.getBgmVolume(), c.expected) << c.set;
        EXPECT_EQ(sound.getEffectVolume(), c.expected) << c.set;
    }
}

TEST(SoundManagerKey, TrackNamesKeyWithoutLetterCase) {
    EXPECT_EQ(CSoundManager::getNameKey(""), 0u);
    EXPECT_EQ(CSoundManager::getNameKey("bgm_0.mp3"), CSoundManager::getNameKey("BGM_0.MP3"));
    EXPECT_NE(CSoundManager::getNameKey("bgm_0.mp3"), CSoundManager::getNameKey("bgm_1.mp3"));
    // key = (key * 16777619) ^ upper-case byte, wrapping.
    EXPECT_EQ(CSoundManager::getNameKey("ab"), ((uint32_t{'A'} * 16777619u) ^ uint32_t{'B'}));
}

TEST_F(SoundManager, AChannelIsKeptPerTrackAndOthersStop) {
    CSoundManager sound;
    const int first = sound.playBgm("bgm_0.mp3", true, true, 1.0f, nullptr);
    ASSERT_NE(first, kInvalid);
    EXPECT_EQ(sound.playBgm("BGM_0.MP3", true, true, 1.0f, nullptr), first)
        << "the playing channel is answered";
    // The third argument is stopOthers. False lets both tracks sound at once on separate channels.
    const int second = sound.playBgm("bgm_1.mp3", true, false, 1.0f, nullptr);
    ASSERT_NE(second, kInvalid);
    EXPECT_NE(second, first);
    EXPECT_TRUE(sound.isBgmPlaying("bgm_0.mp3"));
    EXPECT_TRUE(sound.isBgmPlaying("bgm_1.mp3"));

    // The track is already playing and keeps its channel, but the request still has to stop the
    // other one.
    EXPECT_EQ(sound.playBgm("bgm_1.mp3", true, true, 1.0f, nullptr), second);
    EXPECT_FALSE(sound.isBgmPlaying("bgm_0.mp3")) << "stopOthers stops every other track";
    EXPECT_TRUE(sound.isBgmPlaying("bgm_1.mp3"));

    sound.setBgmOn(false, false);
    EXPECT_FALSE(sound.isAnyBgmPlaying());
    // While music is off a request is refused, and it is not remembered for when music comes back
    // on.
    EXPECT_EQ(sound.playBgm("bgm_0.mp3", true, true, 1.0f, nullptr), kInvalid);
    sound.setBgmOn(true, false);
    EXPECT_FALSE(sound.isAnyBgmPlaying()) << "switching music on starts nothing by itself";
    EXPECT_EQ(sound.playBgm("", false, true, 1.0f, nullptr), kInvalid);
}

TEST_F(SoundManager, EndOfTrackCallbackRunsOnANaturalEndOnly) {
    CSoundManager sound;
    std::vector<Ended> ended;
    // Captures the list by reference, so the list must outlive every callback that can still run.
    const auto record = [&](int id, const std::string& path) { ended.push_back({id, path}); };

    const int stopped = sound.playBgm("bgm_1.mp3", false, true, 1.0f, record);
    ASSERT_NE(stopped, kInvalid);
    sound.stopBgm(stopped);
    EXPECT_TRUE(ended.empty()) << "a stop is not an end";

    // The callback may use the sound manager again: the next track starts from inside it.
    int next = kInvalid;
    const int played = sound.playBgm("bgm_0.mp3", false, true, 1.0f, [&](int id, const std::string& path) {
        record(id, path);
        next = sound.playBgm("bgm_1.mp3", true, true, 1.0f, nullptr);
    });
    ASSERT_NE(played, kInvalid);
    // Each step advances the engine by one second. The cap of 3600 steps makes a callback that
    // never comes fail the next assertion instead of hanging the test.
    for (int second = 0; second < 3600 && ended.empty(); ++second) {
        engine::AudioEngine::update(1.0f);
    }
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].audioId, played);
    EXPECT_FALSE(ended[0].path.empty());
    // The nested start must survive the clean-up of the track that just ended: bgm_1 is playing
    // afterwards and bgm_0 is not.
    EXPECT_NE(next, kInvalid);
    EXPECT_TRUE(sound.isBgmPlaying("bgm_1.mp3"));
    EXPECT_FALSE(sound.isBgmPlaying("bgm_0.mp3"));
    sound.stopAllBgms("");
    EXPECT_FALSE(sound.isAnyBgmPlaying());
}
