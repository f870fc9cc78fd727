// The biography: file names by artist key, when a cached entry answers, what
// is fetched and downloaded, the backgrounds list, the soft companions, and
// every file replaced whole.

#include <QBuffer>
#include <QImage>

#include "services/artists/artist_rig.h"
#include "services/artists/biography.h"

namespace zyv::services::artists::testing {
namespace {

// A minimal Last.fm answer. The test gives the name in its corrected form, so later requests can
// be told from the first, which uses the name as typed.
net::ArtistInfo lastfm_info(std::string name) {
    net::ArtistInfo info;
    info.name = std::move(name);
    info.bio = "A band.";
    info.listeners = 12;
    return info;
}

class Biography : public ::testing::Test {
protected:
    // The name carries stray spaces on purpose, so every test here also passes through the
    // trimming; path() uses the clean name and must still reach the same files.
    base::Result<std::optional<ArtistBiography>> fetch(bool force = false) {
        return fetch_artist_biography("  the band ", force, rig.deps);
    }
    std::filesystem::path path(const std::string& ext) const {
        return rig.folder() / (cache_file_stem("the band") + "." + ext);
    }
    // Seeds the cache without a fetch, so a test can choose the age, the language and which parts
    // are absent.
    void write_entry(const ArtistEntry& e) { write_all(path("json"), encode_entry(e)); }
    ArtistRig rig;
};

TEST(ArtistKeys, NamesThatDifferInCaseOrPunctuationShareTheirFiles) {
    // Pins the stem to a literal value: if its computation changed, files already in an artists
    // folder would no longer be found.
    EXPECT_EQ(cache_file_stem("a"), "af63dc4c8601ec8c");
    // The last name is wrapped in a no-break space and an em space, so trimming has to cover
    // Unicode spaces too.
    for (const char* name : {"A", "a", "  A!  ", "\u00a0a\u2003"})
        EXPECT_EQ(artist_key_text(name), "a") << name;
    // A name made of punctuation alone keeps it; dropping it would leave an empty key shared by
    // all such names.
    EXPECT_EQ(artist_key_text(" !!! "), "!!!");
    ArtistRig rig;
    const auto paths = artist_paths("A!", rig.deps);
    EXPECT_EQ(paths.entry, rig.folder() / "af63dc4c8601ec8c.json");
    // The main fanart has its own file, so the further backgrounds are numbered from 2 and index 2
    // is bg4.
    EXPECT_EQ(paths.more_backgrounds[2], rig.folder() / "af63dc4c8601ec8c.bg4");
    EXPECT_EQ(paths.thumbnail, rig.folder() / "af63dc4c8601ec8c.thumb");
    // Working out the paths must not create the folder.
    EXPECT_FALSE(std::filesystem::exists(rig.folder()));
}

TEST(ArtistEntryAge, CurrentForTheSameLanguageForThirtyDaysWithLinks) {
    struct Case {
        std::string lang, request;
        std::uint64_t age;
        bool links, current;
    };
    // Each row varies one condition. An entry without a language counts as English, so it serves
    // "en" but not "de". Thirty days are 30 * 86400 = 2592000 seconds: at 2591999 the entry is
    // still current, at 2592000 it is not.
    for (const auto& c : std::vector<Case>{{"en", "en", 0, true, true},
                                           {"en", "de", 0, true, false},
                                           {"", "en", 0, true, true},
                                           {"", "de", 0, true, false},
                                           {"de", "de", 2591999, true, true},
                                           {"de", "de", 2592000, true, false},
                                           {"en", "en", 0, false, false}}) {
        ArtistEntry e{1000, c.lang, ArtistInfo{}, std::nullopt};
        // Info that was stored without a links list is out of date whatever its age; an empty list
        // is enough to make it current.
        if (c.links) e.info->links.emplace();
        EXPECT_EQ(entry_current(e, c.request, 1000 + c.age), c.current)
            << c.lang << " " << c.request << " " << c.age << " " << c.links;
    }
    // The links rule applies to stored info only, so an entry that has none is judged by language
    // and age.
    EXPECT_TRUE(
        entry_current(ArtistEntry{1000, "en", std::nullopt, std::nullopt}, "en", 1000 + 10));
    // Fetched at 5000 with the clock at 10: an unsigned subtraction would wrap to a huge age, but
    // the entry must count as current.
    EXPECT_TRUE(entry_current(ArtistEntry{5000, "en", std::nullopt, std::nullopt}, "en",
                              10));  // in the future
    // Without a clock the age is unknown, and the entry is kept rather than fetched again.
    EXPECT_TRUE(
        entry_current(ArtistEntry{0, "en", std::nullopt, std::nullopt}, "en", std::nullopt));
    // Only the primary part of a locale is used, so "en-CA" and "en-US" share an entry.
    EXPECT_EQ(request_language("zh-Hans"), "zh");
    EXPECT_EQ(request_language("de"), "de");
}

TEST_F(Biography, AFreshArtistIsFetchedStoredAndAnsweredFromTheFiles) {
    rig.info = std::optional(lastfm_info("The Band"));
    rig.tracks = std::vector<net::TopTrack>{{"Hit", 9, 4, "u"}};
    net::AudioDbArtist profile;
    profile.country = "CA";
    rig.profile = std::optional(profile);
    rig.picture = std::optional<std::string>("http://img/portrait");
    rig.files["http://img/portrait"] = make_image(40, 20, "PNG");
    auto got = fetch();
    ASSERT_TRUE(got && *got) << (got ? "" : got.error().message);
    // The first request uses the trimmed name as typed, with "en" taken from the locale "en-CA".
    EXPECT_EQ(rig.calls["info the band en"], 1);
    // Later requests use the name as Last.fm corrected it.
    EXPECT_EQ(rig.calls["top The Band 10"], 1);
    EXPECT_EQ(rig.calls["audiodb The Band"], 1);
    EXPECT_EQ(rig.calls["picture The Band"], 1);
    const auto& bio = **got;
    EXPECT_EQ(bio.info.listeners, 12u);
    ASSERT_TRUE(bio.info.top_tracks);
    EXPECT_EQ(bio.info.top_tracks->at(0).name, "Hit");
    EXPECT_EQ(bio.profile.country, "CA");
    ASSERT_TRUE(bio.portrait.image);
    EXPECT_EQ(bio.portrait.image->format, ImageFormat::Png);
    // The picture is 40 x 20, so its aspect is 2.
    EXPECT_FLOAT_EQ(bio.portrait.aspect, 2.0f);
    ASSERT_TRUE(bio.portrait.soft);
    EXPECT_TRUE(bio.backgrounds.empty());
    // The list is complete: without a banner or fanart there is no file or marker for either, and
    // the portrait brings its soft companion with it.
    EXPECT_EQ(rig.files_on_disk(),
              (std::vector<std::string>{cache_file_stem("the band") + ".img",
                                        cache_file_stem("the band") + ".img.soft",
                                        cache_file_stem("the band") + ".json"}));
    auto stored = decode_entry<ArtistEntry>(read_all(path("json")));
    ASSERT_TRUE(stored);
    // The entry is stamped with the rig's clock, which later decides whether it is still current.
    EXPECT_EQ(stored->fetched, 10'000'000u);
    EXPECT_EQ(stored->lang, "en");

    // The second call reads the files alone.
    rig.calls.clear();
    // An empty call map covers the top tracks, profile and portrait as well as the info, as all of
    // them were stored the first time.
    auto again = fetch();
    ASSERT_TRUE(again && *again);
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_EQ((*again)->info, bio.info);
}

TEST_F(Biography, WithTheSwitchOffOnlyTheCacheAnswers) {
    rig.lastfm = false;
    // No entry and no permission to ask is a success without a value, not an error, and nothing is
    // written.
    auto nothing = fetch();
    ASSERT_TRUE(nothing);
    EXPECT_FALSE(*nothing);
    EXPECT_TRUE(rig.files_on_disk().empty());

    // Fetched at second 1, in German and without links, so with the switch on it would be
    // refreshed.
    ArtistEntry old{1, "de", ArtistInfo{.name = "Old"}, std::nullopt};  // stale in every way
    write_entry(old);
    const auto before = read_all(path("json"));
    auto cached = fetch();
    ASSERT_TRUE(cached && *cached);
    EXPECT_EQ((*cached)->info.name, "Old");
    EXPECT_TRUE(rig.calls.empty());
    // An old entry that is served must be left as it was; a rewrite could give it a new time and
    // make it look current.
    EXPECT_EQ(read_all(path("json")), before);
}

TEST_F(Biography, AFailedRefreshKeepsOldFactsButNotAnEmptyEntry) {
    // The clock stands at 10,000,000 and the entries below are from second 1, well past the
    // 2,592,000 seconds allowed, so each fetch attempts a refresh.
    rig.info = base::fail("no connection");
    write_entry(ArtistEntry{1, "en", ArtistInfo{.name = "Old", .links = std::vector<BioLink>{}},
                            ArtistProfile{}});
    auto old = fetch();
    ASSERT_TRUE(old && *old);
    EXPECT_EQ((*old)->info.name, "Old");
    EXPECT_EQ(rig.calls["info"], 1);

    // This entry holds no info to fall back on, so the service's error reaches the caller.
    write_entry(ArtistEntry{1, "en", std::nullopt, std::nullopt});
    auto failed = fetch();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "no connection");
}

TEST_F(Biography, AnUnknownArtistKeepsTheEmptyProfileAndIsNotAskedAgain) {
    rig.info = std::optional(lastfm_info("The Band"));
    ASSERT_TRUE(fetch());
    EXPECT_EQ(rig.calls["audiodb"], 1);
    auto stored = decode_entry<ArtistEntry>(read_all(path("json")));
    // "Asked, nothing known" is stored as an empty profile, which differs from no profile at all;
    // the latter would bring a new request at every fetch.
    ASSERT_TRUE(stored && stored->profile);
    EXPECT_EQ(*stored->profile, ArtistProfile{});
    ASSERT_TRUE(fetch());
    EXPECT_EQ(rig.calls["audiodb"], 1);
    EXPECT_EQ(rig.calls["info"], 1);
    // Top tracks are asked at every call until one request succeeds.
    rig.tracks = base::fail("service returned 500");
    // A current entry that lacks nothing but its top tracks, so the other facts give no reason to
    // ask.
    write_entry(ArtistEntry{rig.now.value(), "en",
                            ArtistInfo{.name = "The Band", .links = std::vector<BioLink>{}},
                            ArtistProfile{}});
    ASSERT_TRUE(fetch());
    ASSERT_TRUE(fetch());
    // One request in the first fetch, whose empty list counted as a success, none in the second,
    // then one for each of the two failures.
    EXPECT_EQ(rig.calls["top"], 3);
}

TEST_F(Biography, FanartsBeyondTheFirstGoToTheFurtherBackgrounds) {
    rig.info = std::optional(lastfm_info("The Band"));
    net::AudioDbArtist p;
    // One main fanart and three further files, bg2 to bg4, make four places, so the fifth address,
    // f4, is not downloaded.
    p.fanart = {"f0", "f1", "f2", "f3", "f4"};
    p.background = "f0";
    p.banner = "f1";  // the same address as a background
    rig.profile = std::optional(p);
    for (const char* a : {"f0", "f1", "f2", "f3", "f4"}) rig.files[a] = make_image(30, 10, "JPG");
    auto got = fetch();
    ASSERT_TRUE(got && *got);
    // The banner f1 comes first, then the main fanart f0, then f1, f2 and f3 into bg2, bg3 and
    // bg4. f1 is downloaded twice because the banner and bg2 are separate files; the repeat is
    // dropped later, when the backgrounds are listed.
    EXPECT_EQ(rig.downloads, (std::vector<std::string>{"f1", "f0", "f1", "f2", "f3"}));
    EXPECT_TRUE(std::filesystem::exists(path("bg4")));
    // f1 is the banner's address: left out; f0, f2, f3 stay in order.
    EXPECT_EQ((*got)->backgrounds.size(), 3u);
    ASSERT_TRUE((*got)->banner.image);
    // Images of 30 x 10 give an aspect of 3.
    EXPECT_FLOAT_EQ((*got)->backgrounds[0].aspect, 3.0f);

    // A missing background is left out, but the main one is still the fanart.
    std::filesystem::remove(path("bg2"));
    std::filesystem::remove(path("bg3"));
    std::filesystem::remove(path("bg4"));
    // With no downloads on offer the removed files cannot come back, so the result has to make do
    // with the fanart still on disk.
    rig.files.clear();
    auto fewer = fetch();
    ASSERT_TRUE(fewer && *fewer);
    EXPECT_EQ((*fewer)->backgrounds.size(), 1u);
    EXPECT_TRUE((*fewer)->fanart);
}

TEST_F(Biography, ASingleFanartGivesNoFurtherBackgroundAndRepeatsAreDropped) {
    rig.info = std::optional(lastfm_info("The Band"));
    net::AudioDbArtist p;
    // The sole fanart is also the main background, so taking it for a further one would download
    // and show the same picture twice.
    p.fanart = {"only"};
    p.background = "only";
    rig.profile = std::optional(p);
    rig.files["only"] = make_image(10, 10, "JPG");
    auto got = fetch();
    ASSERT_TRUE(got && *got);
    EXPECT_EQ(rig.downloads, std::vector<std::string>{"only"});
    EXPECT_FALSE(std::filesystem::exists(path("bg2")));
    EXPECT_EQ((*got)->backgrounds.size(), 1u);
}

TEST_F(Biography, ACorruptImageKeepsItsBytesAndHeaderAspectWithoutASoftCompanion) {
    // Varied pixels keep the PNG data large, so cutting the file in half loses real picture data.
    QImage noise(300, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            noise.setPixel(x, y, qRgb(x * 31 % 256, y * 17 % 256, (x * y) % 256));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    Bytes png(encoded.begin(),
              encoded.begin() + encoded.size() / 2);  // the header survives, the pixels do not
    write_all(path("img"), text_of(png));
    // The entry is current and complete, so the facts need no request and the test is about the
    // damaged file alone.
    write_entry(ArtistEntry{rig.now.value(), "en",
                            ArtistInfo{.name = "The Band",
                                       .links = std::vector<BioLink>{},
                                       .top_tracks = std::vector<TopTrack>{}},
                            ArtistProfile{}});
    auto got = fetch();
    ASSERT_TRUE(got && *got);
    const auto& portrait = (*got)->portrait;
    ASSERT_TRUE(portrait.image);
    // The bytes are handed on exactly as stored, although they cannot be decoded in full.
    EXPECT_EQ(*portrait.image->bytes, png);
    // The size is read from the header, 300 x 100, so the aspect is known without the pixels.
    EXPECT_FLOAT_EQ(portrait.aspect, 3.0f);
    EXPECT_FALSE(portrait.soft);
    // A companion made from a damaged picture would stay on disk and be used later, so none may be
    // written.
    EXPECT_FALSE(std::filesystem::exists(path("img.soft")));
}

TEST(SoftImage, APaletteImageKeepsItsColours) {
    // Banners and logos are often stored with a colour table, as this 1600 x 900
    // PNG of one blue (1-bit, a palette of one entry); the blur must not turn
    // their colour into its grey.
    const Bytes png{
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x06, 0x40, 0x00, 0x00, 0x03, 0x84, 0x01, 0x03, 0x00, 0x00, 0x00, 0xc3,
        0x83, 0x6f, 0xe1, 0x00, 0x00, 0x00, 0x03, 0x50, 0x4c, 0x54, 0x45, 0x30, 0x50, 0xc0, 0xa2,
        0xce, 0x47, 0xae, 0x00, 0x00, 0x00, 0xc6, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0xed, 0xc1,
        0x81, 0x00, 0x00, 0x00, 0x00, 0xc3, 0xa0, 0xf9, 0x53, 0x5f, 0xe1, 0x00, 0x55, 0x01, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf0, 0x1a, 0xc2, 0xc2, 0x00, 0x01, 0x14,
        0x39, 0x8f, 0x2d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const auto soft = make_soft_image(png);
    ASSERT_TRUE(soft);
    QImage got;
    ASSERT_TRUE(got.loadFromData(soft->data(), int(soft->size())));
    // The soft image is 32 wide and keeps the shape: 1600 / 32 = 50 and 900 / 50 = 18.
    EXPECT_EQ(got.size(), QSize(32, 18));
    // The centre pixel is furthest from the edges, where blurring could have an effect of its own.
    const QColor middle = got.pixelColor(16, 9);
    // A grey result has three equal channels and could not meet these values; the margin of 2
    // leaves room for rounding.
    EXPECT_NEAR(middle.red(), 0x30, 2);
    EXPECT_NEAR(middle.green(), 0x50, 2);
    EXPECT_NEAR(middle.blue(), 0xc0, 2);
}

TEST_F(Biography, AnEmptyPictureMarksNoPortraitUntilForced) {
    // A file of zero length is a stored answer, "this artist has no portrait", and differs from a
    // missing file, which would lead to a request.
    write_all(path("img"), "");
    write_entry(ArtistEntry{rig.now.value(), "en",
                            ArtistInfo{.name = "The Band",
                                       .links = std::vector<BioLink>{},
                                       .top_tracks = std::vector<TopTrack>{}},
                            ArtistProfile{}});
    // A portrait is on offer, so its absence from the first result shows that the marker was
    // obeyed and not that nothing was found.
    rig.picture = std::optional<std::string>("http://img/p");
    rig.files["http://img/p"] = make_image(20, 20, "JPG");
    auto got = fetch();
    ASSERT_TRUE(got && *got);
    EXPECT_FALSE((*got)->portrait.image);
    EXPECT_EQ(rig.calls["picture"], 0);

    // Forced, everything is fetched and downloaded again; soft companions stay.
    write_all(path("img.soft"), "kept");
    rig.info = std::optional(lastfm_info("The Band"));
    auto forced = fetch(true);
    ASSERT_TRUE(forced && *forced);
    // The unforced fetch asked for nothing, so a count of one for each service belongs entirely to
    // the forced fetch, even though the entry was current.
    EXPECT_EQ(rig.calls["info"], 1);
    EXPECT_EQ(rig.calls["top"], 1);
    EXPECT_EQ(rig.calls["audiodb"], 1);
    EXPECT_EQ(rig.calls["picture"], 1);
    ASSERT_TRUE((*forced)->portrait.image);
    EXPECT_EQ(read_all(path("img.soft")), "kept");
}

TEST_F(Biography, EmptyNamesTouchNothingAndNoFileIsLeftHalfWritten) {
    // Nothing is left after trimming, so the answer is a success without a value, given before any
    // service is asked.
    auto empty = fetch_artist_biography(" \t ", false, rig.deps);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(*empty);
    EXPECT_TRUE(rig.calls.empty());

    rig.info = std::optional(lastfm_info("The Band"));
    rig.picture = std::optional<std::string>("http://img/p");
    rig.files["http://img/p"] = make_image(20, 20, "JPG");
    // This fetch writes both an entry and a picture, so the search for leftovers covers more than
    // one kind of file.
    ASSERT_TRUE(fetch());
    // Every write went through a temporary file renamed over its target.
    for (const auto& name : rig.files_on_disk())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

}  // namespace
}  // namespace zyv::services::artists::testing
