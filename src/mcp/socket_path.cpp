#include "mcp/socket_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zyv::mcp {
namespace {

constexpr std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

void sip_round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
    v0 += v1;
    v1 = rotl(v1, 13);
    v1 ^= v0;
    v0 = rotl(v0, 32);
    v2 += v3;
    v3 = rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotl(v1, 17);
    v1 ^= v2;
    v2 = rotl(v2, 32);
}

bool absolute(const std::optional<std::string>& s) { return s && !s->empty() && (*s)[0] == '/'; }

std::string join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out.push_back('/');
    out.append(name);
    return out;
}

// sun_path holds 108 bytes; the rule keeps path length + 9 within that.
bool fits(const std::string& path) { return path.size() + 9 <= 108; }

std::optional<std::string> env_text(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

}  // namespace

SipHash13::SipHash13()
    : v0_(0x736f6d6570736575ULL), v1_(0x646f72616e646f6dULL), v2_(0x6c7967656e657261ULL),
      v3_(0x7465646279746573ULL) {}

void SipHash13::compress(std::uint64_t m) {
    v3_ ^= m;
    sip_round(v0_, v1_, v2_, v3_);
    v0_ ^= m;
}

void SipHash13::write(std::string_view bytes) {
    for (char c : bytes) {
        tail_ |= static_cast<std::uint64_t>(static_cast<unsigned char>(c)) << (8 * ntail_);
        if (++ntail_ == 8) {
            compress(tail_);
            tail_ = 0;
            ntail_ = 0;
        }
    }
    length_ += bytes.size();
}

std::uint64_t SipHash13::finish() const {
    std::uint64_t v0 = v0_, v1 = v1_, v2 = v2_, v3 = v3_;
    std::uint64_t b = (length_ << 56) | tail_;
    v3 ^= b;
    sip_round(v0, v1, v2, v3);
    v0 ^= b;
    v2 ^= 0xff;
    for (int i = 0; i < 3; ++i) sip_round(v0, v1, v2, v3);
    return v0 ^ v1 ^ v2 ^ v3;
}

std::uint64_t data_folder_hash(std::string_view path) {
    SipHash13 h;
    std::uint64_t count = 0;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(pos, end - pos);
        if (!part.empty() && !(part == "." && pos > 0)) {
            h.write(part);
            count += part.size();
            count = (count >> 2) | (count << 62);
        }
        pos = end + 1;
    }
    char le[8];
    for (int i = 0; i < 8; ++i) le[i] = static_cast<char>(count >> (8 * i));
    h.write(std::string_view(le, 8));
    return h.finish();
}

FolderEnv FolderEnv::from_process() {
    FolderEnv env;
    env.runtime_dir = env_text("XDG_RUNTIME_DIR");
    env.cache_home = env_text("XDG_CACHE_HOME");
    env.data_home = env_text("XDG_DATA_HOME");
    env.home = env_text("HOME");
    if (!env.home || env.home->empty()) {
        env.home.reset();
        std::vector<char> buf(16384);
        passwd pw{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
            found->pw_dir[0] != '\0')
            env.home = std::string(found->pw_dir);
    }
    return env;
}

std::string ipc_socket_path(std::string_view data_folder, const FolderEnv& env) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(data_folder_hash(data_folder)));
    std::string name = std::string("zyv-ipc-") + digits + ".sock";
    if (absolute(env.runtime_dir)) return join(*env.runtime_dir, name);
    std::string in_data = join(data_folder, name);
    if (fits(in_data)) return in_data;
    std::optional<std::string> cache;
    if (absolute(env.cache_home)) {
        cache = *env.cache_home;
    } else if (env.home) {
        cache = join(*env.home, ".cache");
    }
    if (cache) {
        std::string in_cache = join(join(*cache, "zyv"), name);
        if (fits(in_cache)) return in_cache;
    }
    return in_data;
}

std::string default_data_dir(const FolderEnv& env) {
    if (absolute(env.data_home)) return join(*env.data_home, "zyv");
    if (env.home) return join(join(*env.home, ".local/share"), "zyv");
    return "./zyv";
}

}  // namespace zyv::mcp
