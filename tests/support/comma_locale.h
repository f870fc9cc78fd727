#pragma once
// A decimal-comma LC_NUMERIC for the tests of text the program reads or
// writes with a point. The program runs under the user's locale (Qt sets it
// from the environment at start-up), and the C library's number routines
// follow it; a German or French desktop turns "0.5" into 0 for strtod.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zyv::test {

namespace comma_locale_detail {

// A folder holding de_DE.UTF-8 compiled by localedef, for machines with no
// comma locale installed (containers often have only C). Made once per user
// and shared by every test process: it is compiled aside and renamed into
// place, so a process racing another never reads half a locale.
inline std::string compiled_folder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (ec) return {};
    const fs::path folder = tmp / ("zyv-comma-locale-" + std::to_string(::getuid()));
    const auto ready = [&ec](const fs::path& f) {
        return fs::exists(f / "de_DE.UTF-8" / "LC_NUMERIC", ec);
    };
    if (ready(folder)) return folder.string();
    // Compiled under a prefix of its own, so the clean-up below can never
    // take the kept folder.
    std::string scratch = (tmp / "zyv-comma-locale-scratch-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) return {};
    const std::string command =
        "localedef -c -i de_DE -f UTF-8 '" + scratch + "/de_DE.UTF-8' >/dev/null 2>&1";
    // Its status says little: -c writes the locale despite warnings.
    (void)std::system(command.c_str());
    if (ready(scratch)) fs::rename(scratch, folder, ec);
    // Only the scratch folder made above goes, and only by its own name.
    const fs::path made(scratch);
    if (made.parent_path() == tmp &&
        made.filename().string().starts_with("zyv-comma-locale-scratch-") && made != folder)
        fs::remove_all(made, ec);
    return ready(folder) ? folder.string() : std::string();
}

}  // namespace comma_locale_detail

/// LC_NUMERIC with a decimal comma for its lifetime, the one before after.
/// False when the machine has none and localedef cannot make one; the test
/// then skips.
class CommaLocale {
public:
    CommaLocale() : before_(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "ru_RU.UTF-8", "ru_RU.utf8"})
            if (use(name)) return;
        const std::string folder = comma_locale_detail::compiled_folder();
        if (folder.empty()) return;
        // glibc looks in LOCPATH at each setlocale; the loaded locale stays
        // once the variable is back.
        const char* old = std::getenv("LOCPATH");
        const std::string saved = old ? old : "";
        ::setenv("LOCPATH", folder.c_str(), 1);
        use("de_DE.UTF-8");
        if (old)
            ::setenv("LOCPATH", saved.c_str(), 1);
        else
            ::unsetenv("LOCPATH");
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, before_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    explicit operator bool() const { return !name_.empty(); }
    /// The locale in use, for failure messages.
    const std::string& name() const { return name_; }

private:
    bool use(const char* name) {
        if (!std::setlocale(LC_NUMERIC, name)) return false;
        if (std::string_view(std::localeconv()->decimal_point) != ",") {
            std::setlocale(LC_NUMERIC, before_.c_str());
            return false;
        }
        name_ = name;
        return true;
    }

    std::string before_;
    std::string name_;
};

}  // namespace zyv::test
