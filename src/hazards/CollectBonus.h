#pragma once
// CollectBonus: a timed-bonus pickup placed in a room (only its set-up is declared here yet).

#include "platform/engine/Component.h"
#include "progression/BonusType.h"

namespace vm {

class CollectBonus : public Component {
  public:
    virtual void Init(BonusType type) {
        bonusType = type;  // TODO(CollectBonus): show the kind's model and start levitating.
    }
    BonusType bonusType = BonusType::Gold;
};

}  // namespace vm
