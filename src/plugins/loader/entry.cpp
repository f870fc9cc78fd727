/*
 * Picks the program to run for a plugin and vets the files its manifest names. A native entry is
 * looked up by platform key, while a script needs a search for its interpreter, and for python3
 * that search is given a check that runs the candidate. Relative paths of entries and icons alike
 * pass through resolve_plugin_file before use. Answers of the interpreter runs, refusals included,
 * sit in one process-wide map behind a mutex until it is cleared.
 */
#include "plugins/loader/entry.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/channel.h"
#include "plugins/process/pipe_threads.h"
#include "plugins/process/search_path.h"
#include "plugins/wire/text_rules.h"

extern char** environ;

namespace zyv::plugins {

namespace fs = std::filesystem;

namespace {

// Orders by program first and by arguments on a tie, as std::map needs a strict order; the same
// program with other arguments gets an answer of its own.
struct CheckKey {
    fs::path program;
    std::vector<std::string> args;
    bool operator<(const CheckKey& o) const {
        if (program != o.program) return program < o.program;
        return args < o.args;
    }
};

struct Checks {
    std::mutex mutex;
    std::map<CheckKey, bool> answers;
};

Checks& checks() {
    static Checks c;
    return c;
}

bool starts_python3(const std::string& text) { return lossy_utf8(text).starts_with("Python 3"); }

// Reads until the first result of zero or less. Bytes past the cap are still taken from the pipe
// but dropped, so a talkative child isn't stuck on a full pipe. The size is tested before a chunk
// is added, so the text can reach 65535 + 4096 = 69631 bytes.
std::string read_all(int fd, int wake_fd) {
    std::string out;
    char buf[4096];
    while (true) {
        ssize_t n = read_or_wake(fd, buf, sizeof buf, wake_fd);
        if (n <= 0) break;
        // The version line is short; a flood is not read without bound.
        if (out.size() < 65536) out.append(buf, std::size_t(n));
    }
    return out;
}

bool run_version_check(const fs::path& program, const std::vector<std::string>& args) {
    using Clock = std::chrono::steady_clock;
    // One deadline covers both the wait for output and the wait for exit: output arriving after
    // 4.2 s leaves 800 ms for the exit.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    Fd null_in(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    int out[2], err[2];
    if (!null_in || ::pipe2(out, O_CLOEXEC) != 0) return false;
    Fd out_r(out[0]), out_w(out[1]);
    if (::pipe2(err, O_CLOEXEC) != 0) return false;
    Fd err_r(err[0]), err_w(err[1]);
    std::vector<std::string> argv{program.native()};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back("--version");
    std::vector<std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
    const int fds[3] = {null_in.get(), out_w.get(), err_w.get()};
    auto child = spawn_child(argv, env, nullptr, fds, false);
    if (!child) return false;
    // The parent's copies of the write ends must go, as a pipe reports end of file only once its
    // last writer has closed; kept open, they would leave read_all waiting even after the child
    // exits.
    out_w.reset();
    err_w.reset();

    auto threads = PipeThreads::create();
    if (!threads) {
        kill_process_group(*child);
        return false;
    }
    auto [tx, rx] = base::make_channel<std::pair<std::string, std::string>>(1);
    auto o = std::make_shared<Fd>(std::move(out_r));
    auto e = std::make_shared<Fd>(std::move(err_r));
    try {
        (*threads)->start("plugin-version", [tx = std::move(tx), o, e, wake = (*threads)->wake_fd()]() mutable {
            std::string so = read_all(o->get(), wake);
            std::string se = read_all(e->get(), wake);
            o->reset();
            e->reset();
            tx.send({std::move(so), std::move(se)});
        });
    } catch (const std::system_error&) {
        kill_process_group(*child);
        return false;
    }
    auto now = Clock::now();
    auto [status, texts] = rx.recv_for(deadline > now ? deadline - now : Clock::duration::zero());
    auto give_up = [&] {
        ::kill(child->pid(), SIGKILL);
        child->reap();
        return false;
    };
    if (status != base::RecvStatus::Ok) return give_up();
    now = Clock::now();
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline > now ? deadline - now : Clock::duration::zero());
    if (!wait_exit_until(*child, left)) return give_up();
    // A missing status becomes -1, whose low seven bits aren't zero, so WIFEXITED is false and the
    // check fails. A child ended by a signal is refused the same way.
    int st = child->status().value_or(-1);
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) return false;
    // Either stream may carry the version line. The match is at the very start: "Python 3.11.4"
    // passes, while "Python 2.7" or a line printed ahead of the version doesn't.
    return starts_python3(texts->first) || starts_python3(texts->second);
}

}  // namespace

bool check_interpreter(const fs::path& program, const std::vector<std::string>& args) {
    CheckKey key{program, args};
    {
        // The lock is let go before the program runs, so a slow check doesn't hold up other
        // lookups. Two threads that miss at once both run it, and the later answer overwrites the
        // earlier.
        std::lock_guard lock(checks().mutex);
        auto it = checks().answers.find(key);
        if (it != checks().answers.end()) return it->second;
    }
    bool answer = run_version_check(program, args);
    std::lock_guard lock(checks().mutex);
    checks().answers[key] = answer;
    return answer;
}

void forget_interpreter_checks() {
    std::lock_guard lock(checks().mutex);
    checks().answers.clear();
}

// Judges the text of the path part by part before asking the disk. Empty parts are skipped, so
// "a//run" passes. Any ".." is refused, even in "a/../run", and "." is refused only as the first
// part: "./run" fails while "a/./run" passes.
base::Result<fs::path> resolve_plugin_file(const fs::path& folder, std::string_view rel, std::string_view what) {
    bool plain = !rel.empty() && rel.front() != '/';
    if (plain) {
        bool first = true;
        std::string_view rest = rel;
        while (plain && !rest.empty()) {
            std::size_t slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            if (!part.empty()) {
                if (part == ".." || (first && part == ".")) plain = false;
                first = false;
            }
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
    }
    if (!plain) return base::fail(fmt::format("{} path {} leaves the plugin folder", what, quoted_literal(rel)));
    fs::path joined = folder / std::string(rel);
    struct stat st {};
    if (::stat(joined.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return base::fail(fmt::format("{} {} is missing", what, rel));
    return joined;
}

base::Result<Command> resolve_entry_along(const fs::path& folder, const Manifest& manifest, const std::string& path_text) {
    if (const auto* builds = std::get_if<NativeBuilds>(&manifest.entry.how)) {
        auto it = builds->find(std::string(kPlatformKey));
        if (it == builds->end()) return base::fail(fmt::format("no build for {}", kPlatformKey));
        auto file = resolve_plugin_file(folder, it->second, "entry");
        if (!file) return base::fail(file.error());
        return Command{*file, {}};
    }
    const Script& script = std::get<Script>(manifest.entry.how);
    auto file = resolve_plugin_file(folder, script.path, "entry");
    if (!file) return base::fail(file.error());
    std::vector<Candidate> candidates;
    CandidateCheck check;
    // A plain python may be Python 2, so both names come with check_interpreter, python3 listed
    // first. For other interpreters the check stays empty.
    if (script.interpreter == "python3") {
        candidates = {{"python3", {}}, {"python", {}}};
        check = check_interpreter;
    } else {
        candidates = {{script.interpreter, {}}};
    }
    auto found = first_found_program(candidates, path_text, check);
    if (!found) return base::fail(fmt::format("interpreter {} not found", script.interpreter));
    Command command{found->path, found->args};
    command.args.push_back(file->native());
    return command;
}

base::Result<Command> resolve_entry(const fs::path& folder, const Manifest& manifest) {
    return resolve_entry_along(folder, manifest, plugin_search_path(folder));
}

base::Result<std::vector<std::uint8_t>> check_icon(const fs::path& folder, std::string_view icon) {
    std::string lowered(icon);
    for (char& c : lowered) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (!lowered.ends_with(".svg")) return base::fail(fmt::format("icon {} isn't an .svg file", icon));
    auto path = resolve_plugin_file(folder, icon, "icon");
    if (!path) return base::fail(path.error());
    struct stat st {};
    if (::stat(path->c_str(), &st) != 0) return base::fail(fmt::format("icon {}: {}", icon, std::strerror(errno)));
    if (std::uintmax_t(st.st_size) > kMaxIconBytes)
        return base::fail(fmt::format("icon {} is over {} KiB", icon, kMaxIconBytes / 1024));
    std::ifstream in(*path, std::ios::binary);
    if (!in) return base::fail(fmt::format("icon {}: {}", icon, std::strerror(errno)));
    // One byte more than the limit is asked for: a file that grew after stat fills all 65537 bytes
    // and is refused, while a shorter one is cut to what was read.
    std::vector<std::uint8_t> bytes(kMaxIconBytes + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(in.gcount()));
    if (bytes.size() > kMaxIconBytes) return base::fail(fmt::format("icon {} is over {} KiB", icon, kMaxIconBytes / 1024));
    // The search runs on a lower-cased copy, so "<feImage" is found as "<feimage"; the bytes
    // returned are the file's own, unchanged.
    std::string text = lossy_utf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* tag : {"<image", "<feimage", "<foreignobject"}) {
        if (text.find(tag) != std::string::npos)
            return base::fail(fmt::format("icon {} embeds an image, which an icon can't", icon));
    }
    return bytes;
}

}  // namespace zyv::plugins
