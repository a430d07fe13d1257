// A linked GLSL program. Sources are written in the subset that OpenGL ES 3 also runs;
// the version line is added here, so the same text serves a phone port.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::desktop {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  // Compiles and links; throws std::runtime_error naming the program and the stage
  // with the driver's message when either fails.
  ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
  ~ShaderProgram();
  ShaderProgram(ShaderProgram&& other) noexcept;
  ShaderProgram& operator=(ShaderProgram&& other) noexcept;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void use() const;
  // The location of a uniform, -1 when the program has none of that name.
  int uniform(const char* name);
  unsigned id() const { return program_; }
  const std::string& name() const { return name_; }

 private:
  void release();
  std::string name_;
  unsigned program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

// The version line and precision statements put before every shader source.
std::string_view shaderPrelude();

}  // namespace engine::desktop
