/*
 * Steps sound sources through a Runtime in frames of 1/60 s and checks when they start, hold and
 * end. The shared fixture puts one speaker with a half-second clip into an active scene, so timing
 * comes down to counting frames: 30 of them play the clip once at pitch 1. The tests on mixing
 * swap in a back end that records the settings it is sent, and the last two tests open the sound
 * device under a chosen SDL driver. Listener volume, pause and the voice count are reached through
 * audio::audio(), outside the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/audio/device.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

using namespace engine;
using engine::audio::AudioSource;
using engine::audio::AudioSystem;

namespace {

// A half-second clip at 22050 Hz.
const std::string kHalfSecond = "test.half_second";

// Has to return void because ASSERT_EQ returns from the enclosing function on failure. Such a
// failure ends this helper only, and the caller carries on. The length follows from 11025 samples
// / 22050 Hz = 0.5 s.
void addTestClips() {
  audio::Clip c;
  c.sampleRate = 22050;
  c.samples.assign(11025, 0.25f);
  ASSERT_EQ(audio::clips().add(kHalfSecond, c), "");
}

// The scene owns the object and the object its source, so both raw pointers are valid only while
// that scene lives and the object has not been destroyed.
struct Fixture : ::testing::Test {
  core::Runtime rt;
  core::GameObject* object = nullptr;
  AudioSource* source = nullptr;

  void SetUp() override {
    addTestClips();
    rt.log().setEcho(false);
    auto scene = std::make_unique<core::Scene>("audio", 0);
    object = &scene->createObject("speaker");
    source = &object->addComponent<AudioSource>();
    source->clip = kHalfSecond;
    // Set before the scene becomes active, so nothing sounds until a test calls play() and frame
    // counts start from a known point.
    source->playOnAwake = false;
    rt.scenes().setActive(std::move(scene));
  }
  // Time moves only through these calls, so no test depends on the wall clock.
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(1.0 / 60);
  }
};

using ListenerTest = Fixture;

TEST_F(ListenerTest, VolumeIsKeptWithinZeroAndOne) {
  struct Case {
    float set, read;
  };
  // Values inside the range come back unchanged, both ends included. Values outside go to the
  // nearer end: -0.5 reads as 0 and 3 reads as 1.
  for (Case c : {Case{-0.5f, 0}, Case{0, 0}, Case{0.4f, 0.4f}, Case{1, 1}, Case{3, 1}}) {
    audio::audio().setListenerVolume(c.set);
    EXPECT_FLOAT_EQ(audio::audio().listenerVolume(), c.read) << "set " << c.set;
  }
}

TEST_F(ListenerTest, PauseHoldsEverySourceWhereItIs) {
  source->play();
  frames(10);
  audio::audio().setPaused(true);
  EXPECT_TRUE(audio::audio().paused());
  // 120 frames are 2 s, four times the clip's length, so a pause that let time leak through would
  // end the clip here.
  frames(120);
  EXPECT_TRUE(source->isPlaying()) << "a paused listener must not let the clip run out";
  audio::audio().setPaused(false);
  // The count resumes at 10: after 19 more frames the clip is at 29 of 30, and the next frame ends
  // it.
  frames(19);
  EXPECT_TRUE(source->isPlaying());
  frames(1);
  EXPECT_FALSE(source->isPlaying()) << "10 + 20 frames of 1/60 s play the half second";
}

TEST_F(ListenerTest, ApplicationPauseHoldsSoundWithoutTouchingTheListener) {
  source->play();
  rt.applicationPause(true);
  // The clip has not advanced at all when the pause begins. These 60 frames must therefore count
  // for nothing, and the full 30 are still needed after resuming.
  frames(60);
  EXPECT_FALSE(audio::audio().paused());
  EXPECT_TRUE(source->isPlaying());
  rt.applicationPause(false);
  frames(30);
  EXPECT_FALSE(source->isPlaying());
}

using SourceTest = Fixture;

// Frames to the end are 30 / pitch: 15 at pitch 2 and 60 at pitch 0.5. The time scale does not
// enter into it, so a game frozen at scale 0 still plays its sounds out. Checking one frame before
// the end as well as at the end pins the exact frame.
TEST_F(SourceTest, OneShotStopsAfterItsLengthInUnscaledTime) {
  struct Case {
    float pitch;
    float timeScale;
    int framesToEnd;  // at 60 frames a second
  };
  for (Case c : {Case{1, 1, 30}, Case{1, 0, 30}, Case{1, 0.1f, 30}, Case{2, 1, 15}, Case{0.5f, 1, 60}}) {
    rt.time().setTimeScale(c.timeScale);
    source->pitch = c.pitch;
    source->play();
    frames(c.framesToEnd - 1);
    EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch << " scale " << c.timeScale;
    frames(1);
    EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch << " scale " << c.timeScale;
  }
}

TEST_F(SourceTest, LoopPlaysUntilStopped) {
  source->loop = true;
  source->play();
  // 200 frames are about 3.3 s, more than six passes through the clip.
  frames(200);
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio::audio().playingCount(), 0u);
}

TEST_F(SourceTest, PlayAgainRestartsFromTheBeginning) {
  source->play();
  frames(20);
  // The second play() comes at frame 20. Without a restart the clip would end 10 frames later, yet
  // it must still sound 29 frames on and end at the 30th.
  source->play();
  frames(29);
  EXPECT_TRUE(source->isPlaying());
  frames(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SourceTest, PlayOnAwakeStartsOnActivationAndDeactivationStops) {
  source->playOnAwake = true;
  // The scene is already active when the flag is set, so the object has to go inactive first. The
  // activation that follows is the one that reads the flag.
  object->setActive(false);
  EXPECT_FALSE(source->isPlaying());
  object->setActive(true);
  EXPECT_TRUE(source->isPlaying());
  object->setActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio::audio().playingCount(), 0u);
}

TEST_F(SourceTest, DestroyedSourceLeavesNoVoice) {
  source->loop = true;
  source->play();
  object->destroy();
  // The voice count is read after a frame has run. The source pointer is not used again once its
  // object is destroyed.
  frames(1);
  EXPECT_EQ(audio::audio().playingCount(), 0u);
}

TEST_F(SourceTest, UnknownClipWarnsAndDoesNotPlay) {
  source->clip = "test.no_such_clip";
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(rt.log().contains("sound source \"speaker\" plays the unknown clip \"test.no_such_clip\""));
}

TEST_F(SourceTest, ScenefileValuesOutOfRangeAreRefused) {
  struct Case {
    float volume, pitch;
    bool ok;
  };
  // Volume must lie within 0 to 1 and a pitch of 0 is refused. Each refused case has just one bad
  // value, so it shows which check fired.
  for (Case c : {Case{0.5f, 1, true}, Case{-0.1f, 1, false}, Case{1.5f, 1, false}, Case{1, 0, false}}) {
    source->volume = c.volume;
    source->pitch = c.pitch;
    EXPECT_EQ(source->validate().empty(), c.ok) << c.volume << " " << c.pitch;
  }
}

// Records what reaches the back end.
struct RecordingBackend : audio::AudioBackend {
  // Belongs to the test, because setBackend takes over the back end itself. Both play and update
  // append here, so the last entry holds the newest settings whichever call brought them.
  std::vector<audio::VoiceSettings>* sent;
  explicit RecordingBackend(std::vector<audio::VoiceSettings>* s) : sent(s) {}
  std::string name() const override { return "recording"; }
  audio::VoiceId play(std::shared_ptr<const audio::Clip>, const audio::VoiceSettings& s) override {
    sent->push_back(s);
    return 7;
  }
  void update(audio::VoiceId, const audio::VoiceSettings& s) override { sent->push_back(s); }
  void stop(audio::VoiceId) override {}
  void stopAll() override {}
  // Only the id that play hands out counts as playing, and advance does nothing, so a voice here
  // never ends by itself.
  bool playing(audio::VoiceId v) const override { return v == 7; }
  void setPaused(bool) override {}
  void advance(double) override {}
};

TEST_F(SourceTest, BackEndHearsSourceVolumeTimesListenerVolume) {
  std::vector<audio::VoiceSettings> sent;
  audio::audio().setBackend(std::make_unique<RecordingBackend>(&sent));
  source->volume = 0.5f;
  source->loop = true;
  source->play();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FLOAT_EQ(sent.back().volume, 0.5f);
  EXPECT_TRUE(sent.back().loop);

  // No frame runs between this call and the check, so the listener volume has to be pushed to
  // playing voices straight away. Changes to the source's own fields are checked after a frame.
  audio::audio().setListenerVolume(0);
  EXPECT_FLOAT_EQ(sent.back().volume, 0) << "the sound switch mutes playing sources at once";
  audio::audio().setListenerVolume(1);
  source->volume = 0.25f;
  source->pitch = 1.5f;
  frames(1);
  EXPECT_FLOAT_EQ(sent.back().volume, 0.25f);
  EXPECT_FLOAT_EQ(sent.back().pitch, 1.5f) << "pitch follows the field while playing";
  source->mute = true;
  frames(1);
  EXPECT_FLOAT_EQ(sent.back().volume, 0);
}

TEST_F(SourceTest, NewBackEndRestartsWhatWasPlaying) {
  source->loop = true;
  source->play();
  std::vector<audio::VoiceSettings> sent;
  audio::audio().setBackend(std::make_unique<RecordingBackend>(&sent));
  // The loop began on the former back end, so the single entry can only come from the system
  // playing it again on the new one.
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_TRUE(source->isPlaying());
}

TEST(SoundDevice, NoDeviceRunsSilentAndSaysSoOnce) {
  core::Runtime rt;
  rt.log().setEcho(false);
  ::setenv("SDL_AUDIODRIVER", "kerbside-no-such-driver", 1);
  EXPECT_FALSE(audio::useSoundDevice(audio::audio()));
  EXPECT_FALSE(audio::useSoundDevice(audio::audio()));
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(audio::audio().backend().name(), "silent");
  int said = 0;
  // The text between the brackets gives the reason and can vary, so only the two ends of the line
  // are matched.
  for (const std::string& line : rt.log().lines())
    if (line.starts_with("no sound device (") && line.ends_with("): the game runs silent")) ++said;
  EXPECT_EQ(said, 1);
}

}  // namespace

namespace {

TEST_F(SourceTest, DeviceBackEndPlaysTheSameVoices) {
  // SDL's dummy driver stands in for a sound card: the device path opens and runs.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  source->loop = true;
  source->play();
  // The result is kept and asserted only after the variable is cleared. A failing ASSERT_TRUE
  // returns at once and would otherwise leave the dummy driver set for later tests.
  const bool opened = audio::useSoundDevice(audio::audio());
  ::unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(opened);
  EXPECT_EQ(audio::audio().backend().name(), "SDL_mixer");
  EXPECT_TRUE(source->isPlaying()) << "a playing loop moves over to the device";
  source->stop();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
