// The settings search, the texts of rows named by message id, option-grid
// columns and tone colours.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/palette.h"
#include "i18n/locales.h"
#include "panel_kit/rows/settings_search.h"
#include "panel_kit/rows/tone.h"

namespace zyv::panel_kit {
namespace {

// Only the query is folded here; the texts go to search_matches as written, so a case such as
// "ECLAT" against "éclat" also checks how the texts are folded. The views own nothing, so callers
// pass literals that outlive the call.
bool matches(std::string_view query, std::vector<std::string_view> texts) {
    return search_matches(settings_search(query), texts);
}

TEST(SettingsSearch, TermsAreFoldedPiecesOfTheQuery) {
    EXPECT_TRUE(settings_search("").terms.empty());
    // An ideographic space separates terms just as a blank or tab does, so a query made only of
    // them has no terms.
    EXPECT_TRUE(settings_search(" \t \u3000").terms.empty());
    EXPECT_EQ(settings_search("Gain  Mode").terms, (std::vector<std::string>{"gain", "mode"}));
    EXPECT_EQ(settings_search(" Éclat\u00a0STRASSE ").terms,
              (std::vector<std::string>{"eclat", "strasse"}));
}

TEST(SettingsSearch, EveryTermInSomeText) {
    // With no terms there is nothing left to fail, so even an empty list of texts matches; one
    // term against the same list does not.
    EXPECT_TRUE(matches("", {}));
    // Different texts may meet different terms: "gain" lies inside "ReplayGain", "mode" only in
    // the second text.
    EXPECT_TRUE(matches("Gain  Mode", {"ReplayGain", "How the mode is chosen"}));
    EXPECT_FALSE(matches("Gain  Mode", {"ReplayGain", "Pre-amplification"}));
    EXPECT_TRUE(matches("ECLAT", {"éclat"}));
    EXPECT_TRUE(matches("strasse", {"Straße"}));
    EXPECT_TRUE(matches("straße", {"STRASSE"}));
    EXPECT_FALSE(matches("gain", {}));
    EXPECT_FALSE(matches("gains", {"gain"}));
    EXPECT_TRUE(matches("mode gain", {"gain mode"}));  // order of terms does not matter
}

TEST(SettingsSearch, SectionsAdmitRowsThatMatchUnlessTheirTitleDoes) {
    const auto search = settings_search("fade");
    const std::vector<std::string> none;
    Section crossfade = titled_section(search, "Crossfade");
    EXPECT_TRUE(crossfade.title_matches);
    // "Duration" does not contain "fade"; the row is admitted because its section's title does.
    EXPECT_TRUE(section_admit(crossfade, none, "Duration", std::nullopt));
    Section output = titled_section(search, "Output");
    EXPECT_FALSE(output.title_matches);
    EXPECT_FALSE(section_admit(output, none, "Device", std::string("Where sound goes")));
    EXPECT_TRUE(section_admit(output, none, "Device", std::string("Fades between tracks")));
    const std::vector<std::string> keywords{"fader"};
    EXPECT_TRUE(section_admit(output, keywords, "Volume", std::nullopt));
    EXPECT_EQ(crossfade.rows, 1u);
    // Three rows were offered to this section, but the refused first one is not counted.
    EXPECT_EQ(output.rows, 2u);
    EXPECT_TRUE(titled_section(settings_search("  "), "Output").title_matches);
}

TEST(SettingsSearch, RowTextsComeFromTheMessageAndItsAttributes) {
    i18n::select_locale(std::string("en-CA"));
    const std::vector<std::string> none;
    const auto all = settings_search("");
    Section open = section(all, false);
    auto texts = row_texts(open, "settings-language", none);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->label, "Language");
    EXPECT_EQ(texts->description, "The language of every window, menu and message");
    // Found through the catalogue's hidden keywords only.
    const auto locale = settings_search("locale");
    EXPECT_TRUE(row_texts(section(locale, false), "settings-language", none));
    const auto other = settings_search("justify");
    // The flag false makes the row match by itself, and nothing in its catalogue texts holds
    // "justify". The same call with that word as an extra keyword succeeds.
    EXPECT_FALSE(row_texts(section(other, false), "settings-language", none));
    const std::vector<std::string> extra{"justify"};
    EXPECT_TRUE(row_texts(section(other, false), "settings-language", extra));
    // A message without attributes has no description; a missing id shows marked.
    auto follow = row_texts(open, "tracking-follow", none);
    ASSERT_TRUE(follow);
    EXPECT_EQ(follow->label, "Follow Playing");
    auto missing = row_texts(open, "no-such-row-id", none);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->label, "⟦no-such-row-id⟧");
    EXPECT_FALSE(missing->description);
}

TEST(SettingsSearch, OptionGridColumns) {
    // Each pair sits on both sides of a threshold, 634 and 784. The result stays within 2 to 4
    // columns, also for negative, infinite and NaN widths; NaN must give 2.
    const struct {
        float width;
        unsigned columns;
    } cases[] = {{633, 2}, {634, 3},           {783, 3}, {784, 4},     {5000, 4},
                 {0, 2},   {std::nanf(""), 2}, {-50, 2}, {INFINITY, 4}};
    for (const auto& c : cases) EXPECT_EQ(grid_columns_for_width(c.width), c.columns) << c.width;
}

TEST(Tones, ColoursAndIcons) {
    const design::Color muted = design::rgb_hex(0x808080);
    EXPECT_EQ(tone_color(Tone::Info, muted), muted);
    EXPECT_EQ(tone_color(Tone::Ok, muted), design::rgb_hex(0x4ADE80));
    EXPECT_EQ(tone_color(Tone::Warn, muted), design::rgb_hex(0xFBBF24));
    EXPECT_EQ(tone_color(Tone::Error, muted), design::rgb_hex(0xF87171));
    // A number outside the known tones falls back to the caller's colour, as Info does.
    EXPECT_EQ(tone_color(std::uint8_t(9), muted), muted);
    EXPECT_EQ(tone_icon(0), "icons/info.svg");
    EXPECT_EQ(tone_icon(1), "icons/check.svg");
    EXPECT_EQ(tone_icon(2), tone_icon(3));
    // The fill keeps the colour's red channel and sets alpha to 28/255, about 0.11. The comparison
    // allows for float rounding.
    EXPECT_FLOAT_EQ(callout_fill(design::fixed_red()).a, 28.0f / 255.0f);
    EXPECT_FLOAT_EQ(callout_fill(design::fixed_red()).r, design::fixed_red().r);
}

}  // namespace
}  // namespace zyv::panel_kit
