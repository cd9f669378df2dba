/*
 * Reads a sound bank description, checks it and renders each sound in it to a PCM clip. Load runs
 * in two stages: ReadBank fills plain definitions while errors are collected, and only a file
 * without errors goes on to rendering, so the synthesiser gets values that passed the range
 * checks. LoadShared adds a process-wide cache on top, so that later requests for the same
 * resolved path reuse the rendered bank.
 */
#include "platform/audio/SoundBank.h"

#include "platform/audio/SoundSynth.h"
#include "platform/content/ContentFile.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <map>

namespace vm {

template <>
struct ContentObject<SynthLayer> {
    static void Read(ContentReader& r, SynthLayer& l) {
        r.ReadOptional("wave", l.wave);
        r.ReadOptional("start", l.start);
        r.ReadOptional("duration", l.duration);
        r.ReadOptional("frequency", l.frequency);
        r.ReadOptional("frequencyEnd", l.frequencyEnd);
        r.ReadOptional("attack", l.attack);
        r.ReadOptional("decay", l.decay);
        r.ReadOptional("sustain", l.sustain);
        r.ReadOptional("release", l.release);
        r.ReadOptional("gain", l.gain);
        r.ReadOptional("duty", l.duty);
        r.ReadOptional("lowpass", l.lowpass);
        r.ReadOptional("lowpassEnd", l.lowpassEnd);
        r.ReadOptional("highpass", l.highpass);
        r.ReadOptional("vibratoRate", l.vibratoRate);
        r.ReadOptional("vibratoDepth", l.vibratoDepth);
        // Read through a signed int that starts from the layer's present seed, then converted
        // back; a negative number wraps, so -1 becomes 4294967295.
        int seed = int(l.seed);
        r.ReadOptional("seed", seed);
        l.seed = std::uint32_t(seed);
        // Zero is refused and exactly 30 is accepted. A failed check does not end the reading, so
        // one pass can report several mistakes.
        if (l.duration <= 0 || l.duration > 30) r.Error("duration", "must be in (0, 30] seconds");
        if (l.start < 0) r.Error("start", "must not be negative");
        if (l.frequency <= 0) r.Error("frequency", "must be above 0 Hz");
        if (l.attack < 0 || l.decay < 0 || l.release < 0)
            r.Error("attack, decay and release must not be negative");
        if (l.sustain < 0 || l.sustain > 1) r.Error("sustain", "must be in 0..1");
    }
};

template <>
struct ContentObject<MusicVoice> {
    static void Read(ContentReader& r, MusicVoice& v) {
        r.ReadOptional("play", v.play);
        r.ReadOptional("stepsPerBar", v.stepsPerBar);
        r.ReadOptional("length", v.length);
        r.ReadOptional("transpose", v.transpose);
        r.ReadOptional("rhythm", v.rhythm);
        r.Read("sound", v.sound);
        if (v.stepsPerBar < 1 || v.stepsPerBar > 64) r.Error("stepsPerBar", "must be in 1..64");
        if (v.length <= 0) r.Error("length", "must be above 0");
    }
};

template <>
struct ContentObject<MusicPatch> {
    static void Read(ContentReader& r, MusicPatch& m) {
        r.ReadOptional("bpm", m.bpm);
        r.ReadOptional("beatsPerBar", m.beatsPerBar);
        r.Read("chords", m.chords);
        r.Read("voices", m.voices);
        r.ReadOptional("gain", m.gain);
        if (m.bpm < 20 || m.bpm > 300) r.Error("bpm", "must be in 20..300");
        if (m.beatsPerBar < 1 || m.beatsPerBar > 16) r.Error("beatsPerBar", "must be in 1..16");
        if (m.chords.empty()) r.Error("chords", "needs at least one bar");
    }
};

namespace {

// Pairs the entry that goes into the bank with the recipe it is rendered from; isMusic tells which
// of patch and music to render.
struct SoundDef {
    SoundEntry entry;
    bool isMusic = false;
    SoundPatch patch;
    MusicPatch music;
};

struct BankDef {
    int sampleRate = 22050;
    std::vector<std::string> groups;
    std::vector<SoundDef> sounds;
};

void ReadBank(ContentReader& r, BankDef& bank, const std::vector<std::string>& knownNames) {
    r.ReadOptional("sampleRate", bank.sampleRate);
    if (bank.sampleRate < 8000 || bank.sampleRate > 48000)
        r.Error("sampleRate", "must be in 8000..48000");
    // Read before the sounds, since each sound's group is looked up in this list.
    r.Read("groups", bank.groups);
    r.ForEach("sounds", [&](ContentReader& s) {
        SoundDef def;
        SoundEntry& e = def.entry;
        s.Read("name", e.name);
        s.Read("group", e.group);
        s.ReadOptional("volume", e.volume);
        s.ReadOptional("loop", e.loop);
        s.ReadOptional("playOnAwake", e.playOnAwake);
        // An empty knownNames turns this check off.
        if (!e.name.empty() && !knownNames.empty() &&
            std::find(knownNames.begin(), knownNames.end(), e.name) == knownNames.end())
            s.Error("name", "\"" + e.name + "\" is not a sound kind of the game");
        if (std::any_of(bank.sounds.begin(), bank.sounds.end(),
                        [&](const SoundDef& d) { return d.entry.name == e.name; }))
            s.Error("name", "\"" + e.name + "\" is described twice");
        if (!e.group.empty() &&
            std::find(bank.groups.begin(), bank.groups.end(), e.group) == bank.groups.end())
            s.Error("group", "\"" + e.group + "\" is not one of the groups");
        if (e.volume < 0 || e.volume > 1) s.Error("volume", "must be in 0..1");
        def.isMusic = s.Has("music");
        // Equal flags mean that both keys are present (true and true) or neither is (false and
        // false). With just one of them the flags differ, and that one is read below.
        if (def.isMusic == s.Has("layers")) {
            s.Error("needs exactly one of \"layers\" and \"music\"");
            s.Allow("layers");
            s.Allow("music");
        } else if (def.isMusic) {
            s.Read("music", def.music);
        } else {
            s.Read("layers", def.patch.layers);
            s.ReadOptional("gain", def.patch.gain);
        }
        // Added even after an error, so a later sound with the same name is still reported as a
        // duplicate.
        bank.sounds.push_back(std::move(def));
    });
    r.Finish();
}

}  // namespace

Result<SoundBank> SoundBank::Load(std::string_view path, const std::vector<std::string>& knownNames,
                                  const ContentRoot& root) {
    auto file = ContentFile::Load(path, root);
    if (!file) return Result<SoundBank>::Fail(file.errors());
    std::vector<std::string> errors;
    BankDef def;
    ContentReader reader = file->Reader(errors);
    if (!reader.node()->is_object())
        reader.Error("expected an object");
    else
        ReadBank(reader, def, knownNames);
    if (!errors.empty()) return Result<SoundBank>::Fail(std::move(errors));

    const auto started = std::chrono::steady_clock::now();
    SoundBank bank;
    bank.sampleRate = def.sampleRate;
    bank.groups = def.groups;
    // The music is most of the work: each piece renders on a thread of its own meanwhile.
    std::vector<std::future<std::vector<float>>> music(def.sounds.size());
    // Slots line up with def.sounds, and those of layered sounds stay empty. The threads read def
    // by reference, so its sounds must not be added or removed until they finish; an early exit is
    // covered because the futures are destroyed before def and wait for their threads. The index
    // is copied because the loop moves on.
    for (std::size_t i = 0; i < def.sounds.size(); ++i)
        if (def.sounds[i].isMusic)
            music[i] = std::async(std::launch::async, [&def, i] {
                return RenderMusic(def.sounds[i].music, def.sampleRate);
            });
    for (std::size_t i = 0; i < def.sounds.size(); ++i) {
        SoundDef& sound = def.sounds[i];
        // get() waits for that piece, so the bank keeps the file's order whichever thread ends
        // first. Moving an entry out meanwhile touches nothing the threads read, which is the
        // music and the sample rate.
        const auto samples =
            sound.isMusic ? music[i].get() : RenderSound(sound.patch, def.sampleRate);
        sound.entry.clip =
            std::make_shared<AudioClip>(sound.entry.name, def.sampleRate, ToPcm16(samples));
        bank.sounds.push_back(std::move(sound.entry));
    }
    bank.renderMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    return Result<SoundBank>::Ok(std::move(bank));
}

Result<std::shared_ptr<const SoundBank>> SoundBank::LoadShared(
    std::string_view path, const std::vector<std::string>& knownNames) {
    using Shared = std::shared_ptr<const SoundBank>;
    static std::map<std::string, Shared, std::less<>> cache;
    // The key is the resolved path alone: knownNames matters only on a call that loads, and a hit
    // returns the bank without looking at it.
    const std::string key = ContentRoot::Global().Resolve(path).string();
    if (auto it = cache.find(key); it != cache.end()) return Result<Shared>::Ok(it->second);
    auto bank = Load(path, knownNames);
    if (!bank) return Result<Shared>::Fail(bank.errors());
    Shared shared = std::make_shared<const SoundBank>(std::move(bank.value()));
    // Only a success is stored, so a failed load is tried again on the next call. The cache's own
    // reference keeps the bank alive after its users let go.
    cache.emplace(key, shared);
    return Result<Shared>::Ok(shared);
}

const SoundEntry* SoundBank::Find(std::string_view name) const {
    // Load refuses duplicate names, so the first match is the only one in a loaded bank. The
    // pointer returned is good only while sounds is left unchanged and the bank lives.
    auto it = std::find_if(sounds.begin(), sounds.end(),
                           [name](const SoundEntry& e) { return e.name == name; });
    return it == sounds.end() ? nullptr : &*it;
}

}  // namespace vm
