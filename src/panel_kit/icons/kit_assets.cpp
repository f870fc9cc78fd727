/*
 * Serves assets from the program's Qt resources under one fixed root, behind design's fallback
 * interface. load_asset() hands the single KitAssets object to design::asset_load, and that object
 * keeps no state, so each call opens or walks the resources afresh.
 */
#include "panel_kit/icons/kit_assets.h"

#include <QDirIterator>
#include <QFile>

namespace zyv::panel_kit {
namespace {

constexpr std::string_view kRoot = ":/zyv/kit/";

class KitAssets final : public design::AssetFallback {
public:
    base::Result<std::optional<design::AssetData>> load(std::string_view path) const override {
        QFile file(QString::fromUtf8(kRoot.data(), qsizetype(kRoot.size())) +
                   QString::fromUtf8(path.data(), qsizetype(path.size())));
        // Absence is an empty optional, not an error; the error is kept for a file that exists but
        // does not open.
        if (!file.exists()) return std::optional<design::AssetData>();
        if (!file.open(QIODevice::ReadOnly))
            return base::fail(base::Error("could not read the kit's asset " + std::string(path)));
        const QByteArray bytes = file.readAll();
        design::AssetData data;
        data.is_owned = true;
        data.owned.assign(bytes.begin(), bytes.end());
        return std::optional<design::AssetData>(std::move(data));
    }

    base::Result<std::vector<std::string>> list(std::string_view prefix) const override {
        std::vector<std::string> out;
        const QString root = QString::fromUtf8(kRoot.data(), qsizetype(kRoot.size()));
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Without the root a name has the form load() takes: ":/zyv/kit/icons/close.svg" is
            // listed as "icons/close.svg".
            const std::string path = it.next().mid(root.size()).toStdString();
            if (path.starts_with(prefix)) out.push_back(path);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace

const design::AssetFallback& kit_assets() {
    static const KitAssets assets;
    return assets;
}

base::Result<std::optional<design::AssetData>> load_asset(std::string_view path) {
    return design::asset_load(path, &kit_assets());
}

}  // namespace zyv::panel_kit
