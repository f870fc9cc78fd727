#pragma once
// What the program and its KWin script say to each other: placement commands
// going out as one JSON array per `Next` answer, frame reports coming back
// through `Frame`. Pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::integrations::kwin {

/// One request for the script. Absent members are left out of the JSON.
struct KwinCommand {
    enum class Op { Bind, Place };
    Op op = Op::Place;
    std::string tag;  // binds only: the text the script looks for in window titles
    std::string key;  // the window's name in later commands and reports
    // KWin logical pixels: x, y the frame's top-left corner, w, h the client size.
    std::optional<float> x, y, w, h;
    std::optional<bool> above;  // keep the window above others

    friend bool operator==(const KwinCommand&, const KwinCommand&) = default;
};

/// One frame report of the script.
struct Frame {
    std::string key;
    float x = 0;
    float y = 0;
    bool above = false;

    friend bool operator==(const Frame&, const Frame&) = default;
};

/// A 32-bit float as JSON: the shortest text that reads back as the same float,
/// whole numbers with ".0"; "null" when not finite.
std::string json_float(float value);

/// The command as one compact JSON object, members in the order
/// op, tag (binds), key, x, y, w, h, above.
std::string command_json(const KwinCommand& command);

/// The commands as one compact JSON array, in order.
std::string commands_json(const std::vector<KwinCommand>& commands);

/// Reads one frame report: an object with `key` (string), `x`, `y` (numbers)
/// and `above` (bool), each exactly once; other members are ignored and only
/// white space may follow. The error carries the reader's message.
base::Result<Frame> parse_frame(std::string_view text);

/// A window key as an unsigned 64-bit decimal: digits with an optional leading
/// "+", nothing else, no overflow.
std::optional<unsigned long long> parse_key(std::string_view text);

}  // namespace zyv::integrations::kwin
