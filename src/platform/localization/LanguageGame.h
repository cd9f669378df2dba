#pragma once
// The interface languages, numbered as the saved "languageGame" value stores them. Their names
// are the table's folder names (content/localization/English/...) and the texts shown on the
// language buttons.

#include "platform/content/EnumNames.h"

#include <array>
#include <cstdint>

namespace vm {

enum class LanguageGame : int32_t { English = 0, Russian = 1, Spanish = 2, French = 3, German = 4 };
VM_ENUM_NAMES(LanguageGame, English, Russian, Spanish, French, German);

inline constexpr int kLanguageCount = 5;
inline constexpr std::array<LanguageGame, kLanguageCount> kLanguages = {
    LanguageGame::English, LanguageGame::Russian, LanguageGame::Spanish, LanguageGame::French,
    LanguageGame::German};

}  // namespace vm
