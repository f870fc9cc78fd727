/*
 * Turns a queue entry into a track that is ready to pull from. open_entry picks the byte source by
 * the entry's kind, gathers what that kind knows (format hint, duration, header tags, tape), and
 * all kinds then meet in one call to open_decoder, which takes over the source and the tape.
 * Plugin answers split once more: a live one gets a tape and its reader, any other goes behind a
 * ChunkReader that carries a way to open the stream again. A failure at any step returns an error
 * instead of a half-built track.
 */
#include "playback/decode/open_entry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/log.h"
#include "playback/decode/chunk_reader.h"
#include "playback/engine_shared.h"
#include "playback/plugin/plugin_stream.h"

namespace zyv::playback {

// Each hook is a callable that does nothing, not an empty std::function, which would throw when
// called. The lambdas follow the member order of EntryHooks, since this is positional
// initialisation.
EntryHooks EntryHooks::inert() {
    return EntryHooks{[](std::pair<std::string, std::string>) {}, [](std::uint8_t) {}, [](std::string) {},
                      [](std::weak_ptr<streams::DownloadView>) {}};
}

std::string entry_label(const OpenerContext* context, const QueueEntry& entry) {
    // The context's labeller wins when it is set; the fallbacks below go by the entry's kind, and
    // a placeholder ends with an empty label.
    if (context && context->playable_label) return context->playable_label(entry);
    if (auto* l = std::get_if<LocalEntry>(&entry)) return l->path.filename().string();
    if (auto* p = std::get_if<PluginEntry>(&entry)) return p->item_id;
    if (auto* r = std::get_if<RemoteEntry>(&entry)) return r->url;
    return {};
}

std::optional<std::string> mime_to_extension(std::string_view ct) {
    // Without a ';' find returns npos and the whole text is kept. " Audio/MPEG ; charset=x" is cut
    // to " Audio/MPEG ", trimmed to "Audio/MPEG", lowered to "audio/mpeg" and matches "mp3".
    std::string t(ct.substr(0, ct.find(';')));
    auto not_space = [](unsigned char c) { return !std::isspace(c); };
    t.erase(t.begin(), std::find_if(t.begin(), t.end(), not_space));
    t.erase(std::find_if(t.rbegin(), t.rend(), not_space).base(), t.end());
    // Lowers ASCII letters only, so the result does not depend on the locale.
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    static const std::pair<const char*, const char*> table[] = {
        {"audio/mpeg", "mp3"},   {"audio/mp3", "mp3"},    {"audio/x-mpeg", "mp3"}, {"audio/aac", "aac"},
        {"audio/aacp", "aac"},   {"audio/x-aac", "aac"},  {"audio/ogg", "ogg"},    {"audio/opus", "ogg"},
        {"audio/vorbis", "ogg"}, {"application/ogg", "ogg"}, {"audio/mp4", "m4a"}, {"audio/m4a", "m4a"},
        {"audio/x-m4a", "m4a"},  {"audio/wav", "wav"},    {"audio/wave", "wav"},   {"audio/x-wav", "wav"},
        {"audio/flac", "flac"},  {"audio/x-flac", "flac"},
    };
    // The match is exact, so a longer type that merely starts with a known one finds nothing.
    for (auto& [mime, ext] : table)
        if (t == mime) return std::string(ext);
    return std::nullopt;
}

std::unique_ptr<ffmpeg::ByteSource> plugin_byte_source(std::unique_ptr<PluginStreamHandle> handle,
                                                       std::optional<std::uint64_t> length, bool seekable) {
    // With no ChunkReopen the reader has nothing to open a dropped stream with, unlike the reader
    // open_entry builds.
    return std::make_unique<ChunkReader>(std::move(handle), length, seekable, std::nullopt);
}

base::Result<OpenedTrack> open_entry(const QueueEntry& entry, std::uint32_t output_rate, Span span,
                                     const EntryHooks& hooks, std::shared_ptr<std::atomic<bool>> interrupt,
                                     std::uint32_t live_buffer_secs, const OpenerContext* context) {
    // Taken before any opener runs, so the times logged from it include the wait for the plugin or
    // the station.
    const auto began = std::chrono::steady_clock::now();
    std::unique_ptr<ffmpeg::ByteSource> source;
    std::optional<std::string> hint;
    std::string source_text;
    std::optional<HeaderTags> header_tags;
    std::optional<double> duration_hint;
    std::optional<std::filesystem::path> local_path;
    std::shared_ptr<DecoderTape> tape;

    if (std::holds_alternative<PlaceholderEntry>(entry)) return base::fail("a placeholder has nothing to open");
    if (auto* l = std::get_if<LocalEntry>(&entry)) {
        auto file = ffmpeg::open_file_source(l->path);
        if (!file) return base::fail(file.error());
        source = std::move(*file);
        std::string ext = l->path.extension().string();
        // extension() keeps its dot, so ".flac" becomes "flac"; a file without an extension leaves
        // the hint unset.
        if (!ext.empty()) hint = ext.substr(1);
        source_text = l->path.string();
        local_path = l->path;
    } else if (auto* r = std::get_if<RemoteEntry>(&entry)) {
        if (!context || !context->station_opener) return base::fail("no stream reader for remote entries");
        auto stream = context->station_opener(*r, hooks, interrupt, live_buffer_secs);
        if (!stream) return base::fail(stream.error());
        // The hook takes a weak_ptr, so passing the download on does not keep it alive.
        if (stream->download && hooks.on_stream) hooks.on_stream(stream->download);
        source = std::move(stream->source);
        // The entry's own hint wins over the content type; an unknown type leaves no hint at all.
        hint = !r->extension_hint.empty() ? std::optional(r->extension_hint) : mime_to_extension(stream->content_type);
        source_text = r->url;
        header_tags = stream->header_tags;
        tape = stream->tape;
    } else if (auto* p = std::get_if<PluginEntry>(&entry)) {
        if (!context || !context->plugin_opener) return base::fail(p->plugin_id + ": no plugin opener");
        auto answer = context->plugin_opener->stream_open(p->plugin_id, p->item_id, 0);
        if (!answer) return base::fail(p->plugin_id + ": " + answer.error().message);
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
        base::log_info("zyv_playback::engine", "{}: the opener held the decode thread {}ms{}", p->plugin_id,
                       elapsed.count(), interrupt && interrupt->load() ? ", with a command waiting behind it" : "");
        hint = answer->hint;
        source_text = p->plugin_id + " " + p->item_id;
        // The reopen callback may run long after this call, so it captures its own strings and a
        // shared opener, not references into the entry or the context.
        std::string plugin_id = p->plugin_id, item_id = p->item_id;
        std::shared_ptr<PluginOpener> plugin_opener = context->plugin_opener;
        PluginReopen reopen = [plugin_opener, plugin_id, item_id] {
            return plugin_opener->stream_open(plugin_id, item_id, 1);
        };
        std::shared_ptr<EngineClock> clock = context->clock ? context->clock : system_clock();
        // Either side can mark the stream live. This and the duration are read here because the
        // answer is moved from two lines below.
        const bool live = answer->live || p->live;
        const std::optional<std::uint32_t> answered_ms = answer->duration_ms;
        PluginStream stream = plugin_stream_of(std::move(*answer), entry_label(context, entry));
        if (live) {
            auto opened = open_live_plugin_stream(std::move(reopen), std::move(stream), hooks.on_state, interrupt,
                                                  live_buffer_secs, clock);
            if (!opened) return base::fail(opened.error());
            source = std::move(opened->reader);
            tape = std::move(opened->tape);
        } else {
            // Copied out first, because the stream is moved into plugin_stream_backend and its
            // fields must not be read after that.
            const std::optional<std::uint64_t> byte_len = stream.byte_len;
            const bool seekable = stream.seekable;
            std::string stream_label = stream.label;
            PluginBackend chosen = plugin_stream_backend(std::move(stream), clock);
            // The hook sees the view only weakly; the ChunkReader below receives the shared
            // pointer as its keep_alive and so holds the view for the hook's user.
            if (chosen.view && hooks.on_stream) hooks.on_stream(chosen.view);
            source = std::make_unique<ChunkReader>(std::move(chosen.backend), byte_len, seekable,
                                                   ChunkReopen{std::move(stream_label), std::move(reopen), hooks,
                                                               interrupt, clock},
                                                   chosen.view);
            // The answer's duration goes before the entry's: 215500 ms gives 215.5 s. With
            // neither, the hint stays unset and open_decoder has to rely on the container.
            if (answered_ms) duration_hint = *answered_ms / 1000.0;
            else if (p->has_duration) duration_hint = p->duration_ms / 1000.0;
        }
    }
    std::string label = entry_label(context, entry);
    // The source and the tape are moved away here. A tape is present only for live streams that
    // supplied one, and open_decoder then chooses the shallow probe.
    auto opened = open_decoder(std::move(source), hint, label, source_text, output_rate, duration_hint, span,
                               local_path, began, entry_is_stream(entry), std::move(tape));
    if (!opened) return base::fail(opened.error());
    // Set by the remote branch alone; for other entries this stores an empty optional.
    opened->header_tags = std::move(header_tags);
    return opened;
}

}  // namespace zyv::playback
