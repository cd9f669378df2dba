/*
 * Starts the social SDK, then reports the app's activation and the retention days. Awake reaches
 * Activate either directly, when the SDK is already up, or from the SDK's init callback. A failed
 * init only logs a warning, and nothing is sent for that start.
 */
#include "services/SocialSdkInit.h"

#include "core/FloatExtension.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/services/sdk/SocialSdk.h"
#include "platform/store/Store.h"

#include <array>

namespace vm {

namespace {

struct RetentionDay {
    const char* event;
    const char* flag;
    const char* line;
    std::int64_t from;  // seconds after the first start
    std::int64_t to;
};

constexpr std::array<RetentionDay, 3> kRetentionDays = {{
    {"R_1", "Send_R1", "Send R_1", 86400, 172800},
    {"R_3", "Send_R3", "Send R_3", 259200, 345600},
    {"R_7", "Send_R7", "Send R_7", 604800, 691200},
}};

}  // namespace

void SocialSdkInit::Awake() {
    ISocialSdk& sdk = SocialSdk::Get();
    if (sdk.IsInitialized()) {
        Activate();
        return;
    }
    // The callback may come after this component is gone, so it holds a Ref and checks it instead
    // of using this.
    Ref<SocialSdkInit> self(this);
    sdk.Init([self] {
        SocialSdkInit* init = self.Get();
        if (!init) return;
        if (SocialSdk::Get().IsInitialized())
            init->Activate();
        else
            Log::Warning("Failed to initialise the social SDK");
    });
}

void SocialSdkInit::Activate() {
    SocialSdk::Get().ActivateApp();
    SendRetantion();
}

void SocialSdkInit::SendRetantion() {
    // 0 means no first start is stored yet. On that very start the elapsed time is about 0, so no
    // day matches.
    if (dateTimeFirstEnter.Value() == 0)
        dateTimeFirstEnter.SetValue(FloatExtension::TotalSeconds(Time::Now()));
    const std::int64_t now = FloatExtension::TotalSeconds(Time::Now());
    const std::int64_t first = dateTimeFirstEnter.Value();
    IKeyValueStore& store = Store::Get();
    for (const RetentionDay& day : kRetentionDays) {
        // With a first start at 1000, R_1 is sent from 87400 to 173800. The ranges do not overlap,
        // so one start sends at most one day.
        if (store.HasKey(day.flag) || now < first + day.from || now > first + day.to) continue;
        // Marked and saved before sending, so a stop in between loses the event rather than
        // sending it twice.
        store.SetInt(day.flag, 1);
        (void)store.Save();
        Log::Debug("{}", day.line);
        SocialSdk::Get().LogAppEvent(day.event, 1.0, {});
    }
}

}  // namespace vm
