#include "services/AdWindow.h"

namespace vm {

void AdWindow::ShowAd(AdType /*adType*/, std::function<void()> /*callback*/) {
    // TODO(AdWindow): show the advertisement through the mediation SDK (or the partner video)
    // and, for a rewarded one watched to the reward, run the callback.
}

}  // namespace vm
