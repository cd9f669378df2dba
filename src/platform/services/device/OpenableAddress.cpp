/*
 * Decides by form alone whether an address may be handed to the system, looking nothing up. The
 * checks run from cheap to specific, and the first that fails gives the reason.
 */
#include "platform/services/device/OpenableAddress.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vm {
namespace {

constexpr std::size_t kMaxLength = 2048;
constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "market", "itms-apps"};

// Returns false so that a check can refuse in one statement; why may be null and is left untouched
// when the address passes.
bool Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool IsOpenableAddress(std::string_view address, std::string* why) {
    if (address.empty()) return Refuse(why, "the address is empty");
    if (address.size() > kMaxLength) return Refuse(why, "the address is too long");
    const bool plain = std::all_of(address.begin(), address.end(), [](char c) {
        // As unsigned values, bytes of non-ASCII text lie above 0x7F and fail the upper bound,
        // while the lower one stops the space and control characters.
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7F;
    });
    if (!plain) return Refuse(why, "blanks, control characters or non-ASCII letters");
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos)
        return Refuse(why, "no scheme (http, https, market, itms-apps)");
    const std::string scheme = Lower(address.substr(0, colon));
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end())
        return Refuse(why, "the scheme is not http, https, market or itms-apps");
    const std::string_view rest = address.substr(colon + 1);
    if (rest.size() <= 2 || rest.substr(0, 2) != "//" || rest[2] == '/')
        return Refuse(why, "expected scheme:// and a host or store path");
    return true;
}

}  // namespace vm
