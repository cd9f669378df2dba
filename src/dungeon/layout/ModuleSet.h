#pragma once
// ModuleSet: the room modules of one theme (content/modules/<theme>/*.json). A module is one
// or more grid cells (kCellSize units square) with openings on its edges, a walkable floor
// rectangle centred in its footprint, and the room's parts at positions local to its centre.
// Graph rooms name a `kind`; the set offers one or more modules of each kind.

#include "dungeon/RoomType.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"
#include "platform/engine/Math.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

inline constexpr float kCellSize = 12.0f;     // units per grid cell
inline constexpr float kDoorwayWidth = 3.0f;  // width of every opening

// Sides of a module: North +Z, East +X, South -Z, West -X.
enum class Side { North = 0, East = 1, South = 2, West = 3 };
Side Opposite(Side side);

struct ModuleOpening {
    Side side = Side::North;
    int cell = 0;  // which cell along that side (from -X / -Z)
};

struct ModuleSpawner {
    Vec3 position{0.0f};
    Vec2 area{6.0f, 6.0f};  // x and z size of the spawn and patrol area
    bool handSetting = false;
    bool isUnboarding = false;
    int roomNumber = 0;
};

struct ModuleTrap {
    std::string model;  // "Spikes", "Saw", "Hammer"
    Vec3 position{0.0f};
};

struct ModuleDef {
    std::string name;
    std::string kind;
    RoomType roomType = RoomType::SimpleRoom;
    int cellsX = 1, cellsZ = 1;
    std::vector<ModuleOpening> openings;  // default: the middle of every side of a 1x1 module
    Vec2 floorSize{10.0f, 10.0f};
    std::optional<ModuleSpawner> spawner;
    std::vector<Vec3> posesBonus;
    std::optional<Vec3> chest, button, key, fountain, spawnMarker, finish;
    std::vector<ModuleTrap> traps;
    std::vector<Vec3> goodDecor, badDecor;
    // Named spots the tutorial looks at ("cameraChest", "arrowTrap", ...), local positions.
    std::map<std::string, Vec3> views;
};

struct ModuleSet {
    std::string theme;
    Vec4 floorColour{0.43f, 0.38f, 0.35f, 1.0f};
    Vec4 floorAltColour{0.38f, 0.34f, 0.31f, 1.0f};
    Vec4 badWallColour{0.35f, 0.32f, 0.30f, 1.0f};
    Vec4 normalWallColour{0.54f, 0.50f, 0.47f, 1.0f};
    std::vector<ModuleDef> modules;

    // Modules of `kind`, in file order.
    std::vector<const ModuleDef*> OfKind(std::string_view kind) const;
    bool HasKind(std::string_view kind) const { return !OfKind(kind).empty(); }

    // Every file of content/modules/<theme>/ (one "theme.json" with the colours, any number of
    // module files {"modules": [...]}).
    [[nodiscard]] static Result<ModuleSet> Load(std::string_view theme,
                                                const ContentRoot& root = ContentRoot::Global());
};

}  // namespace vm
