// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/library_passes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include <QString>

#include "acoustic/describe.h"
#include "acoustic/models.h"
#include "acoustic/pass.h"
#include "app/settings_window/page_dispatch.h"
#include "base/log.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/pace.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "romanize/dictionary/catalog.h"
#include "romanize/reader.h"
#include "services/acoustic/acoustic_model.h"
#include "services/acoustic/model_download.h"
#include "services/passes/dictionary_download.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;
using services::passes::PassKind;

namespace {

constexpr std::string_view kLogTarget = "zyv::settings::window::library_page";

// Message arguments are passed as double, which holds whole numbers exactly up to 2^53, so a file
// count comes through unrounded.
double num(std::uint64_t n) {
    return double(n);
}

// An empty result means that no pass of this kind is running. The sections read it once per build
// and use that one snapshot for both the status text and the buttons, so the two agree even if the
// pass ends in between.
std::optional<services::passes::PassReading> reading(PassKind kind) {
    return services::passes::pass_status_slots().read(kind);
}

// Adds a line of ready-made text under the search id of an existing setting, so the status turns
// up together with that setting. The row's own id, label and description are then replaced, since
// the text is already translated and complete.
void status_row(PageOut& out, panel_api::SectionBuilder& b, const char* id_for_search,
                std::vector<std::string> keywords, std::string row_id, std::string text) {
    auto* row = b.add(Kind::Custom, id_for_search, std::move(keywords));
    // No row comes back when the builder leaves it out, and then there is nothing to fill in or
    // mark as muted.
    if (!row) return;
    row->id = std::move(row_id);
    row->label = std::move(text);
    row->description.reset();
    note(out, row, "muted");
}

// Builds the section from the window's record plus a fresh look at the pass slots. The handlers
// hold `w` by reference and run long after this returns, so the window must outlive the page built
// into `out`.
void acoustic_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    services::Library* library = w.context().library.data();
    // Having no library counts as busy, which greys out the analyze button without a separate null
    // check.
    const bool busy = !library || !library->idle();
    panel_api::SectionBuilder b(search, "settings-acoustic-analysis-heading",
                                "icons/audio-waveform.svg");
    panel_api::toggle(
        b.add(Kind::Toggle, "settings-library-acoustic-enable",
              {"acoustic", "embeddings", "similar", "analysis"}),
        r.acoustic_on, [&w](bool on) {
            // The change goes to three places: the record that the page is drawn from, the stored
            // settings, and the switch that running code reads. Leaving one out would let the
            // page, the saved state and the behaviour drift apart.
            w.record().acoustic_on = on;
            core::update_settings([on](core::Settings& s) { s.acoustic_analysis = on; });
            core::set_acoustic_analysis(on);
        });
    if (r.acoustic_on) {
        // This is the stored model that the second choice would switch to. It can differ from
        // `r.acoustic_model`, the one in use: with the built-in extractor active, `offered` still
        // names the model to go back to.
        const acoustic::AcousticModel offered = services::stored_acoustic_model();
        const bool installed = acoustic::model_available(offered);
        const std::string name = acoustic::model_display_name(offered);
        const bool builtin = r.acoustic_model == acoustic::kTimbreModelId;
        if (auto* row = b.add(Kind::Choice, "settings-library-acoustic-extractor",
                              {"extractor", "model", "built-in", "quality"})) {
            row->description =
                installed
                    ? "Built-in needs no download and describes timbre and rhythm. " + name +
                          " hears more, and is the model the ML Models page is offering. "
                          "Switching re-describes the library under the new one"
                    : "Built-in needs no download and describes timbre and rhythm. No model is "
                      "installed, so there's nothing to switch to yet: download " +
                          name + ", or pick a weights file of your own, on the ML Models page";
            // The id is copied into the handler, so a click switches to the model that was on
            // offer when the row was drawn.
            const std::string offered_id = offered.id();
            // Any active id other than the built-in one shows as choice 1, whichever model it is.
            panel_api::choice_of(
                row,
                {{"settings-common-built-in", i18n::tr("settings-common-built-in"), 0},
                 {"settings-library-acoustic-extractor-model",
                  i18n::tr("settings-library-acoustic-extractor-model"), 1, installed}},
                builtin ? 0 : 1, [&w, offered_id, installed](int v) {
                    // Model can be picked only once it is on disk.
                    if (v == 1 && !installed) return;
                    const std::string id =
                        v == 0 ? std::string(acoustic::kTimbreModelId) : offered_id;
                    auto* lib = w.context().library.data();
                    // Without a library the switch still goes ahead, with an empty database path.
                    services::switch_acoustic_model(id, lib ? lib->db_path() : fs::path());
                    // Coverage is counted per model, so the figures in the record belong to the
                    // old one until they are read again.
                    refresh_pass_figures(w);
                });
        }
        panel_api::choice(b.add(Kind::Choice, "settings-library-acoustic-save",
                                {"save", "write", "tags", "database", "vectors"}),
                          {{"settings-common-database", 0}, {"settings-common-tags", 1}},
                          r.acoustic_to_tags ? 1 : 0, [&w](int v) {
                              w.record().acoustic_to_tags = v == 1;
                              core::update_settings([v](core::Settings& s) {
                                  s.acoustic_save = v == 1 ? core::AcousticSave::tags
                                                           : core::AcousticSave::database;
                              });
                          });
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-library-acoustic-auto",
                  {"automatic", "auto", "new files", "watch"}),
            r.acoustic_auto, [&w](bool on) {
                w.record().acoustic_auto = on;
                core::update_settings([on](core::Settings& s) { s.acoustic_auto = on; });
                if (on && w.seams().open_pass_prompt)
                    w.seams().open_pass_prompt(PassKind::acoustic, false, true);
            });
        std::string text;
        const auto running = reading(PassKind::acoustic);
        const auto& c = r.acoustic_coverage;
        // A running pass takes precedence over the stored coverage, whose counts date from the
        // last refresh.
        if (running) {
            // The model the pass describes with, which a switch since may have left.
            const auto progress = services::passes::pass_status_slots()
                                      .record<acoustic::AnalysisProgress>(PassKind::acoustic);
            // If the slot holds no progress record, the label falls back to the model in the
            // window's record.
            const std::string label =
                running_model_label(progress ? progress->model() : r.acoustic_model,
                                    core::shared_settings()->acoustic_local_model,
                                    i18n::tr("settings-library-acoustic-fallback"));
            // A total of 0 means the pass has not reported how much there is to do, so a starting
            // text is shown instead of "0 of 0".
            text = running->total > 0
                       ? pass_progress_text("settings-library-acoustic-progress", label, *running,
                                            "tasks-failed-suffix")
                       : i18n::tr("settings-library-acoustic-progress-start", {{"running", label}});
        } else if (c.playable == 0) {
            text = i18n::tr("settings-analyze-nothing-scanned");
        } else {
            const auto active = services::active_acoustic_model();
            const std::string label = acoustic::model_display_name(active);
            // With 1200 playable and 900 described, the text gives 900 of 1200 and the estimate
            // covers the remaining 300.
            if (c.described < c.playable) {
                text = i18n::tr(
                    "settings-library-acoustic-partial",
                    {{"label", label}, {"done", num(c.described)}, {"total", num(c.playable)}});
                // Paces are kept per model id, as one model's speed says nothing about another's.
                // A model with no recorded pace gets no estimate.
                if (auto pace = r.acoustic_pace.find(active.id()); pace != r.acoustic_pace.end())
                    text +=
                        estimate_suffix(r.acoustic_workers, c.playable - c.described, pace->second);
            } else {
                text = i18n::tr("settings-library-acoustic-all-described",
                                {{"total", num(c.playable)}, {"label", label}});
            }
        }
        status_row(out, b, "settings-library-acoustic-enable",
                   {"coverage", "analyze", "missing", "progress"}, "acoustic-status", text);
        if (running) {
            // Stopping is a request, not an immediate end. Until the pass has wound down, the
            // button stays visible but disabled, with its label changed to the stopping text.
            b.button(
                {"stop-acoustic",
                 i18n::tr(running->stopping ? "settings-common-stopping" : "settings-common-stop"),
                 "icons/square.svg", !running->stopping,
                 [] { services::passes::pass_status_slots().request_stop(PassKind::acoustic); }});
        } else {
            // A model on its way in would be described with before it is whole.
            const bool downloading = bool(services::active_model_download());
            // The counts are unsigned, so a plain subtraction would wrap to a huge number if more
            // files were described than are playable. 1000 playable and 1010 described gives 0
            // here.
            const std::uint64_t missing = c.playable > c.described ? c.playable - c.described : 0;
            // The click handler calls `open_pass_prompt` unchecked. That relies on the button
            // being disabled whenever the prompt is not set, so the last condition must stay.
            b.button({"analyze-acoustic",
                      i18n::tr("settings-common-analyze-missing", {{"total", num(missing)}}),
                      "icons/flask-conical.svg",
                      c.described < c.playable && !busy && !downloading &&
                          bool(w.seams().open_pass_prompt),
                      [&w] { w.seams().open_pass_prompt(PassKind::acoustic, false, false); }});
        }
    }
    b.into(out.sections);
}

// Follows the same pattern as the acoustic section, without a model to choose. Its coverage also
// counts refused files, which get a retry button of their own.
void tempo_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    services::Library* library = w.context().library.data();
    const bool busy = !library || !library->idle();
    panel_api::SectionBuilder b(search, "settings-library-section-tempo", "icons/clock.svg");
    panel_api::toggle(
        b.add(Kind::Toggle, "settings-library-tempo-enable", {"tempo", "bpm", "beat", "analysis"}),
        r.tempo_on, [&w](bool on) {
            w.record().tempo_on = on;
            core::update_settings([on](core::Settings& s) { s.tempo_analysis = on; });
            core::set_tempo_analysis(on);
        });
    if (r.tempo_on) {
        panel_api::toggle(b.add(Kind::Toggle, "settings-library-tempo-auto",
                                {"automatic", "auto", "new files", "watch"}),
                          r.tempo_auto, [&w](bool on) {
                              w.record().tempo_auto = on;
                              core::update_settings([on](core::Settings& s) { s.tempo_auto = on; });
                              // Turning it on offers to time what is missing first.
                              if (on && w.record().tempo_coverage.missing > 0 &&
                                  !reading(PassKind::tempo) && w.seams().open_pass_prompt)
                                  w.seams().open_pass_prompt(PassKind::tempo, false, true);
                          });
        // Read after the toggle is built, and used for both the text and the choice between Stop
        // and the analyze buttons.
        const auto running = reading(PassKind::tempo);
        const auto& c = r.tempo_coverage;
        std::string text;
        if (running)
            text = running->total > 0 ? pass_progress_text("settings-library-tempo-progress", {},
                                                           *running, "tasks-no-beat-suffix")
                                      : i18n::tr("settings-library-tempo-progress-start");
        else
            text = tempo_status_text(c, r.tempo_workers, r.tempo_pace);
        status_row(out, b, "settings-library-tempo-enable",
                   {"coverage", "analyze", "missing", "progress"}, "tempo-status", text);
        if (running) {
            b.button(
                {"stop-tempo",
                 i18n::tr(running->stopping ? "settings-common-stopping" : "settings-common-stop"),
                 "icons/square.svg", !running->stopping,
                 [] { services::passes::pass_status_slots().request_stop(PassKind::tempo); }});
        } else {
            // Both buttons below call the prompt without checking it, so each must include this in
            // its enabled condition.
            const bool prompt = bool(w.seams().open_pass_prompt);
            b.button({"analyze-tempo",
                      i18n::tr("settings-common-analyze-missing", {{"total", num(c.missing)}}),
                      "icons/clock.svg", c.missing > 0 && !busy && prompt,
                      [&w] { w.seams().open_pass_prompt(PassKind::tempo, false, false); }});
            // The second argument of the prompt is true only here: it asks for the refused files
            // to be tried again, while the analyze button leaves them alone. The third is true
            // only when the automatic switch opens the prompt.
            b.button({"retry-tempo", i18n::tr("settings-library-tempo-retry"),
                      "icons/refresh-cw.svg", c.refused > 0 && !busy && prompt,
                      [&w] { w.seams().open_pass_prompt(PassKind::tempo, true, false); }});
        }
    }
    b.into(out.sections);
}

}  // namespace

// Joins summary, notice and size into one description. A size on disk wins over everything else;
// without one, the download size is given if the dictionary is offered, and otherwise a note that
// it is not.
std::string dictionary_description(const romanize::DictionaryEntry& entry,
                                   std::optional<std::uint64_t> on_disk) {
    // The translation is looked up by entry id, and an entry with no translated summary shows the
    // catalog's own text.
    const std::string summary =
        i18n::try_tr("dictionary-summary-" + entry.id).value_or(entry.summary);
    std::string size;
    if (on_disk)
        size = i18n::tr("settings-mlmodels-on-disk", {{"size", i18n::format_bytes(*on_disk)}});
    else if (romanize::dictionary_offered(entry))
        size =
            i18n::tr("settings-mlmodels-to-download", {{"size", i18n::format_bytes(entry.size)}});
    else
        size = i18n::tr("settings-dictionary-not-offered");
    // The size is appended with no separator, so any space between the two has to come from the
    // messages themselves.
    return i18n::tr("settings-dictionary-description",
                    {{"summary", summary}, {"licence", entry.notice}}) +
           size;
}

namespace {

// Gives each catalog entry a row whose buttons depend on its state: downloading, installed or
// absent. A single download runs at a time, so one in progress disables the download button of the
// other rows.
void dictionary_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    panel_api::SectionBuilder b(search, "settings-dictionary-heading", "icons/globe.svg");
    const fs::path models = acoustic::models_dir();
    // Taken once for the whole section, so that the rows and the status line below describe the
    // same download.
    const auto download = services::passes::running_dictionary_download();
    for (const romanize::DictionaryEntry& entry : romanize::dictionary_catalog()) {
        auto* row = b.add(Kind::Custom, "settings-dictionary-heading",
                          {"dictionary", "japanese", "romanize", "kanji", "download", entry.label});
        if (!row) continue;
        const bool installed = romanize::dictionary_installed(entry, models);
        row->id = "dictionary-source-" + entry.id;
        row->label = entry.label;
        // The size on disk is measured only for an installed dictionary; an empty value makes the
        // description fall back to the download size.
        row->description = dictionary_description(
            entry, installed ? std::optional(romanize::dictionary_size_on_disk(entry, models))
                             : std::nullopt);
        QVariantList buttons;
        // Checked before `installed`, so an entry being downloaded offers Stop even if its files
        // already count as installed.
        const bool this_one = download && download->download_id() == entry.id;
        if (this_one) {
            // Progress is a fraction and may be missing, which shows as 0. A value of 0.426
            // becomes 42.6 and is rounded to 43 percent.
            const double percent = std::round(double(download->progress().value_or(0)) * 100);
            QVariantMap stop = element_button("stop", "settings-common-stop", "icons/square.svg");
            // Inserting under an existing key replaces its value, so the Stop button shows the
            // percentage instead of its usual label.
            stop.insert(QStringLiteral("label"),
                        QString::fromStdString(i18n::format_percent(percent)));
            buttons.push_back(stop);
        } else if (installed) {
            // Deleting is blocked while a romanize pass runs, so the dictionary's files are not
            // removed in the middle of it.
            buttons.push_back(
                element_button("delete", "settings-common-delete", "icons/trash-2.svg",
                               !services::passes::pass_status_slots().running(PassKind::romanize)));
        } else {
            buttons.push_back(element_button("download", "settings-common-download",
                                             "icons/download.svg",
                                             !download && romanize::dictionary_offered(entry)));
        }
        // Put in front, so the homepage link comes first whatever the state. The check also keeps
        // the handler from being asked to open an empty address.
        if (!entry.homepage.empty())
            buttons.push_front(
                element_button("home", "settings-dictionary-heading", "icons/external-link.svg"));
        element(out, row, "value", {{QStringLiteral("buttons"), buttons}});
        // The handler is stored under the row id, which must be set by now. It copies `entry` and
        // `models` because it runs after the loop and this function have ended; `id` is that of
        // the button pressed.
        out.actions[row->id] = [&w, entry, models](const std::string& id) {
            if (id == "stop") {
                // The download is looked up again at the click, since the one seen while drawing
                // may have finished by then.
                if (auto d = services::passes::running_dictionary_download()) d->cancel();
            } else if (id == "download") {
                services::passes::start_dictionary_download(entry);
                w.watch_passes();
            } else if (id == "delete") {
                // With an error code the removal does not throw out of a click handler. A folder
                // that is already gone counts as deleted, and other errors are logged.
                std::error_code ec;
                fs::remove_all(romanize::dictionary_dir(entry, models), ec);
                if (ec && ec != std::errc::no_such_file_or_directory)
                    base::log_error(
                        kLogTarget, "deleting {}: {}", entry.label,
                        romanize::path_error(romanize::dictionary_dir(entry, models), ec));
                // Runs even when the removal failed, as some of the files may be gone already and
                // the loaded dictionary would no longer match the disk.
                romanize::unload_dictionary();
            } else if (id == "home") {
                // `open_url` may be unset on a desktop without that operation, and the click then
                // does nothing.
                if (const auto& open = panel_api::desktop_ops().open_url) open(entry.homepage);
            }
        };
    }
    // A running download hides the failure of an earlier one. With neither, the text stays empty
    // and no status row is added.
    std::string status;
    if (download)
        status = download->is_cancelled()
                     ? i18n::tr("settings-dictionary-stopping")
                     : i18n::tr("settings-dictionary-downloading",
                                {{"done", i18n::format_bytes(download->received())},
                                 {"total", i18n::format_bytes(download->total())}});
    else if (const auto& failure = services::passes::last_dictionary_failure())
        status = i18n::tr("settings-dictionary-download-failed",
                          {{"reason", i18n::reason_text(failure->error)}});
    if (!status.empty())
        status_row(out, b, "settings-dictionary-heading", {"dictionary", "download", "progress"},
                   "dictionary-status", status);
    b.into(out.sections);
}

void stored_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    services::Library* library = w.context().library.data();
    const bool busy = !library || !library->idle();
    panel_api::SectionBuilder b(search, "settings-library-section-stored-metadata",
                                "icons/tag.svg");
    if (auto* row =
            b.add(Kind::Custom, "settings-library-write-stored",
                  {"embed", "bake", "tags", "lyrics", "replaygain", "acoustic", "portable"})) {
        element(out, row, "value",
                {{QStringLiteral("buttons"),
                  QVariantList{element_button("embed", "settings-library-embed-button",
                                              "icons/upload.svg",
                                              !busy && bool(w.seams().open_bake))}}});
        // The row has a single button, so its id is ignored. The prompt is checked again here
        // because the handler may run later than the check that enabled the button.
        out.actions[row->id] = [&w](const std::string&) {
            if (w.seams().open_bake) w.seams().open_bake();
        };
    }
    b.into(out.sections);
}

}  // namespace

// The order of the calls is the order in which the sections are added to the page.
void library_pass_sections(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                           PageOut& out) {
    acoustic_section(w, search, out);
    tempo_section(w, search, out);
    dictionary_section(w, search, out);
    stored_section(w, search, out);
}

// Loads the settings once and fills the record with workers, paces, coverage and running flags. It
// has to run again after anything that changes the active model or the stored results, as the
// sections draw from the record only.
void refresh_pass_figures(SettingsWindow& w) {
    auto& r = w.record();
    const core::Settings settings = core::load_settings();
    // At least one worker is assumed, so a stored 0 counts as 1 in the time estimates.
    r.acoustic_workers = std::max<std::uint64_t>(1, settings.acoustic_workers);
    r.tempo_workers = std::max<std::uint64_t>(1, settings.tempo_workers);
    r.acoustic_pace = settings.session.acoustic_pace;
    r.tempo_pace = settings.session.tempo_pace;
    // Must be set before the coverage is read, because the embeddings are counted for exactly this
    // id.
    r.acoustic_model = services::active_acoustic_model().id();
    // Without a library the coverage keeps its previous values, while the paces and worker counts
    // are still updated.
    if (auto* library = w.context().library.data()) {
        r.acoustic_coverage = library->catalog_embedding_coverage(r.acoustic_model);
        r.tempo_coverage = library->catalog_tempo_coverage();
        r.replaygain_coverage = library->catalog_replaygain_coverage();
    }
    r.replaygain_workers = std::max<std::uint64_t>(1, settings.replaygain_workers);
    r.replaygain_pace = settings.session.replaygain_pace;
    // Called for the flags it sets in the record; the result is not needed here.
    passes_running(w);
}

// Updates the running flags in the record and tells whether anything is still in progress. A model
// download counts towards the result but has no flag here, so the result can be true with all four
// flags false.
bool passes_running(SettingsWindow& w) {
    auto& r = w.record();
    const auto& slots = services::passes::pass_status_slots();
    r.acoustic_running = slots.running(PassKind::acoustic);
    r.tempo_running = slots.running(PassKind::tempo);
    r.dictionary_running = bool(services::passes::running_dictionary_download());
    r.replaygain_running = slots.running(PassKind::replaygain);
    // The models page follows its download too.
    const bool model_download = bool(services::active_model_download());
    return r.acoustic_running || r.tempo_running || r.dictionary_running || r.replaygain_running ||
           model_download;
}

// The text starts with a space so that callers can append it directly, and is empty when no
// estimate can be made.
std::string estimate_suffix(std::uint64_t workers, std::uint64_t count, float pace) {
    const auto estimate = i18n::pace_estimate(count, workers, pace);
    if (!estimate) return {};
    return " " +
           i18n::tr("tasks-estimate-at-workers",
                    {{"estimate", *estimate},
                     {"workers", i18n::format_pace_workers(std::max<std::uint64_t>(1, workers))}});
}

// Files with a tempo are either tagged or measured. With 600 tagged, 150 measured, 10 refused and
// 240 missing, 750 of 1000 are covered, and the text gives the partial status, an estimate for the
// 240 and the note on the 10 refused.
std::string tempo_status_text(const services::TempoCoverage& c, std::uint64_t workers, float pace) {
    const std::uint64_t covered = c.tagged + c.measured;
    const std::uint64_t all = covered + c.refused + c.missing;
    const std::string refused =
        c.refused > 0 ? i18n::tr("settings-library-tempo-refused", {{"count", num(c.refused)}})
                      : std::string();
    const std::string estimate = estimate_suffix(workers, c.missing, pace);
    // Has to come first: with all counts at 0 the later branches fall through to the last line,
    // which would claim that all 0 files are tagged.
    if (all == 0) return i18n::tr("settings-analyze-nothing-scanned");
    if (covered == 0 && c.missing > 0)
        return i18n::tr("settings-library-tempo-status-none", {{"total", num(all)}}) + estimate +
               refused;
    if (c.missing > 0)
        return i18n::tr("settings-library-tempo-status-partial", {{"covered", num(covered)},
                                                                  {"total", num(all)},
                                                                  {"measured", num(c.measured)},
                                                                  {"missing", num(c.missing)}}) +
               estimate + refused;
    // Nothing is missing from here on, so the gap between covered and total is exactly the refused
    // files. The measured count is mentioned only if there is one.
    if (c.refused > 0)
        return (c.measured > 0 ? i18n::tr("settings-library-tempo-status-measured-some",
                                          {{"covered", num(covered)},
                                           {"total", num(all)},
                                           {"measured", num(c.measured)}})
                               : i18n::tr("settings-library-tempo-status-tagged-some",
                                          {{"covered", num(covered)}, {"total", num(all)}})) +
               refused;
    // Neither missing nor refused files remain, so covered equals the total and one number is
    // enough.
    return c.measured > 0 ? i18n::tr("settings-library-tempo-status-measured",
                                     {{"total", num(all)}, {"measured", num(c.measured)}})
                          : i18n::tr("settings-library-tempo-status-tagged", {{"total", num(all)}});
}

// Tries the catalog's name first, then the file name of the user's own weights, then the fallback
// text.
std::string running_model_label(const std::string& id, const std::optional<core::LocalModel>& custom,
                                const std::string& fallback) {
    if (const auto* entry = acoustic::find_model(id)) return entry->name;
    // The ids must match because the setting may name a different file by now than the one the
    // pass was started with. For a matching path ending in `voices.onnx`, that file name is the
    // label.
    if (custom && custom->id == id && custom->path.has_filename()) {
        // A file name is bytes; bytes that are not UTF-8 show as U+FFFD.
        const std::string name = custom->path.filename().string();
        return QString::fromUtf8(name.data(), qsizetype(name.size())).toStdString();
    }
    return fallback;
}

// Builds the line from the main message, then the time left, the current file and the failures,
// each added only if known. Callers use it only once the total is above 0.
std::string pass_progress_text(const std::string& main, const std::string& running,
                               const services::passes::PassReading& reading,
                               const char* suffix_id) {
    // Done is capped at the total, so a pass that counts 12 of 10 shows 10 of 10.
    i18n::MessageArgs args{{"done", num(std::min(reading.done, reading.total))},
                           {"total", num(reading.total)}};
    // The tempo pass has no model and passes an empty name, so the argument is left out.
    if (!running.empty()) args.push_back({"running", running});
    std::string text = i18n::tr(main, args);
    if (reading.eta_secs)
        text += i18n::tr("tasks-time-left", {{"left", i18n::format_pace(*reading.eta_secs)}});
    // Only the last part of the path is shown. An empty path has an empty file name, which drops
    // the suffix.
    const std::string file = fs::path(reading.current).filename().string();
    if (!file.empty()) text += " " + i18n::tr("tasks-file-suffix", {{"file", file}});
    // The caller chooses the wording, as a failure means different things: the tempo pass reports
    // files without a beat, the acoustic pass files that failed.
    if (reading.failed > 0) text += " " + i18n::tr(suffix_id, {{"count", num(reading.failed)}});
    return text;
}

}  // namespace zyv::settings_window
