#pragma once
// BuildRunHud: the screen parts of a run, laid out on the 1080x1920 reference screen.
//
//   RunHud (canvas, order 5)
//     DangerHP           L and R vignette images at the screen edges (DangerHP)
//     BonusPanel         four BonusUIItem slots, top left
//     SkillPanel         CanvasGroup; Splash, Berserk, Earthquake buttons bottom right, each
//                        with its icon, lock, cooldown cover, timer text and tutorial finger
//     NavigationButton   top right: CameraController::EnableNavigation
//     RunOnly/KeyPanel   top centre: the golden keys held (KeyPanel), shown only in a run
//     FloatingTexts      FloatingTextView: the damage numbers and pickup texts
//   FloatTextManager     Texts/Holder/{DamagePlayer, DamageEnemy, Other} templates
//   JoyStickWindow       (the window layout's layer) FloatingJoystick and its JoystickView;
//                        a press the UI takes (a button, a panel) never grabs the stick, so
//                        only the buttons and panels are raycast targets, never the pictures
//                        over the floor (vignettes, labels, the stick's own images)
//   CursorLayer (canvas, order 1000, no hit-tester) Cursor and its "Finger" image, which
//                        starts transparent (key S shows it, D hides it)
//
// The hit-point panel floats over the hero (BuildHero). Build the HUD after the window layout
// (the joystick goes on its JoyStickWindow layer) and before the camera rig (which takes the
// skill panel).

namespace vm {

class GameObject;
class Cursor;
class Scene;
class SkillPanel;
class BonusPanel;
class WindowManager;

struct RunHud {
    SkillPanel* skillPanel = nullptr;
    GameObject* navigationButton = nullptr;
    BonusPanel* bonusPanel = nullptr;
    GameObject* runOnly = nullptr;
    Cursor* cursor = nullptr;
};

RunHud BuildRunHud(Scene& scene, WindowManager& windows);

}  // namespace vm
