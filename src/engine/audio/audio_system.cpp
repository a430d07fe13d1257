/*
 * Connects sources to a replaceable backend that makes the sound. A source is in the playing list
 * exactly while it holds a nonzero voice id, apart from moments inside these methods. Starting a
 * clip adds it, while stopping, destruction, quitting or the end-of-frame sweep removes it. That
 * sweep also passes on changes to volume, pitch and loop.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip.hpp"
#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace engine::audio {

// Starting with the silent backend means the pointer is never null, so the other methods call it
// unchecked.
AudioSystem::AudioSystem() : backend_(makeSilentBackend()) {}

AudioSystem::~AudioSystem() {
  // Sources may outlive the system; with their id cleared, a later stop returns before looking up
  // this service.
  for (AudioSource* s : playing_) s->voice_ = 0;
  backend_->stopAll();
}

void AudioSystem::setListenerVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (AudioSource* s : playing_) backend_->update(s->voice_, settingsFor(*s));
}

void AudioSystem::setPaused(bool paused) {
  paused_ = paused;
  applyPause();
}

// Two independent reasons to pause: returning to the foreground does not resume sound that
// setPaused still holds.
void AudioSystem::applyPause() { backend_->setPaused(paused_ || applicationPaused_); }

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  backend_->stopAll();
  backend_ = std::move(backend);
  // The new backend must learn the pause state before any clip starts on it.
  applyPause();
  // A copy, because play appends to the list while this loop runs.
  std::vector<AudioSource*> again = playing_;
  playing_.clear();
  for (AudioSource* s : again) {
    // The old id means nothing to the new backend, and play would try to stop it there. The clips
    // start over from the beginning and count as new plays.
    s->voice_ = 0;
    play(*s);
  }
}

VoiceSettings AudioSystem::settingsFor(const AudioSource& s) const {
  VoiceSettings v;
  // A source at 0.8 under a listener volume of 0.5 plays at 0.4. Muting only sets the volume to 0,
  // so the voice keeps running.
  v.volume = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * volume_;
  v.pitch = std::max(0.0f, s.pitch);
  v.loop = s.loop;
  return v;
}

void AudioSystem::play(AudioSource& source) {
  // Stopping first keeps a source from being listed twice.
  if (source.voice_) stop(source);
  if (source.clip.empty()) return;
  std::shared_ptr<const Clip> clip = clips().find(source.clip);
  if (!clip) {
    core::log().warn("sound source \"" + source.gameObject().path() + "\" plays the unknown clip \"" + source.clip +
                     "\"");
    return;
  }
  source.voice_ = backend_->play(std::move(clip), settingsFor(source));
  // Id 0 means no voice was started, so the source is neither listed nor counted.
  if (!source.voice_) return;
  playing_.push_back(&source);
  ++source.plays_;
}

void AudioSystem::forget(AudioSource& source) {
  playing_.erase(std::remove(playing_.begin(), playing_.end(), &source), playing_.end());
  source.voice_ = 0;
}

void AudioSystem::stop(AudioSource& source) {
  if (!source.voice_) return;
  backend_->stop(source.voice_);
  forget(source);
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
  return source.voice_ != 0 && backend_->playing(source.voice_);
}

void AudioSystem::endFrame() {
  // Unscaled time lets sounds run on while the game's time scale is 0. Advancing first means
  // voices that end in this frame are swept out below.
  backend_->advance(core::time().unscaledDeltaTime());
  // Compacted in place: a frame allocates nothing for the voices that ended.
  std::size_t kept = 0;
  for (AudioSource* s : playing_) {
    if (backend_->playing(s->voice_)) {
      backend_->update(s->voice_, settingsFor(*s));
      playing_[kept++] = s;
    } else {
      s->voice_ = 0;
    }
  }
  playing_.resize(kept);
}

void AudioSystem::componentDestroyed(core::Component& component) {
  // The list holds bare pointers, so a source has to leave it before its memory goes.
  if (auto* s = dynamic_cast<AudioSource*>(&component)) stop(*s);
}

void AudioSystem::applicationPause(bool paused) {
  // A phone silences a game in the background whatever the listener says.
  applicationPaused_ = paused;
  applyPause();
}

void AudioSystem::applicationQuit() {
  for (AudioSource* s : playing_) s->voice_ = 0;
  playing_.clear();
  backend_->stopAll();
}

AudioSystem& audio() { return core::Runtime::current().service<AudioSystem>(); }

}  // namespace engine::audio
