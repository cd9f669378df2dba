/*
 * Reads the table files of each language and merges them into one table per language, checking
 * them on the way. The English folder decides which files are expected, and each English file is
 * kept so that the same file of the other languages can be compared with it. Problems are
 * collected in one shared error list instead of stopping the load, so a single run reports them
 * together. Texts are returned only if that list stays empty.
 */
#include "platform/localization/LocalizationTexts.h"

#include "platform/content/ContentFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace vm {
namespace {

using Table = LocalizationTexts::Table;

// "/key" as a JSON pointer ('~' and '/' escaped), for messages.
std::string PointerTo(std::string_view key) {
    // Escaping one character at a time keeps the '~' it writes from being escaped again: "a/b~c"
    // becomes "/a~1b~0c".
    std::string path = "/";
    for (char c : key) {
        if (c == '~')
            path += "~0";
        else if (c == '/')
            path += "~1";
        else
            path += c;
    }
    return path;
}

// An empty text counts as blank too, because all_of is true for an empty range. The unsigned char
// matters: isspace is undefined for negative values, which UTF-8 bytes can be as plain char.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The {0}, {1}... a text fills in, in order of their numbers.
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> found;
    // The search resumes one character after the last '{', not after its '}', so "{{0}" still
    // yields "{0}". Braces with nothing or non-digits inside, such as "{}" or "{name}", are passed
    // over, and a repeated placeholder is kept once.
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && std::all_of(inside.begin(), inside.end(),
                                           [](unsigned char c) { return std::isdigit(c) != 0; }))
            found.emplace(text.substr(open, close - open + 1));
    }
    return found;
}

std::string JoinPlaceholders(const std::set<std::string>& placeholders) {
    if (placeholders.empty()) return "none";
    std::string out;
    for (const auto& p : placeholders) out += (out.empty() ? "" : " ") + p;
    return out;
}

// One table file: a flat object of non-empty texts.
Table ReadTableFile(const ContentRoot& root, const std::string& path,
                    std::vector<std::string>& errors) {
    Table table;
    auto file = ContentFile::Load(path, root);
    // A file that fails to load gives an empty table along with its errors. For a language other
    // than English, the comparison then also lists the English keys of that file as missing.
    if (!file) {
        errors.insert(errors.end(), file.errors().begin(), file.errors().end());
        return table;
    }
    const std::string name = root.DisplayName(path);
    if (!file->json().is_object()) {
        errors.push_back(FormatContentError(
            name, "/", "expected an object of key -> text, got " + DescribeJson(file->json())));
        return table;
    }
    // A bad entry is reported and left out, and the loop goes on with the remaining ones.
    for (const auto& [key, text] : file->json().items()) {
        if (key.empty() || IsBlank(key)) {
            errors.push_back(FormatContentError(name, PointerTo(key), "a key must not be empty"));
        } else if (!text.is_string()) {
            errors.push_back(FormatContentError(name, PointerTo(key),
                                                "expected a text, got " + DescribeJson(text)));
        } else if (IsBlank(text.get_ref<const std::string&>())) {
            errors.push_back(FormatContentError(name, PointerTo(key), "the text is empty"));
        } else {
            table.emplace(key, text.get<std::string>());
        }
    }
    return table;
}

// `file` of `language` against the same file of English: same keys, same placeholders.
void CompareWithEnglish(const std::string& name, const Table& table, const Table& english,
                        std::vector<std::string>& errors) {
    // The values point into `table`, which must outlive this map; only the keys are copied.
    std::map<std::string, const std::string*> sorted;  // stable message order
    for (const auto& [key, text] : table) sorted.emplace(key, &text);
    for (const auto& [key, text] : sorted) {
        auto reference = english.find(key);
        if (reference == english.end()) {
            errors.push_back(FormatContentError(name, PointerTo(key),
                                                "not in the English table (every language has "
                                                "the same keys)"));
            continue;
        }
        // Sets are compared, so a translation may reorder or repeat placeholders: "{1} of {0}"
        // matches "{0} of {1}", but dropping "{1}" is an error.
        const auto mine = Placeholders(*text);
        const auto theirs = Placeholders(reference->second);
        if (mine != theirs)
            errors.push_back(FormatContentError(name, PointerTo(key),
                                                "placeholders " + JoinPlaceholders(mine) +
                                                    " differ from English's " +
                                                    JoinPlaceholders(theirs)));
    }
    // Collected in a set first, because an unordered_map has no dependable order for the messages.
    std::set<std::string> missing;
    for (const auto& [key, text] : english)
        if (!table.contains(key)) missing.insert(key);
    for (const auto& key : missing)
        errors.push_back(FormatContentError(name, PointerTo(key), "missing, English has it"));
}

}  // namespace

Result<LocalizationTexts> LoadLocalizationTexts(const ContentRoot& root, std::string_view folder) {
    std::vector<std::string> errors;
    LocalizationTexts texts;
    const std::string englishFolder =
        std::string(folder) + "/" + std::string(EnumName(LanguageGame::English));
    // List returns paths that begin with the folder, so cutting its length plus the slash turns
    // "localization/English/stats.json" into "stats.json".
    for (const auto& path : root.List(englishFolder))
        texts.files.push_back(path.substr(englishFolder.size() + 1));
    // Without English files there is nothing to compare against, so this fails at once.
    if (texts.files.empty())
        return Result<LocalizationTexts>::Fail(FormatContentError(
            root.DisplayName(englishFolder), "/", "no table files (*.json) found"));

    // English comes first and is what the other languages are held against.
    std::map<std::string, Table> englishByFile;
    for (LanguageGame language : kLanguages) {
        const std::string languageFolder =
            std::string(folder) + "/" + std::string(EnumName(language));
        Table& merged = texts.byLanguage[static_cast<std::size_t>(language)];
        // Made anew for each language, so a key clashes only with other files of the same
        // language.
        std::map<std::string, std::string> fileOfKey;

        std::vector<std::string> files;
        for (const auto& path : root.List(languageFolder))
            files.push_back(path.substr(languageFolder.size() + 1));
        // binary_search needs texts.files sorted. Nothing sorts it here, so this relies on the
        // order in which List returns the paths.
        for (const auto& file : files)
            if (!std::binary_search(texts.files.begin(), texts.files.end(), file))
                errors.push_back(
                    FormatContentError(root.DisplayName(languageFolder + "/" + file), "/",
                                       "not in English (every language has the same table files)"));

        for (const auto& file : texts.files) {
            const std::string path = languageFolder + "/" + file;
            const std::string name = root.DisplayName(path);
            if (!root.Exists(path)) {
                errors.push_back(FormatContentError(name, "/", "missing, English has " + file));
                continue;
            }
            Table table = ReadTableFile(root, path, errors);
            // English is stored as a copy, since the loop below moves the texts out of `table`.
            // Were another language to come first, operator[] would hand it an empty reference
            // table.
            if (language == LanguageGame::English)
                englishByFile[file] = table;
            else
                CompareWithEnglish(name, table, englishByFile[file], errors);
            for (auto& [key, text] : table) {
                // emplace leaves an existing entry alone, so `where` names the file that had the
                // key first and the later text is dropped.
                auto [where, added] = fileOfKey.emplace(key, file);
                if (!added) {
                    errors.push_back(FormatContentError(
                        name, PointerTo(key),
                        "also in " + where->second + " (a key lives in one table file)"));
                    continue;
                }
                merged.emplace(key, std::move(text));
            }
        }
    }
    if (!errors.empty()) return Result<LocalizationTexts>::Fail(std::move(errors));
    return Result<LocalizationTexts>::Ok(std::move(texts));
}

}  // namespace vm
