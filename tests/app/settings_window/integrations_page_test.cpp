// The Integrations and Providers pages without QML: the account rows, love
// note, import buttons, threshold, Discord previews, bit-rate choices, port
// text and ffmpeg verdicts as tables; then the pages in a window over real
// services: Last.fm and ListenBrainz connected through their fakes, the
// broadcast fields and switch, the Discord rows, an ffmpeg stand-in tested,
// the provider switches, the masked secrets, and the bound switches.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantList>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/actions/action_targets.h"
#include "app/settings_window/integrations_page.h"
#include "app/settings_window/integrations_rows.h"
#include "app/settings_window/providers_page.h"
#include "app/settings_window/radio_page.h"
#include "app/settings_window/settings_window.h"
#include "app/settings_window/shown_extra.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "net/addresses.h"
#include "net/fakes/fake_process.h"
#include "net/keys.h"
#include "net/providers/switches.h"
#include "playback/broadcast/broadcast.h"
#include "playback/streams/icy.h"
#include "services/catalogue/catalogue_support.h"
#include "services/discord_presence/discord_presence.h"
#include "services/lastfm/scrobbler.h"
#include "services/librefm/librefm.h"
#include "services/listenbrainz/listenbrainz.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;
using services::testing::wait_until;
using zyv::testing::fakes::FakeProcess;
using Auth = services::LastfmStatus::Kind;
using Lb = services::ListenBrainzStatus::Kind;

// The tests below compare with literal English texts, so the locale is pinned here instead of
// taken from the machine. A test that picks another locale has to call this again before it ends.
void english() {
    i18n::select_locale(std::string("en-CA"));
}

// ---- the decisions, as tables

TEST(AccountRows, StatusTextAndButtonFollowStateSessionAndElsewhere) {
    // Each case gives the account state, whether a session exists under the key in use, and
    // whether one exists elsewhere, then the status text and button expected from them. Working
    // states win over a session elsewhere: Confirming with elsewhere set still shows its own text
    // and a dimmed button that does nothing.
    english();
    struct Case {
        Auth state;
        std::string message;
        bool connected, elsewhere;
        std::string text;
        std::string button;
        bool dimmed;
        AccountAct act;
    };
    const std::string connect = "settings-integrations-scrobble-connect";
    const std::string reconnect = "settings-integrations-scrobble-reconnect";
    const std::string working = "settings-integrations-scrobble-working";
    for (const Case& c : {
             Case{Auth::Idle, "", true, false, "Connected as ann",
                  "settings-integrations-scrobble-disconnect", false, AccountAct::Disconnect},
             Case{Auth::Idle, "", false, false, "Not connected", connect, false,
                  AccountAct::Connect},
             Case{Auth::Idle, "", false, true,
                  i18n::tr("settings-integrations-lastfm-status-elsewhere"), reconnect, false,
                  AccountAct::Connect},
             // A failure with a session elsewhere: the failure, and Reconnect.
             Case{Auth::Failed, "timed out", false, true, "Connection failed: timed out", reconnect,
                  false, AccountAct::Connect},
             Case{Auth::RequestingToken, "", false, false, "Requesting a token...", working, true,
                  AccountAct::None},
             Case{Auth::Confirming, "", false, true, "Confirming...", working, true,
                  AccountAct::None},
             Case{Auth::AwaitingAuthorization, "", false, false,
                  i18n::tr("settings-integrations-scrobble-status-waiting"),
                  "settings-integrations-scrobble-finish-connecting", false, AccountAct::Finish},
             Case{Auth::SessionRejected, "", false, false,
                  i18n::tr("settings-integrations-scrobble-status-rejected",
                           {{"service", "Last.fm"}}),
                  reconnect, false, AccountAct::Connect},
         }) {
        // The user name is set in every case, not just the connected one. The other cases so prove
        // that a known name alone does not make the row read as connected; only the connected flag
        // brings out "Connected as ann".
        ScrobbleAccountRow row;
        row.state.kind = c.state;
        row.state.message = c.message;
        row.user = "ann";
        row.connected = c.connected;
        row.elsewhere = c.elsewhere;
        const auto view = scrobble_account_row(row, "Last.fm");
        EXPECT_EQ(view.text, c.text) << int(c.state);
        EXPECT_EQ(view.button.label_id, c.button) << int(c.state);
        EXPECT_EQ(view.button.dimmed, c.dimmed) << int(c.state);
        EXPECT_EQ(view.button.act, c.act) << int(c.state);
    }
    // An account that cannot connect keeps its row but gets a dimmed button, even in the default
    // state where the cases above expect a lit Connect.
    ScrobbleAccountRow cannot;
    cannot.can_connect = false;
    EXPECT_TRUE(scrobble_account_row(cannot, "Libre.fm").button.dimmed);
}

TEST(AccountRows, ListenBrainzStatusesAndTheBlankToken) {
    english();
    struct Case {
        Lb kind;
        std::string text;
        bool blank;
        std::string expect;
        AccountAct act;
        bool dimmed;
    };
    // Only Connect depends on the token field: a blank token dims it while idle. The Connected
    // case is blank too and stays lit, because disconnecting needs no typed token.
    for (const Case& c :
         {Case{Lb::Idle, "", true, "Not connected", AccountAct::Connect, true},
          Case{Lb::Idle, "", false, "Not connected", AccountAct::Connect, false},
          Case{Lb::Checking, "", false, "Checking the token", AccountAct::Connect, false},
          Case{Lb::Connected, "lbuser", true, "Connected as lbuser", AccountAct::Disconnect, false},
          Case{Lb::Invalid, "", false, "ListenBrainz rejected that token", AccountAct::Connect,
               false},
          Case{Lb::Failed, "HTTP 502", false, "Connection failed: HTTP 502", AccountAct::Connect,
               false}}) {
        // The second member of the status carries a different thing by state: the user name when
        // connected ("lbuser"), the reason when failed ("HTTP 502").
        const auto view = listenbrainz_account_row({c.kind, c.text}, "ListenBrainz", c.blank);
        EXPECT_EQ(view.text, c.expect);
        EXPECT_EQ(view.button.act, c.act) << c.expect;
        EXPECT_EQ(view.button.dimmed, c.dimmed) << c.expect;
    }
}

TEST(LoveNote, HeartsWaitingTheLastErrorBothOrNone) {
    english();
    struct Case {
        std::size_t pending;
        std::optional<std::string> error;
        std::optional<std::string> note;
    };
    // The counts 3 and 1 cover both plural forms, "3 hearts" and "1 heart". With nothing pending
    // an error gets its own sentence, and with neither there is no note at all, which is nullopt
    // and not an empty text.
    for (const Case& c :
         {Case{3, std::nullopt, "3 hearts waiting to send"},
          Case{1, "HTTP 500", "1 heart waiting to send, last attempt: HTTP 500"},
          Case{0, "HTTP 500", "Last one failed: HTTP 500"}, Case{0, std::nullopt, std::nullopt}})
        EXPECT_EQ(love_queue_note(c.pending, c.error), c.note) << c.pending;
}

TEST(ImportButtons, StartStopStoppingAndBlocked) {
    struct Case {
        ImportKind kind;
        std::optional<bool> stop;
        bool blocked;
        ImportButton button;
    };
    // The optional stop flag tells three situations apart: nullopt means no import is running and
    // the button starts one, false means one runs and can be stopped, true means the stop has been
    // asked for. Being blocked dims a Start button only; the third case is blocked and its Stop
    // stays lit, so a running import can still be stopped.
    for (const Case& c : {
             Case{ImportKind::Loved,
                  std::nullopt,
                  false,
                  {"settings-integrations-lastfm-import-loved", "icons/download.svg", false,
                   ImportAct::Start}},
             Case{ImportKind::Plays,
                  std::nullopt,
                  true,
                  {"settings-integrations-lastfm-import-plays-button", "icons/download.svg", true,
                   ImportAct::Start}},
             Case{ImportKind::Loved,
                  false,
                  true,
                  {"settings-common-stop", "icons/square.svg", false, ImportAct::Stop}},
             Case{ImportKind::Plays,
                  true,
                  true,
                  {"settings-common-stopping", "icons/square.svg", true, ImportAct::Stop}},
         })
        EXPECT_EQ(lastfm_import_button(c.kind, c.stop, c.blocked), c.button) << c.button.label_id;
}

TEST(Threshold, PercentRoundsHalfAwayFromZeroAndNeverBelowZero) {
    struct Case {
        float fraction;
        int percent;
    };
    // 0.125 has an exact float form, so 12.5 is a true tie and has to go up to 13. The negative
    // fraction and NaN both give 0; NaN needs its own handling because it compares false with
    // every bound and has no integer value to convert to.
    for (const Case& c : {Case{0.5f, 50}, Case{0.125f, 13}, Case{0.1f, 10}, Case{1.0f, 100},
                          Case{-0.2f, 0}, Case{std::nanf(""), 0}})
        EXPECT_EQ(threshold_percent(c.fraction), c.percent) << c.fraction;
}

TEST(DiscordPreview, TextOffOrTheRenderersError) {
    english();
    const auto shown = discord_line_preview(std::string("Artist - Song"));
    EXPECT_EQ(shown.kind, LinePreview::Kind::Preview);
    EXPECT_EQ(shown.text, "Preview: Artist - Song");
    // Spaces are a text: previewed unchanged.
    EXPECT_EQ(discord_line_preview(std::string("   ")).text, "Preview:    ");
    // An empty text is its own kind and not an empty preview, which lets the row explain why the
    // line is absent. Only a truly empty string counts: the three spaces above were previewed as
    // they stand.
    const auto off = discord_line_preview(std::string());
    EXPECT_EQ(off.kind, LinePreview::Kind::Off);
    EXPECT_EQ(off.text, "Empty, so the card leaves this line off");
    // The error's words pass through unchanged, with no "Preview: " before them, and the percent
    // sign inside them is not read as a placeholder.
    const auto error =
        discord_line_preview(base::Result<std::string>(base::fail("unclosed %placeholder at 3")));
    EXPECT_EQ(error.kind, LinePreview::Kind::Error);
    EXPECT_EQ(error.text, "unclosed %placeholder at 3");
}

TEST(Bitrates, ChoicesKeepRatesAndOrderInTheLocalesDigits) {
    english();
    EXPECT_TRUE(broadcast_bitrate_choices({}).empty());
    const auto choices = broadcast_bitrate_choices(kBroadcastBitrates);
    // The size is asserted before the loop, which indexes both lists with the same i and would
    // otherwise run past the shorter one.
    ASSERT_EQ(choices.size(), 8u);
    for (std::size_t i = 0; i < choices.size(); ++i)
        EXPECT_EQ(choices[i].rate, kBroadcastBitrates[i]);
    EXPECT_EQ(choices.front().label, "96 kbps");
    EXPECT_EQ(choices.back().label, "320 kbps");
    // 1000 is large enough to need a thousands separator, which none of the real rates is. Putting
    // it before 96 also shows that the order given is kept and not sorted.
    const std::uint32_t big[] = {1000, 96};
    EXPECT_EQ(broadcast_bitrate_choices(big).front().label, "1,000 kbps");
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(broadcast_bitrate_choices(big).front().label, "1.000 kbps");
    // Put English back, since the locale is shared by the whole process and later tests compare
    // English texts.
    english();
}

TEST(Bitrates, AStoredRateOutsideTheChoicesShowsTheFirst) {
    // The result is a position in the list and not a rate: 96 is at 0, 192 at 4, 320 at 7. A rate
    // that is missing gives 0 and not its nearest neighbour, so 150 lands on 96 although closer
    // rates are on offer.
    EXPECT_EQ(shown_bitrate(96, kBroadcastBitrates), 0u);
    EXPECT_EQ(shown_bitrate(192, kBroadcastBitrates), 4u);
    EXPECT_EQ(shown_bitrate(320, kBroadcastBitrates), 7u);
    EXPECT_EQ(shown_bitrate(150, kBroadcastBitrates), 0u);
    EXPECT_EQ(shown_bitrate(0, kBroadcastBitrates), 0u);
}

TEST(BroadcastPort, SixteenBitDecimalElse8000) {
    struct Case {
        const char* text;
        std::uint16_t port;
    };
    // The whole trimmed text has to be a number from 0 to 65535, with at most one plus sign.
    // "80a0" is therefore 8000 and not the 80 it begins with, 70000 does not wrap round to 4464,
    // and the eleven-digit number falls back like any other that is too large. Zero is a valid
    // parse and stays 0.
    for (const Case& c : {Case{" 8100 ", 8100}, Case{"80a0", 8000}, Case{"70000", 8000},
                          Case{"", 8000}, Case{"+81", 81}, Case{"-81", 8000}, Case{"65535", 65535},
                          Case{"0", 0}, Case{"++1", 8000}, Case{"99999999999", 8000}})
        EXPECT_EQ(broadcast_port_of(c.text), c.port) << '"' << c.text << '"';
}

TEST(FfmpegVerdicts, VersionWorksSilenceAndErrorsFail) {
    english();
    // Any successful answer counts as working except one text: the message that says the binary
    // answered without a version. It is recognised by comparing with that translated message for
    // the same path, so the path and the locale have to match on both sides.
    EXPECT_EQ(ffmpeg_verdict(std::string("ffmpeg version 7"), "/x/ffmpeg"),
              (FfmpegVerdict{true, "ffmpeg version 7"}));
    const std::string silent = i18n::tr("convert-version-answered", {{"binary", "/x/ffmpeg"}});
    EXPECT_EQ(ffmpeg_verdict(silent, "/x/ffmpeg"), (FfmpegVerdict{false, silent}));
    EXPECT_EQ(ffmpeg_verdict(base::Result<std::string>(base::fail("boom")), "/x/ffmpeg"),
              (FfmpegVerdict{false, "boom"}));
}

// ---- the pages in a window

constexpr char kFakeKey[] = "0123456789abcdef0123456789abcdef";
constexpr char kFakeSecret[] = "fedcba9876543210fedcba9876543210";

// Finds the first item whose key ends in a bar and the given tail. The bar makes the tail a whole
// last part: "acoustid-key" does not match a key ending in "settings-providers-acoustid-key". The
// pointer leads into the window's own list, so look the item up again after anything that may
// rebuild the rows.
const WindowItems::Item* item(const SettingsWindow& w, const std::string& tail) {
    const QString t = QString::fromStdString("|" + tail);
    for (const auto& it : w.shown().items())
        if (it.key.endsWith(t)) return &it;
    return nullptr;
}

// Gives an empty string when the row is not shown, so a test can check for absence without
// following a null pointer.
QString key_of(const SettingsWindow& w, const std::string& tail) {
    const auto* it = item(w, tail);
    return it ? it->key : QString();
}

QVariantMap extra_of(const SettingsWindow& w, const std::string& tail) {
    return w.shown().extra(key_of(w, tail));
}

// The option the bitrate drop-down shows.
std::string bitrate_shown(const SettingsWindow& w) {
    return extra_of(w, "broadcast-bitrate").value("current").toString().toStdString();
}

// Sends an edit the way the view does: field id, a newline, then the text. Row and field are
// separate arguments because one row can hold several inputs; the broadcast server row takes both
// "broadcast-host" and "broadcast-port".
void type(SettingsWindow& w, const std::string& row, const std::string& field,
          const std::string& text) {
    w.setText(key_of(w, row), QString::fromStdString(field + "\n" + text));
}

// Everything the view shows in the clear, as one text: labels, texts, extras.
// A masked input's text is drawn hidden, so it is left out.
std::string everything_shown(const SettingsWindow& w) {
    std::string all;
    for (const auto& it : w.shown().items()) {
        all += it.row.label + "\n" + it.row.text + "\n" + it.row.description.value_or("") + "\n";
        // This goes through testing::extra_shown and not plain extra(), whose input maps carry the
        // text of masked fields as well. With plain extra() every search for a secret would find
        // it. The JSON form escapes quotes and backslashes, so a secret to be searched for should
        // contain neither.
        const QVariantMap extra = testing::extra_shown(w.shown(), it.key);
        all += QJsonDocument(QJsonObject::fromVariantMap(extra)).toJson().toStdString();
    }
    return all;
}

// Gives each test default settings with a Last.fm key in place, and its own fake servers for the
// two scrobbling services. The fakes are members, so they exist before SetUp asks for their
// addresses and last until after TearDown. Tests build a Rig in their own body, which keeps it
// shorter lived than the fixture it refers to.
class IntegrationsPage : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        english();
        // The API addresses lead to the fakes, so connecting makes real requests that stay on this
        // machine. The web address can be a name that nobody serves, because env() records the
        // browser call in place of opening a page.
        net::set_service_address(net::Service::lastfm_api, lastfm.url("/2.0/"));
        net::set_service_address(net::Service::lastfm_web, "https://auth.example");
        net::set_service_address(net::Service::listenbrainz_api, listenbrainz.url("/1/"));
        // Starts from default settings because the tests write to the store, and an earlier test's
        // broadcast, Discord or account values would otherwise still be there. A test that needs
        // other values changes them before it builds its Rig.
        core::update_settings([](core::Settings& s) {
            s = core::Settings{};
            s.accounts.lastfm.api_key = kFakeKey;
            s.accounts.lastfm.api_secret = kFakeSecret;
        });
        playback::broadcast::broadcast_start(std::nullopt);
    }
    // The broadcast belongs to the process and not to a Rig, so it is given no configuration again
    // here as well as in SetUp. A test that stops half way then leaves nothing active for the next
    // one.
    void TearDown() override { playback::broadcast::broadcast_start(std::nullopt); }

    // No track is playing and there are no favourites, so the scrobbler has nothing of its own to
    // send. The browser callback holds this fixture's address and adds to opened, which means a
    // scrobbler built from it must not outlive the fixture.
    services::ScrobblerEnv env() {
        services::ScrobblerEnv e;
        e.now_playing = [] { return std::optional<services::PlaySnapshot>(); };
        e.favourites = [] { return std::set<services::TrackId>(); };
        e.open_browser = [this](const std::string& url) { opened.push_back(url); };
        return e;
    }

    // A window over the three scrobblers and a presence of their own.
    struct Rig {
        // The order of these members matters. The scrobbler comes first because the Libre.fm and
        // ListenBrainz services take its address, and the window comes last because its
        // initialiser calls context(), which points at all four services. Destruction runs the
        // other way, so the window goes before anything it points to.
        services::Scrobbler scrobbler;
        services::LibreFm librefm;
        services::ListenBrainz listenbrainz;
        services::DiscordPresence discord;
        SettingsWindow window;
        Rig(services::ScrobblerEnv env)
            : scrobbler(std::move(env)),
              librefm(&scrobbler, nullptr, [](const std::string&) {}),
              listenbrainz(&scrobbler),
              discord(nullptr, nullptr),
              window(context(), {}) {
            window.selectPage(int(SettingsPage::Integrations));
        }
        // Hands out plain pointers to this Rig's members without giving up ownership. It can be
        // called again for a second window over the same services, as the ListenBrainz test does,
        // but the Rig has to stay where it is and outlive both windows.
        panel_api::PanelContext context() {
            panel_api::PanelContext c;
            c.lastfm = &scrobbler;
            c.librefm = &librefm;
            c.listenbrainz = &listenbrainz;
            c.discord = &discord;
            return c;
        }
    };

    FakeProcess lastfm{"lastfm.py"};
    FakeProcess listenbrainz{"listenbrainz.py"};
    std::vector<std::string> opened;
};

TEST_F(IntegrationsPage, ThresholdRowFollowsScrobblingAndClampsWhatIsSet) {
    Rig rig(env());
    auto& w = rig.window;
    ASSERT_NE(item(w, "settings-integrations-scrobble-threshold"), nullptr);
    EXPECT_EQ(item(w, "settings-integrations-scrobble-threshold")->row.value, 50.f);
    // Turning scrobbling off removes the threshold row altogether, so its key is looked up only
    // after the switch is on again.
    w.setValue(key_of(w, "settings-integrations-scrobble-tracks"), 0);
    EXPECT_FALSE(rig.scrobbler.scrobbling());
    EXPECT_EQ(item(w, "settings-integrations-scrobble-threshold"), nullptr);
    w.setValue(key_of(w, "settings-integrations-scrobble-tracks"), 1);
    const QString threshold = key_of(w, "settings-integrations-scrobble-threshold");
    ASSERT_FALSE(threshold.isEmpty());
    struct Case {
        double percent;
        float fraction;
    };
    // The row speaks in percent and the service in fractions, held between 0.1 and 1. 37.5 becomes
    // 0.375 without rounding to a whole percent, 250 is cut to 1.0 and 5 is raised to 0.1.
    for (const Case& c : {Case{37.5, 0.375f}, Case{250, 1.0f}, Case{5, 0.1f}}) {
        w.setValue(threshold, c.percent);
        EXPECT_FLOAT_EQ(rig.scrobbler.threshold(), c.fraction) << c.percent;
    }
    // The last case set 5, so 10 here shows that the row displays the value in force and not the
    // one that was asked for.
    EXPECT_EQ(item(w, "settings-integrations-scrobble-threshold")->row.value, 10.f);
}

TEST_F(IntegrationsPage, LastfmConnectsThroughTheFakeAndShowsConnectedAs) {
    Rig rig(env());
    auto& w = rig.window;
    // Both helpers look the row up on each call, because its label and button change while the
    // connection proceeds. A stored pointer or copy would miss that.
    auto status = [&] { return item(w, "lastfm-account")->row.label; };
    auto button = [&] {
        return extra_of(w, "lastfm-account").value("button").toMap().value("label").toString();
    };
    EXPECT_EQ(status(), "Not connected");
    EXPECT_EQ(button(), "Connect");
    // The same "account" press is used for all three steps, and the state decides what it does:
    // connect now, finish once the user has authorised, disconnect at the end.
    w.press(key_of(w, "lastfm-account"), "account");
    // The token request runs in the background, so the status is polled. The wait ends at the
    // waiting text, which comes after the request and after the browser call, and so the count of
    // opened pages can be checked straight away.
    ASSERT_TRUE(wait_until(
        [&] { return status() == i18n::tr("settings-integrations-scrobble-status-waiting"); }));
    EXPECT_EQ(button(), "Finish Connecting");
    ASSERT_EQ(opened.size(), 1u);
    w.press(key_of(w, "lastfm-account"), "account");
    ASSERT_TRUE(wait_until([&] { return status() == "Connected as listener"; }));
    EXPECT_EQ(button(), "Disconnect");
    w.press(key_of(w, "lastfm-account"), "account");
    // No wait is needed here: disconnecting shows at once, without an answer from the service.
    EXPECT_EQ(status(), "Not connected");
}

TEST_F(IntegrationsPage, ASessionUnderAnotherKeyOffersReconnect) {
    // SetUp stored kFakeKey as the key in use. This session is filed under a different one, so it
    // does not count as connected, yet the row can tell that a session exists. It is stored before
    // the Rig so that the services and the window start with it.
    core::update_settings([](core::Settings& s) {
        s.accounts.lastfm.sessions["another-key"] = core::LastfmSession{"sk", "listener"};
    });
    Rig rig(env());
    EXPECT_EQ(item(rig.window, "lastfm-account")->row.label,
              i18n::tr("settings-integrations-lastfm-status-elsewhere"));
    EXPECT_EQ(extra_of(rig.window, "lastfm-account").value("button").toMap().value("label"),
              "Reconnect");
    // Libre.fm's row never says so.
    EXPECT_EQ(item(rig.window, "librefm-account")->row.label, "Not connected");
}

TEST_F(IntegrationsPage, ListenBrainzTokenIsTrimmedCheckedAndNeverShownBack) {
    Rig rig(env());
    auto& w = rig.window;
    auto status = [&] { return item(w, "listenbrainz-account")->row.label; };
    auto dimmed = [&] {
        return extra_of(w, "listenbrainz-account").value("button").toMap().value("dimmed").toBool();
    };
    EXPECT_TRUE(dimmed());
    // Three spaces trim to nothing, so the button stays dimmed as for an empty field.
    type(w, "listenbrainz-token", "listenbrainz-token", "   ");
    EXPECT_TRUE(dimmed());
    // A dimmed Connect still acts: an empty token, not connected.
    w.press(key_of(w, "listenbrainz-account"), "account");
    EXPECT_EQ(status(), "Not connected");
    type(w, "listenbrainz-token", "listenbrainz-token", "  lb-token-secret ");
    EXPECT_FALSE(dimmed());
    w.press(key_of(w, "listenbrainz-account"), "account");
    ASSERT_TRUE(wait_until([&] { return status() == "Connected as lbuser"; }));
    // The token is stored without the spaces typed round it, which also makes the search below
    // meaningful: it looks for exactly the text in the store.
    EXPECT_EQ(core::load_settings().accounts.listenbrainz.token, "lb-token-secret");
    EXPECT_EQ(everything_shown(w).find("lb-token-secret"), std::string::npos);
    // The stored token is masked, the view only knows one is there.
    SettingsWindow again(rig.context(), {});
    // A second window over the same services starts with no typing of its own, so whatever its
    // token field holds comes from the store.
    again.selectPage(int(SettingsPage::Integrations));
    const auto inputs = extra_of(again, "listenbrainz-token").value("inputs").toList();
    ASSERT_EQ(inputs.size(), 1);
    // The input map does carry the secret, next to the flag that tells the view to draw it hidden.
    // The check of everything_shown below is what proves that it appears in no label, text or
    // unmasked extra.
    EXPECT_TRUE(inputs[0].toMap().value("masked").toBool());
    EXPECT_TRUE(inputs[0].toMap().value("stored").toBool());
    EXPECT_EQ(inputs[0].toMap().value("text").toString(), "lb-token-secret");
    EXPECT_EQ(everything_shown(again).find("lb-token-secret"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat((core::data_dir() / "accounts.json").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions. 0600 lets the owner read and
    // write and gives nobody else access, which this file needs because it holds the token.
    EXPECT_EQ(st.st_mode & 0777, 0600);
}

TEST_F(IntegrationsPage, SearchesKeepTheMatchingRowsOnly) {
    Rig rig(env());
    auto& w = rig.window;
    w.toggle_scope();  // this page only
    // The row's id has no "playcount" in it, so the hit has to come from the words the row is
    // searched by.
    w.set_search_text("playcount");
    EXPECT_NE(item(w, "settings-integrations-lastfm-import-plays"), nullptr);
    EXPECT_EQ(item(w, "settings-integrations-love-favourites"), nullptr);
    EXPECT_EQ(item(w, "settings-integrations-scrobble-tracks"), nullptr);
    // Off, the broadcast's bitrate row is not there to be found.
    w.set_search_text("kbps");
    EXPECT_EQ(item(w, "broadcast-bitrate"), nullptr);
    EXPECT_EQ(item(w, "settings-audio-broadcast-enable"), nullptr);
    w.set_search_text("tooltip");
    EXPECT_EQ(w.shown().items().size(), 0u);  // the presence is off
}

// Every text field of the window shows the hint of its row: a message's text,
// or the literal value or pattern in force while the field is empty.
TEST_F(IntegrationsPage, EveryTextFieldShowsItsPlaceholder) {
    core::update_settings([](core::Settings& s) { s.accounts.discord.enabled = true; });
    // The capture rows show while capturing is on.
    playback::streams::set_capture_streams_enabled(true);
    Rig rig(env());
    auto& w = rig.window;
    w.setValue(key_of(w, "settings-audio-broadcast-enable"), 1);  // no host: nothing starts
    // Gathers placeholders by field id over all pages visited, because only the selected page's
    // items are shown at a time.
    std::map<std::string, std::string> shown;
    // The kinds of element keep their hints in different places: a list of inputs with an id each,
    // a pattern field with its own fieldId, a text row known by the row's id, and the station form
    // with two fields in one item. A new kind of text element needs a branch here to be seen.
    auto collect = [&] {
        for (const auto& it : w.shown().items()) {
            const QVariantMap extra = w.shown().extra(it.key);
            const QString element = extra.value("element").toString();
            for (const QVariant& in : extra.value("inputs").toList())
                shown[in.toMap().value("id").toString().toStdString()] =
                    in.toMap().value("placeholder").toString().toStdString();
            if (element == "pattern-field")
                shown[extra.value("fieldId").toString().toStdString()] =
                    extra.value("placeholder").toString().toStdString();
            if (element == "text-row")
                shown[it.row.id] = extra.value("placeholder").toString().toStdString();
            if (element == "station-form") {
                shown[extra.value("urlField").toString().toStdString()] =
                    extra.value("urlPlaceholder").toString().toStdString();
                shown[extra.value("nameField").toString().toStdString()] =
                    extra.value("namePlaceholder").toString().toStdString();
            }
        }
    };
    for (SettingsPage page : {SettingsPage::Integrations, SettingsPage::Radio,
                              SettingsPage::Providers, SettingsPage::Plugins}) {
        w.selectPage(int(page));
        collect();
    }
    // Only fields listed here are checked, so a new text field has to be added for its hint to be
    // tested. An empty hint is listed too: "program-folders" must exist and show nothing.
    const std::map<std::string, std::string> expected = {
        {"listenbrainz-token", "Token"},
        {"broadcast-host", "icecast host"},
        {"broadcast-port", "8000"},
        {"broadcast-mount", "/zyv"},
        {"broadcast-user", "source"},
        {"broadcast-password", "Source password"},
        {"broadcast-name", "Stream name"},
        {std::string(kStationUrlField), "Stream URL"},
        {std::string(kStationNameField), "Name (optional)"},
        {"ffmpeg", "ffmpeg"},
        {"program-folders", ""},
        {"discord-first-line", "%artist% - %title%"},
        {"discord-second-line", "%album%"},
        {"discord-hover-line", "%format%"},
        {std::string(kCapturePatternField), "%station%/%artist% - %title%"},
        {std::string(kCaptureAlbumField), "Leave blank"},
        {"acoustid-key", "Application key"},
    };
    // Turned off before the checks and not after them, because a failing ASSERT_TRUE leaves the
    // test at once and would leave capturing on for the tests that follow.
    playback::streams::set_capture_streams_enabled(false);
    for (const auto& [field, placeholder] : expected) {
        // Asked before indexing, because the brackets would create a missing field with an empty
        // hint, and a lost "program-folders" would then pass as correct.
        ASSERT_TRUE(shown.contains(field)) << field;
        EXPECT_EQ(shown[field], placeholder) << field;
    }
}

TEST_F(IntegrationsPage, DiscordRowsPreviewsAndStoredLines) {
    Rig rig(env());
    auto& w = rig.window;
    // With the presence off, the switch is shown and the lines it governs are not; turning it on
    // below brings them in.
    EXPECT_NE(item(w, "settings-integrations-discord-enable"), nullptr);
    EXPECT_EQ(item(w, "discord-first-line"), nullptr);
    w.setValue(key_of(w, "settings-integrations-discord-enable"), 1);
    EXPECT_TRUE(core::load_settings().accounts.discord.enabled);
    ASSERT_NE(item(w, "discord-second-line"), nullptr);
    const QString preview = extra_of(w, "discord-first-line").value("note").toString();
    EXPECT_TRUE(preview.startsWith("Preview: ")) << preview.toStdString();
    // Spaces around a pattern reach neither the store nor the preview.
    type(w, "discord-second-line", "discord-second-line", "  %title%  ");
    EXPECT_EQ(core::load_settings().accounts.discord.second_line, "%title%");
    // The expected note is built from the trimmed pattern through the same renderer, so the
    // comparison holds whatever sample the preview is made from.
    EXPECT_EQ(extra_of(w, "discord-second-line").value("note").toString().toStdString(),
              discord_line_preview(rig.discord.preview_line("%title%")).text);
    type(w, "discord-second-line", "discord-second-line", "");
    EXPECT_EQ(extra_of(w, "discord-second-line").value("note").toString(),
              "Empty, so the card leaves this line off");
    EXPECT_EQ(extra_of(w, "discord-second-line").value("noteTone").toString(), "faint");
    // Each line lists what it may name, in the order the pattern field offers.
    EXPECT_EQ(extra_of(w, "discord-hover-line").value("hint").toString(),
              "%artist% %albumartist% %album% %title% %track% %disc% %year% %date% %genre% "
              "%comment% %station% %source% %format%");
    // The status line is a select showing the stored choice; App Name is its first.
    EXPECT_EQ(extra_of(w, "discord-status-line").value("selectId").toString(),
              "discord-status-line");
    EXPECT_EQ(extra_of(w, "discord-status-line").value("current").toString(),
              QString::fromStdString(i18n::tr("settings-integrations-discord-status-line-first")));
    // The press carries the position in the list. Position 0 is the app name, which differs from
    // the choice shown until now, so the store and the row both have to change.
    w.press(key_of(w, "discord-status-line"), "0");
    EXPECT_EQ(core::load_settings().accounts.discord.status_line, core::DiscordStatusLine::app);
    EXPECT_EQ(extra_of(w, "discord-status-line").value("current").toString(),
              QString::fromStdString(i18n::tr("settings-integrations-discord-status-line-app")));
    w.toggle_scope();
    w.set_search_text("tooltip");
    EXPECT_NE(item(w, "discord-hover-line"), nullptr);
    EXPECT_EQ(item(w, "discord-first-line"), nullptr);
    // The search is cleared before the switch goes off. Otherwise the first line would be missing
    // because of the search, as just checked above, and the last check would prove nothing about
    // the switch.
    w.set_search_text("");
    w.setValue(key_of(w, "settings-integrations-discord-enable"), 0);
    EXPECT_EQ(item(w, "discord-first-line"), nullptr);
}

TEST_F(IntegrationsPage, BroadcastFieldsStoreAsTypedAndTheBitrateKeepsAStrayValue) {
    // 150 is not among the choices, so the drop-down falls back to position 0. It is stored before
    // the window exists, as a hand-edited settings file would have it.
    core::update_settings([](core::Settings& s) { s.broadcast.bitrate = 150; });
    Rig rig(env());
    auto& w = rig.window;
    EXPECT_EQ(item(w, "settings-audio-broadcast-server"), nullptr);
    w.setValue(key_of(w, "settings-audio-broadcast-enable"), 1);
    EXPECT_TRUE(core::load_settings().broadcast.enabled);
    EXPECT_TRUE(playback::broadcast::broadcast_active());  // no host: the broadcaster stays off
    ASSERT_NE(item(w, "settings-audio-broadcast-server"), nullptr);
    // A rate outside the choices shows the first; the stored rate stays in
    // force until a choice is made.
    EXPECT_EQ(bitrate_shown(w), "96 kbps");
    EXPECT_EQ(core::load_settings().broadcast.bitrate, 150u);
    // A text that is no port stores 8000, and the row says so: the field
    // keeps what was typed.
    struct Case {
        const char* text;
        std::uint16_t port;
        const char* note;
    };
    // The last member is the text the note should quote, with an empty one meaning no note. An
    // empty field stores 8000 without complaint, as nothing wrong was typed, while "80a0" and
    // "99999" store the same 8000 and are quoted back. 65535 is the highest port that passes.
    for (const Case& c : {Case{" 8100 ", 8100, ""}, Case{"80a0", 8000, "80a0"}, Case{"", 8000, ""},
                          Case{"99999", 8000, "99999"}, Case{"65535", 65535, ""}}) {
        type(w, "settings-audio-broadcast-server", "broadcast-port", c.text);
        EXPECT_EQ(core::load_settings().broadcast.port, c.port) << c.text;
        const QString note =
            extra_of(w, "settings-audio-broadcast-server").value("note").toString();
        if (*c.note)
            EXPECT_EQ(note.toStdString(),
                      i18n::tr("settings-audio-broadcast-port-invalid", {{"text", c.note}}));
        else
            EXPECT_TRUE(note.isEmpty()) << c.text << ": " << note.toStdString();
    }
    // A port where nothing listens: the restart below is refused at once.
    type(w, "settings-audio-broadcast-server", "broadcast-port", "9");
    type(w, "settings-audio-broadcast-server", "broadcast-host", " 127.0.0.1 ");
    type(w, "settings-audio-broadcast-login", "broadcast-password", "hunter2-secret");
    const auto b = core::load_settings().broadcast;
    EXPECT_EQ(b.host, "127.0.0.1");
    EXPECT_EQ(b.port, 9);
    EXPECT_EQ(b.password, "hunter2-secret");
    // Typing stores each value at once but only marks the broadcast as changed. The commit press
    // is what acts on the change and clears the mark, so a running broadcast is not restarted at
    // every key.
    EXPECT_TRUE(w.record().broadcast_changed);
    w.press(key_of(w, "settings-audio-broadcast-server"), "commit:broadcast-host");
    EXPECT_FALSE(w.record().broadcast_changed);
    EXPECT_EQ(everything_shown(w).find("hunter2-secret"), std::string::npos);
    // The drop-down hands back the option's position: 256 is the seventh.
    w.press(key_of(w, "broadcast-bitrate"), QStringLiteral("6"));
    EXPECT_EQ(core::load_settings().broadcast.bitrate, 256u);
    EXPECT_EQ(bitrate_shown(w), "256 kbps");
    // There are eight choices at positions 0 to 7, so 8 is the first position outside the list and
    // has to leave the stored 256 alone.
    w.press(key_of(w, "broadcast-bitrate"), QStringLiteral("8"));  // past the end: nothing
    EXPECT_EQ(core::load_settings().broadcast.bitrate, 256u);
    w.setValue(key_of(w, "settings-audio-broadcast-enable"), 0);
    EXPECT_FALSE(playback::broadcast::broadcast_active());
    EXPECT_EQ(item(w, "settings-audio-broadcast-server"), nullptr);
    struct stat st {};
    ASSERT_EQ(::stat(core::settings_path().c_str(), &st), 0);
    // The settings file gets the same owner-only permissions as the accounts file.
    EXPECT_EQ(st.st_mode & 0777, 0600);
}

// A masked field holds the stored secret, drawn hidden, under its own
// placeholder: a key typed at its end adds to the secret, it does not
// replace it.
TEST_F(IntegrationsPage, AMaskedFieldHoldsTheStoredSecretSoTypingEditsIt) {
    core::update_settings([](core::Settings& s) { s.broadcast.password = "hunter2"; });
    Rig rig(env());
    auto& w = rig.window;
    w.setValue(key_of(w, "settings-audio-broadcast-enable"), 1);  // no host: nothing starts
    // The login row holds more than one input, so the password is picked by its id. If none
    // matches, the map stays empty and the assertion after the loop stops the test.
    QVariantMap field;
    for (const QVariant& in :
         extra_of(w, "settings-audio-broadcast-login").value("inputs").toList())
        if (in.toMap().value("id") == "broadcast-password") field = in.toMap();
    ASSERT_FALSE(field.isEmpty());
    EXPECT_TRUE(field.value("masked").toBool());
    EXPECT_EQ(field.value("text").toString(), "hunter2");
    EXPECT_EQ(field.value("placeholder").toString().toStdString(),
              i18n::tr("settings-audio-broadcast-password-placeholder"));
    EXPECT_EQ(everything_shown(w).find("hunter2"), std::string::npos);
    // The view sends the field's whole content on each edit and not just the new letter. Since the
    // field starts from the stored secret, adding X stores "hunter2X"; had it started empty, only
    // "X" would have been kept.
    type(w, "settings-audio-broadcast-login", "broadcast-password",
         field.value("text").toString().toStdString() + "X");
    EXPECT_EQ(core::load_settings().broadcast.password, "hunter2X");
}

TEST_F(IntegrationsPage, TheBroadcastKeyFlipsWhatTheSwitchShows) {
    // The action targets have to be installed before run_action_target can find them by name.
    install_integration_targets();
    Rig rig(env());
    ASSERT_TRUE(app_actions::run_action_target("zyv::ToggleBroadcast", nullptr));
    EXPECT_TRUE(playback::broadcast::broadcast_active());
    EXPECT_TRUE(core::load_settings().broadcast.enabled);
    // The action changes the settings from outside the window, so the window is rebuilt to take in
    // the new value.
    rig.window.rebuild();
    EXPECT_EQ(item(rig.window, "settings-audio-broadcast-enable")->row.value, 1.f);
    // A second run goes back to off, which shows that the target flips the current state and does
    // not just turn the broadcast on.
    ASSERT_TRUE(app_actions::run_action_target("zyv::ToggleBroadcast", nullptr));
    EXPECT_FALSE(core::load_settings().broadcast.enabled);
    // The two workspace switches need a workspace.
    EXPECT_TRUE(app_actions::action_target_installed("zyv::ToggleScrobbling"));
    EXPECT_TRUE(app_actions::action_target_installed("zyv::ToggleDiscord"));
}

// Adds a folder of small shell scripts that take the place of ffmpeg, so the page runs a real
// program with a known answer. SetUp and TearDown override the base versions and therefore call
// them by name; without that the settings and fake addresses would not be prepared.
class FfmpegSection : public IntegrationsPage {
protected:
    fs::path stand_in(const std::string& name, const std::string& body) {
        const fs::path p = dir / name;
        // The stream is a temporary, so the script is written out and closed when this statement
        // ends. That has to happen before it is run, because Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        // A new file has no execute permission, and without it the script could not be started.
        fs::permissions(p, fs::perms::owner_all);
        return p;
    }
    void SetUp() override {
        IntegrationsPage::SetUp();
        // A folder of this test's own making, so TearDown removes only it.
        std::string made = (fs::temp_directory_path() / "zyv-ffmpeg-standin-XXXXXX").string();
        // mkdtemp writes the final name over the six X letters in place, so the string must be
        // writable. dir is set only after it succeeds, and stays empty otherwise.
        ASSERT_TRUE(::mkdtemp(made.data()));
        dir = made;
    }
    void TearDown() override {
        std::error_code ec;
        // The name is checked before anything is deleted. If SetUp failed, dir is empty, its file
        // name does not match and nothing is removed. The error code keeps a failed deletion from
        // throwing during cleanup.
        if (dir.filename().string().starts_with("zyv-ffmpeg-standin-")) fs::remove_all(dir, ec);
        IntegrationsPage::TearDown();
    }
    fs::path dir;
};

TEST_F(FfmpegSection, TheTestJudgesTheStandInsAnswer) {
    english();
    struct Case {
        std::string name, body;
        bool works;
        std::string text;
    };
    // The expected message for the silent case names the binary, so this has to be the same path
    // that stand_in gives for the name "silent".
    const fs::path silent = dir / "silent";
    for (const Case& c : {
             Case{"good", "echo 'ffmpeg version 6.1  Copyright (c) the developers'", true,
                  "ffmpeg version 6.1"},
             Case{"loud", "echo one >&2; echo two >&2; echo three >&2; exit 1", false,
                  "one; two; three"},
             Case{"silent", "exit 0", false,
                  i18n::tr("convert-version-answered", {{"binary", silent.string()}})},
         }) {
        const fs::path p = stand_in(c.name, c.body);
        // The path is stored before the Rig is built, and each case gets a fresh window, so no
        // verdict from the previous script is left in the record.
        core::update_settings([&](core::Settings& s) { s.convert.ffmpeg = p.string(); });
        Rig rig(env());
        auto& w = rig.window;
        // A binary that fails is missing until tested; one that answers
        // without a version still converts. The page finds out off the UI
        // thread the first time.
        ASSERT_TRUE(wait_until([&] { return !w.record().ffmpeg_probing; })) << c.name;
        // Only "loud" exits with an error, so only it is reported as missing before the test.
        // "silent" exits with 0 and is not, although its verdict further down is a failure.
        EXPECT_EQ(item(w, "ffmpeg-missing") != nullptr, c.name == "loud") << c.name;
        w.press(key_of(w, "settings-integrations-ffmpeg-binary"), "test");
        // The test runs the script in the background, so the verdict is an empty optional until
        // the answer arrives.
        ASSERT_TRUE(wait_until([&] { return w.record().ffmpeg_verdict.has_value(); })) << c.name;
        EXPECT_EQ(*w.record().ffmpeg_verdict, (FfmpegVerdict{c.works, c.text})) << c.name;
        const QVariantMap notice = extra_of(w, "ffmpeg-verdict");
        EXPECT_EQ(notice.value("tone").toInt(), c.works ? 1 : 3) << c.name;
        // Once there is a verdict the missing notice goes away, even for "loud", so the page does
        // not report the same failure twice.
        EXPECT_EQ(item(w, "ffmpeg-missing"), nullptr) << c.name;
        if (!c.works) {
            // value(0) gives an empty string when the list is empty, where an index would be out
            // of range, so a missing line shows up as a failed comparison and not a crash.
            EXPECT_EQ(notice.value("lines").toStringList().value(0).toStdString(), c.text);
        }
    }
    // Typing program folders forgets the verdict.
    Rig rig(env());
    // The verdict is put straight into the record, as only the forgetting is tested here. It has
    // to go because a change of the folders can change which program is found.
    rig.window.record().ffmpeg_verdict = FfmpegVerdict{true, "x"};
    type(rig.window, "settings-common-program-folders", "program-folders", " /opt/bin ");
    EXPECT_FALSE(rig.window.record().ffmpeg_verdict);
    EXPECT_EQ(core::load_settings().program_folders, "/opt/bin");
    EXPECT_EQ(item(rig.window, "ffmpeg-reveal"), nullptr);  // outside Flatpak
}

// The verdict is found by its own words, not by those of the FFmpeg Binary
// row above it.
TEST_F(FfmpegSection, TheVerdictAnswersToItsOwnWords) {
    Rig rig(env());
    auto& w = rig.window;
    // Set by hand so that no binary has to run; the search that follows builds the rows with it.
    w.record().ffmpeg_verdict = FfmpegVerdict{true, "ffmpeg version 6.1"};
    w.toggle_scope();
    struct Case {
        const char* search;
        bool binary, verdict;
    };
    // "version" alone would match the section's title, Conversion.
    for (const Case& c : {Case{"ffmpeg version", false, true}, Case{"binary", true, false},
                          Case{"leave empty", true, false}, Case{"ffmpeg test", true, true}}) {
        w.set_search_text(c.search);
        EXPECT_EQ(item(w, "settings-integrations-ffmpeg-binary") != nullptr, c.binary) << c.search;
        EXPECT_EQ(item(w, "ffmpeg-verdict") != nullptr, c.verdict) << c.search;
    }
}

// ---- Providers

class ProvidersPage : public ::testing::Test {
protected:
    // The choices live in two places, the stored settings and the switches the network code reads,
    // and changing one here does not set the other. Both are put back to their defaults so that
    // each test starts with them in step.
    void SetUp() override {
        services::testing::app();
        english();
        core::update_settings([](core::Settings& s) { s.accounts.providers = core::Providers{}; });
        net::apply_provider_switches(core::Providers{});
    }
    // The network switches are shared by the whole process, so the defaults are restored for
    // whatever runs next.
    void TearDown() override { net::apply_provider_switches(core::Providers{}); }
};

TEST_F(ProvidersPage, SwitchesActAtOnceAndStoreTheWholeRecord) {
    // The Providers page works on settings and network switches alone, so the window gets an empty
    // context with no services.
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Providers));
    // Cover lookup stays enabled while at least one of these three sources is on, so all of them
    // go off before it can read as disabled. Turning Deezer alone back on at the end is enough to
    // enable it again.
    for (const char* id : {"settings-providers-itunes", "settings-providers-deezer",
                           "settings-providers-lastfm-art"})
        w.setValue(key_of(w, id), 0);
    EXPECT_FALSE(net::cover_lookup_enabled());
    w.setValue(key_of(w, "settings-providers-acoustid"), 0);
    EXPECT_FALSE(net::acoustid_enabled());
    const auto p = core::load_settings().accounts.providers;
    EXPECT_FALSE(p.itunes || p.deezer || p.lastfm_art || p.acoustid);
    // The providers that were not touched keep their default of on: storing one switch must not
    // reset the rest of the record.
    EXPECT_TRUE(p.lrclib && p.musicbrainz && p.artist);
    EXPECT_EQ(item(w, "settings-providers-itunes")->row.value, 0.f);
    w.setValue(key_of(w, "settings-providers-deezer"), 1);
    EXPECT_TRUE(net::cover_lookup_enabled());
}

TEST_F(ProvidersPage, LyricsChoiceShowsDataFolderFirstAndStoresTheValue) {
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Providers));
    const auto* row = item(w, "settings-providers-save-lyrics");
    ASSERT_NE(row, nullptr);
    // Asserted so that the first choice can be indexed safely below.
    ASSERT_EQ(row->row.choices.size(), 3u);
    EXPECT_EQ(row->row.choices[0].label_id, "settings-providers-save-lyrics-data-folder");
    EXPECT_EQ(row->row.value, float(int(core::LyricsSave::store)));
    // The row's value is the number of the enum and is used both for reading and setting, unlike
    // the Discord status line, whose press sends a position in a list.
    w.setValue(row->key, int(core::LyricsSave::sidecar));
    EXPECT_EQ(core::load_settings().accounts.providers.lyrics_save, core::LyricsSave::sidecar);
    // The key field kept its own value meanwhile.
    type(w, "settings-providers-acoustid-key", "acoustid-key", " my-key ");
    // Another switch is changed after the lyrics choice and the key, so the checks below show that
    // each write starts from the latest record and does not bring back older values.
    w.setValue(key_of(w, "settings-providers-lrclib"), 0);
    const auto p = core::load_settings().accounts.providers;
    EXPECT_EQ(p.acoustid_key, "my-key");
    EXPECT_FALSE(p.lrclib);
    EXPECT_EQ(p.lyrics_save, core::LyricsSave::sidecar);
}

TEST_F(ProvidersPage, SearchesFindTheirRows) {
    SettingsWindow w({}, {});
    w.selectPage(int(SettingsPage::Providers));
    w.toggle_scope();
    struct Case {
        const char* search;
        std::vector<std::string> rows;
    };
    // The lists are complete and in page order: a further row that matched, or a change of order,
    // fails the comparison just as a missing row does.
    for (const Case& c : {
             Case{"fingerprint",
                  {"settings-providers-acoustid", "settings-providers-acoustid-key"}},
             Case{"privacy", {"settings-providers-lyrics-intro"}},
             Case{"album art",
                  {"settings-providers-itunes", "settings-providers-deezer",
                   "settings-providers-lastfm-art"}},
         }) {
        w.set_search_text(c.search);
        std::vector<std::string> shown;
        // Items marked as sections are left out, since they come along with the rows found under
        // them and are not matches to be counted.
        for (const auto& it : w.shown().items())
            if (!it.section) shown.push_back(it.row.id);
        EXPECT_EQ(shown, c.rows) << c.search;
    }
}

}  // namespace
}  // namespace zyv::settings_window
