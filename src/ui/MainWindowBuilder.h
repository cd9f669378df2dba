#pragma once
// BuildMainWindow: the main window's layer on the 1080x1920 reference screen.
//
//   MainWindow (order 10, BackHandler: MainWindow::OnBack)
//     Map            MapLevels, its group; the map's art and, between the bars, the scroll of
//                    the 30 level buttons (content laid out by MapLayout, level 1 at the bottom)
//     PanelStatistic the run's counters at the right edge, with its show button
//     PanelUpInGame  the run's top bar: the pause button
//     PanelUp        the menu's top bar: tab icon, title, settings button, gold and gem counters
//     PanelDown      the five tabs (Stat, Daily, Main, Shop, ProgressMap), badges, locks,
//                    fingers, the cover of the first levels
//     IconGal        the hero marker of the overview camera
//     PanelBlock     the tutorial's input blocker (inactive)
//     QuitDialog     "Quit the game?"
// The run screen's skill panel, bonus panel, overview button and key counter are built with
// the run's HUD and handed to the window by the main scene.

namespace vm {

class GameObject;
class Scene;
class Window;

Window& BuildMainWindow(Scene& scene, GameObject& layer);

}  // namespace vm
