// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/ml_models_page.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <memory>

#include "acoustic/panns.h"
#include "app/settings_window/library_passes.h"
#include "app/settings_window/page_dispatch.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "i18n/time_texts.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/text/qt_text.h"
#include "services/acoustic/acoustic_model.h"
#include "services/acoustic/model_download.h"
#include "services/catalogue/library.h"
#include "services/passes/acoustic_pass.h"
#include "services/passes/pass_status.h"
#include "services/ui_job.h"

namespace zyv::settings_window {

namespace fs = std::filesystem;
using Kind = panel_api::SettingRow::Kind;
using services::passes::PassKind;

namespace {

// Builds the page where an acoustic model is downloaded, deleted, chosen or replaced by a weights
// file of the user's. Each build reads the settings, the running download and the model in force
// afresh, and lays out rows together with the actions their buttons run. Actions test the state
// again when pressed, change settings or files, then rebuild the page to show the result. Choosing
// a catalogue model and accepting a checked custom file both end in use_model, which stores the id
// and may switch the model in force. The window record holds what lasts between builds: the chosen
// tab, a running file check and its error.
constexpr std::string_view kLogTarget = "zyv::settings::window::ml_models_page";

using panel_kit::qt_text;

// A download or an acoustic pass: nothing may change the model files or
// the choice meanwhile.
bool busy() {
    return services::active_model_download() ||
           services::passes::pass_status_slots().running(PassKind::acoustic);
}

// The custom file is remembered apart from the model in use: choosing a catalogue model leaves
// this record alone, so its row can offer Use again later.
std::optional<core::LocalModel> stored_custom() {
    return core::shared_settings()->acoustic_local_model;
}

// The name a status line gives a model id.
std::string model_label(const std::string& id, const char* fallback_id) {
    // The catalogue wins, then the stored custom file, but only when its id matches: a file
    // /models/night.pth shows as "night". Any other id, such as that of a custom file since
    // replaced, gets the fallback, which is a message id and is translated here.
    if (const auto* entry = acoustic::find_model(id)) return entry->name;
    if (auto custom = stored_custom(); custom && custom->id == id)
        return custom->path.stem().string();
    return i18n::tr(fallback_id);
}

// Switches the running model, not the stored choice. The figures are reloaded because vectors are
// kept per model id, so coverage counted for the previous model no longer applies. Callers rebuild
// the page afterwards.
void make_model_in_force(SettingsWindow& w, const std::string& id) {
    // Without an open library the switch still goes ahead, with an empty database path.
    services::Library* library = w.context().library.data();
    services::switch_acoustic_model(id, library ? library->db_path() : fs::path());
    refresh_pass_figures(w);
}

void kind_tabs(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out) {
    auto* row = b.add(Kind::Custom, "settings-mlmodels-kind-recommended",
                      {"model", "custom", "recommended"});
    if (!row) return;
    // Set before the action is registered below, since actions are looked up under the row's id.
    row->id = "model-kind";
    QVariantList options;
    int value = 0;
    // Each tab's value is its position in model_kind_tabs: 0 is the catalogue, 1 the custom file.
    // The current tab and the action below rely on that order.
    for (const std::string& label : model_kind_tabs())
        options.push_back(QVariantMap{{QStringLiteral("label"), qt_text(label)},
                                      {QStringLiteral("value"), value++}});
    element(out, row, "tabs",
            {{QStringLiteral("options"), options},
             {QStringLiteral("current"), w.record().models_custom ? 1 : 0}});
    out.actions[row->id] = [&w](const std::string& id) {
        // An id other than the two tab values leaves the choice as it was.
        if (id == "0" || id == "1") w.record().models_custom = id == "1";
    };
}

void catalog_rows(SettingsWindow& w, const panel_kit::SettingsSearch& search,
                  panel_api::SectionBuilder& b, PageOut& out) {
    // Read once so that all rows of this build agree; the actions read the model again, as it may
    // have changed since.
    const std::string in_force = services::active_acoustic_model().id();
    const auto download = services::active_model_download();
    const bool is_busy = busy();
    for (const acoustic::CatalogModel& entry : acoustic::model_catalog()) {
        // Must come before the size text below, which dereferences weights.
        if (!entry.weights) continue;
        // Titled by the model's name: found by it and its words, not by the
        // texts of the Recommended tab.
        const std::vector<std::string_view> words{"model",      "acoustic", "download",
                                                  "embeddings", "similar",  entry.name};
        if (!block_shown(search, words, "settings-acoustic-analysis-heading")) continue;
        auto* row =
            b.add(Kind::Custom, "settings-mlmodels-kind-recommended", {words.begin(), words.end()});
        if (!row) continue;
        row->id = "model-" + entry.id;
        row->label = entry.name;
        const bool installed = acoustic::model_installed(entry);
        // A build made without the weights' address cannot fetch them: the
        // row says so rather than offering a download that fails at once.
        const bool offered = acoustic::model_offered(entry);
        // The size on disk comes first, so a file already present shows its size even in a build
        // that cannot download it.
        const auto on_disk = acoustic::model_file_size(entry);
        // A translated summary is looked up by the model's id; a model without one keeps the
        // catalogue's own text.
        const std::string summary =
            i18n::try_tr("model-summary-" + entry.id).value_or(entry.summary);
        std::string size;
        if (on_disk)
            size = i18n::tr("settings-mlmodels-on-disk", {{"size", i18n::format_bytes(*on_disk)}});
        else if (offered)
            size = i18n::tr("settings-mlmodels-to-download",
                            {{"size", i18n::format_bytes(entry.weights->size)}});
        else
            size = i18n::tr("settings-dictionary-not-offered");
        row->description = i18n::tr("settings-mlmodels-description", {{"summary", summary},
                                                                      {"dim", double(entry.dim)},
                                                                      {"licence", entry.licence}}) +
                           size;
        // Compared with the model in force, not the stored choice: while the built-in sketch is in
        // force, a chosen model is not marked active and still offers Use.
        const bool active = in_force == entry.id;
        QVariantMap source = element_button("model-source-" + entry.id, "settings-common-reveal",
                                            "icons/external-link.svg");
        source.insert(QStringLiteral("label"), qt_text(entry.name));
        QVariantList buttons{source};
        // Only the row being downloaded gets Stop, labelled with the percentage. The other rows
        // keep their usual buttons, disabled because a download counts as busy.
        if (download && download->model_id() == entry.id) {
            QVariantMap stop = element_button("stop", "settings-common-stop", "icons/square.svg");
            stop.insert(QStringLiteral("label"),
                        qt_text(download_percent(download->downloaded(), download->total())));
            buttons.push_back(stop);
        } else if (installed) {
            // The model in force cannot be deleted; another has to be put in force first.
            buttons.push_back(element_button("delete", "settings-common-delete",
                                             "icons/trash-2.svg", !is_busy && !active));
        } else {
            buttons.push_back(element_button("download", "settings-common-download",
                                             "icons/download.svg", !is_busy && offered));
        }
        QVariantMap fields;
        if (active)
            fields.insert(QStringLiteral("after"), qt_text(i18n::tr("settings-common-active")));
        else
            buttons.push_back(element_button("use", "settings-common-use", "icons/check.svg",
                                             installed && !is_busy));
        fields.insert(QStringLiteral("buttons"), buttons);
        element(out, row, "value", std::move(fields));
        // The entry is held by reference, so the catalogue must stay in place for as long as the
        // page's actions can run.
        out.actions[row->id] = [&w, &entry](const std::string& id) {
            if (id == "model-source-" + entry.id) {
                // Where the desktop offers no way to open an address, the button does nothing.
                if (const auto& open = panel_api::desktop_ops().open_url) open(entry.homepage);
            } else if (id == "stop") {
                // Tested ahead of busy(), which is true during every download: the other way
                // round, Stop would never get through.
                services::cancel_model_download();
            } else if (busy()) {
                // Every other button waits for the download or pass to end.
            } else if (id == "download") {
                services::start_model_download(entry);
                w.watch_passes();
            } else if (id == "delete") {
                // The button's disabled state dates from the last build, so the model in force is
                // checked again before its file goes.
                if (services::active_acoustic_model().id() != entry.id) delete_model(w, entry);
            } else if (id == "use" && acoustic::model_installed(entry)) {
                use_model(w, acoustic::AcousticModel(entry));
            }
        };
    }
}

void custom_row(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out) {
    auto& r = w.record();
    const auto custom = stored_custom();
    // With a file stored, the description is left out here and written below from its path and id;
    // without one, a message explains the empty row.
    auto* row =
        b.add(Kind::Custom, "settings-mlmodels-weights-file",
              {"custom", "model", "local", "weights", "checkpoint", "file"},
              custom ? std::nullopt : std::optional<std::string>(
                                          "settings-mlmodels-custom-description-empty"));
    if (!row) return;
    if (custom)
        // A fixed text: it names the file and the id its vectors go under.
        row->description = custom->path.string() + ". 512 values per track, stored under " +
                           custom->id + ", so its vectors never mix with the catalog's";
    const bool is_busy = busy();
    QVariantList buttons;
    if (custom)
        buttons.push_back(element_button("clear", "settings-common-clear", "icons/trash-2.svg",
                                         !is_busy && !r.custom_checking));
    buttons.push_back(element_button(
        "choose", r.custom_checking ? "settings-mlmodels-checking" : "settings-mlmodels-choose-file",
        "icons/folder.svg", !is_busy && !r.custom_checking));
    QVariantMap fields;
    // The active custom model shows a label in place of Use. Use is still listed with no file
    // stored, but disabled.
    if (custom && services::active_acoustic_model().id() == custom->id)
        fields.insert(QStringLiteral("after"), qt_text(i18n::tr("settings-common-active")));
    else
        buttons.push_back(element_button("use", "settings-common-use", "icons/check.svg",
                                         custom && !is_busy && !r.custom_checking));
    fields.insert(QStringLiteral("buttons"), buttons);
    element(out, row, "value", std::move(fields));
    out.actions[row->id] = [&w](const std::string& id) {
        // One guard for all three buttons: clearing, using or choosing a file during a check or a
        // pass would change the model under it.
        if (busy() || w.record().custom_checking) return;
        if (id == "clear") clear_custom_model(w);
        if (id == "use") use_custom_model(w);
        if (id == "choose") {
            w.record().custom_error.reset();
            if (!w.seams().pick_file) return;
            // The picker answers later, when the window may already be gone; the guarded pointer
            // is then null and the answer is dropped.
            QPointer<SettingsWindow> self(&w);
            w.seams().pick_file([self](std::optional<fs::path> path) {
                // No path means the picker was cancelled, and the stored file stays as it is.
                if (self && path) check_custom_file(*self, *path);
            });
        }
    };
}

}  // namespace

// The order is fixed: kind_tabs turns positions into tab values, and position 1 selects the custom
// file.
std::vector<std::string> model_kind_tabs() {
    return {i18n::tr("settings-mlmodels-kind-recommended"),
            i18n::tr("settings-mlmodels-kind-custom")};
}

// Hashes and loads the whole file, so it is slow and belongs in a background job. It touches
// neither settings nor window; a failure comes back as an error and nothing is stored.
base::Result<core::LocalModel> verify_custom_weights(const fs::path& path) {
    // Taken before hashing: if the file changes during the check, the record keeps the older
    // stamp, and use_custom_model then notices the difference and checks again.
    const auto stamp = core::file_stamp(path);
    auto digest = acoustic::file_sha256(path);
    if (!digest) return base::fail(digest.error());
    // Loaded only to prove it is a checkpoint; the network goes again.
    if (auto net = acoustic::load_panns(path); !net) return base::fail(net.error());
    core::LocalModel model;
    model.path = path;
    // The id comes from the contents, not the path, so the same weights moved elsewhere keep their
    // id and the vectors stored under it.
    model.id = acoustic::local_model_id(*digest);
    if (stamp) {
        model.bytes = stamp->size;
        model.mtime = std::int64_t(stamp->mtime_secs);
    }
    return model;
}

std::string download_percent(std::uint64_t done, std::uint64_t total) {
    // An unknown total of 0 gives 0% instead of dividing by zero, and a count beyond the total
    // stops at 100%. For example, 1 of 3 gives 0.333, shown as 33, and 210 of 200 gives 100.
    const double fraction = total == 0 ? 0.0 : std::min(1.0, double(done) / double(total));
    return i18n::format_percent(std::round(fraction * 100));
}

// One line at most, by precedence: a running download hides an earlier download failure, which in
// turn hides the reason the last pass stopped. Empty when there is nothing to tell, and the page
// then adds no status row.
std::optional<std::string> model_status_line(const SettingsWindow&) {
    if (const auto download = services::active_model_download()) {
        const std::string label =
            model_label(download->model_id(), "settings-mlmodels-fallback-model");
        // A cancelled download stays active until it has wound down; meanwhile the line says it is
        // stopping instead of giving byte counts.
        if (download->is_cancelled())
            return i18n::tr("settings-mlmodels-stopping", {{"label", label}});
        return i18n::tr("settings-mlmodels-downloading",
                        {{"label", label},
                         {"done", i18n::format_bytes(download->downloaded())},
                         {"total", i18n::format_bytes(download->total())}});
    }
    if (const auto failure = services::last_model_download_failure())
        return i18n::tr(
            "settings-mlmodels-download-failed",
            {{"label", model_label(failure->model_id, "settings-mlmodels-fallback-the-model")},
             {"reason", failure->text}});
    if (const auto stop = services::passes::last_acoustic_pass_failure())
        return i18n::tr("settings-mlmodels-pass-stopped", {{"reason", i18n::reason_text(*stop)}});
    return std::nullopt;
}

// Only the id of the choice is used. A custom model's record must therefore be in the settings
// already, as accept_custom_model sees to.
void use_model(SettingsWindow& w, const acoustic::AcousticModel& choice) {
    const std::string id = choice.id();
    core::update_settings([&](core::Settings& s) { s.acoustic_ml_model = id; });
    // While the built-in sketch is in force only the choice is stored.
    if (services::active_acoustic_model().id() != acoustic::kTimbreModelId)
        make_model_in_force(w, id);
    w.rebuild();
}

// Does not check whether the model is in use or a pass is running; the caller must. A failed
// deletion is only logged, and the rebuilt row shows what is really on disk.
void delete_model(SettingsWindow& w, const acoustic::CatalogModel& entry) {
    if (auto done = acoustic::delete_model_file(entry); !done)
        base::log_error(kLogTarget, "deleting {}: {}", entry.id, done.error().message);
    w.rebuild();
}

void check_custom_file(SettingsWindow& w, const fs::path& path) {
    auto& r = w.record();
    // Set before the rebuild so that the page is drawn with the custom buttons disabled and Choose
    // reading as checking; it also keeps a second check from being started there.
    r.custom_checking = true;
    r.custom_error.reset();
    w.rebuild();
    // The path is captured by value because the job outlives this call. Only the second function
    // touches the window.
    services::run_then_apply(
        &w, "settings-check-weights", [path] { return verify_custom_weights(path); },
        [](SettingsWindow& window, base::Result<core::LocalModel> result) {
            // Cleared before either outcome is handled, since both rebuild the page and the
            // buttons would otherwise stay disabled.
            window.record().custom_checking = false;
            if (!result) {
                window.record().custom_error = i18n::reason_text(result.error().message);
                window.rebuild();
                return;
            }
            accept_custom_model(window, *result);
        });
}

void accept_custom_model(SettingsWindow& w, const core::LocalModel& model) {
    // The record goes in before the id is chosen: the switch is given the id alone, and the file
    // behind it is found through this setting.
    core::update_settings([&](core::Settings& s) { s.acoustic_local_model = model; });
    use_model(w, acoustic::AcousticModel(std::make_shared<const core::LocalModel>(model)));
}

void use_custom_model(SettingsWindow& w) {
    const auto custom = stored_custom();
    if (!custom) return;
    const auto stamp = core::file_stamp(custom->path);
    // An unchanged size and modification time stand in for the slow hash. If the record says 1000
    // bytes at time 1700 and the file now has time 1701, it is checked in full and may get a new
    // id. A missing file has no stamp and takes the same way, so the reason it cannot be read
    // appears as the page's error.
    if (stamp && stamp->size == custom->bytes && std::int64_t(stamp->mtime_secs) == custom->mtime)
        use_model(w, acoustic::AcousticModel(std::make_shared<const core::LocalModel>(*custom)));
    else
        check_custom_file(w, custom->path);
}

void clear_custom_model(SettingsWindow& w) {
    // Copied before the setting is reset, as its id is still needed to tell whether this model was
    // in force.
    const auto custom = stored_custom();
    w.record().custom_error.reset();
    core::update_settings([](core::Settings& s) { s.acoustic_local_model.reset(); });
    // Falls back to the built-in sketch, which needs no weights file. When another model is in
    // force, forgetting the file changes nothing for it.
    if (custom && services::active_acoustic_model().id() == custom->id)
        make_model_in_force(w, std::string(acoustic::kTimbreModelId));
    w.rebuild();
}

void ml_models_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    // A search covers both tabs at once, so the tabs themselves are left out and the rows of each
    // are offered whichever was selected.
    const bool searching = !search.terms.empty();
    panel_api::SectionBuilder b(search, "settings-acoustic-analysis-heading",
                                "icons/audio-waveform.svg");
    if (!searching) kind_tabs(w, b, out);
    if (!r.models_custom || searching) catalog_rows(w, search, b, out);
    if (r.models_custom || searching) custom_row(w, b, out);
    // A failed file check takes the place of download and pass news, but only on the custom tab;
    // on the other one the usual status shows.
    std::optional<std::string> status =
        r.models_custom && r.custom_error ? r.custom_error : model_status_line(w);
    const std::vector<std::string_view> words{"download", "progress", "model"};
    if (status && (!searching || panel_kit::search_matches(search, words)))
        if (auto* row = b.add(Kind::Custom, "settings-mlmodels-kind-recommended",
                              {"download", "progress", "model"})) {
            // The row is added under the Recommended tab's message, so its id, label and
            // description are all replaced here to make it a plain status note.
            row->id = "model-status";
            row->label = *status;
            row->description.reset();
            note(out, row, r.models_custom && r.custom_error ? "error" : "muted");
        }
    b.into(out.sections);
}

}  // namespace zyv::settings_window
