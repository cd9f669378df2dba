#pragma once
// AdMediationInit: at its first frame, checks the ad mediation SDK's integration, then starts
// it with the app key setting ("adMediationAppKey"). The ad window loads ads afterwards.

#include "platform/engine/Component.h"

namespace vm {

class AdMediationInit : public Component {
  public:
    void Start() override;
};

}  // namespace vm
