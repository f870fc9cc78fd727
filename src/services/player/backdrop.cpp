/*
 * Turns the cover of the playing entry into a blurred backdrop with up to two accent colours, and
 * works out how a panel fades between backdrops. follow_player and follow_station_title choose
 * where the cover bytes come from and load them in a job; the bytes reach apply_art, which starts
 * analyse_art as a second job and then publishes image and colours. Each job carries the counter
 * value it started with, and its result is dropped once that counter has moved on, so jobs may
 * finish in any order. The fade functions hold no state of their own: the caller keeps the
 * BackdropFade and passes it in on each step.
 */
#include "services/player/backdrop.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "base/hash.h"
#include "design/oklch.h"
#include "library/covers/folder_cover.h"
#include "library/covers/image_sniff.h"
#include "services/player/player.h"
#include "services/ui_job.h"

namespace zyv::services {

namespace {

constexpr int kArtSide = 128;
// Each bin spans 360 / 24 = 15 degrees of hue.
constexpr int kBins = 24;
constexpr float kBlurSigma = 8.0f;

// Ids start at 1, which leaves the default 0 for an image without one. The counter is atomic
// because analysis jobs and apply_art both draw from it; backdrops and remote covers share the one
// sequence.
std::uint64_t next_image_id() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

std::uint64_t fnv(const std::vector<std::uint8_t>& bytes) {
    return base::fnv1a64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

/// Separable Gaussian blur of RGBA8 pixels, edges clamped.
void blur(QImage& image, float sigma) {
    // Three sigma hold nearly all of the Gaussian's weight: sigma 8 gives radius 24 and a kernel
    // of 49 values.
    const int radius = int(std::ceil(3 * sigma));
    std::vector<float> kernel(std::size_t(2 * radius + 1));
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += kernel[std::size_t(i + radius)] = std::exp(-float(i * i) / (2 * sigma * sigma));
    // The weights must add up to 1, or the blur would brighten or darken the picture.
    for (auto& k : kernel) k /= sum;
    const int w = image.width(), h = image.height();
    // The values stay floats between the two passes, so rounding to bytes happens once, at the
    // end.
    std::vector<float> tmp(std::size_t(w * h * 4));
    auto pass = [&](bool horizontal) {
        std::vector<float> out(tmp.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 4; ++ch) {
                    float acc = 0;
                    for (int i = -radius; i <= radius; ++i) {
                        const int sx = horizontal ? std::clamp(x + i, 0, w - 1) : x;
                        const int sy = horizontal ? y : std::clamp(y + i, 0, h - 1);
                        acc += kernel[std::size_t(i + radius)] * tmp[std::size_t((sy * w + sx) * 4 + ch)];
                    }
                    out[std::size_t((y * w + x) * 4 + ch)] = acc;
                }
        tmp = std::move(out);
    };
    for (int y = 0; y < h; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int i = 0; i < w * 4; ++i) tmp[std::size_t(y * w * 4 + i)] = row[i];
    }
    // A 2D Gaussian splits into a horizontal and a vertical pass: 2 x 49 samples per value instead
    // of 49 x 49.
    pass(true);
    pass(false);
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (int i = 0; i < w * 4; ++i) row[i] = uchar(std::clamp(std::lround(tmp[std::size_t(y * w * 4 + i)]), 0L, 255L));
    }
}

// Sums over the pixels of one hue range, each pixel weighted by its chroma so that vivid ones
// count most. Hue is summed as sine and cosine because angles wrap: 3.1 and -3.1 rad average to
// about pi this way, while a plain mean would give 0.
struct Bin {
    float weight = 0, lc = 0, cc = 0, sin = 0, cos = 0;
};

// Divides by the weight, so the bin must not be empty; the threshold in analyse_art, above zero,
// sees to that.
std::optional<design::Color> bin_color(const Bin& b) {
    return design::color_from_oklch(b.lc / b.weight, b.cc / b.weight, std::atan2(b.sin, b.cos), 1.0f);
}

// Anything not recognised as one of the six listed formats is reported as jpeg.
std::string guessed_format(const std::vector<std::uint8_t>& bytes) {
    auto mime = library::sniff_image_mime(bytes);
    for (const char* f : {"png", "jpeg", "gif", "webp", "tiff", "bmp"})
        if (mime && *mime == std::string("image/") + f) return f;
    return "jpeg";
}

}  // namespace

std::optional<ArtAnalysis> analyse_art(const std::vector<std::uint8_t>& bytes) {
    QImage decoded;
    if (!decoded.loadFromData(bytes.data(), int(bytes.size())) || decoded.isNull()) return std::nullopt;
    // The smaller ratio makes the whole picture fit: 1000 x 500 gives 0.128 and so 128 x 64.
    // Smaller pictures are enlarged. The lower bound of 1 below matters for thin strips: 2000 x 3
    // would otherwise round to a height of 0.
    const double scale = std::min(double(kArtSide) / decoded.width(), double(kArtSide) / decoded.height());
    const int w = std::max(1, int(std::lround(decoded.width() * scale)));
    const int h = std::max(1, int(std::lround(decoded.height() * scale)));
    QImage rgba = decoded.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGBA8888);

    std::array<Bin, kBins> bins{};
    double total_l = 0;
    const std::size_t n = std::size_t(w) * std::size_t(h);
    for (int y = 0; y < h; ++y) {
        const uchar* row = rgba.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const design::Color c{row[x * 4] / 255.0f, row[x * 4 + 1] / 255.0f, row[x * 4 + 2] / 255.0f, 1.0f};
            const auto o = design::oklch_from_color(c);
            total_l += o.l;
            // Near-grey, very dark and very bright pixels have no useful hue and stay out of the
            // bins, but they have already been counted in the mean lightness.
            if (o.c < 0.03f || o.l < 0.15f || o.l > 0.95f) continue;
            // Maps -pi..pi onto 0..24: hue 0 falls in bin 12, and a hue of exactly pi would give
            // 24, which the clamp puts in bin 23.
            const int bin = std::clamp(int(std::floor((o.h / 6.2831855f + 0.5f) * kBins)), 0, kBins - 1);
            auto& b = bins[std::size_t(bin)];
            b.weight += o.c;
            b.lc += o.l * o.c;
            b.cc += o.c * o.c;
            b.sin += std::sin(o.h) * o.c;
            b.cos += std::cos(o.h) * o.c;
        }
    }
    // A hue must weigh as much as 2% of the pixels at the lowest accepted chroma, 0.03. For 128 x
    // 128 that is 0.02 x 16384 x 0.03, about 9.8; a greyish cover may reach it in no bin and then
    // has no colours.
    const float threshold = 0.02f * float(n ? n : 1) * 0.03f;
    // Picks the heaviest allowed bin that reaches the threshold; of two equal ones the later wins.
    auto best = [&](auto allowed) {
        std::optional<int> pick;
        for (int i = 0; i < kBins; ++i) {
            if (bins[std::size_t(i)].weight < threshold || !allowed(i)) continue;
            if (!pick || bins[std::size_t(i)].weight >= bins[std::size_t(*pick)].weight) pick = i;
        }
        return pick;
    };
    ArtAnalysis out;
    if (auto primary = best([](int) { return true; })) {
        out.colors.primary = bin_color(bins[std::size_t(*primary)]);
        auto secondary = best([&](int i) {
            // Distance around the hue circle: bins 1 and 22 differ by 21 but are only 3 apart, too
            // close for a second colour. Four bins are 60 degrees.
            const int d = std::abs(i - *primary);
            return std::min(d, kBins - d) >= 4;
        });
        if (secondary) out.colors.secondary = bin_color(bins[std::size_t(*secondary)]);
    }
    out.colors.mean_lightness = float(total_l / double(n ? n : 1));
    // The blur works in place, so it has to follow the colour statistics, which need the unblurred
    // pixels.
    blur(rgba, kBlurSigma);
    // BGRA bytes as Qt's own 32-bit format holds them on this byte order, so
    // a painter draws the colours as they are; a bare byte swap left the
    // format saying RGBA and every backdrop drew red as blue.
    QImage bgra = rgba.convertToFormat(QImage::Format_ARGB32);
    auto image = std::make_shared<ArtImage>();
    image->pixels = std::move(bgra);
    image->id = next_image_id();
    out.image = std::move(image);
    return out;
}

std::optional<StationArtRequest> station_art_request(std::string_view artist, std::string_view title) {
    auto trim = [](std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return std::string(s);
    };
    StationArtRequest r{trim(artist), trim(title)};
    if (r.artist.empty() || r.title.empty()) return std::nullopt;
    return r;
}

// Local paths are compared after lexical normalisation, without touching the disk, so
// "/m/x/../a.flac" equals "/m/a.flac". Remote keys must match exactly, and two None keys are
// equal.
bool same_art_key(const ArtKey& a, const ArtKey& b) {
    if (a.value.index() != b.value.index()) return false;
    if (auto* la = std::get_if<ArtKey::Local>(&a.value)) {
        const auto& lb = std::get<ArtKey::Local>(b.value);
        return std::filesystem::path(la->path).lexically_normal() == std::filesystem::path(lb.path).lexically_normal();
    }
    if (auto* ra = std::get_if<ArtKey::Remote>(&a.value)) return *ra == std::get<ArtKey::Remote>(b.value);
    return true;
}

NowPlayingArt::NowPlayingArt(Player& player, std::shared_ptr<ArtSources> sources, SetColors set_art_colors,
                             QObject* parent)
    : QObject(parent), player_(player), sources_(std::move(sources)), set_art_colors_(std::move(set_art_colors)) {
    connect(&player_, &Player::changed, this, &NowPlayingArt::follow_player);
}

// Jobs capture copies of what they need and leave the members alone; only the apply step, which is
// handed the object, changes state.
template <class Job, class Apply>
void NowPlayingArt::run(Job job, Apply apply) {
    run_then_apply(this, "zyv-art", std::move(job), std::move(apply));
}

void NowPlayingArt::follow_player() {
    const auto now = std::chrono::steady_clock::now();
    // Replaced remote covers are kept for at least two seconds. They are purged only here, so one
    // can stay longer until the player next signals a change.
    std::erase_if(retired_, [&](const auto& r) { return now - r.second >= std::chrono::seconds(2); });

    ArtKey next;
    if (auto np = player_.now_playing()) {
        if (np->item.source == "local") next.value = ArtKey::Local{np->item.path};
        else next.value = ArtKey::Remote{np->item.path};
    } else if (auto shared = player_.engine_shared(); shared && !shared->idle.load()) {
        return;  // a gap between two entries keeps the art
    }
    // The player's signal can arrive without a new entry; returning here avoids loading the same
    // cover again.
    if (same_art_key(next, key_)) return;
    key_ = next;
    // Both counters move, so a thumbnail or station lookup still running for the old entry cannot
    // land on the new one. The old backdrop stays up until apply_art gets a result.
    ++generation_;
    ++station_generation_;
    station_art_.reset();
    entry_art_.reset();
    const std::uint64_t g = generation_;
    if (std::holds_alternative<ArtKey::None>(key_.value)) {
        apply_art(std::nullopt);
    } else if (auto* remote = std::get_if<ArtKey::Remote>(&key_.value)) {
        if (!sources_ || !sources_->has_thumb_store()) {
            apply_art(std::nullopt);
            return;
        }
        run([sources = sources_, text = remote->path] { return sources->entry_thumbnail(text); },
            [g](NowPlayingArt& art, std::optional<std::vector<std::uint8_t>> bytes) {
                if (art.generation_ != g) return;
                art.entry_art_ = std::move(bytes);
                // The station lookup may have finished before the thumbnail; its picture takes
                // precedence, and the thumbnail is kept as the fallback.
                art.apply_art(art.station_art_ ? art.station_art_ : art.entry_art_);
            });
    } else {
        const auto path = std::get<ArtKey::Local>(key_.value).path;
        run(
            [path]() -> std::optional<std::vector<std::uint8_t>> {
                auto cover = library::cover_art_result(path);
                if (!cover) return std::nullopt;
                return std::move(cover->bytes);
            },
            [g](NowPlayingArt& art, std::optional<std::vector<std::uint8_t>> bytes) {
                if (art.generation_ == g) art.apply_art(std::move(bytes));
            });
    }
}

void NowPlayingArt::follow_station_title(const std::string& artist, const std::string& title) {
    if (!std::holds_alternative<ArtKey::Remote>(key_.value)) return;
    // Counted up before the request is checked, so that a title without usable text also cancels
    // the lookup of the previous title.
    const std::uint64_t g = ++station_generation_;
    auto request = station_art_request(artist, title);
    if (!request || !sources_) {
        station_art_.reset();
        // If the thumbnail is still loading this clears the art for now; the thumbnail job then
        // sets it, as its own counter has not moved.
        apply_art(entry_art_);
        return;
    }
    run([sources = sources_, r = *request] { return sources->station_art(r); },
        [g](NowPlayingArt& art, std::optional<std::vector<std::uint8_t>> bytes) {
            if (art.station_generation_ != g) return;
            art.station_art_ = std::move(bytes);
            art.apply_art(art.station_art_ ? art.station_art_ : art.entry_art_);
        });
}

// Takes the chosen cover bytes, or none to clear the art. The new backdrop and colours appear only
// when the analysis job is done, while the remote cover is replaced at once.
void NowPlayingArt::apply_art(std::optional<std::vector<std::uint8_t>> bytes) {
    const auto now = std::chrono::steady_clock::now();
    if (!bytes) {
        if (!art_set_) return;
        art_set_ = false;
        if (remote_cover_) retired_.emplace_back(std::move(*remote_cover_), now);
        remote_cover_.reset();
        // Makes an analysis still running for the removed cover drop its result.
        ++image_generation_;
        if (backdrop_) {
            backdrop_.reset();
            Q_EMIT changed();
        }
        if (set_art_colors_) set_art_colors_(std::nullopt);
        return;
    }
    const std::uint64_t hash = fnv(*bytes);
    // Identical bytes, as with two tracks of one album, keep the image and its id, so there is no
    // new analysis and no fade.
    if (art_set_ && hash == art_hash_) return;
    art_set_ = true;
    art_hash_ = hash;
    if (std::holds_alternative<ArtKey::Remote>(key_.value)) {
        // The cover takes its own copy, because the bytes are moved into the analysis job below.
        RemoteCover cover{std::make_shared<const std::vector<std::uint8_t>>(*bytes), guessed_format(*bytes),
                          next_image_id()};
        if (remote_cover_ && remote_cover_->id != cover.id) retired_.emplace_back(std::move(*remote_cover_), now);
        remote_cover_ = std::move(cover);
    } else {
        if (remote_cover_) retired_.emplace_back(std::move(*remote_cover_), now);
        remote_cover_.reset();
    }
    const std::uint64_t g = ++image_generation_;
    run([bytes = std::move(*bytes)] { return analyse_art(bytes); },
        [g](NowPlayingArt& art, std::optional<ArtAnalysis> analysis) {
            if (art.image_generation_ != g) return;
            // Bytes that cannot be decoded clear both the backdrop and the colours.
            art.backdrop_ = analysis ? analysis->image : nullptr;
            if (art.set_art_colors_)
                art.set_art_colors_(analysis ? std::optional<ArtColors>(analysis->colors) : std::nullopt);
            Q_EMIT art.changed();
        });
}

design::ArtTint art_tint_of(const ArtColors& colors) {
    auto rgb = [](const std::optional<design::Color>& c) -> std::optional<design::Rgb> {
        if (!c) return std::nullopt;
        return design::Rgb{c->r, c->g, c->b};
    };
    return design::ArtTint{rgb(colors.primary), rgb(colors.secondary), colors.mean_lightness};
}

BackdropFade backdrop_fade_new(std::chrono::steady_clock::time_point now) {
    // At rest from the start: a record with nothing to show asks for no frames.
    return BackdropFade{nullptr, nullptr,
                        now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(double(kBackdropFadeSecs)))};
}

BackdropLayers backdrop_fade_step(BackdropFade& fade, std::shared_ptr<const ArtImage> target,
                                  std::chrono::steady_clock::time_point now,
                                  const std::function<void(std::shared_ptr<const ArtImage>)>& release) {
    auto drop = [&](std::shared_ptr<const ArtImage>& image) {
        if (image && release) release(image);
        image.reset();
    };
    // Images are compared by id, not by pointer; going to or from no image counts as a change too.
    const bool differs = bool(target) != bool(fade.current) || (target && fade.current && target->id != fade.current->id);
    const double elapsed = std::chrono::duration<double>(now - fade.started).count();
    if (differs) {
        // After a finished fade the shown image becomes the outgoing one. During a fade from A to
        // B, a new target C drops B and starts again from A to C, so at most two images are held.
        if (elapsed >= double(kBackdropFadeSecs)) {
            drop(fade.previous);
            fade.previous = fade.current;
        } else {
            drop(fade.current);  // the image fading in gives way; the outgoing one stays
        }
        fade.current = std::move(target);
        fade.started = now;
    }
    const double since = std::chrono::duration<double>(now - fade.started).count();
    const float t = float(std::min(1.0, since / double(kBackdropFadeSecs)));
    BackdropLayers out;
    if (t >= 1.0f) drop(fade.previous);
    else out.wants_frame = true;
    // Smoothstep eases both ends: t = 0.25 gives about 0.16, t = 0.5 gives 0.5.
    const float s = t * t * (3 - 2 * t);
    out.previous = fade.previous;
    // The outgoing image stays opaque under the incoming one, since two half-transparent layers
    // would let the background show through. It fades out itself only when nothing replaces it.
    out.previous_opacity = fade.previous ? (fade.current ? 1.0f : 1.0f - s) : 0.0f;
    out.current = fade.current;
    out.current_opacity = fade.current ? s : 0.0f;
    out.scrim = fade.previous || fade.current;
    return out;
}

}  // namespace zyv::services
