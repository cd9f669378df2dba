#pragma once
// The default text form of a float shown to the player (stat values, quest targets): at most
// 7 significant digits, trailing zeros dropped, so a computed 6.3180003f reads "6.318" and
// 4.0f reads "4". Plain notation while the decimal exponent is in -5 < X < 7, otherwise
// "1.5E+07" / "1E-05". -0 reads "0"; NaN and infinities read "NaN", "Infinity", "-Infinity".
// No locale: '.' is the decimal separator in every language.

#include <string>

namespace vm {

[[nodiscard]] std::string FloatDefaultText(float value);

}  // namespace vm
