/*
 * Turns numbers and dates into locale text with one shared set of ICU writers. Readers get the set
 * through current(), which builds it on first use; a locale change swaps the pointer, and a set
 * still in use lives until its last reader lets go. Numbers become plain decimal text first,
 * rounded here where needed, and ICU then adds the locale's digits and separators. Dates are
 * checked, counted as days since 1970 and passed on as milliseconds; invalid ones are written as
 * plain digits.
 */
#include "i18n/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "base/log.h"
#include "i18n/icu/icu.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"

namespace zyv::i18n {

namespace {

constexpr std::string_view kTarget = "zyv_i18n::format";

struct Formatters {
    icu::DecimalWriter decimal;
    icu::DateWriter date;
    icu::DateWriter date_time;
};

// Takes the value out of the result, or prints the text and aborts, so build_formatters never
// returns a partial set.
template <class T>
T compiled_in(base::Result<T> r, const char* what) {
    if (!r) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
    return std::move(*r);
}

std::shared_ptr<const Formatters> build_formatters(std::string_view code) {
    std::string tag(code);
    if (!parse_language_id(code)) {
        base::log_error(kTarget, "i18n: {} is not a parseable locale, formatting from root data",
                        code);
        tag.clear();
    }
    auto decimal = compiled_in(icu::DecimalWriter::create(tag), "decimal data is compiled in");
    auto date = compiled_in(icu::DateWriter::create(tag, false), "date data is compiled in");
    auto date_time =
        compiled_in(icu::DateWriter::create(tag, true), "datetime data is compiled in");
    return std::make_shared<const Formatters>(
        Formatters{std::move(decimal), std::move(date), std::move(date_time)});
}

std::shared_mutex formatters_mutex;
std::shared_ptr<const Formatters> active;

std::shared_ptr<const Formatters> current() {
    {
        std::shared_lock lock(formatters_mutex);
        if (active) return active;
    }
    // Built with no lock held, as current_locale_code takes a lock of its own. Two threads may
    // both get here; the check under the exclusive lock keeps the first set, or one that
    // set_formatting_locale put in meanwhile.
    auto made = build_formatters(current_locale_code());
    std::unique_lock lock(formatters_mutex);
    if (!active) active = std::move(made);
    return active;
}

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe 135080,
    // and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    auto yoe = unsigned(y - era * 400);
    unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

std::string fallback_date(std::int32_t y, std::uint8_t m, std::uint8_t d) {
    return fmt::format("{}-{:02}-{:02}", y, unsigned(m), unsigned(d));
}

template <class T>
bool parse_piece(std::string_view s, T& out) {
    // from_chars takes no plus sign, so one is dropped here; a second sign is refused. Digits must
    // fill the piece and fit T: "300" fails for a uint8_t month.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

// Rounds on the shortest text that reads back as x, not on its binary value: 2.675 is stored
// slightly lower, yet counts as an exact half here and gives "2.68" for two digits.
std::string decimal_text(double x, unsigned fraction_digits) {
    if (!std::isfinite(x)) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    std::string_view sci(buf, std::size_t(r.ptr - buf));
    bool negative = !sci.empty() && sci[0] == '-' && x != 0.0;
    if (sci[0] == '-') sci.remove_prefix(1);
    auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    // value = 0.digits × 10^point
    long point = long(exponent) + 1;
    std::string whole, frac;
    // For 0.00123 the digits are "123" and point is -2, so frac becomes "00123".
    if (point <= 0) {
        whole = "0";
        frac = std::string(std::size_t(-point), '0') + digits;
    } else if (std::size_t(point) >= digits.size()) {
        whole = digits + std::string(std::size_t(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, std::size_t(point));
        frac = digits.substr(std::size_t(point));
    }
    if (frac.size() > fraction_digits) {
        std::string rest = frac.substr(fraction_digits);
        frac.resize(fraction_digits);
        // Sorts the dropped tail into above, exactly or below one half. Only an exact half looks
        // at the last kept digit, so with no fraction digits 2.5 gives "2" and 3.5 gives "4".
        bool above = rest[0] > '5' ||
                     (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        bool half = rest[0] == '5' && !above;
        char last = frac.empty() ? whole.back() : frac.back();
        if (above || (half && (last - '0') % 2 == 1)) {
            // The carry runs over whole and frac as one number, and splitting from the right lets
            // whole grow: 9.995 to two digits goes from "999" to "1000", hence "10.00".
            std::string all = whole + frac;
            std::size_t i = all.size();
            while (i > 0) {
                --i;
                if (all[i] == '9') {
                    all[i] = '0';
                } else {
                    ++all[i];
                    break;
                }
                if (i == 0) all.insert(all.begin(), '1');
            }
            whole = all.substr(0, all.size() - frac.size());
            frac = all.substr(all.size() - frac.size());
        }
    }
    frac.resize(fraction_digits, '0');
    std::string out = negative ? "-" : "";
    out += whole;
    if (!frac.empty()) out += "." + frac;
    return out;
}

std::string format_integer(std::int64_t n) {
    return current()->decimal.write(std::to_string(n), 0);
}

std::string format_decimal(std::uint8_t fraction_digits, double x) {
    // Written with no fraction digits, so NaN gives "0" and not "0.00".
    if (!std::isfinite(x)) return current()->decimal.write("0", 0);
    return current()->decimal.write(decimal_text(x, fraction_digits), fraction_digits);
}

std::string format_decimal_unit(std::uint8_t fraction_digits, std::string_view unit, double x) {
    std::string out = format_decimal(fraction_digits, x);
    out += ' ';
    out += unit;
    return out;
}

std::string format_percent(double x) {
    return tr("unit-percent", {{"value", x}});
}

std::optional<std::string> format_message_number(const fluent::Value& value) {
    double x;
    // An integer argument is written from its own digits: through a double,
    // counts past 2^53 would come out rounded. From 10^15 on a message
    // number takes two fraction digits, as a float of that size does.
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        if (*i > -1'000'000'000'000'000 && *i < 1'000'000'000'000'000) return format_integer(*i);
        return current()->decimal.write(std::to_string(*i) + ".00", 2);
    } else if (const auto* d = std::get_if<double>(&value))
        x = *d;
    else
        return std::nullopt;
    // The size test keeps the cast within int64_t; NaN and infinities fail this line and come out
    // of format_decimal as "0".
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) return format_integer(std::int64_t(x));
    return format_decimal(2, x);
}

bool is_valid_date(std::int32_t year, std::uint8_t month, std::uint8_t day) {
    if (year < -9999 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr std::uint8_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    std::uint8_t length = month == 2 && leap ? 29 : lengths[month - 1];
    return day <= length;
}

std::string format_date(std::int32_t year, std::uint8_t month, std::uint8_t day) {
    if (!is_valid_date(year, month, day)) return fallback_date(year, month, day);
    // The fields are passed as if they were UTC and the writer formats in GMT, so no time zone can
    // shift the day.
    double millis = double(days_from_civil(year, month, day)) * 86'400'000.0;
    return current()->date.write(millis);
}

std::string format_date_time(std::int32_t year, std::uint8_t month, std::uint8_t day,
                             std::uint8_t hour, std::uint8_t minute) {
    if (hour > 23 || minute > 59 || !is_valid_date(year, month, day))
        return fmt::format("{} {:02}:{:02}", fallback_date(year, month, day), unsigned(hour),
                           unsigned(minute));
    double millis = double(days_from_civil(year, month, day)) * 86'400'000.0 + hour * 3'600'000.0 +
                    minute * 60'000.0;
    return current()->date_time.write(millis);
}

std::string format_date_text(std::string_view t) {
    // The trimmed view serves only for splitting; every refusal returns the untrimmed input. A
    // leading minus makes an empty first piece, so negative years are refused.
    std::string_view s = text::trim(t);
    std::string_view pieces[3];
    std::size_t n = 0, start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '-') {
            if (n == 3) return std::string(t);
            pieces[n++] = s.substr(start, i - start);
            start = i + 1;
        }
    }
    if (n != 3) return std::string(t);
    std::int32_t y;
    std::uint8_t m, d;
    if (!parse_piece(pieces[0], y) || !parse_piece(pieces[1], m) || !parse_piece(pieces[2], d))
        return std::string(t);
    // Digits that form no valid date still get padded: "2023-2-30" becomes "2023-02-30".
    return format_date(y, m, d);
}

void set_formatting_locale(std::string_view code) {
    auto made = build_formatters(code);
    (void)current();
    std::unique_lock lock(formatters_mutex);
    active = std::move(made);
}

}  // namespace zyv::i18n
