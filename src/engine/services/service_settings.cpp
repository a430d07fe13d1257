/*
 * Reads the settings file into a ServiceSettings, refusing the whole file at the first fault.
 * loadServiceSettings checks the size and reads the text, and parseServiceSettings walks the JSON
 * with one ObjectReader per object. Each reader carries its JSON path, so a SettingsFileError can
 * name the exact place. The store prefix is read before the links because their addresses are
 * checked against it.
 */
#include "engine/services/service_settings.hpp"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/content_root.hpp"
#include "engine/services/address.hpp"

namespace engine::services {

namespace {

using nlohmann::json;

constexpr std::uintmax_t kMaxFileBytes = 256 * 1024;

// Walks one JSON object, naming the JSON path of every fault it finds.
class ObjectReader {
 public:
  // Holds references to the JSON value and the file name, so both must outlive the reader and
  // those made from it by object().
  ObjectReader(const json& value, std::string path, const std::string& file)
      : value_(value), path_(std::move(path)), file_(file) {
    // The root has an empty path, which is shown as "/".
    if (!value_.is_object()) fail(path_.empty() ? "/" : path_, "expected an object");
  }

  // Every key of the object must be one of KNOWN, so a misspelt key is not ignored.
  void onlyKeys(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, v] : value_.items()) {
      bool found = false;
      for (auto k : known) found = found || k == key;
      if (!found) fail(at(key), "unknown key");
    }
  }
  // Paths grow with the nesting: the root's "store" is "/store", and its key is
  // "/store/detailsPage".
  ObjectReader object(const std::string& key) const { return ObjectReader(member(key), at(key), file_); }
  std::string text(const std::string& key) const {
    const json& v = member(key);
    if (!v.is_string()) fail(at(key), "expected a text");
    auto s = v.get<std::string>();
    if (s.empty()) fail(at(key), "must not be empty");
    return s;
  }
  std::string address(const std::string& key, const std::string& storePrefix) const {
    return checkedAddress(text(key), at(key), storePrefix);
  }
  // A list of addresses, or one address as a list of one.
  std::vector<std::string> addresses(const std::string& key, const std::string& storePrefix) const {
    const json& v = member(key);
    if (v.is_string()) return {address(key, storePrefix)};
    // An empty list is refused, so a name that is present has at least one address.
    if (!v.is_array() || v.empty()) fail(at(key), "expected an address or a list of addresses");
    std::vector<std::string> out;
    for (size_t i = 0; i < v.size(); ++i) {
      // Items count from 0, so a fault in the third address of hubGames is placed at
      // "/links/hubGames/2".
      std::string where = at(key) + "/" + std::to_string(i);
      if (!v[i].is_string()) fail(where, "expected a text");
      out.push_back(checkedAddress(v[i].get<std::string>(), where, storePrefix));
    }
    return out;
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const auto& [key, v] : value_.items()) out.push_back(key);
    return out;
  }
  // A number of seconds of zero or more, or the text "never".
  std::optional<double> secondsOrNever(const std::string& key) const {
    const json& v = member(key);
    // Only this exact text means never. A missing key fails in member, so a parsed file does not
    // fall back on the default of ServiceSettings.
    if (v.is_string() && v.get<std::string>() == "never") return std::nullopt;
    // The type is tested first, so get<double> runs on numbers only.
    if (!v.is_number() || v.get<double>() < 0) fail(at(key), "expected seconds (0 or more) or \"never\"");
    return v.get<double>();
  }
  std::string at(const std::string& key) const { return path_ + "/" + key; }
  [[noreturn]] void fail(const std::string& where, const std::string& fault) const {
    throw SettingsFileError(file_, where, fault);
  }

 private:
  // Returns a reference into the document; fail does not return, so the iterator is valid when it
  // is dereferenced.
  const json& member(const std::string& key) const {
    auto it = value_.find(key);
    if (it == value_.end()) fail(at(key), "missing");
    return *it;
  }
  std::string checkedAddress(std::string s, const std::string& where, const std::string& storePrefix) const {
    if (!isAllowedAddress(s, storePrefix)) fail(where, "\"" + s + "\" is not an http, https or store-page address");
    return s;
  }

  const json& value_;
  std::string path_;
  const std::string& file_;
};

}  // namespace

const std::vector<std::string>& ServiceSettings::addresses(std::string_view name) const {
  // Gives the returned reference something lasting to point at when the name is not found.
  static const std::vector<std::string> none;
  auto it = links.find(name);
  return it == links.end() ? none : it->second;
}

std::string ServiceSettings::address(std::string_view name) const {
  const std::vector<std::string>& list = addresses(name);
  return list.empty() ? std::string() : list.front();
}

std::string ServiceSettings::identifier(std::string_view name) const {
  auto it = identifiers.find(name);
  return it == identifiers.end() ? std::string() : it->second;
}

// The base class is initialised first, so the message is built from the three texts before they
// are moved into the members.
SettingsFileError::SettingsFileError(std::string file, std::string jsonPath, std::string fault)
    : std::runtime_error(file + ": " + jsonPath + ": " + fault),
      file_(std::move(file)),
      jsonPath_(std::move(jsonPath)),
      fault_(std::move(fault)) {}

ServiceSettings parseServiceSettings(const std::string& text, const std::string& file) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    // Wraps the parser's exception, so callers need to handle one type for bad content.
    throw SettingsFileError(file, "/", std::string("not valid JSON (") + e.what() + ")");
  }
  ObjectReader root(doc, "", file);
  // Keys are closed here and in store and advertising; links and identifiers take free names, so
  // those are walked with keys().
  root.onlyKeys({"applicationIdentifier", "store", "links", "identifiers", "advertising"});
  ServiceSettings s;
  s.applicationIdentifier = root.text("applicationIdentifier");

  ObjectReader store = root.object("store");
  store.onlyKeys({"detailsPage"});
  s.storeDetailsPrefix = store.text("detailsPage");
  // Checked before the links use it as the prefix for store-page addresses.
  if (!isStorePrefix(s.storeDetailsPrefix))
    store.fail(store.at("detailsPage"), "\"" + s.storeDetailsPrefix + "\" is not a store or web address prefix");

  ObjectReader links = root.object("links");
  for (const std::string& name : links.keys()) s.links[name] = links.addresses(name, s.storeDetailsPrefix);

  ObjectReader ids = root.object("identifiers");
  for (const std::string& name : ids.keys()) s.identifiers[name] = ids.text(name);

  ObjectReader ads = root.object("advertising");
  ads.onlyKeys({"interstitialLoadSeconds"});
  s.interstitialLoadSeconds = ads.secondsOrNever("interstitialLoadSeconds");
  return s;
}

ServiceSettings loadServiceSettings(const std::filesystem::path& file) {
  std::string name = file.string();
  std::error_code ec;
  // The error_code form reports a missing file through ec instead of throwing a filesystem error.
  auto size = std::filesystem::file_size(file, ec);
  if (ec) throw SettingsFileError(name, "/", "cannot be read (" + ec.message() + ")");
  // Tested before reading, so an oversized file is not loaded; exactly 262144 bytes still passes.
  if (size > kMaxFileBytes)
    throw SettingsFileError(name, "/", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Tests the input stream, which also catches a failed open. An empty file gets past this and is
  // refused by the parser as invalid JSON.
  if (!in && !in.eof()) throw SettingsFileError(name, "/", "cannot be read");
  return parseServiceSettings(text.str(), name);
}

std::filesystem::path defaultServiceSettingsFile() { return core::contentRoot() / "settings" / "services.json"; }

}  // namespace engine::services
