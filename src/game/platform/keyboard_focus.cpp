/*
 * Keeps one button or slider of the screen focused, moves that focus with the keys and lays a
 * frame over it. Each update runs in a fixed order: the focus is first repaired if its object can
 * no longer be reached, then the keys are read, then the frame is placed where the focus ended up.
 * The static live_ points at the component that last enabled or updated, through which the key
 * shortcuts learn which button has the highlight. The flag keyboardInUse is shared by all screens,
 * so the highlight carries over from one to the next.
 */
#include "game/platform/keyboard_focus.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/platform/input_map.hpp"
#include "game/platform/key_shortcut.hpp"

namespace game::platform {

namespace {

// Buttons whose centres lie within this many pixels of height share a row.
constexpr float kRowPixels = 24;

// An object without a rect transform counts as an empty rect at the origin.
engine::ui::Rect screenRectOf(const engine::core::GameObject& o) {
  auto* r = o.getComponent<engine::ui::RectTransform>();
  return r ? r->screenRect() : engine::ui::Rect{};
}

bool goesFirst(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  float ay = a.y + a.height / 2, by = b.y + b.height / 2;
  // Y grows upwards, so the higher centre comes first. Centres at 500 and 480 differ by 20 pixels
  // and count as one row, ordered from the left; 500 and 470 are two rows.
  if (std::fabs(ay - by) > kRowPixels) return ay > by;
  return a.x < b.x;
}

// Only the shortcut's main action counts, not its alternate.
bool hasOwnKey(const engine::core::GameObject& o, std::string_view key) {
  auto* own = o.getComponent<KeyShortcut>();
  return own && own->action == key;
}

bool hasOwnEnterKey(const engine::core::GameObject& o) { return hasOwnKey(o, action::kGo); }

bool sliderReaches(const engine::core::GameObject& o) {
  auto* s = o.getComponent<engine::ui::Slider>();
  return s && s->interactable && tapLandsOn(o);
}

bool focusable(const engine::core::GameObject& o) { return tapReaches(o) || sliderReaches(o); }

// Moves SLIDER's value one step towards the side of the screen STEPS points to (+1
// right, -1 left), as a drag that way would; a vertical slider rises with Right.
void nudge(engine::ui::Slider& slider, int steps) {
  // A slider from 0 to 50 moves by 5, or by 1 when it holds whole numbers.
  const float step = slider.wholeNumbers ? 1.0f : (slider.maxValue - slider.minValue) / 10;
  // The ends are compared on the screen, so a slider that fills towards the left still follows the
  // arrow. On a vertical one both ends share the same x, the test is false and Right raises the
  // value.
  const bool risesLeft = slider.screenPointFor(slider.maxValue).x < slider.screenPointFor(slider.minValue).x;
  slider.setValue(slider.value() + static_cast<float>(risesLeft ? -steps : steps) * step);
}

void tap(engine::ui::Button& b) {
  // The same three lists in the order a finger runs them, all within one frame.
  engine::ui::runBindings(b.onDown, b.gameObject(), "focus");
  engine::ui::runBindings(b.onUp, b.gameObject(), "focus");
  engine::ui::runBindings(b.onClick, b.gameObject(), "focus");
}

bool pointerWentDown(const engine::input::Input& in) {
  for (const auto& e : in.pointerEvents())
    if (e.kind == engine::input::PointerEventRecord::Kind::Down) return true;
  return false;
}

}  // namespace

const engine::core::GameObject* KeyboardFocus::focusedObject() {
  // Null while the highlight is hidden, which leaves Enter to the button that has it as its own
  // shortcut.
  return keyboardInUse && live_ ? live_->focused_ : nullptr;
}

void KeyboardFocus::onEnable() {
  live_ = this;
  focused_ = nullptr;
  searchAll_ = true;
}

void KeyboardFocus::onDisable() {
  // Another screen's focus may have taken over already, and its claim must survive this one going
  // away.
  if (live_ == this) live_ = nullptr;
  focused_ = nullptr;
  if (frame) frame->setActive(false);
}

void KeyboardFocus::onDestroy() {
  if (live_ == this) live_ = nullptr;
}

std::vector<engine::core::GameObject*> KeyboardFocus::reachableTargets() const {
  std::vector<engine::core::GameObject*> out;
  for (engine::core::Component* c : scene().components()) {
    const bool target = dynamic_cast<engine::ui::Button*>(c)
                            ? tapReaches(c->gameObject())
                            : dynamic_cast<engine::ui::Slider*>(c) && sliderReaches(c->gameObject());
    if (target) out.push_back(&c->gameObject());
  }
  // The front of this list is the fallback focus, so the order matters; the stable sort keeps
  // scene order for targets that tie.
  std::stable_sort(out.begin(), out.end(), [](engine::core::GameObject* a, engine::core::GameObject* b) {
    return goesFirst(screenRectOf(*a), screenRectOf(*b));
  });
  return out;
}

engine::core::GameObject* KeyboardFocus::mainChoice(bool searchScreen) const {
  // The listed choices are tried before anything else, which is cheap enough for every frame;
  // entries that are null or out of reach are passed over.
  for (engine::core::GameObject* o : mainChoices)
    if (o && focusable(*o)) return o;
  if (!searchScreen) return nullptr;
  // A panel over the main choices: its Enter button as Enter would press it, else its
  // way out, never a choice the player did not make (the exit panel's Yes).
  std::vector<engine::core::GameObject*> targets = reachableTargets();
  for (std::string_view key : {action::kGo, action::kBack})
    for (engine::core::GameObject* o : targets)
      if (hasOwnKey(*o, key)) return o;
  return targets.empty() ? nullptr : targets.front();
}

engine::ui::Slider* KeyboardFocus::focusedSlider() const {
  return focused_ ? focused_->getComponent<engine::ui::Slider>() : nullptr;
}

void KeyboardFocus::follow() {
  // A focus that can still be reached is left alone, so a main choice appearing later does not
  // pull it away.
  if (focused_ && focusable(*focused_)) return;
  // The whole screen is searched when the focus has just gone or a key asks, not every
  // frame while there is nothing to focus.
  focused_ = mainChoice(searchAll_ || focused_ != nullptr);
  searchAll_ = false;
}

void KeyboardFocus::move(FocusDirection direction) {
  std::vector<engine::core::GameObject*> targets = reachableTargets();
  auto at = std::find(targets.begin(), targets.end(), focused_);
  // With the focus missing from the targets there is no place to move from, so the key lands on
  // the first target, or on nothing when the screen has none.
  if (at == targets.end()) {
    focused_ = targets.empty() ? nullptr : targets.front();
    return;
  }
  std::vector<engine::ui::Rect> rects;
  rects.reserve(targets.size());
  for (engine::core::GameObject* o : targets) rects.push_back(screenRectOf(*o));
  int next = nearestInDirection(rects, static_cast<size_t>(at - targets.begin()), direction);
  if (next >= 0) focused_ = targets[static_cast<size_t>(next)];
}

void KeyboardFocus::readKeys() {
  const auto& in = engine::input::input();
  const auto& map = inputMap();
  // Taken before any key changes the flag: it tells whether the player could see the highlight
  // when pressing. Sliders and Enter below act only on a highlight already seen.
  const bool shown = keyboardInUse;
  // This comes before the keys, so an arrow pressed in the same frame as a touch brings the
  // highlight back.
  if (pointerWentDown(in)) keyboardInUse = false;
  struct Move {
    std::string_view key;
    FocusDirection direction;
    bool sideways;
  };
  static constexpr Move kMoves[] = {{action::kPrevious, FocusDirection::Left, true},
                                    {action::kNext, FocusDirection::Right, true},
                                    {action::kFocusUp, FocusDirection::Up, false},
                                    {action::kFocusDown, FocusDirection::Down, false}};
  for (const Move& m : kMoves) {
    if (!map.pressedThisFrame(in, m.key)) continue;
    keyboardInUse = true;
    searchAll_ = true;
    // Settles the focus before moving it, searching the whole screen if need be, so the first
    // arrow starts from the main choice.
    follow();
    // Left and Right work a highlighted slider, wherever else they browse.
    engine::ui::Slider* slider = shown && m.sideways ? focusedSlider() : nullptr;
    // A visible slider takes Left and Right even where sideways is off; with it off, those keys
    // otherwise leave the focus in place.
    if (slider)
      nudge(*slider, m.direction == FocusDirection::Right ? 1 : -1);
    else if (!m.sideways || sideways)
      move(m.direction);
  }
  // Back only brings up the highlight here; closing the panel is left to other readers of the
  // action.
  if (map.pressedThisFrame(in, action::kBack)) keyboardInUse = true;
  if (!map.pressedThisFrame(in, action::kGo)) return;
  keyboardInUse = true;
  follow();
  // Enter taps the highlighted button once the player can see which it is; a button
  // with its own Enter key is pressed by that key.
  auto* button = focused_ ? focused_->getComponent<engine::ui::Button>() : nullptr;
  // Tapping a button that also has Go as its shortcut would work it twice for one press.
  if (shown && button && !hasOwnEnterKey(*focused_)) tap(*button);
}

void KeyboardFocus::update() {
  // Claimed again each frame, so this focus takes over once a screen enabled after it has gone.
  live_ = this;
  follow();
  if (!typing_) readKeys();
  place();
}

void KeyboardFocus::place() {
  if (!frame) return;
  const bool on = keyboardInUse && focused_ != nullptr;
  frame->setActive(on);
  if (!on) return;
  auto* box = frame->getComponent<engine::ui::RectTransform>();
  auto* parent = frame->parent() ? frame->parent()->getComponent<engine::ui::RectTransform>() : nullptr;
  // The width divides below, so a parent not yet laid out leaves the frame where it was.
  if (!box || !parent || parent->rect().width <= 0) return;
  engine::ui::Rect target = screenRectOf(*focused_);
  engine::ui::Rect area = parent->screenRect();
  // Turns screen pixels into the parent's units. With a parent 800 units wide covering 1600 pixels
  // the scale is 2: a target 400 pixels from its left edge and 200 wide puts the frame at 200 - 8
  // = 192 with a width of 100 + 16 = 116. The offsets are measured from the parent's lower left
  // corner, and one scale serves both directions.
  float scale = area.width / parent->rect().width;
  constexpr float pad = 8;
  box->setAnchoredPosition({(target.x - area.x) / scale - pad, (target.y - area.y) / scale - pad});
  box->setSize({target.width / scale + 2 * pad, target.height / scale + 2 * pad});
}

void registerKeyboardFocus() {
  engine::core::registry()
      .add<KeyboardFocus>("KeyboardFocus")
      .field("frame", &KeyboardFocus::frame)
      .field("mainChoices", &KeyboardFocus::mainChoices)
      .field("sideways", &KeyboardFocus::sideways);
  engine::core::statics().add("KeyboardFocus.keyboardInUse", &KeyboardFocus::keyboardInUse, false);
}

}  // namespace game::platform
