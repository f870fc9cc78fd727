/*
 * Keeps one tokenizer for the whole process in a mutex-guarded slot and uses a tokenizer to spell
 * Japanese runs. load_dictionary fills the slot through open_tokenizer, and unload_dictionary
 * empties it. romanize_with_dictionary does not touch the slot: it works on the tokenizer its
 * caller passes, and decides word by word on blanks and particle sounds.
 */
#include "romanize/reader.h"

#include <mutex>
#include <optional>

#include "base/log.h"
#include "romanize/dictionary/catalog.h"
#include "romanize/kana.h"
#include "romanize/mecab/mecab_tokenizer.h"
#include "romanize/utf8.h"

namespace zyv::romanize {
namespace {

struct Slot {
    std::mutex mutex;
    // Tells "not tried yet" from "tried without success", since tokenizer is null in both cases.
    bool tried = false;
    std::shared_ptr<const Tokenizer> tokenizer;
};

Slot& slot() {
    static Slot s;
    return s;
}

bool is_japanese(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC ||
           c == 0x3007 || c == 0x303B || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x2FA1F);
}

// Characters that continue the word before them.
bool joins_previous(char32_t c) {
    switch (c) {
        case 0x30A1:
        case 0x30A3:
        case 0x30A5:
        case 0x30A7:
        case 0x30A9:  // small vowels
        case 0x30C3:
        case 0x30E3:
        case 0x30E5:
        case 0x30E7:
        case 0x30EE:  // small tsu, ya, yu, yo, wa
        case 0x30FC:  // prolonged sound mark
        case 0x309D:
        case 0x309E:
        case 0x30FD:
        case 0x30FE:
        case 0x3005:  // iteration marks
            return true;
        default: return false;
    }
}

// The surface must not be empty, because its first character is decoded unconditionally; the
// caller tests for that.
bool needs_gap(std::string_view surface) {
    char32_t c = utf8::decode_at(surface, 0).cp;
    // Hiragana lie 0x60 below their katakana, so one list serves both: small ya 0x3083 becomes
    // 0x30E3, which joins the word before it.
    if (c >= 0x3041 && c <= 0x3096) c += 0x60;
    if (joins_previous(c)) return false;
    return is_japanese(c);
}

std::optional<std::string_view> particle_by_sound(std::string_view surface) {
    if (surface == "は" || surface == "ハ") return "wa";
    if (surface == "へ" || surface == "ヘ") return "e";
    if (surface == "を" || surface == "ヲ") return "o";
    return std::nullopt;
}

}  // namespace

base::Result<std::shared_ptr<const Tokenizer>> open_tokenizer(const std::filesystem::path& folder) {
    const std::string text = folder.string();
    if (!base::utf8::is_valid(text)) return base::fail(fmt::format("{} is not valid UTF-8", text));
    auto tokenizer = mecab::open(folder);
    if (!tokenizer) return base::fail(fmt::format("{}: {}", text, tokenizer.error().message));
    return tokenizer;
}

std::shared_ptr<const Tokenizer> load_dictionary(const std::filesystem::path& models) {
    Slot& s = slot();
    // Held through the whole load, so a second caller waits and then finds tried set instead of
    // loading again.
    std::lock_guard lock(s.mutex);
    if (s.tried) return s.tokenizer;
    std::shared_ptr<const Tokenizer> result;
    const DictionaryEntry& entry = japanese_dictionary();
    if (dictionary_installed(entry, models)) {
        auto opened = open_tokenizer(dictionary_dir(entry, models));
        if (opened)
            result = std::move(*opened);
        else
            base::log_warn("zyv_romanize", "romanize: the dictionary would not load: {}",
                           opened.error().message);
    }
    // Set for a missing dictionary too, so one installed later is not noticed until
    // unload_dictionary clears the flag.
    s.tried = true;
    s.tokenizer = result;
    return result;
}

void unload_dictionary() {
    Slot& s = slot();
    std::lock_guard lock(s.mutex);
    s.tried = false;
    s.tokenizer.reset();
}

bool romanize_with_dictionary(const Tokenizer& tokenizer, std::string_view run, std::string& out) {
    std::vector<Token> tokens;
    if (!tokenizer.tokenize(run, tokens)) return false;
    bool first = true;
    for (const Token& token : tokens) {
        // The sound spelling depends on the tag as well as the surface: は tagged as another part
        // of speech is spelled from its reading.
        const bool particle = token.part_of_speech == "助詞";
        const std::string_view text = !token.reading.empty() && token.reading != "*"
                                          ? std::string_view(token.reading)
                                          : std::string_view(token.surface);
        if (!first && !token.surface.empty() && needs_gap(token.surface)) out += ' ';
        first = false;
        if (particle) {
            // Particles other than these three fall through to the ordinary kana spelling.
            if (const auto sound = particle_by_sound(token.surface)) {
                out += *sound;
                continue;
            }
        }
        // A surface used for want of a reading may hold kanji, which is how an unknown word can
        // end the whole run. What was appended before stays in out.
        if (!romanize_kana(text, out)) return false;
    }
    return true;
}

}  // namespace zyv::romanize
