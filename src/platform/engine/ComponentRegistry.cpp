/*
 * Finds component types and prefabs by name in two process-wide tables, each built on the first
 * call of its Global(). Create runs a type's factory; Load passes parameters to the loader in the
 * same entry and reports an unknown name through the LoadContext.
 */
#include "platform/engine/ComponentRegistry.h"

namespace vm {

void LoadContext::Error(const std::string& field, const std::string& message) const {
    std::string where = file.empty() ? std::string("<code>") : file;
    std::string at = path;
    if (!field.empty()) at += "/" + field;
    // File "a.json", path "/root" and field "type" give "a.json: /root/type: message"; with path
    // and field both empty, the place is shown as "/".
    std::string line = where + ": " + (at.empty() ? "/" : at) + ": " + message;
    // Without an error list the message is dropped.
    if (errors) errors->push_back(std::move(line));
}

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

std::shared_ptr<Component> ComponentRegistry::Create(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.factory();
}

void ComponentRegistry::Load(const std::string& name, Component& component,
                             const nlohmann::json& params, LoadContext& ctx) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        ctx.Error("type", "unknown component type \"" + name + "\"");
        return;
    }
    if (it->second.loader) it->second.loader(component, params, ctx);
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    // std::map iterates in key order, so the names come out sorted.
    for (auto& [name, e] : entries_) out.push_back(name);
    return out;
}

PrefabLibrary& PrefabLibrary::Global() {
    static PrefabLibrary library;
    return library;
}

PrefabPtr PrefabLibrary::Find(const std::string& id) const {
    auto it = prefabs_.find(id);
    return it == prefabs_.end() ? nullptr : it->second;
}

}  // namespace vm
