#pragma once
// MapLevels: the level map of the main window, a vertical scroll of the level buttons (level 1
// at the bottom). Shown in the menu, hidden (transparent and deaf) in a run.
//
// The scroll's content is laid out so that Focus(lvl) centres level lvl: Focus puts the content
// at (-400, lvl * -2925 / 34 + 4125), and (-400, 4125) for levels up to 5; MapLayout gives the
// matching button positions.
//
// The map tutorial: the first showing with the highest opened level at 2 points a finger at
// the map (once per install, "LevelMapTutor"); from the next showing on the next level's marker
// bounces instead.

#include "dungeon/Dung.h"
#include "dungeon/LevelUIItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <vector>

namespace vm {

class CanvasGroup;
class RectTransform;

// Where the scroll's content sits and where each button goes, for a viewport `viewHeight`
// canvas units tall. The content is anchored and pivoted at its parent's top centre.
struct MapLayout {
    static constexpr float kContentX = -400.0f;
    static constexpr float kTopForFirstLevels = 4125.0f;
    static constexpr float kStep = 2925.0f / 34.0f;  // content units from one level to the next
    static constexpr int kFirstFocused = 6;          // the first level Focus centres
    static constexpr float kBottomMargin = 130.0f;   // level 1's centre above the view's bottom

    // The content's anchored y that Focus gives for `lvl`.
    static float FocusY(int lvl);
    // The content's height: the first levels' focus leaves a full view below it.
    static float ContentHeight(float viewHeight);
    // The centre of level `lvl`'s button in the content (from its top-centre pivot, y down is
    // negative): at FocusY(lvl) it meets the viewport's centre. The path winds left and right.
    static Vec2 ButtonCentre(int lvl, float viewHeight);
};

class MapLevels : public Component {
  public:
    static constexpr const char* kTutorKey = "LevelMapTutor";

    Ref<RectTransform> scroll;  // the scrolled content
    Ref<CanvasGroup> mapWindow;
    std::vector<Ref<LevelUIItem>> levelUIItems;
    Ref<RectTransform> finger;

    // Button i shows dungs[i]; buttons past the end of the list (a catalogue that did not load
    // fully) are hidden.
    void InitItems(const std::vector<DungPtr>& dungs);
    void ShowMap();
    void HideMap();
    void Focus(int lvl);
    void ShowTutor();

    // The button of level `lvl`, or null.
    LevelUIItem* ItemOf(int lvl) const;
    bool IsShown() const;

  private:
    TweenHandle fingetTween_;
    TweenHandle fingerHide_;
};

}  // namespace vm
