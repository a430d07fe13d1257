/*
 * Keeps clips by name and hands them out as shared pointers to const data. An entry holds a ready
 * clip from add() or a generator that find() runs on first request, and both routes pass through
 * validateClip(). The result, clip or failure, stays in the entry until add() or addGenerator()
 * replaces it.
 */
#include "engine/audio/clip.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.hpp"

namespace engine::audio {

std::string validateClip(const Clip& clip) {
  if (clip.sampleRate < 8000 || clip.sampleRate > 192000)
    return "has the sample rate " + std::to_string(clip.sampleRate) + " Hz (8000 to 192000 are allowed)";
  if (clip.samples.empty()) return "has no samples";
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const float s = clip.samples[i];
    // The finite test is needed for NaN, which would slip through both range comparisons.
    if (!std::isfinite(s) || s < -1.0f || s > 1.0f)
      return "has sample " + std::to_string(i) + " at " + std::to_string(s) + ", outside -1 to 1";
  }
  return {};
}

std::string ClipLibrary::add(std::string name, Clip clip) {
  // Checked before the map is touched, so a malformed clip leaves any earlier entry under that
  // name as it was.
  if (std::string fault = validateClip(clip); !fault.empty()) return "sound clip \"" + name + "\" " + fault;
  clip.name = name;
  Entry& e = entries_[std::move(name)];
  e.generator = nullptr;
  e.failed = false;
  e.clip = std::make_shared<const Clip>(std::move(clip));
  return {};
}

void ClipLibrary::addGenerator(std::string name, Generator generator) {
  Entry& e = entries_[std::move(name)];
  e.generator = std::move(generator);
  // Dropping the old clip makes the next find() run the new generator; holders of the old pointer
  // keep their samples.
  e.clip.reset();
  e.failed = false;
}

bool ClipLibrary::has(std::string_view name) const { return entries_.contains(std::string(name)); }

std::shared_ptr<const Clip> ClipLibrary::find(std::string_view name) {
  auto it = entries_.find(std::string(name));
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  // A failed entry returns null here, so its generator is not run again and the log is not
  // repeated.
  if (e.clip || e.failed || !e.generator) return e.clip;
  std::string fault;
  try {
    Clip c = e.generator();
    c.name = it->first;
    fault = validateClip(c);
    if (fault.empty()) e.clip = std::make_shared<const Clip>(std::move(c));
  } catch (const std::exception& ex) {
    fault = std::string("failed to build: ") + ex.what();
  }
  if (!fault.empty()) {
    e.failed = true;
    core::log().error("sound clip \"" + it->first + "\" " + fault);
  }
  return e.clip;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : entries_) out.push_back(name);
  // The hash map has no useful order, so sorting makes the list repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

ClipLibrary& clips() {
  static ClipLibrary library;
  return library;
}

}  // namespace engine::audio
