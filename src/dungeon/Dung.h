#pragma once
// Dung: one level of the fixed catalogue. Built once from content/config/levels.json and never
// changed, except its best star count, which is persisted under "Dung" + level + seed
// (level 1 with seed 19 gives "Dung119").
//
// Records are shared: the catalogue, the current level and every level button point at the
// same record, so the stars read the same everywhere.

#include "core/Savable.h"

#include <memory>
#include <string>

namespace vm {

class Dung {
  public:
    Dung(int lvlnumber, int numberSnap, int seed);
    Dung(const Dung&) = delete;
    Dung& operator=(const Dung&) = delete;

    // "Dung" followed by the level number and the seed as plain decimal integers.
    static std::string StarsKey(int lvlnumber, int seed);

    // Keeps the best result: writes `newStars` only when it beats the stored count.
    void SetStars(int newStars);

    const int lvlnumber;   // 1..30
    const int numberSnap;  // key into the level's module-graph map
    const int seed;        // layout seed
    SavableInt stars;      // best star count, 0..3
};

using DungPtr = std::shared_ptr<Dung>;

}  // namespace vm
