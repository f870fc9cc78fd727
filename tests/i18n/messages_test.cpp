/*
 * Checks message lookup from the bundle level up to tr, try_tr and tr_static. The first tests
 * build small bundles from Fluent source and search them directly, while the later ones use the
 * real catalogue through the selected locale. That selection is shared state, so tests that switch
 * it end on en-CA, and the concurrent test relies on finding it there. Log lines are captured to
 * tell a warning given once from one given at each lookup.
 */
#include "i18n/messages.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "base/log.h"
#include "i18n/fluent/parser.h"
#include "i18n/locales.h"

namespace zyv::i18n {
namespace {

// Collects log lines for as long as it lives. The sink keeps a pointer to this object, so the
// destructor must remove it; the mutex member also rules out copies, which the sink would not
// follow.
struct LogCapture {
    std::mutex m;
    std::vector<std::string> lines;
    LogCapture() {
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(m);
            lines.push_back(std::string(base::level_name(r.level)) + " " + std::string(r.target) +
                            " " + std::string(r.text));
        });
    }
    ~LogCapture() { base::set_log_sink({}); }
    std::size_t count(std::string_view needle) {
        std::lock_guard lock(m);
        std::size_t n = 0;
        // Counts lines that hold the text, not occurrences within a line.
        for (const auto& l : lines) n += l.find(needle) != std::string::npos;
        return n;
    }
};

fluent::Bundle bundle_of(std::string_view src) {
    fluent::Bundle b(nullptr,
                     [](double x) { return x == 1 ? std::string("one") : std::string("other"); });
    b.add_resource(fluent::parse(src));
    return b;
}

TEST(Messages, FallbackIsPerKey) {
    // Each bundle lacks something the other has: the first has no description for align-row and no
    // value for only-attrs. Value and attribute must therefore fall back separately, even within
    // one message.
    auto first = bundle_of("align-row = Ausrichtung\nonly-attrs =\n    .description = nur\n");
    auto source = bundle_of(
        "align-row = Alignment\n    .description = Where the row sits\n"
        "only-attrs = Own value\nsettings-title = Settings\n");
    // Array order is search order.
    const fluent::Bundle* chain[] = {&first, &source};
    struct Case {
        const char* key;
        const char* expected;
    } cases[] = {
        {"align-row", "Ausrichtung"},   {"align-row.description", "Where the row sits"},
        {"only-attrs", "Own value"},    {"only-attrs.description", "nur"},
        {"settings-title", "Settings"},
    };
    for (const auto& c : cases) {
        auto got = detail::lookup_in(chain, c.key, nullptr);
        ASSERT_TRUE(got) << c.key;
        EXPECT_EQ(*got, c.expected) << c.key;
    }
    EXPECT_FALSE(detail::lookup_in(chain, "nowhere", nullptr));
    EXPECT_FALSE(detail::lookup_in(chain, "align-row.keywords", nullptr));
}

TEST(Messages, AttributeKeyTakesEverythingAfterFirstDot) {
    auto b = bundle_of("m = x\n    .a = plain\n");
    const fluent::Bundle* chain[] = {&b};
    EXPECT_EQ(detail::lookup_in(chain, "m.a", nullptr).value_or("-"), "plain");
    // The attribute looked for is "a.b", which does not exist; the lookup must not stop at "a". A
    // trailing dot asks for an empty attribute and must not yield the message's own value.
    EXPECT_FALSE(detail::lookup_in(chain, "m.a.b", nullptr));
    EXPECT_FALSE(detail::lookup_in(chain, "m.", nullptr));
}

TEST(Messages, MissingIdMarkedAndWarnedOnce) {
    LogCapture log;
    // No other test here looks this key up, so its single warning cannot have been used up
    // earlier.
    const char* key = "test-never-defined-anywhere";
    EXPECT_FALSE(try_tr(key));
    // Checked before tr runs, since this is what shows that try_tr stays silent.
    EXPECT_EQ(log.count("no locale defines"), 0u);
    EXPECT_EQ(tr(key), "⟦test-never-defined-anywhere⟧");
    EXPECT_EQ(tr(key), "⟦test-never-defined-anywhere⟧");
    EXPECT_EQ(log.count("WARN zyv_i18n i18n: no locale defines test-never-defined-anywhere"), 1u);
    // An existing message with an undefined attribute counts as missing, and the marker shows the
    // full key.
    EXPECT_EQ(tr("ago-just-now.nope"), "⟦ago-just-now.nope⟧");
    EXPECT_EQ(log.count("no locale defines ago-just-now.nope"), 1u);
}

TEST(Messages, UnknownVariableWarnsEveryLookup) {
    select_locale(std::string("en-CA"));
    LogCapture log;
    std::string text = tr("ago-minutes");
    tr("ago-minutes");
    EXPECT_NE(text.find("{$count}"), std::string::npos);
    // One line for each of the two calls, unlike the missing id above.
    EXPECT_EQ(log.count("i18n: formatting ago-minutes: unknown variable: $count"), 2u);
}

// The registry serves the selected locale's own resource, and the source again
// once it is selected back; the per-key fallback itself is checked above.
TEST(Messages, SelectedLocaleTextsThenSourceTexts) {
    select_locale(std::string("de"));
    EXPECT_EQ(locale_chain(), (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(tr("ago-just-now"), "gerade eben");
    EXPECT_EQ(tr("ago-minutes", {{"count", std::int64_t{4}}}), "vor 4 Min.");
    EXPECT_EQ(try_tr("ago-just-now").value_or(""), "gerade eben");
    select_locale(std::string("en-CA"));
    EXPECT_EQ(tr("ago-just-now"), "just now");
    EXPECT_EQ(tr("ago-minutes", {{"count", std::int64_t{4}}}), "4m ago");
    EXPECT_EQ(try_tr("ago-just-now").value_or(""), "just now");
}

TEST(Messages, StaticTextsAreCachedPerLocale) {
    select_locale(std::string("en-CA"));
    std::string_view a = tr_static("ago-just-now");
    std::string_view again = tr_static("ago-just-now");
    // Equal addresses show that the second call returned the stored text rather than a new copy.
    EXPECT_EQ(a.data(), again.data());
    select_locale(std::string("fr"));
    std::string_view b = tr_static("ago-just-now");
    EXPECT_NE(a.data(), b.data());
    select_locale(std::string("en-CA"));
    // The first address must survive a switch to French and back, so views handed out earlier are
    // still backed by the cache.
    EXPECT_EQ(tr_static("ago-just-now").data(), a.data());
}

TEST(Messages, ConcurrentLookups) {
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            // Counts stay below 1000, where grouping would add a comma that std::to_string does
            // not write.
            for (int i = 0; i < 500; ++i)
                if (tr("ago-minutes", {{"count", std::int64_t{i}}}) != std::to_string(i) + "m ago")
                    ++wrong;
        });
    }
    // All threads are joined before the counter is read.
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

// One tilde for every three characters begun, counted in characters and not bytes: four characters
// give two tildes, and so does 日本語x, although it takes ten bytes.
TEST(Pseudolocale, TildesPerStartedGroupOfThree) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"", "⟦⟧"},
                 {"OK", "⟦OK~⟧"},
                 {"Play", "⟦Play~~⟧"},
                 {"abcdef", "⟦abcdef~~⟧"},
                 {"日本語x", "⟦日本語x~~⟧"}};
    for (const auto& c : cases) EXPECT_EQ(pseudolocalized(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace zyv::i18n
