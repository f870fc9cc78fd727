/*
 * Computes what each button of the transport row looks like, from the configuration and a playback
 * snapshot, without drawing anything. transport_faces walks the configured items and builds one
 * face for each, using small helpers for tone, transition sweep and play state. TransitionFlash is
 * the one stateful part: observe has to be fed the current transition over time, and intensity
 * then yields the fading flash that comes back in through FaceInputs. The remaining functions
 * depend only on their arguments and the active translations.
 */
#include "panels/transport/playback/transport_faces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "panels/transport/volume_math.h"

namespace zyv::panels::transport::playback {

using P = PlaybackItem;
using i18n::tr;

// The switch has no default, so a compiler that checks enum switches can point out a tone added
// without a name. The final return covers values outside the enum.
const char* tone_name(Tone tone) {
    switch (tone) {
        case Tone::text: return "text";
        case Tone::faint: return "text_faint";
        case Tone::accent: return "accent";
        case Tone::border: return "border";
        case Tone::on_accent: return "text_on_accent";
    }
    return "text";
}

// The negated test also sends NaN to the off text. Lengths within 0.05 of a whole second drop the
// decimal: 3.96 gives "4 s", while 2.5 keeps one decimal place.
std::string crossfade_length_label(double x) {
    if (!(x > 0)) return tr("panel-size-off");
    if (std::abs(x - std::round(x)) < 0.05) return i18n::format_integer(std::llround(x)) + " s";
    return i18n::format_decimal(1, x) + " s";
}

// A span of 0 runs forward and 1 runs backward; larger values, or a stopped engine, mean no
// transition. The level is capped at 64, the full scale that the sweep and the flash threshold
// divide by.
std::optional<Transition> transition_of(const services::TransportSnapshot& s) {
    if (s.span > 1 || !s.engine_running) return std::nullopt;
    return Transition{s.span == 1, std::min<std::uint8_t>(s.span_level, 64)};
}

// Call this regularly while a transition runs, since its end is judged by the last progress seen.
// A running transition cancels a flash still fading from the one before.
void TransitionFlash::observe(std::optional<Transition> now, Clock::time_point at) {
    if (now) {
        started_.reset();
        last_ = now;
        return;
    }
    if (last_) {
        // 0.85 of 64 steps is 54.4: a span that ended at 55/64 or later.
        if (last_->progress * 100 >= 85 * 64) started_ = std::pair(at, last_->backward);
        // Forgetting the transition makes the flash start once; otherwise each later idle call
        // would restart it.
        last_.reset();
    }
}

// Fades from 1 to 0 over 0.35 seconds along a square curve: halfway, at 0.175 s, k is 0.5 and the
// strength 0.25. The bool is the direction. Nothing is reset here, so it can be asked repeatedly,
// and a time before the start gives no flash.
std::optional<std::pair<bool, float>> TransitionFlash::intensity(Clock::time_point at) const {
    if (!started_) return std::nullopt;
    const double t = std::chrono::duration<double>(at - started_->first).count();
    if (t < 0 || t >= 0.35) return std::nullopt;
    const double k = 1.0 - t / 0.35;
    return std::pair(started_->second, float(k * k));
}

// A cosine with a period of 1.6 seconds, scaled to run between 0.35 and 1. It starts at 1, passes
// 0.675 at 0.4 s and is lowest at 0.8 s, so the icon does not vanish entirely.
float ab_pulse_opacity(double secs) {
    return float((std::cos(2.0 * std::numbers::pi * secs / 1.6) * 0.5 + 0.5) * 0.65 + 0.35);
}

namespace {

// Sets the parts that each face has and leaves the rest at the ButtonFace defaults, which callers
// then override. The id depends on the item alone, so two spacers in one row share the same id.
ButtonFace plain(P item, const char* icon, Tone tone, std::string tip) {
    ButtonFace f;
    f.item = item;
    f.id = std::string(core::enum_text(item));
    f.icon = icon;
    f.tone = tone;
    f.tooltip = std::move(tip);
    return f;
}

Tone on_off(bool on) {
    return on ? Tone::accent : Tone::faint;
}

// Called with backward true for prev and false for next, so a transition shows on only one of the
// two buttons.
void add_transition(ButtonFace& f, bool backward, const FaceInputs& in) {
    if (auto t = transition_of(in.snapshot); t && t->backward == backward) {
        const float p = float(t->progress) / 64.0f;
        // The lit band reaches 0.2 to either side of the progress and is cut off at the button's
        // edges: level 32 gives 0.3 to 0.7, level 0 gives 0 to 0.2.
        f.sweep = std::pair(std::max(p - 0.2f, 0.0f), std::min(p + 0.2f, 1.0f));
        f.sweep_backward = backward;
    }
    if (in.flash && in.flash->first == backward) {
        // 153 of 255 caps the flash at an opacity of 0.6; a strength of 0.25 comes out as 0.15.
        const float a = std::clamp(in.flash->second * 153.0f, 0.0f, 255.0f);
        f.flash = a / 255.0f;
    }
}

ButtonFace play_face(const TransportConfig& c, const services::TransportSnapshot& s) {
    const bool filled = c.play_highlight != PlayHighlight::none;
    ButtonFace f = plain(P::play, s.playing ? "icons/pause.svg" : "icons/play.svg",
                         filled ? Tone::on_accent : Tone::text, {});
    f.filled = filled;
    f.round = c.play_highlight == PlayHighlight::circle;
    // Entry states 0 and 2 show the spinner even when no track is opening, and their tooltips
    // below take precedence over the one for an opening track.
    f.spinner = s.opening.has_value() || s.entry_state == 0 || s.entry_state == 2;
    if (s.entry_state == 0)
        f.tooltip = tr("transport-live-opening");
    else if (s.entry_state == 2)
        f.tooltip = tr("transport-live-reconnecting");
    else if (s.opening)
        f.tooltip = tr("transport-opening-track");
    else
        f.tooltip = tr(s.playing ? "playback-pause" : "playback-item-play");
    return f;
}

std::string clock(double secs) {
    return i18n::format_clock(secs);
}

}  // namespace

// The result has the same length and order as c.items, because each case appends exactly one face.
std::vector<ButtonFace> transport_faces(const TransportConfig& c, const FaceInputs& in) {
    const auto& s = in.snapshot;
    std::vector<ButtonFace> out;
    out.reserve(c.items.size());
    for (P item : c.items) {
        switch (item) {
            case P::prev: {
                auto f =
                    plain(item, "icons/skip-back.svg", Tone::text, tr("playback-item-previous"));
                add_transition(f, true, in);
                out.push_back(std::move(f));
                break;
            }
            case P::seekback:
                out.push_back(
                    plain(item, "icons/rewind.svg", Tone::text, tr("playback-seek-back-tip")));
                break;
            case P::play: out.push_back(play_face(c, s)); break;
            case P::seekforward:
                out.push_back(plain(item, "icons/fast-forward.svg", Tone::text,
                                    tr("playback-seek-forward-tip")));
                break;
            case P::next: {
                auto f =
                    plain(item, "icons/skip-forward.svg", Tone::text, tr("playback-item-next"));
                add_transition(f, false, in);
                out.push_back(std::move(f));
                break;
            }
            case P::stop:
                out.push_back(plain(item, "icons/square.svg",
                                    s.engine_running ? Tone::text : Tone::faint,
                                    tr("playback-stop-tip")));
                break;
            case P::volume: {
                // Mute is tested first, so it hides the level. The louder icon needs more than
                // 0.5; exactly half still shows the quieter one.
                const char* icon = s.muted           ? "icons/volume-x.svg"
                                   : s.volume > 0.5f ? "icons/volume-2.svg"
                                                     : "icons/volume-1.svg";
                i18n::MessageArgs args;
                args.push_back({"percent", double(volume_percent(s.volume))});
                out.push_back(
                    plain(item, icon, s.muted ? Tone::faint : Tone::text,
                          tr(s.muted ? "playback-volume-tip-muted" : "playback-volume-tip-unmuted",
                             args)));
                break;
            }
            case P::repeat: {
                static const char* const tips[] = {"playback-loop-off", "playback-loop-queue",
                                                   "playback-loop-track"};
                // The cap keeps the index inside the three tips: a mode of 5 is shown as mode 2,
                // repeating the track.
                const std::uint8_t mode = std::min<std::uint8_t>(s.loop_mode, 2);
                out.push_back(plain(item, mode == 2 ? "icons/repeat-1.svg" : "icons/repeat.svg",
                                    on_off(mode != 0), tr(tips[mode])));
                break;
            }
            case P::shuffle: {
                std::string tip;
                if (s.shuffle) {
                    // The order word goes in as it stands, in every locale: it names
                    // the order as the hold menu's entries and the saved mode do.
                    i18n::MessageArgs args;
                    args.push_back({"order", std::string(s.similar_usable ? "Similar" : "Random")});
                    tip = tr("playback-shuffle-on", args);
                } else {
                    tip = tr("playback-shuffle-off");
                }
                // The icon follows similar_usable even while shuffle is off; only the tone tells
                // on from off. The tip is copied because the hold text below wraps it.
                auto f = plain(item, s.similar_usable ? "icons/radio.svg" : "icons/shuffle.svg",
                               on_off(s.shuffle), tip);
                if (in.similar_available) {
                    i18n::MessageArgs args;
                    args.push_back({"tip", tip});
                    f.tooltip = tr("playback-hold-order", args);
                    f.hold = true;
                }
                out.push_back(std::move(f));
                break;
            }
            case P::continue_: {
                static const char* const tips[] = {"playback-continue-off",
                                                   "playback-continue-down-list",
                                                   "playback-continue-weighted"};
                const std::uint8_t mode = std::min<std::uint8_t>(s.continuation, 2);
                out.push_back(plain(item, "icons/infinity.svg", on_off(mode != 0), tr(tips[mode])));
                break;
            }
            case P::crossfade: {
                std::string tip;
                if (s.crossfade_secs > 0) {
                    i18n::MessageArgs args;
                    args.push_back({"length", crossfade_length_label(s.crossfade_secs)});
                    tip = tr("playback-crossfade-tip", args);
                } else {
                    tip = tr("playback-crossfade-off");
                }
                // Unlike shuffle and random, the hold is offered unconditionally, also while
                // crossfade is off, so the plain tip always ends up inside the hold text.
                i18n::MessageArgs args;
                args.push_back({"tip", tip});
                auto f = plain(item, "icons/blend.svg", on_off(s.crossfade_secs > 0),
                               tr("playback-hold-length", args));
                f.hold = true;
                out.push_back(std::move(f));
                break;
            }
            case P::random: {
                // Both the saved mode and availability are needed. A configuration set to similar
                // shows the dice and the random tip while similar is unavailable, and its saved
                // mode is left untouched.
                const bool similar = c.random_mode == RandomMode::similar && in.similar_available;
                const std::string tip =
                    tr(similar ? "playback-random-tip-similar" : "playback-random-tip-random");
                auto f = plain(item, similar ? "icons/audio-waveform.svg" : "icons/dice-5.svg",
                               Tone::text, tip);
                if (in.similar_available) {
                    i18n::MessageArgs args;
                    args.push_back({"tip", tip});
                    f.tooltip = tr("playback-hold-draw", args);
                    f.hold = true;
                }
                out.push_back(std::move(f));
                break;
            }
            case P::stopafter:
                out.push_back(plain(
                    item, "icons/square-dashed.svg", on_off(s.stop_after),
                    tr(s.stop_after ? "playback-stop-after-armed" : "playback-stop-after-tip")));
                break;
            case P::abrepeat: {
                using K = services::AbLoopState::Kind;
                const auto& ab = s.ab_loop_state;
                ButtonFace f;
                if (ab.kind == K::Running) {
                    i18n::MessageArgs args;
                    args.push_back({"a", clock(ab.a)});
                    args.push_back({"b", clock(ab.b)});
                    f = plain(item, "icons/move-horizontal.svg", Tone::accent,
                              tr("playback-ab-tip-looping", args));
                } else if (ab.kind == K::ArmedAt) {
                    i18n::MessageArgs args;
                    args.push_back({"a", clock(ab.a)});
                    f = plain(item, "icons/move-horizontal.svg", Tone::text,
                              tr("playback-ab-tip-a", args));
                    // With no pulse time given, 0 is used, which yields full opacity and thus a
                    // steady icon.
                    f.pulse = ab_pulse_opacity(in.pulse_secs.value_or(0));
                } else {
                    f = plain(item, "icons/move-horizontal.svg", Tone::faint,
                              tr("playback-ab-tip-off"));
                }
                out.push_back(std::move(f));
                break;
            }
            case P::favourite: {
                ButtonFace f;
                if (!in.favourite) {
                    f = plain(item, "icons/heart.svg", Tone::faint,
                              tr("transport-favourite-nothing"));
                    f.dimmed = true;
                } else {
                    const auto& fav = *in.favourite;
                    // The half heart needs a known second state that differs from this one. With
                    // here false and there true, the heart is half, in the accent tone, with the
                    // half-there tip; with there absent, here alone decides between filled and
                    // empty.
                    const bool split = fav.there && *fav.there != fav.here;
                    const bool on = fav.here || split;
                    const char* icon = split ? "icons/heart-half.svg"
                                       : on  ? "icons/heart-filled.svg"
                                             : "icons/heart.svg";
                    const char* tip = split ? (fav.here ? "transport-favourite-half-here"
                                                        : "transport-favourite-half-there")
                                      : on  ? "transport-favourite-remove"
                                            : "transport-favourite-add";
                    f = plain(item, icon, on_off(on), tr(tip));
                }
                out.push_back(std::move(f));
                break;
            }
            case P::rating: {
                auto f = plain(item, "icons/star.svg", Tone::text, tr("playback-item-rating"));
                // Dimmed under the same condition as the heart, a missing favourite state, and not
                // by whether a rating is present.
                f.dimmed = !in.favourite.has_value();
                f.rating = in.rating;
                out.push_back(std::move(f));
                break;
            }
            // Spacer and divider carry neither icon nor tooltip; the divider's border tone is the
            // only styling set here.
            case P::spacer: out.push_back(plain(item, "", Tone::text, {})); break;
            case P::divider: out.push_back(plain(item, "", Tone::border, {})); break;
        }
    }
    return out;
}

}  // namespace zyv::panels::transport::playback
