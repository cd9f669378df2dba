#include "platform/content/ParamReader.h"

#include "platform/engine/Log.h"

namespace vm {
namespace {
std::uint64_t gCreated = 0;
}

ParamReader::ParamReader(const nlohmann::json& params, LoadContext& ctx)
    : ContentReader(&params, ctx.file, ctx.path, ctx.errors), ctx_(ctx) {
    if (!ctx.errors) SetErrorList(&ownErrors_);
    ++gCreated;
}

ParamReader::~ParamReader() {
    Finish();
    for (const auto& e : ownErrors_) Log::Error("{}", e);
}

std::uint64_t ParamReader::CreatedCount() {
    return gCreated;
}

}  // namespace vm
