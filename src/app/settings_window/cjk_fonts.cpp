// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/cjk_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/settings_window/settings_window.h"
#include "library/projection/projection.h"
#include "services/catalogue/library.h"
#include "services/ui_job.h"

namespace zyv::settings_window {

namespace {

// Nothing met later can change the answer once the three flags stand, so the scan of names and the
// scan of titles both stop on this.
bool all_seen(const romanize::ScriptFlags& f) {
    return f.kana && f.hangul && f.han;
}

// Adds to the flags it is given, so what one pool shows carries over to the next; true means all
// three now stand, whichever pool set them.
bool scan_names(const library::StringPool& pool, romanize::ScriptFlags& flags) {
    for (const std::string& name : pool.names) {
        romanize::script_flags(name, flags);
        if (all_seen(flags)) return true;
    }
    return false;
}

}  // namespace

// The pools are read whole, with no look at removed rows; only the title loop leaves those out.
romanize::ScriptFlags library_scripts(const library::Projection& p) {
    romanize::ScriptFlags flags;
    // A few hundred names usually settle it long before the titles would.
    for (const auto* pool : {&p.artist_pool, &p.album_artist_pool, &p.album_pool})
        if (scan_names(*pool, flags)) return flags;
    const auto& titles = p.titles;
    for (std::size_t row = 0; row < titles.size(); ++row) {
        if (library::flag_at(p.removed, row)) continue;
        // Titles lie end to end in one buffer, and `ends` holds one entry more than there are
        // rows. With ends 0, 5, 9, row 1 starts at byte 5 and is 4 bytes long. The view copies
        // nothing.
        const std::string_view text(titles.bytes.data() + titles.ends[row],
                                    titles.ends[row + 1] - titles.ends[row]);
        romanize::script_flags(text, flags);
        if (all_seen(flags)) break;
    }
    return flags;
}

// LANGUAGE "zh_TW:en" is cut to "zh_TW" and gives "zh-TW"; with only LANG set to "zh_HK.UTF-8" the
// result is "zh-HK".
std::string user_locale_tag(const std::function<const char*(const char*)>& env) {
    auto read = [&](const char* name) -> std::string {
        const char* v = env ? env(name) : std::getenv(name);
        // An unset variable reads as empty, so unset and set to nothing both pass on to the next
        // name.
        return v ? std::string(v) : std::string();
    };
    std::string value;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = read(name);
        // LANGUAGE is a list of preferences.
        if (const auto colon = value.find(':'); colon != std::string::npos) value.resize(colon);
        if (!value.empty()) break;
    }
    // Cut before the comparison below, so that "C.UTF-8" counts as "C" and gives "en-US".
    if (const auto cut = value.find_first_of(".@"); cut != std::string::npos) value.resize(cut);
    std::replace(value.begin(), value.end(), '_', '-');
    if (value.empty() || value == "C" || value == "POSIX") return "en-US";
    return value;
}

// Kana and Han under "zh-TW" give JP and TC; under "ja" both ask for JP, which is then listed
// once.
std::vector<std::string> needed_cjk_families(const romanize::ScriptFlags& flags,
                                             std::string_view locale) {
    std::vector<std::string> out;
    if (flags.kana) out.emplace_back("Noto Sans CJK JP");
    if (flags.hangul) out.emplace_back("Noto Sans CJK KR");
    if (flags.han) {
        out.emplace_back(locale == "zh-HK"   ? "Noto Sans CJK HK"
                         : locale == "zh-TW" ? "Noto Sans CJK TC"
                         : locale == "ja"    ? "Noto Sans CJK JP"
                         : locale == "ko"    ? "Noto Sans CJK KR"
                                             : "Noto Sans CJK SC");
    }
    // `std::unique` drops only neighbouring duplicates, hence the sort first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Any name without a line here, the SC family included, answers "zh-cn".
std::string_view cjk_family_language(std::string_view family) {
    if (family == "Noto Sans CJK JP") return "ja";
    if (family == "Noto Sans CJK KR") return "ko";
    if (family == "Noto Sans CJK TC") return "zh-tw";
    if (family == "Noto Sans CJK HK") return "zh-hk";
    return "zh-cn";
}

std::vector<FontFace> system_font_faces() {
    std::vector<FontFace> faces;
    // A configuration loaded for this call alone, not the process's current one, so it is
    // destroyed at the end.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return faces;
    // The empty pattern matches every font. The object set names the properties the results carry:
    // one read below but not listed there would never be found.
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                    &FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_LANG, nullptr),
        &FcObjectSetDestroy);
    FcFontSet* set =
        pattern && objects ? FcFontList(config, pattern.get(), objects.get()) : nullptr;
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FontFace face;
            FcChar8* family = nullptr;
            for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n)
                face.families.emplace_back(reinterpret_cast<const char*>(family));
            // These values stand when a font lacks the property, since a failed read leaves its
            // variable alone.
            int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, width = FC_WIDTH_NORMAL;
            FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(font, FC_SLANT, 0, &slant);
            FcPatternGetInteger(font, FC_WIDTH, 0, &width);
            // Fontconfig counts weight on its own scale, where regular is 80; the conversion gives
            // the 400 that cjk_fonts_missing compares with.
            face.weight = FcWeightToOpenType(weight);
            face.upright = slant == FC_SLANT_ROMAN;
            face.normal_width = width == FC_WIDTH_NORMAL;
            FcLangSet* langs = nullptr;
            // The language set still belongs to the font's pattern, so it is not freed here. Only
            // FcLangEqual counts below: a face for another territory of the same language, zh-cn
            // for zh-tw, must not pass.
            if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch && langs) {
                for (const char* lang : {"ja", "ko", "zh-cn", "zh-tw", "zh-hk"})
                    if (FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) ==
                        FcLangEqual)
                        face.languages.emplace_back(lang);
            }
            faces.push_back(std::move(face));
        }
        // The faces hold copies of their strings by now, so the set can go.
        FcFontSetDestroy(set);
    }
    FcConfigDestroy(config);
    return faces;
}

bool cjk_fonts_missing(const romanize::ScriptFlags& flags, std::string_view locale,
                       const std::function<std::vector<FontFace>()>& faces) {
    if (!flags.kana && !flags.hangul && !flags.han) return false;
    const std::vector<FontFace> installed = faces ? faces() : std::vector<FontFace>{};
    for (const std::string& family : needed_cjk_families(flags, locale)) {
        const std::string_view language = cjk_family_language(family);
        // One face must meet all the conditions: a bold face of the family beside a regular face
        // without the language still leaves the family missing.
        const bool found = std::any_of(installed.begin(), installed.end(), [&](const FontFace& f) {
            auto has = [](const auto& list, const auto& v) {
                return std::find(list.begin(), list.end(), v) != list.end();
            };
            return f.weight == 400 && f.upright && f.normal_width &&
                   (has(f.families, family) || has(f.languages, language));
        });
        if (!found) return true;
    }
    return false;
}

void check_cjk_fonts(SettingsWindow& w) {
    auto* library = w.context().library.data();
    if (!library) return;
    // The job captures this shared pointer, which keeps the projection alive while the worker
    // reads it.
    std::shared_ptr<const library::Projection> projection = library->projection();
    if (!projection) return;
    services::run_then_apply(
        &w, "cjk-fonts",
        [projection] {
            return cjk_fonts_missing(library_scripts(*projection), user_locale_tag(),
                                     system_font_faces);
        },
        [](SettingsWindow& window, bool missing) {
            window.record().cjk_fonts_missing = missing;
            window.rebuild();
        });
}

}  // namespace zyv::settings_window
