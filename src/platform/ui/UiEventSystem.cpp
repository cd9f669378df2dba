/*
 * Routes pointers, wheel, typed text and navigation keys to the controls of a scene. Feed keeps a
 * state per pointer: Down raycasts and remembers which component takes the press and which the
 * drag, and Move and Up go on talking to those two wherever the pointer is. Two further targets
 * exist beside that: focused_, the text field being edited, and selected_, the control the keys
 * are on; a press clears the selection. Navigate, Submit and Back deal with an edited field first;
 * Navigate and Back then search the screen-space canvases from the front.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace vm {
namespace {

UiEventSystem* gCurrent = nullptr;

// A canvas that fails this is skipped by pointers, keys and Back alike, and blocks nothing below
// it.
bool TakesInput(const Canvas& canvas) {
    const auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

// The nearest component on `object` or above it (up to its canvas) that passes `want`.
template <class Want>
Component* NearestHandler(GameObject* object, Want want) {
    for (GameObject* o = object; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* h = dynamic_cast<IPointerHandler*>(c.get());
                h && !c->IsDestroyed() && c->enabled() && want(*h))
                return c.get();
        // Checked after the object's own components, so a handler on the canvas object itself
        // still counts.
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

IPointerHandler* AsHandler(const Ref<Component>& ref) {
    return dynamic_cast<IPointerHandler*>(ref.Get());
}

bool Usable(Component* c) {
    auto* h = dynamic_cast<IPointerHandler*>(c);
    return h && h->IsInteractable() && EffectiveGroup(c->gameObject()).interactable;
}

std::optional<UiEventSystem::Hit> HitInLayer(const UiLayer& layer, Vec2 p) {
    // Goes from the last item to the first, so of overlapping graphics the one drawn on top wins.
    for (auto it = layer.items.rbegin(); it != layer.items.rend(); ++it) {
        const UiDrawItem& item = *it;
        if (!item.graphic->raycastTarget || !item.group.blocksRaycasts) continue;
        if (!item.rect.Contains(p) || (item.clipped && !item.clip.Contains(p))) continue;
        if (!item.graphic->HitsPoint(p, item.rect)) continue;
        return UiEventSystem::Hit{item.graphic, layer.canvas, p};
    }
    return std::nullopt;
}

// Whether a graphic of the layer catches touches over the whole canvas (a loading screen, a
// modal's dimmer): then nothing below it takes the keys either.
bool CoversCanvas(Canvas& canvas) {
    const UiLayer layer = CollectLayer(canvas);
    const Rect root = canvas.RootRect();
    // Half a unit of slack absorbs rounding: for a root from 0 to 1080, a graphic from 0.3 to
    // 1079.6 still covers it.
    auto covers = [&](const Rect& r) {
        return r.x <= root.x + 0.5f && r.y <= root.y + 0.5f && r.xMax() >= root.xMax() - 0.5f &&
               r.yMax() >= root.yMax() - 0.5f;
    };
    return std::any_of(layer.items.begin(), layer.items.end(), [&](const UiDrawItem& item) {
        return item.graphic->raycastTarget && item.group.blocksRaycasts && covers(item.rect) &&
               (!item.clipped || covers(item.clip));
    });
}

}  // namespace

UiEventSystem::UiEventSystem(Scene& scene) : scene_(scene) {
    gCurrent = this;
}

UiEventSystem::~UiEventSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}

UiEventSystem* UiEventSystem::Current() {
    return gCurrent;
}

void UiEventSystem::SetWorldCamera(const Mat4& view, const Mat4& projection) {
    hasCamera_ = true;
    view_ = view;
    projection_ = projection;
}

std::optional<Vec2> UiEventSystem::ToCanvas(const Canvas& canvas, Vec2 screen) const {
    if (canvas.renderMode == RenderMode::ScreenSpace)
        return ScreenMapping::Fit(ReferenceResolution(canvas), viewport_).ScreenToCanvas(screen);
    if (!hasCamera_ || viewport_.x <= 0 || viewport_.y <= 0) return std::nullopt;
    // The pointer's ray, intersected with the canvas's plane (local z = 0).
    const Vec2 ndc{screen.x / viewport_.x * 2.0f - 1.0f, 1.0f - screen.y / viewport_.y * 2.0f};
    // Takes the pointer's points on the near (-1) and far (1) clip planes into canvas space; the
    // screen's top-left corner is (-1, 1) in ndc, its centre (0, 0).
    const Mat4 toLocal = canvas.gameObject().WorldToLocal() * glm::inverse(projection_ * view_);
    Vec4 a = toLocal * Vec4(ndc, -1.0f, 1.0f), b = toLocal * Vec4(ndc, 1.0f, 1.0f);
    if (a.w == 0 || b.w == 0) return std::nullopt;
    const Vec3 from = Vec3(a) / a.w, to = Vec3(b) / b.w;
    const Vec3 dir = to - from;
    if (std::abs(dir.z) < 1e-9f) return std::nullopt;
    // From z = 2 with dir.z = -8, t is 0.25, a quarter of the way from near to far; outside 0..1
    // the ray meets the plane before the near or beyond the far clip plane.
    const float t = -from.z / dir.z;
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    const Vec3 hit = from + dir * t;
    return Vec2(hit.x, hit.y);
}

std::optional<UiEventSystem::Hit> UiEventSystem::Raycast(Vec2 screen) const {
    auto screenCanvases = SortedCanvases(scene_, RenderMode::ScreenSpace);
    for (auto it = screenCanvases.rbegin(); it != screenCanvases.rend(); ++it) {
        if (!TakesInput(**it)) continue;
        if (auto hit = HitInLayer(CollectLayer(**it), *ToCanvas(**it, screen))) return hit;
    }
    if (!hasCamera_) return std::nullopt;
    // World canvases, nearest first.
    const Vec3 eye = Vec3(glm::inverse(view_)[3]);
    auto world = SortedCanvases(scene_, RenderMode::WorldSpace);
    // Distance is taken to the canvas object's position, not to the point under the pointer; ties
    // keep the sorted order.
    std::stable_sort(world.begin(), world.end(), [&](Canvas* a, Canvas* b) {
        return glm::length(a->gameObject().position() - eye) <
               glm::length(b->gameObject().position() - eye);
    });
    for (Canvas* c : world) {
        if (!TakesInput(*c)) continue;
        if (auto p = ToCanvas(*c, screen))
            if (auto hit = HitInLayer(CollectLayer(*c), *p)) return hit;
    }
    return std::nullopt;
}

void UiEventSystem::Feed(const PointerInput& input) {
    PointerState& p = pointers_[input.pointerId];
    p.position = input.position;
    switch (input.kind) {
        case PointerInput::Kind::Down:
            if (p.down) Up(p, input.pointerId, true);  // a lost up: finish the old press
            Down(p, input.pointerId);
            break;
        case PointerInput::Kind::Move:
            Move(p, input.pointerId);
            break;
        case PointerInput::Kind::Up:
        case PointerInput::Kind::Cancel:
            if (p.down) Up(p, input.pointerId, input.kind == PointerInput::Kind::Cancel);
            // Pointer 0 keeps its state after the release, so its last position still counts in
            // IsPointerOverUi.
            if (input.pointerId != 0) pointers_.erase(input.pointerId);  // touches end
            break;
    }
}

void UiEventSystem::Down(PointerState& p, int id) {
    p.down = true;
    p.pressScreen = p.position;
    p.dragging = false;
    p.press = p.drag = nullptr;
    p.canvas = nullptr;
    const auto hit = Raycast(p.position);
    p.downOnUi = hit.has_value();
    Component* press = nullptr;
    if (hit) {
        GameObject* object = &hit->graphic->gameObject();
        press = NearestHandler(object, [](IPointerHandler& h) { return h.HandlesPress(); });
        Component* drag =
            NearestHandler(object, [](IPointerHandler& h) { return h.HandlesDrag(); });
        p.canvas = hit->canvas;
        p.pressCanvas = p.lastCanvas = hit->canvasPoint;
        // Checked after the search, so a disabled control swallows the press; it does not fall
        // through to a control above it in the tree.
        if (press && !Usable(press)) press = nullptr;
        if (drag && !Usable(drag)) drag = nullptr;
        p.press = press;
        p.drag = drag;
        p.eligibleForClick = press != nullptr;
    }
    // A press anywhere but on the edited field ends its editing; the keys' highlight goes.
    if (TextInput* f = focused_.Get(); f && static_cast<Component*>(f) != press)
        FocusInput(nullptr);
    Select(nullptr);
    if (auto* h = AsHandler(p.press)) {
        PointerEventData e{id, p.position, p.pressCanvas, Vec2(0.0f), p.pressCanvas};
        h->OnPointerDown(e);
    }
}

void UiEventSystem::Move(PointerState& p, int id) {
    if (!p.down) return;
    Canvas* canvas = p.canvas.Get();
    if (!canvas) return;
    const auto point = ToCanvas(*canvas, p.position);
    // Where the ray misses a world canvas the move is skipped and lastCanvas stays, so the next
    // delta covers the gap.
    if (!point) return;
    PointerEventData e{id, p.position, *point, *point - p.lastCanvas, p.pressCanvas};
    p.lastCanvas = *point;
    auto* drag = AsHandler(p.drag);
    if (!drag) return;
    // The threshold is in screen pixels, unlike the deltas. Once passed, the drag lasts until Up,
    // even if the pointer comes back.
    if (!p.dragging && glm::length(p.position - p.pressScreen) >= dragThreshold) {
        p.dragging = true;
        // A drag taken by another component, such as a scroll view around a button, cancels the
        // click; a control that takes both keeps it.
        if (p.press.Get() != p.drag.Get()) p.eligibleForClick = false;
        // OnBeginDrag and the first OnDrag both get this delta, so a handler that adds it up must
        // do so in one of them. After moves of 4, 4 and 4 canvas units, with the threshold met at
        // the third, it is 12, not 4.
        e.delta = *point - p.pressCanvas;  // the whole way moved so far
        drag->OnBeginDrag(e);
    }
    if (p.dragging) drag->OnDrag(e);
}

void UiEventSystem::Up(PointerState& p, int id, bool cancelled) {
    p.down = false;
    PointerEventData e{id, p.position, p.lastCanvas, Vec2(0.0f), p.pressCanvas};
    if (Canvas* canvas = p.canvas.Get())
        if (auto point = ToCanvas(*canvas, p.position)) e.position = *point;
    if (auto* press = AsHandler(p.press)) {
        press->OnPointerUp(e);
        // A click needs the control still usable after OnPointerUp and the release over the same
        // control, found by a second raycast; sliding off first gives none.
        if (!cancelled && p.eligibleForClick && Usable(p.press.Get())) {
            const auto hit = Raycast(p.position);
            Component* now =
                hit ? NearestHandler(&hit->graphic->gameObject(),
                                     [](IPointerHandler& h) { return h.HandlesPress(); })
                    : nullptr;
            if (now == p.press.Get()) {
                if (auto* input = dynamic_cast<TextInput*>(now)) FocusInput(input);
                press->OnPointerClick(e);
            }
        }
    }
    // Sent for a cancelled press too, so a control that got OnBeginDrag can end its drag.
    if (auto* drag = AsHandler(p.drag); drag && p.dragging) drag->OnEndDrag(e);
    p.press = p.drag = nullptr;
    p.dragging = false;
    p.eligibleForClick = false;
}

void UiEventSystem::Scroll(Vec2 position, Vec2 wheel) {
    const auto hit = Raycast(position);
    if (!hit) return;
    // Looks for a ScrollView in particular: a slider also handles drags but must let the wheel
    // through to the list around it.
    Component* target = NearestHandler(&hit->graphic->gameObject(), [](IPointerHandler& h) {
        return dynamic_cast<ScrollView*>(&h) != nullptr;
    });
    if (target && Usable(target)) AsHandler(Ref<Component>(target))->OnScroll(wheel);
}

void UiEventSystem::TypeText(std::string_view utf8) {
    if (WantsTextInput()) focused_->Append(utf8);
}

void UiEventSystem::Backspace() {
    if (WantsTextInput()) focused_->Backspace();
}

TextInput* UiEventSystem::focusedInput() const {
    return WantsTextInput() ? focused_.Get() : nullptr;
}

void UiEventSystem::FocusInput(TextInput* input) {
    TextInput* old = focused_.Get();
    if (old && old != input) old->SetFocused(false);
    focused_ = input;
    // A null input only ends the old editing. An unusable field is stored but not told, and
    // WantsTextInput stays false while it is unusable.
    if (input && input->IsUsable()) input->SetFocused(true);
}

bool UiEventSystem::WantsTextInput() const {
    // Asked anew at each call: a field that is hidden or disabled stops taking text without being
    // unfocused.
    const TextInput* f = focused_.Get();
    return f && f->isFocused() && f->enabled() && f->IsUsable() &&
           f->gameObject().activeInHierarchy();
}

Selectable* UiEventSystem::selected() const {
    return selected_.Get();
}

void UiEventSystem::Select(Selectable* selectable) {
    Selectable* old = selected_.Get();
    if (old == selectable) return;
    if (old) old->SetSelected(false);
    selected_ = selectable;
    if (!selectable) return;
    selectable->SetSelected(true);
    // Bring it into view in every scroll view whose content holds it.
    const auto* rect = selectable->GetComponent<RectTransform>();
    if (!rect) return;
    for (GameObject* o = selectable->gameObject().parent(); o; o = o->parent()) {
        auto* view = o->GetComponent<ScrollView>();
        const RectTransform* content = view ? view->content.Get() : nullptr;
        if (!content) continue;
        // The control may sit beside the content, a scroll bar for instance, so the view scrolls
        // only once the content is found on the way up from the control. Outer scroll views follow
        // in turn.
        for (GameObject* up = &selectable->gameObject(); up; up = up->parent())
            if (up == &content->gameObject()) {
                view->ScrollToChild(*rect, true);
                break;
            }
    }
}

Canvas* UiEventSystem::NavigationCanvas(std::vector<Selectable*>& candidates) const {
    auto canvases = SortedCanvases(scene_, RenderMode::ScreenSpace);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!TakesInput(**it)) continue;
        // A canvas with navigation off offers no candidates, yet it can still shut out those below
        // by covering them.
        candidates = (*it)->navigation ? NavigableSelectables(**it) : std::vector<Selectable*>();
        if (!candidates.empty()) return *it;
        if (CoversCanvas(**it)) break;
    }
    candidates.clear();
    return nullptr;
}

bool UiEventSystem::Navigate(Vec2 direction) {
    if (TextInput* f = focusedInput()) {
        // Sideways moves the caret; up, down or an exact diagonal ends the editing and goes on to
        // move the focus.
        if (std::abs(direction.x) > std::abs(direction.y)) {
            f->MoveCaret(direction.x > 0 ? 1 : -1);
            return true;
        }
        FocusInput(nullptr);
    }
    std::vector<Selectable*> candidates;
    Canvas* canvas = NavigationCanvas(candidates);
    if (!canvas) return false;
    Selectable* current = selected_.Get();
    // False when the selected control has been hidden or lies under a newer canvas; navigation
    // then starts afresh.
    const bool here =
        current && std::find(candidates.begin(), candidates.end(), current) != candidates.end();
    std::vector<Rect> rects;
    for (Selectable* c : candidates) rects.push_back(CanvasRectOf(c->gameObject()));
    if (!here) {
        // The first move picks the top-left control: highest top edge, then leftmost.
        std::size_t first = 0;
        // Tops within 0.5 count as one row: with tops 500 and 499.8, the one further left is
        // taken.
        for (std::size_t i = 1; i < rects.size(); ++i)
            if (rects[i].yMax() > rects[first].yMax() + 0.5f ||
                (std::abs(rects[i].yMax() - rects[first].yMax()) <= 0.5f &&
                 rects[i].x < rects[first].x))
                first = i;
        Select(candidates[first]);
        return true;
    }
    if (current->OnMove(direction)) return true;
    const int next = NearestInDirection(CanvasRectOf(current->gameObject()), rects, direction);
    if (next < 0) return false;
    Select(candidates[std::size_t(next)]);
    return true;
}

bool UiEventSystem::Submit() {
    if (focusedInput()) {
        // The field stays selected if it was, so the next Submit edits it again.
        FocusInput(nullptr);
        return true;
    }
    Selectable* s = selected_.Get();
    if (!s || !s->IsUsable() || !s->gameObject().activeInHierarchy()) return false;
    if (auto* input = dynamic_cast<TextInput*>(s)) {
        FocusInput(input);
        return true;
    }
    s->OnSubmit();
    return true;
}

bool UiEventSystem::Back() {
    if (focusedInput()) {
        FocusInput(nullptr);
        return true;
    }
    auto canvases = SortedCanvases(scene_, RenderMode::ScreenSpace);
    const auto handlers = scene_.FindObjectsOfType<BackHandler>();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!TakesInput(**it)) continue;
        // Handlers found later are asked first, and only one reacts to a press.
        for (auto h = handlers.rbegin(); h != handlers.rend(); ++h) {
            BackHandler* handler = *h;
            const GameObject& o = handler->gameObject();
            if (!handler->enabled() || !o.activeInHierarchy() || FindCanvas(o) != *it ||
                !EffectiveGroup(o).blocksRaycasts)
                continue;
            handler->onBack.Invoke();
            return true;
        }
        // A covering canvas without a handler of its own stops the search, so Back does not act on
        // what it hides.
        if (CoversCanvas(**it)) break;
    }
    return false;
}

bool UiEventSystem::IsPointerOverUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Raycasts afresh at the last position, whereas IsPressOnUi tells where the press began and
    // does not change as the pointer slides.
    return it != pointers_.end() && IsPointerOverUi(it->second.position);
}

bool UiEventSystem::IsPointerOverUi() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const auto& kv) { return IsPointerOverUi(kv.second.position); });
}

bool UiEventSystem::IsPressOnUi(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.down && it->second.downOnUi;
}

}  // namespace vm
