#include "services/AppPlatformInit.h"

#include "platform/engine/Log.h"
#include "platform/services/sdk/AppPlatform.h"

namespace vm {

void AppPlatformInit::Start() {
    IAppPlatform& platform = AppPlatform::Get();
    platform.CheckAndFixDependencies([state = state_, &platform](int status) {
        if (status == IAppPlatform::kAvailable) {
            state->app = &platform;
            // The app id is a setting kept out of logs: only whether it is set.
            Log::Warning("App platform is ready; app id {}", platform.DefaultAppId().State());
        } else {
            Log::Error("App platform: could not resolve all dependencies (status {})", status);
        }
    });
}

}  // namespace vm
