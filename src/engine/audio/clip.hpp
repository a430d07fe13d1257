// Sound clips: named mono PCM samples, made by code. The game registers generators by
// name; a clip is synthesised the first time it is asked for and never changes, so a
// voice may keep playing it while the library grows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::audio {

struct Clip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1 to 1

  double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// What is wrong with a clip (no samples, a bad rate, a sample out of range), empty when sound.
std::string validateClip(const Clip& clip);

class ClipLibrary {
 public:
  using Generator = std::function<Clip()>;

  // A ready clip under NAME, replacing any earlier one; an error text when it is
  // malformed (it is then not added).
  std::string add(std::string name, Clip clip);
  void addGenerator(std::string name, Generator generator);
  bool has(std::string_view name) const;
  // The clip, synthesised now if needed; null when the name is unknown or the generator
  // fails (the error, naming the clip, goes to the log once).
  std::shared_ptr<const Clip> find(std::string_view name);
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Generator generator;
    std::shared_ptr<const Clip> clip;
    bool failed = false;
  };
  std::unordered_map<std::string, Entry> entries_;
};

// The process-wide clip library (clips are content, not run state).
ClipLibrary& clips();

}  // namespace engine::audio
