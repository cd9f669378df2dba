/*
 * Reads the level list and turns it into shared level records. Load and Parse differ in where the
 * text comes from; both pass it to Read, which gathers problems from the whole list before
 * deciding. Records are made after all checks pass, so a caller gets the full catalogue or the
 * errors.
 */
#include "dungeon/LevelCatalogue.h"

#include "platform/content/ContentFile.h"

#include <set>
#include <string>

namespace vm {
namespace {

struct LevelEntry {
    int lvlnumber = 0;
    int numberSnap = 0;
    int seed = 0;
};

Result<std::vector<DungPtr>> Read(const ContentFile& file) {
    std::vector<std::string> errors;
    ContentReader top = file.Reader(errors);
    std::vector<LevelEntry> entries;
    top.ForEach("levels", [&](ContentReader& r) {
        LevelEntry e;
        const bool hasNumber = r.Read("lvlnumber", e.lvlnumber);
        const bool hasSnap = r.Read("numberSnap", e.numberSnap);
        r.Read("seed", e.seed);
        // Counted from the entries read so far, and entries with errors are stored too, so one
        // wrong number does not shift the rest. If the second entry says 5, it is told to be 2 and
        // the third is still expected to be 3.
        const int expected = int(entries.size()) + 1;
        if (hasNumber && e.lvlnumber != expected)
            r.Error("lvlnumber",
                    "expected " + std::to_string(expected) + " (levels are listed in order)");
        // The key range follows the position in the list, not the number written there: the 15th
        // entry takes 1 to 15, the 16th takes 0 to 3.
        const bool plain = expected <= LevelCatalogue::kLastPlainGraphLevel;
        const int lo = plain ? 1 : 0, hi = plain ? 15 : 3;
        if (hasSnap && (e.numberSnap < lo || e.numberSnap > hi))
            r.Error("numberSnap", "expected a graph key from " + std::to_string(lo) + " to " +
                                      std::to_string(hi) +
                                      (plain ? " (snaps)" : " (snapsWithChest)"));
        entries.push_back(e);
    });
    top.Finish();
    // The count is checked when nothing else went wrong.
    if (errors.empty() && int(entries.size()) != LevelCatalogue::kLevelCount)
        top.Error("levels", "expected " + std::to_string(LevelCatalogue::kLevelCount) +
                                " levels, got " + std::to_string(entries.size()));
    // Keys join level and seed without a separator, so different levels can clash: level 1 with
    // seed 19 and level 11 with seed 9 would share one star count.
    std::set<std::string> keys;
    for (const auto& e : entries)
        if (!keys.insert(Dung::StarsKey(e.lvlnumber, e.seed)).second)
            top.Error("levels", "level " + std::to_string(e.lvlnumber) + " repeats the star key " +
                                    Dung::StarsKey(e.lvlnumber, e.seed));
    if (!errors.empty()) return Result<std::vector<DungPtr>>::Fail(std::move(errors));

    std::vector<DungPtr> dungs;
    dungs.reserve(entries.size());
    for (const auto& e : entries)
        dungs.push_back(std::make_shared<Dung>(e.lvlnumber, e.numberSnap, e.seed));
    return Result<std::vector<DungPtr>>::Ok(std::move(dungs));
}

}  // namespace

Result<std::vector<DungPtr>> LevelCatalogue::Load(const ContentRoot& root) {
    auto file = ContentFile::Load(kFile, root);
    if (!file) return Result<std::vector<DungPtr>>::Fail(file.errors());
    return Read(file.value());
}

Result<std::vector<DungPtr>> LevelCatalogue::Parse(std::string_view text, std::string name) {
    auto file = ContentFile::Parse(text, std::move(name));
    if (!file) return Result<std::vector<DungPtr>>::Fail(file.errors());
    return Read(file.value());
}

}  // namespace vm
