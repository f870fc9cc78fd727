/*
 * Keeps two tables by window id: the audio context, a router and a player, and the cover binding,
 * a path with its decoded art and a counter. Registering a window prunes both tables, then stores
 * its context. From then on a generation query looks up the player, derives the track to follow
 * and loads art only when the path differs from the bound one. The audio table has no lock, while
 * the bindings are read under a shared lock and written under an exclusive one.
 */
#include "panel_api/shaders/cover_binding.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "library/covers/folder_cover.h"
#include "panel_api/panel/panel_context.h"
#include "panel_kit/windows/window_registry.h"
#include "services/player/player.h"

namespace zyv::panel_api {

namespace {

struct AudioEntry {
    std::shared_ptr<viz::SignalRouter> router;
    QPointer<services::Player> player;  // weak: the player may go first
};
using WindowAudioContexts = std::map<WindowId, AudioEntry>;

WindowAudioContexts& audio_contexts() {
    static WindowAudioContexts contexts;
    return contexts;
}

// The path stays recorded even when no art came out of it, so a null image beside a set path means
// the track was tried and is not read again on each query. The generation starts at 0 and the
// first bound track makes it 1.
struct CoverBinding {
    std::optional<std::filesystem::path> path;
    std::uint64_t generation = 0;
    std::shared_ptr<const QImage> image;
};

struct CoverBindings {
    std::shared_mutex lock;
    std::map<WindowId, CoverBinding> windows;
};

CoverBindings& COVER_BINDINGS() {
    static CoverBindings bindings;
    return bindings;
}

// The track's art decoded and fitted inside 512 x 512; null when it has
// none or it does not decode.
std::shared_ptr<const QImage> load_art(const std::filesystem::path& track) {
    const auto art = library::cover_art_for(track, library::CoverKind::Front);
    if (!art) return nullptr;
    QImage image = QImage::fromData(art->bytes.data(), static_cast<int>(art->bytes.size()));
    if (image.isNull()) return nullptr;
    const int larger = std::max(image.width(), image.height());
    // Art is shrunk but never enlarged: 2000 x 1000 gets the factor 0.256 and becomes 512 x 256. A
    // very thin 4000 x 2 would round to a height of 0, so each side is held to at least 1.
    if (larger > kCoverBindingSide) {
        const double scale = double(kCoverBindingSide) / larger;
        const QSize fitted(std::max(1, int(std::lround(image.width() * scale))),
                           std::max(1, int(std::lround(image.height() * scale))));
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return std::make_shared<const QImage>(image.convertToFormat(QImage::Format_RGBA8888));
}

std::set<WindowId> open_windows() {
    std::set<WindowId> open;
    for (QQuickWindow* window : panel_kit::registered_windows())
        if (auto id = panel_kit::window_id(window)) open.insert(*id);
    return open;
}

}  // namespace

void prune_window_contexts(const std::set<WindowId>& open) {
    std::erase_if(audio_contexts(), [&](const auto& entry) {
        return !open.count(entry.first) || !entry.second.player;
    });
}

void prune_window_covers(const std::set<WindowId>& open) {
    std::unique_lock lock(COVER_BINDINGS().lock);
    std::erase_if(COVER_BINDINGS().windows,
                  [&](const auto& entry) { return !open.count(entry.first); });
}

// The id is taken before the set of open windows is read, and the entry is written after pruning,
// so it replaces any older context of this window and cannot be removed by this call.
void prune_panel_shader_state(QQuickWindow* window, const PanelContext& context) {
    const WindowId id = panel_kit::register_window(window);
    const std::set<WindowId> open = open_windows();
    prune_window_contexts(open);
    prune_window_covers(open);
    audio_contexts()[id] = AudioEntry{context.signals, context.player};
}

std::optional<WindowAudioContext> window_audio_context(WindowId window) {
    const auto it = audio_contexts().find(window);
    if (it == audio_contexts().end() || !it->second.player) return std::nullopt;
    return WindowAudioContext{it->second.router, it->second.player.data()};
}

services::Player* window_player(WindowId window) {
    const auto context = window_audio_context(window);
    return context ? context->player : nullptr;
}

std::uint64_t update_cover_binding(WindowId window,
                                   const std::optional<std::filesystem::path>& track) {
    CoverBindings& bindings = COVER_BINDINGS();
    {
        std::shared_lock lock(bindings.lock);
        const auto it = bindings.windows.find(window);
        if (it == bindings.windows.end()) {
            if (!track) return 0;
        } else if (it->second.path == track) {
            // Paths compare component by component; none equals none.
            return it->second.generation;
        }
    }
    // Read and decoded without the lock: a second caller may decode too,
    // and the one that writes second keeps the first one's art.
    std::shared_ptr<const QImage> image = track ? load_art(*track) : nullptr;
    std::unique_lock lock(bindings.lock);
    CoverBinding& binding = bindings.windows[window];
    // The binding may have changed while the lock was down, so the path is compared again. A
    // window pruned meanwhile has just got a fresh entry, with no path and generation 0.
    if (binding.path == track) return binding.generation;
    binding.path = track;
    binding.image = std::move(image);
    // Clearing counts as a change too: a first track gives 1, the next 2, and none after that 3
    // with a null image.
    return ++binding.generation;
}

std::optional<std::filesystem::path> cover_track_of(
    const std::optional<services::NowPlaying>& playing) {
    if (!playing || playing->source_kind != services::SourceKind::local) return std::nullopt;
    return std::filesystem::path(playing->item.path);
}

std::uint64_t shader_cover_image(WindowId window) {
    if (services::Player* player = window_player(window))
        return update_cover_binding(window, cover_track_of(player->now_playing()));
    CoverBindings& bindings = COVER_BINDINGS();
    std::shared_lock lock(bindings.lock);
    const auto it = bindings.windows.find(window);
    return it == bindings.windows.end() ? 0 : it->second.generation;
}

// The caller shares ownership, so the image it got outlives a later rebinding or pruning.
std::shared_ptr<const QImage> cover_image_for_window(WindowId window) {
    CoverBindings& bindings = COVER_BINDINGS();
    std::shared_lock lock(bindings.lock);
    const auto it = bindings.windows.find(window);
    return it == bindings.windows.end() ? nullptr : it->second.image;
}

void copy_cover_binding(WindowId from, WindowId to) {
    CoverBindings& bindings = COVER_BINDINGS();
    std::unique_lock lock(bindings.lock);
    const auto source = bindings.windows.find(from);
    if (source == bindings.windows.end()) return;
    const auto target = bindings.windows.find(to);
    // A missing target counts as following no track, so copying an empty binding onto it makes no
    // entry.
    if (target != bindings.windows.end() ? target->second.path == source->second.path
                                         : !source->second.path)
        return;
    CoverBinding& binding = bindings.windows[to];
    binding.path = source->second.path;
    binding.image = source->second.image;
    // The target counts its own changes: with the source at 5 and the target at 2 the result is 3,
    // since a copied number could equal the one the target already had.
    ++binding.generation;
}

}  // namespace zyv::panel_api
