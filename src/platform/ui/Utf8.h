#pragma once
// UTF-8 decoding for text drawing. Invalid or truncated sequences decode to U+FFFD, one per
// bad byte, so a broken string still draws (as '?' glyphs) and never reads past its end.

#include <string>
#include <string_view>

namespace vm {

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace vm
