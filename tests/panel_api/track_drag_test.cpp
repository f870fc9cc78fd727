// The track drag as it travels between panels: written by the source as MIME
// text and read back by the target, and text that is not a drag (another
// program may offer the same type) refused whole.
#include <gtest/gtest.h>

#include "i18n/locales.h"
#include "panel_api/track_ui/track_drag.h"

namespace zyv::panel_api {
namespace {

using services::ItemKey;
using services::TrackId;

PlayDragPreview drag(std::string label, std::vector<ItemKey> items, std::vector<TrackId> ids) {
    return make_track_drag(std::move(label), std::move(items), std::move(ids));
}

TEST(TrackDrag, RoundTripsItemsIdsAndLabel) {
    const PlayDragPreview cases[] = {
        drag("Blue Train",
             {{"/music/Ström & Co/#1 \"Live\".flac", "local", 0},
              {"/music/cue/album.flac", "local", 3},
              {"subsonic:song/42", "subsonic:home", 0}},
             {7, 8, 9000000000123LL}),
        drag("", {{"/a\nb.wav", "local", 65535}}, {}),
        drag("Ids only", {}, {1, 2}),
    };
    for (const auto& c : cases) {
        const auto text = encode_track_drag(c);
        const auto back = decode_track_drag(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->label, c.label);
        EXPECT_EQ(back->extra, c.extra);
        EXPECT_EQ(*back->items, *c.items) << text;
        EXPECT_EQ(*back->track_ids, *c.track_ids) << text;
        const auto mime = track_drag_mime_data(c);
        ASSERT_EQ(mime.size(), 1);
        EXPECT_EQ(mime.value(track_drag_mime).toString().toStdString(), text);
    }
    EXPECT_TRUE(track_drag_mime_data(drag("Nothing", {}, {})).isEmpty())
        << "a drag without tracks offers nothing to drop";
}

TEST(TrackDrag, RefusesTextThatIsNotADrag) {
    const char* cases[] = {
        "",
        "file:///music/a.flac",
        "[1,2]",
        "{\"label\":\"x\"}",                                   // carries nothing
        "{\"label\":3,\"ids\":[1]}",                           // label not a text
        "{\"items\":\"/a.flac\"}",                             // not a list
        "{\"ids\":[1,\"2\"]}",                                 // an id not a number
        "{\"ids\":[0]}",                                       // not a track id
        "{\"ids\":[1.5]}",                                     // nor a fraction
        "{\"items\":[{\"path\":\"\",\"source\":\"local\"}]}",  // no path
        "{\"items\":[{\"path\":\"/a.flac\"}]}",                // no source
        "{\"items\":[{\"path\":\"/a.flac\",\"source\":\"local\",\"sub\":70000}]}",
        "{\"items\":[{\"path\":\"/a.flac\",\"source\":\"local\",\"sub\":-1}]}",
        "{\"items\":[{\"path\":\"/a.flac\",\"source\":\"local\"},7]}",  // half good
        "{\"ids\":[1]",                                                 // cut short
    };
    for (const char* text : cases) EXPECT_FALSE(decode_track_drag(text)) << text;
    const auto plain =
        decode_track_drag("{\"items\":[{\"path\":\"/a.flac\",\"source\":\"local\"}]}");
    ASSERT_TRUE(plain) << "the sub-track and the ids may be left out";
    EXPECT_EQ(plain->items->front().sub_track, 0);
    EXPECT_EQ(plain->id_count(), 0u);
}

TEST(TrackDrag, PillCountsTheFurtherItems) {
    struct Case {
        std::size_t items, ids;
        const char* want;
    };
    const Case cases[] = {{0, 0, "Song"},
                          {1, 1, "Song"},
                          {3, 3, "Song +2"},
                          {1, 3, "Song"},  // two of the tracks have no playable item
                          {0, 2, "Song +1"}};
    for (const Case& c : cases) {
        std::vector<ItemKey> items(c.items, ItemKey{"/a.flac", "local", 0});
        std::vector<TrackId> ids(c.ids, 5);
        EXPECT_EQ(drag("Song", items, ids).text(), c.want) << c.items << " " << c.ids;
    }
}

// The count is a number shown to a person: in the locale's digits groups.
TEST(TrackDrag, PillWritesLargeCountsInTheLocalesGroups) {
    const struct {
        const char* locale;
        const char* want;
    } cases[] = {{"en-CA", "Song +1,234"}, {"de", "Song +1.234"}};
    for (const auto& c : cases) {
        i18n::select_locale(std::string(c.locale));
        EXPECT_EQ(drag_pill_text("Song", 1234), c.want) << c.locale;
    }
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::panel_api
