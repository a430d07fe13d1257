/*
 * Builds a scene from a document in stages whose order matters. Objects and components are made
 * first and plain fields set on the way, while fields that name other objects wait in pending_;
 * these are resolved once the objects stand, so a path may lead to one written later in the file.
 * Last comes each component's validate(), which can then look at its references. Faults are thrown
 * as ContentFault and turned into the error text by the outer functions, which return null; the
 * half-built scene goes with its builder.
 */
#include "engine/content/scene_loader.hpp"

#include <set>

#include "engine/content/detail/field_reader.hpp"
#include "engine/content/detail/json_source.hpp"
#include "engine/content/detail/scene_build.hpp"
#include "engine/core/reflection.hpp"

namespace engine::content {

namespace {

using detail::childPath;
using detail::ContentFault;
using detail::Json;

// The object that carries the scene-wide settings components of "settings".
constexpr const char* kSettingsObject = "Scene Settings";

// A misspelt key is refused rather than ignored; KNOWN is a sorted set, so the message lists the
// accepted keys alphabetically.
void refuseUnknownKeys(const Json& object, const std::string& where, const std::set<std::string>& known,
                       const char* what) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!known.contains(it.key())) {
      std::string list;
      for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
      throw ContentFault{childPath(where, it.key()),
                         "unknown key in " + std::string(what) + " (it takes " + list + ")"};
    }
}

const Json& requireObject(const Json& v, const std::string& where, const char* what) {
  if (!v.is_object())
    throw ContentFault{where, "expected " + std::string(what) + " { ... }, got " + detail::describe(v)};
  return v;
}

// Hands V back so that the check can be passed straight on as an argument, as readObject does.
const Json& requireList(const Json& v, const std::string& where, const char* what) {
  if (!v.is_array())
    throw ContentFault{where, "expected a list of " + std::string(what) + ", got " + detail::describe(v)};
  return v;
}

// A reference field waiting for every object to exist.
struct PendingReference {
  core::Component* component;
  const core::FieldInfo* field;
  // Points into the document given to build(), which must stay alive and unchanged until that
  // returns.
  const Json* value;
  std::string where;
};

// Serves one scene: build() gives scene_ away at its end, so a builder cannot be used twice.
class SceneBuilder {
 public:
  SceneBuilder(const std::string& file, const std::string& name, int index)
      : scene_(std::make_unique<core::Scene>(name, index)) {
    scene_->sourceFile = file;
  }

  std::unique_ptr<core::Scene> build(const Json& root) {
    requireObject(root, "", "a scene");
    refuseUnknownKeys(root, "", {"objects", "settings"}, "a scene");
    if (!root.contains("objects")) throw ContentFault{"", "a scene needs \"objects\": [ ... ]"};
    readObjects(requireList(root["objects"], "/objects", "objects"), "/objects", nullptr);
    if (root.contains("settings")) {
      const Json& settings = requireList(root["settings"], "/settings", "components");
      // The settings object is made after the listed objects but before references are resolved,
      // so the reference fields of its components are handled with the rest.
      readComponents(settings, "/settings", scene_->createObject(kSettingsObject));
    }
    for (const PendingReference& p : pending_) resolve(p);
    // Runs in order of creation; the first component that returns a text stops the build, and the
    // fault carries that component's path.
    for (auto& [component, where] : built_)
      if (std::string fault = component->validate(); !fault.empty()) throw ContentFault{where, fault};
    return std::move(scene_);
  }

 private:
  void readObjects(const Json& list, const std::string& where, core::GameObject* parent) {
    for (std::size_t i = 0; i < list.size(); ++i) readObject(list[i], childPath(where, i), parent);
  }

  // Reads one object and, through readObjects, its children. The recursion follows the document's
  // nesting, which parsing bounds: a level of objects costs two (the object and the list it stands
  // in) on top of the root, so under a limit of 64 at most 31 levels fit.
  void readObject(const Json& o, const std::string& where, core::GameObject* parent) {
    requireObject(o, where, "an object");
    refuseUnknownKeys(o, where,
                      {"name", "tag", "active", "position", "rotation", "yaw", "scale", "components", "children"},
                      "an object");
    if (!o.contains("name")) throw ContentFault{where, "an object needs a \"name\""};
    std::string name = detail::readText(o["name"], childPath(where, "name"));
    // '/' separates names in the paths references are written in, so a name holding one would read
    // as two.
    if (name.empty() || name.find('/') != std::string::npos)
      throw ContentFault{childPath(where, "name"), "a name must be non-empty and hold no '/'"};
    core::GameObject& obj = scene_->createObject(std::move(name), parent);
    if (o.contains("tag")) obj.tag = detail::readText(o["tag"], childPath(where, "tag"));
    if (o.contains("active")) obj.setActive(detail::readBool(o["active"], childPath(where, "active")));
    readTransform(o, where, obj.transform());
    if (o.contains("components"))
      readComponents(requireList(o["components"], childPath(where, "components"), "components"),
                     childPath(where, "components"), obj);
    if (o.contains("children"))
      readObjects(requireList(o["children"], childPath(where, "children"), "objects"), childPath(where, "children"),
                  &obj);
  }

  void readTransform(const Json& o, const std::string& where, core::Transform& t) {
    if (o.contains("position")) t.setLocalPosition(detail::readVec3(o["position"], childPath(where, "position")));
    // Both set the local rotation, so one would silently replace the other.
    if (o.contains("rotation") && o.contains("yaw"))
      throw ContentFault{childPath(where, "yaw"), "give \"rotation\" or \"yaw\", not both"};
    if (o.contains("rotation"))
      t.setLocalRotation(core::Quat::euler(detail::readVec3(o["rotation"], childPath(where, "rotation"))));
    if (o.contains("yaw")) t.setLocalRotation(core::Quat::yaw(detail::readFloat(o["yaw"], childPath(where, "yaw"))));
    if (o.contains("scale")) {
      const Json& s = o["scale"];
      std::string at = childPath(where, "scale");
      // A single number is a uniform scale: 2 gives {2, 2, 2}.
      if (s.is_number()) {
        float k = detail::readFloat(s, at);
        t.setLocalScale({k, k, k});
      } else {
        t.setLocalScale(detail::readVec3(s, at));
      }
    }
  }

  void readComponents(const Json& list, const std::string& where, core::GameObject& owner) {
    for (std::size_t i = 0; i < list.size(); ++i) readComponent(list[i], childPath(where, i), owner);
  }

  // Makes the component, then sets its fields from the remaining keys. The document holds keys in
  // sorted order, not that of the file, so a field's setter must not count on an earlier line
  // having run.
  void readComponent(const Json& c, const std::string& where, core::GameObject& owner) {
    requireObject(c, where, "a component");
    if (!c.contains("type")) throw ContentFault{where, "a component needs a \"type\""};
    std::string typeName = detail::readText(c["type"], childPath(where, "type"));
    const core::TypeInfo* type = core::registry().find(typeName);
    if (!type) throw ContentFault{childPath(where, "type"), "unknown component type \"" + typeName + "\""};
    if (!type->create)
      throw ContentFault{childPath(where, "type"), "component type \"" + typeName + "\" cannot be made from a file"};
    core::Component& component = owner.addComponent(type->create());
    // Noted by address, as in pending_, so a component must stay where it is while others are
    // added.
    built_.emplace_back(&component, where);
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string& key = it.key();
      std::string at = childPath(where, key);
      // "type" and "enabled" are taken before fields are looked up, so a field of either name
      // could not be set from a file.
      if (key == "type") continue;
      if (key == "enabled") {
        component.setEnabled(detail::readBool(*it, at));
        continue;
      }
      // Serves as the check for unknown keys too, since the accepted ones depend on the type.
      const core::FieldInfo* field = core::Registry::findField(*type, key);
      if (!field) throw ContentFault{at, typeName + " has no field \"" + key + "\""};
      if (detail::isReferenceKind(field->kind))
        pending_.push_back({&component, field, &*it, at});
      else
        field->set(component, detail::readPlainValue(field->kind, *it, at));
    }
  }

  // Null comes back for a written null alone; a path that leads nowhere throws. Callers can thus
  // tell "no object" from a mistake.
  core::GameObject* objectAt(const Json& v, const std::string& where) {
    if (v.is_null()) return nullptr;
    if (!v.is_string())
      throw ContentFault{where, "expected the path of an object (\"A/B\") or null, got " + detail::describe(v)};
    std::string path = v.get<std::string>();
    core::GameObject* o = scene_->findPath(path);
    if (!o) throw ContentFault{where, "no object at \"" + path + "\" in this scene"};
    return o;
  }

  core::Component* componentAt(const core::FieldInfo& field, const Json& v, const std::string& where) {
    core::GameObject* o = objectAt(v, where);
    if (!o) return nullptr;
    core::Component* c = field.resolve ? field.resolve(*o) : nullptr;
    if (!c) {
      std::string what = field.componentType.empty() ? "component of the type this field holds" : field.componentType;
      throw ContentFault{where, "\"" + o->path() + "\" has no " + what};
    }
    return c;
  }

  core::OpArg bindingArg(const core::OperationInfo& op, const Json& binding, const std::string& where) {
    std::string at = childPath(where, "arg");
    // Presence is what counts: "arg": null is given, and is refused further down.
    bool given = binding.contains("arg");
    if (op.arg == core::ArgKind::None) {
      if (given) throw ContentFault{at, "operation \"" + op.name + "\" takes no argument"};
      return std::monostate{};
    }
    if (!given) throw ContentFault{where, "operation \"" + op.name + "\" needs an \"arg\""};
    const Json& a = binding["arg"];
    switch (op.arg) {
      case core::ArgKind::Bool:
        return detail::readBool(a, at);
      case core::ArgKind::Int:
        return detail::readInt(a, at);
      case core::ArgKind::Float:
        return detail::readFloat(a, at);
      default:
        return detail::readText(a, at);
    }
  }

  // Reads one entry of a binding list, which either switches its target or calls an operation on
  // it. A call is checked here from type and operation to the target's components and the
  // argument, so a bad one fails the load with its path.
  core::Binding readBinding(const Json& b, const std::string& where) {
    requireObject(b, where, "a binding");
    refuseUnknownKeys(b, where, {"target", "call", "arg", "active"}, "a binding");
    if (!b.contains("target")) throw ContentFault{where, "a binding needs a \"target\""};
    core::Binding out;
    out.target = objectAt(b["target"], childPath(where, "target"));
    if (!out.target) throw ContentFault{childPath(where, "target"), "a binding's target cannot be null"};
    // Equal means both or neither, and either case is refused.
    if (b.contains("call") == b.contains("active"))
      throw ContentFault{where, "a binding has either \"call\": \"Class.op\" or \"active\": true|false"};
    if (b.contains("active")) {
      if (b.contains("arg")) throw ContentFault{childPath(where, "arg"), "switching an object takes no argument"};
      out.kind = core::Binding::Kind::SetActive;
      out.active = detail::readBool(b["active"], childPath(where, "active"));
      return out;
    }
    std::string at = childPath(where, "call");
    std::string call = detail::readText(b["call"], at);
    // Split at the first dot: "Door.open" has it at 4, giving type "Door" and operation "open".
    // ".open" and "Door." are refused for an empty half.
    std::size_t dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
      throw ContentFault{at, "expected \"Class.operation\", got \"" + call + "\""};
    out.kind = core::Binding::Kind::Call;
    out.type = call.substr(0, dot);
    out.operation = call.substr(dot + 1);
    const core::TypeInfo* type = core::registry().find(out.type);
    if (!type) throw ContentFault{at, "unknown component type \"" + out.type + "\""};
    const core::OperationInfo* op = core::Registry::findOperation(*type, out.operation);
    if (!op) throw ContentFault{at, out.type + " has no operation \"" + out.operation + "\""};
    bool carries = false;
    // Compared by type name, so a component whose own name differs does not count, even if its
    // class derives from the named one.
    for (auto& c : out.target->components()) carries = carries || c->typeName() == out.type;
    if (!carries) throw ContentFault{childPath(where, "target"), "\"" + out.target->path() + "\" has no " + out.type};
    out.arg = bindingArg(*op, b, where);
    return out;
  }

  // Turns a waiting JSON value into a FieldValue and hands it to the field's setter. For a single
  // reference a written null reaches the setter too, as a null pointer.
  void resolve(const PendingReference& p) {
    using K = core::FieldKind;
    const Json& v = *p.value;
    core::FieldValue value;
    value.kind = p.field->kind;
    switch (p.field->kind) {
      case K::Object:
        value.object = objectAt(v, p.where);
        break;
      case K::ComponentRef:
        value.component = componentAt(*p.field, v, p.where);
        value.object = value.component ? &value.component->gameObject() : nullptr;
        break;
      case K::ObjectList:
        requireList(v, p.where, "object paths");
        // Null entries are kept, so ["A", null] gives two entries and the positions match the
        // file.
        for (std::size_t i = 0; i < v.size(); ++i) value.objects.push_back(objectAt(v[i], childPath(p.where, i)));
        break;
      case K::ComponentList:
        requireList(v, p.where, "object paths");
        // components and objects grow together, so an index means the same entry in both.
        for (std::size_t i = 0; i < v.size(); ++i) {
          core::Component* c = componentAt(*p.field, v[i], childPath(p.where, i));
          value.components.push_back(c);
          value.objects.push_back(c ? &c->gameObject() : nullptr);
        }
        break;
      // BindingList is the one kind left, as readComponent puts aside just those that
      // isReferenceKind names.
      default:
        requireList(v, p.where, "bindings");
        for (std::size_t i = 0; i < v.size(); ++i) value.bindings.push_back(readBinding(v[i], childPath(p.where, i)));
        break;
    }
    p.field->set(*p.component, value);
  }

  std::unique_ptr<core::Scene> scene_;
  std::vector<PendingReference> pending_;
  std::vector<std::pair<core::Component*, std::string>> built_;
};

}  // namespace

std::unique_ptr<core::Scene> detail::buildScene(const Json& root, const std::string& file, const std::string& name,
                                                int index, std::string& error) {
  // ContentFault is no std::exception, so it needs a handler of its own; the second takes what the
  // engine or a library throws.
  try {
    return SceneBuilder(file, name, index).build(root);
  } catch (const ContentFault& fault) {
    error = detail::faultText(file, fault);
  } catch (const std::exception& e) {
    error = file + ": " + e.what();
  }
  return nullptr;
}

std::unique_ptr<core::Scene> loadSceneText(std::string_view text, const std::string& file, const std::string& name,
                                           int index, std::string& error, const Limits& limits) {
  // Declared outside the try block so that it lives until buildScene returns, as the builder
  // points into it.
  Json root;
  try {
    root = detail::parseBounded(text, limits);
  } catch (const ContentFault& fault) {
    error = detail::faultText(file, fault);
    return nullptr;
  }
  return detail::buildScene(root, file, name, index, error);
}

std::unique_ptr<core::Scene> loadSceneFile(const std::filesystem::path& file, const std::string& name, int index,
                                           std::string& error, const Limits& limits) {
  std::string text;
  try {
    text = detail::readBounded(file, limits);
  } catch (const ContentFault& fault) {
    error = detail::faultText(file.string(), fault);
    return nullptr;
  }
  return loadSceneText(text, file.string(), name, index, error, limits);
}

}  // namespace engine::content
