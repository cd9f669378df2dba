#pragma once
// CollctItem: one gained-resource row of the results window (a plain record).

#include "platform/engine/Ref.h"

namespace vm {

class GameObject;
class Text;

struct CollctItem {
    // Text "0".
    void Reset();
    // Text and icon pulse, then the text counts from 0 to `value` over 0.7 s.
    void ShowCollect(float value);

    Ref<GameObject> item;
    Ref<Text> txtValue;
    Ref<GameObject> icon;
};

}  // namespace vm
