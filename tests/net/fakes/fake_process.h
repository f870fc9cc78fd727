#pragma once
// Starts one of the python fakes of tests/net/fakes on 127.0.0.1 and stops it
// at the end of the test. The fake prints its port, records each request it
// receives as a JSON line in a log file of its own, and takes cues (what to
// answer next) as a JSON object posted to /__cue.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "http/curl/client.h"
#include "support/scratch_folder.h"

extern char** environ;

namespace zyv::testing::fakes {

inline std::filesystem::path fakes_dir() {
    return std::filesystem::path(ZYV_SOURCE_DIR) / "tests/net/fakes";
}

/// One request as the fake saw it.
struct SeenRequest {
    std::string method, path, raw_query, body;
    std::vector<std::pair<std::string, std::string>> query;    // decoded, in order
    std::vector<std::pair<std::string, std::string>> headers;  // as sent
    int status = 0;                                            // what the fake answered
    double at = 0;                                             // the fake's monotonic seconds
    std::string header(std::string_view name) const {
        for (const auto& [k, v] : headers) {
            if (k.size() != name.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < k.size(); ++i)
                if (std::tolower(static_cast<unsigned char>(k[i])) !=
                    std::tolower(static_cast<unsigned char>(name[i])))
                    same = false;
            if (same) return v;
        }
        return {};
    }
    /// The value of a query (or form) pair; empty when absent.
    static std::string pair_value(const std::vector<std::pair<std::string, std::string>>& pairs,
                                  std::string_view name) {
        for (const auto& [k, v] : pairs)
            if (k == name) return v;
        return {};
    }
};

class FakeProcess {
public:
    /// `script` is a file name in tests/net/fakes; `extra` are further
    /// arguments (--cert, --option name=value).
    explicit FakeProcess(const std::string& script, std::vector<std::string> extra = {},
                         double lifetime = 120) {
        if (dir_.path().empty()) throw std::runtime_error("no folder for the fake");
        log_ = dir_ / "requests.jsonl";
        std::ofstream(log_).flush();
        int out_pipe[2];
        int in_pipe[2];
        if (::pipe(out_pipe) != 0 || ::pipe(in_pipe) != 0) throw std::runtime_error("pipe");
        std::vector<std::string> args = {"python3",    (fakes_dir() / script).string(),
                                         "--log",      log_.string(),
                                         "--lifetime", std::to_string(lifetime)};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
        posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
        posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
        posix_spawn_file_actions_addclose(&actions, in_pipe[1]);
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start python3");
        posix_spawn_file_actions_destroy(&actions);
        ::close(out_pipe[1]);
        ::close(in_pipe[0]);
        stdin_fd_ = in_pipe[1];
        std::string line;
        char c;
        while (::read(out_pipe[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(out_pipe[0]);
        if (!line.starts_with("PORT ")) throw std::runtime_error("the fake did not start: " + line);
        port_ = std::stoi(line.substr(5));
    }
    ~FakeProcess() {
        ::close(stdin_fd_);
        if (pid_ > 0) ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    FakeProcess(const FakeProcess&) = delete;
    FakeProcess& operator=(const FakeProcess&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// Replaces the fake's cue.
    void cue(const nlohmann::json& value, const std::string& scheme = "http") const {
        http::curl::Request r;
        r.method = http::curl::Method::post;
        r.url = url("/__cue", scheme);
        r.body = value.is_null() ? std::string("{}") : value.dump();
        r.headers = {{"Content-Type", "application/json"}};
        auto got = http::curl::fetch(http::curl::agent_config(), r, 1024);
        if (!got || got->response.status != 204) throw std::runtime_error("the fake took no cue");
    }

    /// Every request recorded so far (cues excluded), but those a pacing
    /// fake refused (503) as too soon after the one before: on a loaded
    /// machine a well-paced request whose predecessor was held up on its way
    /// arrives so, and the client's asking again is the service's own path.
    /// For tests whose cues answer 503 themselves, requests() counts all.
    std::vector<SeenRequest> answered_requests() const {
        auto out = requests();
        std::erase_if(out, [](const SeenRequest& r) { return r.status == 503; });
        return out;
    }

    /// Every request recorded so far (cues excluded).
    std::vector<SeenRequest> requests() const {
        std::vector<SeenRequest> out;
        std::ifstream in(log_);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded()) continue;  // a line being written
            SeenRequest r;
            r.method = j.value("method", "");
            r.path = j.value("path", "");
            r.raw_query = j.value("raw_query", "");
            r.body = j.value("body", "");
            r.status = j.value("status", 0);
            r.at = j.value("at", 0.0);
            for (const auto& p : j["query"])
                r.query.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
            for (const auto& h : j["headers"])
                r.headers.emplace_back(h[0].get<std::string>(), h[1].get<std::string>());
            out.push_back(std::move(r));
        }
        return out;
    }

    /// Waits (at most `limit`) until `count` requests were recorded.
    std::vector<SeenRequest> wait_for(
        std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (true) {
            auto seen = requests();
            if (seen.size() >= count || std::chrono::steady_clock::now() > end) return seen;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    zyv::test::ScratchFolder dir_{"zyv-fake-"};
    std::filesystem::path log_;
    pid_t pid_ = -1;
    int stdin_fd_ = -1;
    int port_ = 0;
};

/// Runs a program with an argument vector and waits for it; its exit status.
inline int run_program(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A self-signed certificate for 127.0.0.1, made with `openssl req` in a
/// folder of its own that goes with the object.
class TestCertificate {
public:
    TestCertificate() {
        if (dir_.path().empty()) throw std::runtime_error("no folder for the certificate");
        cert_ = dir_ / "cert.pem";
        key_ = dir_ / "key.pem";
        if (run_program({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                         "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                         "-keyout", key_.string(), "-out", cert_.string()}) != 0)
            throw std::runtime_error("openssl req failed");
    }
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;
    const std::filesystem::path& cert() const { return cert_; }
    const std::filesystem::path& key() const { return key_; }
    /// The fake's arguments that make it serve HTTPS with this certificate.
    std::vector<std::string> fake_args() const {
        return {"--cert", cert_.string(), "--key", key_.string()};
    }

private:
    zyv::test::ScratchFolder dir_{"zyv-cert-"};
    std::filesystem::path cert_, key_;
};

}  // namespace zyv::testing::fakes
