// A run of the game for a level scene's component tests: a fresh runtime whose scene
// loads are recorded in LOADS instead of performed, so the level's own scene stays in
// place, and whose advertising service is initialised with interstitials that load at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/services/ad_service.hpp"

namespace test_support {

inline std::unique_ptr<engine::core::Runtime> levelRuntime(std::vector<std::string> buildList,
                                                           std::vector<std::string>& loads) {
  auto rt = std::make_unique<engine::core::Runtime>();
  rt->log().setEcho(false);
  std::string first = buildList.front();
  rt->scenes().setBuildList({std::move(buildList), first});
  rt->scenes().setFactory([&loads](const std::string& name, int, std::string& error) {
    loads.push_back(name);
    error = "scene loads are recorded in this test";
    return std::unique_ptr<engine::core::Scene>();
  });
  auto& ads = rt->service<engine::services::AdService>();
  ads.setIdentifiers({"app", "tl", "tr", "bl", "br", "inter", "rewarded", "second"});
  ads.setInterstitialLoadTime(0.0);
  ads.initialize();
  return rt;
}

}  // namespace test_support
