#pragma once
// AnalyticsInit: starts the product analytics client when the main scene is built, and keeps it
// going: one commit of the frame's events at the end of each frame, the session's end when the
// scene goes (the game quits).
//
// The endpoint ("analyticsEndpoint") and the key ("analyticsApiKey") are settings; with either
// missing, or without the player's agreement to the transfer, events are kept, not sent (see
// platform/services/analytics/AnalyticsClient.h). One in the main scene.

#include "platform/engine/Component.h"

namespace vm {

class AnalyticsInit : public Component {
  public:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    bool ownsBackend_ = false;  // it installed the client (not a backend found in place)
};

}  // namespace vm
