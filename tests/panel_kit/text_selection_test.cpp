// Every text field of the views draws its selection in the theme's colours:
// Qt's text items default to white on navy, which no theme of ours uses, and
// a field that forgets to say otherwise shows it as soon as text is selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Field {
    std::string where;  // file:line
    std::string body;   // the element's own text, nested elements left out
};

// The body of the element whose opening brace is at `open`, without the
// bodies of the elements nested in it.
std::string own_body(const std::string& text, std::size_t open) {
    std::string out;
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') ++depth;
        if (depth == 1 && c != '{') out += c;
        if (c == '}' && --depth == 0) break;
    }
    return out;
}

std::vector<Field> text_fields(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    static const std::regex kOpen(
        R"((^|[^\w.])(?:\w+\.)?(TextInput|TextEdit|TextField|TextArea)\s*\{)");
    std::vector<Field> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kOpen);
         it != std::sregex_iterator(); ++it) {
        const std::size_t open = it->position() + it->length() - 1;
        const auto line = std::count(text.begin(), text.begin() + open, '\n') + 1;
        out.push_back({file.string() + ":" + std::to_string(line), own_body(text, open)});
    }
    return out;
}

TEST(TextSelection, EveryTextFieldSelectsInTheThemeColours) {
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ZYV_SOURCE_DIR "/src")) {
        if (entry.path().extension() != ".qml") continue;
        for (const Field& f : text_fields(entry.path())) {
            ++seen;
            EXPECT_NE(f.body.find("selectionColor: Theme.accent"), std::string::npos) << f.where;
            EXPECT_NE(f.body.find("selectedTextColor: Theme.textOnAccent"), std::string::npos)
                << f.where;
        }
    }
    // The scan found the fields at all (the search box, the prompts, the editors...).
    EXPECT_GT(seen, 20);
}

}  // namespace
