/*
 * Hides ICU behind UTF-8 strings and movable objects that keep their ICU state in an Impl. Number
 * and date writers report a failed setup from create(); after that, a number ICU can't format
 * comes back as the given text, and plural rules that can't load answer "other". Text goes through
 * UTF-16 and back, with case mapped by the root locale's rules, whatever the process locale is.
 */
#include "i18n/icu/icu.h"

#include <array>
#include <cfloat>
#include <mutex>

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace zyv::i18n::icu {

namespace {

::icu::Locale locale_of(std::string_view code) {
    if (code.empty()) return ::icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    auto loc = ::icu::Locale::forLanguageTag(::icu::StringPiece(code.data(), int32_t(code.size())),
                                             status);
    // A tag ICU refuses selects the root locale instead of failing the caller, just as an empty
    // one does.
    if (U_FAILURE(status) || loc.isBogus()) return ::icu::Locale::getRoot();
    return loc;
}

std::string utf8(const ::icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

::icu::UnicodeString from_utf8(std::string_view s) {
    return ::icu::UnicodeString::fromUTF8(::icu::StringPiece(s.data(), int32_t(s.size())));
}

}  // namespace

struct PluralRules::Impl {
    // Null when ICU could not load the rules; select and categories test it first.
    std::unique_ptr<::icu::PluralRules> rules;
};

PluralRules::PluralRules(std::string_view code) : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    impl_->rules.reset(
        ::icu::PluralRules::forLocale(locale_of(code), UPLURAL_TYPE_CARDINAL, status));
    if (U_FAILURE(status)) impl_->rules.reset();
}
// Defaulted here, where Impl is complete, as unique_ptr needs that to delete it. A moved-from
// object has no Impl left and may only be assigned to or destroyed.
PluralRules::~PluralRules() = default;
PluralRules::PluralRules(PluralRules&&) noexcept = default;
PluralRules& PluralRules::operator=(PluralRules&&) noexcept = default;

// A double carries no trailing zeros, so 1 and 1.0 select the same category.
std::string PluralRules::select(double x) const {
    if (!impl_->rules) return "other";
    return utf8(impl_->rules->select(x));
}

std::vector<std::string> PluralRules::categories() const {
    if (!impl_->rules) return {"other"};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<::icu::StringEnumeration> names(impl_->rules->getKeywords(status));
    if (U_FAILURE(status) || !names) return {"other"};
    std::vector<std::string> out;
    // The enumeration owns the returned characters, so each name is copied before the next call; a
    // null pointer ends the list.
    while (const char* name = names->next(nullptr, status)) {
        if (U_FAILURE(status)) break;
        out.emplace_back(name);
    }
    return out;
}

struct DecimalWriter::Impl {
    ::icu::number::LocalizedNumberFormatter formatter;
    // One formatter kept per common precision: ICU builds a formatter's
    // pipeline on every call until the same object has been used a few
    // times, so a fresh copy per call paid for the whole build each time.
    std::array<::icu::number::LocalizedNumberFormatter, 5> by_digits;
};

DecimalWriter::DecimalWriter() : impl_(std::make_unique<Impl>()) {}
DecimalWriter::~DecimalWriter() = default;
DecimalWriter::DecimalWriter(DecimalWriter&&) noexcept = default;
DecimalWriter& DecimalWriter::operator=(DecimalWriter&&) noexcept = default;

base::Result<DecimalWriter> DecimalWriter::create(std::string_view code) {
    DecimalWriter w;
    w.impl_->formatter = ::icu::number::NumberFormatter::withLocale(locale_of(code));
    // withLocale reports no error by itself, so one trial number is formatted to bring out missing
    // locale data here and not in write.
    UErrorCode status = U_ZERO_ERROR;
    (void)w.impl_->formatter.formatInt(1, status);
    if (U_FAILURE(status)) return base::fail(u_errorName(status));
    for (std::size_t digits = 0; digits < w.impl_->by_digits.size(); ++digits)
        w.impl_->by_digits[digits] = w.impl_->formatter.precision(
            ::icu::number::Precision::minMaxFraction(int(digits), int(digits)));
    return w;
}

std::string DecimalWriter::write(std::string_view decimal, int fraction_digits) const {
    UErrorCode status = U_ZERO_ERROR;
    // The digits go to ICU as text, not as a double, so 9007199254740993 keeps its last digit.
    const ::icu::StringPiece piece(decimal.data(), int32_t(decimal.size()));
    const auto& kept = impl_->by_digits;
    // Counts from 0 to 4 use a kept formatter; any other count sets up one for this call, which
    // costs more work.
    auto out = fraction_digits >= 0 && std::size_t(fraction_digits) < kept.size()
                   ? kept[std::size_t(fraction_digits)].formatDecimal(piece, status)
                   : impl_->formatter
                         .precision(::icu::number::Precision::minMaxFraction(fraction_digits,
                                                                             fraction_digits))
                         .formatDecimal(piece, status);
    if (U_FAILURE(status)) return std::string(decimal);
    auto text = out.toString(status);
    if (U_FAILURE(status)) return std::string(decimal);
    return utf8(text);
}

struct DateWriter::Impl {
    std::unique_ptr<::icu::DateFormat> format;
    // DateFormat keeps a calendar it works in; one writer at a time.
    mutable std::mutex mutex;
};

DateWriter::DateWriter() : impl_(std::make_unique<Impl>()) {}
DateWriter::~DateWriter() = default;
DateWriter::DateWriter(DateWriter&&) noexcept = default;
DateWriter& DateWriter::operator=(DateWriter&&) noexcept = default;

base::Result<DateWriter> DateWriter::create(std::string_view code, bool with_time) {
    DateWriter w;
    auto loc = locale_of(code);
    w.impl_->format.reset(
        with_time ? ::icu::DateFormat::createDateTimeInstance(::icu::DateFormat::kMedium,
                                                              ::icu::DateFormat::kShort, loc)
                  : ::icu::DateFormat::createDateInstance(::icu::DateFormat::kMedium, loc));
    if (!w.impl_->format) return base::fail("no date format");
    UErrorCode status = U_ZERO_ERROR;
    // Replaces the calendar the format was made with. It has to agree with days_from_civil in
    // format.cpp, which applies the Gregorian leap rule to early years too: with a switch in 1582,
    // 1500-03-01 would be written as a different day.
    auto cal =
        std::make_unique<::icu::GregorianCalendar>(::icu::TimeZone::getGMT()->clone(), loc, status);
    if (U_FAILURE(status)) return base::fail(u_errorName(status));
    // Proleptic Gregorian: no switch to the Julian calendar in 1582.
    cal->setGregorianChange(-DBL_MAX, status);
    if (U_FAILURE(status)) return base::fail(u_errorName(status));
    // The format owns the calendar from here on; on the error returns above, the unique_ptr still
    // frees it.
    w.impl_->format->adoptCalendar(cal.release());
    w.impl_->format->setTimeZone(*::icu::TimeZone::getGMT());
    return w;
}

std::string DateWriter::write(double millis) const {
    std::lock_guard lock(impl_->mutex);
    ::icu::UnicodeString out;
    impl_->format->format(millis, out);
    return utf8(out);
}

std::string lowercase(std::string_view text) {
    auto s = from_utf8(text);
    // With a Turkish process locale, a call without the root argument would turn "I" into a
    // dotless "ı" and change search keys.
    s.toLower(::icu::Locale::getRoot());
    return utf8(s);
}

std::string uppercase(std::string_view text) {
    auto s = from_utf8(text);
    s.toUpper(::icu::Locale::getRoot());
    return utf8(s);
}

std::string decompose(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfd = ::icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    auto out = nfd->normalize(from_utf8(text), status);
    if (U_FAILURE(status)) return std::string(text);
    return utf8(out);
}

bool is_nonspacing_mark(char32_t c) {
    // Only category Mn counts; spacing marks (Mc) and enclosing marks (Me) give false.
    return u_charType(UChar32(c)) == U_NON_SPACING_MARK;
}

bool is_right_to_left(char32_t c) {
    const UCharDirection d = u_charDirection(UChar32(c));
    return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
}

bool is_alphanumeric(char32_t c) {
    // ASCII needs no table: setting bit 0x20 maps "A" to "a", while "@" and "[" land on 0x60 and
    // 0x7B, just outside the letters.
    if (c < 0x80) return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    if (u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC)) return true;
    const auto type = u_charType(UChar32(c));
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

// Returns a string since one code point can grow: U+0130 becomes "i" plus U+0307.
std::string lowercase_code_point(char32_t c) {
    ::icu::UnicodeString s{static_cast<UChar32>(c)};
    // Alone, a capital sigma has no word around it: never the final form.
    s.toLower(::icu::Locale::getRoot());
    return utf8(s);
}

}  // namespace zyv::i18n::icu
