// A file dialog's list over a folder of 21,000 entries (as /tmp can hold)
// that changes several times a second: the folder model reads it again and
// says every row went and came back; the steady listing tells the list the
// one entry that came or went. The figure is the median time of one new
// reading on the UI thread; the reference is one 16 ms frame.

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "panel_api/windows/steady_listing.h"

namespace {

// The roles and the way of telling a new reading of Qt's folder model.
class FolderModel final : public QAbstractListModel {
public:
    enum Role { name = Qt::UserRole + 1, path, url, base, suffix, size, modified, accessed, dir };
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(names_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const QString& n = names_.at(std::size_t(index.row()));
        const QString p = QStringLiteral("/tmp/") + n;
        switch (role) {
            case name: return n;
            case path: return p;
            case url: return QUrl::fromLocalFile(p);
            case base: return n.section(u'.', 0, 0);
            case suffix: return n.section(u'.', -1);
            case size: return qint64(n.size() * 1000);
            case modified:
            case accessed: return when_;
            case dir: return !n.contains(u'.');
            default: return {};
        }
    }
    QHash<int, QByteArray> roleNames() const override {
        return {{name, "fileName"},         {path, "filePath"},         {url, "fileUrl"},
                {base, "fileBaseName"},     {suffix, "fileSuffix"},     {size, "fileSize"},
                {modified, "fileModified"}, {accessed, "fileAccessed"}, {dir, "fileIsDir"}};
    }
    void read_again(std::vector<QString> names) {
        beginRemoveRows({}, 0, int(names_.size()) - 1);
        endRemoveRows();
        names_ = std::move(names);
        beginInsertRows({}, 0, int(names_.size()) - 1);
        endInsertRows();
    }

private:
    std::vector<QString> names_;
    QDateTime when_ = QDateTime(QDate(2027, 1, 3), QTime(21, 0));
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using Clock = std::chrono::steady_clock;
    constexpr int kEntries = 21'000;
    std::vector<QString> names;
    for (int i = 0; i < kEntries; ++i)
        names.push_back(
            QStringLiteral("entry-%1%2").arg(i, 6, 10, QChar(u'0')).arg(i % 3 ? ".log" : ""));
    FolderModel folder;
    folder.read_again(names);
    zyv::panel_api::SteadyListing listing(&folder, "filePath");
    std::vector<double> ms;
    for (int run = 0; run < 40; ++run) {
        std::vector<QString> next = names;
        // One entry made in the middle of the folder, every other reading.
        if (run % 2 == 0) next.insert(next.begin() + kEntries / 2, QStringLiteral("entry-new.log"));
        const auto start = Clock::now();
        folder.read_again(std::move(next));
        QCoreApplication::sendPostedEvents();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (listing.rowCount() != kEntries) {
        std::fprintf(stderr, "the listing holds %d rows, not %d\n", listing.rowCount(), kEntries);
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "file dialog listing, %d entries read again: median %.1f ms, slowest %.1f ms "
        "(one frame: 16 ms)\n",
        kEntries, ms[ms.size() / 2], ms.back());
    return 0;
}
