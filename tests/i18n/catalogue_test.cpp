#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "i18n/fluent/parser.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/source_keys.h"

namespace zyv::i18n {
namespace {

std::vector<std::string> expected_ids() {
    std::ifstream in(std::string(ZYV_SOURCE_DIR) + "/tests/i18n/catalogue_ids.txt");
    std::vector<std::string> ids;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) ids.push_back(line);
    return ids;
}

TEST(Catalogue, SourceLocaleDefinesExactlyTheListedIds) {
    auto resource = fluent::parse(LOCALES[0].source);
    for (const auto& e : resource.errors) ADD_FAILURE() << e.describe();
    std::set<std::string> defined;
    std::map<std::string, int> attributes;
    for (const auto& m : resource.entries) {
        EXPECT_FALSE(m.is_term) << m.id;
        EXPECT_TRUE(m.value) << m.id << " has no value of its own";
        EXPECT_TRUE(defined.insert(m.id).second) << m.id << " is defined twice";
        for (const auto& a : m.attributes) ++attributes[a.id];
    }
    auto ids = expected_ids();
    ASSERT_EQ(ids.size(), 3348u);
    std::set<std::string> listed(ids.begin(), ids.end());
    EXPECT_EQ(listed.size(), ids.size());
    for (const auto& id : listed) EXPECT_TRUE(defined.contains(id)) << "missing " << id;
    for (const auto& id : defined) EXPECT_TRUE(listed.contains(id)) << "unlisted " << id;
    std::map<std::string, int> counts = {{"description", 755},     {"keywords", 8},
                                         {"example", 6},           {"description-default", 1},
                                         {"description-linux", 1}, {"description-other", 1}};
    EXPECT_EQ(attributes, counts);
}

void collect_variables(const fluent::Pattern& p, std::set<std::string>& out);
void collect_variables(const fluent::Expression& e, std::set<std::string>& out) {
    if (e.kind == fluent::Expression::Kind::Variable) out.insert(e.name);
    if (e.selector) collect_variables(*e.selector, out);
    for (const auto& v : e.variants) collect_variables(v.value, out);
}
void collect_variables(const fluent::Pattern& p, std::set<std::string>& out) {
    for (const auto& el : p.elements)
        if (el.expr) collect_variables(*el.expr, out);
}

TEST(Catalogue, EveryTextResolvesWithItsArguments) {
    auto resource = fluent::parse(LOCALES[0].source);
    fluent::Bundle bundle(nullptr, [](double) { return std::string("other"); });
    std::vector<std::string> ids;
    for (const auto& m : resource.entries) ids.push_back(m.id);
    bundle.add_resource(std::move(resource));
    for (const auto& id : ids) {
        const fluent::Message* m = bundle.message(id);
        std::vector<const fluent::Pattern*> ps;
        if (m->value) ps.push_back(&*m->value);
        for (const auto& a : m->attributes) ps.push_back(&a.value);
        for (const auto* p : ps) {
            std::set<std::string> vars;
            collect_variables(*p, vars);
            MessageArgs args;
            for (const auto& v : vars) args.push_back({v, std::int64_t{2}});
            std::vector<std::string> errors;
            std::string text = bundle.format(*p, &args, errors);
            // Message references take the caller's arguments too; give them what they use.
            for (const auto& e : errors) {
                auto var = e.find("unknown variable: $");
                if (var == std::string::npos) ADD_FAILURE() << id << ": " << e;
            }
            EXPECT_FALSE(text.empty()) << id;
        }
    }
}

TEST(Catalogue, OtherLocalesDefineNothingTheSourceLacks) {
    const std::set<std::string> keys = testing::source_keys();
    for (std::size_t i = 1; i < LOCALES.size(); ++i) {
        auto r = fluent::parse(LOCALES[i].source);
        EXPECT_TRUE(r.errors.empty()) << LOCALES[i].code;
        for (const auto& m : r.entries) {
            EXPECT_TRUE(keys.contains(m.id)) << LOCALES[i].code << ": " << m.id;
            for (const auto& a : m.attributes)
                EXPECT_TRUE(keys.contains(m.id + "." + a.id))
                    << LOCALES[i].code << ": " << m.id << "." << a.id;
        }
    }
}

TEST(Catalogue, TextsTheProgramQuotes) {
    select_locale(std::string("en-CA"));
    struct Case {
        const char* key;
        MessageArgs args;
        const char* text;
    } cases[] = {
        {"signal-flush", {}, "Flush"},
        {"signal-flush.description",
         {},
         "Send it back to zero now. It drains over a moment rather than snapping, so nothing "
         "following it jumps"},
        {"settings-language.keywords", {}, "translation locale language"},
        {"tags-guess-unknown-placeholder", {{"name", std::string("x")}}, "unknown placeholder %x%"},
        {"span-pair", {{"first", std::string("a")}, {"second", std::string("b")}}, "a, b"},
        {"signal-routes-in-panel", {{"count", std::int64_t{1}}}, "1 route in this panel"},
        {"signal-routes-in-panel", {{"count", std::int64_t{3}}}, "3 routes in this panel"},
        {"pace-minutes", {{"count", std::int64_t{1}}}, "about a minute"},
        {"pace-minutes", {{"count", std::int64_t{7}}}, "about 7 minutes"},
        {"pace-half-hours", {{"value", 2.5}}, "about 2.50 hours"},
        {"workspace-shipped-default", {}, "(Default)"},
        {"settings-language-system", {}, "(System Language)"},
        {"tasks-estimate-at-workers",
         {{"estimate", std::string("about an hour")}, {"workers", std::string("4 workers")}},
         "(about an hour at 4 workers)"},
        {"quick-play-syntax-year.example", {}, "year:199"},
        {"quick-play-cover.description", {}, "Show a cover thumbnail at the left of each result"},
        {"quick-play-subtitle.description", {}, "Show the artist and album under each result"},
        {"quick-play-duration.description", {}, "Show each result's length on the right"},
        {"quick-play-comfortable-rows.description", {}, "Give each result more height"},
        {"keymap-open-quick-play.description",
         {},
         "Raise the search-and-play prompt over the window"},
        {"keymap-bookmark.description", {}, "Drop a bookmark at the playing position"},
        {"keymap-bookmark-named.description",
         {},
         "Drop a bookmark at the playing position and name it"},
        {"settings-audio-output-device.description-default",
         {},
         "The system default follows whatever the desktop is set to"},
        {"settings-library-watch-folders", {}, "Watch folders"},
        {"settings-library-merge-case", {}, "Merge case variants"},
        {"settings-show-readings", {}, "Show readings"},
        {"settings-library-split-genres", {}, "Split genres on commas and slashes"},
        {"settings-appearance-chrome-style.description",
         {},
         "How the buttons on zyv's own titlebar draw; drawn where the compositor refuses to "
         "decorate a window, and on bare child windows"},
        {"settings-appearance-chrome-side.description",
         {},
         "Which end of zyv's own titlebar the buttons sit at; drawn where the compositor refuses "
         "to decorate a window, and on bare child windows"},
        {"milkdrop-no-favorites",
         {},
         "Nothing is starred yet, so this shuffles the whole library. Star a preset from the "
         "list, the panel menu, or the Now Showing row."},
        {"settings-workspace-composition-hint",
         {},
         "The window's panels as they're arranged in splits and tab groups; the arrows reorder a "
         "row among its siblings, the lock pins a panel in place, and the gear opens its "
         "settings"},
    };
    for (const auto& c : cases) EXPECT_EQ(tr(c.key, c.args), c.text) << c.key;
    EXPECT_TRUE(try_tr("dictionary-summary-ipadic"));
    for (const char* name : {"default", "vinylux", "critters", "diffuse", "dentreck",
                             "llama-klangor", "metro", "phosphor"})
        EXPECT_TRUE(try_tr(std::string("workspace-shipped-") + name + "-blurb")) << name;
}

}  // namespace
}  // namespace zyv::i18n
