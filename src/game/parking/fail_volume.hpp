// FailVolume: the reason a "Fail" volume of a car park gives, for the failure dialog
// ("Off the lot", "Into the water"). The volume's tag makes it fail the level; this
// only says why.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::parking {

class FailVolume : public engine::core::Component {
 public:
  std::string reason;
  std::string validate() const override;
};

// The reason VOLUME gives; empty when it carries none.
std::string failReasonOf(const engine::core::GameObject& volume);

void registerFailVolume();

}  // namespace game::parking
