#pragma once
// The request entry's own methods: library search and artwork run off the UI
// thread and answer through the request's Replier; the plugin methods hand
// their request to the plugin service (plugin_methods.h).

#include <QPointer>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/control/app_services.h"
#include "app/control/request_entry.h"
#include "library/projection/projection.h"

namespace zyv::control {

class LibraryEntry final : public EntryMethods {
public:
    /// `ui` is the UI-thread object search answers are built on.
    LibraryEntry(AppServices services, QObject* ui) : services_(std::move(services)), ui_(ui) {}
    void library_search(ipc::AppRequest request) override;
    void library_artwork(ipc::AppRequest request) override;
    void plugins_browse(ipc::AppRequest request) override;
    void plugins_search(ipc::AppRequest request) override;
    void plugins_action(ipc::AppRequest request) override;

private:
    AppServices services_;
    QPointer<QObject> ui_;
};

/// The search hit object of one projection row; the playable item comes from
/// the catalogue (all four item keys null when it has none).
ipc::Json search_hit_object(const library::Projection& projection, library::RowIndex row,
                            services::Library* library);

/// "image/png", "image/jpeg", "image/gif", "image/bmp" or "image/webp" from the
/// first bytes; none otherwise.
std::optional<std::string> image_mime_type(std::span<const std::uint8_t> bytes);

}  // namespace zyv::control
