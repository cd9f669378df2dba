/*
 * Reads a reference in two steps: Read takes the id and drops any old template, then Check looks
 * the id up in the library. A miss goes to the active PrefabRefCheck, or straight to the reader
 * when there is none.
 */
#include "platform/content/PrefabRef.h"

namespace vm {
namespace {
PrefabRefCheck* gActiveCheck = nullptr;

std::string MissingTemplate(const std::string& id) {
    return "no template has the id \"" + id + "\"";
}
}  // namespace

bool ContentValue<PrefabRef>::Read(const nlohmann::json& j, PrefabRef& out) {
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) return false;
    out.id = j.get<std::string>();
    out.prefab = nullptr;
    return true;
}

void ContentValue<PrefabRef>::Check(ContentReader& reader, PrefabRef& ref) {
    ref.prefab = PrefabLibrary::Global().Find(ref.id);
    if (ref.prefab) return;
    // The message is built now, while the reader still knows the parameter's path. A deferred
    // reference keeps a null prefab, as Report only judges ids and fills nothing in.
    if (auto* check = PrefabRefCheck::Active())
        check->Defer(ref.id, reader.file(),
                     FormatContentError(reader.file(), reader.path(), MissingTemplate(ref.id)));
    else
        reader.Error(MissingTemplate(ref.id));
}

PrefabRefCheck::PrefabRefCheck() : previous_(gActiveCheck) {
    gActiveCheck = this;
}
PrefabRefCheck::~PrefabRefCheck() {
    // Hands collecting back to the check that was active before, so checks must end in reverse
    // order of creation.
    gActiveCheck = previous_;
}
PrefabRefCheck* PrefabRefCheck::Active() {
    return gActiveCheck;
}

void PrefabRefCheck::Defer(std::string id, std::string file, std::string error) {
    pending_.push_back({std::move(id), std::move(file), std::move(error)});
}

std::set<std::string> PrefabRefCheck::Report(const std::set<std::string>& knownIds,
                                             std::vector<std::string>& errors) const {
    std::set<std::string> failed;
    for (const auto& p : pending_) {
        // Asks the library again, since the template may have been added after the id was
        // deferred.
        if (knownIds.count(p.id) || PrefabLibrary::Global().Find(p.id)) continue;
        errors.push_back(p.error);
        failed.insert(p.file);
    }
    return failed;
}

}  // namespace vm
