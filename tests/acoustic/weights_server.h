/*
 * Writes a file of fixed pseudo-random bytes, starts a Python server on it in a child process and
 * hands out what a download test needs: URLs, a catalogue entry with digest and size, and the
 * bytes to compare. The constructor blocks until the child has printed its port or closed its
 * output, so the URLs can be used as soon as it returns. The destructor ends the child and reaps
 * it.
 */
#pragma once
// The weights server of the download tests (weights_server.py) as a child
// process on 127.0.0.1 for the life of the object, with its synthetic file.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "acoustic/models.h"
#include "playback/audio_fixtures.h"

namespace zyv::acoustic::testing {

class WeightsServer {
public:
    explicit WeightsServer(const std::filesystem::path& folder, std::size_t size = 300000)
        : file_(folder / "served.bin") {
        // The fixed seed gives the same bytes in each run. The temporary stream closes at the end
        // of its statement, so the file is complete before the child starts.
        std::mt19937 gen(11);
        data_.resize(size);
        for (auto& b : data_) b = char(gen() & 0xff);
        std::ofstream(file_, std::ios::binary).write(data_.data(), std::streamsize(size));
        int out[2];
        EXPECT_EQ(::pipe(out), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            const std::string script =
                std::string(ZYV_SOURCE_DIR) + "/tests/acoustic/weights_server.py";
            ::execl("/usr/bin/python3", "python3", script.c_str(), file_.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(out[1]);
        // The write end is closed above, so a child that dies before printing a port ends this
        // read without a match instead of blocking it, and port_ becomes 0.
        FILE* f = ::fdopen(out[0], "r");
        if (!f || std::fscanf(f, "%d", &port_) != 1) port_ = 0;
        if (f) std::fclose(f);
        EXPECT_GT(port_, 0) << "the weights server did not start";
    }
    ~WeightsServer() {
        // A failed fork leaves -1 here, and kill with -1 would signal every process this one may
        // signal.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    std::string url(const std::string& route) const {
        return "http://127.0.0.1:" + std::to_string(port_) + route;
    }
    /// A catalogue entry for the served file fetched from `route`.
    CatalogModel model(const std::string& route) const {
        CatalogModel m;
        m.id = "test-net";
        m.name = "Test network";
        m.dim = 512;
        m.weights = ModelWeights{url(route), "test-net.safetensors", digest(file_), data_.size()};
        return m;
    }
    static std::string digest(const std::filesystem::path& p) {
        return playback::testing::run_shell("sha256sum '" + p.string() + "'").substr(0, 64);
    }
    const std::string& data() const { return data_; }
    const std::filesystem::path& file() const { return file_; }
    int port() const { return port_; }

private:
    std::filesystem::path file_;
    std::string data_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace zyv::acoustic::testing
