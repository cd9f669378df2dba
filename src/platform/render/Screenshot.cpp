/*
 * Copies the bound framebuffer into memory, saves such an image as a PNG and counts its colours.
 * ReadFramebuffer returns an image without pixels for a non-positive size. WritePng refuses and
 * logs such an image, so the two can be chained without a check in between.
 */
#include "platform/render/Screenshot.h"

#include "platform/engine/Log.h"
#include "platform/gl/GlHeaders.h"

#include <cstring>
#include <unordered_set>

// Kept private to this file, so that another module compiling stb_image_write cannot clash.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace vm {

PixelImage ReadFramebuffer(int width, int height) {
    PixelImage image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    image.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    // Rows must be unpadded to fit the buffer: at an alignment of 8, a width of 3 would pad 12
    // bytes to 16 and overrun it. The setting stays in the context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL's rows run bottom-up; images run top-down.
    const std::size_t row = std::size_t(width) * 4;
    std::vector<uint8_t> swap(row);
    // With an odd height the middle row stays put: height 5 swaps rows 0 and 4, then 1 and 3.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = image.rgba.data() + std::size_t(y) * row;
        uint8_t* b = image.rgba.data() + std::size_t(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // Alpha left over from blending would make parts of the saved picture see-through.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool WritePng(const std::string& path, const PixelImage& image) {
    // The size must match because the encoder reads width * height * 4 bytes from the raw pointer.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        Log::Error("screenshot: nothing to write to {}", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        Log::Error("screenshot: cannot write {}", path);
        return false;
    }
    return true;
}

int CountDistinctColours(const PixelImage& image, int cap) {
    std::unordered_set<uint32_t> seen;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // Packs red, green and blue into one key: (255, 128, 0) becomes 0xFF8000.
        seen.insert(uint32_t(image.rgba[i]) << 16 | uint32_t(image.rgba[i + 1]) << 8 |
                    image.rgba[i + 2]);
        if (int(seen.size()) >= cap) break;
    }
    return int(seen.size());
}

}  // namespace vm
