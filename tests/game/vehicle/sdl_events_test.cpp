// Real SDL events, as the window hands them over, drive the bus: the keyboard, and a
// finger on the on-screen gas pedal.
#include <SDL.h>

#include "engine/desktop/sdl_input.hpp"
#include "vehicle_fixture.hpp"

namespace vehicletest {

namespace {
SDL_Event key(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  return e;
}

// A finger at screen pixel P (origin bottom-left) of a 1280 x 720 window.
SDL_Event finger(Uint32 type, engine::core::Vec2 p) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = p.x / 1280.0f;
  e.tfinger.y = 1.0f - p.y / 720.0f;
  return e;
}
}  // namespace

TEST_F(VehicleTest, SdlKeyboardAndTouchEventsDriveTheBus) {
  engine::desktop::InputBridge bridge;
  bridge.setSizes(1280, 720, 1280, 720);
  start();
  seconds(1);
  Vec3 at = position();
  bridge.handle(key(SDL_KEYDOWN, SDL_SCANCODE_UP), in());
  seconds(3);
  bridge.handle(key(SDL_KEYUP, SDL_SCANCODE_UP), in());
  EXPECT_GT(distance(position(), at), 3) << "the up arrow drives";

  bridge.handle(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE), in());
  seconds(4);
  at = position();
  seconds(1);
  EXPECT_LT(distance(position(), at), 0.05f) << "space brakes to a stop and holds";
  bridge.handle(key(SDL_KEYUP, SDL_SCANCODE_SPACE), in());
  at = position();

  bridge.handle(finger(SDL_FINGERDOWN, kGasAt), in());
  seconds(3);
  EXPECT_TRUE(controls->gas->held());
  bridge.handle(finger(SDL_FINGERUP, kGasAt), in());
  EXPECT_GT(distance(position(), at), 3) << "a finger on the gas pedal drives";
}

}  // namespace vehicletest
