// The preset library scan, the rotation decks and adding outside presets, on
// small folder trees the tests build.

#include <gtest/gtest.h>

#include <algorithm>

#include "milkdrop/preset_library.h"
#include "milkdrop/scratch.h"

namespace zyv::milkdrop {
namespace {

using testing::Scratch;

// Checks how folders on disk become a sorted PresetLibrary, how a filter turns that library into a
// deck of positions, and how single files join it later. The scan tests build a tree in a Scratch
// folder and compare paths relative to it, since the folder itself differs from run to run. That
// relative form is purely lexical, so links in a returned path stay visible. The deck tests need
// no files and use made-up paths.
std::vector<std::string> names_below(const Scratch& s, const std::vector<fs::path>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(p.lexically_relative(s.dir()).string());
    return out;
}

TEST(PresetScan, WhichFilesArePresets) {
    Scratch s;
    // The extension counts in any case, but a bare .milk has none, as std::filesystem takes it for
    // a file name with a leading dot. ._a.milk does have the extension and is refused for its ._
    // prefix.
    struct Case {
        std::string name;
        bool preset;
    } cases[] = {
        {"a.milk", true},       {"LOUD.MILK", true},     {"mixed.MiLk", true},  {"a.milk.txt", false},
        {".milk", false},       {"._a.milk", false},     {"._x", false},        {".DS_Store", false},
        {"noext", false},       {"a.milkdrop", false},   {"two.dots.milk", true},
    };
    for (const auto& c : cases) s.write("root/" + c.name);
    PresetLibrary lib = scan_preset_library({s / "root"}, std::nullopt);
    for (const auto& c : cases) {
        bool found = std::find(lib.presets.begin(), lib.presets.end(), s / "root" / c.name) != lib.presets.end();
        EXPECT_EQ(found, c.preset) << c.name;
    }
}

TEST(PresetScan, SortsAcrossRootsWithoutDuplicatesAndKeepsRootsAsGiven) {
    Scratch s;
    s.write("lib/b/z.milk");
    s.write("lib/a/y.milk");
    s.write("lib/a/deep/er/x.milk");
    s.write("lib/a b.milk");  // ' ' sorts below '/' as text but the path order is by components
    // lib/a lies inside lib, so the walk meets its two presets twice and they must be listed once.
    // The missing root adds no presets but stays in roots.
    std::vector<fs::path> roots = {s / "lib/a", s / "missing", s / "lib"};
    PresetLibrary lib = scan_preset_library(roots, std::nullopt);
    EXPECT_EQ(lib.roots, roots);
    EXPECT_EQ(names_below(s, lib.presets),
              (std::vector<std::string>{"lib/a/deep/er/x.milk", "lib/a/y.milk", "lib/a b.milk", "lib/b/z.milk"}));
    EXPECT_TRUE(std::is_sorted(lib.presets.begin(), lib.presets.end()));
}

TEST(PresetScan, TextureFoldersInAnyCaseNestedAndAsRoot) {
    Scratch s;
    s.mkdir("lib/Textures/inner/TEXTURES");
    s.mkdir("lib/sub/textures");
    s.mkdir("lib/texturesx");
    s.mkdir("tex/textures");
    // The extra folder is listed although it was never created, a root named textures counts
    // itself, and texturesx does not match because the whole name has to.
    PresetLibrary lib = scan_preset_library({s / "lib", s / "tex/textures"}, s / "extra");
    EXPECT_EQ(names_below(s, lib.textures),
              (std::vector<std::string>{"extra", "lib/Textures", "lib/Textures/inner/TEXTURES", "lib/sub/textures",
                                        "tex/textures"}));
    // The extra folder is not repeated when the walk finds it too.
    PresetLibrary again = scan_preset_library({s / "lib"}, s / "lib/sub/textures");
    // The extra folder comes first even though lib/sub/textures would sort after lib/Textures; the
    // folders found by the walk follow in path order.
    EXPECT_EQ(names_below(s, again.textures),
              (std::vector<std::string>{"lib/sub/textures", "lib/Textures", "lib/Textures/inner/TEXTURES"}));
}

TEST(PresetScan, LinksInsideAreIgnoredALinkedRootIsFollowed) {
    Scratch s;
    fs::path real = s.write("real/r.milk");
    s.write("lib/own.milk");
    fs::create_symlink(real, s / "lib/link.milk");
    fs::create_directory_symlink(s / "real", s / "lib/linked-folder");
    fs::create_directory_symlink(s / "real", s / "root-link");
    EXPECT_EQ(names_below(s, scan_preset_library({s / "lib"}, std::nullopt).presets),
              (std::vector<std::string>{"lib/own.milk"}));
    // The preset keeps the path through the link, root-link/r.milk, and is not rewritten to
    // real/r.milk.
    EXPECT_EQ(names_below(s, scan_preset_library({s / "root-link"}, std::nullopt).presets),
              (std::vector<std::string>{"root-link/r.milk"}));
}

TEST(PresetScan, EmptyInputsAndAFileRoot) {
    Scratch s;
    fs::path file = s.write("one.milk");
    PresetLibrary none = scan_preset_library({}, std::nullopt);
    EXPECT_TRUE(none.roots.empty() && none.presets.empty() && none.textures.empty());
    PresetLibrary extra = scan_preset_library({}, s / "t");
    EXPECT_TRUE(extra.presets.empty());
    EXPECT_EQ(extra.textures, (std::vector<fs::path>{s / "t"}));
    // A root may be a preset file itself and is then the one entry.
    EXPECT_EQ(scan_preset_library({file}, std::nullopt).presets, (std::vector<fs::path>{file}));
}

TEST(PresetScan, UnreadableFolderIsSkippedAndTheWalkGoesOn) {
    // Permission bits do not stop root, so the closed folder would be read and the check would
    // fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    Scratch s;
    s.write("lib/closed/hidden.milk");
    s.write("lib/open/seen.milk");
    fs::permissions(s / "lib/closed", fs::perms::none);
    PresetLibrary lib = scan_preset_library({s / "lib"}, std::nullopt);
    // Opened again right after the scan, before the check, because a folder without permissions
    // cannot be listed or emptied when the tree is cleaned up.
    fs::permissions(s / "lib/closed", fs::perms::owner_all);
    EXPECT_EQ(names_below(s, lib.presets), (std::vector<std::string>{"lib/open/seen.milk"}));
}

PresetLibrary library_of(std::vector<fs::path> presets) {
    PresetLibrary lib;
    // Sorted like the result of a scan, so that the positions the deck tests expect do not depend
    // on the order of the arguments.
    std::sort(presets.begin(), presets.end());
    lib.presets = std::move(presets);
    return lib;
}

TEST(RotationDeck, FiltersSelectPositions) {
    // Positions run from 0 for /p/a/1.milk to 4 for /q/5.milk. /p/ab/3.milk at position 2 is there
    // to catch a folder test done on text, where /p/a would match it as well.
    PresetLibrary lib = library_of({"/p/a/1.milk", "/p/a/2.milk", "/p/ab/3.milk", "/p/b/4.milk", "/q/5.milk"});
    struct Case {
        const char* what;
        RotationFilter filter;
        RotationDeck want;
    } cases[] = {
        {"all", RotateAll{}, {0, 1, 2, 3, 4}},
        {"folder is a component prefix, not a text prefix", RotateFolder{"/p/a"}, {0, 1}},
        {"folder with a trailing slash", RotateFolder{"/p/a/"}, {0, 1}},
        {"parent folder", RotateFolder{"/p"}, {0, 1, 2, 3}},
        {"empty folder", RotateFolder{"/none"}, {}},
        {"favourites sorted, unique, unknown skipped",
         RotateFavourites{{"/q/5.milk", "/p/a/1.milk", "/gone.milk", "/q/5.milk"}},
         {0, 4}},
    };
    // build_rotation_deck gives an empty deck when nothing matches; using the whole library
    // instead is left to rotation_deck_with_fallback.
    for (const auto& c : cases) EXPECT_EQ(build_rotation_deck(lib, c.filter), c.want) << c.what;
}

TEST(RotationDeck, EmptyFilteredDeckFallsBackToTheWholeLibrary) {
    PresetLibrary lib = library_of({"/p/1.milk", "/p/2.milk"});
    EXPECT_EQ(rotation_deck_with_fallback(lib, RotateFolder{"/elsewhere"}), (RotationDeck{0, 1}));
    EXPECT_EQ(rotation_deck_with_fallback(lib, RotateFavourites{{"/x.milk"}}), (RotationDeck{0, 1}));
    // Here the filter matches both presets, so the result is the same with or without the
    // fallback.
    EXPECT_EQ(rotation_deck_with_fallback(lib, RotateFolder{"/p"}), (RotationDeck{0, 1}));
    // An empty library leaves nothing to fall back on, so callers must still expect an empty deck.
    EXPECT_TRUE(rotation_deck_with_fallback(PresetLibrary{}, RotateFolder{"/p"}).empty());
}

TEST(AddPresets, OnlyNewExistingPresetFiles) {
    Scratch s;
    fs::path listed = s.write("lib/listed.milk");
    fs::path outside = s.write("fav/outside.MILK");
    fs::path apple = s.write("fav/._outside.milk");
    fs::path store = s.write("fav/.DS_Store");
    fs::path other = s.write("fav/other.txt");
    PresetLibrary lib = scan_preset_library({s / "lib"}, std::nullopt);
    // Two candidates qualify: outside.MILK is added, and listed is already there and must not
    // appear twice. The rest fail on their name, on not existing, or, for fav, on being a folder.
    add_presets_to_library(lib, {outside, apple, store, other, s / "fav/missing.milk", listed, s / "fav"});
    std::vector<fs::path> want = {outside, listed};
    // Adding has to keep the library sorted: fav/outside.MILK belongs before lib/listed.milk
    // although it came later.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(lib.presets, want);
}

}  // namespace
}  // namespace zyv::milkdrop
