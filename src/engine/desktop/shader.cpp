/*
 * Turns GLSL text into a linked OpenGL program and owns the handle. The constructor compiles the
 * vertex stage, then the fragment stage, each behind the shared prelude, links them, and throws
 * with the driver's log when a step fails. The handle can move between objects, and uniform
 * locations are asked of the driver once per name and then kept. The constructor, use(), uniform()
 * and the release of a live program all need the GL context to be current.
 */
#include "engine/desktop/shader.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/desktop/gl.hpp"

namespace engine::desktop {

namespace {

std::string infoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing NUL and is 0 when there is no log. One zeroed char at
  // least keeps text.data() a valid, empty C string.
  std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  if (program)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint compile(const std::string& program, GLenum stage, std::string_view source) {
  const std::string full = std::string(shaderPrelude()) + std::string(source);
  const char* text = full.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::string message = infoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error("shader program \"" + program + "\": the " +
                             (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + message);
  }
  return shader;
}

}  // namespace

std::string_view shaderPrelude() { return "#version 330 core\nprecision highp float;\n"; }

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
  GLuint vs = compile(name_, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // A constructor that throws never reaches its destructor, so the finished vertex stage has to
    // be deleted here.
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Detached, the stages' sources and compiled forms are freed now, not with the program.
  glDetachShader(program_, vs);
  glDetachShader(program_, fs);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string message = infoLog(program_, true);
    // The log is read first, since release() deletes the program that holds it, and the destructor
    // will not run after the throw.
    release();
    throw std::runtime_error("shader program \"" + name_ + "\" does not link: " + message);
  }
}

ShaderProgram::~ShaderProgram() { release(); }

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : name_(std::move(other.name_)),
      program_(std::exchange(other.program_, 0)),
      uniforms_(std::move(other.uniforms_)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
  if (this != &other) {
    // Without the self-check above, this would delete the very program about to be taken over.
    release();
    name_ = std::move(other.name_);
    program_ = std::exchange(other.program_, 0);
    uniforms_ = std::move(other.uniforms_);
  }
  return *this;
}

void ShaderProgram::release() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
  // Locations hold for one linked program only, so they go with it.
  uniforms_.clear();
}

void ShaderProgram::use() const { glUseProgram(program_); }

int ShaderProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const int location = glGetUniformLocation(program_, name);
  // A -1 is kept too, so a name the program lacks costs one driver query, not one per call.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace engine::desktop
