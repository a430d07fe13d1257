/*
 * Gets a content file from disk into a JSON document in guarded steps: the size is checked before
 * the text is read, and the nesting before the parser runs. A step that fails throws ContentFault,
 * with an empty path when the fault lies with the file or text as a whole, and faultText turns it
 * into one line for the caller. childPath builds the paths that the scanner and the value readers
 * put in their faults.
 */
#include "engine/content/detail/json_source.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/content/detail/json_scan.hpp"
#include "engine/core/printable.hpp"

namespace engine::content::detail {

namespace {

// One pass over the characters, so the '~' of an inserted "~1" is not escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string escapeKey(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 1,
// column 5: syntax error while parsing ..."; the part after the position says what.
std::string parseReason(const std::string& message) {
  // The search for the colon starts at the column, past any earlier one. A message with no colon
  // comes back whole.
  std::size_t column = message.find("column ");
  std::size_t colon = message.find(": ", column == std::string::npos ? 0 : column);
  return colon == std::string::npos ? message : message.substr(colon + 2);
}

}  // namespace

std::string childPath(const std::string& parent, std::string_view key) { return parent + "/" + escapeKey(key); }

std::string childPath(const std::string& parent, std::size_t index) { return parent + "/" + std::to_string(index); }

std::string readBounded(const std::filesystem::path& file, const Limits& limits) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) throw ContentFault{"", "cannot be read (" + ec.message() + ")"};
  if (size > limits.maxBytes)
    throw ContentFault{"", "the file is " + std::to_string(size) + " bytes, more than the limit of " +
                               std::to_string(limits.maxBytes)};
  // Binary mode keeps line ends as they are on disk, so byte positions in faults match the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentFault{"", "cannot be opened"};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Json parseBounded(std::string_view text, const Limits& limits) {
  if (text.size() > limits.maxBytes)
    throw ContentFault{"", "the text is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                               std::to_string(limits.maxBytes)};
  // The scan bounds the nesting before the parser builds anything; the parser runs
  // without a callback, whose bookkeeping costs the square of a list's length.
  scanStructure(text, limits);
  // Faults of the scan above pass through as they are; the parser's exceptions become
  // ContentFault, parse_error first since it derives from Json::exception.
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // The parser counts bytes from 1, lineAndColumn takes an offset from 0: byte 5 becomes offset
    // 4, shown as column 5 on the first line.
    std::string where = lineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1);
    bool truncated = e.byte >= text.size();
    throw ContentFault{"", std::string(truncated ? "truncated JSON" : "not valid JSON") + " at " + where + ": " +
                               parseReason(e.what())};
  } catch (const Json::exception& e) {
    throw ContentFault{"", std::string("cannot be read: ") + e.what()};
  }
}

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "the number " + value.dump();
    case Json::value_t::string: {
      std::string s = value.get<std::string>();
      // Keeps a long text from filling the message; the cut counts bytes.
      if (s.size() > 40) s = s.substr(0, 40) + "...";
      return "the text \"" + s + "\"";
    }
    case Json::value_t::array:
      return "a list of " + std::to_string(value.size());
    case Json::value_t::object:
      return "an object";
    default:
      return "an unusable value";
  }
}

std::string faultText(const std::string& file, const ContentFault& fault) {
  if (fault.where.empty()) return core::printable(file + ": " + fault.what);
  return core::printable(file + ": " + fault.where + ": " + fault.what);
}

}  // namespace engine::content::detail
