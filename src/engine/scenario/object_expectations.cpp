// What a scene object's components hold: a registered instance field, the material a
// renderer draws and its colour, and a path follower's speed and pause.
#include <string>

#include "engine/core/reflection.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scenario/areas.hpp"
#include "engine/services/path_follower.hpp"

namespace engine::scenario {

namespace {

// Default for the comparisons here that accept an optional tolerance word.
constexpr double kTolerance = 0.001;

struct FieldName {
  std::string className;
  std::string field;
};

// Splits at the first dot and needs text on both sides: "Door.width" gives "Door" and "width",
// while "Door" or "Door." stops the file.
FieldName splitFieldName(const Args& a, std::size_t i) {
  const std::string& text = a.word(i);
  std::size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
    a.fail("the field must be written Class.field, got \"" + text + "\"");
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// Tries the components in the object's order and climbs each one's registered base chain, so
// asking for a base class finds a derived component. The first match wins when several fit. A
// component without a registered type is passed over, and no match at all throws NotFound, which
// fails the expectation instead of stopping the file.
core::Component& instanceOn(Context& ctx, const std::string& selector, const std::string& className) {
  core::GameObject& o = ctx.object(selector);
  for (const auto& c : o.components())
    for (const core::TypeInfo* t = core::registry().typeOf(*c); t; t = t->base)
      if (t->name == className) return *c;
  throw NotFound(selector + " has no " + className);
}

// expect field SEL Class.field V [TOL]: bool, int, float, text, or a vector as X Y (Z).
// Class may be the component's own class or a registered base of it.
Check field(Context& ctx, const Args& a) {
  // The exact count depends on the field's kind, which is not known yet. This ensures words 0 to 2
  // exist; each case below then checks its own count.
  if (a.size() < 3) a.expectCount(3, 3);
  FieldName name = splitFieldName(a, 1);
  const core::TypeInfo* type = core::registry().find(name.className);
  // Class and field names are checked before the object is looked up, so a misspelling stops the
  // file even when the selector would find nothing.
  if (!type) a.fail("no component class \"" + name.className + "\" is registered");
  const core::FieldInfo* info = core::Registry::findField(*type, name.field);
  if (!info) a.fail(name.className + " has no field \"" + name.field + "\"");
  core::FieldValue v = info->get(instanceOn(ctx, a.word(0), name.className));
  const std::string what = "field " + a.word(0) + " " + a.word(1);
  // The kind selects which member of v to read and how many words the value takes. The optional
  // tolerance follows the value: word 3 for a float, 4 for two numbers, 5 for three and 6 for a
  // colour.
  switch (info->kind) {
    case core::FieldKind::Bool:
      a.expectCount(3, 3);
      return checkBool(what, a.boolean(2), v.b);
    case core::FieldKind::Int:
      a.expectCount(3, 3);
      return checkNumber(what, a.integer(2), v.i, 0);
    case core::FieldKind::Float:
      a.expectCount(3, 4);
      return checkNumber(what, a.real(2), v.f, a.numberOr(3, kTolerance));
    case core::FieldKind::Text:
    // A material field is compared by the name it stores, not by the material's contents.
    case core::FieldKind::Material:
      a.expectCount(3, 3);
      return checkText(what, a.word(2), v.s);
    case core::FieldKind::Vec2:
      a.expectCount(4, 5);
      return checkNumbers(what, {a.real(2), a.real(3)}, {v.v2.x, v.v2.y}, a.numberOr(4, kTolerance));
    case core::FieldKind::Vec3:
      a.expectCount(5, 6);
      return checkVec3(what, {a.number(2), a.number(3), a.number(4)}, v.v3, a.numberOr(5, kTolerance));
    case core::FieldKind::Color:
      a.expectCount(6, 7);
      return checkNumbers(what, {a.real(2), a.real(3), a.real(4), a.real(5)},
                          {v.color.r, v.color.g, v.color.b, v.color.a}, a.numberOr(6, kTolerance));
    default:
      a.fail(name.className + "." + name.field + " holds a " + std::string(core::fieldKindName(info->kind)) +
             "; expect field reads bools, numbers, texts, vectors and colours");
  }
}

render::MeshRenderer& rendererOn(Context& ctx, const std::string& selector) {
  return ctx.componentOn<render::MeshRenderer>(selector, "renderer");
}

// expect material SEL NAME
Check material(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  return checkText("material " + a.word(0), a.word(1), rendererOn(ctx, a.word(0)).drawnMaterial().name);
}

// The material a `@Class.field` or `@Class.field[i]` selector names when that field
// holds materials; null for any other selector.
const render::Material* materialField(Context& ctx, const std::string& selector) {
  // Selectors without a class and field, or with child steps, name an object, so null sends the
  // caller to that object's renderer.
  if (selector.empty() || selector[0] != '@' || selector.find('.') == std::string::npos ||
      selector.find('>') != std::string::npos)
    return nullptr;
  FieldSelector fs = parseFieldSelector(selector);
  const core::TypeInfo* type = core::registry().find(fs.className);
  const core::FieldInfo* info = type ? core::Registry::findField(*type, fs.field) : nullptr;
  // An unknown class or field, or one of another kind, also gives null and is left to the renderer
  // lookup.
  if (!info || (info->kind != core::FieldKind::Material && info->kind != core::FieldKind::MaterialList)) return nullptr;
  core::FieldValue v = info->get(ctx.firstInstance(fs.className));
  const std::string where = fs.className + "." + fs.field;
  if (info->kind == core::FieldKind::Material) {
    // A wrong index is a mistake in the line and stops the file, whereas an unset material is a
    // state of the scene and fails the expectation through NotFound.
    if (fs.indexed) throw ScenarioError("selector \"" + selector + "\": " + fs.field + " is not a list");
    if (v.s.empty()) throw NotFound("no material is set in " + where);
    return &render::sharedMaterial(v.s);
  }
  if (!fs.indexed) throw ScenarioError("selector \"" + selector + "\": " + fs.field + " is a list, give an index [i]");
  // Guards the element access below. With two entries, [0] and [1] are valid and [2] reports "has
  // 2 entries, no [2]".
  if (fs.index >= v.texts.size())
    throw NotFound(where + " has " + std::to_string(v.texts.size()) + " entries, no [" + std::to_string(fs.index) +
                   "]");
  return &render::sharedMaterial(v.texts[fs.index]);
}

// expect material-color SEL R G B A [TOL]
Check materialColor(Context& ctx, const Args& a) {
  a.expectCount(5, 6);
  const std::string& sel = a.word(0);
  const render::Material* m = materialField(ctx, sel);
  // Reached for ordinary object selectors; the colour then comes from the material the renderer
  // draws, and a missing renderer throws NotFound.
  if (!m) m = &rendererOn(ctx, sel).drawnMaterial();
  return checkNumbers("material-color " + sel, {a.real(1), a.real(2), a.real(3), a.real(4)},
                      {m->color.r, m->color.g, m->color.b, m->color.a}, a.numberOr(5, kTolerance));
}

services::PathFollower& followerOn(Context& ctx, const std::string& selector) {
  return ctx.componentOn<services::PathFollower>(selector, "path follower");
}

Check followerSpeed(Context& ctx, const Args& a) {
  a.expectCount(2, 3);
  // Reads the follower's speed field itself, separately from whether the follower is paused.
  return checkNumber("follower-speed " + a.word(0), a.real(1), followerOn(ctx, a.word(0)).speed,
                     a.numberOr(2, kTolerance));
}

Check followerPaused(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  return checkBool("follower-paused " + a.word(0), a.boolean(1), followerOn(ctx, a.word(0)).paused());
}

}  // namespace

void registerObjectExpectations(CommandTable& table) {
  table.addExpectation("field", field);
  table.addExpectation("material", material);
  table.addExpectation("material-color", materialColor);
  table.addExpectation("follower-speed", followerSpeed);
  table.addExpectation("follower-paused", followerPaused);
}

}  // namespace engine::scenario
