/*
 * Builds the table of built-in locales, tying each language tag to its flag, native name, search
 * words and Fluent source. Rows hold only spans over the word arrays, and both the arrays and the
 * literals they view have static storage, so a row stays valid for the whole run. Other code names
 * a locale by its row position, so moving a row changes what a stored index means, and en-CA has
 * to stay at 0. The row count is part of the table's type: an eleventh row does not compile until
 * the count is raised, while a removed row leaves an empty one at the end.
 */
#include "i18n/locales.h"

#include "i18n/locale_resources.inc"

namespace zyv::i18n {

namespace {

using K = std::string_view;

// Words are lower case, so the tag stands here as "en-ca" although the row's code is "en-CA"; an
// exact comparison with "English" would miss. The array size is deduced, so a word can be added
// without another edit.
constexpr K en_ca_words[] = {
    "english",    "englisch",   "anglais", "inglese",  "inglés",  "ingles", "inglês",
    "английский", "англійська", "英語",    "えいご",   "eigo",    "英语",   "英文",
    "yingyu",     "yingwen",    "canada",  "canadian", "kanada",  "canadá", "канада",
    "канадский",  "канадський", "カナダ",  "加拿大",   "jianada", "en",     "en-ca"};
// Accented names also stand without their accents ("alemán" and "aleman"), because string_view
// compares bytes and takes the two for different words.
constexpr K de_words[] = {"deutsch",   "german",   "germany",   "deutschland", "allemand",
                          "allemagne", "tedesco",  "germania",  "alemán",      "aleman",
                          "alemania",  "alemão",   "alemao",    "alemanha",    "немецкий",
                          "германия",  "німецька", "німеччина", "ドイツ語",    "どいつご",
                          "doitsugo",  "ドイツ",   "doitsu",    "德语",        "德文",
                          "deyu",      "dewen",    "德国",      "deguo",       "de"};
// Japanese names come in three spellings, as "フランス語", "ふらんすご" and "furansugo", so Latin letters
// alone can find them.
constexpr K fr_words[] = {"français",    "francais",   "french",   "france",     "französisch",
                          "franzosisch", "frankreich", "francese", "francia",    "francés",
                          "frances",     "francês",    "frança",   "franca",     "французский",
                          "франция",     "французька", "франція",  "フランス語", "ふらんすご",
                          "furansugo",   "フランス",   "furansu",  "法语",       "法文",
                          "fayu",        "fawen",      "法国",     "faguo",      "fr"};
// "italia" also serves as "itália" without its accent, so it stands only once.
constexpr K it_words[] = {"italiano",   "italian", "italy",      "italia",      "italienisch",
                          "italien",    "italie",  "itália",     "итальянский", "италия",
                          "італійська", "італія",  "イタリア語", "いたりあご",  "itariago",
                          "イタリア",   "itaria",  "意大利语",   "yidaliyu",    "意大利",
                          "yidali",     "it"};
constexpr K es_words[] = {"español", "espanol",   "castellano", "spanish",  "spain",   "españa",
                          "espana",  "spanisch",  "spanien",    "espagnol", "espagne", "spagnolo",
                          "spagna",  "іспанська", "іспанія",    "es"};
// Bare "pt" and "portugal" belong here too, since no other row covers Portuguese.
constexpr K pt_br_words[] = {"português",  "portugues",  "portuguese", "portugiesisch",
                             "portugais",  "portoghese", "portugal",   "brasil",
                             "brasileiro", "brazil",     "brazilian",  "brasilianisch",
                             "brasilien",  "brésilien",  "bresilien",  "brésil",
                             "bresil",     "brasiliano", "brasile",    "португальська",
                             "бразилія",   "pt",         "pt-br"};
// An entry may hold a space ("русский язык"), so a search that splits its input into words cannot
// match that entry whole.
constexpr K ru_words[] = {"русский", "русский язык", "russkiy", "russkij", "російська", "росія",
                          "russian", "russia",       "россия",  "rossiya", "russisch",  "russland",
                          "russe",   "russie",       "russo",   "ru"};
// Holds the country code "ua" beside the language code "uk", as either may be typed.
constexpr K uk_words[] = {
    "українська",   "українська мова", "ukrainska",  "ukrayinska", "ukrainian", "ukraine",
    "україна",      "ukrayina",        "ukrainisch", "ukrainien",  "ucraino",   "ucraina",
    "ucraniano",    "ucrania",         "ucrânia",    "украинский", "украина",   "ウクライナ語",
    "うくらいなご", "ukurainago",      "ウクライナ", "ukuraina",   "乌克兰语",  "wukelanyu",
    "乌克兰",       "wukelan",         "uk",         "ua"};
// "jp" is likewise the country code and "ja" the language code.
constexpr K ja_words[] = {"日本語",     "にほんご", "nihongo",   "japanese", "japan",
                          "японська",   "японія",   "japanisch", "japonais", "japon",
                          "giapponese", "giappone", "ja",        "jp"};
// "zh-hans" names the script and "zh-cn" the region; both lead to the one Chinese row.
constexpr K zh_words[] = {"中文",     "简体中文",   "汉语",      "zhongwen", "jiantizhongwen",
                          "hanyu",    "chinese",    "китайська", "китай",    "simplified chinese",
                          "mandarin", "chinesisch", "chinois",   "cinese",   "中国",
                          "zhongguo", "china",      "cina",      "chine",    "zh",
                          "zh-hans",  "zh-cn"};

}  // namespace

// Constant-initialised, so lookups made while other files initialise their
// statics already see every resource.
constinit const std::array<LocaleInfo, 10> LOCALES = {{
    {"en-CA", "🇨🇦", "English", en_ca_words, resources::source("en-CA")},
    {"de", "🇩🇪", "Deutsch", de_words, resources::source("de")},
    {"fr", "🇫🇷", "Français", fr_words, resources::source("fr")},
    {"it", "🇮🇹", "Italiano", it_words, resources::source("it")},
    {"es", "🇪🇸", "Español", es_words, resources::source("es")},
    {"pt-BR", "🇧🇷", "Português", pt_br_words, resources::source("pt-BR")},
    {"ru", "🇷🇺", "Русский", ru_words, resources::source("ru")},
    {"uk", "🇺🇦", "Українська", uk_words, resources::source("uk")},
    {"ja", "🇯🇵", "日本語", ja_words, resources::source("ja")},
    {"zh-Hans", "🇨🇳", "简体中文", zh_words, resources::source("zh-Hans")},
}};

}  // namespace zyv::i18n
