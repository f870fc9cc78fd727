#pragma once
// The closed choices of the panel configurations, each stored as the text of
// its variant and read from that text or from a one-key object whose value is
// null (the same codec as the state files' enumerations). The appearance
// choices ChromeStyle, ChromeSide, RatingStyle and MilkdropColor are shared
// with the settings records (settings/enums.h).

#include "core/json/codec.h"
#include "core/settings/enums.h"

namespace zyv::core {

ZYV_SAVED_ENUM(Align, left, center, right)
ZYV_SAVED_ENUM(VAlign, top, middle, bottom)
ZYV_SAVED_ENUM(TitleAlign, left, center, right)
ZYV_SAVED_ENUM(QuerySource, local, global, selection)
ZYV_SAVED_ENUM(Headers, off, compact, expanded)
ZYV_SAVED_ENUM(TrackSource, playing, selected)
ZYV_SAVED_ENUM(LetterSide, start, end)
ZYV_SAVED_ENUM(ArtistGroup, album_artist, artist)
ZYV_SAVED_ENUM(GridSort, artist, album, year, added, plays)
ZYV_SAVED_ENUM(TileFace, mosaic, tinted, gradient, color)
ZYV_SAVED_ENUM(LabelPos, top, center, bottom, hidden)
ZYV_SAVED_ENUM(DiscStyle, off, cd, vinyl)
ZYV_SAVED_ENUM(ArtPick, front, disc, back, artist)
ZYV_SAVED_ENUM(ListenRange, day, week, month, year, all)
ZYV_SAVED_ENUM(HistoryView, recent, most, never)
ZYV_SAVED_ENUM(NeverSort, browse, title, artist, album, year, duration, rating, added)
ZYV_SAVED_ENUM(MetadataSource, playing, selected, library)
ZYV_SAVED_ENUM(MetadataDisplay, sheet, table)
ZYV_SAVED_ENUM(NameSource, artist, album_artist)
ZYV_SAVED_ENUM(TreeCover, none, folders, songs, both)
ZYV_SAVED_ENUM(DimOrHide, dim, hide)
ZYV_SAVED_ENUM(ChipPlace, inline_, below)
ZYV_SAVED_ENUM(ColumnKind, artist, albumartist, album, genre, year, source, comment)
ZYV_SAVED_ENUM(StatusItem, count, time, albums, artists, plays, spacer)
ZYV_SAVED_ENUM(HeadPiece, artist, album, year, genre, quality, tracks, time, spacer, divider, art)
ZYV_SAVED_ENUM(ArtSide, left, right)
ZYV_SAVED_ENUM(GroupBy, album, artist, genre, year)
ZYV_SAVED_ENUM(Density, compact, comfortable)
ZYV_SAVED_ENUM(EqClick, open, toggle, nothing)
ZYV_SAVED_ENUM(EqReadout, icon, curve, both)
ZYV_SAVED_ENUM(OutputDetail, badge, compact, expanded)
ZYV_SAVED_ENUM(WordStyle, fill, build)
ZYV_SAVED_ENUM(DimEdge, top, bottom, both)
ZYV_SAVED_ENUM(RestMark, note, dots, none)
ZYV_SAVED_ENUM(SpectrumStyle, bars, blocks, line)
ZYV_SAVED_ENUM(Symmetry, none, forward, reverse)
ZYV_SAVED_ENUM(Orientation, bottom, top, left, right)
ZYV_SAVED_ENUM(Colormap, magma, viridis, ice, grayscale, theme, cover)
ZYV_SAVED_ENUM(MeterStyle, continuous, segments)
ZYV_SAVED_ENUM(Channels, stereo, mono)
ZYV_SAVED_ENUM(Ballistics, vu, peak)
ZYV_SAVED_ENUM(ScopeChannels, mono, overlay, split)
ZYV_SAVED_ENUM(MarqueeMode, off, scroll, loop)
ZYV_SAVED_ENUM(InfoPiece, trackno, title, duration, artist, album, year, genre, quality, next,
               queued, output, favourite, rating, art, spacer, divider, break_)
ZYV_SAVED_ENUM(SeekItem, elapsed, strip, ending, duration, spacer, divider, break_)
ZYV_SAVED_ENUM(LeadIn, dashed, faint, hidden)
ZYV_SAVED_ENUM(VolumeItem, icon, slider, percent, spacer)
ZYV_SAVED_ENUM(PlaybackItem, prev, seekback, play, seekforward, next, stop, volume, repeat, shuffle,
               continue_, crossfade, random, stopafter, abrepeat, favourite, rating, spacer,
               divider)
ZYV_SAVED_ENUM(PlayHighlight, circle, square, none)
ZYV_SAVED_ENUM(RandomMode, random, similar)
ZYV_SAVED_ENUM(WindowControl, pin, mini, minimize, maximize, close, spacer)
/// The window-controls panel's older read form names its items so.
using WindowItem = WindowControl;
ZYV_SAVED_ENUM(PinMode, hide, show, mini)
ZYV_SAVED_ENUM(DrawerEdge, top, bottom, left, right)
ZYV_SAVED_ENUM(DrawerTrigger, hover, selection)
ZYV_SAVED_ENUM(DrawerScope, main, any)
ZYV_SAVED_ENUM(Shape, point, line, box, ring)
ZYV_SAVED_ENUM(Aim, fixed, outward)
ZYV_SAVED_ENUM(DockPlacement, center, left, bottom, right)

namespace oscilloscope {
ZYV_SAVED_ENUM(Trigger, off, rising, falling)
}
namespace particles {
ZYV_SAVED_ENUM(Trigger, continuous, burst)
}

/// The waveform's live mode, read by its own rule: only a string is
/// accepted; "off" and "trace" name themselves, every other string is motion.
ZYV_SAVED_ENUM(LiveMode, off, trace, motion)
struct LiveModeCodec {
    static base::Result<LiveMode> read(JsonIn in);
    static base::Result<Json> write(LiveMode v, Sink sink) {
        return Codec<LiveMode>::write(v, sink);
    }
};

/// Choices that older versions stored as a boolean: true gives the first
/// choice past `off`, false gives `off`; a string naming a variant gives it and
/// any other string gives `off`. Anything else fails with
/// "data did not match any variant of untagged enum Raw".
ZYV_SAVED_ENUM(GradientMode, off, theme, cover, custom)
ZYV_SAVED_ENUM(AxisLabels, off, pitch, freq)
template <SavedEnum E>
struct BoolOrNameCodec {
    static base::Result<E> read(JsonIn in) {
        if (in.kind() == JsonIn::Kind::Bool) return static_cast<E>(in.as_bool() ? 1 : 0);
        if (in.kind() == JsonIn::Kind::String)
            return enum_from_text<E>(in.as_string()).value_or(static_cast<E>(0));
        return base::fail(in.error("data did not match any variant of untagged enum Raw"));
    }
    static base::Result<Json> write(E v, Sink sink) { return Codec<E>::write(v, sink); }
};

}  // namespace zyv::core
