#pragma once
// ParamReader: the ContentReader a component loader reads its parameters with.
//
//   registry.Register<Mover>("Mover", ParamLoader<Mover>([](Mover& m, ParamReader& p) {
//       p.Read("speed", m.speed);            // required
//       p.ReadOptional("turnRate", m.turnRate);
//       p.ReadOptional("projectile", m.projectile);   // a PrefabRef
//   }));
//
// Errors name the template file and the parameter's path. Parameters the loader did not ask
// for are reported as unknown when the reader goes out of scope. Loaders run twice: once on a
// throwaway instance while content is validated (validating() is true, there is no object; do
// nothing but store values), and once per instantiation.

#include "platform/content/ContentReader.h"
#include "platform/engine/ComponentRegistry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vm {

class ParamReader : public ContentReader {
  public:
    ParamReader(const nlohmann::json& params, LoadContext& ctx);
    // Reports unknown parameters; logs the errors when the context collects none.
    ~ParamReader();
    ParamReader(const ParamReader&) = delete;
    ParamReader& operator=(const ParamReader&) = delete;

    bool validating() const { return ctx_.object == nullptr; }
    LoadContext& context() const { return ctx_; }

  private:
    LoadContext& ctx_;
    std::vector<std::string> ownErrors_;
};

// Wraps fn(T&, ParamReader&) as a ComponentRegistry loader.
template <class T>
std::function<void(T&, const nlohmann::json&, LoadContext&)> ParamLoader(
    std::function<void(T&, ParamReader&)> fn) {
    return [fn = std::move(fn)](T& component, const nlohmann::json& params, LoadContext& ctx) {
        ParamReader reader(params, ctx);
        fn(component, reader);
    };
}

}  // namespace vm
