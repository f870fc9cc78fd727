#pragma once
// The request entry's own methods: library search and artwork run off the UI
// thread and answer from there through the request's Replier; the plugin
// methods hand their request to the plugin service (plugin_methods.h).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/control/app_services.h"
#include "app/control/request_entry.h"
#include "library/projection/projection.h"
#include "library/sqlite/connection.h"

namespace zyv::control {

class LibraryEntry final : public EntryMethods {
public:
    explicit LibraryEntry(AppServices services) : services_(std::move(services)) {}
    void library_search(ipc::AppRequest request) override;
    void library_artwork(ipc::AppRequest request) override;
    void plugins_browse(ipc::AppRequest request) override;
    void plugins_search(ipc::AppRequest request) override;
    void plugins_action(ipc::AppRequest request) override;

private:
    AppServices services_;
};

/// The search hit object of one projection row; the playable item is read
/// from the catalogue's file through `store` (all four item keys null when it
/// has none, or without a store).
ipc::Json search_hit_object(const library::Projection& projection, library::RowIndex row,
                            library::sqlite::Connection* store);

/// "image/png", "image/jpeg", "image/gif", "image/bmp" or "image/webp" from the
/// first bytes; none otherwise.
std::optional<std::string> image_mime_type(std::span<const std::uint8_t> bytes);

}  // namespace zyv::control
