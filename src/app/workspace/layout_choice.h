#pragma once
// Which layout a new main window restores.

#include <cstdint>
#include <string>

namespace zyv::workspace {

struct LayoutChoice {
    enum class Kind : std::uint8_t {
        saved,  // the main window's saved dump and active layout (start-up, New Window)
        empty,  // nothing (Empty Window)
        named,  // the named layout `name` (a layout opened in a new window)
    };
    Kind kind = Kind::saved;
    std::string name;

    static LayoutChoice saved() { return {}; }
    static LayoutChoice empty() { return {Kind::empty, {}}; }
    static LayoutChoice named(std::string layout) { return {Kind::named, std::move(layout)}; }
};

}  // namespace zyv::workspace
