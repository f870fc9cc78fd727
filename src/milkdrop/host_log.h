#pragma once
// A host's log, carried on its standard error: its own records travel as
// marked lines and are logged again in zyv at their level and target; any
// other line is the engine talking (this engine version prints instead of
// calling back) and is logged as "projectm: …". Owner's relay thread.

#include <string>
#include <string_view>

#include "base/log.h"

namespace zyv::milkdrop {

/// The marked line the host writes for one of its records (ends in '\n').
std::string host_log_line(const base::LogRecord& record);

class HostLog {
public:
    void feed(std::string_view bytes);
    /// A last line without its newline.
    void finish();

private:
    void line(std::string_view text);
    std::string partial_;
};

}  // namespace zyv::milkdrop
