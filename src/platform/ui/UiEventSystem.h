#pragma once
// UiEventSystem: routes pointer input to the UI. The input layer feeds it pointer events in
// screen pixels (top-left origin); gameplay asks IsPointerOverUi() before treating a touch as
// its own (the joystick area, the fountain's tap ray).
//
// Who gets a pointer: the topmost raycast target under it, searching drawn canvases that have
// an enabled GraphicRaycaster, screen-space ones first (higher sortingOrder first, later
// siblings before earlier ones), then world-space ones (nearest first, when a world camera is
// set). A graphic under a CanvasGroup with blocksRaycasts = false is skipped, so the touch
// reaches what lies below; anything else with raycastTarget catches it, even a plain Image, so
// a cover swallows touches. The caught touch then goes to the nearest control on or above the
// caught graphic; if that control is not interactable (itself or through a group), nothing
// happens.
//
// Events: press on down; click on up when the pointer is still over the same control and has
// not dragged; begin-drag, drag and end-drag to the nearest dragging control once the pointer
// moved dragThreshold pixels (a drag cancels the click). Main thread.
//
// Text editing: a click on a TextInput (or Submit while it is selected) makes it the edited
// field; typed text, Backspace and the caret keys go to it until a press lands anywhere else,
// Submit or Back ends the editing, or it stops being usable. WantsTextInput() tells the desktop
// when to turn the system's text input (and its on-screen keyboard) on.
//
// Keys and controller: Navigate moves the focus (the selected Selectable, drawn highlighted)
// to the nearest selectable in a direction, within the topmost screen canvas that takes input,
// has navigation on and holds a navigable selectable; the first move selects its top-left one.
// A canvas covered whole by a graphic that catches touches (a loading screen) stops the search
// for the keys and for Back, as it stops touches.
// A selection inside a ScrollView's content is scrolled into view. Submit presses the selected
// control; Back goes to the topmost BackHandler (Navigation.h). A pointer press clears the
// selection, so the highlight shows only while the keys are in use.

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UiGeometry.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace vm {

class Canvas;
class Component;
class Graphic;
class Selectable;
class TextInput;

struct PointerInput {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Move;
    int pointerId = 0;  // the mouse is 0, touches count from 1
    Vec2 position{0.0f};
};

class UiEventSystem : public EngineSystem {
  public:
    explicit UiEventSystem(Scene& scene);
    ~UiEventSystem() override;
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    // The most recently made live event system, or null.
    static UiEventSystem* Current();

    float dragThreshold = 10.0f;  // pixels

    void SetViewport(Vec2 pixels) { viewport_ = pixels; }
    Vec2 viewport() const { return viewport_; }
    // The 3D camera, for world-space canvases; until set they take no input.
    void SetWorldCamera(const Mat4& view, const Mat4& projection);

    void Feed(const PointerInput& input);
    void PointerDown(int id, Vec2 position) { Feed({PointerInput::Kind::Down, id, position}); }
    void PointerMove(int id, Vec2 position) { Feed({PointerInput::Kind::Move, id, position}); }
    void PointerUp(int id, Vec2 position) { Feed({PointerInput::Kind::Up, id, position}); }
    // Mouse wheel over `position`: goes to the nearest scroll view under it.
    void Scroll(Vec2 position, Vec2 wheel);
    // Typed text and backspace go to the focused text input.
    void TypeText(std::string_view utf8);
    void Backspace();

    // The text input being edited, or null.
    TextInput* focusedInput() const;
    // Starts editing `input` (null: ends the editing); the field edited before stops.
    void FocusInput(TextInput* input);
    // Whether a field is being edited now (focused, usable, on an active object).
    bool WantsTextInput() const;

    // The keyboard and controller focus, or null.
    Selectable* selected() const;
    // Moves the focus to `selectable` (null: none) and scrolls it into view in a scroll view.
    void Select(Selectable* selectable);
    // Arrow keys, d-pad or stick (+x right, +y up). While a field is edited, left and right
    // move its caret and up or down end the editing and move on. True when anything changed.
    bool Navigate(Vec2 direction);
    // Enter or A: presses the selected control (starts or ends editing a field).
    bool Submit();
    // Escape or B: ends editing, else raises the topmost back handler. False when nothing
    // took it.
    bool Back();

    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Vec2 canvasPoint{0.0f};
    };
    // The raycast target that would catch a pointer at `screen`.
    std::optional<Hit> Raycast(Vec2 screen) const;
    bool IsPointerOverUi(Vec2 screen) const { return Raycast(screen).has_value(); }
    // Whether pointer `id` (at its last known position) is over the UI.
    bool IsPointerOverUi(int pointerId) const;
    // Whether any known pointer is over the UI.
    bool IsPointerOverUi() const;
    // Whether pointer `id` is held down and its press began over the UI.
    bool IsPressOnUi(int pointerId) const;

  private:
    struct PointerState {
        Vec2 position{0.0f};
        bool down = false;
        bool downOnUi = false;
        Vec2 pressScreen{0.0f};
        Vec2 pressCanvas{0.0f};
        Vec2 lastCanvas{0.0f};
        Ref<Canvas> canvas;
        Ref<Component> press;
        Ref<Component> drag;
        bool dragging = false;
        bool eligibleForClick = false;
    };
    std::optional<Vec2> ToCanvas(const Canvas& canvas, Vec2 screen) const;
    void Down(PointerState& p, int id);
    void Move(PointerState& p, int id);
    void Up(PointerState& p, int id, bool cancelled);
    // The topmost canvas the keys navigate, and its selectables; null when none has any.
    Canvas* NavigationCanvas(std::vector<Selectable*>& candidates) const;

    Scene& scene_;
    Vec2 viewport_{1080.0f, 1920.0f};
    bool hasCamera_ = false;
    Mat4 view_{1.0f}, projection_{1.0f};
    std::map<int, PointerState> pointers_;
    Ref<TextInput> focused_;
    Ref<Selectable> selected_;
};

}  // namespace vm
