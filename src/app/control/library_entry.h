#pragma once
// The request entry's own methods: library search and artwork run off the UI
// thread and answer from there through the request's Replier; the plugin
// methods hand their request to the plugin service (plugin_methods.h).

#include <cstdint>
#include <filesystem>
#include <memory>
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
    /// Searches read the catalogue's shelf: any thread may call them.
    explicit LibraryEntry(AppServices services);
    void library_search(ipc::AppRequest request) override;
    void library_artwork(ipc::AppRequest request) override;
    void plugins_browse(ipc::AppRequest request) override;
    void plugins_search(ipc::AppRequest request) override;
    void plugins_action(ipc::AppRequest request) override;
    bool searches_anywhere() const override { return true; }

private:
    AppServices services_;
    std::shared_ptr<const services::Library::Shelf> shelf_;  // none without a catalogue
    std::filesystem::path db_;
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
