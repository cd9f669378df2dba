/*
 * Lets template JSON configure an Animator: the optional controller id is looked up in the global
 * library and bound. An id that is not a string or not loaded goes to the load context as an
 * error, and nothing is bound.
 */
#include "platform/anim/AnimComponents.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLoader.h"

namespace vm {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator", [](Animator& a, const nlohmann::json& params,
                                               LoadContext& ctx) {
        auto it = params.find("controller");
        if (it == params.end()) return;  // bound later in code
        if (!it->is_string()) {
            ctx.Error("controller", "must be a controller id");
            return;
        }
        // The lookup runs when the component's params are applied, so the library must be filled
        // first.
        auto controller = AnimatorControllerLibrary::Global().Find(it->get<std::string>());
        if (!controller) {
            ctx.Error("controller", "no controller \"" + it->get<std::string>() + "\" is loaded");
            return;
        }
        a.SetController(std::move(controller));
    });
}

}  // namespace vm
