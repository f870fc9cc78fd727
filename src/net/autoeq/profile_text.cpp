/*
 * Reads equaliser text into a ten-band profile or a list of parametric filters, and writes such a
 * list back as text. Both readers cut the text into trimmed lines and share parse_filter_line;
 * parse_autoeq_profile also accepts preamp, graphic and two-column lines, and picks the kind of
 * data that wins after the last line. Numbers pass through read_number, which yields none for text
 * it cannot read, so a bad line is skipped instead of failing the whole text. The functions keep
 * no state between calls.
 */
#include "net/autoeq/profile_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/c_number.h"
#include "i18n/text_util.h"

namespace zyv::net {
namespace {

constexpr std::string_view kNoSettings = "no valid filter settings found in profile";

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A fixed ASCII set, independent of the locale and defined for negative char values, unlike
// std::isspace.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A whole piece as a finite decimal number; units or spaces left in it fail.
std::optional<float> read_number(std::string_view s) {
    // One leading plus is dropped before parsing, but "+-3" and "++3" keep theirs. The character
    // test below also shuts out words such as "inf" and "nan".
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    const auto value = base::parse_decimal<float>(s);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::vector<std::string_view> split_words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && is_space(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !is_space(s[i])) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::vector<std::string_view> split_any(std::string_view s, std::string_view separators) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // The end of the text acts as one more separator, so the last piece is kept. Neighbouring
    // separators give no empty piece: "20, -1.5" split at commas and spaces gives two pieces.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || separators.find(s[i]) != std::string_view::npos) {
            if (i > start) out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// The lines of the text, carriage returns before line feeds dropped, trimmed.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(i18n::text::trim(line));
        start = end + 1;
    }
    return out;
}

// The text after the first colon, up to the next colon or the end.
std::string_view after_colon(std::string_view line) {
    const std::size_t c = line.find(':');
    if (c == std::string_view::npos) return {};
    std::string_view rest = line.substr(c + 1);
    return rest.substr(0, rest.find(':'));
}

using Point = std::pair<float, float>;

// Pieces after the second are ignored, so wider tables can be read too. A heading row such as
// "frequency,raw" gives none because its words are not numbers.
std::optional<Point> point_of(const std::vector<std::string_view>& pieces) {
    if (pieces.size() < 2) return std::nullopt;
    auto f = read_number(pieces[0]);
    auto g = read_number(pieces[1]);
    if (!f || !g) return std::nullopt;
    return Point{*f, *g};
}

// Distance is measured in log10 of the frequency, as a ratio and not in hertz. 90 Hz goes to the
// 125 band (0.143 away) and not to 64 (0.148), though 64 is nearer in hertz. An exact tie keeps
// the lower band.
std::size_t nearest_band(float freq) {
    // Zero and negative values have no logarithm and go to the first band.
    if (freq <= 0) return 0;
    const double lf = std::log10(static_cast<double>(freq));
    std::size_t best = 0;
    double best_d = std::abs(lf - std::log10(static_cast<double>(kAutoEqBands[0])));
    for (std::size_t b = 1; b < kAutoEqBands.size(); ++b) {
        const double d = std::abs(lf - std::log10(static_cast<double>(kAutoEqBands[b])));
        if (d < best_d) {
            best = b;
            best_d = d;
        }
    }
    return best;
}

float clamp_gain(float g) {
    return std::clamp(g, -kAutoEqGainLimit, kAutoEqGainLimit);
}

// Needs at least one point, sorted by rising frequency. Outside the points the gain of the nearest
// end is held. Between (100, 0) and (1000, 6), a band at 500 gets t = 0.699 and a gain of about
// 4.19.
float interpolate(const std::vector<Point>& points, float w) {
    if (points.size() == 1) return points.front().second;
    if (w <= points.front().first) return points.front().second;
    if (w >= points.back().first) return points.back().second;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto [f0, g0] = points[i];
        const auto [f1, g1] = points[i + 1];
        if (!(f0 <= w && w <= f1)) continue;
        // Two points at practically the same frequency would make the divisor below zero.
        if (std::abs(f1 - f0) < 0.000001f) return g0;
        const double t = (std::log10(double(w)) - std::log10(double(f0))) /
                         (std::log10(double(f1)) - std::log10(double(f0)));
        return static_cast<float>(g0 + (g1 - g0) * t);
    }
    return points.back().second;
}

// The value rounded to `places` decimals, a minus only when it stays below zero.
void append_fixed(std::string& out, float value, int places) {
    const double scale = std::pow(10.0, places);
    double v = std::round(static_cast<double>(value) * scale) / scale;
    if (v == 0) v = 0;  // no "-0.00"
    // The largest float has 39 digits before the point, so a sign and the one or two decimals
    // asked for here still fit.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, places);
    if (ec == std::errc()) out.append(buf, end);
}

}  // namespace

std::optional<ParametricFilter> parse_filter_line(std::string_view line) {
    // The spaces matter: they make "on" a word of its own. "Filter 1: ON PK Fc 105 Hz Gain -2.5 dB
    // Q 0.7" reads as 105, -2.5 and 0.7, while an "OFF" line gives none.
    if (ascii_lower(line).find(" on ") == std::string::npos) return std::nullopt;
    const auto words = split_words(line);
    std::optional<float> freq;
    std::optional<float> gain;
    std::optional<float> q;
    // Each word is tried as a key with its right neighbour as the value, so the order of the keys
    // is free and unknown words are passed over. When a key is repeated, the last one counts.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string key = ascii_lower(words[i]);
        std::string value = ascii_lower(words[i + 1]);
        if (key == "fc") {
            // Covers a unit written against the number, as in "105Hz"; a unit after a space is a
            // word of its own and is never part of the value.
            if (value.size() >= 2 && value.ends_with("hz")) value.resize(value.size() - 2);
            freq = read_number(value);
        } else if (key == "gain") {
            if (value.ends_with("db")) value.resize(value.size() - 2);
            gain = read_number(value);
        } else if (key == "q") {
            q = read_number(value);
        }
    }
    if (!freq || !gain) return std::nullopt;
    return ParametricFilter{*freq, *gain, q.value_or(kDefaultFilterQ)};
}

// Frequencies and gains are kept as written, without the band mapping and clamping that
// parse_autoeq_profile applies.
std::optional<std::vector<ParametricFilter>> parse_parametric_filters(std::string_view text) {
    std::vector<ParametricFilter> out;
    for (std::string_view line : lines_of(text))
        if (ascii_lower(line).starts_with("filter"))
            if (auto f = parse_filter_line(line)) out.push_back(*f);
    if (out.empty()) return std::nullopt;
    return out;
}

base::Result<AutoEqProfile> parse_autoeq_profile(std::string_view name, std::string_view text) {
    AutoEqProfile profile;
    profile.name = std::string(name);
    bool filter_seen = false;
    std::vector<Point> points;
    for (std::string_view line : lines_of(text)) {
        if (line.empty() || line.front() == '#') continue;
        const std::string lower = ascii_lower(line);
        if (lower.starts_with("preamp:")) {
            std::string value = ascii_lower(after_colon(line));
            // Removes the unit wherever it stands, with or without a space before it: " -6.2 db"
            // becomes "-6.2" after the trim. An unreadable value leaves the preamp as it was.
            for (std::size_t at; (at = value.find("db")) != std::string::npos;) value.erase(at, 2);
            if (auto v = read_number(i18n::text::trim(value))) {
                profile.preamp = *v;
                profile.has_preamp = true;
            }
        } else if (lower.starts_with("graphiceq:")) {
            for (std::string_view piece : split_any(after_colon(line), ";"))
                if (auto p = point_of(split_words(piece))) points.push_back(*p);
        } else if (lower.starts_with("filter")) {
            auto f = parse_filter_line(line);
            if (!f) continue;
            // A band holds a single gain, so of two filters nearest to the same band the later
            // line replaces the earlier one.
            profile.gains[nearest_band(f->freq)] = clamp_gain(f->gain);
            filter_seen = true;
        } else if (auto p = point_of(split_any(line, ", \t"))) {
            points.push_back(*p);
        }
    }
    // Filters win over points even when both were read, and bands that no filter reached stay at
    // 0.
    if (filter_seen) return profile;
    if (!points.empty()) {
        // interpolate depends on this order. Being stable, the sort keeps points of equal
        // frequency in text order.
        std::stable_sort(points.begin(), points.end(),
                         [](const Point& a, const Point& b) { return a.first < b.first; });
        for (std::size_t b = 0; b < kAutoEqBands.size(); ++b)
            profile.gains[b] = clamp_gain(interpolate(points, kAutoEqBands[b]));
        return profile;
    }
    if (profile.has_preamp) return profile;
    return base::fail(std::string(kNoSettings));
}

// The result can be read back by parse_parametric_filters, with values rounded to the decimals
// written here: the "#" and preamp lines do not start with "filter" and are passed over. A filter
// of 105, -2.5 and 0.7 becomes "Filter 1: ON PK Fc 105.0 Hz Gain -2.50 dB Q 0.70".
std::string format_eq_preset_text(std::string_view name,
                                  const std::vector<ParametricFilter>& filters, bool has_preamp,
                                  float preamp) {
    std::string out = "# ";
    out += name;
    out += '\n';
    if (has_preamp) {
        out += "Preamp: ";
        append_fixed(out, preamp, 1);
        out += " dB\n";
    }
    for (std::size_t i = 0; i < filters.size(); ++i) {
        out += "Filter ";
        out += std::to_string(i + 1);
        out += ": ON PK Fc ";
        append_fixed(out, filters[i].freq, 1);
        out += " Hz Gain ";
        append_fixed(out, filters[i].gain, 2);
        out += " dB Q ";
        append_fixed(out, filters[i].q, 2);
        out += '\n';
    }
    return out;
}

}  // namespace zyv::net
