/*
 * Keeps tweens in reusable slots and drives them in one pass per Update. The pass lets new tweens
 * claim their properties, advances the running ones on the game clock and then on the real clock,
 * and finally starts the fresh ones. Advance handles delay, begin, looping and writing for one
 * slot, and hands sequences to AdvanceSequence, which calls Advance again for the members.
 * Callbacks can create or kill tweens at many points, so slot pointers are re-read and liveness is
 * checked by generation after them. While depth_ is above zero, dead slots wait in pendingRelease_
 * and are not reused.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/engine/Assert.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace vm {
namespace {

// Live systems, newest last; the newest is the current one.
std::vector<TweenSystem*>& LiveSystems() {
    static std::vector<TweenSystem*> systems;
    return systems;
}
// Ids count up from 1, while an empty handle carries system id 0.
uint32_t gNextSystemId = 1;

// Frame times arrive as floats: 50 steps of 0.02f sum to a hair under 1. Times within this
// margin count as reached, so a 1 s tween ends on the 50th such frame, not the 51st.
constexpr double kTimeEpsilon = 1e-6;
// Zero-length tweens started from completion callbacks start in the same pass; a chain
// longer than this waits for the next frame (a callback that restarts itself for ever).
constexpr int kMaxStartRounds = 64;
// Given to a sequence member to run it to its end.
constexpr double kToTheEnd = 1e12;

Vec4 PackQuat(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// The vector stores x, y, z, w, but the quaternion constructor takes w first.
Quat UnpackQuat(const Vec4& v) {
    return Quat(v.w, v.x, v.y, v.z);
}

}  // namespace

TweenSystem::TweenSystem() : id_(gNextSystemId++) {
    LiveSystems().push_back(this);
}

TweenSystem::~TweenSystem() {
    std::erase(LiveSystems(), this);  // handles of this system go inert
    ++depth_;  // callbacks destroyed below must not release slots under our feet
    slots_.clear();
}

TweenSystem* TweenSystem::Current() {
    auto& systems = LiveSystems();
    // When the newest system is destroyed, the one before it becomes current again. Handles carry
    // their system's id, so those of another system do not resolve here.
    return systems.empty() ? nullptr : systems.back();
}

// ---- slots

TweenHandle TweenSystem::Create(Kind kind, const TweenTarget& target, uint64_t property,
                                uint32_t channels) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    // The generation must survive the reset below. A slot now at generation 4 would otherwise fall
    // back to 1, and a handle from its first use would match the new tween.
    const uint32_t generation = s.generation;
    s = Slot();
    s.generation = generation;
    s.state = State::Fresh;
    s.kind = kind;
    s.target = target;
    // Claims look up rivals through the target's key, so a tween without a target gets property 0,
    // which claims nothing.
    s.property = target.IsSet() ? property : 0;
    s.channels = channels;
    s.serial = nextSerial_++;
    if (target.IsSet()) Link(index, target.key());
    // The generation is queued with the index, so the pass can skip an entry whose tween was
    // killed before it started.
    fresh_.emplace_back(index, generation);
    ++activeCount_;
    return TweenHandle(id_, index, generation);
}

TweenHandle TweenSystem::CreateTransform(Kind kind, const Ref<GameObject>& target, const Vec4& to,
                                         float duration, uint32_t channels) {
    GameObject* object = target.Get();
    if (!object) {
        Log::Warning("Tween: the object to animate is missing; nothing is started");
        // The empty handle lets the caller chain setters as usual; they do nothing.
        return {};
    }
    TweenHandle handle = Create(kind, TweenTarget(object), kTransformProperty, channels);
    Slot& s = slots_[handle.index_];
    s.to = to;
    // A negative duration counts as zero, and such a tween writes its end value and finishes on
    // its first advance after any delay.
    s.duration = std::max(0.0f, duration);
    return handle;
}

TweenSystem::Slot* TweenSystem::Find(const TweenHandle& handle) {
    // The cast only removes the const that as_const added, so the lookup rules exist once.
    return const_cast<Slot*>(std::as_const(*this).Find(handle));
}

const TweenSystem::Slot* TweenSystem::Find(const TweenHandle& handle) const {
    if (handle.system_ != id_ || handle.generation_ == 0) return nullptr;
    return IsLive(handle.index_, handle.generation_) ? &slots_[handle.index_] : nullptr;
}

uint32_t TweenSystem::IndexOf(const TweenHandle& handle) const {
    return Find(handle) ? handle.index_ : kNone;
}

bool TweenSystem::IsLive(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return false;
    const Slot& s = slots_[index];
    // Both tests are needed: a dead slot keeps its generation until Release, so the number alone
    // would still match a killed tween.
    return s.generation == generation && (s.state == State::Fresh || s.state == State::Running);
}

TweenSystem::Extras& TweenSystem::ExtrasOf(Slot& slot) {
    if (!slot.extras) slot.extras = std::make_unique<Extras>();
    return *slot.extras;
}

// Puts the slot at the head of the list for its key. The first key wins, so a tween listed under
// its target stays there when an owner is set later. Linking slot 3 and then slot 7 gives head 7,
// with 7's next being 3 and 3's previous being 7.
void TweenSystem::Link(uint32_t index, const void* key) {
    Slot& s = slots_[index];
    if (s.linkKey || !key) return;
    s.linkKey = key;
    auto [it, inserted] = firstOfKey_.try_emplace(key, index);
    if (!inserted) {
        s.nextOfKey = it->second;
        slots_[it->second].prevOfKey = index;
        it->second = index;
    }
}

void TweenSystem::Unlink(uint32_t index) {
    Slot& s = slots_[index];
    if (!s.linkKey) return;
    // There are three cases: a slot with a predecessor is bridged over, a head with a successor
    // hands the map entry to it, and the last slot of a key removes the entry, so the map holds no
    // empty lists.
    if (s.prevOfKey != kNone) {
        slots_[s.prevOfKey].nextOfKey = s.nextOfKey;
    } else if (s.nextOfKey != kNone) {
        firstOfKey_[s.linkKey] = s.nextOfKey;
    } else {
        firstOfKey_.erase(s.linkKey);
    }
    if (s.nextOfKey != kNone) slots_[s.nextOfKey].prevOfKey = s.prevOfKey;
    s.prevOfKey = s.nextOfKey = kNone;
    s.linkKey = nullptr;
}

// Ends a tween without running its OnComplete. It stops being live and leaves its key list at
// once, while its callbacks and slot are kept until releases are allowed. A slot that is free or
// already dead is ignored, so repeated calls count it once.
void TweenSystem::MarkDead(uint32_t index) {
    Slot& s = slots_[index];
    if (s.state != State::Fresh && s.state != State::Running) return;
    s.state = State::Dead;
    --activeCount_;
    Unlink(index);
    if (s.kind == Kind::Sequence && s.extras) {
        for (const SequenceItem& item : s.extras->items)
            if (item.child != kNone && IsLive(item.child, item.childGeneration))
                MarkDead(item.child);
    }
    // The sequence is queued after its members. Outside a pass each member's MarkDead flushes the
    // queue, and a sequence queued earlier would be released while its item list is still being
    // walked.
    pendingRelease_.push_back(index);
    FlushReleases();
}

void TweenSystem::Release(uint32_t index) {
    Slot& s = slots_[index];
    s.extras.reset();
    s.target = {};
    s.owner = {};
    s.state = State::Free;
    // The new generation makes every handle to the finished tween stale before the slot can be
    // handed out again.
    if (++s.generation == 0) s.generation = 1;  // 0 is the empty handle
    freeSlots_.push_back(index);
}

void TweenSystem::FlushReleases() {
    if (depth_ > 0) return;
    ++depth_;  // destroying a callback may run code that kills tweens
    // Releasing a slot can kill further tweens, which append to this vector. Indexing and
    // re-reading the size picks those up and survives a reallocation.
    for (std::size_t k = 0; k < pendingRelease_.size(); ++k) Release(pendingRelease_[k]);
    pendingRelease_.clear();
    --depth_;
}

// ---- control

void TweenSystem::Kill(uint32_t index, bool complete) {
    if (index >= slots_.size()) return;
    const Slot& s = slots_[index];
    if (s.state != State::Fresh && s.state != State::Running) return;
    if (!complete) {
        MarkDead(index);
        return;
    }
    // Completion runs callbacks, so releases are held back until CompleteNow has stopped using the
    // slot and its extras.
    ++depth_;
    CompleteNow(index);
    --depth_;
    FlushReleases();
}

// Brings a tween to its end at once, skipping what is left of its delay and loops. It works at any
// stage, even before the first pass, and calls itself for sequence members.
void TweenSystem::CompleteNow(uint32_t index) {
    Slot* s = &slots_[index];
    const uint32_t generation = s->generation;
    if (!TargetsAlive(*s)) {
        MarkDead(index);
        return;
    }
    GameObject* object = s->target.Object();
    // A tween that has not begun has no start value yet, and a relative one still holds a change
    // in `to`, so Begin must run before the final value can be worked out.
    if (!s->begun) {
        Begin(*s, object);
        s->begun = s->delayDone = true;
    }
    if (s->kind == Kind::Sequence) {
        // Extras are a separate heap object, so this pointer stays good when a callback creates
        // tweens and the slot vector moves.
        Extras* ex = s->extras.get();
        for (std::size_t k = 0; ex && k < ex->items.size(); ++k) {
            SequenceItem& item = ex->items[k];
            if (item.done) continue;
            // Marked before the callback runs, so a nested completion of the same sequence passes
            // over this item.
            item.done = true;
            if (item.child == kNone) {
                if (item.callback) item.callback();
            } else if (IsLive(item.child, item.childGeneration)) {
                CompleteNow(item.child);
            }
            // If a member or callback killed the sequence, the remaining items are dropped and
            // OnComplete does not fire.
            if (!IsLive(index, generation)) return;
        }
    } else if (s->kind == Kind::Call) {
        // The call runs once here, however many loops were left.
        FireCall(index);
        if (!IsLive(index, generation)) return;
    } else {
        Write(*s, object, EasedFinal(*s));
        // A property setter may have created tweens and moved the slot vector, so the old pointer
        // must not be used.
        s = &slots_[index];
        if (IsLive(index, generation) && s->extras && s->extras->onStep) s->extras->onStep();
        if (!IsLive(index, generation)) return;
    }
    Finish(index);
}

void TweenSystem::Finish(uint32_t index) {
    Slot& s = slots_[index];
    std::function<void()> onComplete;
    // The callback is moved out first and runs after MarkDead. By then the tween's own handle
    // reports inactive, and the callback can start a successor without touching this slot.
    if (s.extras) onComplete = std::move(s.extras->onComplete);
    MarkDead(index);
    if (onComplete) onComplete();
}

int TweenSystem::KillTweensOf(const TweenTarget& target, bool complete) {
    auto it = firstOfKey_.find(target.key());
    if (it == firstOfKey_.end()) return 0;
    // The list is copied first, because each kill unlinks its slot and completion callbacks may
    // link new ones. Tweens started by those callbacks are not in the copy and survive.
    std::vector<std::pair<uint32_t, uint32_t>> found;
    for (uint32_t j = it->second; j != kNone; j = slots_[j].nextOfKey)
        found.emplace_back(j, slots_[j].generation);
    int killed = 0;
    ++depth_;
    for (auto [index, generation] : found) {
        // An earlier kill in this loop may already have ended this one, for example through a
        // callback. It is then not counted.
        if (!IsLive(index, generation)) continue;
        Kill(index, complete);
        ++killed;
    }
    --depth_;
    FlushReleases();
    return killed;
}

void TweenSystem::KillAll() {
    ++depth_;
    for (uint32_t i = 0; i < slots_.size(); ++i) MarkDead(i);
    --depth_;
    FlushReleases();
}

// ---- sequences

void TweenSystem::AppendToSequence(const TweenHandle& sequence, const TweenHandle& child, bool join,
                                   double at, bool explicitAt) {
    Slot* seq = Find(sequence);
    Slot* member = Find(child);
    VM_CHECK_RETURN(seq && seq->kind == Kind::Sequence && !seq->begun, ,
                    "Sequence: tweens can only be added before the sequence begins");
    VM_CHECK_RETURN(member && member != seq && member->state == State::Fresh &&
                        member->parent == kNone && member->kind != Kind::Sequence,
                    ,
                    "Sequence: only a tween created this frame and not yet in a sequence can "
                    "be added");
    if (member->loops == kInfiniteLoops) {
        Log::Error("Sequence: a member cannot loop for ever; it plays once");
        member->loops = 1;
    }
    // With a parent set, Update and StartFresh leave the member alone, and only its sequence
    // advances it.
    member->parent = sequence.index_;
    // The delay counts once and the duration once per loop: a delay of 0.5 and two loops of 1
    // second take 2.5 seconds.
    const double length = member->delayLeft + double(member->duration) * member->loops;
    Extras& ex = ExtrasOf(*seq);
    // Appending 1 second and then 2 seconds places them at 0 and 1, for a length of 3. Joining a
    // third of 0.5 seconds places it at 1 as well, and the length stays 3.
    const double start = explicitAt ? std::max(0.0, at) : join ? ex.lastStart : ex.length;
    ex.items.push_back({child.index_, child.generation_, start, 0.0, false, {}});
    ex.lastStart = start;
    ex.length = std::max(ex.length, start + length);
    seq->duration = float(ex.length);
}

void TweenSystem::AppendCallbackToSequence(const TweenHandle& sequence,
                                           std::function<void()> callback, double at) {
    Slot* seq = Find(sequence);
    VM_CHECK_RETURN(seq && seq->kind == Kind::Sequence && !seq->begun, ,
                    "Sequence: callbacks can only be added before the sequence begins");
    Extras& ex = ExtrasOf(*seq);
    // A negative time means the current end of the sequence. The callback also becomes the last
    // item, so a tween joined next starts together with it.
    const double start = at < 0.0 ? ex.length : at;
    ex.items.push_back({kNone, 0, start, 0.0, false, std::move(callback)});
    ex.lastStart = start;
    ex.length = std::max(ex.length, start);
    seq->duration = float(ex.length);
}

void TweenSystem::ExtendSequence(const TweenHandle& sequence, double seconds) {
    Slot* seq = Find(sequence);
    VM_CHECK_RETURN(seq && seq->kind == Kind::Sequence && !seq->begun, ,
                    "Sequence: intervals can only be added before the sequence begins");
    Extras& ex = ExtrasOf(*seq);
    // Only the length grows. The next appended item starts after the gap, while a joined one still
    // lines up with the last item. Negative seconds add nothing.
    ex.length += std::max(0.0, seconds);
    seq->duration = float(ex.length);
}

// Shares the sequence's elapsed time out to its members. Each due member receives only the time
// since its last share, so it follows the sequence's clock and its own time base plays no part.
void TweenSystem::AdvanceSequence(uint32_t index) {
    const uint32_t generation = slots_[index].generation;
    Extras* ex = slots_[index].extras.get();
    if (!ex) {
        Finish(index);
        return;
    }
    const double elapsed = slots_[index].elapsed;
    const bool finishing = elapsed + kTimeEpsilon >= ex->length;
    // Members are never added once the sequence has begun, so `items` stays put.
    for (SequenceItem& item : ex->items) {
        if (item.done) continue;
        const double local = elapsed - item.at;
        // Items are kept in the order they were added, not by time, so a later entry may already
        // be due and the loop goes on.
        if (local + kTimeEpsilon < 0.0) continue;
        if (item.child == kNone) {
            item.done = true;
            if (item.callback) item.callback();
        } else if (IsLive(item.child, item.childGeneration)) {
            Slot& member = slots_[item.child];
            // StartFresh passes over members, so this is where one leaves the Fresh state.
            if (member.state == State::Fresh) member.state = State::Running;
            // For an item at 1.0, a sequence time of 1.25 gives the member 0.25, and 1.5 then
            // gives it another 0.25. On the last round the huge step makes the member finish
            // whatever rounding left over.
            const double dt = finishing ? kToTheEnd : std::max(0.0, local - item.consumed);
            // Time is counted as given even if the member is paused and ignores it, so a resumed
            // member continues from where it stood and does not catch up.
            item.consumed = std::max(item.consumed, local);
            Advance(item.child, dt);
            item.done = !IsLive(item.child, item.childGeneration);
        } else {
            item.done = true;
        }
        if (!IsLive(index, generation)) return;
    }
    // Finish also kills members that are still live, such as a paused one.
    if (finishing) Finish(index);
}

// ---- the pass

void TweenSystem::Update(float gameDelta, float realDelta) {
    // A nested pass would advance tweens twice and reuse the lists being walked.
    VM_CHECK_RETURN(depth_ == 0, , "TweenSystem::Update called from a tween callback; ignored");
    ++depth_;
    // New tweens take over their properties before anything older advances, so an old
    // "fade out, then hide" cannot complete in the very frame a newer fade-in was started.
    for (auto [index, generation] : fresh_)
        if (IsLive(index, generation)) Claim(index);
    for (TimeBase base : {TimeBase::Game, TimeBase::Real}) {
        // A negative frame time counts as zero, so tweens do not run backwards.
        const double dt = std::max(0.0f, base == TimeBase::Game ? gameDelta : realDelta);
        const std::size_t count = slots_.size();  // slots added meanwhile are fresh
        for (uint32_t i = 0; i < count; ++i) {
            // This reference is used only before Advance, which may move the slots.
            const Slot& s = slots_[i];
            if (s.state != State::Running || s.parent != kNone || s.timeBase != base) continue;
            Advance(i, dt);
        }
    }
    StartFresh();
    --depth_;
    FlushReleases();
}

// Starts queued tweens in rounds, since a callback run in one round may queue more. Past the round
// limit the rest stay in fresh_ and are taken up by the next Update.
void TweenSystem::StartFresh() {
    for (int round = 0; !fresh_.empty(); ++round) {
        if (round == kMaxStartRounds) {
            Log::Error(
                "Tween: completion callbacks keep starting new tweens; {} wait for the "
                "next frame",
                fresh_.size());
            return;
        }
        // After the swap, new tweens go into fresh_ while batch_ is walked undisturbed. Both
        // vectors keep their capacity for later rounds.
        batch_.swap(fresh_);
        // The whole batch claims before any of it advances, so a tween superseded within the same
        // batch never writes.
        for (auto [index, generation] : batch_)
            if (IsLive(index, generation)) Claim(index);
        for (auto [index, generation] : batch_) {
            if (!IsLive(index, generation)) continue;
            Slot& s = slots_[index];
            if (s.state != State::Fresh || s.parent != kNone) continue;  // members wait
            s.state = State::Running;
            // A zero step still runs Begin and writes the start value, unless a delay or pause
            // holds the tween back.
            Advance(index, 0.0);
        }
        batch_.clear();
    }
}

uint32_t TweenSystem::TopLevel(uint32_t index) const {
    // One step up is enough, because AppendToSequence refuses sequences as members.
    const uint32_t parent = slots_[index].parent;
    return parent == kNone ? index : parent;
}

void TweenSystem::Claim(uint32_t index) {
    Slot& s = slots_[index];
    // Update claims for the queued tweens and StartFresh visits them again, so the flag makes the
    // second visit do nothing. Members claim through their sequence, under its index and age.
    if (s.claimed || s.parent != kNone) return;
    s.claimed = true;
    if (s.kind == Kind::Sequence) {
        if (!s.extras) return;
        for (const SequenceItem& item : s.extras->items) {
            if (item.child == kNone || !IsLive(item.child, item.childGeneration)) continue;
            const Slot& member = slots_[item.child];
            ClaimProperty(member.target.key(), member.property, member.channels, index);
        }
    } else {
        ClaimProperty(s.target.key(), s.property, s.channels, index);
    }
}

void TweenSystem::ClaimProperty(const void* key, uint64_t property, uint32_t channels,
                                uint32_t claimer) {
    if (property == 0 || !key) return;
    auto it = firstOfKey_.find(key);
    if (it == firstOfKey_.end()) return;
    const uint64_t claimerSerial = slots_[claimer].serial;
    for (uint32_t j = it->second; j != kNone; j = slots_[j].nextOfKey) {
        const Slot& other = slots_[j];
        // Channels are bit masks: 1 and 2 share no bit and run side by side, while 7 and 2
        // overlap.
        if (other.property != property || (other.channels & channels) == 0) continue;
        const uint32_t owner = TopLevel(j);
        // Age is compared between top-level tweens, so a member counts as old as its sequence. The
        // claimer's own members and anything newer are spared.
        if (owner == claimer || slots_[owner].serial >= claimerSerial) continue;
        // Victims are collected first because MarkDead unlinks slots, which would break the walk
        // along nextOfKey. A sequence may be listed twice; the second MarkDead ignores it.
        victims_.push_back(owner);
    }
    for (uint32_t victim : victims_) MarkDead(victim);  // no callbacks run
    victims_.clear();
}

bool TweenSystem::TargetsAlive(const Slot& s) const {
    // An unset target or owner does not count as gone.
    return (!s.target.IsSet() || s.target.IsAlive()) && (!s.owner.IsSet() || s.owner.IsAlive());
}

void TweenSystem::Advance(uint32_t index, double dt) {
    Slot* s = &slots_[index];
    const uint32_t generation = s->generation;
    GameObject* object = nullptr;
    if (s->target.IsSet()) {
        object = s->target.Object();
        if (!object) {
            MarkDead(index);
            return;
        }
    }
    if (s->owner.IsSet() && !s->owner.IsAlive()) {
        MarkDead(index);
        return;
    }
    if (s->paused) return;
    if (!s->delayDone) {
        s->delayLeft -= dt;
        if (s->delayLeft > kTimeEpsilon) return;
        // Time beyond the delay goes to the tween: with 0.05 left, a step of 0.08 leaves 0.03 for
        // its first advance.
        dt = std::max(0.0, -s->delayLeft);
        s->delayLeft = 0.0;
        s->delayDone = true;
    }
    if (!s->begun) {
        // The start value is read only now, after the delay, so changes made to the target in the
        // meantime are respected. A first step of zero still goes on to the write below.
        Begin(*s, object);
        s->begun = true;
    } else if (dt <= 0.0) {
        return;  // frozen (time scale 0): write nothing, so values set meanwhile stay
    }
    s->elapsed += dt;
    if (s->kind == Kind::Sequence) {
        AdvanceSequence(index);
        return;
    }

    const double duration = s->duration;
    // The zero-duration test comes first and also protects the divisions below. With a duration of
    // 0.5 and 3 loops the tween ends at 1.5; an endless one of positive length never gets here.
    const bool finished =
        duration <= 0.0 || (s->loops > 0 && s->elapsed + kTimeEpsilon >= duration * s->loops);
    if (finished) {
        if (s->kind == Kind::Call) {
            const int total = std::max(1, s->loops);
            // A long frame may pass several loop ends, so the calls still owed are made one by
            // one. The count goes up before each call, and the slot is looked up anew because the
            // call may move it.
            while (slots_[index].loopsDone < total) {
                ++slots_[index].loopsDone;
                FireCall(index);
                if (!IsLive(index, generation)) return;
            }
        } else {
            Write(*s, object, EasedFinal(*s));
            s = &slots_[index];  // a setter may have created tweens (and moved the slots)
            if (IsLive(index, generation) && s->extras && s->extras->onStep) s->extras->onStep();
            if (!IsLive(index, generation)) return;
        }
        Finish(index);
        return;
    }

    // With a duration of 0.5 and 1.2 elapsed, two passes are done and the progress in the third is
    // 0.4.
    const double loopsDone = std::floor((s->elapsed + kTimeEpsilon) / duration);
    if (s->kind == Kind::Call) {
        while (slots_[index].loopsDone < int(loopsDone)) {
            ++slots_[index].loopsDone;
            FireCall(index);
            if (!IsLive(index, generation)) return;
        }
        return;
    }
    // The margin can count a pass as done slightly early, which makes the remainder a tiny
    // negative number; the clamp turns it into 0.
    const float progress =
        std::clamp(float((s->elapsed - loopsDone * duration) / duration), 0.0f, 1.0f);
    // Odd passes of a yoyo run backward. Progress is mirrored before easing, 0.25 becoming 0.75,
    // so the way back retraces the same curve.
    const bool backward = s->loopType == LoopType::Yoyo && (int64_t(loopsDone) & 1) != 0;
    Write(*s, object, Eased(*s, backward ? 1.0f - progress : progress));
    s = &slots_[index];
    if (IsLive(index, generation) && s->extras && s->extras->onStep) s->extras->onStep();
}

void TweenSystem::FireCall(uint32_t index) {
    const uint32_t generation = slots_[index].generation;
    Extras* ex = slots_[index].extras.get();
    if (!ex) return;
    if (ex->call) ex->call();
    // The slot's extras live until the end of the pass even if the call killed the tween.
    if (IsLive(index, generation) && ex->onStep) ex->onStep();
}

// The result is not clamped, so an ease that goes above 1 carries the value past its end.
float TweenSystem::Eased(const Slot& s, float t) const {
    if (s.extras && s.extras->curve) return s.extras->curve->Evaluate(t);
    return EvaluateEase(s.ease, t);
}

float TweenSystem::EasedFinal(const Slot& s) const {
    // Two yoyo passes go out and back and end at the start value; three end at the far value, as
    // do endless loops.
    const bool backAtStart = s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0;
    return Eased(s, backAtStart ? 0.0f : 1.0f);
}

void TweenSystem::Begin(Slot& s, GameObject* object) {
    auto relative = [&](Vec4 from) {
        s.from = from;
        // This must happen once per tween: a start of 2 and a change of 3 make `to` 5, and a
        // second run would make it 7.
        if (s.relative) s.to += from;
    };
    switch (s.kind) {
        case Kind::Move:
        case Kind::Jump:
            relative(Vec4(object->position(), 0.0f));
            break;
        case Kind::LocalMove:
            relative(Vec4(object->localPosition(), 0.0f));
            break;
        case Kind::MoveAxis:
            relative(Vec4(object->position()[s.axis], 0.0f, 0.0f, 0.0f));
            break;
        case Kind::LocalMoveAxis:
            relative(Vec4(object->localPosition()[s.axis], 0.0f, 0.0f, 0.0f));
            break;
        case Kind::Scale:
            relative(Vec4(object->localScale(), 0.0f));
            break;
        case Kind::Rotate:
            s.from = PackQuat(object->rotation());
            break;
        case Kind::LocalRotate:
        case Kind::RotateBy:
            s.from = PackQuat(object->localRotation());
            break;
        case Kind::LookAt: {
            s.from = PackQuat(object->rotation());
            const Vec3 direction = Vec3(s.to) - object->position();
            // Until now `to` held a world point; here it becomes a rotation. When the point
            // coincides with the object there is no direction to face, so the current rotation is
            // kept.
            s.to = glm::length(direction) < 1e-6f ? s.from : PackQuat(LookRotation(direction));
            break;
        }
        case Kind::Value:
            // A value tween has no object to read, so it keeps the start already stored in the
            // slot.
            relative(s.from);
            break;
        case Kind::Property:
            relative(s.extras && s.extras->getter ? s.extras->getter() : Vec4(0.0f));
            break;
        case Kind::Call:
        case Kind::Sequence:
            break;
    }
}

void TweenSystem::Write(Slot& s, GameObject* object, float e) {
    switch (s.kind) {
        case Kind::Move:
            object->SetPosition(glm::mix(Vec3(s.from), Vec3(s.to), e));
            break;
        case Kind::LocalMove:
            object->SetLocalPosition(glm::mix(Vec3(s.from), Vec3(s.to), e));
            break;
        case Kind::MoveAxis: {
            Vec3 p = object->position();
            // Only one component is replaced in the current position, so other code or tweens can
            // drive the remaining axes at the same time.
            p[s.axis] = glm::mix(s.from.x, s.to.x, e);
            object->SetPosition(p);
            break;
        }
        case Kind::LocalMoveAxis: {
            Vec3 p = object->localPosition();
            p[s.axis] = glm::mix(s.from.x, s.to.x, e);
            object->SetLocalPosition(p);
            break;
        }
        case Kind::Scale:
            object->SetLocalScale(glm::mix(Vec3(s.from), Vec3(s.to), e));
            break;
        case Kind::Rotate:
        case Kind::LookAt:
            object->SetRotation(glm::slerp(UnpackQuat(s.from), UnpackQuat(s.to), e));
            break;
        case Kind::LocalRotate:
            object->SetLocalRotation(glm::slerp(UnpackQuat(s.from), UnpackQuat(s.to), e));
            break;
        case Kind::RotateBy:
            // The angles are scaled instead of blending two rotations, so large turns survive: a
            // full turn at 0.5 gives half a turn, whereas slerp would see equal ends and not move.
            object->SetLocalRotation(UnpackQuat(s.from) * QuatFromEuler(Vec3(s.to) * e));
            break;
        case Kind::Jump: {
            Vec3 p = glm::mix(Vec3(s.from), Vec3(s.to), e);
            if (s.jumpCount > 0) {
                // One parabola per hop over the eased progress: 0 at each landing, `height`
                // at the top.
                const float hops = e * float(s.jumpCount);
                const float f = hops - std::floor(hops);
                // With two hops, progress 0.25 gives f = 0.5 and a factor of 1, the top of the
                // first hop; progress 0.5 gives f = 0, the landing between them.
                p.y += s.jumpHeight * 4.0f * f * (1.0f - f);
            }
            object->SetPosition(p);
            break;
        }
        case Kind::Value:
        case Kind::Property:
            // The setter may run code that moves the slot vector, so `s` is not used after this
            // call.
            if (s.extras && s.extras->setter) s.extras->setter(glm::mix(s.from, s.to, e));
            break;
        case Kind::Call:
        case Kind::Sequence:
            break;
    }
}

}  // namespace vm
