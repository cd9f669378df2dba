#pragma once
// Bit masks over GameObject layers (0..15): bit n set means layer n is included. Cameras use
// them for what they draw (Camera::cullingMask).
//
// kPreviewLayer holds what only a camera rendering into a texture shows, such as the equipment
// screen's hero preview: the screen's own view never draws it, whatever the main camera's mask.

#include <cstdint>

namespace vm {

using LayerMask = uint32_t;

inline constexpr int kLayerCount = 16;
inline constexpr LayerMask kAllLayers = (1u << kLayerCount) - 1u;
inline constexpr int kPreviewLayer = 15;

// The mask of one layer; 0 for a number outside 0..15.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
}
constexpr bool InLayerMask(LayerMask mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

}  // namespace vm
