/*
 * Keeps a typed phrase and its age, and derives from them the key contexts, the badge and the
 * order of a search. type_ahead_active is the single test of age, and the functions that depend on
 * it take the same `now`, so one instant gives consistent answers. The rest sorts names into rail
 * letters and filters key text.
 */
#include "panel_kit/nav/type_ahead.h"

#include <iterator>
#include <optional>

#include "i18n/text_case.h"
#include "i18n/text_util.h"

namespace zyv::panel_kit {

bool type_ahead_active(const std::optional<NavInstant>& last_key, NavInstant now) {
    if (!last_key) return false;
    if (*last_key > now) return true;
    // At exactly 1000 ms the phrase has lapsed, the instant at which refresh_when_lapsed aims its
    // timer.
    return now - *last_key < std::chrono::seconds(1);
}

bool type_ahead_push(TypeAheadState& state, std::string_view text, NavInstant now) {
    // Read before last_key is overwritten below; afterwards the phrase would look live every time
    // and never restart.
    const bool extend = type_ahead_active(state.last_key, now);
    if (extend)
        state.typed.append(text);
    else
        state.typed.assign(text);
    state.last_key = now;
    return extend;
}

bool type_ahead_clear(TypeAheadState& state) {
    if (state.typed.empty()) return false;
    state.typed.clear();
    // Without the instant, the next push starts a new phrase and nav_key_down leaves a lone space
    // untaken.
    state.last_key.reset();
    return true;
}

std::string panel_nav_key_context(const TypeAheadState& state, NavInstant now) {
    if (state.typed.empty()) return "PanelNav";
    if (type_ahead_active(state.last_key, now)) return "PanelNav TypeAhead TypeAheadCycle";
    return "PanelNav TypeAheadCycle";
}

std::optional<std::string> type_ahead_key_context(const TypeAheadState& state, NavInstant now) {
    if (state.typed.empty()) return std::nullopt;
    if (type_ahead_active(state.last_key, now)) return std::string("TypeAhead TypeAheadCycle");
    return std::string("TypeAheadCycle");
}

bool type_ahead_badge_shown(const TypeAheadState& state, NavInstant now) {
    return !state.typed.empty() && type_ahead_active(state.last_key, now);
}

bool type_ahead_matches(std::string_view text, std::string_view typed) {
    return i18n::word_start_match(text, typed);
}

std::size_t cyclic_search_position(std::size_t start, std::size_t count, std::size_t k,
                                   bool backward) {
    start %= count;
    // With k below count, the backward subtraction cannot wrap: start 1, count 5, k 3 gives (1 + 5
    // - 3) % 5 = 3.
    k %= count;
    return backward ? (start + count - k) % count : (start + k) % count;
}

namespace {

// The nineteen initial consonants of Hangul as conjoining jamo (U+1100 on)
// and as the letters that stand alone (U+3131 on).
constexpr char32_t kHangulInitials[] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                        0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                        0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

// A Hangul syllable files under its initial consonant. Folded names hold
// syllables decomposed, and a conjoining initial alone is no letter a font
// draws by itself: the rail shows the consonant's standalone form.
std::optional<char32_t> hangul_initial(char32_t c) {
    if (c >= 0x1100 && c < 0x1100 + std::size(kHangulInitials)) return kHangulInitials[c - 0x1100];
    // Composed syllables run in blocks of 588 per initial (21 vowels times 28 endings). U+BC14 is
    // 4116 past U+AC00, so index 7, the letter U+3142.
    if (c >= 0xAC00 && c <= 0xD7A3) return kHangulInitials[(c - 0xAC00) / 588];
    return std::nullopt;
}

}  // namespace

std::string letter_rail_key(std::string_view name) {
    if (name.empty()) return "#";
    const auto first = static_cast<unsigned char>(name[0]);
    // Bit 0x20 is the only difference between the ASCII cases: setting it allows one range test,
    // clearing it gives the capital.
    if ((first | 0x20) >= 'a' && (first | 0x20) <= 'z') return std::string(1, char(first & ~0x20));
    if (first < 0x80) return "#";
    std::size_t i = 0;
    const char32_t c = i18n::text::next_code_point(name, i);
    if (const auto initial = hangul_initial(c)) {
        std::string out;
        i18n::text::append_utf8(out, *initial);
        return out;
    }
    // `i` now marks the end of the first character, so its whole UTF-8 sequence is mapped, not one
    // byte.
    return i18n::to_upper(name.substr(0, i));
}

bool is_typed_text(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        // Unsigned, because bytes of multi-byte UTF-8 characters would be negative in a signed
        // char and be refused as control characters.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

}  // namespace zyv::panel_kit
