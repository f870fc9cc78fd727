// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/storage_page.h"

#include <QPointer>
#include <QVariantList>

#include "acoustic/models.h"
#include "app/settings_window/page_dispatch.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/thumbs/thumb_store.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/text/qt_text.h"
#include "services/artists/portrait_files.h"
#include "services/catalogue/library.h"
#include "services/passes/pass_status.h"
#include "services/thumbs/thumbs.h"
#include "services/ui_job.h"
#include "services/waveform/peak_folder.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;

namespace {

using panel_kit::qt_text;

// Message arguments take numbers as double. Counts and sizes stay exact up to 2^53, far above what
// a music library reaches.
double num(std::uint64_t n) {
    return double(n);
}

// A row showing `value` at its end, with the buttons given.
void value_row(PageOut& out, panel_api::SettingRow* row, const std::string& value,
               QVariantList buttons = {}) {
    element(out, row, "value",
            {{QStringLiteral("value"), qt_text(value)}, {QStringLiteral("buttons"), buttons}});
}

std::string size(std::uint64_t bytes) {
    return i18n::format_bytes(bytes);
}

// Clears a cache off the UI thread, then measures again.
template <class Job>
void clear_then_measure(SettingsWindow& w, const char* name, Job job) {
    // The second measurement starts from the apply step, so it runs after the job has finished and
    // reads the sizes left by the clearing. The true handed over is only there to give that step a
    // value; the apply callback ignores it.
    services::run_then_apply(
        &w, name,
        [job = std::move(job)] {
            job();
            return true;
        },
        [](SettingsWindow& window, bool) { window.start_storage_measure(); });
}

}  // namespace

// Looks the id up among the built-in models first, then compares it with the local model from the
// settings, which is named after its file: a path ending in "tiny.onnx" gives "tiny". An id found
// in neither place belongs to vectors whose model is no longer set up, and the text says so. The
// vector length is shown in both cases.
std::string stored_model_description(const StoredModel& model, const core::Settings& settings) {
    std::optional<std::string> name;
    if (const auto* entry = acoustic::find_model(model.id))
        name = entry->name;
    else if (settings.acoustic_local_model && settings.acoustic_local_model->id == model.id)
        name = settings.acoustic_local_model->path.stem().string();
    if (name)
        return i18n::tr("settings-storage-model-known",
                        {{"name", *name}, {"values", num(model.values)}});
    return i18n::tr("settings-storage-model-left-over", {{"values", num(model.values)}});
}

void storage_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    // Before the first measurement the record holds no snapshot. The page is then drawn from
    // zeros, and `measured` keeps "not measured yet" apart from "measured and empty" for the rows
    // where that matters.
    const StorageSnapshot s = w.record().storage.value_or(StorageSnapshot{});
    const bool measured = w.record().storage.has_value();
    services::Library* library = w.context().library.data();
    QPointer<SettingsWindow> self(&w);

    {
        panel_api::SectionBuilder b(search, "settings-storage-section-library",
                                    "icons/database.svg");
        value_row(out,
                  b.add(Kind::Custom, "settings-storage-music-files", {"size", "disk", "space"}),
                  i18n::tr("settings-storage-music-summary",
                           {{"tracks", i18n::tr("status-count-tracks", {{"count", num(s.tracks)}})},
                            {"albums", i18n::tr("status-count-albums", {{"count", num(s.albums)}})},
                            {"size", size(s.music_bytes)}}));
        value_row(out,
                  b.add(Kind::Custom, "settings-storage-catalog",
                        {"database", "catalog", "index", "size", "disk"}),
                  size(s.catalog_bytes));
        // Playlists, listens and genre data are separate figures in the snapshot but share one row
        // here, so their sizes are added.
        value_row(out,
                  b.add(Kind::Custom, "settings-storage-playlists-history",
                        {"playlists", "history", "listens", "genres", "size"}),
                  size(s.playlist_bytes + s.listen_bytes + s.genre_bytes));
        if (auto* row = b.add(Kind::Custom, "settings-storage-listening-history",
                              {"listens", "plays", "history", "scrobbles", "import", "clear"})) {
            value_row(out, row, i18n::tr("listens-count", {{"count", num(s.listens)}}),
                      {element_button("clear", "settings-common-clear", "icons/trash-2.svg",
                                      s.listens > 0)});
            // The count is captured by value, so the action agrees with the button drawn beside it
            // until the next rebuild. It is tested again here, because the enabled state of the
            // button alone does not stop a press from arriving. The clearing itself waits for the
            // confirmation.
            out.actions[row->id] = [&w, listens = s.listens](const std::string&) {
                if (listens > 0) w.ask({PendingConfirm::Kind::ClearListens, {}});
            };
        }
        // This row comes and goes with the figures: a library with little free space shows nothing
        // here, and the size appears once both limits in reclaimable are met.
        if (reclaimable(s))
            value_row(out,
                      b.add(Kind::Custom, "settings-storage-reclaimable",
                            {"free", "reclaim", "vacuum", "deleted", "size"}),
                      size(s.free_bytes));
        value_row(out, b.add(Kind::Custom, "settings-storage-lyrics", {"size", "disk"}),
                  size(s.lyrics_bytes));
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-storage-section-acoustic",
                                    "icons/audio-waveform.svg");
        value_row(out,
                  b.add(Kind::Custom, "settings-storage-vectors",
                        {"acoustic", "embeddings", "vectors", "similar", "size"}),
                  size(s.vector_bytes));
        const core::Settings settings = core::load_settings();
        // Vectors are not cleared under a pass writing them or a busy catalogue.
        const bool clear_models =
            library && library->idle() &&
            !services::passes::pass_status_slots().running(services::passes::PassKind::acoustic);
        for (const StoredModel& m : s.models) {
            // The display name goes into the search words together with the id, so a search for
            // either finds the row. A model that is not built in has just its id.
            std::string name = m.id;
            if (const auto* entry = acoustic::find_model(m.id)) name = entry->name;
            auto* row = b.add(Kind::Custom, "settings-storage-vectors",
                              {"acoustic", "embeddings", "vectors", "clear", "model", name, m.id});
            if (!row) continue;
            // Each model row is made from the same catalogue entry, so they would share one id.
            // Actions are stored by row id, and without a distinct one the last model's action
            // would replace those before it: pressing Clear on the first model would then ask
            // about the last.
            row->id = "model:" + m.id;
            row->label = m.id;
            row->description = stored_model_description(m, settings);
            value_row(out, row,
                      i18n::tr("settings-common-tracks-count", {{"count", num(m.tracks)}}),
                      {element_button("clear", "settings-common-clear", "icons/trash-2.svg",
                                      clear_models)});
            // The lambda copies the model id, since `s` and its list of models are gone when this
            // function returns and the press comes later. The same id goes into the confirmation
            // to say which vectors are meant.
            out.actions[row->id] = [&w, id = m.id, clear_models](const std::string&) {
                if (clear_models) w.ask({PendingConfirm::Kind::ClearEmbeddings, id});
            };
        }
        // Waits for a finished measurement, otherwise the page would claim there are no models
        // while the first count is still running.
        if (s.models.empty() && measured)
            value_row(out,
                      b.add(Kind::Custom, "settings-storage-models-empty",
                            {"acoustic", "analysis", "model", "describe"}),
                      i18n::tr("settings-storage-none"));
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-storage-section-tempo", "icons/clock.svg");
        // This count comes from the tempo coverage in the record and not from the storage
        // snapshot, so start_storage_measure does not refresh it.
        const std::uint64_t measured_tempos = w.record().tempo_coverage.measured;
        // Four things must hold: there are tempos to clear, a library is open, it is idle, and no
        // tempo pass is running. The library pointer is tested before idle() is called on it.
        const bool can_clear =
            measured_tempos > 0 && library && library->idle() &&
            !services::passes::pass_status_slots().running(services::passes::PassKind::tempo);
        if (auto* row = b.add(Kind::Custom, "settings-storage-measured-tempos",
                              {"tempo", "bpm", "measured", "clear"})) {
            value_row(
                out, row,
                i18n::tr("settings-common-tracks-count", {{"count", num(measured_tempos)}}),
                {element_button("clear", "settings-common-clear", "icons/trash-2.svg", can_clear)});
            out.actions[row->id] = [&w, can_clear](const std::string&) {
                if (can_clear) w.ask({PendingConfirm::Kind::ClearMeasuredTempos, {}});
            };
        }
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-storage-section-caches",
                                    "icons/layers-2.svg");
        // A guarded pointer, because the action can run long after this build and the thumbnail
        // service may have been destroyed by then.
        QPointer<services::Thumbs> thumbs = w.context().thumbs;
        if (auto* row = b.add(Kind::Custom, "settings-storage-cover-thumbnails",
                              {"cache", "clear", "artwork", "size"})) {
            value_row(out, row, size(s.thumbnail_bytes),
                      {element_button("clear", "settings-common-clear", "icons/trash-2.svg")});
            out.actions[row->id] = [&w, thumbs](const std::string&) {
                // Filled on the UI thread at the time of the press. The outer optional is empty
                // when the service is gone, and the store inside has its own test for being
                // usable; both must pass. The job then gets its own copy of the store and does not
                // touch the service object from another thread.
                std::optional<library::ThumbStore> store;
                if (thumbs) store = thumbs->thumb_db();
                if (!store || !*store) return;
                clear_then_measure(w, "settings-clear-thumbs",
                                   [store = *store] { library::clear_thumbs(store); });
            };
        }
        if (auto* row = b.add(Kind::Custom, "settings-storage-waveforms",
                              {"cache", "clear", "peaks", "size"})) {
            value_row(out, row, size(s.waveform_bytes),
                      {element_button("clear", "settings-common-clear", "icons/trash-2.svg")});
            // No confirmation for the caches in this card: what they hold can be made or fetched
            // again. The clearing starts on the press.
            out.actions[row->id] = [&w](const std::string&) {
                clear_then_measure(w, "settings-clear-peaks", [] { services::clear_peaks(); });
            };
        }
        if (auto* row =
                b.add(Kind::Custom, "settings-storage-artist-images",
                      {"cache", "clear", "artist", "images", "portrait", "biography", "size"})) {
            value_row(out, row, size(s.artist_bytes),
                      {element_button("clear", "settings-common-clear", "icons/trash-2.svg")});
            out.actions[row->id] = [&w](const std::string&) {
                clear_then_measure(w, "settings-clear-artists",
                                   [] { services::artists::clear_artist_cache(); });
            };
        }
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-storage-section-app-data",
                                    "icons/folder.svg");
        value_row(out,
                  b.add(Kind::Custom, "settings-storage-model-weights",
                        {"model", "weights", "download", "ml", "size"}),
                  size(s.model_bytes));
        value_row(out,
                  b.add(Kind::Custom, "settings-storage-looks-layouts",
                        {"workspace", "layout", "shader", "icons", "look", "size"}),
                  size(s.looks_bytes));
        b.into(out.sections);
    }
    {
        panel_api::SectionBuilder b(search, "settings-storage-section-diagnostics",
                                    "icons/file-text.svg");
        if (auto* row =
                b.add(Kind::Custom, "settings-storage-logs", {"debug", "reveal", "diagnostics"})) {
            value_row(out, row, size(s.log_bytes),
                      {element_button("reveal", "settings-common-reveal", "icons/file-text.svg")});
            out.actions[row->id] = [](const std::string&) {
                // The hook is tested before the call, so where no reveal operation is set the
                // press does nothing. It is given the log file itself, while the size in the row
                // covers the whole folder around it.
                if (const auto& reveal = panel_api::desktop_ops().reveal_path)
                    reveal(core::log_file_path());
            };
        }
        b.into(out.sections);
    }
    (void)self;
}

// Runs one measurement at a time. A call made during one just leaves a note, and however many
// arrive, a single further run follows: three clears ending during one measurement cause one more,
// not three. That run is needed because the current one may have read a store before it was
// cleared.
void SettingsWindow::start_storage_measure() {
    auto& r = record_;
    if (r.storage_measuring) {
        r.storage_again = true;
        return;
    }
    r.storage_measuring = true;
    // Without a library the path stays empty. The database part then finds no file and leaves its
    // zeros, while the folders are still measured.
    const fs::path db = context_.library ? context_.library->db_path() : fs::path();
    // The paths are settled here, on the calling thread, and the job gets a copy, so it reads
    // nothing from the window while it runs. A storage_paths seam, when set, replaces the
    // program's own places.
    const StoragePaths paths =
        seams_.storage_paths ? seams_.storage_paths() : program_storage_paths(db);
    services::run_then_apply(
        this, "settings-storage-measure", [paths] { return measure_storage(paths); },
        [](SettingsWindow& w, StorageSnapshot snapshot) {
            auto& rec = w.record();
            // Must be reset before the repeat below. If it were still true, start_storage_measure
            // would only set storage_again and return, and no later measurement could ever start.
            rec.storage_measuring = false;
            // The listen totals are also kept apart from the snapshot, as the pair of the listens
            // count and the imported count.
            rec.listen_counts = std::pair(snapshot.listens, snapshot.imported_listens);
            rec.storage = std::move(snapshot);
            if (rec.storage_again) {
                // Cleared before the call, so that a request arriving during the new run is seen
                // as a fresh one.
                rec.storage_again = false;
                w.start_storage_measure();
            }
            // Also reached when another run has just been started: the page shows the figures at
            // hand now and is drawn again when the next ones arrive.
            w.rebuild();
        });
}

}  // namespace zyv::settings_window
