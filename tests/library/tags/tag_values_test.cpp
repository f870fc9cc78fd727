// Rating conventions, value parsers, edit texts and the frozen key tables.

#include <gtest/gtest.h>

#include <cmath>

#include "base/ascii.h"
#include "library/genre/genre_split.h"
#include "library/tags/edit_values.h"
#include "library/tags/field_mapping.h"
#include "library/tags/generic_tag.h"
#include "library/tags/item_keys.h"
#include "library/tags/listings.h"
#include "library/tags/ratings.h"
#include "library/tags/read_values.h"
#include "library/tags/text_parse.h"
#include "support/comma_locale.h"

namespace zyv::library {
namespace {

using Opt8 = std::optional<std::uint8_t>;

// Builds a frame view that carries a rating byte and nothing else. The kind tells the reader which
// fields to look at, so description and value stay at their defaults.
Id3v2FrameView popm(std::uint8_t b) {
    Id3v2FrameView f;
    f.kind = Id3v2FrameView::Popularimeter;
    f.rating = b;
    return f;
}
// Builds a user text frame. Both strings are taken by value and moved in, so string literals and
// temporaries can be passed freely.
Id3v2FrameView txxx(std::string d, std::string v) {
    Id3v2FrameView f;
    f.kind = Id3v2FrameView::UserText;
    f.description = std::move(d);
    f.value = std::move(v);
    return f;
}

// Pins both edges of each byte range: 1 is 20, 2 to 64 is 40, 65 to 128 is 60, 129 to 196 is 80
// and 197 to 255 is 100. A byte of 0 gives a rating of 0, not an absent one.
TEST(Ratings, PopmByteTableAndFrameOrder) {
    const std::pair<int, int> table[] = {{0, 0},    {1, 20},   {2, 40},   {64, 40},   {65, 60},
                                         {128, 60}, {129, 80}, {196, 80}, {197, 100}, {255, 100}};
    for (auto [b, r] : table) {
        const Id3v2FrameView f[] = {popm(static_cast<std::uint8_t>(b))};
        EXPECT_EQ(id3v2_rating(f), Opt8(static_cast<std::uint8_t>(r))) << b;
    }
    // With two popularimeter frames the first in file order decides: 255 gives 100 and the later 1
    // is not looked at.
    const Id3v2FrameView two[] = {popm(255), popm(1)};
    EXPECT_EQ(id3v2_rating(two), Opt8(100));
    // An FMPS_Rating text wins over the byte even when it comes later: 0.4 gives 40, although 255
    // alone would give 100.
    const Id3v2FrameView fmps_after[] = {popm(255), txxx("FMPS_Rating", "0.4")};
    EXPECT_EQ(id3v2_rating(fmps_after), Opt8(40));
    // A value above 1 is not clamped to 100. It is passed over, and the byte 128 behind it gives
    // 60.
    const Id3v2FrameView bad_fmps[] = {txxx("fmps_rating", "1.5"), popm(128)};
    EXPECT_EQ(id3v2_rating(bad_fmps), Opt8(60));
    // The description has to match as a whole. A longer name that merely starts with FMPS_Rating
    // gives no rating at all, which differs from a rating of 0.
    const Id3v2FrameView other_desc[] = {txxx("FMPS_Rating_User", "0.4")};
    EXPECT_EQ(id3v2_rating(other_desc), std::nullopt);
}

TEST(Ratings, WrittenStarBytesReadBackAsStars) {
    // N stars are stored as the byte the reader maps back to 20 * N.
    for (int n = 1; n <= 5; ++n) {
        // Ties the writer's table to the reader's: the byte for four stars is 196, which reads as
        // 80. Changing one table without the other breaks this.
        const Id3v2FrameView f[] = {popm(popm_byte_for_stars(n))};
        EXPECT_EQ(id3v2_rating(f), Opt8(static_cast<std::uint8_t>(20 * n))) << n;
    }
}

TEST(Ratings, VorbisComments) {
    // Each case is a comment list and the rating expected from it. Whole numbers up to 5 count as
    // stars, so 3 gives 60, while 7 is already a percentage and stays 7. 200 is capped to 100 but
    // 300 is refused. The piped form needs both bars and a star count between them. FMPS_RATING is
    // a fraction that rounds half up, so 0.125 gives 13; it beats RATING in either order unless it
    // is out of range.
    struct Case {
        VorbisComments c;
        Opt8 want;
    } cases[] = {
        {{{"RATING", "0"}, {"RATING", "5"}}, 0},
        {{{"RATING", "abc"}, {"RATING", "3"}}, 60},
        {{{"RATING:someone", "4"}}, 80},
        {{{"RATING_X", "4"}}, std::nullopt},
        {{{"RATINGS", "4"}}, std::nullopt},
        {{{"RATING", "x|4|y"}}, 80},
        {{{"RATING", "x|9|y"}}, std::nullopt},
        {{{"RATING", "x|4"}}, std::nullopt},
        {{{"RATING", "+3"}}, 60},
        {{{"RATING", "-3"}}, std::nullopt},
        {{{"RATING", "7"}}, 7},
        {{{"RATING", "100"}}, 100},
        {{{"RATING", "200"}}, 100},
        {{{"RATING", "300"}}, std::nullopt},
        {{{"FMPS_RATING", "0.5"}}, 50},
        {{{"FMPS_RATING", "0.125"}}, 13},
        {{{"RATING", "2"}, {"FMPS_RATING", "0.9"}}, 90},
        {{{"FMPS_RATING", "-0.1"}, {"RATING", "2"}}, 40},
        {{{"FMPS_RATING", "1.01"}, {"RATING", "2"}}, 40},
        // Too small for a float reads as zero; too large stays refused.
        {{{"FMPS_RATING", "1e-50"}, {"RATING", "2"}}, 0},
        {{{"FMPS_RATING", "-1e-50"}, {"RATING", "2"}}, 0},
        {{{"FMPS_RATING", "1e50"}, {"RATING", "2"}}, 40},
    };
    // The failure text shows just the first comment of a case, which is enough to find its row.
    for (const auto& c : cases)
        EXPECT_EQ(comment_rating(c.c), c.want) << c.c.front().first << "=" << c.c.front().second;
}

// The kind of data decides, not the atom's name: text 0.8 gives 80 even under a foreign owner,
// while an integer under the same name is ignored.
TEST(Ratings, Mp4FreeformOnlyText) {
    Mp4Atom text{{true, "", "org.example", "FMPS_Rating"}, {{Mp4Data::Utf8, "0.8", 0}}};
    Mp4Atom number{{true, "", "com.apple.iTunes", "FMPS_Rating"}, {{Mp4Data::SignedInt, "", 1}}};
    EXPECT_EQ(mp4_rating(std::vector{text}), Opt8(80));
    EXPECT_EQ(mp4_rating(std::vector{number}), std::nullopt);
}

// The text is multiplied by ten and rounded: 7.5 gives 75, and 4.04 becomes 40.4 and then 40.
// Spaces around the number are allowed. Above 10 the value is refused instead of capped, and one
// too small for a float counts as 0.
TEST(Ratings, TenScale) {
    EXPECT_EQ(rating_from_ten_scale("7.5"), Opt8(75));
    EXPECT_EQ(rating_from_ten_scale("4.04"), Opt8(40));
    EXPECT_EQ(rating_from_ten_scale(" 10 "), Opt8(100));
    EXPECT_EQ(rating_from_ten_scale("10.5"), std::nullopt);
    EXPECT_EQ(rating_from_ten_scale("abc"), std::nullopt);
    EXPECT_EQ(rating_from_ten_scale("1e-50"), Opt8(0));
    EXPECT_EQ(rating_from_ten_scale("1e50"), std::nullopt);
}

TEST(ReadValues, GainsPeaksR128AndTempo) {
    EXPECT_FLOAT_EQ(*parse_gain_text("-6.50 dB"), -6.5f);
    EXPECT_FLOAT_EQ(*parse_gain_text("+1.20dB"), 1.2f);
    // A decimal comma makes the whole text invalid. Stopping at the comma would give -6, a
    // plausible but wrong gain.
    EXPECT_EQ(parse_gain_text("-6,50 dB"), std::nullopt);
    EXPECT_EQ(parse_gain_text("dB -6"), std::nullopt);
    // The text is a whole number of 1/256 dB, and 5 dB is added for the different reference level:
    // -1280 / 256 + 5 is 0, and 512 / 256 + 5 is 7.
    EXPECT_FLOAT_EQ(*r128_to_replaygain("-1280"), 0.0f);
    EXPECT_FLOAT_EQ(*r128_to_replaygain("512"), 7.0f);
    // Empty text, a sign without digits, trailing letters and a number too large to hold must each
    // give no value, not 0, since 0 would turn into a gain of 5 dB.
    for (const char* bad : {"", "+", "-", "12a", "99999999999"})
        EXPECT_EQ(r128_to_replaygain(bad), std::nullopt) << bad;

    GenericTag t;
    // The four values are judged one by one: a peak of 0 counts as absent and the album gain with
    // a comma is dropped, yet the track gain and album peak beside them survive.
    t.push(ItemKey::ReplayGainTrackGain, "-7.23 dB");
    t.push(ItemKey::ReplayGainTrackPeak, "0");
    t.push(ItemKey::ReplayGainAlbumGain, "-7,23 dB");
    t.push(ItemKey::ReplayGainAlbumPeak, "1.05");
    const TagGains g = replaygain_from_tag(t);
    EXPECT_FLOAT_EQ(*g.track_gain, -7.23f);
    EXPECT_EQ(g.track_peak, std::nullopt);
    EXPECT_EQ(g.album_gain, std::nullopt);
    EXPECT_FLOAT_EQ(*g.album_peak, 1.05f);

    GenericTag bpm;
    // An unusable 20 in IntegerBpm must not hide the good Bpm value in the same tag.
    bpm.push(ItemKey::IntegerBpm, "20");
    bpm.push(ItemKey::Bpm, "120");
    EXPECT_FLOAT_EQ(*bpm_from_tag(bpm), 120.0f);
    // Tempos outside the accepted range are dropped. 35 and 301 lie just beyond its ends as far as
    // these cases pin them.
    for (const char* v : {"35", "301"}) {
        GenericTag b;
        b.push(ItemKey::Bpm, v);
        EXPECT_EQ(bpm_from_tag(b), std::nullopt) << v;
    }
    GenericTag half;
    // Bpm keeps its fraction; reading it as a whole number would lose the half beat.
    half.push(ItemKey::Bpm, "128.5");
    EXPECT_FLOAT_EQ(*bpm_from_tag(half), 128.5f);
}

TEST(ReadValues, DatesAndGenres) {
    // The year is taken from the start of the text, whatever date or time follows. It is not
    // searched for further in, so "c. 1999" has none.
    EXPECT_EQ(date_year("1999"), std::optional<std::uint16_t>(1999));
    EXPECT_EQ(date_year("1999-05-01"), std::optional<std::uint16_t>(1999));
    EXPECT_EQ(date_year("1999-05-01T20:00:00"), std::optional<std::uint16_t>(1999));
    EXPECT_EQ(date_year("c. 1999"), std::nullopt);

    GenericTag t;
    t.push(ItemKey::Genre, "Rock; Pop");
    t.push(ItemKey::Genre, "Jazz");
    // The switch stays set after the call and changes later results, so a test that depends on it
    // has to set it first. Even when off, several Genre items are joined with "; ".
    set_split_genre_compounds(false);
    EXPECT_EQ(tag_genre_text(t), "Rock; Pop; Jazz");
    GenericTag c;
    // The same tag is read under both settings: whole while compounds are kept, then cut at the
    // slash and the comma once splitting is on.
    c.push(ItemKey::Genre, "Rock/Pop, Jazz");
    EXPECT_EQ(tag_genre_text(c), "Rock/Pop, Jazz");
    set_split_genre_compounds(true);
    EXPECT_EQ(tag_genre_text(c), "Rock; Pop; Jazz");
}

TEST(EditValues, GainTextsTakeAPointUnderACommaDecimalLocale) {
    // The program runs under the user's LC_NUMERIC; readers of the tag want a point.
    const zyv::test::CommaLocale comma;
    // A machine without such a locale cannot show the problem, so the test is skipped there
    // instead of passing without having checked anything.
    if (!comma) GTEST_SKIP() << "no decimal-comma locale";
    // The edits come in a fixed order: track gain, track peak, album gain, album peak. Gains carry
    // a sign, two decimals and the unit; peaks have six decimals and no unit.
    const auto e = replaygain_edits(-6.5f, 0.988525f, 1.25f, 1.0f);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].value, std::optional<std::string>("-6.50 dB")) << comma.name();
    EXPECT_EQ(e[1].value, std::optional<std::string>("0.988525")) << comma.name();
    EXPECT_EQ(e[2].value, std::optional<std::string>("+1.25 dB")) << comma.name();
    EXPECT_EQ(e[3].value, std::optional<std::string>("1.000000")) << comma.name();
}

TEST(EditValues, TextForms) {
    // There are four edits even when values are missing. A missing value, or one that is not a
    // number, becomes an edit without value, which the writer takes as a removal.
    const auto e = replaygain_edits(-6.5f, std::nullopt, std::nullopt, NAN);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].value, std::optional<std::string>("-6.50 dB"));
    EXPECT_EQ(e[1].value, std::nullopt);
    EXPECT_EQ(e[3].value, std::nullopt);
    EXPECT_EQ(e[3].field.gain, GainField::AlbumPeak);
    // A gain of zero still gets a plus sign, so the text has the same shape for each number.
    EXPECT_EQ(replaygain_edits(0.0f, 1.2345678f, 1.5f, 1.0f)[0].value,
              std::optional<std::string>("+0.00 dB"));
    EXPECT_EQ(replaygain_edits(0.0f, 1.2345678f, 1.5f, 1.0f)[1].value,
              std::optional<std::string>("1.234568"));
    EXPECT_EQ(replaygain_edits(0.0f, 1.2345678f, 1.5f, 1.0f)[2].value,
              std::optional<std::string>("+1.50 dB"));

    // The rating is divided by 20 and rounded half up: 29 is 1.45 and gives 1, 30 is 1.5 and gives
    // 2, 89 is 4.45 and gives 4. A rating of 0 is lifted to one star.
    const std::pair<int, const char*> stars[] = {{0, "|1|0"},  {29, "|1|0"}, {30, "|2|0"},
                                                 {50, "|3|0"}, {89, "|4|0"}, {100, "|5|0"}};
    for (auto [r, s] : stars) EXPECT_EQ(rating_stars_text(static_cast<std::uint8_t>(r)), s);
    // A whole result drops its decimal part, so 40 gives "4" and not "4.0", while 7 keeps the
    // leading zero of "0.7".
    const std::pair<int, const char*> tenths[] = {
        {45, "4.5"}, {40, "4"}, {100, "10"}, {7, "0.7"}, {0, "0"}};
    for (auto [v, s] : tenths) EXPECT_EQ(tenths_to_string(static_cast<std::uint8_t>(v)), s);

    set_split_genre_compounds(true);
    EXPECT_EQ(join_genres("Rock ; Pop"), "Rock; Pop");
    EXPECT_EQ(join_genres(""), "");
}

// Latin-1 and UTF-8 both ways; a text only Latin-1 can hold converts back,
// anything else (a character past U+00FF, a broken sequence) does not.
TEST(EditValues, Latin1Texts) {
    // Each Latin-1 byte is the code point of the same number, so \xe9 becomes U+00E9, two bytes in
    // UTF-8. The range is tested up to its last value, \xff.
    EXPECT_EQ(latin1_to_text("\xe9t\xe9 \xff"), "\u00e9t\u00e9 \u00ff");
    EXPECT_EQ(latin1_to_text(""), "");
    EXPECT_EQ(utf8_to_latin1("\u00e9t\u00e9 \u00ff"), "\xe9t\xe9 \xff");
    // In turn: a character past U+00FF, a lead byte without its continuation, a sequence cut off
    // at the end, and an overlong form. One bad spot refuses the whole text.
    for (const char* text : {"\u20ac", "\xc2\x41", "\xc3", "\xc1\xbf"})
        EXPECT_EQ(utf8_to_latin1(text), std::nullopt) << text;
}

TEST(EditValues, UnknownEditsSetKnownId3Items) {
    GenericTag t;
    TagEdit a, b;
    a.field.kind = b.field.kind = TagFieldKind::Unknown;
    // The lower-case spelling has to find the TKEY frame's item. Both edits then hit that item,
    // and the later value replaces the earlier one instead of joining it.
    a.field.key = b.field.key = "tkey";
    a.value = "5A";
    b.value = "6B";
    const TagEdit edits[] = {a, b};
    apply_unknown_edits(t, edits);
    EXPECT_EQ(t.first_text(ItemKey::InitialKey), std::optional<std::string>("6B"));
}

// These names appear in the message of a failed write check, such as TrackNo read back None, so
// their exact form matters. Quotes inside a value are escaped to keep its end visible.
TEST(EditValues, VerificationNames) {
    TagField rg;
    rg.kind = TagFieldKind::ReplayGain;
    rg.gain = GainField::TrackDb;
    EXPECT_EQ(field_debug_name(rg), "ReplayGain(TrackDb)");
    TagField c;
    c.kind = TagFieldKind::Custom;
    c.key = "FMPS_Rating";
    EXPECT_EQ(field_debug_name(c), "Custom(\"FMPS_Rating\")");
    EXPECT_EQ(debug_text(std::string("a\"b")), "Some(\"a\\\"b\")");
    EXPECT_EQ(debug_text(std::nullopt), "None");
}

// The key tables the writer and the readers share, frozen here: the
// native keys of every field the tag editor shows, in each format.
TEST(KeyTables, FieldItemsHaveTheirNativeKeys) {
    struct Row {
        ItemKey item;
        // A null key means the format has none for this item. Some literals in the rows are cut
        // after \xA9 because a hex escape takes in each hex digit that follows: the A of ART would
        // become part of it, whereas the n of nam would not.
        const char *id3, *vorbis, *mp4;
        // Two items may share one editor field: RecordingDate and Year both show as Year, and both
        // lyrics items as Lyrics.
        TagFieldKind field;
    } rows[] = {
        {ItemKey::TrackTitle, "TIT2", "TITLE", "\xC2\xA9nam", TagFieldKind::Title},
        {ItemKey::TrackArtist, "TPE1", "ARTIST",
         "\xC2\xA9"
         "ART",
         TagFieldKind::Artist},
        {ItemKey::AlbumTitle, "TALB", "ALBUM",
         "\xC2\xA9"
         "alb",
         TagFieldKind::Album},
        {ItemKey::AlbumArtist, "TPE2", "ALBUMARTIST", "aART", TagFieldKind::AlbumArtist},
        {ItemKey::Genre, "TCON", "GENRE", "\xC2\xA9gen", TagFieldKind::Genre},
        {ItemKey::RecordingDate, "TDRC", "DATE",
         "\xC2\xA9"
         "day",
         TagFieldKind::Year},
        {ItemKey::Year, nullptr, "YEAR", nullptr, TagFieldKind::Year},
        {ItemKey::TrackNumber, "TRCK", "TRACKNUMBER", "trkn", TagFieldKind::TrackNo},
        {ItemKey::DiscNumber, "TPOS", "DISCNUMBER", "disk", TagFieldKind::DiscNo},
        {ItemKey::Comment, "COMM", "COMMENT",
         "\xC2\xA9"
         "cmt",
         TagFieldKind::Comment},
        {ItemKey::Composer, "TCOM", "COMPOSER", "\xC2\xA9wrt", TagFieldKind::Composer},
        {ItemKey::TrackTitleSortOrder, "TSOT", "TITLESORT", "sonm", TagFieldKind::TitleSort},
        {ItemKey::TrackArtistSortOrder, "TSOP", "ARTISTSORT", "soar", TagFieldKind::ArtistSort},
        {ItemKey::AlbumArtistSortOrder, "TSO2", "ALBUMARTISTSORT", "soaa",
         TagFieldKind::AlbumArtistSort},
        {ItemKey::AlbumTitleSortOrder, "TSOA", "ALBUMSORT", "soal", TagFieldKind::AlbumSort},
        {ItemKey::Lyrics, nullptr, "LYRICS", "\xC2\xA9lyr", TagFieldKind::Lyrics},
        {ItemKey::UnsyncLyrics, "USLT", "UNSYNCEDLYRICS", "\xC2\xA9lyr", TagFieldKind::Lyrics},
    };
    // Turns a missing key into "-" so that it compares as text with a null entry in the table.
    auto key = [](ItemKey k, TagFormat f) {
        auto v = native_key(k, f);
        return v ? std::string(*v) : std::string("-");
    };
    for (const Row& r : rows) {
        EXPECT_EQ(key(r.item, TagFormat::Id3v2), r.id3 ? r.id3 : "-") << item_name(r.item);
        EXPECT_EQ(key(r.item, TagFormat::Vorbis), r.vorbis ? r.vorbis : "-") << item_name(r.item);
        EXPECT_EQ(key(r.item, TagFormat::Mp4), r.mp4 ? r.mp4 : "-") << item_name(r.item);
        EXPECT_EQ(item_field(r.item), std::optional(r.field)) << item_name(r.item);
    }
    // These items can have native keys and still belong to no editor field.
    EXPECT_EQ(item_field(ItemKey::Mood), std::nullopt);
    EXPECT_EQ(item_field(ItemKey::ReplayGainTrackGain), std::nullopt);
}

TEST(KeyTables, EveryNativeKeyLeadsBackToAnItemWithThatKey) {
    // Both directions must agree, or a field written would read back as another.
    for (std::size_t i = 0; i < static_cast<std::size_t>(ItemKey::Count_); ++i) {
        const auto item = static_cast<ItemKey>(i);
        for (TagFormat f : {TagFormat::Id3v2, TagFormat::Vorbis, TagFormat::Mp4, TagFormat::Ape,
                            TagFormat::RiffInfo}) {
            const auto k = native_key(item, f);
            if (!k) continue;
            const auto back = item_for_key(*k, f);
            // Fatal, because the next check dereferences the result.
            ASSERT_TRUE(back) << *k;
            // Compares the keys and not the items. Lyrics and UnsyncLyrics share one MP4 atom, so
            // the way back may rightly end at the other item of the pair.
            EXPECT_EQ(native_key(*back, f), k) << item_name(item) << " " << *k;
        }
    }
    EXPECT_EQ(item_for_key("tkey", TagFormat::Id3v2), std::optional(ItemKey::InitialKey));
    EXPECT_EQ(item_for_key("replaygain_track_gain", TagFormat::Vorbis),
              std::optional(ItemKey::ReplayGainTrackGain));
    EXPECT_EQ(item_for_key("RATING", TagFormat::Vorbis), std::optional(ItemKey::Popularimeter));
    // A key outside the table gives no item; it is not mapped to some nearest match.
    EXPECT_EQ(item_for_key("CATALOGID", TagFormat::Vorbis), std::nullopt);
    EXPECT_EQ(item_for_key("MOOD", TagFormat::Vorbis), std::optional(ItemKey::Mood));
    // Short atom names are matched byte for byte, freeform names without case;
    // a key shared by two items gives the one the readers fill.
    EXPECT_EQ(item_for_key("aART", TagFormat::Mp4), std::optional(ItemKey::AlbumArtist));
    EXPECT_EQ(item_for_key("AART", TagFormat::Mp4), std::nullopt);
    EXPECT_EQ(item_for_key("----:com.apple.itunes:isrc", TagFormat::Mp4),
              std::optional(ItemKey::Isrc));
    EXPECT_EQ(item_for_key("text", TagFormat::Id3v2), std::optional(ItemKey::Writer));
    EXPECT_EQ(item_for_key("", TagFormat::Id3v2), std::nullopt);
    EXPECT_EQ(item_for_key("TITLE", TagFormat::Id3v1), std::nullopt);
}

TEST(FieldMapping, Mp4Identifiers) {
    // Passes no existing atoms, so the result depends on the key text alone.
    auto ident = [](std::string_view key) { return mp4_atom_ident({}, key); };
    EXPECT_EQ(ident("\xC2\xA9xyz"), (Mp4Ident{false, "\xA9xyz", "", ""}));
    // Four plain characters are not enough to make a short atom name. An unlisted one becomes a
    // freeform atom under the default owner.
    EXPECT_EQ(ident("abcd"), (Mp4Ident{true, "", "com.apple.iTunes", "abcd"}));
    EXPECT_EQ(ident("org.example:NOTE"), (Mp4Ident{true, "", "org.example", "NOTE"}));
    // An atom already in the file is matched without case and keeps its own owner and spelling, so
    // an edit changes it instead of adding a twin.
    const Mp4Atom existing{{true, "", "org.example", "FMPS_RATING"}, {}};
    EXPECT_EQ(mp4_atom_ident(std::vector{existing}, "FMPS_Rating"), existing.ident);
    // The way back to key text: the default owner is left out, any other one is put in front with
    // a colon.
    EXPECT_EQ(mp4_atom_key(Mp4Ident{false, "\xA9nam", "", ""}), "\xC2\xA9nam");
    EXPECT_EQ(mp4_atom_key(Mp4Ident{true, "", "com.apple.iTunes", "LABEL"}), "LABEL");
    EXPECT_EQ(mp4_atom_key(Mp4Ident{true, "", "org.example", "LABEL"}), "org.example:LABEL");
    EXPECT_EQ(mp4_item_key("MOOD"), std::optional(ItemKey::Mood));
    EXPECT_EQ(mp4_item_key("LABELX"), std::nullopt);
}

TEST(FieldMapping, FlacStepGenresRatingsAndCustomKeys) {
    set_split_genre_compounds(true);
    auto edit = [](TagFieldKind k, std::optional<std::string> v, std::string key = {}) {
        TagEdit e;
        e.field.kind = k;
        e.field.key = std::move(key);
        e.value = std::move(v);
        return e;
    };
    // The acoustic key is stored in another case than the edit below uses, and RATING holds a bare
    // percentage, so both rewrites can be seen.
    const VorbisComments before = {
        {"RATING", "80"}, {"zyv_acoustic:dsp-timbre-1", "old"}, {"TITLE", "Old"}};
    const TagEdit edits[] = {edit(TagFieldKind::Title, "A"), edit(TagFieldKind::Title, "B"),
                             edit(TagFieldKind::Genre, "Rock/Pop, Jazz"),
                             edit(TagFieldKind::Custom, "v1", "ZYV_ACOUSTIC:dsp-timbre-1")};
    const VorbisComments after = flac_apply(before, edits);
    // Collects a key's comments in file order with their stored spelling. Matching without case
    // also reveals a leftover under the old spelling.
    auto values = [&after](std::string_view key) {
        std::vector<std::string> out;
        for (const auto& [k, v] : after)
            if (base::ascii_iequals(k, key)) out.push_back(k + "=" + v);
        return out;
    };
    EXPECT_EQ(values("TITLE"), std::vector<std::string>{"TITLE=B"});
    EXPECT_EQ(values("GENRE"), (std::vector<std::string>{"GENRE=Rock", "GENRE=Pop", "GENRE=Jazz"}));
    // No edit names the rating, yet the step rewrites it in star form: 80 / 20 gives four stars.
    EXPECT_EQ(values("RATING"), std::vector<std::string>{"RATING=|4|0"});
    EXPECT_EQ(values("ZYV_ACOUSTIC:dsp-timbre-1"),
              std::vector<std::string>{"ZYV_ACOUSTIC:dsp-timbre-1=v1"});

    // A rating already in star form stays as it is, and removing lyrics that are not there changes
    // nothing, so the whole list comes back equal.
    const VorbisComments star = {{"RATING", "|3|0"}};
    const TagEdit lyrics_gone[] = {edit(TagFieldKind::Lyrics, std::nullopt)};
    EXPECT_EQ(flac_apply(star, lyrics_gone), star);
    // One Lyrics edit covers both keys. If it removed just one, the reader would still find the
    // other.
    const VorbisComments both = {{"LYRICS", "a"}, {"UNSYNCEDLYRICS", "b"}};
    EXPECT_TRUE(flac_apply(both, lyrics_gone).empty());
}

TEST(NamedFields, ReservedKeysAndMerging) {
    // Reserved names are found without case and also behind an owner prefix. RATING: is reserved
    // even with nothing after the colon.
    for (const char* k : {"FMPS_RATING", "org.example:fmps_rating", "ZYV_ACOUSTIC:x",
                          "RATING:", "rating:alice", "REPLAYGAIN_REFERENCE_LOUDNESS"})
        EXPECT_TRUE(is_reserved_key(k)) << k;
    // The acoustic prefix needs a name behind it to be reserved, and RATINGS only resembles a
    // rating key.
    for (const char* k : {"MOOD", "ZYV_ACOUSTIC:", "RATINGS"})
        EXPECT_FALSE(is_reserved_key(k)) << k;
    // The text is made of two-byte characters and is longer than the 13-byte prefix, so a cut at
    // the prefix length falls inside a character. The check has to cope with that and answer no.
    EXPECT_FALSE(
        is_acoustic_key("\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x96\xD0\x97"));
    NamedFields list;
    // Values of a repeated key join at the place of its first entry, while entries without value
    // are not merged: one CATALOG and two UFID rows make three.
    merge_named_value(list, "CATALOG", "x1");
    merge_named_value(list, "UFID:abc", std::nullopt);
    merge_named_value(list, "CATALOG", "x2");
    merge_named_value(list, "UFID:abc", std::nullopt);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].second, std::optional<std::string>("x1; x2"));
}

}  // namespace
}  // namespace zyv::library
