/*
 * Checks how music and sound volumes pass between the settings sliders, the key store and the
 * audio sources, and how a panel or a loss of focus halts sound or time. The fixture gives sliders
 * and sources starting values unlike the stored ones, so a test can tell a value that was applied
 * from one left alone. Tests of loading fill the store before start(); tests of saving move a
 * slider afterwards and run a frame before they read the store. A stored volume is taken up only
 * with its marker key beside it, "Music00" for "Music".
 */
#include "engine/audio/audio_source.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/slider.hpp"
#include "game/audio_ads/audio_system.hpp"
#include "game/audio_ads/audio_system_set.hpp"
#include "game/audio_ads/pause_watch.hpp"
#include "support/menu_scene.hpp"

namespace menu_test {

using game::audio_ads::AudioSystem;
using game::audio_ads::AudioSystemSet;

class SoundSettingsTest : public MenuScene {
 protected:
  engine::audio::AudioSource& source(const std::string& name, float volume) {
    auto& s = object(name).addComponent<engine::audio::AudioSource>();
    s.clip = "click";
    s.playOnAwake = false;
    s.volume = volume;
    return s;
  }
  // Each slider starts at the same value as its source, 0.8 for music and 0.6 for sound, so the
  // two agree until a test or the store changes one.
  AudioSystem& sliders() {
    auto& a = object("Sliders").addComponent<AudioSystem>();
    a.Music = &object("MusicSlider").addComponent<engine::ui::Slider>();
    a.Sound = &object("SoundSlider").addComponent<engine::ui::Slider>();
    a.Music->setValue(0.8f);
    a.Sound->setValue(0.6f);
    a.MusicClip = &source("Music", 0.8f);
    a.SoundClip = &source("Effects", 0.6f);
    return a;
  }
  // All six sources start at 0.9, which no test using this helper stores, so another reading must
  // come from the store. The four extra sources show what Gameplay changes.
  AudioSystemSet& setter(bool gameplay) {
    auto& s = object("Set").addComponent<AudioSystemSet>();
    s.Gameplay = gameplay;
    s.MusicClip = &source("SceneMusic", 0.9f);
    s.SoundClip = &source("SceneEffects", 0.9f);
    for (int i = 0; i < 4; ++i) s.SoundClipS.push_back(&source("More" + std::to_string(i), 0.9f));
    return s;
  }
};

TEST_F(SoundSettingsTest, WithoutMarkersNothingIsTouched) {
  auto& a = sliders();
  auto& s = setter(true);
  // Volumes without their markers: they must be ignored, though both keys exist.
  store().setFloat("Music", 0.1f);
  store().setFloat("Sound", 0.2f);
  start();
  frames(3);
  EXPECT_FLOAT_EQ(a.Music->value(), 0.8f);
  EXPECT_FLOAT_EQ(a.Sound->value(), 0.6f);
  EXPECT_FLOAT_EQ(s.MusicClip->volume, 0.9f);
  EXPECT_FLOAT_EQ(s.SoundClip->volume, 0.9f);
  EXPECT_FLOAT_EQ(s.SoundClipS[3]->volume, 0.9f);
  EXPECT_FALSE(store().hasKey("Music00")) << "S = 0 stores nothing";
}

TEST_F(SoundSettingsTest, TheLiveSliderIsStoredWithItsMarkerAndDrivesItsSource) {
  auto& a = sliders();
  start();
  frames(1);
  // Button(1) makes the music slider the live one and Button(2) the sound slider. The value is
  // stored by the next frame, not by setValue alone.
  a.Button(1);
  a.Music->setValue(0.25f);
  frames(1);
  EXPECT_FLOAT_EQ(store().getFloat("Music"), 0.25f);
  EXPECT_FLOAT_EQ(store().getFloat("Music00"), 1);
  EXPECT_FLOAT_EQ(a.MusicClip->volume, 0.25f);
  EXPECT_FALSE(store().hasKey("Sound00"));
  a.Button(2);
  a.Sound->setValue(0.4f);
  a.Music->setValue(0.9f);
  frames(1);
  EXPECT_FLOAT_EQ(store().getFloat("Sound"), 0.4f);
  EXPECT_FLOAT_EQ(store().getFloat("Sound00"), 1);
  EXPECT_FLOAT_EQ(store().getFloat("Music"), 0.25f) << "only the live slider is stored";
  // Both 0 and 3 leave no slider live: the sound slider goes to 0.1 while the store keeps 0.4.
  for (int off : {0, 3}) {
    a.Button(off);
    a.Sound->setValue(0.1f);
    frames(1);
    EXPECT_FLOAT_EQ(store().getFloat("Sound"), 0.4f) << "Button(" << off << ") stops storing";
  }
}

TEST_F(SoundSettingsTest, StoredVolumesReachTheNextScene) {
  store().setFloat("Music", 0.3f);
  store().setFloat("Music00", 1);
  store().setFloat("Sound", 0.5f);
  store().setFloat("Sound00", 1);
  auto& a = sliders();
  // The two setters see the same store and differ only in Gameplay. Both move SoundClip to 0.5,
  // but only the one with Gameplay true moves its four extra sources.
  auto& level = setter(true);
  auto& menu = setter(false);
  start();
  frames(1);
  EXPECT_FLOAT_EQ(a.Music->value(), 0.3f);
  EXPECT_FLOAT_EQ(a.Sound->value(), 0.5f);
  EXPECT_FLOAT_EQ(level.MusicClip->volume, 0.3f);
  EXPECT_FLOAT_EQ(level.SoundClip->volume, 0.5f);
  for (auto* s : level.SoundClipS) EXPECT_FLOAT_EQ(s->volume, 0.5f);
  EXPECT_FLOAT_EQ(menu.SoundClip->volume, 0.5f);
  for (auto* s : menu.SoundClipS) EXPECT_FLOAT_EQ(s->volume, 0.9f) << "Gameplay false leaves them";
}

TEST_F(SoundSettingsTest, APanelWithSoundControllerSilencesEverything) {
  GameObject& panel = object("Pause", false);
  panel.addComponent<game::audio_ads::SoundController>();
  start();
  frames(1);
  // Showing the panel pauses audio at once, with no frame in between, and hiding it resumes. The
  // stored volume switch is separate and keeps its 1.
  panel.setActive(true);
  EXPECT_TRUE(engine::audio::audio().paused());
  EXPECT_EQ(volume(), 1) << "the switch stays on";
  panel.setActive(false);
  EXPECT_FALSE(engine::audio::audio().paused());
}

TEST_F(SoundSettingsTest, FocusLossShowsTheLabelAndHoldsTheGame) {
  auto& p = object("Watch").addComponent<game::audio_ads::AppPaused>();
  start();
  frames(1);
  EXPECT_FALSE(engine::ui::gui::labelShown("Game paused"));
  rt->applicationFocus(false);
  frames(1);
  EXPECT_TRUE(p.isPaused);
  EXPECT_TRUE(engine::ui::gui::labelShown("Game paused"));
  const auto& l = engine::ui::gui::labels().front();
  EXPECT_EQ(l.rect, (engine::ui::Rect{100, 100, 50, 30}));
  EXPECT_EQ(rt->time().timeScale(), 0);
  rt->applicationFocus(true);
  frames(1);
  EXPECT_FALSE(engine::ui::gui::labelShown("Game paused"));
  EXPECT_EQ(rt->time().timeScale(), 1);
  // Time already stands still when the pause comes, so resuming must bring back the earlier scale
  // of 0 and not a fixed 1.
  rt->time().setTimeScale(0);
  rt->applicationPause(true);
  rt->applicationPause(false);
  EXPECT_EQ(rt->time().timeScale(), 0) << "a level paused before stays paused";
}

}  // namespace menu_test
