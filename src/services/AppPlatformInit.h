#pragma once
// AppPlatformInit: at its first frame, starts the app platform's dependency check. When it
// answers "available" the default app is kept and a warning-level line says the platform is
// ready; any other status is an error line with the status. The answer comes on the platform's
// worker thread, so the kept app is guarded. Nothing else in the game uses the app platform.

#include "platform/engine/Component.h"

#include <atomic>
#include <memory>

namespace vm {

class IAppPlatform;

class AppPlatformInit : public Component {
  public:
    void Start() override;

    // The app platform, once its check answered "available"; null before or otherwise.
    [[nodiscard]] IAppPlatform* App() const { return state_->app.load(); }

  private:
    // Shared with the continuation, which may run after this component is gone.
    struct State {
        std::atomic<IAppPlatform*> app{nullptr};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace vm
