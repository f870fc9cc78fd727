// Keystroke texts, context predicates and the matcher, without a window.

#include <gtest/gtest.h>

#include <sstream>

#include "panel_kit/actions/key_chord.h"
#include "panel_kit/actions/key_matcher.h"
#include "panel_kit/actions/key_predicate.h"

namespace zyv::panel_kit::keys {
namespace {

// Modifiers are peeled off the front and what remains is the key, so a dash can be the key itself:
// "ctrl--" is Ctrl with "-", while "ctrl-" leaves no key and fails. Names and letters must be
// lower case, so "Ctrl-m" and "ctrl-M" both fail.
TEST(KeyChord, ParsesModifiersThenKey) {
    struct Case {
        const char* text;
        bool ok;
        const char* key;
        std::uint8_t modifiers;
    };
    const Case cases[] = {
        {"space", true, "space", 0},
        {"ctrl-shift-m", true, "m", kCtrl | kShift},
        {"ctrl--", true, "-", kCtrl},
        {"ctrl-,", true, ",", kCtrl},
        {"ctrl-+", true, "+", kCtrl},
        {"ctrl-<", true, "<", kCtrl},
        {"shift-tab", true, "tab", kShift},
        {"alt-f4", true, "f4", kAlt},
        {"super-fn-f12", true, "f12", kSuper | kFn},
        {"-", true, "-", 0},
        {"ctrl-ö", true, "ö", kCtrl},
        {"ctrl-", false, "", 0},
        {"", false, "", 0},
        {"ctrl-foo", false, "", 0},
        {"hyper-m", false, "", 0},
        {"Ctrl-m", false, "", 0},
        {"ctrl-M", false, "", 0},
        {"f0", false, "", 0},
        {"f36", false, "", 0},
        // A key is one well-formed character: no overlong form, surrogate or
        // cut-off sequence.
        {"ctrl-\xc1\xbf", false, "", 0},
        {"ctrl-\xed\xa0\x80", false, "", 0},
        {"ctrl-\xc3", false, "", 0},
        {"ctrl-\xf0\x9f\x8e\xb5", true, "\xf0\x9f\x8e\xb5", kCtrl},
    };
    for (const Case& c : cases) {
        auto chord = parse_chord(c.text);
        // The assertion ends the test before an empty result could be dereferenced below. In rows
        // that expect failure the key and modifiers columns are never read.
        ASSERT_EQ(chord.has_value(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(chord->key, c.key) << c.text;
        EXPECT_EQ(chord->modifiers, c.modifiers) << c.text;
    }
}

TEST(KeyChord, KeystrokeSplitsAtWhiteSpaceAndFailsOnOneBadChord) {
    auto two = parse_keystroke("  ctrl-k \t ctrl-c ");
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[1], (Chord{"c", kCtrl}));
    // One unknown chord makes the whole keystroke fail; the valid "ctrl-k" before it is not
    // returned as a shorter sequence.
    EXPECT_FALSE(parse_keystroke("ctrl-k wibble"));
    EXPECT_FALSE(parse_keystroke("   "));
}

// A symbol such as "+" already shows the effect of Shift, so the modifier is dropped and the chord
// equals a binding written "ctrl-+". The key of a letter stays lower case, which leaves the
// modifier as the only sign that Shift was held.
TEST(KeyChord, TypedSymbolsDropShiftLettersAndNamedKeysKeepIt) {
    EXPECT_EQ(typed_chord("+", kCtrl | kShift), (Chord{"+", kCtrl}));
    EXPECT_EQ(typed_chord("<", kShift), (Chord{"<", 0}));
    EXPECT_EQ(typed_chord("m", kShift), (Chord{"m", kShift}));
    EXPECT_EQ(typed_chord("tab", kShift), (Chord{"tab", kShift}));
    EXPECT_EQ(typed_chord("space", kShift), (Chord{"space", kShift}));
}

// A stack from text: levels separated by "/", names by blanks.
ContextStack stack_of(ContextNames& names, const std::string& text) {
    // Level 0 is the outermost context: "Workspace/Dock" gives Workspace at 0 and Dock at 1. Names
    // are interned as numbers, so callers pass the same ContextNames their predicates were parsed
    // with. An empty text yields a stack without levels.
    ContextStack stack;
    std::stringstream levels(text);
    std::string level;
    while (std::getline(levels, level, '/')) {
        std::vector<int> ids;
        std::stringstream words(level);
        std::string word;
        while (words >> word) ids.push_back(names.intern(word));
        stack.levels.push_back(std::move(ids));
    }
    return stack;
}

constexpr const char* kGuarded =
    "Workspace && !SearchInput && !TypeAhead && !MenuNav && !FocusedControl";

// The depth is the index of the deepest level that made the predicate true, or -1 when only a
// negation did. "A > B && D" on "D/A/B" reports 2, the deeper of B at 2 and D at 0. A negation
// looks at the whole stack, so MenuNav anywhere defeats "!MenuNav". ">" asks for a level strictly
// below, not directly below: Form may stand between ShaderEditor and Input, but both names on one
// level do not match.
TEST(KeyPredicate, EvaluatesAgainstTheFocusChain) {
    struct Case {
        const char* predicate;
        const char* stack;
        bool holds;
        int depth;
    };
    const Case cases[] = {
        {"Workspace", "Workspace/Dock/Table", true, 0},
        {"Workspace", "Popout/Table", false, -1},
        {kGuarded, "Workspace/Dock", true, 0},
        {kGuarded, "Workspace/Dock/SearchInput", false, -1},
        {kGuarded, "Workspace MenuNav", false, -1},
        {"Workspace && !MenuNav", "Workspace/MenuNav", false, -1},
        {"TypeAheadCycle", "Workspace/Dock/TypeAheadCycle", true, 2},
        {"A || B", "X/B", true, 1},
        {"!(A || B)", "X/Y", true, -1},
        {"A && (B || C)", "A/C", true, 1},
        {"ShaderEditor > Input", "Workspace/ShaderEditor/Form/Input", true, 3},
        {"ShaderEditor > Input", "Workspace/Input/ShaderEditor", false, -1},
        {"ShaderEditor > Input", "ShaderEditor Input", false, -1},
        {"A > B > C", "A/B/C", true, 2},
        {"A > B && D", "D/A/B", true, 2},
        {"Workspace", "", false, -1},
    };
    for (const Case& c : cases) {
        ContextNames names;
        auto p = Predicate::parse(c.predicate, names);
        ASSERT_TRUE(p) << c.predicate;
        // No row expects -7, so a match that leaves the depth unwritten fails the comparison.
        int depth = -7;
        EXPECT_EQ(p->matches(stack_of(names, c.stack), &depth), c.holds)
            << c.predicate << " on " << c.stack;
        if (c.holds) {
            EXPECT_EQ(depth, c.depth) << c.predicate << " on " << c.stack;
        }
    }
}

TEST(KeyPredicate, RejectsBrokenText) {
    for (const char* text : {"", "Workspace &&", "(A", "A B", "A || ", "!", "A > ", "&& A", "A)"}) {
        ContextNames names;
        EXPECT_FALSE(Predicate::parse(text, names)) << text;
    }
}

class Matcher : public ::testing::Test {
protected:
    // Replaces the whole binding list. Each action is labelled "keys@context", or "keys@-" for a
    // row without a context, so a test can read from the label which row fired.
    void install(std::vector<std::pair<const char*, const char*>> rows) {
        std::vector<Binding> list;
        for (auto [keys, context] : rows) {
            Binding b;
            b.chords = *parse_keystroke(keys);
            b.action = std::string(keys) + "@" + (context ? context : "-");
            // Parsed with the matcher's own names, the table press() builds its stacks from. A
            // null context leaves the binding valid everywhere.
            if (context) b.context = Predicate::parse(context, matcher.names());
            list.push_back(std::move(b));
        }
        matcher.set_bindings(std::move(list));
    }
    // Reduces an outcome to one word or label. Bindings flushed by a timeout are not reported
    // here, so tests that need them call matcher.press directly.
    std::string press(const char* chord, const char* stack, std::int64_t now = 0) {
        auto outcome = matcher.press(*parse_chord(chord), stack_of(matcher.names(), stack), now);
        if (outcome.pending) return "pending";
        return name(outcome.fired);
    }
    // The fired entries are indices into bindings(), best match first, and only the first is
    // named.
    std::string name(const std::vector<std::size_t>& fired) {
        return fired.empty() ? "none" : matcher.bindings()[fired.front()].action;
    }
    KeyMatcher matcher;
};

TEST_F(Matcher, GuardedSpaceYieldsToSearchAndMenus) {
    install({{"space", kGuarded}, {"ctrl-w", nullptr}});
    struct Case {
        const char* chord;
        const char* stack;
        bool fires;
    };
    const Case cases[] = {
        {"space", "Workspace/Dock/Table", true},
        {"space", "Workspace/Dock/SearchInput", false},
        {"space", "Workspace MenuNav", false},
        {"space", "Popout", false},
        {"shift-space", "Workspace", false},
        {"ctrl-w", "Settings", true},
        {"ctrl-w", "", true},
    };
    for (const Case& c : cases) {
        const std::string got = press(c.chord, c.stack);
        if (c.fires) {
            // A starts-with check: the label continues with the row's full predicate, which the
            // table does not repeat.
            EXPECT_EQ(got.rfind(std::string(c.chord) + "@", 0), 0u) << c.chord << " in " << c.stack;
        } else {
            EXPECT_EQ(got, "none") << c.chord << " in " << c.stack;
        }
    }
}

TEST_F(Matcher, DeepestContextWinsThenTheLastInstalled) {
    install({
        {"tab", "TypeAheadCycle"},
        {"tab", "Workspace"},
        {"tab", nullptr},
        {"ctrl-r", "Workspace"},
        {"ctrl-r", "Workspace"},
    });
    // TypeAheadCycle matches at depth 2 and Workspace at 0, so depth outranks the later position
    // of the other two rows. The row without a context comes last, although it was installed after
    // both.
    EXPECT_EQ(press("tab", "Workspace/Dock/TypeAheadCycle"), "tab@TypeAheadCycle");
    EXPECT_EQ(press("tab", "Workspace/Dock"), "tab@Workspace");
    EXPECT_EQ(press("tab", "Popout"), "tab@-");

    auto outcome = matcher.press(*parse_chord("ctrl-r"), stack_of(matcher.names(), "Workspace"), 0);
    // All matching bindings are listed, not just the winner. Both match at depth 0, so the higher
    // index leads.
    ASSERT_EQ(outcome.fired.size(), 2u);
    EXPECT_EQ(outcome.fired[0], 4u) << "installed last comes first";
    EXPECT_EQ(outcome.fired[1], 3u);
}

TEST_F(Matcher, SequencesWaitOneSecond) {
    install({{"g g", "Workspace"}, {"g", "Workspace"}, {"ctrl-k ctrl-c", nullptr}, {"x", nullptr}});
    const char* ws = "Workspace";

    // Two chords inside the wait complete the sequence.
    EXPECT_EQ(press("g", ws, 0), "pending");
    // Times are in milliseconds: a press at 0 waits until 1000, and the second one at 999 is still
    // inside.
    EXPECT_EQ(*matcher.deadline(), 1000);
    EXPECT_EQ(press("g", ws, 999), "g g@Workspace");
    EXPECT_FALSE(matcher.has_pending());

    // A complete binding that also starts a longer one fires at the timeout.
    EXPECT_EQ(press("g", ws, 2000), "pending");
    // "g" is complete but had to wait, because "g g" might have followed.
    EXPECT_EQ(name(matcher.expire()), "g@Workspace");

    // A key that comes after the wait ran out first flushes the wait.
    EXPECT_EQ(press("g", ws, 5000), "pending");
    // The wait from 5000 ends at 6000, and a key arriving exactly then already counts as late. The
    // old "g" fires as timed out, and "x" is matched afresh in the same call.
    auto late = matcher.press(*parse_chord("x"), stack_of(matcher.names(), ws), 6000);
    EXPECT_EQ(name(late.timed_out), "g@Workspace");
    EXPECT_EQ(name(late.fired), "x@-");

    // A chord continuing nothing drops the waiting keys and is matched alone.
    EXPECT_EQ(press("ctrl-k", ws, 7000), "pending");
    EXPECT_EQ(press("x", ws, 7100), "x@-");
    EXPECT_FALSE(matcher.has_pending());
    EXPECT_EQ(press("ctrl-k", ws, 8000), "pending");
    // Even a chord bound to nothing ends the wait, so the next key starts from scratch.
    EXPECT_EQ(press("ctrl-m", ws, 8100), "none");
    EXPECT_FALSE(matcher.has_pending());

    // Out of context the sequence never starts.
    EXPECT_EQ(press("g", "Popout", 9000), "none");
}

TEST_F(Matcher, ReinstallingDropsPendingKeys) {
    install({{"ctrl-k ctrl-c", nullptr}});
    EXPECT_EQ(press("ctrl-k", ""), "pending");
    install({{"ctrl-c", nullptr}});
    // Both installs happen at time 0, so no timeout can have cleared the wait; replacing the list
    // did.
    EXPECT_FALSE(matcher.has_pending());
    EXPECT_EQ(press("ctrl-c", ""), "ctrl-c@-");
}

}  // namespace
}  // namespace zyv::panel_kit::keys
