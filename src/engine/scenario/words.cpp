/*
 * Splits a scenario line into words in one pass from left to right, handling quoted texts, their
 * escapes and trailing comments.
 */
#include "engine/scenario/runner.hpp"

namespace engine::scenario {

// On failure, words keeps what was read before the fault, so callers must check the result first.
// On success error is left untouched.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Tested only where a word could start, so a#b stays one word.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char q = line[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q == '\\') {
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
            error = "a backslash in quotes is written \\\" or \\\\";
            return false;
          }
          // The escaped character skips the closing-quote test above.
          q = line[i++];
        }
        word += q;
      }
      if (!closed) {
        error = "a quoted text is not closed";
        return false;
      }
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        error = "a quoted text must be followed by a blank";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] == '"') {
          error = "a quote inside a word; quote the whole text";
          return false;
        }
        word += line[i++];
      }
    }
    // An empty pair of quotes arrives here too and adds an empty word.
    words.push_back(std::move(word));
  }
  return true;
}

}  // namespace engine::scenario
