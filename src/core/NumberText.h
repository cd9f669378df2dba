#pragma once
// Culture-invariant number texts: '.' as the decimal separator, no group separators, no
// locale. Used for the decimal texts kept in the persistent store and for numbers shown as
// they are (stat values, quest targets).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vm {

class NumberText {
  public:
    // The shortest text that reads back as exactly `value`: 12.5f -> "12.5", 6.318f -> "6.318",
    // 7.0f -> "7" (no ".0"). Plain decimal notation for magnitudes in [1e-5, 1e15); outside it
    // exponent notation ("1e+20", "1e-07"). -0 gives "0"; NaN and infinities give "nan", "inf"
    // and "-inf".
    static std::string ToText(float value);
    static std::string ToText(double value);

    // Reads a whole text written by ToText (or any plain decimal or exponent text, "0"
    // included). Leading and trailing blanks are ignored; anything else that is not part of
    // the number makes the text invalid (nullopt). Out-of-range values are invalid too.
    [[nodiscard]] static std::optional<float> ParseFloat(std::string_view text);
    [[nodiscard]] static std::optional<double> ParseDouble(std::string_view text);
    [[nodiscard]] static std::optional<int64_t> ParseInt64(std::string_view text);

    // General notation with `significantDigits` significant digits (1..9), the form .NET calls
    // "G<n>": the float's exact value rounded to that many digits (ties to the even digit),
    // trailing zeros dropped, plain notation while the decimal exponent X satisfies
    // -5 < X < significantDigits, otherwise "d.ddE+XX" with a sign and at least two exponent
    // digits. 0.5f -> "0.5", 0.04f -> "0.04", 0.00004f -> "4E-05", 999.999f with 3 -> "1E+03".
    static std::string General(float value, int significantDigits);
};

}  // namespace vm
