#pragma once
// Component types by name, so templates in content can say which components an object has.
// The game registers its types at start-up (no static initialisers: static libraries drop them).
// Constructors of registered types must have no side effects: content validation builds
// throwaway instances to check a template's parameters.

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vm {

// What a loader sees while it reads one component's parameters.
struct LoadContext {
    GameObject* object = nullptr;  // null while content is only being validated
    std::string file;              // the content file, for messages
    std::string path;              // where in the file, e.g. "/root/children/0/components/1"
    std::vector<std::string>* errors = nullptr;

    // Records "file: path/field: message".
    void Error(const std::string& field, const std::string& message) const;
    bool HasErrors() const { return errors && !errors->empty(); }
};

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    using Loader = std::function<void(Component&, const nlohmann::json&, LoadContext&)>;

    static ComponentRegistry& Global();

    // Registers T under `name`, with an optional parameter loader.
    template <class T>
    void Register(const std::string& name,
                  std::function<void(T&, const nlohmann::json&, LoadContext&)> loader = {}) {
        Entry e;
        e.factory = [] { return std::make_shared<T>(); };
        if (loader) {
            e.loader = [loader](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                loader(static_cast<T&>(c), j, ctx);
            };
        }
        entries_[name] = std::move(e);
    }

    bool Has(const std::string& name) const { return entries_.count(name) != 0; }
    // Whether the type reads parameters at all.
    bool HasLoader(const std::string& name) const {
        auto it = entries_.find(name);
        return it != entries_.end() && bool(it->second.loader);
    }
    // Null for an unknown name.
    std::shared_ptr<Component> Create(const std::string& name) const;
    // Applies `params` with the type's loader (nothing for types without one).
    void Load(const std::string& name, Component& component, const nlohmann::json& params,
              LoadContext& ctx) const;
    std::vector<std::string> Names() const;

private:
    struct Entry {
        Factory factory;
        Loader loader;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace vm
