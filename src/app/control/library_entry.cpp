/*
 * Answers library search and artwork requests from the global thread pool and hands plugin
 * requests on to the plugin functions. A search takes a snapshot of the projection on the calling
 * thread; the pool job then finds the rows and builds one object per hit, with the playable item
 * read over a database connection of its own. The jobs capture copies and shared pointers but not
 * the entry itself, so they don't depend on its lifetime. Once the reply has been moved into a
 * Replier, the job has to send the answer.
 */
#include "app/control/library_entry.h"

#include <QThreadPool>

#include <algorithm>
#include <filesystem>

#include "app/control/plugin_methods.h"
#include "base/base64.h"
#include "library/covers/folder_cover.h"
#include "library/covers/image_sniff.h"
#include "library/projection/row_view.h"
#include "library/projection/search.h"
#include "library/projection/text_helpers.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"

namespace zyv::control {
namespace {

using ipc::Json;

constexpr std::size_t kDefaultLimit = 50;
constexpr std::size_t kLargestLimit = 500;

ipc::IpcAnswer refuse(std::string text) { return ipc::answer_error(ipc::app_error(std::move(text))); }

// Capped before the conversion to size_t: 9000 gives 500. A limit of 0 is kept and yields the
// total with no tracks; one that can't be read gives 50.
std::size_t search_limit(const Json& params) {
    if (auto n = ipc::read_entry_id_param(params, "limit"))
        return static_cast<std::size_t>(std::min<std::uint64_t>(*n, kLargestLimit));
    return kDefaultLimit;
}

// A connection of the search's own to the catalogue's file, for its hits'
// items; none when the catalogue has no file (opening would make one).
std::optional<library::sqlite::Connection> open_store(const std::filesystem::path& db) {
    // The error_code overload doesn't throw; a path that can't be examined counts as no file.
    std::error_code ec;
    if (db.empty() || !std::filesystem::is_regular_file(db, ec)) return std::nullopt;
    // A failed open doesn't fail the search: the hits go out with their item keys null.
    auto opened = library::open_library_connection(db);
    if (!opened) return std::nullopt;
    return std::move(*opened);
}

}  // namespace

std::optional<std::string> image_mime_type(std::span<const std::uint8_t> bytes) {
    return library::sniff_image_mime(bytes);
}

// Tags and counts come from the in-memory projection, the location from the database. The row must
// be a valid index of this projection, as ids is read without a range check.
Json search_hit_object(const library::Projection& p, library::RowIndex row,
                       library::sqlite::Connection* store) {
    const auto id = p.ids[row];
    const auto r = library::track_row(p, row);
    std::optional<library::TrackLocation> item;
    if (store) {
        // An unknown track's placeholder is nothing a player can open.
        auto at = library::track_location(*store, id);
        // Three things must hold: the query succeeded, the track has a location, and its source
        // isn't "unknown". A location with no source passes.
        if (at && *at && !((*at)->source && *(*at)->source == "unknown")) {
            item = std::move(**at);
            // The sub number is the projection's, replacing the one from the query; a row beyond
            // the end of that column gets 0.
            item->sub = row < p.sub.size() ? p.sub[row] : 0;
        }
    }
    Json o = Json::object();
    o["id"] = id;
    if (item) {
        // A location without a source is reported as "local", and the key below is built with the
        // same word.
        const std::string source = item->source ? *item->source : std::string("local");
        o["path"] = library::lossy_utf8(item->path);
        o["sub"] = item->sub;
        o["source"] = source;
        // The key is built from the raw path and made valid UTF-8 afterwards, since a file name
        // may hold bytes that JSON text can't carry.
        o["key"] = library::lossy_utf8(services::track_key_text(services::ItemKey{item->path, source, item->sub}));
    } else {
        // Written as nulls so that each hit has the same set of keys.
        o["path"] = nullptr;
        o["sub"] = nullptr;
        o["source"] = nullptr;
        o["key"] = nullptr;
    }
    o["title"] = std::string(r.title);
    o["artist"] = std::string(r.artist);
    o["album_artist"] = std::string(r.album_artist);
    o["album"] = std::string(r.album);
    o["genre"] = std::string(r.genre);
    o["year"] = r.year;
    o["disc_no"] = r.disc_no;
    o["track_no"] = r.track_no;
    o["duration_ms"] = r.duration_ms;
    o["codec"] = std::string(r.codec);
    o["rating"] = r.rating;
    o["plays"] = r.plays;
    return o;
}

LibraryEntry::LibraryEntry(AppServices services) : services_(std::move(services)) {
    // Without a catalogue both members stay empty, and a search then answers "no library loaded".
    if (services_.library) {
        shelf_ = services_.library->shelf();
        db_ = services_.library->db_path();
    }
}

void LibraryEntry::library_search(ipc::AppRequest request) {
    const auto query = ipc::read_text_param(request.params, "query");
    if (!query) {
        request.respond(ipc::answer_error(ipc::invalid_params("search takes {\"query\": \"..\", \"limit\"?}")));
        return;
    }
    // The shared pointer keeps this snapshot alive until the job is done, even if the shelf moves
    // on to a newer projection meanwhile.
    std::shared_ptr<const library::Projection> projection;
    if (shelf_) projection = shelf_->take();
    if (!projection) {
        request.respond(refuse("no library loaded"));
        return;
    }
    const std::size_t limit = search_limit(request.params);
    auto reply = std::make_shared<ipc::Replier>(std::move(request.reply));
    // The answer goes out from the search's own thread, hits and all: the UI
    // thread may be busy for a while (making the window, drawing a frame) and
    // the answer needs nothing of it.
    QThreadPool::globalInstance()->start(
        [reply, projection, text = std::string(*query), limit, db = db_] {
            auto rows = library::search_row_set(*projection, text);
            // Taken before the cut: 1200 hits with a limit of 50 answer a total of 1200 and 50
            // tracks. The min keeps resize from growing the list with made-up rows.
            const std::size_t total = rows.size();
            rows.resize(std::min(limit, total));
            Json tracks = Json::array();
            std::optional<library::sqlite::Connection> store;
            // With no rows left to describe, the database isn't opened at all. The connection is
            // opened, used and closed within this job.
            if (!rows.empty()) store = open_store(db);
            for (auto row : rows)
                tracks.push_back(search_hit_object(*projection, row, store ? &*store : nullptr));
            Json answer = Json::object();
            answer["total"] = total;
            answer["tracks"] = std::move(tracks);
            reply->send(std::move(answer));
        });
}

void LibraryEntry::library_artwork(ipc::AppRequest request) {
    const auto path = ipc::read_text_param(request.params, "path");
    if (!path) {
        request.respond(ipc::answer_error(ipc::invalid_params("artwork takes {\"path\": \"..\"}")));
        return;
    }
    auto reply = std::make_shared<ipc::Replier>(std::move(request.reply));
    // The path is copied into the job, which may run after the request has gone.
    QThreadPool::globalInstance()->start([reply, path = std::string(*path)] {
        auto art = library::cover_art_result(path);
        if (!art) {
            reply->send(refuse("no artwork for that path"));
            return;
        }
        Json answer = Json::object();
        answer["mime"] = art->mime;
        answer["data_base64"] = base::base64_encode(art->bytes);
        reply->send(std::move(answer));
    });
}

void LibraryEntry::plugins_browse(ipc::AppRequest request) {
    // The namespace is needed: the bare name would find this member function, not the free one.
    control::plugins_browse(std::move(request), services_);
}
void LibraryEntry::plugins_search(ipc::AppRequest request) {
    control::plugins_search(std::move(request), services_);
}
void LibraryEntry::plugins_action(ipc::AppRequest request) {
    control::plugins_action(std::move(request));
}

}  // namespace zyv::control
