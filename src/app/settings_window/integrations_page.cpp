// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/integrations_page.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <tuple>

#include "app/actions/action_targets.h"
#include "app/lastfm/import_state.h"
#include "app/lastfm/loved_import.h"
#include "app/lastfm/plays_import.h"
#include "app/settings_window/audio_page.h"
#include "app/settings_window/integrations_rows.h"
#include "app/settings_window/page_dispatch.h"
#include "app/startup/packaging.h"
#include "app/workspace/broadcast_feed.h"
#include "app/workspace/workspace.h"
#include "core/settings/paths.h"
#include "core/settings/white_space.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/slider/slider_spec.h"
#include "panel_kit/text/qt_text.h"
#include "playback/broadcast/broadcast.h"
#include "plugins/process/search_path.h"
#include "services/discord_presence/discord_presence.h"
#include "services/lastfm/scrobbler.h"
#include "services/librefm/librefm.h"
#include "services/listenbrainz/listenbrainz.h"
#include "services/passes/convert/ffmpeg.h"
#include "services/player/player.h"
#include "services/plugins/reload.h"
#include "services/ui_job.h"

namespace zyv::settings_window {

namespace {

using Kind = panel_api::SettingRow::Kind;

// Where the user finds the user token of a ListenBrainz account.
constexpr char kListenBrainzTokenPage[] = "https://listenbrainz.org/settings/";
// The placeholders a Discord line may use, as its row lists them.
constexpr char kDiscordPlaceholders[] =
    "%artist% %albumartist% %album% %title% %track% %disc% %year% %date% %genre% %comment% "
    "%station% %source% %format%";
// The threshold strip's arrow-key step, as a fraction of its 0..100 %.
constexpr double kThresholdStep = 0.025;

using panel_kit::qt_text;

// The form in which a typed text is stored or used. The field keeps the text as typed, so a space
// at its end does not vanish while the user is still writing.
std::string committed(std::string_view text) {
    return std::string(core::trim_white(text));
}

// These fields hold secrets. input_view passes the answer on as "masked", so a new secret field
// has to be named here to be drawn hidden.
bool masked_field(const std::string& id) {
    return id == "listenbrainz-token" || id == "broadcast-password";
}

// Goes by the prefix alone. Editing such a field stores it and marks the broadcast as changed, and
// the commit then applies it; a new broadcast field therefore needs an id that starts this way.
bool broadcast_field(const std::string& id) {
    return id.starts_with("broadcast-");
}

// The value a field starts with, from the settings in force.
std::string initial_field(const std::string& id, const core::Settings& s) {
    const auto& b = s.broadcast;
    const auto& d = s.accounts.discord;
    if (id == "listenbrainz-token") return s.accounts.listenbrainz.token;
    if (id == "broadcast-host") return b.host;
    if (id == "broadcast-port") return std::to_string(b.port);
    if (id == "broadcast-mount") return b.mount;
    if (id == "broadcast-user") return b.user;
    if (id == "broadcast-password") return b.password;
    if (id == "broadcast-name") return b.name;
    if (id == "ffmpeg") return s.convert.ffmpeg;
    if (id == "program-folders") return s.program_folders;
    if (id == "discord-first-line") return d.first_line;
    if (id == "discord-second-line") return d.second_line;
    if (id == "discord-hover-line") return d.hover_line;
    if (id == "acoustid-key") return s.accounts.providers.acoustid_key;
    // An id without a line above starts empty. A new field needs its line here and, if typing is
    // to store it, a branch in edit_integration_field.
    return {};
}

// One input of an "inputs" element. A masked input holds the stored secret as
// its text, drawn hidden, so a key typed into it edits the secret in place
// instead of replacing it unseen.
struct Input {
    // Names the text in the window's record, and comes back unchanged as the field part of an edit
    // or a commit.
    std::string id;
    std::string placeholder;  // looked up already, or a literal
    int width = 240;
};

QVariantMap input_view(SettingsWindow& w, const Input& in) {
    const bool masked = masked_field(in.id);
    // The first look at a field fills it from the settings; later ones find what was typed, so a
    // rebuild of the page does not lose a half-written text.
    const std::string& text = window_field(w, in.id);
    return {{QStringLiteral("id"), qt_text(in.id)},
            {QStringLiteral("placeholder"), qt_text(in.placeholder)},
            {QStringLiteral("width"), in.width},
            {QStringLiteral("masked"), masked},
            {QStringLiteral("stored"), masked && !text.empty()},
            {QStringLiteral("text"), qt_text(text)}};
}

// The row becomes a labelled group of inputs (and buttons): typing reaches
// the page as "field\ntext", Enter and leaving a field as "commit:field".
void inputs_row(SettingsWindow& w, PageOut& out, panel_api::SettingRow* row,
                const std::vector<Input>& inputs, QVariantList buttons = {},
                std::function<void(const std::string&)> press = {},
                std::optional<LinePreview> preview = std::nullopt) {
    // The builder works against the search and may give no row, so callers can pass the result of
    // `add` straight in.
    if (!row) return;
    QVariantList views;
    for (const Input& in : inputs) views.push_back(input_view(w, in));
    QVariantMap fields{{QStringLiteral("inputs"), views}, {QStringLiteral("buttons"), buttons}};
    // Without a preview the row gets no note at all; with one, anything but an error is drawn
    // faint.
    if (preview) {
        fields.insert(QStringLiteral("note"), qt_text(preview->text));
        fields.insert(QStringLiteral("noteTone"), preview->kind == LinePreview::Kind::Error
                                                      ? QStringLiteral("error")
                                                      : QStringLiteral("faint"));
    }
    element(out, row, "inputs", std::move(fields));
    // "broadcast-host\nexample" is split into the field "broadcast-host" and the text "example".
    // Only the first line break separates, so later ones stay in the text; a message without any
    // is ignored.
    row->set_text = [&w](const std::string& encoded) {
        const auto cut = encoded.find('\n');
        if (cut == std::string::npos) return;
        edit_integration_field(w, encoded.substr(0, cut), encoded.substr(cut + 1));
    };
    // Filed under the row's id, so a caller that wants an id of its own must set it before this
    // call. "commit:ffmpeg" commits the field "ffmpeg", as the prefix is 7 characters long; any
    // other id is a button and goes to `press`, if there is one.
    out.actions[row->id] = [&w, press](const std::string& id) {
        if (id.starts_with("commit:"))
            commit_integration_field(w, id.substr(7));
        else if (press)
            press(id);
    };
}

// A service's status text with its one button.
void account_row(PageOut& out, panel_api::SettingRow* row, const AccountRowView& view,
                 std::function<void(AccountAct)> act) {
    if (!row) return;
    // The status takes the place of the label the row was added with, which served the search.
    row->label = view.text;
    row->description.reset();
    // A button whose act is None is still shown, but inactive.
    QVariantMap button = element_button("account", view.button.label_id, view.button.icon.c_str());
    button.insert(QStringLiteral("dimmed"), view.button.dimmed);
    button.insert(QStringLiteral("active"), view.button.act != AccountAct::None);
    element(out, row, "account", {{QStringLiteral("button"), button}});
    // The act is fixed when the row is built, so a press does what the button said when it was
    // drawn. A change of status reaches the button through a rebuild.
    out.actions[row->id] = [a = view.button.act, act = std::move(act)](const std::string&) {
        if (a != AccountAct::None) act(a);
    };
}

// Sets an id of the caller's choosing, as several rows may be added under one message: the love
// note and the Love Favourites switch share theirs. Gives null when the builder adds no row.
panel_api::SettingRow* custom_row(panel_api::SectionBuilder& b, const std::string& message,
                                  std::string id, std::vector<std::string> keywords) {
    auto* row = b.add(Kind::Custom, message, std::move(keywords));
    if (row) row->id = std::move(id);
    return row;
}

// The translated title and the common words come first, then the service's own, so a search for
// "login" can find each service that uses this list.
std::vector<std::string> service_words(const std::string& title_id,
                                       std::initializer_list<const char*> more) {
    std::vector<std::string> words{i18n::tr(title_id), "account", "connect", "login", "scrobble"};
    for (const char* word : more) words.emplace_back(word);
    return words;
}

// ---- Scrobbling and Last.fm

void scrobbling_section(const panel_kit::SettingsSearch& search, PageOut& out,
                        services::Scrobbler* scrobbler) {
    panel_api::SectionBuilder b(search, "settings-integrations-section-scrobbling",
                                "icons/upload.svg");
    // The callbacks below stay with the page after this function returns. The pointer turns null
    // when the scrobbler is destroyed, and they test it before use.
    QPointer<services::Scrobbler> s(scrobbler);
    // A running scrobbler is asked for its own state; without one the stored setting decides what
    // the switch shows and whether the threshold follows.
    const bool on = scrobbler ? scrobbler->scrobbling() : core::shared_settings()->scrobbling;
    panel_api::toggle(b.add(Kind::Toggle, "settings-integrations-scrobble-tracks",
                            {"Last.fm", "Libre.fm", "ListenBrainz", "listens", "history"}),
                      on, [s](bool v) {
                          if (s) set_scrobbling_on(*s, v);
                      });
    if (on)
        if (auto* row = b.add(Kind::Slider, "settings-integrations-scrobble-threshold",
                              {"Last.fm", "Libre.fm", "ListenBrainz", "percent"})) {
            // In percent; the scrobbler keeps it within 10 % and 100 %. The
            // texts show the whole percent, but a typed 37.5 goes on as typed,
            // so the strip is not the kit's rounding scale.
            const float fraction = scrobbler ? scrobbler->threshold() : 0.5f;
            // Two forms of one value: the fraction places the strip, while this whole percent
            // feeds the row's value and its texts.
            const int percent = threshold_percent(fraction);
            panel_kit::SliderSpec spec;
            spec.unit = "%";
            spec.max = 100.0f;
            row->min = 0;
            row->max = 100;
            row->unit = "%";
            row->value = float(percent);
            // Takes percent and passes on a fraction: 37.5 becomes 0.375 and 250 is held at 1.
            // Values that are not finite are dropped first, since clamping lets a NaN through.
            row->set = [s](float percent) {
                if (!s || !std::isfinite(percent)) return;
                s->set_threshold(std::clamp(percent / 100.0f, 0.0f, 1.0f));
            };
            // The strip works in fractions, so one arrow key moves it by 0.025, or 2.5 percent.
            element(out, row, "percent-slider",
                    {{QStringLiteral("fraction"), std::clamp(fraction, 0.0f, 1.0f)},
                     {QStringLiteral("readout"),
                      qt_text(panel_kit::slider_value_text(spec, float(percent)))},
                     {QStringLiteral("editText"),
                      qt_text(panel_kit::format_slider_value(spec, float(percent)))},
                     {QStringLiteral("step"), kThresholdStep}});
        }
    b.into(out.sections);
}

void lastfm_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out,
                    services::Scrobbler* scrobbler) {
    const std::string title_id = "settings-integrations-section-lastfm";
    const auto words = service_words(
        title_id, {"lastfm", "api key", "love", "loved", "heart", "plays", "playcount"});
    panel_api::SectionBuilder b(search, title_id, "icons/radio.svg");
    if (auto* row = b.add(Kind::Custom, "settings-integrations-lastfm-intro-builtin", words))
        note(out, row, "faint");
    QPointer<services::Scrobbler> s(scrobbler);
    // Without a scrobbler the account row, the switch and the note are left out; the introduction
    // and the import buttons remain.
    if (scrobbler) {
        // A snapshot of the account. scrobble_account_row turns it into the status text and the
        // one button, whose act then picks the call below.
        ScrobbleAccountRow account{scrobbler->status(), scrobbler->lastfm_username(),
                                   scrobbler->lastfm_connected(),
                                   scrobbler->session_for_other_key(), true};
        account_row(out, custom_row(b, title_id, "lastfm-account", words),
                    scrobble_account_row(account, i18n::tr(title_id)), [s](AccountAct act) {
                        if (!s) return;
                        if (act == AccountAct::Connect) s->connect_account();
                        if (act == AccountAct::Finish) s->finish_connect();
                        if (act == AccountAct::Disconnect) s->disconnect_account();
                    });
        panel_api::toggle(b.add(Kind::Toggle, "settings-integrations-love-favourites",
                                {"Last.fm", "love", "loved", "heart", "mirror"}),
                          scrobbler->love_favourites(), [s](bool on) {
                              if (s) s->set_love_favourites(on);
                          });
        // The note answers to its own words, not to those of Love Favourites.
        constexpr std::array<std::string_view, 3> kNoteWords{"love", "queue", "failed"};
        // Shown when there is something to say about the queue and the search matches the note's
        // words or the section. The row borrows the switch's message to be added, then has its
        // label replaced by the text.
        if (auto text = love_queue_note(scrobbler->queued_loves(), scrobbler->last_error());
            text && block_shown(search, kNoteWords, title_id.c_str()))
            if (auto* row = custom_row(b, "settings-integrations-love-favourites", "love-note",
                                       {kNoteWords.begin(), kNoteWords.end()})) {
                row->label = *text;
                row->description.reset();
                // A last error turns the note into a warning; a queue without one stays faint.
                note(out, row, scrobbler->last_error() ? "warn" : "faint");
            }
    }
    if (auto* row = b.add(Kind::Custom, "settings-integrations-lastfm-import-plays",
                          {"Last.fm", "plays", "playcount", "scrobbles", "import", "history"})) {
        // Both are null while no such import runs.
        const auto loved = lastfm::running_loved_import();
        const auto plays = lastfm::running_plays_import();
        // A missing library blocks both imports just as a named blocker does.
        const bool blocked = lastfm::import_blocker().has_value() || !w.context().library;
        // Folds an import into three states: no value when none runs, false while it runs, true
        // once it has been asked to stop but has not ended. lastfm_import_button picks the label,
        // icon and dimming from this.
        const auto stop_of = [](const std::shared_ptr<lastfm::ImportProgress>& p) {
            return p ? std::optional<bool>(p->stop.load()) : std::nullopt;
        };
        QVariantList buttons;
        // The ids given here are the ones the press handler below compares with, and the order is
        // that of the buttons.
        for (auto [kind, id, running] :
             {std::tuple{ImportKind::Loved, "import-loved", stop_of(loved)},
              std::tuple{ImportKind::Plays, "import-plays", stop_of(plays)}}) {
            const ImportButton button = lastfm_import_button(kind, running, blocked);
            QVariantMap view = element_button(id, button.label_id, button.icon.c_str());
            view.insert(QStringLiteral("dimmed"), button.dimmed);
            buttons.push_back(view);
        }
        // A row with buttons and no inputs, so no commit comes from it and each press ends up in
        // this handler.
        inputs_row(w, out, row, {}, buttons, [&w, s](const std::string& id) {
            const bool loved_kind = id == "import-loved";
            // Asked again at the press and not taken from the build, since an import may have
            // started or ended in between. The same button starts an import or, while one runs,
            // stops it.
            const auto running =
                loved_kind ? lastfm::running_loved_import() : lastfm::running_plays_import();
            if (running) {
                loved_kind ? lastfm::stop_loved_import() : lastfm::stop_plays_import();
                return;
            }
            services::Library* library = w.context().library.data();
            if (!library) return;  // the imports refuse by themselves while blocked
            if (loved_kind)
                lastfm::start_loved_import(*library, s.data());
            else if (id == "import-plays")
                lastfm::start_plays_import(*library);
        });
    }
    b.into(out.sections);
}

void listenbrainz_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out,
                          services::ListenBrainz* lb) {
    const std::string title_id = "settings-integrations-section-listenbrainz";
    const auto words = service_words(title_id, {"listenbrainz", "musicbrainz", "token", "listens"});
    panel_api::SectionBuilder b(search, title_id, "icons/audio-waveform.svg");
    QPointer<services::ListenBrainz> service(lb);
    if (lb) {
        // A field of blanks counts as empty, the same trimming that Connect applies to the token
        // below.
        const bool blank = committed(window_field(w, "listenbrainz-token")).empty();
        account_row(out, custom_row(b, title_id, "listenbrainz-account", words),
                    listenbrainz_account_row(lb->status(), i18n::tr(title_id), blank),
                    [&w, service](AccountAct act) {
                        // Connect reads the field when it is pressed, so it takes the token typed
                        // since the page was built.
                        if (!service) return;
                        if (act == AccountAct::Disconnect) service->disconnect_account();
                        if (act == AccountAct::Connect)
                            service->set_token(committed(window_field(w, "listenbrainz-token")));
                    });
    }
    if (auto* row = b.add(Kind::Custom, "settings-integrations-listenbrainz-token-row", words)) {
        // The row bears the same id as its field. The help button's id differs, which lets the
        // handler tell its press apart.
        row->id = "listenbrainz-token";
        row->description.reset();
        QVariantList buttons{element_button("listenbrainz-get-token",
                                            "settings-integrations-listenbrainz-get-token",
                                            "icons/external-link.svg")};
        inputs_row(w, out, row,
                   {{"listenbrainz-token",
                     i18n::tr("settings-integrations-listenbrainz-token-placeholder"), 240}},
                   buttons, [](const std::string& id) {
                       if (id != "listenbrainz-get-token") return;
                       // The host may have set no way to open a link; the button then does
                       // nothing.
                       if (const auto& open = panel_api::desktop_ops().open_url)
                           open(kListenBrainzTokenPage);
                   });
    }
    if (auto* row = b.add(Kind::Custom, "settings-integrations-listenbrainz-intro", words))
        note(out, row, "faint");
    b.into(out.sections);
}

void librefm_section(const panel_kit::SettingsSearch& search, PageOut& out,
                     services::LibreFm* librefm) {
    const std::string title_id = "settings-integrations-section-librefm";
    const auto words = service_words(title_id, {"librefm", "libre.fm", "gnu fm"});
    panel_api::SectionBuilder b(search, title_id, "icons/disc-3.svg");
    QPointer<services::LibreFm> service(librefm);
    if (librefm) {
        // This service counts as connected when it holds a session key. There is no question of a
        // session made for another key, hence the fixed false.
        ScrobbleAccountRow account{librefm->status(), librefm->username(),
                                   !librefm->session_key().empty(), false, true};
        account_row(out, custom_row(b, title_id, "librefm-account", words),
                    scrobble_account_row(account, i18n::tr(title_id)), [service](AccountAct act) {
                        // As with the other accounts, the service is tested at the press because
                        // it may be gone by then.
                        if (!service) return;
                        if (act == AccountAct::Connect) service->connect_account();
                        if (act == AccountAct::Finish) service->finish_connect();
                        if (act == AccountAct::Disconnect) service->disconnect_account();
                    });
    }
    if (auto* row = b.add(Kind::Custom, "settings-integrations-librefm-intro", words))
        note(out, row, "faint");
    b.into(out.sections);
}

// ---- Discord

void store_discord(services::DiscordPresence* presence,
                   const std::function<void(core::DiscordSettings&)>& change) {
    // Every change to the Discord settings on this page passes through here. It is stored before
    // the reload, so that the presence finds the new values; without a presence it is still
    // stored.
    core::update_settings([&](core::Settings& s) { change(s.accounts.discord); });
    if (presence) presence->reload();
}

void discord_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out,
                     const core::DiscordSettings& d) {
    panel_api::SectionBuilder b(search, "settings-integrations-section-discord", "icons/globe.svg");
    QPointer<services::DiscordPresence> presence = w.context().discord;
    // The switch follows the stored setting, not the service, so it works with no presence
    // running.
    panel_api::toggle(
        b.add(Kind::Toggle, "settings-integrations-discord-enable", {"status", "now playing"}),
        d.enabled, [presence](bool on) { set_discord_enabled(presence.data(), on); });
    // The lines, the status choice and the link switches are built only while Discord is on.
    if (d.enabled) {
        struct Line {
            const char* label;
            // Serves as the row's id and as the id of its input, so it has to match the names in
            // initial_field and edit_integration_field.
            const char* field;
            const char* placeholder;
            std::vector<std::string> words;
        };
        const Line lines[] = {
            {"settings-integrations-discord-first-line",
             "discord-first-line",
             "%artist% - %title%",
             {"discord", "line", "pattern", "title", "artist", "template"}},
            {"settings-integrations-discord-second-line",
             "discord-second-line",
             "%album%",
             {"discord", "line", "pattern", "album", "template"}},
            {"settings-integrations-discord-hover-line",
             "discord-hover-line",
             "%format%",
             {"discord", "hover", "tooltip", "artwork", "cover", "quality", "template"}},
        };
        for (const Line& line : lines) {
            auto* row = custom_row(b, line.label, line.field, line.words);
            if (!row) continue;
            // The preview is made from the trimmed text, the form in which the line is stored.
            const std::string pattern = committed(window_field(w, line.field));
            // Without a presence nothing can render the pattern, and the row is given no preview
            // further down.
            LinePreview preview = presence ? discord_line_preview(presence->preview_line(pattern))
                                           : LinePreview{LinePreview::Kind::Off, std::string()};
            inputs_row(w, out, row, {{line.field, line.placeholder, 240}}, {}, {},
                       presence ? std::optional(preview) : std::nullopt);
            // What a line may name, under its input and above its preview.
            out.extras[row->id].insert(QStringLiteral("hint"), qt_text(kDiscordPlaceholders));
        }
        if (auto* status_row = b.add(Kind::Custom, "settings-integrations-discord-status-line",
                                     {"member list", "name", "status", "beside"})) {
            status_row->id = "discord-status-line";
            // The order must be that of the labels below, as the chosen index reads this array.
            // Being static, it outlives this function and the callback can use it without a
            // capture.
            static constexpr core::DiscordStatusLine kLines[] = {core::DiscordStatusLine::app,
                                                                 core::DiscordStatusLine::first,
                                                                 core::DiscordStatusLine::second};
            // A stored value that matches none of the entries shows as the first.
            std::size_t selected = 0;
            for (std::size_t i = 0; i < std::size(kLines); ++i)
                if (kLines[i] == d.status_line) selected = i;
            select_row(out, status_row, "discord-status-line",
                       {i18n::tr("settings-integrations-discord-status-line-app"),
                        i18n::tr("settings-integrations-discord-status-line-first"),
                        i18n::tr("settings-integrations-discord-status-line-second")},
                       selected, true, [presence](std::size_t i) {
                           // The index is turned into its setting here, so that the change handed
                           // on holds the value itself.
                           store_discord(presence.data(),
                                         [line = kLines[i]](core::DiscordSettings& s) {
                                             s.status_line = line;
                                         });
                       });
        }
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-integrations-discord-show-lastfm", {"link", "profile"}),
            d.show_lastfm_button, [presence](bool on) {
                store_discord(presence.data(),
                              [on](core::DiscordSettings& s) { s.show_lastfm_button = on; });
            });
        panel_api::toggle(
            b.add(Kind::Toggle, "settings-integrations-discord-show-youtube", {"link", "video"}),
            d.show_youtube_button, [presence](bool on) {
                store_discord(presence.data(),
                              [on](core::DiscordSettings& s) { s.show_youtube_button = on; });
            });
    }
    b.into(out.sections);
}

// ---- Broadcast

void broadcast_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out,
                       const core::BroadcastSettings& stored) {
    panel_api::SectionBuilder b(search, "settings-audio-section-broadcast", "icons/radio.svg");
    // The switch shows whether a broadcast is active, not whether the stored setting wants one;
    // the rows below follow the same answer.
    const bool on = playback::broadcast::broadcast_active();
    panel_api::toggle(b.add(Kind::Toggle, "settings-audio-broadcast-enable",
                            {"icecast", "stream", "radio", "cast", "mount", "broadcast"}),
                      on, [](bool v) { set_broadcast_enabled(v); });
    if (on) {
        // A port that is no number is stored as 8000: the row says so, since
        // the field keeps what was typed. Five digits fit the field.
        const std::string port = committed(window_field(w, "broadcast-port"));
        // With "abc" in the field there is no port to read and the note quotes the text. An empty
        // field gets no note.
        std::optional<LinePreview> port_note;
        if (!port.empty() && !typed_broadcast_port(port))
            port_note =
                LinePreview{LinePreview::Kind::Error,
                            i18n::tr("settings-audio-broadcast-port-invalid", {{"text", port}})};
        // Host and port share one row but stay separate fields, each edited and committed under
        // its own id.
        inputs_row(w, out,
                   b.add(Kind::Custom, "settings-audio-broadcast-server",
                         {"icecast", "server", "host", "port"}),
                   {{"broadcast-host", i18n::tr("settings-audio-broadcast-host-placeholder"), 180},
                    {"broadcast-port", "8000", 88}},
                   {}, {}, std::move(port_note));
        inputs_row(
            w, out,
            b.add(Kind::Custom, "settings-audio-broadcast-mount",
                  {"icecast", "mount", "name", "advertise"}),
            {{"broadcast-mount", "/zyv", 104},
             {"broadcast-name", i18n::tr("settings-audio-broadcast-name-placeholder"), 140}});
        // Only the password is drawn hidden; masked_field knows it by its id.
        inputs_row(w, out,
                   b.add(Kind::Custom, "settings-audio-broadcast-login",
                         {"icecast", "source", "login", "password", "credentials"}),
                   {{"broadcast-user", i18n::tr("settings-audio-broadcast-user-placeholder"), 104},
                    {"broadcast-password",
                     i18n::tr("settings-audio-broadcast-password-placeholder"), 140}});
        if (auto* row = b.add(Kind::Custom, "settings-audio-broadcast-bitrate",
                              {"bitrate", "kbps", "quality", "encoder", "mp3"})) {
            row->id = "broadcast-bitrate";
            // A drop-down: eight choices side by side are wider than the page.
            const auto choices = broadcast_bitrate_choices(kBroadcastBitrates);
            std::vector<std::string> labels;
            for (const auto& c : choices) labels.push_back(c.label);
            // A stored rate outside the choices shows the first one, as
            // every select does; it stays stored until the user picks one.
            const std::size_t selected = shown_bitrate(stored.bitrate, kBroadcastBitrates);
            // The callback holds its own copy of the choices, because it runs long after this
            // function has returned. The index it gets counts in that list, whose order is that of
            // the labels.
            select_row(out, row, "broadcast-bitrate", labels, selected, true,
                       [choices](std::size_t i) {
                           const std::uint32_t rate = choices[i].rate;
                           // Stored before it is applied. A choice made in a list is complete at
                           // once, so nothing waits for a commit as it does with the text fields.
                           core::update_settings(
                               [rate](core::Settings& s) { s.broadcast.bitrate = rate; });
                           workspace::apply_broadcast_settings();
                       });
        }
    }
    b.into(out.sections);
}

// ---- Conversion

void conversion_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    auto& r = w.record();
    panel_api::SectionBuilder b(search, "settings-integrations-section-conversion",
                                "icons/audio-lines.svg");
    // The same folders serve the search for programs and for plugins, so leaving this field may
    // rescan the plugins; see commit_integration_field.
    inputs_row(
        w, out,
        b.add(Kind::Custom, "settings-common-program-folders",
              {"program", "folder", "path", "homebrew", "bin", "ffmpeg", "python", "plugin"}),
        {{"program-folders", "", 240}});
    // The button follows `ffmpeg_testing` as it stands when the row is built. start_ffmpeg_test
    // checks that flag as well, so a second press during a test starts nothing.
    inputs_row(w, out,
               b.add(Kind::Custom, "settings-integrations-ffmpeg-binary",
                     {"ffmpeg", "convert", "encoder", "binary", "test"}),
               {{"ffmpeg", "ffmpeg", 240}},
               {element_button("test", "settings-integrations-ffmpeg-test",
                               "icons/flask-conical.svg", !r.ffmpeg_testing)},
               [&w](const std::string& id) {
                   if (id == "test") start_ffmpeg_test(w);
               });
    const bool flatpak = startup::packaging_kind() == startup::PackagingKind::Flatpak;
    // The verdict answers to its own words, not to those of FFmpeg Binary.
    constexpr std::array<std::string_view, 4> kVerdictWords{"ffmpeg", "convert", "test", "version"};
    // A test's verdict comes first and hides the question of availability. Without a verdict, an
    // unknown availability starts the probe, a known absence shows the notice, and a known
    // presence shows nothing.
    if (r.ffmpeg_verdict) {
        // When the search leaves the verdict out, no other notice takes its place, since the
        // branches below belong to the case without a verdict.
        if (auto* row =
                block_shown(search, kVerdictWords, "settings-integrations-section-conversion")
                    ? custom_row(b, "settings-integrations-ffmpeg-binary", "ffmpeg-verdict",
                                 {kVerdictWords.begin(), kVerdictWords.end()})
                    : nullptr) {
            const FfmpegVerdict& v = *r.ffmpeg_verdict;
            row->description.reset();
            // On success the verdict's own text is the title, with a fixed note under it. On
            // failure the title is fixed, and the text becomes the first line below it.
            row->label = v.works ? v.text : i18n::tr("settings-integrations-ffmpeg-fail-title");
            QStringList lines;
            if (v.works) {
                lines << qt_text(i18n::tr("settings-integrations-ffmpeg-ok-note"));
            } else {
                lines << qt_text(v.text)
                      << qt_text(i18n::tr("settings-integrations-ffmpeg-fail-note"));
            }
            element(out, row, "notice",
                    {{QStringLiteral("tone"), v.works ? 1 : 3},
                     {QStringLiteral("title"), qt_text(row->label)},
                     {QStringLiteral("lines"), lines}});
        }
    } else if (const auto available = services::passes::known_convert_available(); !available) {
        // The first look runs ffmpeg: off the UI thread, so the page (or a
        // search keystroke) never waits on a program starting.
        check_convert_available(w);
    } else if (!*available) {
        if (auto* row = custom_row(b, "settings-integrations-ffmpeg-missing-title",
                                   "ffmpeg-missing", {"ffmpeg", "convert", "missing"})) {
            row->description.reset();
            element(out, row, "notice",
                    {{QStringLiteral("tone"), 2},
                     {QStringLiteral("title"), qt_text(row->label)},
                     {QStringLiteral("lines"),
                      QStringList{qt_text(
                          i18n::tr(flatpak ? "settings-integrations-ffmpeg-missing-note-flatpak"
                                           : "settings-integrations-ffmpeg-missing-note"))}}});
        }
    }
    // This row exists only in the Flatpak packaging, whether or not ffmpeg was found.
    if (flatpak)
        if (auto* row = custom_row(b, "settings-integrations-ffmpeg-reveal", "ffmpeg-reveal",
                                   {"ffmpeg", "convert", "flatpak", "data", "folder", "reveal"})) {
            row->description.reset();
            element(out, row, "actions",
                    {{QStringLiteral("buttons"),
                      QVariantList{element_button("reveal", "settings-integrations-ffmpeg-reveal",
                                                  "icons/folder.svg")}}});
            // Opens the program's data folder through the window's seam, and does nothing when
            // that seam is not set.
            out.actions[row->id] = [&w](const std::string&) {
                if (w.seams().open_path) w.seams().open_path(core::data_dir());
            };
        }
    b.into(out.sections);
}

// The page follows the services it shows while it is what the window shows.
void watch_services(SettingsWindow& w) {
    auto& r = w.record();
    // integrations_page calls this at each build. Without the flag every rebuild would add another
    // set of connections, and one change would then rebuild the page many times over.
    if (r.accounts_watched) return;
    r.accounts_watched = true;
    // The window is also the context object of each connection, so Qt drops them when it is
    // destroyed; the pointer guards the callbacks besides.
    QPointer<SettingsWindow> self(&w);
    auto refresh = [self] {
        if (!self) return;
        // A search can show these rows while another page is the selected one, so searching counts
        // as shown too.
        const bool shown = self->record().page == SettingsPage::Integrations || self->searching();
        if (shown) self->rebuild();
    };
    // Services are looked up once, when the page is first built; those absent then are not watched
    // later.
    const auto& c = w.context();
    if (c.lastfm) QObject::connect(c.lastfm.data(), &services::Scrobbler::changed, &w, refresh);
    if (c.librefm) QObject::connect(c.librefm.data(), &services::LibreFm::changed, &w, refresh);
    if (c.listenbrainz)
        QObject::connect(c.listenbrainz.data(), &services::ListenBrainz::changed, &w, refresh);
    // Starting, ending or stopping an import changes its button, so the imports are followed like
    // a service.
    QObject::connect(&lastfm::import_state(), &lastfm::ImportState::changed, &w, refresh);
    // The Discord previews render against what plays: a new track redraws them.
    if (auto* player = c.player.data()) {
        // Holds the key of the track last drawn, and is shared so that it lasts from one signal to
        // the next.
        auto seen = std::make_shared<std::string>();
        QObject::connect(player, &services::Player::changed, &w, [self, player, seen] {
            // While another page is selected the key stays as it was, so a track that changed
            // meanwhile is still noticed at the first signal after the return.
            if (!self || self->record().page != SettingsPage::Integrations) return;
            const auto np = player->now_playing();
            // Source S, path P and sub-track 2 give "S|P#2", which tells apart the tracks within
            // one file. With nothing playing the key is empty, so stopping also redraws the
            // previews, once.
            std::string key = np ? np->item.source + "|" + np->item.path + "#" +
                                       std::to_string(np->item.sub_track)
                                 : std::string();
            // The player signals other changes as well; as long as the track is the same they
            // cause no rebuild.
            if (key == *seen) return;
            *seen = std::move(key);
            self->rebuild();
        });
    }
}

// Shared by the page and the scrobbling action, which finds the service through a workspace's
// context. Null when there is none.
services::Scrobbler* scrobbler_of(const panel_api::PanelContext& c) {
    if (c.lastfm) return c.lastfm.data();
    return nullptr;
}

}  // namespace

// Opens inputs_row to the other pages. The field then uses the same edit and commit functions as
// this page, so its id has to be one they know.
void single_input_row(SettingsWindow& w, PageOut& out, panel_api::SettingRow* row,
                      const std::string& field, const std::string& placeholder, int width) {
    inputs_row(w, out, row, {{field, placeholder, width}});
}

// The window's own text of a field, made on first use. The settings are loaded only for a field
// not yet in the record; after that the text is no longer read from them. The reference leads into
// the record, so writing to it changes the field.
std::string& window_field(SettingsWindow& w, const std::string& id) {
    auto& fields = w.record().fields;
    auto it = fields.find(id);
    if (it == fields.end()) it = fields.emplace(id, initial_field(id, core::load_settings())).first;
    return it->second;
}

void edit_integration_field(SettingsWindow& w, const std::string& field, const std::string& text) {
    auto& r = w.record();
    // The field keeps the raw text while the settings get the trimmed one. This is why a port that
    // is no number can still be shown and complained about.
    window_field(w, field) = text;
    const std::string value = committed(text);
    if (broadcast_field(field)) {
        // One change to the settings for whichever broadcast field it is; the comparisons pick the
        // member, and the port goes through broadcast_port_of because it is stored as a number.
        core::update_settings([&](core::Settings& s) {
            auto& b = s.broadcast;
            if (field == "broadcast-host") b.host = value;
            if (field == "broadcast-port") b.port = broadcast_port_of(value);
            if (field == "broadcast-mount") b.mount = value;
            if (field == "broadcast-user") b.user = value;
            if (field == "broadcast-password") b.password = value;
            if (field == "broadcast-name") b.name = value;
        });
        // Nothing restarts while typing.
        r.broadcast_changed = true;
    } else if (field == "ffmpeg") {
        core::update_settings([&](core::Settings& s) { s.convert.ffmpeg = value; });
    } else if (field == "program-folders") {
        // The search for programs gets the new folders with each edit, but the plugins are
        // rescanned only at the commit. An earlier ffmpeg verdict is dropped, since other folders
        // may lead to another ffmpeg.
        std::vector<std::filesystem::path> folders;
        for (const auto& f : core::split_program_folders(value)) folders.emplace_back(f);
        plugins::set_extra_program_folders(std::move(folders));
        core::update_settings([&](core::Settings& s) { s.program_folders = value; });
        r.program_folders_changed = true;
        r.ffmpeg_verdict.reset();
    } else if (field.starts_with("discord-")) {
        // Unlike the broadcast, the presence is reloaded with each edit and waits for no commit.
        store_discord(w.context().discord.data(), [&](core::DiscordSettings& d) {
            if (field == "discord-first-line") d.first_line = value;
            if (field == "discord-second-line") d.second_line = value;
            if (field == "discord-hover-line") d.hover_line = value;
        });
    } else if (field == "acoustid-key") {
        core::update_settings(
            [&](core::Settings& s) { s.accounts.providers.acoustid_key = value; });
    }
    // The ListenBrainz token is only read when Connect is pressed.
}

// Runs on Enter and on leaving a field. The flags make it act only after an edit: with Enter
// pressed and the field then left, the second commit finds the flag cleared and restarts nothing.
void commit_integration_field(SettingsWindow& w, const std::string& field) {
    auto& r = w.record();
    // One flag serves all broadcast fields, so a commit of any of them applies every edit made
    // since the last one.
    if (broadcast_field(field) && r.broadcast_changed) {
        r.broadcast_changed = false;
        // Only a running broadcast picks up its new settings; none starts.
        if (playback::broadcast::broadcast_active()) workspace::apply_broadcast_settings();
    }
    // Typing "/a/b" is four edits but leads to one rescan, at the commit.
    if (field == "program-folders" && r.program_folders_changed) {
        r.program_folders_changed = false;
        services::plugins::rescan_plugins();
    }
}

// Called while the page is being built, so each rebuild during a probe comes through here again;
// the flag keeps that to one job.
void check_convert_available(SettingsWindow& w) {
    if (w.record().ffmpeg_probing) return;
    w.record().ffmpeg_probing = true;
    // The probe's answer is not used directly: the rebuilt page asks known_convert_available for
    // it. The flag is cleared first, so that a later probe is possible.
    services::run_then_apply(
        &w, "settings-ffmpeg-probe", [] { return services::passes::convert_available(); },
        [](SettingsWindow& window, bool) {
            window.record().ffmpeg_probing = false;
            window.rebuild();
        });
}

// The flag is set before the job and cleared when its result is applied, so two tests never run at
// once for one window.
void start_ffmpeg_test(SettingsWindow& w) {
    if (w.record().ffmpeg_testing) return;
    w.record().ffmpeg_testing = true;
    services::run_then_apply(
        &w, "settings-ffmpeg-test",
        [] {
            // Both the look for the path and the test run on the worker. The verdict is built
            // there too and handed over complete.
            const std::string path = services::passes::ffmpeg_path();
            return ffmpeg_verdict(services::passes::test_ffmpeg(), path);
        },
        [](SettingsWindow& window, FfmpegVerdict verdict) {
            // The order matters: the flag and the verdict are in place before the rebuild draws
            // from them, and the verdict's row must exist before it can be revealed. The id is the
            // one conversion_section gives that row.
            window.record().ffmpeg_testing = false;
            window.record().ffmpeg_verdict = std::move(verdict);
            window.rebuild();
            // Under the button, where the page may have been cut off.
            window.reveal_row("ffmpeg-verdict");
        });
}

// The switch on the page and the keyboard or menu action meet here, so both change the state in
// the same way.
void set_scrobbling_on(services::Scrobbler& scrobbler, bool on) {
    scrobbler.set_scrobbling(on);
}

// Takes null for a missing presence: the setting is stored all the same, and only the reload is
// skipped.
void set_discord_enabled(services::DiscordPresence* presence, bool on) {
    store_discord(presence, [on](core::DiscordSettings& d) { d.enabled = on; });
}

// Stores the wish and applies it at once, both for on and off. This is where a broadcast starts; a
// commit of its fields only updates one already active.
void set_broadcast_enabled(bool on) {
    core::update_settings([on](core::Settings& s) { s.broadcast.enabled = on; });
    workspace::apply_broadcast_settings();
}

void integrations_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    // Before the sections, so that a change in a service after this build already leads to the
    // next one.
    watch_services(w);
    const auto& c = w.context();
    // The scope's own record, not a copy of the whole of it.
    const auto settings = core::shared_settings();
    services::Scrobbler* scrobbler = scrobbler_of(c);
    // The sections appear in the order of these calls. Each gets its service as a plain pointer
    // that may be null, and decides for itself which rows remain without it.
    scrobbling_section(search, out, scrobbler);
    lastfm_section(w, search, out, scrobbler);
    listenbrainz_section(w, search, out, c.listenbrainz.data());
    librefm_section(search, out, c.librefm.data());
    // This section and the next take references into the settings record, which `settings` holds
    // until the page is built.
    discord_section(w, search, out, settings->accounts.discord);
    broadcast_section(w, search, out, settings->broadcast);
    conversion_section(w, search, out);
}

void install_integration_targets() {
    // Both act on the services of the frontmost workspace; none, nothing.
    auto refresh = [] {
        // Redraws the settings window if one is open, so that its switches follow an action used
        // elsewhere.
        if (auto* window = open_settings_controller()) window->rebuild();
    };
    app_actions::install_action_target("zyv::ToggleScrobbling", [refresh](workspace::Workspace* w) {
        // The new state is the opposite of what the service itself reports, not of the stored
        // setting.
        auto* s = w ? scrobbler_of(w->context()) : nullptr;
        if (!s) return;
        set_scrobbling_on(*s, !s->scrobbling());
        refresh();
    });
    app_actions::install_action_target("zyv::ToggleDiscord", [refresh](workspace::Workspace* w) {
        if (!w) return;
        // Here the stored setting is reversed, as on the page, so the action works for a workspace
        // without a presence too.
        const bool on = core::shared_settings()->accounts.discord.enabled;
        set_discord_enabled(w->context().discord.data(), !on);
        refresh();
    });
    // Needs no workspace, as the broadcast belongs to none. It turns around the active state, the
    // same one the page's switch shows.
    app_actions::install_action_target("zyv::ToggleBroadcast", [refresh](workspace::Workspace*) {
        set_broadcast_enabled(!playback::broadcast::broadcast_active());
        refresh();
    });
}

}  // namespace zyv::settings_window
