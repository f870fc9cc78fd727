/*
 * Names the output panel's saved fields in one table and reads its configuration through the
 * generic JSON codec.
 */
#include "panels/output/output_config.h"

namespace zyv::panels::output {

const core::Fields<OutputConfig>& OutputConfig::fields() {
    using R = OutputConfig;
    // The strings are the saved keys: renaming one disconnects values already stored under it.
    static const core::Fields<R> f = {
        core::field("detail", &R::detail),
        core::field("device", &R::device),
        core::field("source_rate", &R::source_rate),
    };
    return f;
}

base::Result<OutputConfig> output_config_from_json(const core::Json& value) {
    return core::config_from_json<OutputConfig>(value);
}

}  // namespace zyv::panels::output
