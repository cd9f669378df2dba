/*
 * Turns packed RRGGBB literals into Vec4 colours at compile time, which model code passes on as
 * base colours or scales into glows. Being inline constexpr, the constants need no start-up code
 * and can be included from many sources.
 */
#pragma once
// The game's colour palette: every model and effect picks from these, so that the dungeon,
// the hero and the enemies read as one world. Linear-ish RGB in 0..1, alpha 1 unless noted.

#include "platform/engine/Math.h"

#include <cstdint>

namespace vm::palette {

// Each byte is masked out and divided by 255, with no gamma conversion. 0xF2C14E gives 242, 193
// and 78, or about (0.949, 0.757, 0.306). Bits above the lower 24 are ignored, so alpha comes only
// from the second argument.
constexpr Vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, alpha};
}

// Dungeon
inline constexpr Vec4 kFloor = Hex(0x6E6258);
inline constexpr Vec4 kFloorAlt = Hex(0x62574E);
inline constexpr Vec4 kStone = Hex(0x8A7F78);
inline constexpr Vec4 kStoneDark = Hex(0x5A514C);
inline constexpr Vec4 kMortar = Hex(0x463E3A);
inline constexpr Vec4 kWood = Hex(0x8B5A34);
inline constexpr Vec4 kWoodDark = Hex(0x5E3A22);
inline constexpr Vec4 kIron = Hex(0x4A4F57);
inline constexpr Vec4 kSteel = Hex(0xB8C2CC);
inline constexpr Vec4 kGold = Hex(0xF2C14E);
inline constexpr Vec4 kGoldDark = Hex(0xC28B2C);
// An alpha below 1 makes a mesh with this colour draw in the blended pass.
inline constexpr Vec4 kWater = Hex(0x4FB3E8, 0.85f);
inline constexpr Vec4 kMoss = Hex(0x5C7A3A);

// Characters
inline constexpr Vec4 kSkin = Hex(0xF1C27D);
inline constexpr Vec4 kHeroTunic = Hex(0x2F7FD8);
inline constexpr Vec4 kHeroCape = Hex(0xD64545);
inline constexpr Vec4 kLeather = Hex(0x7A4B2A);
inline constexpr Vec4 kGoblin = Hex(0x7DBA4A);
inline constexpr Vec4 kGoblinDark = Hex(0x4E7F2C);
inline constexpr Vec4 kArcherHood = Hex(0x6D4C9F);
inline constexpr Vec4 kShamanRobe = Hex(0xC2562B);
inline constexpr Vec4 kBone = Hex(0xE8E0C8);
inline constexpr Vec4 kOrc = Hex(0x56814A);
inline constexpr Vec4 kOrcArmour = Hex(0x6B4A3A);
inline constexpr Vec4 kEyeGlow = Hex(0xFFE066);

// Pickups and magic
inline constexpr Vec4 kParchment = Hex(0xEADBB0);
inline constexpr Vec4 kSeal = Hex(0xB02E2E);
inline constexpr Vec4 kGem = Hex(0x3FD7E0);
inline constexpr Vec4 kMagic = Hex(0x9B6BFF);
inline constexpr Vec4 kHeal = Hex(0x6BF08A);
inline constexpr Vec4 kDanger = Hex(0xE04040);

// Under ordinary alpha blending, black at 0.45 keeps 55% of the colour beneath.
inline constexpr Vec4 kShadow = Hex(0x000000, 0.45f);
inline constexpr Vec4 kBackground = Hex(0x1B1820);

}  // namespace vm::palette
