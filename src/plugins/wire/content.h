#pragma once
// Single-item answers of a source plugin (link, lyrics, cover, flags), the
// answers of actions and jobs, and the checks of a stream's open answer.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"

namespace zyv::plugins {

inline constexpr std::size_t kLyricsLimit = 262144;

/// Item key (a node's id or a track's key) to that row's flags.
using FlagMap = std::map<std::string, std::vector<std::string>>;

struct Link {
    std::string url;
    ZYV_RECORD(Link)
};

struct LyricsAnswer {
    std::string text;
    bool synced = false;
    ZYV_RECORD(LyricsAnswer)
};

struct Cover {
    std::string mime;
    std::string data;  // standard Base64, padded
    ZYV_RECORD(Cover)
};

struct FlagsAnswer {
    FlagMap flags;
    ZYV_RECORD(FlagsAnswer)
};

struct ActionAnswer {
    std::optional<std::string> job;
    std::string message;
    std::optional<std::string> link;
    std::optional<std::string> reveal;
    FlagMap flags;
    ZYV_RECORD(ActionAnswer)
};

struct JobState {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    std::string text;
    bool finished = false;
    std::optional<std::string> error;
    std::string message;
    std::optional<std::string> link;
    std::optional<std::string> reveal;
    FlagMap flags;
    ZYV_RECORD(JobState)
};

/// How an action or a job ended, as the service keeps it.
struct Outcome {
    std::string message;
    std::optional<std::string> link;
    std::optional<std::string> reveal;
    bool operator==(const Outcome&) const = default;
};

struct Open;

base::Result<Link> decode_link(const core::Json& result);
base::Result<LyricsAnswer> decode_lyrics(const core::Json& result);
base::Result<Cover> decode_cover(const core::Json& result);
base::Result<FlagsAnswer> decode_flags_answer(const core::Json& result);
base::Result<ActionAnswer> decode_action_answer(const core::Json& result);
base::Result<JobState> decode_job_state(const core::Json& result);

/// The picture bytes, or "cover data is not base64: {}".
base::Result<std::vector<std::uint8_t>> decode_cover_data(const Cover& cover);

base::Result<> validate_link(const Link& link);
base::Result<> validate_lyrics(const LyricsAnswer& lyrics);
base::Result<> validate_cover(const Cover& cover);
base::Result<> validate_flag_map(const FlagMap& flags);
base::Result<> validate_flags_answer(const FlagsAnswer& answer);
base::Result<> validate_outcome(const Outcome& outcome);
base::Result<> validate_action_answer(const ActionAnswer& answer);
base::Result<> validate_job_state(const JobState& state);
base::Result<> validate_open(const Open& open);

Outcome action_outcome(const ActionAnswer& answer);
Outcome job_outcome(const JobState& state);

}  // namespace zyv::plugins
