#pragma once
// ContentRoot: the folder the game's data files live in, and the files under it.
//
// The game's root (Global) is, first found wins: the folder the app set with SetGlobalDir
// (its --content option), the environment variable VAULTMIRE_CONTENT_DIR, the build's content
// folder (VM_CONTENT_DIR), "content" in the working directory.
// Files are named by paths relative to the root with '/' separators ("prefabs/hero.json").

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class ContentRoot {
  public:
    explicit ContentRoot(std::filesystem::path dir);

    // The game's root. The reference stays valid; SetGlobalDir changes what it points at.
    static const ContentRoot& Global();
    static void SetGlobalDir(std::filesystem::path dir);

    const std::filesystem::path& dir() const { return dir_; }
    // Whether `path` names something inside a content folder: relative, not empty, and without
    // ".." parts. Content refers to content only, never to a file elsewhere on the machine.
    static bool IsInside(std::string_view path);
    // The file under the root; an empty path for a path that is not inside it (IsInside).
    std::filesystem::path Resolve(std::string_view relativePath) const;
    // The name messages use: the root folder's own name and the relative path,
    // "content/prefabs/hero.json".
    std::string DisplayName(std::string_view relativePath) const;
    // The same for a file given by its full path: content-relative when it lies under the root,
    // else the path as given.
    std::string DisplayNameOf(const std::filesystem::path& file) const;
    bool Exists(std::string_view relativePath) const;

    // Every file under `folder` (recursively) whose name ends with `extension`, as paths
    // relative to the root, sorted. Empty when the folder does not exist.
    [[nodiscard]] std::vector<std::string> List(std::string_view folder,
                                                std::string_view extension = ".json") const;

  private:
    std::filesystem::path dir_;
    std::string displayRoot_;
};

namespace Content {
// The game's content folder.
inline const std::filesystem::path& Dir() {
    return ContentRoot::Global().dir();
}
}  // namespace Content

}  // namespace vm
