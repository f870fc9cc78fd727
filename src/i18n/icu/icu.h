#pragma once
// The one wrapper of ICU: plural rules, decimal and date writing in a locale, and
// the Unicode services search folding needs. No other file includes ICU headers.
// Every object here is immutable after creation and may be used from any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::i18n::icu {

/// Cardinal plural rules of one locale.
class PluralRules {
public:
    /// The rules of `code` (a BCP 47 tag), or of the root locale when it has none.
    explicit PluralRules(std::string_view code);
    ~PluralRules();
    PluralRules(PluralRules&&) noexcept;
    PluralRules& operator=(PluralRules&&) noexcept;
    /// "one", "other", … for a number.
    std::string select(double x) const;
    /// Every category the locale's rules can select, in the order ICU lists
    /// them; at least "other".
    std::vector<std::string> categories() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The decimal writing of one locale: digits, separators, grouping, minus sign.
class DecimalWriter {
public:
    /// An empty `code` means the root locale.
    static base::Result<DecimalWriter> create(std::string_view code);
    ~DecimalWriter();
    DecimalWriter(DecimalWriter&&) noexcept;
    DecimalWriter& operator=(DecimalWriter&&) noexcept;
    /// Writes a plain decimal ("-1234.50") with exactly `fraction_digits` digits
    /// after the point; the text must already hold no more than that many.
    std::string write(std::string_view decimal, int fraction_digits) const;

private:
    DecimalWriter();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The date, or date and time, form of one locale in the proleptic Gregorian
/// calendar, written for a UTC instant (callers pass local fields as UTC).
class DateWriter {
public:
    static base::Result<DateWriter> create(std::string_view code, bool with_time);
    ~DateWriter();
    DateWriter(DateWriter&&) noexcept;
    DateWriter& operator=(DateWriter&&) noexcept;
    /// `millis` since 1970-01-01T00:00Z.
    std::string write(double millis) const;

private:
    DateWriter();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Full Unicode lower-case mapping (final sigma in context); invalid UTF-8
/// becomes U+FFFD.
std::string lowercase(std::string_view text);
/// Full Unicode upper-case mapping of the root locale ("ß" becomes "SS");
/// invalid UTF-8 becomes U+FFFD.
std::string uppercase(std::string_view text);
/// Canonical decomposition (NFD).
std::string decompose(std::string_view text);
/// Whether the code point has general category Nonspacing_Mark (Mn).
bool is_nonspacing_mark(char32_t c);
/// Alphabetic (the Unicode property) or a number of category Nd, Nl or No.
bool is_alphanumeric(char32_t c);
/// Whether the code point is written right to left (bidi class R or AL).
bool is_right_to_left(char32_t c);
/// The full lower-case mapping of one code point on its own (no context), as UTF-8.
std::string lowercase_code_point(char32_t c);

}  // namespace zyv::i18n::icu
