/*
 * Classifies every character first, rejects texts it cannot treat as one language, then converts
 * the text run by run into a single output string. Neutral characters are mapped or copied one at
 * a time, while neighbouring characters of the same effective script go together to the kana,
 * dictionary, Hangul or pinyin reader. One unreadable run discards everything; otherwise finish
 * trims and capitalises the result.
 */
#include "romanize/romanize.h"

#include "base/white_space.h"
#include "romanize/icu_text.h"
#include "romanize/utf8.h"

namespace zyv::romanize {
namespace {

enum class Effective { None, Japanese, Korean, Chinese };

// Kana and Japanese han give the same value, so a word mixing both stays in one run and the
// tokenizer sees it whole.
Effective effective(ScriptClass c, bool han_japanese) {
    switch (c) {
        case ScriptClass::Kana: return Effective::Japanese;
        case ScriptClass::Hangul: return Effective::Korean;
        case ScriptClass::Han: return han_japanese ? Effective::Japanese : Effective::Chinese;
        default: return Effective::None;
    }
}

void append_neutral(char32_t c, std::string& out) {
    switch (c) {
        case 0x3000:
        case 0x30FB: out += ' '; return;
        case 0x3001: out += ','; return;
        case 0x3002: out += '.'; return;
        case 0x3008:
        case 0x300A: out += '<'; return;
        case 0x3009:
        case 0x300B: out += '>'; return;
        case 0x300C:
        case 0x300D:
        case 0x300E:
        case 0x300F: out += '"'; return;
        case 0x3010:
        case 0x3014: out += '['; return;
        case 0x3011:
        case 0x3015: out += ']'; return;
        case 0x301C: out += '~'; return;
        default: break;
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {
        // Full-width forms lie 0xFEE0 above ASCII: 0xFF21 becomes 0x41, "A". The range checked
        // above maps to 0x21 through 0x7E, so the cast to char loses nothing.
        out += static_cast<char>(c - 0xFEE0);
        return;
    }
    utf8::append(out, c);
}

// May leave partial text in out when it returns false; romanize then drops out altogether.
bool romanize_run(Effective script, std::string_view run, const Tokenizer* dictionary,
                  std::string& out) {
    switch (script) {
        case Effective::Japanese:
            return dictionary ? romanize_with_dictionary(*dictionary, run, out)
                              : romanize_kana(run, out);
        case Effective::Korean: return romanize_hangul(run, out);
        case Effective::Chinese: return romanize_pinyin(run, out);
        case Effective::None: break;
    }
    return false;
}

// Trims White_Space at both ends and capitalises a lower-case first letter.
std::optional<std::string> finish(const std::string& out) {
    const auto chars = utf8::decode(out);
    std::size_t first = 0, last = chars.size();
    while (first < last && base::is_white_space(chars[first].cp)) ++first;
    while (last > first && base::is_white_space(chars[last - 1].cp)) --last;
    // Nothing but white space is left, so there is no reading; this also keeps chars[last - 1]
    // below within bounds.
    if (first == last) return std::nullopt;
    const std::size_t begin = chars[first].offset;
    const std::size_t end = chars[last - 1].offset + chars[last - 1].length;
    std::string result;
    result.reserve(end - begin + 4);
    // Looks at the first character alone, so a text opening with a quotation mark or a digit is
    // copied unchanged.
    if (icu::is_lowercase(chars[first].cp)) {
        result = icu::to_upper(chars[first].cp);
        // The rest is taken from the byte after the original first character, whatever length its
        // upper-case form has.
        result.append(out, chars[first].offset + chars[first].length,
                      end - chars[first].offset - chars[first].length);
    } else {
        result.assign(out, begin, end - begin);
    }
    return result;
}

}  // namespace

std::optional<std::string> romanize(std::string_view text, const Tokenizer* dictionary,
                                    bool han_as_japanese) {
    if (text.empty()) return std::nullopt;
    const auto chars = utf8::decode(text);
    std::vector<ScriptClass> classes;
    classes.reserve(chars.size());
    ScriptFlags flags;
    for (const auto& c : chars) {
        const ScriptClass cls = script_class(c.cp);
        // One foreign character rejects the text before any reader runs. Ill-formed bytes end here
        // too, since U+FFFD classes as Foreign.
        if (cls == ScriptClass::Foreign) return std::nullopt;
        flags.kana |= cls == ScriptClass::Kana;
        flags.hangul |= cls == ScriptClass::Hangul;
        flags.han |= cls == ScriptClass::Han;
        classes.push_back(cls);
    }
    if (!flags.kana && !flags.hangul && !flags.han) return std::nullopt;
    if (flags.hangul && (flags.kana || flags.han)) return std::nullopt;
    // A single kana anywhere makes all han of the text Japanese. needs_dictionary applies the same
    // rule, so the two must change together.
    const bool han_japanese = flags.kana || han_as_japanese;

    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < chars.size();) {
        if (classes[i] == ScriptClass::Neutral) {
            append_neutral(chars[i].cp, out);
            ++i;
            continue;
        }
        const Effective script = effective(classes[i], han_japanese);
        std::size_t j = i + 1;
        while (j < chars.size() && effective(classes[j], han_japanese) == script) ++j;
        const std::size_t from = chars[i].offset;
        // Indexes count characters but substr needs bytes. For "秋ノ風" the run covers characters 0
        // to 2 of three bytes each, so from is 0 and to is 6 + 3 = 9.
        const std::size_t to = chars[j - 1].offset + chars[j - 1].length;
        if (!romanize_run(script, text.substr(from, to - from), dictionary, out))
            return std::nullopt;
        // j is at least i + 1, so the loop always advances.
        i = j;
    }
    return finish(out);
}

}  // namespace zyv::romanize
