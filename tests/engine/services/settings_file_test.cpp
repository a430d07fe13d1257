#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/services/service_settings.hpp"

namespace engine::services {
namespace {

TEST(ServiceSettingsFile, TheGamesFileHoldsEveryAddressAndIdentifier) {
  ServiceSettings s = loadServiceSettings(defaultServiceSettingsFile());
  EXPECT_FALSE(s.applicationIdentifier.empty());
  EXPECT_EQ(s.storePage(), s.storeDetailsPrefix + s.applicationIdentifier);
  EXPECT_EQ(s.hubGames.size(), 4u);
  EXPECT_EQ(s.parkingLevelGames.size(), 3u);
  EXPECT_EQ(s.transportLevelGames.size(), 4u);
  EXPECT_EQ(s.routeMenuGames.size(), 1u);
  for (const std::string* id :
       {&s.ads.PeltoAppID, &s.ads.TopBannerLeftID, &s.ads.TopBannerRightID, &s.ads.BottomBannerLeftID,
        &s.ads.BottomBannerRightID, &s.ads.PeltoIntersID, &s.ads.PeltoRewardedID, &s.ads.StrataID})
    EXPECT_FALSE(id->empty());
}

// A broken copy of the game's file: each case changes one place and names where the
// loader must point.
struct BrokenCase {
  const char* what;
  const char* pointer;  // the place to change; empty edits nothing
  nlohmann::json value;
  bool remove;
  const char* path;
  const char* fault;
};

TEST(ServiceSettingsFile, FaultsNameTheFileThePathAndTheFault) {
  using nlohmann::json;
  const BrokenCase cases[] = {
      {"missing identifier", "/ads/PeltoIntersID", {}, true, "/ads/PeltoIntersID", "missing"},
      {"empty identifier", "/ads/StrataID", "", false, "/ads/StrataID", "must not be empty"},
      {"number for text", "/applicationIdentifier", 7, false, "/applicationIdentifier", "expected a text"},
      {"script address", "/links/hubGames/2", "javascript:alert(1)", false, "/links/hubGames/2",
       "\"javascript:alert(1)\" is not an http, https or store-page address"},
      {"file address", "/links/hubPrivacyPolicy", "file:///etc/passwd", false, "/links/hubPrivacyPolicy",
       "\"file:///etc/passwd\" is not an http, https or store-page address"},
      {"too few games", "/links/parkingLevelGames", json::array({"https://x.example/"}), false,
       "/links/parkingLevelGames", "expected 3 addresses, found 1"},
      {"no referrer", "/links/crossPromotion", "https://x.example/?id=1", false, "/links/crossPromotion",
       "the address has no \"referrer\" query key"},
      {"misspelt key", "/ads/PeltoIntersId", "x", false, "/ads/PeltoIntersId", "unknown key"},
      {"store prefix", "/store/detailsPage", "javascript://", false, "/store/detailsPage",
       "\"javascript://\" is not a store or web address prefix"},
      {"load time", "/ads/interstitialLoadSeconds", -1, false, "/ads/interstitialLoadSeconds",
       "expected seconds (0 or more) or \"never\""},
      {"not an object", "/links", json::array(), false, "/links", "expected an object"},
  };
  json good = json::parse(R"({
    "applicationIdentifier": "game.test",
    "store": {"detailsPage": "market://details?id="},
    "links": {
      "developerPage": "https://x.example/dev", "hubPrivacyPolicy": "https://x.example/p",
      "consentPrivacyPolicy": "https://x.example/c", "crossPromotion": "market://details?id=o&referrer=k",
      "hubGames": ["market://details?id=a", "market://details?id=b", "https://x.example/c", "https://x.example/d"],
      "parkingLevelGames": ["https://x.example/1", "https://x.example/2", "https://x.example/3"],
      "transportLevelGames": ["https://x.example/1", "https://x.example/2", "https://x.example/3",
                              "https://x.example/4"],
      "routeMenuGames": ["https://x.example/1"]},
    "ads": {"PeltoAppID": "a", "TopBannerLeftID": "b", "TopBannerRightID": "c", "BottomBannerLeftID": "d",
            "BottomBannerRightID": "e", "PeltoIntersID": "f", "PeltoRewardedID": "g", "StrataID": "h",
            "interstitialLoadSeconds": "never"}})");
  ServiceSettings ok = parseServiceSettings(good.dump(), "test.json");
  EXPECT_EQ(ok.interstitialLoadSeconds, std::nullopt);
  EXPECT_EQ(ok.ads.PeltoIntersID, "f");

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    json doc = good;
    json::json_pointer ptr(c.pointer);
    if (c.remove)
      doc[ptr.parent_pointer()].erase(ptr.back());
    else
      doc[ptr] = c.value;
    try {
      parseServiceSettings(doc.dump(), "broken.json");
      ADD_FAILURE() << "loaded";
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.file(), "broken.json");
      EXPECT_EQ(e.jsonPath(), c.path);
      EXPECT_EQ(e.fault(), c.fault);
      EXPECT_EQ(std::string(e.what()), std::string("broken.json: ") + c.path + ": " + c.fault);
    }
  }
}

TEST(ServiceSettingsFile, UnreadableOrNonJsonFilesAreRefused) {
  EXPECT_THROW(parseServiceSettings("{\"applicationIdentifier\": ", "cut.json"), SettingsFileError);
  EXPECT_THROW(parseServiceSettings("{\"applicationIdentifier\": 1e999}", "huge.json"), SettingsFileError);
  try {
    loadServiceSettings("/nonexistent/services.json");
    ADD_FAILURE() << "loaded";
  } catch (const SettingsFileError& e) {
    EXPECT_EQ(e.file(), "/nonexistent/services.json");
    EXPECT_NE(e.fault().find("cannot be read"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine::services
