#pragma once
// TweenSystem: runs every tween, delayed call and sequence, once per frame in the engine's
// tween phase (after the Update hooks: game-time tweens, then real-time ones). The
// application adds one with engine.AddSystem<TweenSystem>(); game code reaches it through
// the Tween functions (Tween.h) and TweenHandle.
//
// Timing. A tween created during a frame begins at that frame's tween pass: after its delay
// it reads its start value there and writes it (a zero-duration tween writes its end value
// and completes there, before anything is drawn). From the next frame on it advances by the
// frame time of its clock. Game-time tweens get 0 at time scale 0 and write nothing while
// frozen, so a value the game sets meanwhile stays.
//
// Supersede rule. A property is (target, kind): position (per axis; world and local moves
// and jumps share it), rotation, scale, or an explicit PropertyKey for Tween::To. At the tween
// pass that begins a new tween, every older live tween of the same target driving an
// overlapping property is killed (paused ones included, no OnComplete); an older sequence
// that drives it is killed as a whole. So "fade out, then hide when done" is cancelled by a
// later fade in, and "pause the previous pulse, start a new one" never sees the paused one
// write again.
//
// Lifetime. Targets and owners are held as Ref and re-resolved at every update; a tween
// whose target or owner is gone is killed at its next update without touching it. Paused
// tweens are checked too, so they do not leak.
//
// Storage is a flat slot vector with a free list and generation-checked handles; updating
// allocates nothing and calls no std::function unless a callback was set.

#include "platform/engine/Engine.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vm {

class TweenSystem : public EngineSystem {
  public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The most recently constructed system still alive, or null.
    static TweenSystem* Current();

    void OnTweens(float gameDelta, float realDelta) override { Update(gameDelta, realDelta); }
    // One tween pass: `gameDelta` and `realDelta` seconds on the two clocks.
    void Update(float gameDelta, float realDelta);

    // Kills every tween that drives `target` and every delayed call or value tween owned by
    // it. Objects and components are separate targets: a fade on an object's image is the
    // image's, not the object's. With complete = true they jump to their end first (see
    // TweenHandle::Kill). Returns how many were killed.
    int KillTweensOf(const TweenTarget& target, bool complete = false);
    // Kills everything without completing.
    void KillAll();
    // Tweens created and not yet finished or killed (sequence members count separately).
    std::size_t ActiveCount() const { return activeCount_; }
    void Reserve(std::size_t count) { slots_.reserve(count); }

  private:
    friend class Tween;
    friend class TweenHandle;
    friend class Sequence;

    static constexpr uint32_t kNone = 0xffffffffu;
    // Channels of the built-in transform property; tweens overlap when their channels do.
    static constexpr uint64_t kTransformProperty = 0x7472616e73666f72ull;
    static constexpr uint32_t kPositionX = 1, kPositionY = 2, kPositionZ = 4;
    static constexpr uint32_t kPosition = 7, kRotation = 8, kScale = 16;

    enum class Kind : uint8_t {
        Move,
        LocalMove,
        MoveAxis,
        LocalMoveAxis,
        Scale,
        Rotate,
        LocalRotate,
        RotateBy,
        LookAt,
        Jump,
        Value,
        Property,
        Call,
        Sequence
    };
    enum class State : uint8_t { Free, Fresh, Running, Dead };

    struct SequenceItem {
        uint32_t child = kNone;  // kNone: a callback item
        uint32_t childGeneration = 0;
        double at = 0.0;        // sequence seconds at which the item begins
        double consumed = 0.0;  // sequence seconds already given to the child
        bool done = false;
        std::function<void()> callback;
    };
    // Whatever a plain transform tween does without: callbacks, setters, curves, members.
    struct Extras {
        std::function<void()> onComplete;
        std::function<void()> onStep;
        std::function<void()> call;  // delayed calls: runs at the end of every loop
        std::function<void(const Vec4&)> setter;
        std::function<Vec4()> getter;
        std::shared_ptr<const AnimationCurve> curve;
        std::vector<SequenceItem> items;
        double length = 0.0;     // sequences: end of the last item
        double lastStart = 0.0;  // sequences: start of the last appended item (Join)
    };
    struct Slot {
        uint32_t generation = 1;
        State state = State::Free;
        Kind kind = Kind::Call;
        TimeBase timeBase = TimeBase::Game;
        LoopType loopType = LoopType::Restart;
        Ease ease = kDefaultEase;
        uint8_t axis = 0;
        bool paused = false;
        bool relative = false;
        bool begun = false;
        bool delayDone = false;
        bool claimed = false;
        int loops = 1;
        int loopsDone = 0;
        uint32_t parent = kNone;  // the sequence that drives it
        uint64_t serial = 0;      // creation order, for the supersede rule
        uint32_t prevOfKey = kNone;
        uint32_t nextOfKey = kNone;
        const void* linkKey = nullptr;  // the target (or owner) it is listed under
        uint64_t property = 0;          // 0: supersedes nothing
        uint32_t channels = 0;
        float duration = 0.0f;
        float jumpHeight = 0.0f;
        int jumpCount = 0;
        double delayLeft = 0.0;
        double elapsed = 0.0;
        Vec4 from{0.0f};
        Vec4 to{0.0f};  // end value, or the change while relative and not begun
        TweenTarget target;
        TweenTarget owner;
        std::unique_ptr<Extras> extras;
    };

    // ---- used by Tween, TweenHandle and Sequence
    TweenHandle Create(Kind kind, const TweenTarget& target, uint64_t property, uint32_t channels);
    TweenHandle CreateTransform(Kind kind, const Ref<GameObject>& target, const Vec4& to,
                                float duration, uint32_t channels);
    Slot* Find(const TweenHandle& handle);
    const Slot* Find(const TweenHandle& handle) const;
    uint32_t IndexOf(const TweenHandle& handle) const;
    static Extras& ExtrasOf(Slot& slot);
    void Link(uint32_t index, const void* key);
    void Kill(uint32_t index, bool complete);
    void MarkDead(uint32_t index);
    void CompleteNow(uint32_t index);
    void AppendToSequence(const TweenHandle& sequence, const TweenHandle& child, bool join,
                          double at, bool explicitAt);
    void AppendCallbackToSequence(const TweenHandle& sequence, std::function<void()> callback,
                                  double at);
    void ExtendSequence(const TweenHandle& sequence, double seconds);

    // ---- the pass
    void StartFresh();
    void Claim(uint32_t index);
    uint32_t TopLevel(uint32_t index) const;
    void ClaimProperty(const void* key, uint64_t property, uint32_t channels, uint32_t claimer);
    // Advances a tween by dt seconds of its clock. May run callbacks (which may create,
    // kill or reallocate slots): callers must re-read slots_ afterwards.
    void Advance(uint32_t index, double dt);
    void AdvanceSequence(uint32_t index);
    bool TargetsAlive(const Slot& slot) const;
    void Begin(Slot& slot, GameObject* object);
    void Write(Slot& slot, GameObject* object, float eased);
    float EasedFinal(const Slot& slot) const;
    float Eased(const Slot& slot, float t) const;
    void FireCall(uint32_t index);
    void Finish(uint32_t index);  // final value written: completes and fires OnComplete
    bool IsLive(uint32_t index, uint32_t generation) const;
    void Unlink(uint32_t index);
    void Release(uint32_t index);
    void FlushReleases();

    uint32_t id_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> pendingRelease_;
    std::vector<std::pair<uint32_t, uint32_t>> fresh_;  // (index, generation), creation order
    std::vector<std::pair<uint32_t, uint32_t>> batch_;
    std::vector<uint32_t> victims_;
    std::unordered_map<const void*, uint32_t> firstOfKey_;
    uint64_t nextSerial_ = 1;
    std::size_t activeCount_ = 0;
    int depth_ = 0;  // > 0 inside a pass or a callback: releases wait
};

}  // namespace vm
