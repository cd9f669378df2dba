// The saved quest list: any text is read without a crash, and a list that reads writes a text
// that reads back to the same list.
#include "progression/QuestJson.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto quests = vm::QuestJson::Read(text, error);
    if (!quests) return 0;
    const std::string written = vm::QuestJson::Write(*quests);
    const auto again = vm::QuestJson::Read(written, error);
    if (!again || vm::QuestJson::Write(*again) != written) std::abort();
    return 0;
}
