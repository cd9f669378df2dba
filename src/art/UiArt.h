#pragma once
// The game's UI art, drawn in code: every icon, button and panel, in one style (a soft drop
// shadow, a dark outline, a top-lit gradient fill and light details), plus the video stand-in's
// clip frames ("White" is the platform's own). Sprite names:
//   resources   Gold GoldKey Scroll Gem
//   stats       Stat_<StatType name>      (SpeedMove, StartPower, AddResForKillEnemy, ...)
//   quests      Quest_<QuestType name>    (CollectChest, KillEnemy, TakingRoom, ...)
//   bonuses     Bonus_<BonusType name>    (Gold, Spear, Flash, Power, Midas, ChanceBonus)
//   skills      Skill_Splash Skill_Berserk Skill_Earthquake
//   windows     Window_<WindowType name>  (MainWindow, StatWindow, ProgressMap, DailyTask, Shop,
//               SettingWindow)
//   widgets     Circle Ring Panel PanelDark Button ButtonGreen ButtonRed ButtonBlue
//               ButtonYellow ButtonGray BarBack BarFill Star StarEmpty Lock Close Check CheckBox
//               Arrow Heart Ad Sound Music Vibration Pause Gear Joystick JoystickKnob Finger
//               ToggleTrackOn ToggleTrackOff ToggleKnob BadgeDot Tab TabActive (tab bar)
//   items       ui/items/boots ui/items/armor ui/items/sword ui/items/empty (inventoryData names)
//   level map   MapBackground LevelButtonLocked LevelButtonNext LevelButtonPassed LevelButtonBoss
//               LevelMarker
//   effects     Rays Confetti Glow (white, tinted by the screen) Gift BossBanner ConsentShield
//   clips       Clip_<name>_<frame>       (see ClipFrameName)

#include "platform/ui/ArtSource.h"

namespace vm {

// Every piece above, in the atlas's order.
std::vector<ArtPiece> DrawGameArt();
// The clips the video stand-in plays, by name and frame count.
const std::vector<ClipInfo>& GameClips();
// Makes the game's art the UI atlas's source; the boot calls it before anything builds an atlas.
void InstallGameArt();

}  // namespace vm
