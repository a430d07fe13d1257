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
  ObjectReader(const json& value, std::string path, const std::string& file)
      : value_(value), path_(std::move(path)), file_(file) {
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
  std::vector<std::string> addresses(const std::string& key, size_t count, const std::string& storePrefix) const {
    const json& v = member(key);
    if (!v.is_array()) fail(at(key), "expected a list of addresses");
    if (v.size() != count)
      fail(at(key), "expected " + std::to_string(count) + " addresses, found " + std::to_string(v.size()));
    std::vector<std::string> out;
    for (size_t i = 0; i < v.size(); ++i) {
      std::string where = at(key) + "/" + std::to_string(i);
      if (!v[i].is_string()) fail(where, "expected a text");
      out.push_back(checkedAddress(v[i].get<std::string>(), where, storePrefix));
    }
    return out;
  }
  // A number of seconds of zero or more, or the text "never".
  std::optional<double> secondsOrNever(const std::string& key) const {
    const json& v = member(key);
    if (v.is_string() && v.get<std::string>() == "never") return std::nullopt;
    if (!v.is_number() || v.get<double>() < 0) fail(at(key), "expected seconds (0 or more) or \"never\"");
    return v.get<double>();
  }
  std::string at(const std::string& key) const { return path_ + "/" + key; }
  [[noreturn]] void fail(const std::string& where, const std::string& fault) const {
    throw SettingsFileError(file_, where, fault);
  }

 private:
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

AdIdentifiers readAds(const ObjectReader& ads) {
  AdIdentifiers ids;
  ids.PeltoAppID = ads.text("PeltoAppID");
  ids.TopBannerLeftID = ads.text("TopBannerLeftID");
  ids.TopBannerRightID = ads.text("TopBannerRightID");
  ids.BottomBannerLeftID = ads.text("BottomBannerLeftID");
  ids.BottomBannerRightID = ads.text("BottomBannerRightID");
  ids.PeltoIntersID = ads.text("PeltoIntersID");
  ids.PeltoRewardedID = ads.text("PeltoRewardedID");
  ids.StrataID = ads.text("StrataID");
  return ids;
}

}  // namespace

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
    throw SettingsFileError(file, "/", std::string("not valid JSON (") + e.what() + ")");
  }
  ObjectReader root(doc, "", file);
  root.onlyKeys({"applicationIdentifier", "store", "links", "ads"});
  ServiceSettings s;
  s.applicationIdentifier = root.text("applicationIdentifier");

  ObjectReader store = root.object("store");
  store.onlyKeys({"detailsPage"});
  s.storeDetailsPrefix = store.text("detailsPage");
  if (!isStorePrefix(s.storeDetailsPrefix))
    store.fail(store.at("detailsPage"), "\"" + s.storeDetailsPrefix + "\" is not a store or web address prefix");

  ObjectReader links = root.object("links");
  links.onlyKeys({"developerPage", "hubPrivacyPolicy", "consentPrivacyPolicy", "crossPromotion", "hubGames",
                  "parkingLevelGames", "transportLevelGames", "routeMenuGames"});
  const std::string& sp = s.storeDetailsPrefix;
  s.developerPage = links.address("developerPage", sp);
  s.hubPrivacyPolicy = links.address("hubPrivacyPolicy", sp);
  s.consentPrivacyPolicy = links.address("consentPrivacyPolicy", sp);
  s.crossPromotion = links.address("crossPromotion", sp);
  if (!hasQueryKey(s.crossPromotion, "referrer"))
    links.fail(links.at("crossPromotion"), "the address has no \"referrer\" query key");
  s.hubGames = links.addresses("hubGames", 4, sp);
  s.parkingLevelGames = links.addresses("parkingLevelGames", 3, sp);
  s.transportLevelGames = links.addresses("transportLevelGames", 4, sp);
  s.routeMenuGames = links.addresses("routeMenuGames", 1, sp);

  ObjectReader ads = root.object("ads");
  ads.onlyKeys({"PeltoAppID", "TopBannerLeftID", "TopBannerRightID", "BottomBannerLeftID", "BottomBannerRightID",
                "PeltoIntersID", "PeltoRewardedID", "StrataID", "interstitialLoadSeconds"});
  s.ads = readAds(ads);
  s.interstitialLoadSeconds = ads.secondsOrNever("interstitialLoadSeconds");
  return s;
}

ServiceSettings loadServiceSettings(const std::filesystem::path& file) {
  std::string name = file.string();
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) throw SettingsFileError(name, "/", "cannot be read (" + ec.message() + ")");
  if (size > kMaxFileBytes)
    throw SettingsFileError(name, "/", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) throw SettingsFileError(name, "/", "cannot be read");
  return parseServiceSettings(text.str(), name);
}

std::filesystem::path defaultServiceSettingsFile() { return core::contentRoot() / "settings" / "services.json"; }

}  // namespace engine::services
