/*
 * Resolves the selectors written in scenario lines to live objects of the current scene, and steps
 * the game by frames or seconds. Context::object takes child indices off the end and gives the
 * rest to rootObject, which searches by name, path or tag, or follows a component's field through
 * the reflection registry. Two kinds of error run through it all: ScenarioError for a selector
 * that is wrong as written, NotFound for something absent at the moment. The runner depends on
 * that split, because a condition that throws NotFound merely fails and can be tried again.
 */
#include <cmath>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/scenario/commands.hpp"

namespace engine::scenario {

namespace {

// Far more entries than any list of a scene holds; larger indices are refused before
// they could wrap.
constexpr std::size_t kMaxListIndex = 1000000;

}  // namespace

// Splits `@Class`, `@Class.field` or `@Class.field[i]`: `@Door.keys[2]` gives class Door, field
// keys and index 2. The first character is dropped unchecked, so callers pass text that starts
// with '@'. Without a dot, field stays empty and stands for the component's own object.
FieldSelector parseFieldSelector(std::string_view selector) {
  FieldSelector out;
  std::string_view body = selector.substr(1);
  std::size_t dot = body.find('.');
  out.className = std::string(body.substr(0, dot));
  if (out.className.empty()) throw ScenarioError("selector \"" + std::string(selector) + "\" names no class");
  if (dot == std::string_view::npos) return out;
  std::string_view field = body.substr(dot + 1);
  std::size_t open = field.find('[');
  if (open != std::string_view::npos) {
    std::string_view number = field.substr(open + 1);
    // The text here still includes the closing bracket, so fewer than two characters means the
    // index is empty or unclosed.
    if (number.size() < 2 || number.back() != ']')
      throw ScenarioError("selector \"" + std::string(selector) + "\": an index is written [i]");
    number.remove_suffix(1);
    std::size_t index = 0;
    for (char ch : number) {
      if (ch < '0' || ch > '9')
        throw ScenarioError("selector \"" + std::string(selector) + "\": the index must be a whole number");
      index = index * 10 + static_cast<std::size_t>(ch - '0');
      // Tested after each digit, so index is at most 1000000 before it is multiplied by ten and a
      // long run of digits cannot wrap round to a small value.
      if (index > kMaxListIndex)
        throw ScenarioError("selector \"" + std::string(selector) + "\": the index is out of range");
    }
    out.indexed = true;
    out.index = index;
    field = field.substr(0, open);
  }
  out.field = std::string(field);
  // Catches both `@Door.` and `@Door.[0]`, whose field is empty once the bracket is cut off.
  if (out.field.empty()) throw ScenarioError("selector \"" + std::string(selector) + "\" names no field");
  return out;
}

namespace {

// A component reference counts as the object it sits on; null means that nothing is wired.
core::GameObject* objectOf(const core::FieldValue& v) {
  if (v.object) return v.object;
  return v.component ? &v.component->gameObject() : nullptr;
}

core::GameObject& fieldObject(Context& ctx, std::string_view selector) {
  FieldSelector fs = parseFieldSelector(selector);
  core::Component& c = ctx.firstInstance(fs.className);
  if (fs.field.empty()) return c.gameObject();
  const core::TypeInfo* type = core::registry().find(fs.className);
  // firstInstance has already thrown for an unregistered class, so type is not null here.
  const core::FieldInfo* field = core::Registry::findField(*type, fs.field);
  if (!field)
    throw ScenarioError("selector \"" + std::string(selector) + "\": " + fs.className + " has no field \"" + fs.field +
                        "\"");
  core::FieldValue v = field->get(c);
  std::string sel(selector);
  switch (field->kind) {
    case core::FieldKind::Object:
    case core::FieldKind::ComponentRef:
      if (fs.indexed) throw ScenarioError("selector \"" + sel + "\": " + fs.field + " is not a list");
      if (core::GameObject* o = objectOf(v)) return *o;
      throw NotFound("nothing is wired into " + fs.className + "." + fs.field);
    case core::FieldKind::ObjectList:
    case core::FieldKind::ComponentList: {
      if (!fs.indexed) throw ScenarioError("selector \"" + sel + "\": " + fs.field + " is a list, give an index [i]");
      std::vector<core::GameObject*> objects = v.objects;
      // A component list is turned into its objects. Empty entries stay as null so that positions
      // match the field's own, and an unwired entry is reported apart from an index past the end.
      if (objects.empty())
        for (core::Component* entry : v.components) objects.push_back(entry ? &entry->gameObject() : nullptr);
      if (fs.index >= objects.size())
        throw NotFound(fs.className + "." + fs.field + " has " + std::to_string(objects.size()) + " entries, no [" +
                       std::to_string(fs.index) + "]");
      if (objects[fs.index]) return *objects[fs.index];
      throw NotFound("nothing is wired into " + fs.className + "." + fs.field + "[" + std::to_string(fs.index) + "]");
    }
    default:
      throw ScenarioError("selector \"" + sel + "\": " + fs.field + " holds a " +
                          std::string(core::fieldKindName(field->kind)) + ", not an object");
  }
}

// substr clips to the length of s, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The child indices written after a selector (`SEL>0>2`), outermost first; SELECTOR
// keeps what comes before them. A '>' not followed by a whole number is part of the name.
std::vector<std::size_t> takeChildSteps(std::string_view& selector) {
  // Works from the right: `name:Menu>0>2` yields 2, then 0, and inserting at the front makes the
  // steps {0, 2} with `name:Menu` left over. `name:A>B` has no steps, because B is not a number.
  std::vector<std::size_t> steps;
  for (;;) {
    std::size_t mark = selector.rfind('>');
    if (mark == std::string_view::npos || mark == 0) break;
    std::string_view number = selector.substr(mark + 1);
    // Six digits keep the index at 999999 or less, so the sum below cannot overflow; a longer
    // number is left as part of the name.
    if (number.empty() || number.size() > 6 || number.find_first_not_of("0123456789") != std::string_view::npos) break;
    std::size_t index = 0;
    for (char ch : number) index = index * 10 + static_cast<std::size_t>(ch - '0');
    steps.insert(steps.begin(), index);
    selector = selector.substr(0, mark);
  }
  return steps;
}

}  // namespace

namespace detail {
void missingComponent(std::string_view selector, std::string_view what) {
  throw NotFound(std::string(selector) + " has no " + std::string(what));
}
}  // namespace detail

core::Scene& Context::scene() {
  core::Scene* s = runtime().scene();
  // NotFound rather than ScenarioError, so an `until` right after a `load` can wait for the scene
  // to arrive.
  if (!s) throw NotFound("no scene is loaded (a `load` takes effect at the next frame)");
  return *s;
}

core::Component& Context::firstInstance(std::string_view className) {
  // The class is checked before the scene is searched: a misspelt class stops the file at once,
  // while a known class with no instance yet can be waited for.
  if (!core::registry().find(className))
    throw ScenarioError("no component class \"" + std::string(className) + "\" is registered");
  core::Component* c = scene().findComponentByType(className);
  if (!c) throw NotFound("no " + std::string(className) + " in scene " + scene().name());
  return *c;
}

core::GameObject& Context::object(std::string_view selector) {
  std::string_view base = selector;
  std::vector<std::size_t> steps = takeChildSteps(base);
  if (steps.empty()) return rootObject(selector);
  core::GameObject* o = &rootObject(base);
  // Grows with each step taken, so an error names the parent that fell short: `name:Menu>0>5` may
  // report that `name:Menu>0` has 3 children, no >5.
  std::string path(base);
  for (std::size_t index : steps) {
    const auto& children = o->transform().children();
    std::string step = std::to_string(index);
    if (index >= children.size())
      throw NotFound(path + " has " + std::to_string(children.size()) + " children, no >" + step);
    o = &children[index]->gameObject();
    path.push_back('>');
    path += step;
  }
  return *o;
}

core::GameObject& Context::rootObject(std::string_view selector) {
  core::Scene& s = scene();
  core::GameObject* found = nullptr;
  std::string sel(selector);
  if (startsWith(selector, "name:")) {
    found = s.find(selector.substr(5));
  } else if (startsWith(selector, "path:")) {
    found = s.findPath(selector.substr(5));
  } else if (startsWith(selector, "tag:")) {
    found = s.findWithTag(selector.substr(4));
  } else if (selector == "player") {
    found = s.findWithTag("Player");
  } else if (startsWith(selector, "@")) {
    // Returns directly because fieldObject throws its own, more exact errors and never yields
    // null; the other searches share the null check below.
    return fieldObject(*this, selector);
  } else if (startsWith(selector, "stand-in:")) {
    throw ScenarioError("selector \"" + sel + "\": a stand-in is only the other object of `inject`");
  } else {
    throw ScenarioError("\"" + sel + "\" is not a selector (name:, path:, tag:, player, @Class, @Class.field)");
  }
  if (!found) throw NotFound("no object " + sel + " in scene " + s.name());
  return *found;
}

core::GameObject& Context::otherObject(std::string_view selector) {
  if (!startsWith(selector, "stand-in:")) return object(selector);
  std::string tag(selector.substr(9));
  if (tag.empty()) throw ScenarioError("selector \"stand-in:\" names no tag");
  core::GameObject& o = scene().createObject(std::string(selector));
  o.tag = tag;
  o.destroy();
  return o;
}

// Zero or a negative count runs nothing, and an exception from frame() ends the loop early.
void Context::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void Context::runFor(double seconds) {
  double dt = frameTime();
  // Rounds up as `until` does: 0.04 s at 1/60 s runs 3 frames. The count is fixed from the frame
  // time at the start.
  int n = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  frames(n);
}

}  // namespace engine::scenario
