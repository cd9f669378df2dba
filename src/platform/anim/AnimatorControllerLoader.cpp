/*
 * Builds AnimatorControllers from JSON and keeps them by id in a global library. LoadDirectory
 * passes each file to LoadAnimatorControllerFile, which parses the text and hands the JSON to
 * ParseAnimatorController. There, parameters are read first, then states, then transitions,
 * because each step resolves names against what was read before it. The readers share one Problems
 * object and carry on after an error, so one load can report several mistakes. A single problem is
 * enough to reject the whole controller, so a partly read one does not reach the library.
 */
#include "platform/anim/AnimatorControllerLoader.h"

#include "platform/content/ContentFile.h"
#include "platform/content/ContentRoot.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vm {
namespace {

using nlohmann::json;

// Collects "file: field: message" problems while one controller is read.
class Problems {
  public:
    Problems(std::string file, std::vector<std::string>* sink)
        : file_(std::move(file)), sink_(sink) {}

    // Counts the problem even when there is no sink, so Any() works for callers that pass null and
    // rely on the log.
    void Add(const std::string& field, const std::string& message) {
        std::string line = file_ + ": " + field + ": " + message;
        Log::Error("{}", line);
        if (sink_) sink_->push_back(line);
        ++count_;
    }
    bool Any() const { return count_ > 0; }

  private:
    std::string file_;
    // Not owned and may be null; otherwise it must outlive this object.
    std::vector<std::string>* sink_;
    int count_ = 0;
};

// The pointer refers into `object`, so it is valid while that JSON value lives unchanged. Null
// means the key is absent; a JSON null still yields a pointer.
const json* Member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Returns true once `out` is set; on false, `out` keeps its value. `required` governs a missing
// key alone: an optional key with a wrong type or an empty string is still reported.
bool ReadString(const json& object, const char* key, const std::string& path, Problems& p,
                std::string& out, bool required = true) {
    const json* v = Member(object, key);
    if (!v) {
        if (required) p.Add(path + "/" + key, "is missing");
        return false;
    }
    if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
        p.Add(path + "/" + key, "must be a non-empty string");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

// As with ReadString, `out` is untouched on false, so an optional number keeps the default the
// caller put there. Integers are accepted and converted to float.
bool ReadNumber(const json& object, const char* key, const std::string& path, Problems& p,
                float& out, bool required = true) {
    const json* v = Member(object, key);
    if (!v) {
        if (required) p.Add(path + "/" + key, "is missing");
        return false;
    }
    if (!v->is_number()) {
        p.Add(path + "/" + key, "must be a number");
        return false;
    }
    out = v->get<float>();
    return true;
}

// The key is optional here: a missing one returns false without a report. Callers that need it
// must check for it themselves, as ReadCondition does.
bool ReadBool(const json& object, const char* key, const std::string& path, Problems& p,
              bool& out) {
    const json* v = Member(object, key);
    if (!v) return false;
    if (!v->is_boolean()) {
        p.Add(path + "/" + key, "must be true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

// Null covers both a missing and a malformed array, and callers treat both as nothing to read. The
// top-level lists pass an empty path, which gives field names such as "/parameters".
const json* ReadArray(const json& object, const char* key, const std::string& path, Problems& p,
                      bool required) {
    const json* v = Member(object, key);
    if (!v) {
        if (required) p.Add(path + "/" + key, "is missing");
        return nullptr;
    }
    if (!v->is_array()) {
        p.Add(path + "/" + key, "must be an array");
        return nullptr;
    }
    return v;
}

void ReadParameters(const json& data, AnimatorController& c, Problems& p) {
    const json* list = ReadArray(data, "parameters", "", p, false);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        const std::string path = "/parameters/" + std::to_string(i);
        if (!e.is_object()) {
            p.Add(path, "must be an object");
            continue;
        }
        AnimParameter param;
        std::string type;
        // Both fields are read before either result is tested, so an entry lacking both gets both
        // reports.
        const bool named = ReadString(e, "name", path, p, param.name);
        const bool typed = ReadString(e, "type", path, p, type);
        if (!named || !typed) continue;
        // A repeat is reported but still appended; the recorded problem makes the parse fail
        // later.
        if (c.FindParameter(param.name) >= 0)
            p.Add(path + "/name", "repeats \"" + param.name + "\"");
        if (type == "bool") {
            param.type = AnimParamType::Bool;
            bool b = false;
            ReadBool(e, "default", path, p, b);
            // Values are stored as floats whatever the type, so a bool default becomes 1 or 0.
            param.defaultValue = b ? 1.0f : 0.0f;
        } else if (type == "float") {
            param.type = AnimParamType::Float;
            ReadNumber(e, "default", path, p, param.defaultValue, false);
        } else if (type == "trigger") {
            // A "default" on a trigger is not read: triggers start unset.
            param.type = AnimParamType::Trigger;
        } else {
            p.Add(path + "/type", "must be \"bool\", \"float\" or \"trigger\"");
            continue;
        }
        c.parameters.push_back(std::move(param));
    }
}

// Needs s.length to be read already, as the range check uses it. Both ends are allowed: in a 0.8 s
// clip, events at 0 and 0.8 pass and 0.9 is reported.
void ReadEvents(const json& e, const std::string& path, AnimState& s, Problems& p) {
    const json* list = ReadArray(e, "events", path, p, false);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& ev = (*list)[i];
        const std::string epath = path + "/events/" + std::to_string(i);
        if (!ev.is_object()) {
            p.Add(epath, "must be an object");
            continue;
        }
        AnimEvent event;
        const bool timed = ReadNumber(ev, "time", epath, p, event.time);
        const bool named = ReadString(ev, "function", epath, p, event.function);
        if (!timed || !named) continue;
        if (event.time < 0.0f || event.time > s.length)
            p.Add(epath + "/time",
                  "must be within the clip (0 to " + std::to_string(s.length) + " s)");
        s.events.push_back(std::move(event));
    }
}

void ReadStates(const json& data, AnimatorController& c, Problems& p) {
    const json* list = ReadArray(data, "states", "", p, true);
    if (!list) return;
    if (list->empty()) p.Add("/states", "must list at least one state");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        const std::string path = "/states/" + std::to_string(i);
        if (!e.is_object()) {
            p.Add(path, "must be an object");
            continue;
        }
        AnimState s;
        // A state without a usable name is dropped, so transitions naming it may add reports of
        // their own.
        if (!ReadString(e, "name", path, p, s.name)) continue;
        if (c.FindState(s.name) >= 0) p.Add(path + "/name", "repeats \"" + s.name + "\"");
        // The length must be above 0 because the Animator divides by it to get normalised time and
        // pass numbers.
        if (ReadNumber(e, "length", path, p, s.length) && !(s.length > 0.0f))
            p.Add(path + "/length", "must be above 0 seconds");
        ReadBool(e, "loop", path, p, s.loop);
        ReadNumber(e, "speed", path, p, s.speed, false);
        if (ReadString(e, "speedParameter", path, p, s.speedParameter, false)) {
            // This only validates the name. The index the Animator uses is filled in by Finish.
            const int index = c.FindParameter(s.speedParameter);
            if (index < 0 || c.parameters[index].type != AnimParamType::Float)
                p.Add(path + "/speedParameter",
                      "\"" + s.speedParameter + "\" is not a float parameter");
        }
        ReadEvents(e, path, s, p);
        c.states.push_back(std::move(s));
    }
}

// The parameter's declared type decides which keys count. A float with "greater": 0.5 becomes
// Greater with threshold 0.5, a bool with "equals": false becomes IsFalse, and a trigger needs no
// further key.
void ReadCondition(const json& e, const std::string& path, const AnimatorController& c,
                   AnimTransition& t, Problems& p) {
    std::string name;
    if (!ReadString(e, "parameter", path, p, name)) return;
    const int index = c.FindParameter(name);
    if (index < 0) {
        p.Add(path + "/parameter", "\"" + name + "\" is not a parameter");
        return;
    }
    AnimCondition cond;
    cond.parameter = index;
    switch (c.parameters[index].type) {
        case AnimParamType::Trigger:
            cond.mode = AnimConditionMode::Trigger;
            break;
        case AnimParamType::Bool: {
            bool equals = true;
            // Checked here because ReadBool would pass over a missing key without a report.
            if (!Member(e, "equals")) {
                p.Add(path + "/equals", "is missing (true or false)");
                return;
            }
            if (!ReadBool(e, "equals", path, p, equals)) return;
            cond.mode = equals ? AnimConditionMode::IsTrue : AnimConditionMode::IsFalse;
            break;
        }
        case AnimParamType::Float: {
            const bool greater = Member(e, "greater") != nullptr;
            const bool less = Member(e, "less") != nullptr;
            // Equal flags mean both keys or neither. A range such as 0.2 to 0.8 takes two
            // conditions, one with each key, since all conditions must hold.
            if (greater == less) {
                p.Add(path, "a float condition needs exactly one of \"greater\" or \"less\"");
                return;
            }
            cond.mode = greater ? AnimConditionMode::Greater : AnimConditionMode::Less;
            if (!ReadNumber(e, greater ? "greater" : "less", path, p, cond.threshold)) return;
            break;
        }
    }
    t.conditions.push_back(cond);
}

// Returns -2 for failure, because -1 is already kAnyState and would turn a bad name into a valid
// source.
int StateIndex(const json& e, const char* key, const std::string& path, const AnimatorController& c,
               Problems& p, bool allowAny) {
    std::string name;
    if (!ReadString(e, key, path, p, name)) return -2;
    // Tested before the state lookup, so as a source "Any" means any state, even if a state bears
    // that name.
    if (allowAny && name == "Any") return kAnyState;
    const int index = c.FindState(name);
    if (index < 0) p.Add(path + "/" + key, "\"" + name + "\" is not a state");
    return index < 0 ? -2 : index;
}

void ReadTransitions(const json& data, AnimatorController& c, Problems& p) {
    const json* list = ReadArray(data, "transitions", "", p, false);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        const std::string path = "/transitions/" + std::to_string(i);
        if (!e.is_object()) {
            p.Add(path, "must be an object");
            continue;
        }
        AnimTransition t;
        // A bad end does not stop the reading here: the remaining fields are checked first, and
        // the transition is dropped at the bottom of the loop.
        t.from = StateIndex(e, "from", path, c, p, true);
        t.to = StateIndex(e, "to", path, c, p, false);
        float exitTime = 0.0f;
        if (ReadNumber(e, "exitTime", path, p, exitTime, false)) {
            if (exitTime < 0.0f) p.Add(path + "/exitTime", "must be 0 or more");
            // Set only when the key was read. An absent exit time stays empty, which is not the
            // same as 0: an explicit 0 satisfies the check below.
            t.exitTime = exitTime;
        }
        ReadBool(e, "canTransitionToSelf", path, p, t.canTransitionToSelf);
        if (const json* conds = ReadArray(e, "conditions", path, p, false)) {
            for (std::size_t k = 0; k < conds->size(); ++k) {
                const std::string cpath = path + "/conditions/" + std::to_string(k);
                if ((*conds)[k].is_object())
                    ReadCondition((*conds)[k], cpath, c, t, p);
                else
                    p.Add(cpath, "must be an object");
            }
        }
        // Rejected conditions were not added to the list, so a transition whose only condition was
        // malformed gets this report as well.
        if (t.conditions.empty() && !t.exitTime)
            p.Add(path, "needs conditions or an exit time (it would fire every frame)");
        if (t.from == -2 || t.to == -2) continue;
        c.transitions.push_back(std::move(t));
    }
}

}  // namespace

// Returns null if anything was reported, otherwise a finished controller that callers can share
// but not modify through the pointer. `errors` may be null; problems are logged either way.
AnimatorControllerPtr ParseAnimatorController(const json& data, const std::string& id,
                                              const std::string& file,
                                              std::vector<std::string>* errors) {
    Problems p(file, errors);
    if (!data.is_object()) {
        p.Add("/", "must be an object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->id = id;
    ReadParameters(data, *c, p);
    ReadStates(data, *c, p);
    ReadTransitions(data, *c, p);
    std::string defaultState;
    // Optional: without it the index stays 0, the first state listed.
    if (ReadString(data, "defaultState", "", p, defaultState, false)) {
        c->defaultState = c->FindState(defaultState);
        if (c->defaultState < 0) p.Add("/defaultState", "\"" + defaultState + "\" is not a state");
    }
    // Skipped entries may have left the lists incomplete, so this check comes before Finish and
    // the half-read controller is discarded.
    if (p.Any()) return nullptr;
    c->Finish();
    return c;
}

AnimatorControllerPtr LoadAnimatorControllerFile(const std::filesystem::path& path,
                                                 std::vector<std::string>* errors) {
    // The content parser reads the file, so controllers may carry comments and malformed JSON
    // is reported with its line and column like every other data file.
    const std::string name = ContentRoot::Global().DisplayNameOf(path);
    // Binary mode keeps the bytes as they are, without newline translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Problems(name, errors).Add("/", "cannot be opened");
        return nullptr;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto file = ContentFile::Parse(text, name);
    if (!file) {
        // The parser's messages are appended as they come, with no field prefix from Problems.
        if (errors) errors->insert(errors->end(), file.errors().begin(), file.errors().end());
        return nullptr;
    }
    // The id is the file name without its extension, so hero.json becomes "hero", the name
    // templates use.
    return ParseAnimatorController(file->json(), path.stem().string(), name, errors);
}

// Created on first use, so it is ready whichever source file asks for it first.
AnimatorControllerLibrary& AnimatorControllerLibrary::Global() {
    static AnimatorControllerLibrary library;
    return library;
}

// A bad file does not stop the rest: the good ones are still added, and false means at least one
// failed or the directory could not be listed. Subdirectories are not searched.
bool AnimatorControllerLibrary::LoadDirectory(const std::filesystem::path& directory,
                                              std::vector<std::string>* errors) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With an error code passed, a directory that cannot be opened yields an empty range instead
    // of throwing, so the failure is checked after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        Problems(ContentRoot::Global().DisplayNameOf(directory), errors)
            .Add("/", "cannot be listed: " + ec.message());
        return false;
    }
    // Directory iteration order is unspecified; sorting makes load and error order repeatable.
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const auto& f : files) {
        if (auto c = LoadAnimatorControllerFile(f, errors))
            Add(std::move(c));
        else
            ok = false;
    }
    return ok;
}

// A null pointer is ignored, and an id already present is replaced. Animators bound to the earlier
// controller keep it through their own shared pointer until they are given another.
void AnimatorControllerLibrary::Add(AnimatorControllerPtr controller) {
    if (controller) controllers_[controller->id] = std::move(controller);
}

// Null for an unknown id; the lookup does not try to load anything.
AnimatorControllerPtr AnimatorControllerLibrary::Find(const std::string& id) const {
    auto it = controllers_.find(id);
    return it == controllers_.end() ? nullptr : it->second;
}

}  // namespace vm
