// Reading content files: bounded in size and nesting, faults named by JSON path.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/limits.hpp"

namespace engine::content::detail {

using Json = nlohmann::json;

// A fault in a content file: where (a JSON path such as /objects/3/components/1/mass,
// empty for the file as a whole) and what is wrong.
struct ContentFault {
  std::string where;
  std::string what;
};

// "/objects" + 3 -> "/objects/3"; keys are escaped as JSON pointers escape them.
std::string childPath(const std::string& parent, std::string_view key);
std::string childPath(const std::string& parent, std::size_t index);

// The file's text, refused (ContentFault) when it is missing, unreadable or too big.
std::string readBounded(const std::filesystem::path& file, const Limits& limits);
// Parses TEXT; refuses (ContentFault) text that is too big, nested too deep or not JSON.
Json parseBounded(std::string_view text, const Limits& limits);

// A short description of a JSON value's kind for messages: "a number", "a text" ...
std::string describe(const Json& value);

// "FILE: WHERE: WHAT", or "FILE: WHAT" for a fault of the whole file; control bytes
// of the file's text are shown escaped.
std::string faultText(const std::string& file, const ContentFault& fault);

}  // namespace engine::content::detail
