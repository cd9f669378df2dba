#pragma once
// Floats in the JSON texts the save keeps (the quest list, vectors). JSON has no text for NaN or
// the infinities (they come out as null, which the next launch cannot read back), so what is
// written is always finite, and a number that does not fit a float is refused when read.

#include <optional>

namespace vm {

// The double to put in a JSON text for `value`: its shortest text reads back as the same float
// (0.1f is written "0.1", not "0.10000000149011612"). NaN gives 0, an infinity the largest float
// of its sign.
[[nodiscard]] double JsonNumber(float value);

// The float a JSON number stands for, or nullopt when it is outside the float range.
[[nodiscard]] std::optional<float> FloatFromJson(double number);

}  // namespace vm
