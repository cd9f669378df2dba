/*
 * Turns template files into Prefab objects and puts those that pass into PrefabLibrary::Global().
 * The ContentObject specialisations read the nested data: a template reads its root, a node its
 * components and children, and a component has its parameters checked on the spot. Errors gather
 * in one list per file, which must be empty before the template is registered. LoadPrefab and
 * LoadAllPrefabs keep a PrefabRefCheck alive while they read, so that references can be judged
 * afterwards. ReadPrefab neither registers the template nor looks for duplicate ids.
 */
#include "platform/content/PrefabLoader.h"

#include "platform/content/ParamReader.h"
#include "platform/content/PrefabRef.h"
#include "platform/engine/ComponentRegistry.h"

#include <map>
#include <memory>
#include <set>

namespace vm {

namespace {
constexpr int kLayerCount = 16;  // physics layers are 16-bit categories

std::string RegisteredTypes() {
    std::string list;
    for (const auto& n : ComponentRegistry::Global().Names())
        list += (list.empty() ? "" : ", ") + n;
    return list.empty() ? "none" : list;
}

// Runs the type's loader on a throwaway instance so its parameter errors surface at load.
void ValidateParams(const ComponentRecipe& recipe, const ContentReader& at) {
    const auto& registry = ComponentRegistry::Global();
    auto instance = registry.Create(recipe.type);
    // Without an error list there is nowhere to report to, so the trial run is skipped.
    if (!instance || !at.errorList()) return;
    // The context borrows the reader's file, path and error list, so the loader's errors land
    // beside the file's other errors. Its object is left unset, which is how a loader can tell
    // validation from instantiation.
    LoadContext ctx;
    ctx.file = at.file();
    ctx.path = at.path();
    ctx.errors = at.errorList();
    registry.Load(recipe.type, *instance, recipe.params, ctx);
    // A loader judges its own parameters (ParamReader reports the ones it did not read); a type
    // without one would silently ignore every parameter it is given.
    if (registry.HasLoader(recipe.type)) return;
    for (auto it = recipe.params.begin(); it != recipe.params.end(); ++it)
        at.Error(it.key(),
                 "unknown field (the component \"" + recipe.type + "\" takes no parameters)");
}
}  // namespace

template <>
struct ContentObject<ComponentRecipe> {
    static void Read(ContentReader& r, ComponentRecipe& recipe) {
        // The other fields are the parameters; the type's loader judges them.
        r.AllowUnknownFields();
        if (!r.Read("type", recipe.type)) return;
        recipe.params = *r.node();
        // The loader and ValidateParams must see parameters only; left in, "type" would itself be
        // reported as an unknown field.
        recipe.params.erase("type");
        // An unregistered type has no instance to try the parameters on, so this is reported and
        // ValidateParams is not reached.
        if (!ComponentRegistry::Global().Has(recipe.type)) {
            r.Error("type", "unknown component type \"" + recipe.type +
                                "\" (registered: " + RegisteredTypes() + ")");
            return;
        }
        ValidateParams(recipe, r);
    }
};

template <>
struct ContentObject<PrefabNode> {
    static void Read(ContentReader& r, PrefabNode& node) {
        r.ReadOptional("name", node.name);
        r.ReadOptional("position", node.position);
        // The file holds Euler angles but the node stores a quaternion, so the value goes through
        // a local. When nothing is read, node.rotation keeps the value it had.
        Vec3 euler{0.0f};
        if (r.ReadOptional("rotation", euler)) node.rotation = QuatFromEuler(euler);
        r.ReadOptional("scale", node.scale);
        r.ReadOptional("active", node.active);
        // Layers 0 to 15 pass. A 16 is reported and replaced by 0, so the node never keeps a layer
        // outside the range.
        if (r.ReadOptional("layer", node.layer) && (node.layer < 0 || node.layer >= kLayerCount)) {
            r.Error("layer", "expected a layer from 0 to " + std::to_string(kLayerCount - 1) +
                                 ", got " + std::to_string(node.layer));
            node.layer = 0;
        }
        r.ReadOptional("components", node.components);
        r.ReadOptional("children", node.children);
    }
};

template <>
struct ContentObject<Prefab> {
    static void Read(ContentReader& r, Prefab& prefab) {
        if (r.Read("id", prefab.id) && prefab.id.empty())
            r.Error("id", "expected a non-empty template id, got \"\"");
        r.Read("root", prefab.root);
    }
};

namespace {
// Reads `file` into `prefab`; errors go to `errors`.
void ReadPrefabInto(const ContentFile& file, Prefab& prefab, std::vector<std::string>& errors) {
    // HolderOf and the unresolved check in LoadAllPrefabs both compare files by this name, so it
    // has to be the content file's own name.
    prefab.sourceFile = file.name();
    file.Reader(errors).As(prefab);
}

// The file that already holds `id` in the library, if another file does.
std::string HolderOf(const std::string& id, const std::string& file) {
    // A template that came from the same file does not count as a holder, which lets a file be
    // loaded again under its id. An empty result means that the id is free.
    auto existing = PrefabLibrary::Global().Find(id);
    return existing && existing->sourceFile != file ? existing->sourceFile : std::string();
}

std::string DuplicateId(const std::string& file, const std::string& id, const std::string& other) {
    return FormatContentError(file, "/id",
                              "the template id \"" + id + "\" is also used by " + other);
}
}  // namespace

std::string ContentStatus::Message() const {
    std::string text;
    for (const auto& e : errors) text += (text.empty() ? "" : "\n") + e;
    return text;
}

Result<PrefabPtr> ReadPrefab(const ContentFile& file) {
    std::vector<std::string> errors;
    auto prefab = std::make_shared<Prefab>();
    // No PrefabRefCheck is made here. Unless the caller keeps one alive, a reference to a template
    // outside the library is an error, even one to this template's own id.
    ReadPrefabInto(file, *prefab, errors);
    if (!errors.empty()) return Result<PrefabPtr>::Fail(std::move(errors));
    return Result<PrefabPtr>::Ok(std::move(prefab));
}

Result<PrefabPtr> LoadPrefab(std::string_view relativePath, const ContentRoot& root) {
    auto file = ContentFile::Load(relativePath, root);
    if (!file) return Result<PrefabPtr>::Fail(file.errors());
    // Has to exist before the file is read, because references look for the active check while
    // they are being read.
    PrefabRefCheck refs;
    std::vector<std::string> errors;
    auto prefab = std::make_shared<Prefab>();
    ReadPrefabInto(file.value(), *prefab, errors);
    (void)refs.Report({prefab->id}, errors);  // a template may name itself
    if (auto other = HolderOf(prefab->id, prefab->sourceFile); !other.empty())
        errors.push_back(DuplicateId(prefab->sourceFile, prefab->id, other));
    if (!errors.empty()) return Result<PrefabPtr>::Fail(std::move(errors));
    PrefabLibrary::Global().Add(prefab);
    return Result<PrefabPtr>::Ok(std::move(prefab));
}

ContentStatus LoadAllPrefabs(std::string_view folder, const ContentRoot& root) {
    ContentStatus status;
    // With an error code, is_directory returns false instead of throwing, so a path that cannot be
    // examined counts as missing.
    std::error_code ec;
    if (!std::filesystem::is_directory(root.Resolve(folder), ec)) {
        status.errors.push_back(root.DisplayName(folder) + ": the template folder does not exist");
        return status;
    }
    PrefabRefCheck refs;
    std::map<std::string, std::string> fileOfId;  // ids read so far, broken templates included
    std::vector<std::shared_ptr<Prefab>> clean;
    for (const auto& path : root.List(folder)) {
        auto file = ContentFile::Load(path, root);
        // A file that fails to load adds its errors and is skipped; the rest of the folder is
        // still read.
        if (!file) {
            status.errors.insert(status.errors.end(), file.errors().begin(), file.errors().end());
            continue;
        }
        std::vector<std::string> errors;
        auto prefab = std::make_shared<Prefab>();
        ReadPrefabInto(file.value(), *prefab, errors);
        if (!prefab->id.empty()) {
            // Files of this run come first, then templates that were in the library before it. If
            // a.json, b.json and c.json share an id, a.json is kept and the other two each get an
            // error naming a.json, as emplace does not replace the first entry.
            std::string other = fileOfId.count(prefab->id) ? fileOfId[prefab->id]
                                                           : HolderOf(prefab->id, file->name());
            if (!other.empty()) errors.push_back(DuplicateId(file->name(), prefab->id, other));
            fileOfId.emplace(prefab->id, file->name());
        }
        // Passing here is provisional: references to other templates are judged only after the
        // loop, so nothing is registered yet.
        if (errors.empty()) clean.push_back(prefab);
        status.errors.insert(status.errors.end(), errors.begin(), errors.end());
    }
    // Ids of broken templates count as known, so a reference to one is not reported as missing on
    // top of that template's own errors.
    std::set<std::string> ids;
    for (const auto& [id, file] : fileOfId) ids.insert(id);
    const auto unresolved = refs.Report(ids, status.errors);
    for (auto& prefab : clean) {
        // The template read without errors but names an id that nobody has, so it is held back;
        // Report has already added the error.
        if (unresolved.count(prefab->sourceFile)) continue;
        PrefabLibrary::Global().Add(std::move(prefab));
        ++status.loaded;
    }
    return status;
}

}  // namespace vm
