#pragma once
// ContentFile: one parsed JSON data file. Loading never throws: an unreadable file or
// malformed JSON comes back as a failed Result whose error names the file, the line and the
// column ("content/enemies/melee.json: line 4, column 12: malformed JSON: ...").
// Comments (// and /* */) are allowed in content files.

#include "platform/content/ContentReader.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Result.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vm {

class ContentFile {
  public:
    // Reads `relativePath` under `root`.
    [[nodiscard]] static Result<ContentFile> Load(std::string_view relativePath,
                                                  const ContentRoot& root = ContentRoot::Global());
    // Parses `text`, naming it `name` in messages.
    [[nodiscard]] static Result<ContentFile> Parse(std::string_view text, std::string name);

    // The name messages use, "content/prefabs/hero.json".
    const std::string& name() const { return name_; }
    const nlohmann::json& json() const { return *json_; }
    // A reader at the top of the file; errors go to `errors`, which must outlive it.
    ContentReader Reader(std::vector<std::string>& errors) const {
        return ContentReader(json_.get(), name_, "", &errors);
    }

  private:
    ContentFile(std::string name, nlohmann::json json)
        : name_(std::move(name)), json_(std::make_shared<nlohmann::json>(std::move(json))) {}
    std::string name_;
    // Shared so readers stay valid when the file object is moved.
    std::shared_ptr<const nlohmann::json> json_;
};

// Loads a whole file as T (which has a ContentObject or ContentValue), with every error found.
template <class T>
[[nodiscard]] Result<T> LoadContent(std::string_view relativePath,
                                    const ContentRoot& root = ContentRoot::Global()) {
    auto file = ContentFile::Load(relativePath, root);
    if (!file) return Result<T>::Fail(file.errors());
    std::vector<std::string> errors;
    T value{};
    file->Reader(errors).As(value);
    if (!errors.empty()) return Result<T>::Fail(std::move(errors));
    return Result<T>::Ok(std::move(value));
}

}  // namespace vm
