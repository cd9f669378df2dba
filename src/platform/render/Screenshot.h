#pragma once
// Reading back and saving rendered frames: the --screenshot flag and the screenshot tests.

#include <cstdint>
#include <string>
#include <vector>

namespace vm {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first, 4 bytes per pixel
};

// The current GL framebuffer's colour (the back buffer before the swap), flipped so the top
// row comes first. Needs a current context.
PixelImage ReadFramebuffer(int width, int height);

// Writes an 8-bit RGBA PNG. False (with the reason logged) if the image is empty or the file
// cannot be written.
[[nodiscard]] bool WritePng(const std::string& path, const PixelImage& image);

// How many different colours the image has (alpha ignored), counting at most `cap`:
// a blank or single-colour frame gives 1.
int CountDistinctColours(const PixelImage& image, int cap = 4096);

}  // namespace vm
