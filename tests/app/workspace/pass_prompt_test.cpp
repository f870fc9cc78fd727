// Confirming a pass prompt, and the names the sort-name pass looks up.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/workspace/pass_prompt.h"
#include "core/temp_home.h"
#include "library/projection/projection.h"
#include "services/passes/workloads.h"

namespace zyv::workspace {
namespace {

using services::passes::PassKind;

// Each action appends a line to `steps`, so a test can compare both which actions ran and in what
// order. The lambdas capture `this`, so the recorder must outlive the actions it hands out.
struct Recorder {
    std::vector<std::string> steps;
    PassPromptActions actions() {
        return PassPromptActions{
            [this](PassKind kind, QPointer<services::Library>, bool option) {
                // Read while the start action runs, not afterwards: the recorded number shows what
                // a pass would find in the settings at its start.
                const auto workers = core::load_settings().replaygain_workers;
                steps.push_back(
                    std::string("start ") + std::string(services::passes::pass_name(kind)) +
                    (option ? " +option" : "") + " rg-workers=" + std::to_string(workers));
            },
            [this] { steps.push_back("recount"); }, [this] { steps.push_back("tasks"); },
            [this] { steps.push_back("redraw"); }};
    }
};

TEST(PassPrompt, NothingOpenDoesNothing) {
    Recorder r;
    std::optional<PassPrompt> none;
    confirm_pass_prompt(none, r.actions());
    EXPECT_TRUE(r.steps.empty());
}

// All three counts begin at 4, so a 3 in the recorded step can only have come from the prompt.
TEST(PassPrompt, WorkerCountIsStoredBeforeThePassStarts) {
    core::update_settings([](core::Settings& s) {
        s.acoustic_workers = 4;
        s.replaygain_workers = 4;
        s.tempo_workers = 4;
    });
    Recorder r;
    std::optional<PassPrompt> pending = PassPrompt{PassKind::replaygain, false, 3, {}};
    confirm_pass_prompt(pending, r.actions());
    // Confirming empties the caller's optional, which closes the prompt.
    EXPECT_FALSE(pending);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"start replaygain rg-workers=3", "recount",
                                                 "tasks", "redraw"}));
    EXPECT_EQ(core::load_settings().replaygain_workers, 3u);
}

TEST(PassPrompt, EachKindStoresOnlyItsOwnCount) {
    struct Case {
        PassKind kind;
        std::uint64_t acoustic, replaygain, tempo;
    };
    // A kind with its own setting moves just that column from 4 to 7. Sort names and romanize
    // match none of the three, so their 7 is stored nowhere.
    for (const Case c : {Case{PassKind::acoustic, 7, 4, 4}, Case{PassKind::tempo, 4, 4, 7},
                         Case{PassKind::sortnames, 4, 4, 4}, Case{PassKind::romanize, 4, 4, 4}}) {
        // Settings outlast a round of the loop. Without this reset the 7 stored for acoustic would
        // still be there in the tempo round.
        core::update_settings([](core::Settings& s) {
            s.acoustic_workers = 4;
            s.replaygain_workers = 4;
            s.tempo_workers = 4;
        });
        Recorder r;
        std::optional<PassPrompt> pending = PassPrompt{c.kind, true, 7, {}};
        confirm_pass_prompt(pending, r.actions());
        const auto s = core::load_settings();
        EXPECT_EQ(s.acoustic_workers, c.acoustic) << int(c.kind);
        EXPECT_EQ(s.replaygain_workers, c.replaygain) << int(c.kind);
        EXPECT_EQ(s.tempo_workers, c.tempo) << int(c.kind);
        ASSERT_FALSE(r.steps.empty());
        // No kind in the table is replaygain, so that count reads 4 throughout; the prompt's
        // `true` gives the " +option".
        EXPECT_EQ(r.steps[0], std::string("start ") +
                                  std::string(services::passes::pass_name(c.kind)) +
                                  " +option rg-workers=4");
    }
}

// ---- the sort-name work list

void fill(library::StringPool& pool, std::vector<std::string> names,
          std::vector<std::string> sorts) {
    // The two lists are matched by index; `sorts` may be shorter than `names`.
    pool.names = std::move(names);
    pool.sort_names = std::move(sorts);
}

TEST(SortNameWorkList, LatinNamesNeedTheWiderScope) {
    library::Projection p;
    // Accented Latin folds to ASCII; kana does not.
    fill(p.artist_pool, {"Björk", "きゃりーぱみゅぱみゅ", "", "Sigur Rós"},
         {"", "", "", "Sigur Ros"});
    // "Sigur Rós" has a sort name and the empty name is skipped, so neither appears in either
    // scope.
    EXPECT_EQ(services::passes::unsorted_artist_names(p, false),
              (std::vector<std::string>{"きゃりーぱみゅぱみゅ"}));
    EXPECT_EQ(services::passes::unsorted_artist_names(p, true),
              (std::vector<std::string>{"Björk", "きゃりーぱみゅぱみゅ"}));
}

TEST(SortNameWorkList, ANameCountsOnceByItsFirstOccurrence) {
    library::Projection p;
    // The album-artist list is shorter than its names: the rest have none.
    fill(p.artist_pool, {"宇多田ヒカル", "坂本龍一"}, {"", "Sakamoto Ryuichi"});
    fill(p.album_artist_pool, {"坂本龍一", "宇多田ヒカル", "椎名林檎"}, {""});
    // 坂本龍一 has a sort name where it first occurs, so its bare album-artist entry doesn't list it.
    // 宇多田ヒカル is listed from the artists and not repeated. 椎名林檎, at index 2 of a one-entry sort
    // list, counts as having none.
    EXPECT_EQ(services::passes::unsorted_artist_names(p, true),
              (std::vector<std::string>{"宇多田ヒカル", "椎名林檎"}));
}

}  // namespace
}  // namespace zyv::workspace
