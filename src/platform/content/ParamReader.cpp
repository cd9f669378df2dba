/*
 * Gathers a loader's parameter errors in the context's list, or in a list of its own that the
 * destructor logs.
 */
#include "platform/content/ParamReader.h"

#include "platform/engine/Log.h"

namespace vm {
ParamReader::ParamReader(const nlohmann::json& params, LoadContext& ctx)
    : ContentReader(&params, ctx.file, ctx.path, ctx.errors), ctx_(ctx) {
    if (!ctx.errors) SetErrorList(&ownErrors_);
}

ParamReader::~ParamReader() {
    // Must run before the loop, since it can still add errors to ownErrors_.
    Finish();
    for (const auto& e : ownErrors_) Log::Error("{}", e);
}

}  // namespace vm
