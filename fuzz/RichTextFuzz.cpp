// The rich-text markup of labels: any UTF-8 (or broken UTF-8) lays out without a crash.
#include "platform/ui/RichText.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)vm::ParseRichText(text, 24.0f, true);
    (void)vm::ParseRichText(text, 24.0f, false);
    (void)vm::ParseColor(text);
    return 0;
}
