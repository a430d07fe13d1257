#include "engine/content/detail/json_scan.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace engine::content::detail {

namespace {

// One open object or list: its keys so far and the current one (an object), or the
// index of the current entry (a list).
struct Container {
  bool object = false;
  bool expectKey = true;
  bool hasKey = false;
  std::size_t index = 0;
  std::string key;
  std::unordered_map<std::string, std::size_t> keys;  // key -> byte of its first occurrence
};

// A single pass over the text that builds nothing: it follows the nesting to name the
// place of a fault the parser would not place. It stops quietly at anything that is not
// JSON, which the parser then reports with its own position.
class Scanner {
 public:
  Scanner(std::string_view text, const Limits& limits) : text_(text), limits_(limits) {}

  void run() {
    while (skipBlanks()) {
      char c = text_[pos_];
      if (c == '{' || c == '[') {
        open(c == '{');
      } else if (c == '}' || c == ']') {
        if (stack_.empty()) return;
        stack_.pop_back();
        ++pos_;
        valueEnded();
      } else if (c == ',') {
        if (!stack_.empty() && stack_.back().object) stack_.back().expectKey = true;
        ++pos_;
      } else if (c == ':') {
        ++pos_;
      } else if (c == '"') {
        std::size_t start = pos_;
        std::string s;
        if (!readString(s)) return;
        if (!stack_.empty() && stack_.back().object && stack_.back().expectKey) {
          noteKey(std::move(s), start);
        } else {
          valueEnded();
        }
      } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
        if (!readNumber()) return;
        valueEnded();
      } else if (std::isalpha(static_cast<unsigned char>(c))) {
        while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        valueEnded();
      } else {
        return;
      }
    }
  }

 private:
  bool skipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
    return pos_ < text_.size();
  }

  void open(bool object) {
    if (static_cast<int>(stack_.size()) >= limits_.maxDepth)
      throw ContentFault{path(), "nested deeper than " + std::to_string(limits_.maxDepth) + " levels"};
    stack_.emplace_back();
    stack_.back().object = object;
    ++pos_;
  }

  void noteKey(std::string key, std::size_t at) {
    Container& c = stack_.back();
    c.expectKey = false;
    c.hasKey = true;
    auto [it, fresh] = c.keys.emplace(key, at);
    c.key = std::move(key);
    if (!fresh)
      throw ContentFault{path(), "the key \"" + c.key + "\" is written twice, at " + lineAndColumn(text_, it->second) +
                                     " and at " + lineAndColumn(text_, at)};
  }

  // A list moves on to its next entry when one ends.
  void valueEnded() {
    if (!stack_.empty() && !stack_.back().object) ++stack_.back().index;
  }

  bool readString(std::string& out) {
    ++pos_;
    while (pos_ < text_.size()) {
      char c = text_[pos_++];
      if (c == '"') return true;
      if (c == '\\') {
        if (pos_ >= text_.size()) return false;
        out += '\\';  // escapes kept as written: two spellings of one key are rare
        c = text_[pos_++];
      }
      out += c;
    }
    return false;
  }

  bool readNumber() {
    std::size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '-' || text_[pos_] == '+' ||
            text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E'))
      ++pos_;
    std::string number(text_.substr(start, pos_ - start));
    char* end = nullptr;
    double v = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size()) return false;
    if (!std::isfinite(v)) throw ContentFault{path(), "the number " + number + " is out of range"};
    return true;
  }

  std::string path() const {
    std::string out;
    for (const Container& c : stack_) {
      if (c.object && c.hasKey)
        out = childPath(out, c.key);
      else if (!c.object)
        out = childPath(out, c.index);
    }
    return out;
  }

  std::string_view text_;
  const Limits& limits_;
  std::size_t pos_ = 0;
  std::vector<Container> stack_;
};

}  // namespace

std::string lineAndColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

void scanStructure(std::string_view text, const Limits& limits) { Scanner(text, limits).run(); }

}  // namespace engine::content::detail
