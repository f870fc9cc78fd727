#include "i18n/reason_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "i18n/locales.h"

namespace zyv::i18n {
namespace {

std::string c_text(int code) {
    return std::generic_category().message(code);
}

struct Locale {
    explicit Locale(const char* code) { select_locale(std::string(code)); }
    ~Locale() { select_locale(std::string("en-CA")); }
};

TEST(ReasonText, OurOwnWordsAndTheSystemsReadInTheLanguage) {
    struct Case {
        const char* locale;
        std::string reason;
        std::string shown;
    };
    const Case cases[] = {
        {"de", "no connection", "keine Verbindung"},
        {"fr", "no connection", "pas de connexion"},
        {"en-CA", "no connection", "no connection"},
        {"de", "service returned 404", "der Dienst antwortete mit 404"},
        {"de", "server returned 503", "der Server antwortete mit 503"},
        {"de", "Too Many Redirects", "zu viele Weiterleitungen"},
        {"de", "no usable trash", "kein nutzbarer Papierkorb"},
        {"it", "there's nothing left to measure", "non è rimasto nulla da misurare"},
        {"de", "the request was cut short: a command is waiting",
         "die Anfrage wurde abgebrochen, weil ein Befehl wartet"},
        // A request's full description: the address kept, the kind in our
        // words, the client's own English detail left to the log.
        {"de", "https://api.example.org/search: Dns Failed: Could not resolve host: x",
         "https://api.example.org/search: der Rechnername wurde nicht gefunden"},
        {"fr", "Connection Failed: Couldn't connect to server",
         "la connexion n'a pas pu être établie"},
        {"de", "Network Error", "die Verbindung ist abgebrochen"},
        {"de", "a Network Errors list", "a Network Errors list"},
        // A system message whole, and at the end of a step or a path.
        {"de", c_text(EPERM), "Vorgang nicht erlaubt"},
        {"de", "rename over original: " + c_text(EPERM),
         "rename over original: Vorgang nicht erlaubt"},
        {"de", "/music/a.flac: " + c_text(EACCES), "/music/a.flac: keine Berechtigung"},
        {"de", c_text(ENOSPC), "kein Platz mehr auf dem Datenträger"},
        {"ru", c_text(EROFS), "диск только для чтения"},
        {"en-CA", "rename over original: " + c_text(EPERM),
         "rename over original: " + c_text(EPERM)},
        // What is not ours stays as it came: a status that is not a number,
        // a system message inside a sentence, a text of someone else's.
        {"de", "service returned soon", "service returned soon"},
        {"de", c_text(EPERM) + " while saving", c_text(EPERM) + " while saving"},
        {"de", "Invalid API key", "Invalid API key"},
        {"de", "", ""},
    };
    for (const auto& c : cases) {
        Locale locale(c.locale);
        EXPECT_EQ(reason_text(c.reason), c.shown) << c.locale << ": " << c.reason;
    }
}

TEST(ReasonText, SystemErrorsHaveOurShortTextsAndTheCLibrarysAsAFallback) {
    Locale locale("de");
    EXPECT_EQ(system_error_text(EEXIST), "existiert bereits");
    EXPECT_EQ(system_error_text(EISDIR), "ist ein Ordner");
    EXPECT_EQ(system_error_text(ENOTDIR), "ein Teil des Pfads ist kein Ordner");
    EXPECT_EQ(system_error_text(EIO), "Ein-/Ausgabefehler");
    EXPECT_EQ(system_error_text(ENOENT), "Datei oder Ordner nicht gefunden");
    EXPECT_EQ(system_error_text(ECONNREFUSED), "Verbindung abgelehnt");
    // An error of its own kind keeps the library's words.
    EXPECT_EQ(system_error_text(EDOM), c_text(EDOM));
    EXPECT_EQ(system_error_text(std::error_code(EACCES, std::generic_category())),
              "keine Berechtigung");
    EXPECT_EQ(system_error_text(std::error_code(ETIMEDOUT, std::system_category())),
              "Zeitüberschreitung der Verbindung");
    const std::error_code foreign = std::make_error_code(std::io_errc::stream);
    EXPECT_EQ(system_error_text(foreign), foreign.message());
}

}  // namespace
}  // namespace zyv::i18n
