// Typed numbers and panel kind titles.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include <spawn.h>
#include <sys/wait.h>

#include "library/support/temp_dir.h"

#include "i18n/locales.h"
#include "panel_kit/text/panel_kind_title.h"
#include "panel_kit/text/typed_numbers.h"

namespace zyv::panel_kit {
namespace {

// Also the expected result for numbers past the range of float: 1e40 is above the largest float,
// about 3.4e38, and must come back as infinity, not as no number.
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(TypedNumbers, ParseDecimalReadsPointsAndCommas) {
    // An empty result means the whole text is refused: "12px" is not cut down to 12, and
    // "1,234.5", which holds both marks, is read neither as 1234.5 nor as 1.234.
    const struct {
        const char* in;
        std::optional<float> out;
    } cases[] = {
        {"1,5", 1.5f},   {"1.5", 1.5f},      {" 2 ", 2.0f},
        {"-,5", -0.5f},  {",5", 0.5f},       {"5.", 5.0f},
        {"+3", 3.0f},    {"1e3", 1000.0f},   {"1E-2", 0.01f},
        {"1e40", kInf},  {"-1e40", -kInf},   {"1e-60", 0.0f},
        {"-Inf", -kInf}, {"INFINITY", kInf}, {"\u00a07\u3000", 7.0f},
        {"1,234.5", {}}, {"", {}},           {"abc", {}},
        {"12px", {}},    {".", {}},          {"-", {}},
        {"1e", {}},      {"1e+", {}},        {"--1", {}},
        {"0x10", {}},    {"1 2", {}},        {"infinit", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.in), c.out) << c.in;
}

TEST(TypedNumbers, NotANumberIsNoNumber) {
    // A NaN would pass the clamps of the settings setters and be written as
    // null into the settings files.
    for (const char* nan : {"nan", "NaN", "-nan", "+NAN", " nan "})
        EXPECT_FALSE(parse_decimal(nan).has_value()) << nan;
}

// Compiles a comma-decimal locale into `dir` (the machine may have none
// installed); whether it worked.
bool compile_comma_locale(const std::filesystem::path& dir) {
    const std::string out = (dir / "de_DE.UTF-8").string();
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns an error number instead of setting errno, so a
    // machine without localedef ends here.
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // Success is judged by the output being there, not by the exit status.
    return std::filesystem::exists(out);
}

TEST(TypedNumbers, ParseDecimalIgnoresTheCLocale) {
    // Qt sets the C locale from the environment; in a comma locale strtof
    // reads "1.5" as 1.
    library::testing_support::TempDir dir;
    if (!compile_comma_locale(dir.path())) GTEST_SKIP() << "localedef cannot build de_DE";
    // A null name only asks for the current locale. The text it returns may be overwritten by the
    // next setlocale call, hence the copy in `saved`.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    // The C library looks for locales in LOCPATH, so it must be set before the locale is chosen by
    // name.
    setenv("LOCPATH", dir.path().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
    // Shows that the comma locale is in force; without this the checks below could pass in the
    // plain C locale and prove nothing.
    ASSERT_EQ(std::strtof("1.5", nullptr), 1.0f) << "the locale reads commas";
    EXPECT_EQ(parse_decimal("1.5"), 1.5f);
    EXPECT_EQ(parse_decimal("2,25"), 2.25f);
    EXPECT_EQ(parse_decimal("1e-1"), 0.1f);
    std::setlocale(LC_NUMERIC, saved.c_str());
    unsetenv("LOCPATH");
}

TEST(TypedNumbers, PanelKindTitles) {
    // The expected titles are English, so the locale is fixed first. "External Sources" shows that
    // a title is not just its kind with capitals.
    i18n::select_locale(std::string("en-CA"));
    const struct {
        const char* kind;
        const char* title;
    } cases[] = {
        {"genre grid", "Genre Grid"},
        {"eq widget", "EQ Widget"},
        {"source browser", "External Sources"},
        {"health widget", "Health Widget"},
        {"bookmarks", "Bookmarks"},
        {"status", "Status"},
        {"q", "Q"},
        {"two  spaces", "Two  Spaces"},
        {"ßtrange kind", "SStrange Kind"},
        {"", ""},
    };
    // Capital ß becomes two letters, "SS", and a double space between words is kept.
    for (const auto& c : cases) EXPECT_EQ(panel_kind_title(c.kind), c.title) << c.kind;
}

}  // namespace
}  // namespace zyv::panel_kit
