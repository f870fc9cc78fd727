// Every QML file's text elements draw their text literally unless they are one of the few
// that style part of it (and escape the rest). Qt Quick guesses rich text from a string by
// default, and rich text loads the <img> sources it names, so a tag, a file name or a server
// answer would be drawn as markup and fetch an address. Read from the source tree; no display.
//
// The elements covered: Text, Label, TextEdit and TextArea (each states its textFormat), the
// kit's own components whose root is one of them (no other form than plain set on them), ToolTip
// (its own content item; no attached ToolTip, whose style guesses rich text), and the controls
// whose style draws their text with an IconLabel, which guesses rich text too (Button,
// ToolButton, RoundButton, DelayButton, TabButton, MenuItem, MenuBarItem, the delegates,
// CheckBox, RadioButton, Switch, ComboBox): each gives its own content item.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_kit {
namespace {

struct Block {
    std::string type;  // the object's type as written ("Text", "T.ToolTip"), empty for JS blocks
    std::string own;   // the block's own text: nested blocks, strings and comments left out
    int line = 0;      // 1-based line of the opening brace
    int depth = 0;     // 0 for the file's root object
};

// The object blocks of a QML text, the file's root first.
std::vector<Block> blocks_of(const std::string& src) {
    std::vector<Block> done;
    std::vector<Block> open;
    std::string code;  // the text up to here with strings and comments blanked
    int line = 1;
    const std::size_t n = src.size();
    auto add = [&](char c) {
        if (!open.empty()) open.back().own += c;
        code += c;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i + 1 < n && src[i + 1] != '\n') ++i;
            add(' ');
            continue;
        }
        if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            for (i += 2; i + 1 < n && !(src[i] == '*' && src[i + 1] == '/'); ++i)
                if (src[i] == '\n') ++line;
            ++i;
            add(' ');
            continue;
        }
        if (c == '"' || c == '\'' || c == '`') {
            for (++i; i < n && src[i] != c; ++i) {
                if (src[i] == '\\')
                    ++i;
                else if (src[i] == '\n')
                    ++line;
            }
            add('"');
            add('"');
            continue;
        }
        if (c == '{') {
            static const std::regex type_before(R"((?:^|[^\w.])([A-Z][\w]*(?:\.[A-Z]\w*)?)\s*$)");
            const std::string tail = code.substr(code.size() > 80 ? code.size() - 80 : 0);
            std::smatch m;
            Block b;
            if (std::regex_search(tail, m, type_before)) b.type = m[1];
            b.line = line;
            b.depth = int(open.size());
            add('{');
            open.push_back(std::move(b));
            continue;
        }
        if (c == '}' && !open.empty()) {
            done.push_back(std::move(open.back()));
            open.pop_back();
            add('}');
            continue;
        }
        add(c);
    }
    std::sort(done.begin(), done.end(), [](const Block& a, const Block& b) {
        return a.line != b.line ? a.line < b.line : a.depth < b.depth;
    });
    return done;
}

// The value bound to `name` in the block itself, if any (a nested block's text is its own).
std::optional<std::string> binding(const Block& b, const std::string& name) {
    const std::regex re("(?:^|[\\s;{])" + name + R"(\s*:\s*([^;\n}]*))");
    std::smatch m;
    if (!std::regex_search(b.own, m, re)) return std::nullopt;
    std::string v = m[1];
    // A line that goes on with an operator continues the expression.
    std::size_t at = std::size_t(m.position(0) + m.length(0));
    for (;;) {
        std::size_t next = b.own.find_first_not_of(" \t\n", at);
        if (next == std::string::npos ||
            std::string_view("?:+-*/&|.<>=!").find(b.own[next]) == std::string_view::npos)
            break;
        const std::size_t end = std::min(b.own.find_first_of(";\n}", next), b.own.size());
        v += " " + b.own.substr(next, end - next);
        at = end;
    }
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.pop_back();
    return v;
}

std::string base_type(const std::string& type) {
    const auto dot = type.rfind('.');
    return dot == std::string::npos ? type : type.substr(dot + 1);
}

const std::set<std::string> kTextTypes = {"Text", "Label", "TextEdit", "TextArea"};
const std::set<std::string> kIconLabelTypes = {
    "Button",        "ToolButton",         "RoundButton",
    "DelayButton",   "TabButton",          "MenuItem",
    "MenuBarItem",   "ItemDelegate",       "CheckDelegate",
    "RadioDelegate", "SwitchDelegate",     "SwipeDelegate",
    "CheckBox",      "RadioButton",        "Switch",
    "ComboBox",      "FileDialogDelegate", "FolderDialogDelegate"};

bool plain(const std::string& format) {
    return format == "Text.PlainText" || format == "TextEdit.PlainText";
}

struct QmlFile {
    std::string name;  // the path under src/
    std::vector<Block> blocks;
};

// What is wrong in the files, one line per fault. `styled` gives, per file, how many of its
// text elements may draw another form than plain text, each building its markup from escaped
// text.
std::vector<std::string> faults(const std::vector<QmlFile>& files,
                                const std::map<std::string, int>& styled) {
    // The components whose root is a text element draw text as well.
    std::map<std::string, std::string> roots;
    for (const auto& f : files) {
        if (f.blocks.empty()) continue;
        const auto stem = std::filesystem::path(f.name).stem().string();
        roots[stem] = base_type(f.blocks.front().type);
    }
    auto draws_text = [&](std::string type) {
        for (int hops = 0; hops < 8; ++hops) {
            if (kTextTypes.count(type)) return true;
            auto it = roots.find(type);
            if (it == roots.end() || it->second == type) return false;
            type = it->second;
        }
        return false;
    };

    std::vector<std::string> out;
    for (const auto& f : files) {
        int styled_here = 0;
        for (const auto& b : f.blocks) {
            const std::string at = f.name + ":" + std::to_string(b.line) + " " + b.type;
            const std::string type = base_type(b.type);
            const auto format = binding(b, "textFormat");
            if (kTextTypes.count(type) && !format) out.push_back(at + " states no textFormat");
            if (draws_text(type) && format && !plain(*format)) ++styled_here;
            if (type == "ToolTip" && !binding(b, "contentItem"))
                out.push_back(at + " draws its text with the style's content item");
            if (kIconLabelTypes.count(type) && !binding(b, "contentItem"))
                out.push_back(at + " draws its text with the style's IconLabel");
            if (type == "ComboBox" && !binding(b, "delegate"))
                out.push_back(at + " draws its entries with the style's delegate");
            static const std::regex attached(R"((?:^|[^\w.])ToolTip\.text\s*:)");
            if (std::regex_search(b.own, attached))
                out.push_back(at + " uses the attached ToolTip, drawn by the style");
        }
        const auto it = styled.find(f.name);
        const int allowed = it == styled.end() ? 0 : it->second;
        if (styled_here != allowed)
            out.push_back(f.name + " styles " + std::to_string(styled_here) + " text elements, " +
                          std::to_string(allowed) + " known to escape what they show");
    }
    return out;
}

std::vector<QmlFile> tree() {
    namespace fs = std::filesystem;
    const fs::path src = fs::path(ZYV_SOURCE_DIR) / "src";
    std::vector<QmlFile> out;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file() || e.path().extension() != ".qml") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        out.push_back({fs::relative(e.path(), src).generic_string(), blocks_of(text.str())});
    }
    std::sort(out.begin(), out.end(),
              [](const QmlFile& a, const QmlFile& b) { return a.name < b.name; });
    return out;
}

// The elements that style part of their text, by file, with how many each holds. Each builds
// its markup from escaped text: the search hit runs of a group head, the typed part of a
// completion, the mnemonic underline of a menu title, the faint bar after a play count, a
// name's reading, the sung part of a lyrics line, the biography and a settings snippet
// (Markdown made from escaped text).
const std::map<std::string, int> kStyled = {
    {"panel_api/qml/GroupHeadRow.qml", 1}, {"panel_api/qml/CompletionPopup.qml", 1},
    {"app/qml/MenubarPopups.qml", 1},      {"app/qml/SettingsCodeBlock.qml", 1},
    {"panels/qml/PlaylistsPanel.qml", 1},  {"panels/qml/TrackCellRow.qml", 1},
    {"panels/qml/LyricsPanel.qml", 1},     {"panels/qml/ArtShelfPanel.qml", 2},
    {"panels/qml/BiographyPanel.qml", 1},
};

TEST(QmlTextForms, EveryTextElementOfTheTreeDrawsItsTextLiterally) {
    const auto files = tree();
    ASSERT_GT(files.size(), 100u) << "the tree was not found under " ZYV_SOURCE_DIR;
    std::string all;
    for (const auto& f : faults(files, kStyled)) all += f + "\n";
    EXPECT_EQ(all, "");
}

// The reading of the files, on small files that show what the check must tell apart.
TEST(QmlTextForms, TheCheckFindsEachWayATextIsLeftToGuess) {
    struct Case {
        const char* what;
        const char* qml;
        std::vector<std::string> faults;  // beginnings of the expected lines
    };
    const Case cases[] = {
        {"a plain Text", "Item { Text { textFormat: Text.PlainText; text: name } }", {}},
        {"a Text stating nothing",
         "Item {\n  Text {\n    text: name\n  }\n}",
         {"a.qml:2 Text states no textFormat"}},
        {"the form set only on a child",
         "Text { Item { textFormat: Text.PlainText } }",
         {"a.qml:1 Text states no textFormat"}},
        {"the form only in a comment or a string",
         "Text { // textFormat: Text.PlainText\n text: \"textFormat: x { \" }",
         {"a.qml:1 Text states no textFormat"}},
        {"a qualified Label", "Item { T.Label { text: name } }", {"a.qml:1 T.Label states"}},
        {"a TextEdit", "TextEdit { textFormat: TextEdit.PlainText }", {}},
        {"a styled Text nobody vouched for",
         "Text { textFormat: Text.StyledText }",
         {"a.qml styles 1 text elements, 0 known"}},
        {"a form going on on the next line",
         "Text {\n  textFormat: Text.PlainText\n      ? a : b\n  text: name\n}",
         {"a.qml styles 1 text elements, 0 known"}},
        {"a rich form on a kit text component",
         "Item { KitLine { textFormat: Text.RichText } }",
         {"a.qml styles 1 text elements"}},
        {"a tooltip with the style's content",
         "Item { ToolTip { text: name } }",
         {"a.qml:1 ToolTip draws"}},
        {"a tooltip with its own content",
         "Item { ToolTip { contentItem: Text { textFormat: Text.PlainText } } }",
         {}},
        {"the attached tooltip", "Item { ToolTip.text: name }", {"a.qml:1 Item uses the attached"}},
        {"a button on its IconLabel",
         "Item { Button { text: name } }",
         {"a.qml:1 Button draws its text with the style's IconLabel"}},
        {"a combo box with its own content but the style's entries",
         "ComboBox { contentItem: Item {} }",
         {"a.qml:1 ComboBox draws its entries"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A kit component whose root is a Text, so its instances are text elements too.
        const std::vector<QmlFile> files = {
            {"KitLine.qml", blocks_of("Text { textFormat: Text.PlainText }")},
            {"a.qml", blocks_of(c.qml)},
        };
        const auto got = faults(files, {});
        ASSERT_EQ(got.size(), c.faults.size()) << ::testing::PrintToString(got);
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].rfind(c.faults[i], 0), 0u) << got[i];
    }
}

}  // namespace
}  // namespace zyv::panel_kit
