#pragma once
// A file the tag writer could not write, kept as the writer gave it so the
// windows that show it word it when read: a language switched while one is
// open reaches it, and the system's reason stays as it came.

#include <string>

namespace zyv::tags::editor {

struct WriteFailure {
    std::string name;   // the file as its window names it
    std::string error;  // the writer's own words
    /// "name: " and the failure in the active language.
    std::string text() const;
};

}  // namespace zyv::tags::editor
