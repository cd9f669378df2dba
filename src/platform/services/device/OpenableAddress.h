#pragma once
// Which addresses the game hands to the system to open: http and https (the browser), market:
// (the Android store) and itms-apps: (the iOS store), each as "scheme://" followed by the rest.
// Anything else (file:, javascript:, a bare path, a command) is refused, as are blanks, control
// characters and non-ASCII letters, which a well-formed address carries percent-encoded.

#include <string>
#include <string_view>

namespace vm {

// Whether `address` may be opened; when not and `why` is given, a short reason.
[[nodiscard]] bool IsOpenableAddress(std::string_view address, std::string* why = nullptr);

}  // namespace vm
