#include "tutorial/Tutor.h"

namespace vm {

void Tutor::SendStepTutor(int /*value*/) {
    // TODO(Tutor): if the key "Steptutor" + value exists do nothing; else store it as 1, save,
    // log "Steptutor{value} Complete" and send "Tutor_Steps" with "Step_Tutor" = value.
}

}  // namespace vm
