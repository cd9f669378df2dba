/*
 * Loads JSON content and turns failures into Result messages that name the file. Load checks the
 * path, reads the whole file and hands the text to Parse, which can also be used on text already
 * in memory. Parser exceptions are caught there and, for syntax errors, converted to a line and
 * column.
 */
#include "platform/content/ContentFile.h"

#include <fstream>
#include <sstream>

namespace vm {
namespace {

// 1-based line and column of byte `offset` in `text`.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The parser's own explanation without its prefix and position
// ("[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ...").
std::string ParserReason(const std::string& what) {
    // The first ": " follows the position, so later ones inside the explanation survive; text
    // without one is returned whole.
    const auto colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

Result<ContentFile> ContentFile::Parse(std::string_view text, std::string name) {
    try {
        auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr,
                                          /*allow_exceptions=*/true, /*ignore_comments=*/true);
        // `name` is moved only once parsing has succeeded, so the handlers below can still use it
        // after a parse error.
        return Result<ContentFile>::Ok(ContentFile(std::move(name), std::move(json)));
    } catch (const nlohmann::json::parse_error& e) {
        // The parser points one past the offending character.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        const auto [line, column] = LineAndColumn(text, at);
        return Result<ContentFile>::Fail(name + ": line " + std::to_string(line) + ", column " +
                                         std::to_string(column) +
                                         ": malformed JSON: " + ParserReason(e.what()));
    } catch (const nlohmann::json::exception& e) {
        return Result<ContentFile>::Fail(name + ": malformed JSON: " + e.what());
    }
}

Result<ContentFile> ContentFile::Load(std::string_view relativePath, const ContentRoot& root) {
    // Checked before the path is resolved or opened.
    if (!ContentRoot::IsInside(relativePath)) {
        return Result<ContentFile>::Fail("\"" + std::string(relativePath) +
                                         "\": not a path inside the content folder");
    }
    const std::string name = root.DisplayName(relativePath);
    // Binary mode prevents newline translation, so reported positions match the bytes on disk.
    std::ifstream in(root.Resolve(relativePath), std::ios::binary);
    if (!in) return Result<ContentFile>::Fail(name + ": cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a failed read; an empty file passes and is reported by Parse as malformed.
    if (in.bad()) return Result<ContentFile>::Fail(name + ": cannot read the file");
    return Parse(text.str(), name);
}

}  // namespace vm
