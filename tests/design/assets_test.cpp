/*
 * Checks the table of compiled-in assets and the functions built on it: lookup by path, loading,
 * listing, plugin icons and workspace previews. Lookup tests read the table directly, while
 * loading and listing tests also pass a fake fallback that counts its loads and can be told to
 * fail. Pictures are decoded with QImage so that their size and single pixels can be checked.
 * Registered plugin icons are state shared by the whole process, so the tests register them under
 * different names and do not depend on the order in which they run.
 */
#include "design/assets/assets.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>
#include <string>
#include <thread>

namespace zyv::design {
namespace {

std::string text_of(std::span<const std::uint8_t> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class FakeFallback : public AssetFallback {
public:
    // Mutable because load() is const in the interface. The count lets a test show that the
    // fallback was not asked at all.
    mutable int loads = 0;
    bool fail_list = false;
    base::Result<std::optional<AssetData>> load(std::string_view path) const override {
        ++loads;
        if (path == "kit/check.svg") {
            AssetData d;
            d.owned = {'<', 's', 'v', 'g', '>'};
            // Marks the bytes as held by this object and not by the compiled table, so that
            // bytes() gives the contents of `owned`.
            d.is_owned = true;
            return std::optional<AssetData>(d);
        }
        if (path == "kit/broken.svg") return base::fail("kit source failed");
        // An empty optional inside a successful result means "not here". It is asset_load that
        // turns this into its own "could not find asset" error.
        return std::optional<AssetData>();
    }
    base::Result<std::vector<std::string>> list(std::string_view prefix) const override {
        if (fail_list) return base::fail("kit listing failed");
        std::vector<std::string> out;
        // The listed name must begin with the prefix, not the other way round: "" and "disc/"
        // match, "icons/" does not.
        if (std::string_view("disc/kit.png").starts_with(prefix)) out.emplace_back("disc/kit.png");
        return out;
    }
};

TEST(Assets, TableIsSortedAndHoldsTheIconsLogoAndDiscs) {
    // The loop starts at 1 and compares each path with the one before it. Strictly less also rules
    // out a path that appears twice.
    const auto table = embedded_assets();
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].path, table[i].path) << table[i].path;
    std::size_t icons = 0;
    for (const auto& a : table) {
        EXPECT_FALSE(a.bytes.empty()) << a.path;
        if (!a.path.starts_with("icons/")) continue;
        ++icons;
        const std::string svg = text_of(a.bytes);
        EXPECT_TRUE(a.path.ends_with(".svg")) << a.path;
        // The icons share one 24 by 24 grid, and currentColor lets an icon take the colour it is
        // drawn in instead of a fixed one.
        EXPECT_NE(svg.find("viewBox=\"0 0 24 24\""), std::string::npos) << a.path;
        EXPECT_NE(svg.find("currentColor"), std::string::npos) << a.path;
    }
    // A new icon changes this count and the total below: 115 icons, the logo, the tray picture, 2
    // discs and 8 × 3 workspace files make 143.
    EXPECT_EQ(icons, 115u);
    // Icons, logo, the tray picture and discs, then eight workspace packages
    // with two previews each.
    EXPECT_EQ(table.size(), 143u);
    for (const char* path :
         {"app/zyv-music.svg", "disc/cd.png", "disc/vinyl.png", "icons/heart-filled.svg",
          "icons/window-close.svg", "icons/activity.svg", "icons/waves.svg", "icons/plus.svg"})
        EXPECT_NE(embedded_asset(path), nullptr) << path;
}

TEST(Assets, EveryBuiltInPackageHasADarkAndALightPreview) {
    const auto packages = list_workspace_assets();
    ASSERT_EQ(packages.size(), 8u);
    for (const auto& [stem, bytes] : packages) {
        EXPECT_FALSE(bytes.empty()) << stem;
        // Filled in the order of the loop below: index 0 is the dark picture and index 1 the light
        // one, which the brightness check relies on.
        std::vector<QImage> modes;
        for (bool light : {false, true}) {
            const auto path = workspace_preview_asset(stem, light);
            ASSERT_TRUE(path) << stem;
            EXPECT_EQ(*path, "workspaces/" + stem + (light ? "_Light.png" : "_Dark.png"));
            const EmbeddedAsset* a = embedded_asset(*path);
            ASSERT_NE(a, nullptr) << *path;
            QImage image;
            ASSERT_TRUE(
                image.loadFromData(a->bytes.data(), static_cast<int>(a->bytes.size()), "PNG"));
            EXPECT_EQ(image.size(), QSize(1416, 850)) << *path;
            modes.push_back(image);
        }
        // Each mode is drawn in its own palette.
        EXPECT_NE(modes[0], modes[1]) << stem;
        // Compares the brightness of one pixel near the top left corner. Together with the path
        // check this catches a pair whose files were swapped, which the inequality above would let
        // through.
        EXPECT_LT(qGray(modes[0].pixel(8, 8)), qGray(modes[1].pixel(8, 8))) << stem;
    }
    EXPECT_FALSE(workspace_preview_asset("Nothing", false));
}

TEST(Assets, LookupNormalisesBackslashesOnly) {
    const EmbeddedAsset* music = embedded_asset("icons/music.svg");
    ASSERT_NE(music, nullptr);
    // The same pointer is expected, so the changed spelling finds the very same table entry. Case,
    // a leading slash and a missing extension are not corrected, and an empty path finds nothing.
    EXPECT_EQ(embedded_asset("icons\\music.svg"), music);
    EXPECT_EQ(embedded_asset("Icons/music.svg"), nullptr);
    EXPECT_EQ(embedded_asset("/icons/music.svg"), nullptr);
    EXPECT_EQ(embedded_asset("icons/music"), nullptr);
    EXPECT_EQ(embedded_asset(""), nullptr);
}

TEST(Assets, DiscPicturesDecodeAtTheirSize) {
    for (const char* path : {"disc/cd.png", "disc/vinyl.png"}) {
        const EmbeddedAsset* a = embedded_asset(path);
        ASSERT_NE(a, nullptr);
        QImage image;
        ASSERT_TRUE(image.loadFromData(a->bytes.data(), static_cast<int>(a->bytes.size()), "PNG"));
        EXPECT_EQ(image.width(), 1024);
        EXPECT_EQ(image.height(), 1024);
        EXPECT_TRUE(image.hasAlphaChannel());
        // The centre is see-through on both, and so is the outside.
        EXPECT_EQ(qAlpha(image.pixel(512, 512)), 0) << path;
        EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0) << path;
        EXPECT_EQ(asset_aspect_ratio(path), std::optional<float>(1.0f));
    }
    // The CD lets the cover show through its data area (0.41 of the radius
    // here) and has a bright rim; the record is opaque past its label window.
    auto pixel = [](const char* path, int x, int y) {
        const EmbeddedAsset* a = embedded_asset(path);
        QImage image;
        image.loadFromData(a->bytes.data(), static_cast<int>(a->bytes.size()), "PNG");
        return image.pixel(x, y);
    };
    // y = 300 lies 212 pixels above the centre, and 212 / 512 is about 0.41 of the radius. An
    // alpha from 10 to 52 out of 255 is roughly 4 to 20 percent: faint, but not fully clear.
    const int data = qAlpha(pixel("disc/cd.png", 512, 300));
    EXPECT_GE(data, 10);
    EXPECT_LE(data, 52);
    // 500 of 512 pixels from the centre, about 0.98 of the radius, is on the rim.
    EXPECT_GT(qAlpha(pixel("disc/cd.png", 512, 512 - 500)), 200);
    // 150 pixels from the centre is about 0.29 of the radius, inside the window; the point used
    // for the CD, at 0.41, is already on the opaque dark part of the record.
    EXPECT_EQ(qAlpha(pixel("disc/vinyl.png", 512, 512 - 150)), 0) << "the label window";
    EXPECT_EQ(qAlpha(pixel("disc/vinyl.png", 512, 300)), 255);
    EXPECT_LE(qRed(pixel("disc/vinyl.png", 512, 300)), 40);
    // Both a vector picture and an unknown path give no ratio, so a caller cannot tell the two
    // apart from this result.
    EXPECT_FALSE(asset_aspect_ratio("app/zyv-music.svg").has_value());
    EXPECT_FALSE(asset_aspect_ratio("disc/none.png").has_value());
}

// Follows a path through the sources one after another: the empty path, the compiled table, the
// registered plugin icons, and then the fallback. Each block shows which source gives the answer
// and whether a miss is an empty result or an error.
TEST(Assets, LoadOrder) {
    FakeFallback kit;
    {
        // An empty path is a success without an asset, not an error.
        auto r = asset_load("", &kit);
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->has_value());
    }
    {
        // Compiled bytes are served without a copy.
        auto r = asset_load("icons\\play.svg", &kit);
        ASSERT_TRUE(r.has_value() && r->has_value());
        EXPECT_FALSE((*r)->is_owned);
        // The data pointer equals that of the table entry, so the bytes were not copied. The
        // backslash in the request is corrected here just as in a plain lookup.
        EXPECT_EQ((*r)->bytes().data(), embedded_asset("icons/play.svg")->bytes.data());
    }
    {
        // A path below plugin-icons/ that was never registered ends here with an empty result and
        // is not handed to the fallback.
        auto r = asset_load("plugin-icons/never-registered-0.svg", &kit);
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->has_value());
    }
    // Must stand before the kit/ requests below, which do reach the fallback and raise the count.
    EXPECT_EQ(kit.loads, 0);
    {
        auto r = asset_load("kit/check.svg", &kit);
        ASSERT_TRUE(r.has_value() && r->has_value());
        EXPECT_EQ(text_of((*r)->bytes()), "<svg>");
    }
    {
        // Here the fallback answered "not here", and for an ordinary path that becomes an error
        // naming the path.
        auto r = asset_load("kit/missing.svg", &kit);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error().message, "could not find asset at path \"kit/missing.svg\"");
    }
    {
        // A failure of the fallback is passed on with its own message and is not replaced by
        // "could not find".
        auto r = asset_load("kit/broken.svg", &kit);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error().message, "kit source failed");
    }
    {
        // Without a fallback, the path that was served above ends in the same error as a missing
        // one.
        auto r = asset_load("kit/check.svg", nullptr);
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error().message, "could not find asset at path \"kit/check.svg\"");
    }
}

TEST(Assets, ListingJoinsTheFallbackAndPassesItsError) {
    FakeFallback kit;
    // Registered first, so that the check below for absent plugin icons has at least one to find
    // even when this test runs alone.
    register_plugin_icon("listing", "t", "<svg/>");
    auto discs = asset_list("disc/", &kit);
    ASSERT_TRUE(discs.has_value());
    // Names from the fallback are added after the compiled ones and not sorted in: "disc/kit.png"
    // comes last although it would sort before "disc/vinyl.png".
    EXPECT_EQ(*discs, (std::vector<std::string>{"disc/cd.png", "disc/vinyl.png", "disc/kit.png"}));
    auto all = asset_list("", nullptr);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->size(), embedded_assets().size());
    for (const auto& p : *all) EXPECT_FALSE(p.starts_with("plugin-icons/"));
    // An error from the fallback fails the whole listing, although compiled icons match the
    // prefix; no partial list is returned.
    kit.fail_list = true;
    auto failed = asset_list("icons/", &kit);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().message, "kit listing failed");
}

TEST(Assets, PluginIconsKeepTheFirstRegistration) {
    struct Case {
        std::string tag;
        std::string key;
    };
    // The key holds at most 16 bytes of the tag, as long as the cut does not split a character. A
    // tag of 20 letters loses its last four, and tags of 16 or fewer bytes are used whole.
    const Case cases[] = {
        {"abcdefghijklmnopqrst", "plugin-icons/p.one-abcdefghijklmnop.svg"},
        {"abcdefghijklmnop", "plugin-icons/p.one-abcdefghijklmnop.svg"},
        {"short", "plugin-icons/p.one-short.svg"},
        // The 17th byte is inside "é": the whole tag is kept.
        {"abcdefghijklmno\xc3\xa9xyz", "plugin-icons/p.one-abcdefghijklmno\xc3\xa9xyz.svg"},
        // The 17th byte starts "é": cut before it.
        {"abcdefghijklmnop\xc3\xa9", "plugin-icons/p.one-abcdefghijklmnop.svg"},
    };
    for (const auto& c : cases) EXPECT_EQ(register_plugin_icon("p.one", c.tag, "<svg/>"), c.key);

    // The key is made from the name and the tag, not from the picture. A second registration
    // returns the same key and its bytes are ignored, so a changed icon needs a new tag to be
    // seen.
    const std::string key = register_plugin_icon("p.two.action.go", "v1", "<svg>first</svg>");
    EXPECT_EQ(register_plugin_icon("p.two.action.go", "v1", "<svg>second</svg>"), key);
    auto r = asset_load(key, nullptr);
    ASSERT_TRUE(r.has_value() && r->has_value());
    EXPECT_TRUE((*r)->is_owned);
    EXPECT_EQ(text_of((*r)->bytes()), "<svg>first</svg>");

    std::vector<std::thread> threads;
    std::set<std::string> keys;
    std::mutex m;
    // Eight threads register different pictures under one name and tag. The lock covers only the
    // set of keys, so the registrations themselves are free to overlap.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            const auto k =
                register_plugin_icon("race", "t", "<svg>" + std::to_string(i) + "</svg>");
            std::lock_guard lock(m);
            keys.insert(k);
        });
    // All threads must be joined before `keys` is read without the lock.
    for (auto& t : threads) t.join();
    EXPECT_EQ(keys.size(), 1u);
}

TEST(Assets, WorkspaceHelpersAndDesktopPaths) {
    EXPECT_EQ(workspace_preview_asset("Default", true), "workspaces/Default_Light.png");
    EXPECT_FALSE(workspace_preview_asset("Nothing", false).has_value());
    std::vector<std::string> stems;
    for (const auto& [stem, bytes] : list_workspace_assets()) stems.push_back(stem);
    // The stems come in the sorted order of the table, without folder or extension, and this is
    // the form that workspace_preview_asset expects.
    EXPECT_EQ(stems, (std::vector<std::string>{"Critters", "Default", "Dentreck", "Diffuse",
                                               "Llama", "Metro", "Phosphor", "Vinylux"}));
    // Both paths are appended to the data folder that is passed in, here given without a trailing
    // slash.
    EXPECT_EQ(desktop_icon_path("/home/u/.local/share"),
              "/home/u/.local/share/icons/hicolor/scalable/apps/com.quellmarrow.zyv.svg");
    EXPECT_EQ(desktop_entry_path("/x"), "/x/applications/com.quellmarrow.zyv.desktop");
}

}  // namespace
}  // namespace zyv::design
