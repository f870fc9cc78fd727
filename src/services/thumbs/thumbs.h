#pragma once
// Decoded cover thumbnails by file path, for views that show many small
// covers (group heads, cover cells). A miss starts one background load of
// the thumbnail from thumbs.db (made there when missing) and answers none;
// `changed` tells the views to render again once it is in. UI thread.

#include <QImage>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "library/thumbs/thumb_store.h"

namespace zyv::services {

using SharedThumb = std::shared_ptr<const QImage>;

class Thumbs : public QObject {
    Q_OBJECT
public:
    /// Without a store every answer is none and nothing is loaded.
    explicit Thumbs(std::optional<library::ThumbStore> store, QObject* parent = nullptr);

    /// The thumbnail of `path` when it is ready (its use stamp refreshed);
    /// otherwise none, and a load is started unless one is running or the
    /// file has none.
    SharedThumb thumbs_image(const std::string& path);

Q_SIGNALS:
    void changed();

private:
    struct Entry {
        SharedThumb image;  // null: the file has no thumbnail
        std::chrono::steady_clock::time_point used;
    };
    void loaded(const std::string& path, SharedThumb image);

    std::optional<library::ThumbStore> store_;
    std::unordered_map<std::string, Entry> ready_;
    std::unordered_set<std::string> loading_;
};

/// The process's cache, for tests and for the context's handle.
SharedThumb thumbs_image(Thumbs* thumbs, const std::string& path);

}  // namespace zyv::services
