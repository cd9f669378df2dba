/*
 * Loads a theme's JSON files into one ModuleSet and checks that each module can do its job.
 * ModuleSet::Load walks the folder, takes colours from the theme file and sends every entry of the
 * other files through ReadModule, which reads the fields and then tests them against the room
 * type. Errors from all files collect in one list, and a single error fails the whole set, so a
 * set that loads has passed every check here.
 */
#include "dungeon/layout/ModuleSet.h"

#include "platform/content/ContentFile.h"

#include <cmath>

namespace vm {

Side Opposite(Side side) {
    // Relies on the enum running round the compass in steps of one: East is 1 and gives 3, West;
    // West is 3, and 5 % 4 gives 1, East. Reordering Side would break this.
    return Side((int(side) + 2) % 4);
}

template <>
struct EnumNames<Side> {
    // The two arrays pair up by position, so they must keep the same order and length. The
    // specialisation has to come before ReadModule, the first code that reads a Side.
    static constexpr std::array<Side, 4> values{Side::North, Side::East, Side::South, Side::West};
    static constexpr std::array<std::string_view, 4> names{"N", "E", "S", "W"};
};

namespace {

void ReadOptionalSpot(ContentReader& r, std::string_view key, std::optional<Vec3>& out) {
    Vec3 v;
    // An absent key leaves `out` empty, so the room checks can tell a missing spot from one at the
    // module's centre.
    if (r.ReadOptional(key, v)) out = v;
}

// Reads one module into `m`, which arrives with its defaults. Order matters: the cell counts must
// be known before the openings and the floor are checked against them. An error does not stop the
// reading, so one pass can report several problems in a module.
void ReadModule(ContentReader& r, ModuleDef& m) {
    r.Read("name", m.name);
    r.Read("kind", m.kind);
    r.Read("roomType", m.roomType);
    std::vector<int> cells;
    if (r.ReadOptional("cells", cells)) {
        // A rejected size leaves the module at 1x1, and the opening and floor checks below then
        // measure against that.
        if (cells.size() != 2 || cells[0] < 1 || cells[1] < 1 || cells[0] > 4 || cells[1] > 4)
            r.Error("cells", "expected [x, z], each 1 to 4");
        else
            m.cellsX = cells[0], m.cellsZ = cells[1];
    }
    if (r.Has("openings")) {
        r.ForEach("openings", [&](ContentReader& o) {
            ModuleOpening op;
            o.Read("side", op.side);
            o.ReadOptional("cell", op.cell);
            // North and South edges run along X, East and West edges along Z. A module of 2x1
            // cells therefore accepts cell 0 or 1 on its North side but only cell 0 on its East
            // side.
            const int along =
                (op.side == Side::North || op.side == Side::South) ? m.cellsX : m.cellsZ;
            if (op.cell < 0 || op.cell >= along)
                o.Error("cell", "expected 0 to " + std::to_string(along - 1));
            m.openings.push_back(op);
        });
    } else {
        // Without the key each side gets one opening at cell 0; on a side longer than one cell
        // that is the end nearest -X or -Z, not the middle.
        for (Side s : {Side::North, Side::East, Side::South, Side::West})
            m.openings.push_back({s, 0});
    }
    r.ReadOptional("floor", m.floorSize);
    // The y of floorSize is its extent along Z. One cell allows 12 - 2 = 10 units, so the default
    // 10x10 floor just fits; two cells allow 22. The default does not grow with the footprint.
    if (m.floorSize.x > float(m.cellsX) * kCellSize - 2.0f ||
        m.floorSize.y > float(m.cellsZ) * kCellSize - 2.0f || m.floorSize.x < kDoorwayWidth ||
        m.floorSize.y < kDoorwayWidth)
        r.Error("floor", "expected a size from the doorway width to the footprint less 2");
    r.ReadObject(
        "spawner",
        [&](ContentReader& s) {
            ModuleSpawner sp;
            s.ReadOptional("position", sp.position);
            s.ReadOptional("area", sp.area);
            s.ReadOptional("HandSetting", sp.handSetting);
            s.ReadOptional("isUnboarding", sp.isUnboarding);
            s.ReadOptional("roomNumber", sp.roomNumber);
            // Assigned only when the object is present, so the checks below can use m.spawner to
            // ask whether the module has one.
            m.spawner = sp;
        },
        false);
    r.ReadOptional("posesBonus", m.posesBonus);
    ReadOptionalSpot(r, "chest", m.chest);
    ReadOptionalSpot(r, "button", m.button);
    ReadOptionalSpot(r, "key", m.key);
    ReadOptionalSpot(r, "fountain", m.fountain);
    ReadOptionalSpot(r, "spawnMarker", m.spawnMarker);
    ReadOptionalSpot(r, "finish", m.finish);
    r.ForEach(
        "traps",
        [&](ContentReader& t) {
            ModuleTrap trap;
            t.ReadOneOf("model", {"Spikes", "Saw", "Hammer"}, trap.model);
            t.Read("position", trap.position);
            m.traps.push_back(trap);
        },
        false);
    r.ReadOptional("goodDecor", m.goodDecor);
    r.ReadOptional("badDecor", m.badDecor);
    r.ReadObject(
        "views",
        [&](ContentReader& v) {
            v.AllowUnknownFields();
            for (const char* name : {"cameraOne", "cameraChest", "cameraTrap", "arrowTrap",
                                     "cameraGoldGate", "cameraKey", "arrows"}) {
                Vec3 p;
                // Only the names listed above are stored, and a missing one has no entry in the
                // map, so readers of `views` must look a name up before using it.
                if (v.ReadOptional(name, p)) m.views[name] = p;
            }
        },
        false);
    // What each kind of room needs to work.
    const RoomType t = m.roomType;
    const bool fights = t == RoomType::SimpleRoom || t == RoomType::TrapWithEnemy;
    if (fights && !m.spawner) r.Error("spawner", "a fighting room needs exactly one spawner");
    if (!fights && m.spawner) r.Error("spawner", "only fighting rooms have a spawner");
    if (t == RoomType::SpawnRoom && !m.spawnMarker)
        r.Error("spawnMarker", "the spawn room needs its marker");
    if (t == RoomType::FinishRoom && !m.finish) r.Error("finish", "the finish room needs it");
    if (t == RoomType::ChestRoom && !m.chest) r.Error("chest", "a chest room needs its chest");
    if (t != RoomType::ChestRoom && m.chest) r.Error("chest", "chests only in chest rooms");
    if (t == RoomType::TrapRoom && (!m.button || m.traps.empty()))
        r.Error("button", "a trap room needs traps and its floor button");
    if (t == RoomType::TrapWithEnemy && m.button)
        r.Error("button", "a trap room with enemies has no button");
    const bool plain = t == RoomType::SpawnRoom || t == RoomType::FinishRoom;
    if (!plain && m.posesBonus.empty())
        r.Error("posesBonus", "every room but spawn and finish needs a pickup spot");
    // A chest or a spawner needs no test here: the checks above already refuse both in spawn and
    // finish rooms.
    if (plain && (!m.posesBonus.empty() || m.key || m.button || !m.traps.empty()))
        r.Error("posesBonus", "the spawn and finish rooms hold nothing else");
}

}  // namespace

// The pointers refer to elements of `modules`. They hold only while the set lives and its vector
// is not changed, so keep the set alive as long as any plan made from it.
std::vector<const ModuleDef*> ModuleSet::OfKind(std::string_view kind) const {
    std::vector<const ModuleDef*> out;
    for (const auto& m : modules)
        if (m.kind == kind) out.push_back(&m);
    return out;
}

Result<ModuleSet> ModuleSet::Load(std::string_view theme, const ContentRoot& root) {
    ModuleSet set;
    set.theme = std::string(theme);
    std::vector<std::string> errors;
    const std::string folder = "modules/" + std::string(theme);
    const auto files = root.List(folder);
    if (files.empty()) errors.push_back(root.DisplayName(folder) + ": no module files");
    for (const auto& path : files) {
        auto file = ContentFile::Load(path, root);
        if (!file) {
            errors.insert(errors.end(), file.errors().begin(), file.errors().end());
            // Moves on to the next file so that its errors are reported in the same run.
            continue;
        }
        ContentReader top = file->Reader(errors);
        // The slash makes this match the whole file name: a file called "dark_theme.json" would be
        // read as a module file.
        if (path.ends_with("/theme.json")) {
            // Colours as [r, g, b] in 0..1.
            for (auto [key, colour] : {std::pair{"floorColour", &set.floorColour},
                                       std::pair{"floorAltColour", &set.floorAltColour},
                                       std::pair{"badWallColour", &set.badWallColour},
                                       std::pair{"normalWallColour", &set.normalWallColour}}) {
                // Starts from the current colour, so an absent key keeps the theme default. A
                // colour that is read gets alpha 1.
                Vec3 rgb(*colour);
                if (top.ReadOptional(key, rgb)) *colour = Vec4(rgb, 1.0f);
            }
        } else {
            top.ForEach("modules", [&](ContentReader& r) {
                ModuleDef m;
                ReadModule(r, m);
                set.modules.push_back(std::move(m));
            });
        }
        top.Finish();
    }
    if (!errors.empty()) return Result<ModuleSet>::Fail(std::move(errors));
    return Result<ModuleSet>::Ok(std::move(set));
}

}  // namespace vm
