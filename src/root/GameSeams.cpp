#include "root/GameSeams.h"

#include "core/Seam.h"
#include "core/TutorialMoments.h"
#include "tutorial/Tutor.h"

namespace vm {

void WireSeams() {
    Seam<TutorialMoments>::Wire([]() -> TutorialMoments* { return Tutor::Instance(); });
}

}  // namespace vm
