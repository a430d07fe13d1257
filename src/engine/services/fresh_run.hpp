// The state of the services at the start of every scenario file: the advertising
// service initialised as start-up leaves it but with its four banners hidden,
// interstitials that load at once, the local clock at 2026-01-01 12:00:00 and the
// culture en-US.
#pragma once

namespace engine::core {
class Runtime;
}

namespace engine::services {

void prepareScenarioRun(core::Runtime& rt);

}  // namespace engine::services
