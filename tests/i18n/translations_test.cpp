// The translated catalogues: each must mirror en-CA key for key, keep every
// argument, select on counts with every plural category of its language, and
// resolve every text without falling back to English.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/store/settings_store.h"
#include "core/store/store_fixture.h"
#include "i18n/fluent/bundle.h"
#include "i18n/fluent/parser.h"
#include "i18n/format.h"
#include "i18n/icu/icu.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"

namespace zyv::i18n {
namespace {

// An unknown code is recorded as a failure and the first row is returned, so callers get a valid
// reference and the test can run on. ASSERT macros do not work here because the function returns a
// value.
const LocaleInfo& row_of(std::string_view code) {
    for (const auto& row : LOCALES)
        if (row.code == code) return row;
    ADD_FAILURE() << "no locale row " << code;
    return LOCALES[0];
}

// The subtraction is valid only because row_of returns a reference into LOCALES itself. A row
// returned by value would make it meaningless.
std::size_t index_of(std::string_view code) {
    return std::size_t(&row_of(code) - LOCALES.data());
}

/// The id of each message in source order, and for each section comment ("## …")
/// the id of the first message after it: the shape of a resource, whatever its
/// language.
struct Outline {
    std::vector<std::string> ids;
    // Holds the id of the message that opens each section, or a marker for a heading followed
    // directly by another. Comparing ids rather than heading texts lets a translation word its
    // headings freely.
    std::vector<std::string> sections;
    // True when the very first line starts with "### ".
    bool resource_comment_first = false;
};

// Reads the text line by line without the parser, so it shows what was written and not what was
// understood.
Outline outline_of(std::string_view source) {
    // The anchor at the line start leaves out indented attributes and continued text, as well as
    // terms, which begin with a dash. "tray-play = Play" gives "tray-play". Being static, the
    // expression is compiled once.
    static const std::regex message(R"(^([a-zA-Z][a-zA-Z0-9_-]*) *=)");
    Outline out;
    bool section_open = false;
    bool first_line = true;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        // A last line without a newline ends at the end of the text; start then moves past it and
        // the loop stops.
        if (end == std::string_view::npos) end = source.size();
        std::string line(source.substr(start, end - start));
        start = end + 1;
        if (first_line) out.resource_comment_first = line.starts_with("### ");
        first_line = false;
        // A "### " line does not pass this test, since its third character is no blank, so a
        // resource comment opens no section.
        if (line.starts_with("## ")) {
            // A heading arrived while the one before still waited for a message. The marker keeps
            // the list in step, so an empty section shows up in the comparison.
            if (section_open) out.sections.push_back("(empty section)");
            section_open = true;
            continue;
        }
        std::smatch m;
        if (std::regex_search(line, m, message)) {
            // The match points into line, which lives for one round, so the ids are stored as
            // copies.
            out.ids.push_back(m[1]);
            if (section_open) out.sections.push_back(m[1]);
            // Only the first message after a heading stands for its section; the flag keeps later
            // ones out.
            section_open = false;
        }
    }
    return out;
}

/// The variables a pattern uses and the messages it refers to ("message:id").
void collect_names(const fluent::Pattern& p, std::set<std::string>& out);
// The prefix keeps the three kinds apart in one set, so a variable and a message of the same name
// do not merge. The two overloads call each other to reach expressions nested in variants to any
// depth, which is why one is declared ahead.
void collect_names(const fluent::Expression& e, std::set<std::string>& out) {
    using Kind = fluent::Expression::Kind;
    if (e.kind == Kind::Variable) out.insert("$" + e.name);
    if (e.kind == Kind::MessageRef) out.insert("message:" + e.name);
    if (e.kind == Kind::TermRef) out.insert("term:" + e.name);
    // A variable used just to choose a variant is found here, even if no variant prints it.
    if (e.selector) collect_names(*e.selector, out);
    for (const auto& v : e.variants) collect_names(v.value, out);
}
void collect_names(const fluent::Pattern& p, std::set<std::string>& out) {
    for (const auto& el : p.elements)
        if (el.expr) collect_names(*el.expr, out);
}

/// The patterns of a message keyed "id" and "id.attribute".
std::map<std::string, const fluent::Pattern*> patterns_of(const fluent::Resource& r) {
    // The map points into the resource and copies nothing, so the resource must outlive it.
    // Calling this with a temporary would leave the pointers dangling.
    std::map<std::string, const fluent::Pattern*> out;
    for (const auto& m : r.entries) {
        // A message made of attributes alone gets no entry under its bare id.
        if (m.value) out[m.id] = &*m.value;
        for (const auto& a : m.attributes) out[m.id + "." + a.id] = &a.value;
    }
    return out;
}

void collect_selects(const fluent::Pattern& p, std::vector<const fluent::Expression*>& out);
// An outer select is stored before those nested in its variants. The pointers lead into the
// pattern, so they last as long as its resource does.
void collect_selects(const fluent::Expression& e, std::vector<const fluent::Expression*>& out) {
    if (e.kind == fluent::Expression::Kind::Select) out.push_back(&e);
    for (const auto& v : e.variants) collect_selects(v.value, out);
}
void collect_selects(const fluent::Pattern& p, std::vector<const fluent::Expression*>& out) {
    for (const auto& el : p.elements)
        if (el.expr) collect_selects(*el.expr, out);
}

bool is_plural_word(const std::string& key) {
    // The full set of plural category names. A single language uses some of them, and the rules of
    // the locale say which.
    static const std::set<std::string> words = {"zero", "one", "two", "few", "many", "other"};
    return words.contains(key);
}

/// A bundle of one locale alone, built as the message registry builds its own.
fluent::Bundle bundle_of(std::string_view code, std::string_view text) {
    // The bundle keeps the number callback after this function returns. The shared pointer held by
    // the lambda keeps the rules alive for as long as a copy of the callback exists.
    auto rules = std::make_shared<icu::PluralRules>(code);
    fluent::Bundle bundle(format_message_number, [rules](double x) { return rules->select(x); });
    bundle.add_resource(fluent::parse(text));
    return bundle;
}

// Each test runs once per locale code. The parsed catalogues are members because the pattern maps
// built in the tests point into them.
class Translation : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        source = fluent::parse(LOCALES[0].source);
        // The source is the yardstick. An entry lost to a parse error would drop out of the
        // comparisons unseen, so the test stops here.
        ASSERT_TRUE(source.errors.empty());
        const LocaleInfo& row = row_of(GetParam());
        // A locale row may exist without a catalogue; with nothing to compare, the test body is
        // not run.
        ASSERT_FALSE(row.source.empty()) << GetParam() << " has no resource";
        text = row.source;
        resource = fluent::parse(text);
    }
    fluent::Resource source;
    fluent::Resource resource;
    // The raw text beside its parsed form: outline_of needs the lines and bundle_of parses them
    // anew.
    std::string_view text;
};

TEST_P(Translation, ParsesWithoutAnError) {
    // Reports each error without stopping, so one run lists them all.
    for (const auto& e : resource.errors) ADD_FAILURE() << GetParam() << ": " << e.describe();
    for (const auto& m : resource.entries) {
        EXPECT_FALSE(m.is_term) << m.id;
        EXPECT_TRUE(m.value) << m.id << " has no value of its own";
    }
}

TEST_P(Translation, MirrorsTheSourceKeyForKey) {
    Outline ours = outline_of(text);
    Outline theirs = outline_of(LOCALES[0].source);
    EXPECT_TRUE(ours.resource_comment_first) << "no resource comment opens the file";
    // The raw outline would also show an entry that fails to parse.
    EXPECT_EQ(ours.ids, theirs.ids);
    EXPECT_EQ(ours.sections, theirs.sections);

    // The loop uses one index for both lists, so a difference in length has to end the test before
    // it.
    ASSERT_EQ(resource.entries.size(), source.entries.size());
    for (std::size_t i = 0; i < source.entries.size(); ++i) {
        const auto& want = source.entries[i];
        const auto& got = resource.entries[i];
        // Fatal, because after one missing or moved entry the rest would be compared with the
        // wrong partners and fail too.
        ASSERT_EQ(got.id, want.id) << "at entry " << i;
        // The ids are compared as lists, so attributes in a different order count as a difference
        // as well.
        std::vector<std::string> want_attrs, got_attrs;
        for (const auto& a : want.attributes) want_attrs.push_back(a.id);
        for (const auto& a : got.attributes) got_attrs.push_back(a.id);
        EXPECT_EQ(got_attrs, want_attrs) << got.id;
    }
}

TEST_P(Translation, KeepsTheArgumentsOfEachMessage) {
    auto want = patterns_of(source);
    auto got = patterns_of(resource);
    for (const auto& [key, pattern] : want) {
        // Looking the key up with [] would insert a null pointer for a missing one, to be
        // dereferenced below.
        auto it = got.find(key);
        if (it == got.end()) {
            ADD_FAILURE() << "missing " << key;
            continue;
        }
        // Sets ignore order and repetition: a translation may turn "{$done} of {$total}" around or
        // use an argument twice. Equality works both ways, so a dropped argument fails and so does
        // one the source does not have.
        std::set<std::string> a, b;
        collect_names(*pattern, a);
        collect_names(*it->second, b);
        EXPECT_EQ(b, a) << key;
    }
}

TEST_P(Translation, CountSelectsOfferEveryPluralCategory) {
    auto categories = icu::PluralRules(GetParam()).categories();
    // A set makes the order in which the rules list their categories irrelevant, and allows the
    // lookups in both directions below.
    std::set<std::string> wanted(categories.begin(), categories.end());
    ASSERT_TRUE(wanted.contains("other"));
    auto source_patterns = patterns_of(source);
    std::size_t count_selects = 0;
    for (const auto& [key, pattern] : patterns_of(resource)) {
        // A selector the source counts on stays a count here, whatever keys
        // this locale wrote; a select of its own counts when it uses plural words.
        std::set<std::string> counted;
        // The selector names are gathered from the source text of the same key. A key unknown to
        // the source leaves the set empty, and the plural-word test alone decides.
        if (auto it = source_patterns.find(key); it != source_patterns.end()) {
            std::vector<const fluent::Expression*> theirs;
            collect_selects(*it->second, theirs);
            for (const auto* s : theirs)
                if (s->selector && s->selector->kind == fluent::Expression::Kind::Variable)
                    counted.insert(s->selector->name);
        }
        std::vector<const fluent::Expression*> selects;
        collect_selects(*pattern, selects);
        for (const auto* s : selects) {
            // Selects on something other than a plain variable, such as a function call, are
            // passed over.
            if (!s->selector || s->selector->kind != fluent::Expression::Kind::Variable) continue;
            // Exact numbers such as [1] may stand beside plural words, so they do not speak
            // against a count. A single key outside the six words does, unless the source selects
            // on the same variable.
            bool plural_words = std::all_of(
                s->variants.begin(), s->variants.end(),
                [](const fluent::Variant& v) { return v.numeric || is_plural_word(v.key); });
            if (!counted.contains(s->selector->name) && !plural_words) continue;
            ++count_selects;
            std::set<std::string> offered;
            for (const auto& v : s->variants) {
                // The default catches whatever no other variant takes, so it has to be the general
                // form, which each language has.
                if (v.is_default) {
                    EXPECT_EQ(v.key, "other") << key << ": default variant";
                }
                // An exact number does not stand for a category: in Russian [1] matches 1 alone,
                // while [one] also takes 21.
                if (v.numeric) continue;
                // A category the language lacks, such as [few] in German, could not be chosen by
                // its plural rules. The loop after this one checks the other direction, that no
                // category is left out.
                EXPECT_TRUE(wanted.contains(v.key))
                    << key << ": [" << v.key << "] is no plural category of " << GetParam();
                offered.insert(v.key);
            }
            for (const auto& c : wanted)
                EXPECT_TRUE(offered.contains(c)) << key << " lacks [" << c << "]";
        }
    }
    // Without this, a catalogue in which no count select was recognised would pass with nothing
    // checked.
    EXPECT_GT(count_selects, 0u);
}

// Window titles name the program as the source does, "zyv - " before the
// window's own name: one kind of dash for every window, whatever the language.
TEST_P(Translation, WindowTitlesJoinTheProgramNameAsTheSourceDoes) {
    const auto ours = patterns_of(resource);
    std::size_t titles = 0;
    for (const auto& [key, pattern] : patterns_of(source)) {
        // The source decides which messages are checked. The test for an empty pattern comes
        // before front(), which needs an element.
        if (!key.ends_with("window-title") || pattern->elements.empty() ||
            !pattern->elements.front().text.starts_with("zyv - "))
            continue;
        ++titles;
        auto it = ours.find(key);
        // Fatal, since the next lines dereference the iterator and then read the first element.
        ASSERT_NE(it, ours.end()) << key;
        ASSERT_FALSE(it->second->elements.empty()) << key;
        EXPECT_TRUE(it->second->elements.front().text.starts_with("zyv - "))
            << key << " in " << GetParam() << ": " << it->second->elements.front().text;
    }
    // Guards against the filter matching little or nothing, for instance after the keys are
    // renamed.
    EXPECT_GT(titles, 20u);
}

TEST_P(Translation, EveryTextResolvesInItsOwnLanguage) {
    // tr reads the locale selected for the whole process, so it has to be set before the
    // comparison further down.
    select_locale(std::string(GetParam()));
    ASSERT_EQ(current_locale_index(), index_of(GetParam()));
    // This locale's bundle alone: a text that only resolves through en-CA cannot pass.
    fluent::Bundle bundle = bundle_of(GetParam(), text);
    // Serves two ends: following references between source messages, and counting texts that equal
    // the English.
    fluent::Bundle english = bundle_of("en-CA", LOCALES[0].source);
    auto source_patterns = patterns_of(source);
    // One sample per plural category of every language in the table, and a decimal.
    const double samples[] = {0, 1, 2, 5, 11, 21, 22, 101, 1000000, 1.5};
    // Both are counted at one sample only, so a message counts once. The final check asks for less
    // than a fifth: of 100 texts 19 may equal the source, 20 may not. With no texts counted, 0 < 0
    // fails too.
    std::size_t same_as_source = 0, values = 0;
    for (const auto& [key, source_pattern] : source_patterns) {
        // A key is "id" or "id.attribute". Without a dot, substr(0, npos) yields the whole key and
        // the empty attribute name asks for the message's value.
        auto dot = key.find('.');
        const fluent::Message* m = bundle.message(key.substr(0, dot));
        const fluent::Pattern* p =
            m ? fluent::find_pattern(*m, dot == std::string::npos ? "" : key.substr(dot + 1))
              : nullptr;
        if (!p) {
            ADD_FAILURE() << key << " is not defined in " << GetParam();
            continue;
        }
        // The arguments the program passes: those of the source message and of
        // the messages it refers to.
        std::set<std::string> names;
        collect_names(*source_pattern, names);
        // Repeats until a round adds nothing, so a chain of references is followed to its end. The
        // names only grow and are finite, so messages that refer to each other still let the loop
        // finish.
        for (bool grew = true; grew;) {
            grew = false;
            // Goes over a copy, because collect_names inserts into names during the round. The 8
            // cut off below is the length of "message:".
            for (const auto& n : std::set<std::string>(names))
                if (n.starts_with("message:"))
                    if (const auto* ref = english.message(n.substr(8)); ref && ref->value) {
                        auto before = names.size();
                        collect_names(*ref->value, names);
                        grew = grew || names.size() != before;
                    }
        }
        // All arguments get the same number, even those that carry a text in the program. What
        // counts here is that each one resolves and each plural category is reached.
        for (double x : samples) {
            MessageArgs args;
            for (const auto& n : names)
                if (n.starts_with("$")) {
                    // Whole samples go in as integers, the way the program passes counts. The type
                    // matters to the output: elsewhere in these tests the integer 42 prints as
                    // "42" and the double 42.5 as "42,50".
                    if (x == std::floor(x))
                        args.push_back({n.substr(1), std::int64_t(x)});
                    else
                        args.push_back({n.substr(1), x});
                }
            std::vector<std::string> errors;
            std::string out = bundle.format(*p, &args, errors);
            // An unresolved variable or expression leaves its placeholder in the text, so the
            // output is searched as well as the error list. An empty result counts as a failure
            // too.
            bool marked = out.find("{$") != std::string::npos ||
                          out.find("{???}") != std::string::npos || out.empty();
            if (!errors.empty() || marked) {
                // One report per message is enough to find it.
                ADD_FAILURE() << key << " with " << x << " gives \"" << out << "\""
                              << (errors.empty() ? "" : ": " + errors.front());
                break;
            }
            // One sample is enough to compare with tr, which looks the text up in the selected
            // locale. A result equal to this lone bundle's shows that the text did not come from
            // the English.
            if (x == 5) {
                EXPECT_EQ(tr(key, args), out) << key << " is not served from " << GetParam();
                if (dot == std::string::npos) {
                    ++values;
                    std::vector<std::string> ignored;
                    if (const auto* e = english.message(key); e && e->value)
                        same_as_source += out == english.format(*e->value, &args, ignored);
                }
            }
        }
    }
    // Names of formats and services stay, but a catalogue that is mostly the
    // source is an untranslated copy.
    EXPECT_LT(same_as_source * 5, values)
        << same_as_source << " of " << values << " texts equal the source";
    // The selected locale is shared by the whole process, so it is put back for the tests that
    // follow.
    select_locale(std::string("en-CA"));
}

// en-CA is not in the list, since it is what the others are measured against.
INSTANTIATE_TEST_SUITE_P(Locales, Translation,
                         ::testing::Values("de", "fr", "it", "es", "pt-BR", "ru", "uk", "ja",
                                           "zh-Hans"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may hold only letters, digits and underscores, so
                             // "pt-BR" becomes "pt_BR".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(PluralCategories, AreTheLanguagesOwn) {
    // The count selects are checked against these; a wrapper that lost a
    // category would let a locale skip it.
    using V = std::vector<std::string>;
    // Sorting a copy makes the comparison independent of the order in which the categories are
    // returned.
    auto sorted = [](V v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(icu::PluralRules("ru").categories()), (V{"few", "many", "one", "other"}));
    EXPECT_EQ(sorted(icu::PluralRules("uk").categories()), (V{"few", "many", "one", "other"}));
    EXPECT_EQ(sorted(icu::PluralRules("de").categories()), (V{"one", "other"}));
    EXPECT_EQ(sorted(icu::PluralRules("fr").categories()), (V{"many", "one", "other"}));
    EXPECT_EQ(icu::PluralRules("ja").categories(), V{"other"});
    EXPECT_EQ(icu::PluralRules("zh-Hans").categories(), V{"other"});
}

// Walks each catalogue line by line as raw text, so comments and ids have to be left out by hand.
TEST(VisualizerName, IsSpelledOneWayInEveryLanguage) {
    // The visualizer's name is a proper name: every text of every catalogue,
    // English included, writes it as the panel's title does.
    for (const auto& row : LOCALES) {
        std::size_t start = 0;
        std::size_t named = 0;
        while (start < row.source.size()) {
            std::size_t end = row.source.find('\n', start);
            if (end == std::string_view::npos) end = row.source.size();
            const std::string_view line = row.source.substr(start, end - start);
            start = end + 1;
            if (line.starts_with("#")) continue;
            // The search uses the part of the name that does not vary in case and looks at the
            // letter before it afterwards. Going on from at + 1 finds further mentions on the same
            // line.
            for (std::size_t at = line.find("ilk"); at != std::string_view::npos;
                 at = line.find("ilk", at + 1)) {
                // The test for zero comes first, as line[at - 1] would otherwise read before the
                // line.
                if (at == 0 || (line[at - 1] != 'M' && line[at - 1] != 'm')) continue;
                // The name has eight letters. Near the end of a line substr returns fewer, which
                // then match neither spelling.
                const std::string_view word = line.substr(at - 1, 8);
                // Lower case is a search keyword, never shown.
                if (word != "Milkdrop" && word != "MilkDrop") continue;
                // A mention needs an equals sign somewhere before it on its line, which leaves out
                // a name within a message id.
                if (line.substr(0, at - 1).find('=') == std::string_view::npos) continue;
                ++named;
                // Both capitalised spellings get this far, so that the one with the inner capital
                // fails here instead of being skipped as some other word.
                EXPECT_EQ(word, "Milkdrop") << row.code << ": " << line;
            }
        }
        // Shows that the name was really found; a search that hit nothing would otherwise pass for
        // each locale.
        EXPECT_GT(named, 10u) << row.code;
    }
}

// Texts quoted in full, so that a wrong variant, a dropped argument or a
// number written by the wrong locale shows by its text. Arguments are built
// once the locale is selected, as the program builds them. One entry per
// locale; each locale's rows sit with its resource.
struct Quoted {
    const char* key;
    // A function and not a finished list, because format_date and format_bytes write their result
    // in the locale selected at the time of the call.
    std::function<MessageArgs()> args;
    const char* text;
};

// The integer type makes the number print without decimals and gives the plural rules a whole
// value.
MessageArgs count(std::int64_t n) {
    return {{"count", n}};
}

const std::map<std::string, std::vector<Quoted>>& quoted_texts() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::map<std::string, std::vector<Quoted>> table = {
        {"uk",
         {
             {"signal-routes-in-panel", [] { return count(1); }, "1 маршрут у цій панелі"},
             {"signal-routes-in-panel", [] { return count(2); }, "2 маршрути в цій панелі"},
             {"signal-routes-in-panel", [] { return count(5); }, "5 маршрутів у цій панелі"},
             {"signal-routes-in-panel", [] { return count(21); }, "21 маршрут у цій панелі"},
             {"signal-routes-in-panel", [] { return count(1'000'000); },
              "1\u00a0000\u00a0000 маршрутів у цій панелі"},
             // One minute reads as a word; 21 takes the singular without it.
             {"pace-minutes", [] { return count(1); }, "приблизно хвилина"},
             {"pace-minutes", [] { return count(21); }, "приблизно 21 хвилина"},
             {"pace-minutes", [] { return count(12); }, "приблизно 12 хвилин"},
             {"duplicates-trash-result", [] { return count(22); }, "22 файли переміщено в смітник"},
         }},
        {"ja",
         {
             {"settings-workspace-card-created",
              [] {
                  // With day 5 and month 3, a swapped order shows at once, and both are below ten,
                  // so padding shows too: Japanese writes 03/05, Chinese further down 3月5日.
                  return MessageArgs{{"date", format_date(2024, 3, 5)}};
              },
              "2024/03/05 作成"},
             {"settings-mlmodels-on-disk",
              [] {
                  return MessageArgs{{"size", format_bytes(1'500'000)}};
              },
              "、ディスク上 1.5 MB"},
             {"signal-routes-in-panel", [] { return count(1'000'000); },
              "このパネルのルート 1,000,000個"},
             {"pace-minutes", [] { return count(1); }, "約1分"},
         }},
        {"zh-Hans",
         {
             {"settings-workspace-card-created",
              [] {
                  return MessageArgs{{"date", format_date(2024, 3, 5)}};
              },
              "创建于 2024年3月5日"},
             {"duplicates-trash-result", [] { return count(1); }, "已将 1 个文件移到回收站"},
         }},
        {"de",
         {
             {"signal-routes-in-panel", [] { return count(1); }, "1 Verknüpfung in diesem Panel"},
             {"signal-routes-in-panel", [] { return count(5); }, "5 Verknüpfungen in diesem Panel"},
             {"pace-minutes", [] { return count(1); }, "etwa eine Minute"},
             {"pace-minutes", [] { return count(7); }, "etwa 7 Minuten"},
             {"duplicates-trash-result", [] { return count(1); },
              "1 Datei in den Papierkorb verschoben"},
             {"duplicates-trash-result", [] { return count(1200); },
              "1.200 Dateien in den Papierkorb verschoben"},
             {"settings-workspace-card-created",
              [] {
                  return MessageArgs{{"date", format_date(2024, 3, 5)}};
              },
              "Erstellt am 05.03.2024"},
             {"settings-mlmodels-on-disk",
              [] {
                  // The size reaches the message as finished text. The decimal comma in "1,5 MB"
                  // therefore comes from format_bytes and not from the catalogue.
                  return MessageArgs{{"size", format_bytes(1'500'000)}};
              },
              ", 1,5 MB auf dem Datenträger"},
             {"unit-percent",
              [] {
                  // A fractional value is written with two decimals, so 42.5 becomes "42,50". The
                  // space before the percent sign is a no-break one, written as an escape because
                  // it looks like a plain blank.
                  return MessageArgs{{"value", 42.5}};
              },
              "42,50\u00a0%"},
         }},
        {"fr",
         {
             {"signal-routes-in-panel", [] { return count(0); }, "0 liaison dans ce panneau"},
             {"signal-routes-in-panel", [] { return count(1); }, "1 liaison dans ce panneau"},
             {"signal-routes-in-panel", [] { return count(2); }, "2 liaisons dans ce panneau"},
             {"signal-routes-in-panel", [] { return count(1'000'000); },
              "1\u202f000\u202f000 liaisons dans ce panneau"},
             {"pace-hours", [] { return count(1); }, "environ une heure"},
             {"pace-hours", [] { return count(3); }, "environ 3 heures"},
             {"settings-workspace-card-created",
              [] {
                  return MessageArgs{{"date", format_date(2024, 3, 5)}};
              },
              "Créé le 5 mars 2024"},
             {"unit-percent",
              [] {
                  // An integer gets no decimals, in contrast to the 42.5 of other locales.
                  return MessageArgs{{"value", std::int64_t{42}}};
              },
              "42\u00a0%"},
         }},
        {"it",
         {
             {"signal-routes-in-panel", [] { return count(1); },
              "1 collegamento in questo pannello"},
             {"signal-routes-in-panel", [] { return count(5); },
              "5 collegamenti in questo pannello"},
             {"pace-days", [] { return count(1); }, "circa un giorno"},
             {"pace-days", [] { return count(4); }, "circa 4 giorni"},
             {"settings-workspace-card-created",
              [] {
                  return MessageArgs{{"date", format_date(2024, 3, 5)}};
              },
              "Creato il 5 mar 2024"},
             {"settings-mlmodels-to-download",
              [] {
                  return MessageArgs{{"size", format_bytes(1'500'000)}};
              },
              ", 1,5 MB da scaricare"},
         }},
        {"es",
         {
             {"signal-routes-in-panel", [] { return count(1); }, "1 ruta en este panel"},
             {"signal-routes-in-panel", [] { return count(5); }, "5 rutas en este panel"},
             {"signal-routes-in-panel", [] { return count(1'000'000); },
              "1.000.000 de rutas en este panel"},
             {"pace-hours", [] { return count(1); }, "alrededor de una hora"},
             {"pace-hours", [] { return count(3); }, "alrededor de 3 horas"},
             {"duplicates-trash-result", [] { return count(1); },
              "Se movió 1 archivo a la papelera"},
             {"duplicates-trash-result", [] { return count(1200); },
              "Se movieron 1200 archivos a la papelera"},
             {"settings-workspace-card-created",
              [] {
                  return MessageArgs{{"date", format_date(2024, 3, 5)}};
              },
              "Creado el 5 mar 2024"},
             {"unit-percent",
              [] {
                  return MessageArgs{{"value", 42.5}};
              },
              "42,50\u00a0%"},
         }},
        {"pt-BR",
         {
             {"signal-routes-in-panel", [] { return count(1); }, "1 rota neste painel"},
             {"signal-routes-in-panel", [] { return count(2); }, "2 rotas neste painel"},
             {"signal-routes-in-panel", [] { return count(1'000'000); },
              "1.000.000 de rotas neste painel"},
             {"pace-days", [] { return count(1); }, "cerca de um dia"},
             {"pace-days", [] { return count(4); }, "cerca de 4 dias"},
             {"settings-workspace-card-created",
              [] {
                  return MessageArgs{{"date", format_date(2024, 3, 5)}};
              },
              "Criado em 5 de mar. de 2024"},
             {"settings-mlmodels-on-disk",
              [] {
                  return MessageArgs{{"size", format_bytes(1'500'000)}};
              },
              ", 1,5 MB no disco"},
         }},
        {"ru",
         {
             {"signal-routes-in-panel", [] { return count(1); }, "1 маршрут в этой панели"},
             {"signal-routes-in-panel", [] { return count(2); }, "2 маршрута в этой панели"},
             {"signal-routes-in-panel", [] { return count(5); }, "5 маршрутов в этой панели"},
             {"signal-routes-in-panel", [] { return count(21); }, "21 маршрут в этой панели"},
             {"pace-minutes", [] { return count(1); }, "около минуты"},
             {"pace-minutes", [] { return count(5); }, "около 5 минут"},
             {"pace-minutes", [] { return count(21); }, "около 21 минуты"},
             {"span-years", [] { return count(2); }, "2 года"},
             {"span-years", [] { return count(5); }, "5 лет"},
             {"duplicates-trash-result", [] { return count(1200); },
              "В корзину перемещено 1\u00a0200 файлов"},
             {"settings-workspace-card-created",
              [] {
                  // The space before "г." is the narrow no-break one, U+202F, not the U+00A0 used
                  // between groups of digits in the row above. The comparison is exact, so the two
                  // must not be swapped.
                  return MessageArgs{{"date", format_date(2024, 3, 5)}};
              },
              "Создано 5 мар. 2024\u202fг."},
             {"unit-percent",
              [] {
                  return MessageArgs{{"value", 42.5}};
              },
              "42,50\u00a0%"},
         }},
    };
    return table;
}

TEST(TranslatedTexts, ReadAsQuoted) {
    for (const auto& [code, rows] : quoted_texts()) {
        // Without a catalogue there is nothing of this locale to compare, so the failure is noted
        // once and the other locales still run.
        if (row_of(code).source.empty()) {
            ADD_FAILURE() << code << " has no resource";
            continue;
        }
        select_locale(code);
        // If the selection did not take effect, each row below would fail for the same reason;
        // stopping here names the cause.
        ASSERT_EQ(current_locale_code(), code);
        // The arguments are built inside the loop, after select_locale, so their dates and sizes
        // come out in the locale under test.
        for (const auto& q : rows) EXPECT_EQ(tr(q.key, q.args()), q.text) << code << " " << q.key;
    }
    select_locale(std::string("en-CA"));
}

// The language setting of settings.json reaches the texts through the store.
class LanguageSetting : public core::testing::StoreTest {};

TEST_F(LanguageSetting, UkrainianInSettingsMakesTheTextsUkrainian) {
    const LocaleInfo& uk = row_of("uk");
    ASSERT_FALSE(uk.source.empty()) << "uk has no resource";
    // The file has to be written before load_settings runs, as the language is read from it.
    core::testing::write_text(core::settings_part_path(core::SettingsPart::preferences),
                              R"({"language": "uk"})");
    auto settings = core::load_settings();
    // Fatal, so that a failure to load the setting is told apart from a failure to select the
    // locale.
    ASSERT_EQ(settings.language, std::optional<std::string>("uk"));
    select_locale(settings.language);
    EXPECT_EQ(current_locale_code(), "uk");

    // These two bundles are built apart from the selected locale. They give the expected Ukrainian
    // text and the English one it must differ from.
    fluent::Bundle ukrainian = bundle_of("uk", uk.source);
    fluent::Bundle english = bundle_of("en-CA", LOCALES[0].source);
    // The counts 1, 3 and 5 take the categories one, few and many in Ukrainian, so three different
    // forms are compared.
    struct Case {
        const char* key;
        MessageArgs args;
    } cases[] = {
        {"tray-play", {}},
        {"settings-language", {}},
        {"signal-routes-in-panel", count(1)},
        {"signal-routes-in-panel", count(3)},
        {"signal-routes-in-panel", count(5)},
        {"bake-survey-progress", {{"done", std::int64_t{3}}, {"total", std::int64_t{7}}}},
    };
    for (const auto& c : cases) {
        // Both bundles write into this list, so the check at the end of the round covers the
        // Ukrainian and the English formatting.
        std::vector<std::string> errors;
        const fluent::Message* m = ukrainian.message(c.key);
        // The message and its value are dereferenced next, so a missing one has to end the test
        // here.
        ASSERT_NE(m, nullptr) << c.key;
        ASSERT_TRUE(m->value) << c.key;
        std::string want = ukrainian.format(*m->value, &c.args, errors);
        EXPECT_EQ(tr(c.key, c.args), want) << c.key;
        // Matching the catalogue is not enough, since an entry left in English would match itself.
        // The text must also differ from the source.
        EXPECT_NE(want, english.format(*english.message(c.key)->value, &c.args, errors)) << c.key;
        EXPECT_TRUE(errors.empty()) << c.key;
    }
    select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::i18n
