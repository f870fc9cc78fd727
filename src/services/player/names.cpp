/*
 * Removes featured-artist credits from a title in two passes: bracketed groups that read as a
 * credit go first, then everything from the first unbracketed credit word on.
 */
#include "services/player/names.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace zyv::services {

namespace {

bool opens(char c) { return c == '(' || c == '[' || c == '{'; }
bool closes(char c) { return c == ')' || c == ']' || c == '}'; }

/// Whether a group's inner text is a credit: a credit word and a name after it.
bool is_credit(std::string_view inner) {
    const QString text = QString::fromUtf8(inner.data(), qsizetype(inner.size()));
    QStringList words;
    QString word;
    for (QChar c : text) {
        if (c.isSpace()) {
            if (!word.isEmpty()) words.push_back(std::exchange(word, QString()));
        } else {
            word.push_back(c);
        }
    }
    if (!word.isEmpty()) words.push_back(word);
    // A lone "(feat.)" names nobody and is kept.
    if (words.size() < 2) return false;
    // Trailing dots and case are ignored, so "Feat." and "FEAT" both count. "With" is accepted
    // only inside brackets.
    QString first = words.front();
    while (first.endsWith(u'.')) first.chop(1);
    first = first.toLower();
    return first == u"feat" || first == u"ft" || first == u"featuring" || first == u"with";
}

}  // namespace

std::string strip_featuring(std::string_view text) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        auto open = std::find_if(text.begin() + std::ptrdiff_t(at), text.end(), opens);
        if (open == text.end()) {
            out.append(text.substr(at));
            break;
        }
        const std::size_t start = std::size_t(open - text.begin());
        out.append(text.substr(at, start - at));
        // Bracket kinds are not paired by type; an unclosed group runs to the end.
        std::size_t depth = 0, end = text.size();
        for (std::size_t i = start; i < text.size(); ++i) {
            if (opens(text[i])) {
                ++depth;
            } else if (closes(text[i])) {
                // The scan starts on the opener, so depth is at least 1 here and this closer ends
                // the outermost group. Only that group's first word is tested; nested groups go
                // with it.
                if (depth <= 1) {
                    end = i;
                    break;
                }
                --depth;
            }
        }
        const std::size_t inner_end = std::min(end, text.size());
        // For the unclosed "Song (feat. A", start is 5 and the end is 13, so the inner text is the
        // 7 bytes "feat. A".
        const std::string_view inner = text.substr(start + 1, inner_end - start - 1);
        const std::size_t after = end < text.size() ? end + 1 : text.size();
        if (!is_credit(inner)) out.append(text.substr(start, after - start));
        at = after;
    }
    // Lowering only ASCII letters keeps byte positions equal, so a position found here also fits
    // `out`.
    std::string lower = out;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    static constexpr std::array<std::string_view, 5> kSeparators = {" feat. ", " feat ", " ft. ", " ft ",
                                                                    " featuring "};
    std::size_t cut = std::string::npos;
    // The earliest separator wins, and npos, being the largest value, loses to any hit: "Song ft.
    // A feat. B" is cut at 4, leaving "Song".
    for (auto sep : kSeparators) cut = std::min(cut, lower.find(sep));
    if (cut != std::string::npos) out.resize(cut);
    return out;
}

}  // namespace zyv::services
