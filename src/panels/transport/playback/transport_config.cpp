/*
 * Turns stored JSON into the transport row's configuration, and supplies the piece table, the
 * default and the presets. Reading takes two steps: the JSON is decoded into a
 * TransportConfigDump, which knows both the items list and the per-button switches, and the dump
 * is then reduced to a TransportConfig. A stored items list wins over the switches. The field
 * lists are the only data built at run time and kept between calls.
 */
#include "panels/transport/playback/transport_config.h"

namespace zyv::panels::transport::playback {

using P = PlaybackItem;

// The strings are the stored keys, so renaming one leaves values already saved under it unread.
// The list is a local static: built on the first call, then returned by reference for the rest of
// the run.
const core::Fields<TransportConfig>& TransportConfig::fields() {
    using R = TransportConfig;
    static const core::Fields<R> f = {
        core::field("align", &R::align),
        core::field("play_highlight", &R::play_highlight),
        core::field("items", &R::items),
        core::field("random_mode", &R::random_mode),
    };
    return f;
}

// Repeats the four keys of the current form and adds the switches, so a key added to
// TransportConfig has to be added here, and copied in transport_config_from_dump, before it can be
// read back.
const core::Fields<TransportConfigDump>& TransportConfigDump::fields() {
    using R = TransportConfigDump;
    static const core::Fields<R> f = {
        core::field("align", &R::align),   core::field("play_highlight", &R::play_highlight),
        core::field("items", &R::items),   core::field("random_mode", &R::random_mode),
        core::field("prev", &R::prev),     core::field("play", &R::play),
        core::field("next", &R::next),     core::field("seek", &R::seek),
        core::field("repeat", &R::repeat), core::field("shuffle", &R::shuffle),
        core::field("stop", &R::stop),     core::field("random", &R::random),
    };
    return f;
}

namespace {

// Rows follow the declaration order of PlaybackItem. The last column is true for the same two
// pieces that repeatable() accepts, so a new repeatable piece touches both places.
constexpr panel_api::PieceRow<P> kTable[] = {
    {P::prev, "icons/skip-back.svg", "playback-item-previous", false},
    {P::seekback, "icons/rewind.svg", "playback-item-seek-back", false},
    {P::play, "icons/play.svg", "playback-item-play", false},
    {P::seekforward, "icons/fast-forward.svg", "playback-item-seek-forward", false},
    {P::next, "icons/skip-forward.svg", "playback-item-next", false},
    {P::stop, "icons/square.svg", "playback-item-stop", false},
    {P::volume, "icons/volume-2.svg", "playback-item-volume", false},
    {P::repeat, "icons/repeat.svg", "playback-item-loop", false},
    {P::shuffle, "icons/shuffle.svg", "playback-item-shuffle", false},
    {P::continue_, "icons/infinity.svg", "playback-item-continue", false},
    {P::crossfade, "icons/blend.svg", "playback-item-crossfade", false},
    {P::random, "icons/dice-5.svg", "playback-item-random", false},
    {P::stopafter, "icons/square-dashed.svg", "playback-item-stop-after", false},
    {P::abrepeat, "icons/move-horizontal.svg", "playback-item-ab-repeat", false},
    {P::favourite, "icons/heart.svg", "playback-item-favourite", false},
    {P::rating, "icons/star.svg", "playback-item-rating", false},
    {P::spacer, "icons/move-horizontal.svg", "head-piece-spacer", true},
    {P::divider, "icons/minus.svg", "head-piece-divider", true},
};

}  // namespace

std::span<const panel_api::PieceRow<PlaybackItem>> transport_piece_table() {
    return kTable;
}

bool repeatable(PlaybackItem item) {
    return item == P::spacer || item == P::divider;
}

TransportConfig transport_default() {
    return TransportConfig{};
}

// Takes the dump by value so that the chrome can be moved out of it; the members read afterwards
// are separate and still intact.
TransportConfig transport_config_from_dump(TransportConfigDump dump) {
    TransportConfig c;
    c.chrome = std::move(dump.chrome);
    c.align = dump.align;
    c.play_highlight = dump.play_highlight;
    c.random_mode = dump.random_mode;
    // Presence decides, not content: a stored empty list still takes this branch and does not fall
    // back to the switches.
    if (dump.items) {
        c.items = panel_api::keep_first_pieces(*dump.items, repeatable);
        return c;
    }
    // A new TransportConfig already holds the seven default buttons; without the clear, the
    // switched-on ones would be appended after them.
    c.items.clear();
    // The array order becomes the row order. The seek switch appears twice, once on each side of
    // play. With the dump's default switches the result is prev, seekback, play, seekforward,
    // next, repeat, shuffle, the same row as the default configuration.
    const std::pair<bool, P> older[] = {
        {dump.prev, P::prev},        {dump.seek, P::seekback},   {dump.play, P::play},
        {dump.seek, P::seekforward}, {dump.next, P::next},       {dump.stop, P::stop},
        {dump.repeat, P::repeat},    {dump.shuffle, P::shuffle}, {dump.random, P::random},
    };
    for (auto [on, item] : older)
        if (on) c.items.push_back(item);
    return c;
}

base::Result<TransportConfig> transport_config_from_json(const core::Json& value) {
    auto dump = core::config_from_json<TransportConfigDump>(value);
    if (!dump) return base::fail(dump.error());
    return transport_config_from_dump(std::move(*dump));
}

std::vector<TransportPreset> transport_presets() {
    auto make = [](std::vector<P> items, Align align, PlayHighlight highlight, RandomMode mode) {
        // Starting from the default leaves the chrome at its default in each preset; the four
        // arguments replace everything else.
        TransportConfig c = transport_default();
        c.items = std::move(items);
        c.align = align;
        c.play_highlight = highlight;
        c.random_mode = mode;
        return c;
    };
    return {
        {"playback-preset-minimal",
         make({P::prev, P::play, P::next}, Align::center, PlayHighlight::none, RandomMode::random)},
        {"playback-preset-practice", make({P::seekback, P::play, P::seekforward, P::divider,
                                           P::abrepeat, P::repeat, P::stopafter},
                                          Align::left, PlayHighlight::square, RandomMode::random)},
        {"playback-preset-discovery",
         make({P::prev, P::play, P::next, P::spacer, P::random, P::continue_, P::favourite,
               P::rating},
              Align::left, PlayHighlight::circle, RandomMode::similar)},
    };
}

}  // namespace zyv::panels::transport::playback
