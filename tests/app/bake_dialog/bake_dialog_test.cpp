// The bake dialog's state: kinds ticked after the survey, the skipped count
// of the chosen kinds, the detail lines, the footer's status and the number
// of files a plan rewrites.

#include <gtest/gtest.h>

#include "app/bake_dialog/bake_dialog_controller.h"
#include "i18n/locales.h"

namespace zyv::bake_dialog {
namespace {

using S = services::passes::BakeFactStatus;

// Builds lists of bake facts by hand, hands them to apply_bake_survey and checks what the dialog
// derives from the resulting state. A fact pairs one path and one kind of data with a status
// saying whether it would be written or why it is skipped. The ticks, the skipped count, the
// status line and the plan are then read from that single state, so each check depends on the
// survey having been applied first. A separate table covers the window size restored from a saved
// one.
BakeFact lyrics(const std::string& path, S status = S::write) {
    return {{path, library::BakeLyrics{"words"}, std::nullopt}, status};
}
BakeFact gain(const std::string& path, S status = S::write) {
    return {{path, library::BakeGains{-3.0f, 0.5f, std::nullopt, std::nullopt}, std::nullopt},
            status};
}
BakeFact vector(const std::string& path, S status) {
    return {{path, library::BakeAcoustic{"m", {1.0f}}, std::nullopt}, status};
}

class Dialog : public ::testing::Test {
protected:
    // The expected lines below are English text, so the locale is fixed before each test.
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
};

TEST_F(Dialog, SurveyTicksKindsWithWritesAndSkipsCountOnlyForChosenKinds) {
    BakeDialogState s;
    s.survey = std::make_shared<services::passes::BakeSurveyProgress>();
    s.survey->total = 4;
    s.survey->done = 9;  // never shown above the total
    EXPECT_EQ(bake_status_line(s)->text, "Reading tags, 4 of 4");
    std::vector<BakeFact> facts;
    for (const char* p : {"/a.flac", "/b.flac", "/c.flac", "/d.flac", "/e.flac"})
        facts.push_back(lyrics(p));
    facts.push_back(lyrics("/f.ogg", S::format));
    facts.push_back(lyrics("/g.flac", S::present));
    for (int i = 0; i < 7; ++i)
        facts.push_back(vector("/v" + std::to_string(i) + ".flac", S::present));
    apply_bake_survey(s, facts);
    EXPECT_FALSE(s.survey);
    // Lyrics have five facts to write, so their tick is set. The seven acoustic facts are all
    // present already, which leaves that kind unticked.
    EXPECT_EQ(s.chosen, (std::array<bool, 3>{true, false, false}));
    // One lyrics fact is skipped for its format and one as present, which makes 2. The seven
    // acoustic skips stay out because their kind isn't chosen.
    EXPECT_EQ(chosen_skipped(s), 2u);
    EXPECT_FALSE(bake_status_line(s));
    EXPECT_EQ(bake_detail(services::passes::count_bake_facts(s.facts, BakeSource::Lyrics)),
              "5 files to write, 2 skipped");
    EXPECT_EQ(bake_detail(services::passes::count_bake_facts(s.facts, BakeSource::Acoustic)),
              "nothing to write, 7 skipped");
    EXPECT_EQ(bake_detail({}), "nothing stored to embed");
    // Unticking the only chosen kind leaves nothing to write, which brings up the status line;
    // ticking it again removes the line.
    toggle_bake_source(s, 0);
    EXPECT_TRUE(chosen_kinds(s).empty());
    EXPECT_EQ(bake_status_line(s)->text,
              "Nothing to embed: the files already have everything zyv has stored");
    EXPECT_EQ(bake_status_line(s)->tone, 1);
    toggle_bake_source(s, 0);
    EXPECT_FALSE(bake_status_line(s));
}

TEST_F(Dialog, PlanCountsEachFileOnceAcrossKinds) {
    BakeDialogState s;
    apply_bake_survey(s,
                      std::vector<BakeFact>{lyrics("/a.flac"), lyrics("/b.flac"), lyrics("/c.flac"),
                                            gain("/a.flac"), gain("/b.flac"), gain("/z.mp3")});
    const auto plan = services::passes::bake_plan_of(s.facts, chosen_kinds(s));
    // Six facts name four paths: a and b appear under both lyrics and gain, c and z once each.
    EXPECT_EQ(plan.size(), 4u);
    BakeDialogState failed;
    // A failed survey goes through the same call as a successful one, and its error text ends up
    // in the status line with tone 2.
    apply_bake_survey(failed, base::fail("disk I/O error"));
    EXPECT_EQ(bake_status_line(failed)->text, "The library couldn't be read: disk I/O error");
    EXPECT_EQ(bake_status_line(failed)->tone, 2);
}

}  // namespace
TEST(BakeWindow, SavedSizeOnlyWhenLargeEnough) {
    using core::LayoutSize;
    const std::pair<std::optional<LayoutSize>, QSizeF> cases[] = {
        {std::nullopt, QSizeF(520, 340)},
        {LayoutSize{400, 600}, QSizeF(520, 340)},  // too narrow
        {LayoutSize{600, 279}, QSizeF(520, 340)},  // too low
        {LayoutSize{420, 280}, QSizeF(420, 280)},
        {LayoutSize{700, 500}, QSizeF(700, 500)},
    };
    // 420 x 280 is itself accepted. One side below its limit discards the whole saved size, so 400
    // x 600 falls back to 520 x 340 instead of keeping its height.
    for (const auto& [saved, size] : cases)
        EXPECT_EQ(bake_window_size(saved), size) << (saved ? saved->width : -1.0f);
}

}  // namespace zyv::bake_dialog
