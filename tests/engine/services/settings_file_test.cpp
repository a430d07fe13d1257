/*
 * Feeds the settings parser JSON texts and checks the values read by name and the exact report for
 * each fault. The fault test starts from one good document, changes a single place per case, and
 * compares file, JSON path and message separately and then joined. Text that is not JSON and a
 * file that cannot be read must end in the same SettingsFileError, so a caller has one type to
 * catch.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/services/service_settings.hpp"

namespace engine::services {
namespace {

TEST(ServiceSettingsFile, LinksAndIdentifiersAreReadByName) {
  ServiceSettings s = parseServiceSettings(R"({
    "applicationIdentifier": "game.test", "store": {"detailsPage": "market://details?id="},
    "links": {"one": "https://x.example/1", "menuGames": ["market://details?id=a", "https://x.example/b"]},
    "identifiers": {"BannerID": "unit-7"}, "advertising": {"interstitialLoadSeconds": 2}})",
                                           "named.json");
  // The store page is the detailsPage prefix with the application identifier put after it.
  EXPECT_EQ(s.storePage(), "market://details?id=game.test");
  EXPECT_EQ(s.addresses("menuGames"), (std::vector<std::string>{"market://details?id=a", "https://x.example/b"}));
  EXPECT_EQ(s.address("one"), "https://x.example/1");
  // A link given as a single text also reads as a list of one, so callers can loop over either
  // form.
  EXPECT_EQ(s.addresses("one").size(), 1u);
  EXPECT_TRUE(s.addresses("otherGames").empty());
  // A missing name gives an empty result and no error. As the loader refuses an empty identifier,
  // an empty answer from identifier() means that the name is not in the file.
  EXPECT_EQ(s.address("otherGames"), "");
  EXPECT_EQ(s.identifier("BannerID"), "unit-7");
  EXPECT_EQ(s.identifier("Missing"), "");
  EXPECT_EQ(s.interstitialLoadSeconds, 2.0);
}

// A broken copy of the game's file: each case changes one place and names where the
// loader must point.
struct BrokenCase {
  // Label shown in the trace when the case fails.
  const char* what;
  const char* pointer;  // the place to change; empty edits nothing
  // Written at the pointer, replacing what is there or adding a new key; not used when remove is
  // set.
  nlohmann::json value;
  bool remove;
  // Where the error must point, kept apart from the place that was edited.
  const char* path;
  // The complete message, compared word for word.
  const char* fault;
};

TEST(ServiceSettingsFile, FaultsNameTheFileThePathAndTheFault) {
  using nlohmann::json;
  const BrokenCase cases[] = {
      {"empty identifier", "/identifiers/StrataID", "", false, "/identifiers/StrataID", "must not be empty"},
      {"number for identifier", "/identifiers/StrataID", 3, false, "/identifiers/StrataID", "expected a text"},
      {"number for text", "/applicationIdentifier", 7, false, "/applicationIdentifier", "expected a text"},
      {"script address", "/links/hubGames/2", "javascript:alert(1)", false, "/links/hubGames/2",
       "\"javascript:alert(1)\" is not an http, https or store-page address"},
      {"file address", "/links/hubPrivacyPolicy", "file:///etc/passwd", false, "/links/hubPrivacyPolicy",
       "\"file:///etc/passwd\" is not an http, https or store-page address"},
      {"empty list", "/links/parkingLevelGames", json::array(), false, "/links/parkingLevelGames",
       "expected an address or a list of addresses"},
      {"number in a list", "/links/hubGames/1", 4, false, "/links/hubGames/1", "expected a text"},
      {"misspelt key", "/advertising/interstitialLoadSecond", 1, false, "/advertising/interstitialLoadSecond",
       "unknown key"},
      {"misspelt section", "/link", json::object(), false, "/link", "unknown key"},
      {"store prefix", "/store/detailsPage", "javascript://", false, "/store/detailsPage",
       "\"javascript://\" is not a store or web address prefix"},
      {"load time", "/advertising/interstitialLoadSeconds", -1, false, "/advertising/interstitialLoadSeconds",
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
    "identifiers": {"PeltoAppID": "a", "PeltoIntersID": "f", "StrataID": "h"},
    "advertising": {"interstitialLoadSeconds": "never"}})");
  // Loaded unchanged first: if the good document were refused, the cases below could throw for a
  // fault they did not plant.
  ServiceSettings ok = parseServiceSettings(good.dump(), "test.json");
  // The word "never" is stored as no value, which keeps it apart from 0 seconds.
  EXPECT_EQ(ok.interstitialLoadSeconds, std::nullopt);
  EXPECT_EQ(ok.identifier("PeltoIntersID"), "f");

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case edits a fresh copy, so faults do not add up and the one reported is the one
    // planted.
    json doc = good;
    // Assigning through a JSON pointer creates a missing key. The misspelt cases therefore add a
    // key beside the correct ones, and the loader must object to the extra one.
    json::json_pointer ptr(c.pointer);
    if (c.remove)
      doc[ptr.parent_pointer()].erase(ptr.back());
    else
      doc[ptr] = c.value;
    // Caught by hand and not with EXPECT_THROW, because the parts of the error are compared as
    // well.
    try {
      parseServiceSettings(doc.dump(), "broken.json");
      // Reached only when the broken document was accepted.
      ADD_FAILURE() << "loaded";
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.file(), "broken.json");
      EXPECT_EQ(e.jsonPath(), c.path);
      EXPECT_EQ(e.fault(), c.fault);
      // The parts are joined with colons, for example "broken.json: /link: unknown key".
      EXPECT_EQ(std::string(e.what()), std::string("broken.json: ") + c.path + ": " + c.fault);
    }
  }
}

TEST(ServiceSettingsFile, UnreadableOrNonJsonFilesAreRefused) {
  // The first text stops before its value. The second is complete, but its number is too large for
  // a double, which the JSON library reports with a different exception than a syntax error; both
  // must come out as SettingsFileError.
  EXPECT_THROW(parseServiceSettings("{\"applicationIdentifier\": ", "cut.json"), SettingsFileError);
  EXPECT_THROW(parseServiceSettings("{\"applicationIdentifier\": 1e999}", "huge.json"), SettingsFileError);
  try {
    loadServiceSettings("/nonexistent/services.json");
    ADD_FAILURE() << "loaded";
  } catch (const SettingsFileError& e) {
    // The error carries the path exactly as it was passed in.
    EXPECT_EQ(e.file(), "/nonexistent/services.json");
    EXPECT_NE(e.fault().find("cannot be read"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine::services
