#pragma once
// The game's UI art, drawn in code: every icon, button and panel, in one style (a soft drop
// shadow, a dark outline, a top-lit gradient fill and light details), plus the video stand-in's
// clip frames. Sprite names:
//   resources   Gold GoldKey Scroll Gem
//   stats       Stat_<StatType name>      (SpeedMove, StartPower, AddResForKillEnemy, ...)
//   quests      Quest_<QuestType name>    (CollectChest, KillEnemy, TakingRoom, ...)
//   bonuses     Bonus_<BonusType name>    (Gold, Spear, Flash, Power, Midas, ChanceBonus)
//   skills      Skill_Splash Skill_Berserk Skill_Earthquake
//   windows     Window_<WindowType name>  (MainWindow, StatWindow, ProgressMap, DailyTask, Shop,
//               SettingWindow)
//   widgets     White Circle Ring Panel PanelDark Button ButtonGreen ButtonRed ButtonBlue
//               ButtonYellow ButtonGray BarBack BarFill Star StarEmpty Lock Close Check CheckBox
//               Arrow Heart Ad Sound Music Vibration Pause Gear Joystick JoystickKnob Finger
//   clips       Clip_<name>_<frame>       (see VideoPlayerStandIn)

#include "platform/ui/VectorRaster.h"

#include <string>
#include <vector>

namespace vm {

struct ArtPiece {
    std::string name;
    VectorCanvas image;
    Vec4 border{0.0f};  // left, bottom, right, top, texels (sliced sprites)
};

std::vector<ArtPiece> DrawGameArt();

// Frames of each clip the video stand-in can play, by clip name.
struct ClipInfo {
    std::string name;
    int frames;
};
const std::vector<ClipInfo>& VideoClips();

}  // namespace vm
