// The views' own text: every message id a QML file looks up is in the catalogue, and no
// QML file shows fixed English beyond the few words kept in English on purpose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "i18n/fluent/parser.h"
#include "i18n/locales.h"
#include "i18n/source_keys.h"

namespace zyv::i18n {
namespace {

struct Literal {
    std::size_t begin;  // the opening quote
    std::size_t end;    // one past the closing quote
    std::string text;   // escapes undone
};

// The string literals of one line of QML, up to a line comment outside them.
std::vector<Literal> literals(const std::string& line) {
    std::vector<Literal> out;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        if (c != '"' && c != '\'') {
            ++i;
            continue;
        }
        Literal lit{i, 0, {}};
        std::size_t j = i + 1;
        for (; j < line.size() && line[j] != c; ++j) {
            if (line[j] == '\\' && j + 1 < line.size()) ++j;
            lit.text += line[j];
        }
        lit.end = std::min(j + 1, line.size());
        out.push_back(lit);
        i = lit.end;
    }
    return out;
}

// The line with every literal emptied and the comment cut, so the code around a literal
// can be read without the literal's own characters getting in the way.
std::string code_of(const std::string& line, const std::vector<Literal>& lits) {
    std::string out;
    std::size_t last = 0;
    for (const auto& l : lits) {
        out += line.substr(last, l.begin - last);
        out += '"' + std::string(l.end - l.begin - 2, ' ') + '"';
        last = l.end;
    }
    std::string rest = line.substr(last);
    if (auto k = rest.find("//"); k != std::string::npos) rest.resize(k);
    return out + rest;
}

struct QmlFile {
    std::string name;  // the path under src/
    std::vector<std::string> lines;
};

std::vector<QmlFile> qml_files() {
    namespace fs = std::filesystem;
    const fs::path src = fs::path(ZYV_SOURCE_DIR) / "src";
    std::vector<QmlFile> out;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file() || e.path().extension() != ".qml") continue;
        QmlFile f{fs::relative(e.path(), src).generic_string(), {}};
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) f.lines.push_back(line);
        out.push_back(std::move(f));
    }
    return out;
}

TEST(QmlTexts, EveryIdTheViewsLookUpIsInTheCatalogue) {
    const std::set<std::string> keys = testing::source_keys();
    // I18n.t, a controller's text() and the kit's rowTexts() all take a message id first.
    const std::regex lookup(R"re((?:\bt|\.text|\browTexts)\(\s*"([^"]+)")re");
    const auto files = qml_files();
    ASSERT_GT(files.size(), 100u);
    std::size_t looked_up = 0;
    for (const auto& f : files)
        for (std::size_t n = 0; n < f.lines.size(); ++n) {
            const std::string code = code_of(f.lines[n], {});
            for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it) {
                ++looked_up;
                EXPECT_TRUE(keys.contains((*it)[1].str()))
                    << f.name << ":" << n + 1 << " looks up " << (*it)[1].str();
            }
        }
    EXPECT_GT(looked_up, 300u);
}

// Words the views show in English in every language, each where it is drawn: the key hints
// and Save or Apply of the editors, the rename and repair windows and the tag matcher, the
// duplicate finder's title and scan button, the lyrics matcher's notices, the tag editor's
// placeholder list, the convert dialog's examples, the panel colour page's note and the
// program's own name.
const std::map<std::string, std::set<std::string>>& kept_english() {
    static const std::map<std::string, std::set<std::string>> kept = {
        {"app/qml/AboutView.qml", {"zyv"}},
        {"app/qml/WorkspaceWindow.qml", {"zyv"}},
        {"app/qml/ConvertDialog.qml",
         {"ogg", "ffmpeg", "-c:a libvorbis -q:a 6", "%artist% - %title%", "Press", "Enter",
          "to convert"}},
        {"app/qml/CoverEditorView.qml", {"Press", "Enter", "to save", "Save"}},
        {"app/qml/DuplicatesView.qml", {"Duplicates", "Scan", "Rescan"}},
        {"app/qml/LyricsEditor.qml", {"Press", "Ctrl+Enter", "to save", "Shift+Enter", "Save"}},
        {"app/qml/LyricsMatcher.qml", {"Searching...", "No matches found"}},
        {"app/qml/PlaylistNameWindow.qml", {"Press", "Enter", "to save", "Save"}},
        {"app/qml/RenameFiles.qml", {"Press", "Enter", "to apply", "Apply"}},
        {"app/qml/TagRepair.qml", {"Press", "Enter", "to repair"}},
        {"app/qml/TrackTitle.qml", {"Press", "Enter", "to save", "Save"}},
        {"app/qml/TagMatchView.qml", {"Apply"}},
        {"app/qml/TagEditorView.qml",
         {"Press", "Enter", "to save", "Save", "Apply",
          "%artist% %albumartist% %album% %title% %track% %disc% %year% %date% %genre% "
          "%comment% %station% %source% %format%"}},
        {"panel_api/qml/PanelSettingsItem.qml", {"Default", "Search fonts", "No matches"}},
        {"panel_api/qml/SignalPoolList.qml", {"Signals", "Add Signal"}},
        {"panel_api/qml/PanelSettingsColors.qml",
         {"Overrides recolor just this panel and hold still under song theming; a link follows "
          "another app color instead, moving with the theme. Reset a swatch or clear its hex "
          "field to follow the app palette again"}},
    };
    return kept;
}

TEST(QmlTexts, NoFixedEnglishBeyondTheKeptWords) {
    // A property a person reads, at the start of the line or of an inline object.
    const std::regex shown(
        R"re((?:^\s*|[{;]\s*)(?:[A-Za-z]+\.)*(?:text|label|placeholderText|placeholder|title|tooltip|description|Accessible\.name|Accessible\.description)\s*:)re");
    // Lines whose literals are names the program reads, never shows.
    const std::regex machine_line(
        R"re(^\s*import\b|KeyContext|\b(?:context|action|objectName|font\.family)\s*:)re");
    const std::regex id(R"re(^[a-z0-9]+(?:-[a-z0-9]+)+(?:\.[a-z-]+)?$|^[a-z-]+:$)re");
    const std::regex machine_text(R"re(::|^(?:icons/|qrc:|image:|#|<))re");
    const std::regex compared_before(R"re([=!]==?\s*$)re");
    const std::regex compared_after(R"re(^\s*[=!]==?)re");
    const std::regex key_argument(R"re(keyCap\(\s*$)re");
    const std::regex markup(R"re(<[^>]*>|^[^<]*>)re");
    const std::regex letters(R"re([A-Za-z]{2})re");
    const std::regex prose(R"re([A-Za-z.]\s+[A-Za-z]|^[A-Z][a-z]+$|\.\.\.$)re");

    const auto& kept = kept_english();
    for (const auto& f : qml_files())
        for (std::size_t n = 0; n < f.lines.size(); ++n) {
            const std::string& line = f.lines[n];
            if (std::regex_search(line, machine_line)) continue;
            const auto lits = literals(line);
            const std::string code = code_of(line, lits);
            const bool on_shown = std::regex_search(code, shown);
            for (const auto& l : lits) {
                const std::string bare = std::regex_replace(l.text, markup, "");
                if (!std::regex_search(bare, letters)) continue;
                if (std::regex_match(l.text, id) || std::regex_search(l.text, machine_text))
                    continue;
                const std::string before = code.substr(0, l.begin);
                const std::string after = code.substr(l.end);
                if (std::regex_search(before, compared_before) ||
                    std::regex_search(after, compared_after) ||
                    std::regex_search(before, key_argument))
                    continue;
                if (!on_shown && !std::regex_search(bare, prose)) continue;
                auto it = kept.find(f.name);
                EXPECT_TRUE(it != kept.end() && it->second.contains(l.text))
                    << f.name << ":" << n + 1 << " shows \"" << l.text << "\" without a message id";
            }
        }
}

}  // namespace
}  // namespace zyv::i18n
