/*
 * Turns column keys, tag names and label text into the forms the tag editor's table and form use.
 * The lookups run over the one fixed field table, whose order gives both field indices and column
 * positions: column 0 is the file, field i sits in column i + 1, and additional tags follow from
 * column 15. Tag keys are folded to bare ASCII letters and digits before they are compared, while
 * column keys must match exactly. The functions keep no state, and a lookup without a match
 * returns nullopt.
 */
#include "app/tags/editor/tag_fields.h"

#include <cmath>

#include "i18n/text_case.h"
#include "i18n/text_util.h"

namespace zyv::tags::editor {

std::optional<std::size_t> field_of_kind(library::TagFieldKind kind) {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kFieldTable[i].field == kind) return i;
    return std::nullopt;
}

std::optional<std::size_t> column_index(std::string_view key,
                                        const std::vector<std::string>& tag_columns) {
    if (key == "file") return 0;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kFieldTable[i].key == key) return i + 1;
    // The name after the prefix must equal an entry exactly, case included. With `tag_columns`
    // {"bpm", "mood"}, "tag:mood" gives 15 + 1 = 16 and "tag:Mood" gives nothing.
    if (key.starts_with("tag:")) {
        const std::string_view name = key.substr(4);
        for (std::size_t i = 0; i < tag_columns.size(); ++i)
            if (tag_columns[i] == name) return kStandardColumns + i;
    }
    return std::nullopt;
}

bool is_optional_column(std::string_view key) {
    if (key.starts_with("tag:")) return true;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (is_sort_field(i) && kFieldTable[i].key == key) return true;
    return false;
}

std::vector<float> default_column_widths() {
    std::vector<float> out = {220};
    for (const auto& f : kFieldTable) out.push_back(f.width);
    return out;
}

std::optional<std::vector<float>> restore_column_widths(const std::vector<float>& saved) {
    if (saved.size() == kStandardColumns) return saved;
    // 11 + 4 = 15 is the only other length accepted; any other could not be matched to columns.
    if (saved.size() + 4 != kStandardColumns) return std::nullopt;
    const auto defaults = default_column_widths();
    std::vector<float> out;
    std::size_t next = 0;
    for (std::size_t c = 0; c < kStandardColumns; ++c) {
        // Column c shows field c - 1, and the test for c > 0 keeps that from wrapping at the file
        // column. From 11 saved widths, saved[0] goes to file, saved[1] to title, column 2 (title
        // sort) gets its default and saved[2] lands on artist in column 3.
        if (c > 0 && is_sort_field(c - 1)) {
            out.push_back(defaults[c]);
        } else {
            out.push_back(next < saved.size() ? saved[next++] : defaults[c]);
        }
    }
    return out;
}

std::string single_line_label(std::string_view text) {
    std::string spaced;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = i18n::text::next_code_point(text, i);
        // Covers the C0 controls, DEL and the C1 controls, so the second pass treats them all as
        // white space.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) c = U' ';
        i18n::text::append_utf8(spaced, c);
    }
    std::string joined;
    std::size_t count = 0;
    bool pending_space = false;
    std::size_t j = 0;
    while (j < spaced.size()) {
        std::size_t start = j;
        char32_t c = i18n::text::next_code_point(spaced, j);
        if (i18n::text::is_white_space(c)) {
            // A space is only noted here and written before the next visible character, so leading
            // and trailing runs vanish: " a\t\tb " becomes "a b".
            pending_space = !joined.empty();
            continue;
        }
        if (pending_space) {
            joined += ' ';
            ++count;
            pending_space = false;
        }
        joined.append(spaced, start, j - start);
        ++count;
    }
    if (count <= 240) return joined;
    // The limit counts code points but substr needs bytes, so the cut is found by stepping over
    // 240 whole characters; a multi-byte character is never split.
    std::size_t cut = 0;
    for (std::size_t n = 0; n < 240; ++n) i18n::text::next_code_point(joined, cut);
    return joined.substr(0, cut) + "...";
}

std::string title_case_label(std::string_view text) {
    std::string out;
    bool start = true;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t from = i;
        char32_t c = i18n::text::next_code_point(text, i);
        std::string_view piece = text.substr(from, i - from);
        // Only U+0020 starts a new piece; a tab or hyphen does not. `tag_column_label` therefore
        // runs `single_line_label` first, which turns other white space into plain spaces.
        if (c == U' ') {
            out += ' ';
            start = true;
        } else if (start) {
            out += i18n::upper_first(piece);
            start = false;
        } else {
            out += piece;
        }
    }
    return out;
}

std::string tag_column_label(std::string_view key) {
    return title_case_label(single_line_label(key));
}

// "Album Artist" and "ALBUM_ARTIST" both become "albumartist". Bytes outside ASCII are dropped, so
// a key written wholly in another script folds to an empty string.
std::string normalize_tag_key(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    }
    return out;
}

std::optional<std::string_view> field_for_tag_key(std::string_view key) {
    const std::string k = normalize_tag_key(key);
    if (k.empty()) return std::nullopt;
    // The table's own keys are folded too, so "TitleSort" finds "title sort" here before the
    // aliases are tried.
    for (const auto& f : kFieldTable)
        if (normalize_tag_key(f.key) == k) return f.key;
    struct Alias {
        std::string_view folded;
        std::string_view field;
    };
    // Entries on the left must already be in folded form, or the comparison with `k` can never
    // succeed. "TRACKNUMBER" folds to "tracknumber" and yields "track".
    static constexpr Alias aliases[] = {
        {"tit2", "title"},
        {"tsot", "title sort"},
        {"titlesort", "title sort"},
        {"titlesortorder", "title sort"},
        {"tpe1", "artist"},
        {"tsop", "artist sort"},
        {"artistsort", "artist sort"},
        {"artistsortorder", "artist sort"},
        {"tpe2", "album artist"},
        {"albumartist", "album artist"},
        {"tso2", "album artist sort"},
        {"albumartistsort", "album artist sort"},
        {"albumartistsortorder", "album artist sort"},
        {"talb", "album"},
        {"tsoa", "album sort"},
        {"albumsort", "album sort"},
        {"albumsortorder", "album sort"},
        {"tcon", "genre"},
        {"tdrc", "year"},
        {"tyer", "year"},
        {"date", "year"},
        {"trck", "track"},
        {"tracknumber", "track"},
        {"tpos", "disc"},
        {"discnumber", "disc"},
        {"partofset", "disc"},
        {"comm", "comment"},
        {"popm", "rating"},
    };
    for (const auto& a : aliases)
        if (a.folded == k) return a.field;
    return std::nullopt;
}

MergedCell merge_column_cells(const std::vector<std::string>& texts) {
    if (texts.empty()) return {};
    // An empty text counts as a value: {"Rock", ""} is mixed.
    for (const auto& t : texts)
        if (t != texts.front()) return {"", true};
    return {texts.front(), false};
}

int form_label_width(bool sort_fields) {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (is_sort_field(i) && !sort_fields) continue;
        longest =
            std::max(longest, i18n::text::count_code_points(title_case_label(kFieldTable[i].key)));
    }
    // Without sort fields the longest label is "Album Artist", 12 characters and 90 px; with them
    // "Album Artist Sort", 17 characters, gives 127.5, rounded up to 128. The floor of 84 applies
    // up to 11 characters.
    return static_cast<int>(std::max(84.0, std::ceil(7.5 * static_cast<double>(longest))));
}

}  // namespace zyv::tags::editor
