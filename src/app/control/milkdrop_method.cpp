/*
 * Finds the MilkDrop panel of a workspace window and carries out one operation on it.
 * milkdrop_frame_command does the lookup and hands the panel and the unchanged parameters to
 * milkdrop_panel_command, which acts on "op" and answers with the panel's state, or with an
 * encoded image for "frame".
 */
#include "app/control/milkdrop_method.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/control/debug_methods.h"
#include "app/workspace/workspace.h"
#include "base/base64.h"
#include "dock/tree/dock_area.h"
#include "ipc/method_table.h"
#include "milkdrop/png_write.h"
#include "panels/milkdrop/milkdrop_panel.h"

namespace zyv::control {

namespace {

using ipc::Json;
namespace fs = std::filesystem;

// A JSON integer that is not negative, whether read as signed or unsigned.
std::optional<std::uint64_t> window_param(const Json& params) {
    if (!params.is_object()) return std::nullopt;
    auto it = params.find("window");
    if (it == params.end()) return std::nullopt;
    // Tested before the signed case, where a value of 2^63 or more would turn negative. A nullopt
    // result leaves the choice to front_workspace_window, so "window": -1 acts like a missing one.
    if (it->is_number_unsigned()) return it->get<std::uint64_t>();
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0) return std::uint64_t(it->get<std::int64_t>());
    return std::nullopt;
}

std::string in_quotes(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

ipc::IpcAnswer frame_record(panels::milkdrop::MilkdropPanel& panel) {
    auto frame = panel.milkdrop_latest_frame();
    // Before the first rendered frame there is nothing to encode, which is answered as an error
    // and not as an empty image.
    if (!frame || !frame->pixels) return ipc::answer_error(ipc::app_error("no frame rendered yet"));
    auto png = zyv::milkdrop::encode_opaque_png(*frame->pixels, frame->width, frame->height);
    if (!png) return ipc::answer_error(ipc::app_error(png.error().message));
    Json answer = Json::object();
    answer["width"] = frame->width;
    answer["height"] = frame->height;
    answer["seq"] = frame->seq;
    answer["mime"] = "image/png";
    answer["data_base64"] = base::base64_encode(std::string_view(*png));
    return answer;
}

}  // namespace

ipc::IpcAnswer milkdrop_panel_command(panels::milkdrop::MilkdropPanel& panel, const Json& params) {
    // Only a missing or non-text "op" falls back to status; an unknown word is refused further
    // down.
    std::string op = "status";
    if (auto text = ipc::read_text_param(params, "op")) op = std::string(*text);
    if (op == "load") {
        auto path = ipc::read_text_param(params, "path");
        if (!path) return ipc::answer_error(ipc::invalid_params("load takes {\"path\": \"..\"}"));
        const fs::path file{std::string(*path)};
        // With the error_code a path that can't be examined is refused like a missing file instead
        // of throwing, and the panel keeps its preset.
        std::error_code ec;
        if (!fs::is_regular_file(file, ec))
            return ipc::answer_error(ipc::app_error(fmt::format("no preset file at {}", file.string())));
        panel.show_preset(file);
    } else if (op == "lock") {
        const auto it = params.is_object() ? params.find("on") : params.end();
        // The tests run left to right, so the iterator is read only once it is known to point at a
        // member. Only a JSON boolean passes: 1 or "true" is refused.
        if (!params.is_object() || it == params.end() || !it->is_boolean())
            return ipc::answer_error(ipc::invalid_params("lock takes {\"on\": true|false}"));
        panel.set_lock(it->get<bool>());
    } else if (op == "next") {
        panel.milkdrop_next_preset();
    } else if (op == "prev") {
        panel.milkdrop_previous_preset();
    } else if (op == "rescan") {
        panel.rescan_presets();
    } else if (op == "frame") {
        // Returns at once, as the image record takes the place of the state record.
        return frame_record(panel);
    } else if (op != "status") {
        return ipc::answer_error(ipc::invalid_params(
            fmt::format("unknown op {}: status, load, lock, rescan, next, prev, or frame", in_quotes(op))));
    }
    // Read after the operation, so the answer to "lock" or "next" comes from the panel as it is
    // after the call.
    auto snapshot = panels::milkdrop::snapshot_to_json(panel.status_snapshot());
    if (!snapshot) return ipc::answer_error(ipc::app_error(snapshot.error().message));
    return *snapshot;
}

ipc::IpcAnswer milkdrop_frame_command(const Json& params) {
    auto front = front_workspace_window(window_param(params));
    if (!front) return ipc::answer_error(front.error());
    const auto& area = (*front)->dock_area();
    // A window without a dock area, an area without such a panel and a panel of another type all
    // leave the pointer null and share one error. The shared pointer keeps the panel alive while
    // the command runs.
    auto found = area ? area->find_panel("milkdrop") : std::nullopt;
    auto panel = found ? std::dynamic_pointer_cast<panels::milkdrop::MilkdropPanel>(found->second) : nullptr;
    if (!panel) return ipc::answer_error(ipc::app_error("no Milkdrop panel in the front workspace"));
    return milkdrop_panel_command(*panel, params);
}

}  // namespace zyv::control
