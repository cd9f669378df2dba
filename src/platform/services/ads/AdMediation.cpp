/*
 * Keeps the process-wide mediation in one static slot, which Get fills on demand and Install
 * swaps.
 */
#include "platform/services/ads/AdMediation.h"

#include "platform/services/ads/LocalAdMediation.h"

#include <utility>

namespace vm {
namespace {

std::unique_ptr<AdMediation>& Installed() {
    static std::unique_ptr<AdMediation> installed;
    return installed;
}

}  // namespace

AdMediation& AdMediation::Get() {
    auto& installed = Installed();
    if (!installed) installed = std::make_unique<LocalAdMediation>(Settings::Get().ads);
    return *installed;
}

// References from an earlier Get stay valid only while the caller keeps the returned object alive.
std::unique_ptr<AdMediation> AdMediation::Install(std::unique_ptr<AdMediation> mediation) {
    return std::exchange(Installed(), std::move(mediation));
}

}  // namespace vm
