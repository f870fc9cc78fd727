// The pure pieces of the biography sheet: the text with its links, the
// origin line and short counts.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "base/c_number.h"
#include "base/utf8.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "panels/biography/biography_texts.h"

namespace zyv::panels::biography {

namespace {

bool boundary(const std::string& text, std::size_t at) {
    return at >= text.size() || base::utf8::floor_boundary(text, at) == at;
}

// Every sign Markdown reads as markup, entities and setext underlines
// included, and the full stop that makes "1." a list: a web answer's text is
// drawn as it came.
void escape_into(std::string& out, std::string_view text) {
    static constexpr std::string_view kSpecial = "!#&()*+-<=>[\\]_`{|}~";
    char before = 0;
    for (char c : text) {
        if (kSpecial.find(c) != std::string_view::npos ||
            (c == '.' && before >= '0' && before <= '9'))
            out += '\\';
        out += c;
        before = c;
    }
}

}  // namespace

std::string bio_markdown(const std::string& text,
                         const std::vector<services::artists::BioLink>& links) {
    std::vector<services::artists::BioLink> kept;
    for (const auto& l : links)
        if (l.start < l.end && l.end <= text.size() && boundary(text, l.start) &&
            boundary(text, l.end))
            kept.push_back(l);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    std::string out;
    std::size_t pos = 0;
    for (const auto& l : kept) {
        if (l.start < pos) continue;  // overlaps the one before
        escape_into(out, std::string_view(text).substr(pos, l.start - pos));
        out += '[';
        escape_into(out, std::string_view(text).substr(l.start, l.end - l.start));
        out += "](";
        // Percent-encoded where the address would end early or stop being
        // one: a link that fails to parse leaves its address as text.
        for (char c : l.url) {
            const auto u = static_cast<unsigned char>(c);
            if (u <= 0x20 || u == 0x7f ||
                std::string_view("()<>\\`").find(c) != std::string_view::npos)
                out += fmt::format("%{:02X}", u);
            else
                out += c;
        }
        out += ')';
        pos = l.end;
    }
    escape_into(out, std::string_view(text).substr(pos));
    return out;
}

std::string compact_count(std::uint64_t n) {
    if (n < 1000) return std::to_string(n);
    const bool millions = n >= 1000000;
    const double x = double(n) / (millions ? 1e6 : 1e3);
    // Rounded by fmt, which ignores the desktop's C locale; a fraction left is
    // written with the separator of the program's language.
    std::string s = x < 100 ? fmt::format("{:.1f}", x) : fmt::format("{:.0f}", x);
    if (s.size() > 2 && s.ends_with(".0"))
        s.resize(s.size() - 2);
    else if (s.find('.') != std::string::npos)
        s = i18n::format_decimal(1, base::parse_decimal<double>(s).value_or(0.0));
    return s + (millions ? "M" : "k");
}

std::string flag_text(std::string_view country) {
    while (!country.empty() && std::isspace(static_cast<unsigned char>(country.front())))
        country.remove_prefix(1);
    while (!country.empty() && std::isspace(static_cast<unsigned char>(country.back())))
        country.remove_suffix(1);
    if (country.size() != 2 || !std::isalpha(static_cast<unsigned char>(country[0])) ||
        !std::isalpha(static_cast<unsigned char>(country[1])))
        return {};
    std::string out;
    for (char c : country) {
        base::utf8::append(out, 0x1F1E6 + (std::toupper(static_cast<unsigned char>(c)) - 'A'));
    }
    return out;
}

std::string active_years(const services::artists::ArtistProfile& p) {
    if (!p.formed) return {};
    const std::string from = std::to_string(*p.formed);
    if (p.ended)
        return i18n::tr("biography-active-between",
                        {{"from", from}, {"to", std::to_string(*p.ended)}});
    if (p.disbanded) return {};
    return i18n::tr("biography-active-since", {{"from", from}});
}

}  // namespace zyv::panels::biography
