/*
 * Runs the fountain from the hero's approach to the heal. Entering the trigger shows the canvas
 * and grows the button, Update turns the canvas to the camera and tests taps, and a tap hands this
 * fountain to the FontainWindow, which calls back HealPlayer. isShow gates Update, while isEmpty,
 * once set, shuts out both triggers and taps.
 */
#include "hazards/Fantain.h"

#include "core/ChildBinding.h"
#include "hazards/FontainWindow.h"
#include "platform/anim/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "player/Player.h"
#include "ui/WindowManager.h"

namespace vm {

namespace {
constexpr float kShowTime = 0.5f;
constexpr float kRayLength = 100.0f;
constexpr float kHealDelay = 0.5f;
constexpr float kWaterTime = 1.5f;

void SetCanvas(const Ref<Canvas>& canvas, bool on) {
    if (Canvas* c = canvas.Get()) c->SetEnabled(on);
}
}  // namespace

void Fantain::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    const GameObject& self = gameObject();
    BindChild(self, btnHeal, "btnHeal");
    BindChild(self, finger, "finger");
    BindChild(self, canvas, "canvas");
    BindChild(self, water, "water");
    if (GameObject* f = finger.Get()) f->SetActive(false);
    SetCanvas(canvas, false);
}

void Fantain::OnTriggerEnter(Collider& other) {
    if (other.gameObject().layer() == Player::kLayer && !isEmpty) ShowView();
}

void Fantain::OnTriggerExit(Collider& other) {
    if (other.gameObject().layer() == Player::kLayer && !isEmpty) HideView();
}

void Fantain::ShowView() {
    // A hide still running would, on completion, disable the canvas and clear isShow under a hero
    // who has just come back, so its tween is paused first.
    scaleShow.Pause();
    isShow = true;
    SetCanvas(canvas, true);
    GameObject* btn = btnHeal.Get();
    if (!btn) return;
    btn->SetLocalScale(Vec3(0.0f));
    scaleShow = Tween::Scale(btn, 1.0f, kShowTime).SetEase(Ease::OutBack).OnComplete([this] {
        ShowHint();
    });
}

void Fantain::ShowHint() {
    IKeyValueStore& store = Store::Get();
    if (store.GetInt(kFirstFontainKey, 0) != 1) return;
    // Stored before the hint plays, so walking away halfway still counts as having seen it.
    store.SetInt(kFirstFontainKey, 2);
    (void)store.Save();
    GameObject* hand = finger.Get();
    GameObject* btn = btnHeal.Get();
    if (hand) {
        hand->SetActive(true);
        // Ten yoyo loops of 0.5 s make five trips out and back in 5 s, ending where the hand
        // began. The button pulse below lasts as long, so its end also puts the hand away.
        tutor_1 = Tween::Move(hand, Vec3(-0.3f, 0.3f, 0.0f), kShowTime)
                      .SetRelative()
                      .SetLoops(10, LoopType::Yoyo);
    }
    if (btn)
        tutor_2 =
            Tween::Scale(btn, 1.1f, kShowTime).SetLoops(10, LoopType::Yoyo).OnComplete([this] {
                if (GameObject* f = finger.Get()) f->SetActive(false);
            });
}

void Fantain::HideView() {
    if (GameObject* hand = finger.Get()) hand->SetActive(false);
    tutor_1.Kill();
    tutor_2.Kill();
    scaleShow.Pause();
    GameObject* btn = btnHeal.Get();
    if (!btn) {
        SetCanvas(canvas, false);
        isShow = false;
        return;
    }
    // isShow stays true until the shrink ends, so after a plain exit the canvas keeps facing the
    // camera while it closes.
    scaleShow = Tween::Scale(btn, 0.0f, kShowTime).SetEase(Ease::InBack).OnComplete([this] {
        SetCanvas(canvas, false);
        isShow = false;
    });
}

void Fantain::Update() {
    if (!isShow || isEmpty) return;
    const Camera* cam = Camera::Main();
    if (Canvas* c = canvas.Get(); c && cam)
        c->gameObject().SetEulerAngles(cam->gameObject().eulerAngles());
    if (Input::GetPointerDown()) CheckTap();
}

void Fantain::CheckTap() {
    const Camera* cam = Camera::Main();
    if (!cam) return;
    const CameraRay ray = cam->ScreenPointToRay(Input::PointerPosition());
    RaycastHit hit;
    if (!Physics::RaycastBounds3D(ray.origin, ray.direction, kRayLength, 1u << kHealButtonLayer,
                                  hit, QueryTriggers::Collide))
        return;
    if (GameObject* btn = btnHeal.Get()) {
        // Back to full size first, so a quick second tap does not dip from a half-shrunk button.
        btn->SetLocalScale(Vec3(1.0f));
        scaleBtn.Pause();
        scaleBtn = Tween::Scale(btn, 0.9f, 0.1f).SetLoops(2, LoopType::Yoyo);
    }
    // The window needs its fountain and its choice of buttons before it opens.
    if (FontainWindow* window = FontainWindow::Instance()) window->Init(this);
    if (WindowManager* windows = WindowManager::Instance())
        (void)windows->OpenWindow(WindowType::FontainWindow);
}

void Fantain::HealPlayer() {
    // Set before the delay, so no tap can start another heal while this one is pending.
    isEmpty = true;
    HideView();
    Tween::DelayedCall(kHealDelay, [this] {
        if (GameObject* w = water.Get()) {
            Tween::Scale(w, Vec3(70.0f, 70.0f, 100.0f), kWaterTime);
            Tween::MoveAxis(w, Axis::Y, -0.1f, kWaterTime).SetRelative();
        }
        if (Animator* anim = animator.Get()) anim->Play("Heal");
        if (Player* hero = Player::Instance()) hero->OnFountainRegen();
    }).SetOwner(this);
}

}  // namespace vm
