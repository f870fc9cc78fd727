#pragma once
// The saved form of a FilterSet, as panel configurations and smart playlist
// definitions keep it: {"fields": [[name, [values…]], …], "ids": null | [id…]}.

#include <string_view>

#include "base/result.h"
#include "core/json/json.h"
#include "core/json/json_in.h"
#include "library/projection/filter_set.h"

namespace zyv::library {

/// The saved form; ids are written in ascending order.
core::Json filter_set_to_json(const FilterSet& filter);

/// Reads the object form or the two-element array form. A repeated key is an
/// error; other keys are skipped.
base::Result<FilterSet> read_filter_set(const core::JsonIn& in);

/// Parses text and reads it, with error positions.
base::Result<FilterSet> filter_set_from_text(std::string_view text);

}  // namespace zyv::library
