/*
 * Maps the running session, the live look and the global presets to their JSON keys, and decodes
 * the continuation mode by a rule of its own. The records nest: SessionState holds a QueueState,
 * which holds QueuedTrack entries. What can be lost without harm is marked lenient at the outer
 * level, while the inner records stay strict about the keys they cannot do without.
 */
#include "core/settings/session.h"

#include "core/json/layout_value.h"

namespace zyv::core {

// The kind is tested first because only a string has text to compare. The match is exact: "off"
// gives off, while "Off", 3 and null all fall through to continue_.
base::Result<ContinuationMode> ContinuationCodec::read(JsonIn in) {
    if (in.kind() == JsonIn::Kind::String) {
        if (in.as_string() == "off") return ContinuationMode::off;
        if (in.as_string() == "weighted") return ContinuationMode::weighted;
    }
    return ContinuationMode::continue_;
}

ContinuationMode decode_continuation(const Json& value) {
    // read() returns a mode on every path, never an error, so value() always has something to
    // unwrap. Adding a failing path to read() would break this call.
    return ContinuationCodec::read(JsonIn(value)).value();
}

const Fields<LastTrack>& LastTrack::fields() {
    using R = LastTrack;
    static const Fields<R> f = {field("id", &R::id), field("sub", &R::sub),
                                field("position_secs", &R::position_secs)};
    return f;
}

const Fields<QueuedTrack>& QueuedTrack::fields() {
    using R = QueuedTrack;
    // `explicit` is a C++ keyword, so the member carries a trailing underscore while the key does
    // not. It is required along with `id`; `sub` is not.
    static const Fields<R> f = {
        field("id", &R::id, {.required = true}),
        field("sub", &R::sub),
        field("explicit", &R::explicit_, {.required = true}),
    };
    return f;
}

const Fields<QueueState>& QueueState::fields() {
    using R = QueueState;
    // `station` is written only when it has text, so a queue without one has no such key.
    static const Fields<R> f = {
        field("entries", &R::entries),
        field("cursor", &R::cursor),
        field("position_secs", &R::position_secs),
        field("station", &R::station, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

const Fields<SessionState>& SessionState::fields() {
    using R = SessionState;
    // Leniency on last_track, last_queue and the update entries keeps a bad value there from
    // taking volume or the approved shaders and plugins with it. `continuation` needs no such
    // flag, since its codec accepts any value.
    static const Fields<R> f = {
        field("volume", &R::volume),
        field("muted", &R::muted),
        field("loop_mode", &R::loop_mode),
        field("shuffle", &R::shuffle),
        field("shuffle_mode", &R::shuffle_mode, {.lenient = true}),
        field<ContinuationCodec>("continuation", &R::continuation),
        field("last_track", &R::last_track, {.lenient = true}),
        field("last_queue", &R::last_queue, {.lenient = true}),
        field("last_scan", &R::last_scan),
        field("update_cache", &R::update_cache, {.omit = Omit::WhenEmpty, .lenient = true}),
        field("update_dismissed", &R::update_dismissed, {.omit = Omit::WhenEmpty, .lenient = true}),
        field("appimage_menu_declined", &R::appimage_menu_declined),
        field("acoustic_pace", &R::acoustic_pace, {.omit = Omit::WhenEmpty}),
        field("replaygain_pace", &R::replaygain_pace, {.omit = Omit::WhenEmpty}),
        field("tempo_pace", &R::tempo_pace, {.omit = Omit::WhenEmpty}),
        field("romanize_pace", &R::romanize_pace, {.omit = Omit::WhenEmpty}),
        field("approved_shaders", &R::approved_shaders, {.omit = Omit::WhenEmpty}),
        field("approved_plugins", &R::approved_plugins, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

const Fields<LookState>& LookState::fields() {
    using R = LookState;
    // `layout` stays raw JSON in memory and passes through its own codec, unlike `bundle`, which
    // is a typed record. Pending edits are written only while there are some.
    static const Fields<R> f = {
        field("bundle", &R::bundle),
        field<OptionalCodec<LayoutValueCodec, Json>>("layout", &R::layout),
        field("active_layout", &R::active_layout),
        field<LenientLayoutMapCodec<Codec<LayoutEdit>, LayoutEdit>>("layout_edits", &R::layout_edits,
                                                              {.omit = Omit::WhenEmpty}),
    };
    return f;
}

const Fields<PresetsState>& PresetsState::fields() {
    using R = PresetsState;
    // An empty pool writes no "panel_presets" key at all, so the record then comes out as an empty
    // object.
    static const Fields<R> f = {
        field<LenientListCodec<Codec<PanelPreset>, PanelPreset>>("panel_presets", &R::panel_presets,
                                                                 {.omit = Omit::WhenEmpty}),
    };
    return f;
}

// Starts at full volume, unmuted, with looping and shuffle off, and with no track or queue to
// resume.
SessionState default_session_state() {
    return SessionState{};
}

}  // namespace zyv::core
