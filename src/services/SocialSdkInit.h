#pragma once
// SocialSdkInit: starts the social platform SDK when the main scene is built and sends the
// retention days.
//
// SendRetantion, once per start: the first start's moment is kept in "FirstEnterForFB"
// (whole seconds since 2000-01-01, local time); a start inside day 1, 3 or 7 after it ([first +
// 86400, first + 172800], [+259200, +345600], [+604800, +691200], both ends included) sends
// "R_1", "R_3" or "R_7" to the social SDK once per installation, marked by "Send_R1", "Send_R3",
// "Send_R7". A start outside a window never sends that day later. "Now" is Time::Now(), the
// injectable clock.

#include "core/Savable.h"
#include "platform/engine/Component.h"

namespace vm {

class SocialSdkInit : public Component {
  public:
    static constexpr const char* kFirstEnterKey = "FirstEnterForFB";

    void Awake() override;
    void SendRetantion();

    SavableLong dateTimeFirstEnter{kFirstEnterKey};

  private:
    void Activate();
};

}  // namespace vm
