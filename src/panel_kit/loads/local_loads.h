#pragma once
// The network access a QML engine of the program gets: none. Texts drawn as
// rich text load the images their markup names, and a tag, a file name or a
// server's answer that slips through as markup must not make the program
// fetch an address of its author's choosing. Pictures from the web (covers,
// station icons) are fetched in C++ and reach QML as "image://" sources, and
// files and resources are read without the engine's network access, so every
// request that reaches it is refused.

class QQmlEngine;

namespace zyv::panel_kit {

/// Gives `engine` network access managers that answer every request with a
/// reply already failed with `QNetworkReply::ContentAccessDenied`, sending
/// nothing, unless it has a factory of its own. Before the engine's first
/// load; UI thread. The factory lives as long as the process.
void refuse_network_loads(QQmlEngine& engine);

}  // namespace zyv::panel_kit
