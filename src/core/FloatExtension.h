#pragma once
// The short number forms shown to the player (1234 -> "1.23K", 1500000 -> "1.5M") and the
// whole-second clock of the elapsed-time features. All functions are pure and thread-agnostic.

#include "platform/engine/DateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

class FloatExtension {
  public:
    // Suffix of each power of one thousand; a float never needs more than index 12.
    static constexpr std::array<std::string_view, 22> Digits = {
        "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
        "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq"};

    // The general short form (costs, pickups, keys, gold):
    //  0 -> "0"; negative -> "-" + Format(-val); below 1 -> one significant digit
    //  (NumberText::General(val, 1): 0.5 -> "0.5", 0.04 -> "0.04", 0.00004 -> "4E-05");
    //  otherwise the mantissa over the power of one thousand, cut (never rounded) to 3
    //  characters when it has three integer digits and to 4 otherwise, then the suffix:
    //  12.75 -> "12.7", 1000 -> "1K", 10050 -> "10.0K", 123456 -> "123K".
    // NaN gives "NaN", infinities "Infinity" / "-Infinity".
    static std::string Format(float val);
    // Hit points: like Format, but values from 1 up to 100 show their whole part (57.9 -> "57").
    static std::string FormatForHP(float val);
    // Counters and resource panels: like Format, but every value up to 100 shows its whole
    // part, so values below 1 show "0".
    static std::string FormatForMainPanel(float val);

    // Whole seconds from 2000-01-01 00:00:00 to `dateTime`, both plain calendar times (no time
    // zone), fraction cut toward zero: 1999-12-31 23:59:59.5 gives 0.
    static int64_t TotalSeconds(DateTime dateTime);

    // 0 -> "0"; below 1 (negatives included) -> one significant digit as in Format; [1, 1000)
    // -> rounded to a whole number (ties to even); larger -> the mantissa with three
    // significant digits in general notation and the suffix (1234 -> "1.23K").
    static std::string NiceNumber(float val);
    // Drops the last decimal digit of the whole part toward zero: 57 -> 50, -57 -> -50,
    // 123.7 -> 120.
    static float MakeItCute(float val);
    // Rounds to a "round" figure by the leading digit d of the value: to a step of a tenth of
    // its power of ten for d 1-2, half of it for d 3-5, the whole power for d 6-9, ties to
    // even: 1234 -> 1200, 3456 -> 3500, 7890 -> 8000. Meant for values of 1 and more; smaller
    // values (and NaN, infinities) come back unchanged.
    static float CircleNumber(float val);
};

}  // namespace vm
