/*
 * Ties a level's best star count to a save key and lets that count rise but not fall.
 */
#include "dungeon/Dung.h"

namespace vm {

Dung::Dung(int lvlnumber, int numberSnap, int seed)
    : lvlnumber(lvlnumber),
      numberSnap(numberSnap),
      seed(seed),
      stars(StarsKey(lvlnumber, seed), 0) {}

std::string Dung::StarsKey(int lvlnumber, int seed) {
    // Nothing separates the two numbers, so level 11 with seed 9 would also give "Dung119".
    return "Dung" + std::to_string(lvlnumber) + std::to_string(seed);
}

void Dung::SetStars(int newStars) {
    if (newStars > stars.Value()) stars.SetValue(newStars);
}

}  // namespace vm
