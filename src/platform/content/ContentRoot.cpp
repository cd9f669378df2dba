/*
 * Decides which folder content is read from and maps relative names to files and to the names
 * shown in messages. One root is shared by the whole process and built on first use from
 * DefaultDir. Lookups go through Resolve, which turns away names that IsInside rejects.
 */
#include "platform/content/ContentRoot.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace vm {
namespace {

std::optional<std::filesystem::path>& OverrideDir() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::filesystem::path DefaultDir() {
    if (OverrideDir()) return *OverrideDir();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VAULTMIRE_CONTENT_DIR"); env && *env) return env;
#ifdef VM_CONTENT_DIR
    return VM_CONTENT_DIR;
#else
    return "content";
#endif
}

}  // namespace

ContentRoot::ContentRoot(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::path normal = dir_.lexically_normal();
    // A trailing slash leaves an empty last part, so "data/content/" steps up to "data/content"
    // and is shown as "content".
    if (normal.filename().empty()) normal = normal.parent_path();
    displayRoot_ = normal.filename().string();
}

namespace {
ContentRoot& GlobalRoot() {
    static ContentRoot root(DefaultDir());
    return root;
}
}  // namespace

const ContentRoot& ContentRoot::Global() {
    return GlobalRoot();
}

void ContentRoot::SetGlobalDir(std::filesystem::path dir) {
    // Set before GlobalRoot is called, so a root first built here already uses this folder. The
    // assignment then replaces the contents in place, and references handed out earlier see the
    // new folder.
    OverrideDir() = dir;
    GlobalRoot() = ContentRoot(std::move(dir));
}

bool ContentRoot::IsInside(std::string_view path) {
    const std::filesystem::path p(path);
    // On Windows "C:x" is not absolute yet has a root name, and joining it could discard the
    // content folder.
    if (path.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory())
        return false;
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::filesystem::path ContentRoot::Resolve(std::string_view relativePath) const {
    if (!IsInside(relativePath)) return {};
    return dir_ / std::filesystem::path(relativePath);
}

std::string ContentRoot::DisplayName(std::string_view relativePath) const {
    if (displayRoot_.empty()) return std::string(relativePath);
    return displayRoot_ + "/" + std::string(relativePath);
}

std::string ContentRoot::DisplayNameOf(const std::filesystem::path& file) const {
    std::error_code ec;
    const auto relative = std::filesystem::relative(file, dir_, ec);
    // A file outside the root gives a path with "..", which IsInside rejects.
    if (ec || relative.empty() || !IsInside(relative.generic_string())) return file.string();
    return DisplayName(relative.generic_string());
}

bool ContentRoot::Exists(std::string_view relativePath) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(relativePath), ec);
}

std::vector<std::string> ContentRoot::List(std::string_view folder,
                                           std::string_view extension) const {
    std::vector<std::string> out;
    std::error_code ec;
    const auto base = Resolve(folder);
    if (!std::filesystem::is_directory(base, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // The length is tested first, because the unsigned subtraction would wrap for a shorter
        // name.
        if (name.size() < extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        out.push_back(it->path().lexically_relative(dir_).generic_string());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace vm
