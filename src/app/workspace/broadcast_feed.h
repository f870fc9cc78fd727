#pragma once
// Re-broadcasting to an Icecast server as the settings say, and keeping the
// stream's title in step with what plays. UI thread.

#include <functional>
#include <optional>
#include <string>

#include "app/workspace/window_title.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::workspace {

/// The stored broadcast settings, read afresh, handed to the broadcaster
/// when switched on, else nothing (a running broadcast stops either way).
void apply_broadcast_settings();

/// The stream title of an audible entry: "artist - title" with both, the
/// title alone without an artist, else the file name of `path` without its
/// extension (empty when the path names no file).
std::string broadcast_title(const std::optional<TitleRecord>& record, const std::string& path);

/// Follows the context's player for its life: each change of the audible
/// entry or its tags gives `send` the entry's title, unless it is the text
/// `send` was given last.
void follow_broadcast_title(const panel_api::PanelContext& context,
                            std::function<void(std::string)> send);

/// Applies the settings, then follows the player for the life of the
/// process, giving the broadcaster each new title. Once, with the process's
/// services.
void start_broadcast_with_title_feed(const panel_api::PanelContext& context);

}  // namespace zyv::workspace
