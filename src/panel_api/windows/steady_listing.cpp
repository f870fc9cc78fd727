#include "panel_api/windows/steady_listing.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace zyv::panel_api {

SteadyListing::SteadyListing(QAbstractItemModel* source, QByteArray key, QObject* parent)
    : QAbstractListModel(parent), source_(source), key_name_(std::move(key)) {
    later_.setSingleShot(true);
    later_.setInterval(0);
    connect(&later_, &QTimer::timeout, this, &SteadyListing::catch_up);
    if (source) {
        roles_ = source->roleNames();
        key_role_ = roles_.key(key_name_, -1);
        paths_ = key_name_ == "filePath";
        for (const char* name : {"fileSize", "fileModified"})
            if (const int role = roles_.key(name, -1); role >= 0) volatile_.push_back(role);
        // Rows that went may be coming back in the same breath (the folder
        // read again): those wait for the next pass of the event loop.
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { later_.start(); });
        const auto now = [this] { catch_up(); };
        connect(source, &QAbstractItemModel::rowsInserted, this, now);
        connect(source, &QAbstractItemModel::rowsMoved, this, now);
        connect(source, &QAbstractItemModel::dataChanged, this, now);
        connect(source, &QAbstractItemModel::modelReset, this, now);
        connect(source, &QAbstractItemModel::layoutChanged, this, now);
    }
    catch_up();
}

int SteadyListing::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SteadyListing::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= rows_.size()) return {};
    return rows_[std::size_t(index.row())].values.value(role);
}

QHash<int, QByteArray> SteadyListing::roleNames() const {
    return roles_;
}

SteadyListing::Row SteadyListing::read(int row) const {
    Row out;
    const QModelIndex at = source_->index(row, 0);
    for (auto it = roles_.begin(); it != roles_.end(); ++it)
        out.values.insert(it.key(), source_->data(at, it.key()));
    out.key = out.values.value(key_role_).toString();
    return out;
}

// Whether the source would list the row's entry as it stands now on disk.
bool SteadyListing::still_listed(const Row& row) const {
    const QFileInfo info(paths_ ? row.key : QUrl(row.key).toLocalFile());
    if (!info.exists()) return false;
    const auto flag = [this](const char* name) {
        const QVariant v = source_->property(name);
        return !v.isValid() || v.toBool();
    };
    if (info.isHidden() && !flag("showHidden")) return false;
    if (info.isDir()) return flag("showDirs");
    const QStringList patterns = source_->property("nameFilters").toStringList();
    return flag("showFiles") && (patterns.isEmpty() || QDir::match(patterns, info.fileName()));
}

void SteadyListing::catch_up() {
    later_.stop();
    // A folder such as /tmp holds tens of thousands of entries and is read
    // again several times a second: every row is read by its key alone, and
    // only the values a kept entry can change (its size and date) are
    // compared, where reading every value of every row took the UI thread
    // 70 ms a reading. New rows are read whole.
    std::vector<QString> keys;
    if (source_ && key_role_ >= 0) {
        const int count = source_->rowCount();
        keys.reserve(std::size_t(count));
        for (int row = 0; row < count; ++row)
            keys.push_back(source_->data(source_->index(row, 0), key_role_).toString());
    }
    // Qt's folder model takes each listing its reading thread sends without
    // asking which folder it is of: a folder entered while the last one is
    // still being read gets that one's listing first and its own a moment
    // later. The list dropped the row just marked with the letters typed and
    // the keys with it, or showed another folder's entries. Entries of
    // another folder are left out, and a listing with nothing in it while
    // the entries shown are still there to list is another folder's too;
    // the folder's own follows.
    std::vector<int> source_rows;
    source_rows.reserve(keys.size());
    if (const QVariant shown = source_ ? source_->property("folder") : QVariant();
        shown.isValid()) {
        // The key of an entry straight inside the folder: the folder's own
        // path or address, a slash, and a name.
        const QString folder = QDir::cleanPath(shown.toUrl().toLocalFile());
        QString prefix = paths_ ? folder : QUrl::fromLocalFile(folder).toString();
        if (!prefix.endsWith(u'/')) prefix += u'/';
        const auto inside = [&prefix](const QString& key) {
            return key.size() > prefix.size() && key.startsWith(prefix) &&
                   key.indexOf(u'/', prefix.size()) < 0;
        };
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (inside(keys[i])) source_rows.push_back(int(i));
        if (source_rows.empty() && std::any_of(rows_.begin(), rows_.end(), [&](const Row& r) {
                return inside(r.key) && still_listed(r);
            }))
            return;
    } else {
        for (std::size_t i = 0; i < keys.size(); ++i) source_rows.push_back(int(i));
    }
    QHash<QString, std::size_t> shown_at;
    shown_at.reserve(qsizetype(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) shown_at.insert(rows_[i].key, i);
    std::vector<Row> next;
    next.reserve(source_rows.size());
    for (const int row : source_rows) {
        const auto it = shown_at.constFind(keys[std::size_t(row)]);
        if (it == shown_at.constEnd()) {
            next.push_back(read(row));
            continue;
        }
        const Row& kept = rows_[*it];
        const QModelIndex at = source_->index(row, 0);
        const bool same = std::all_of(volatile_.begin(), volatile_.end(), [&](int role) {
            return source_->data(at, role) == kept.values.value(role);
        });
        next.push_back(same ? kept : read(row));
    }
    QSet<QString> now;
    now.reserve(qsizetype(next.size()));
    bool common = false;
    for (const Row& r : next) {
        now.insert(r.key);
        common = common || shown_at.contains(r.key);
    }
    const auto before = [&shown_at](const QString& key) { return shown_at.contains(key); };
    // Another folder (no entry in common): the list starts over, as it did.
    if (!rows_.empty() && !common) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }

    // The rows that went, a run at a time from the end.
    for (int last = int(rows_.size()) - 1; last >= 0;) {
        if (now.contains(rows_[std::size_t(last)].key)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !now.contains(rows_[std::size_t(first - 1)].key)) --first;
        beginRemoveRows({}, first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
    // The rows left stand in the source's order unless the source sorted
    // anew; then the list starts over.
    std::size_t kept = 0;
    bool same_order = true;
    for (const Row& r : next) {
        if (!before(r.key)) continue;
        if (kept >= rows_.size() || rows_[kept].key != r.key) {
            same_order = false;
            break;
        }
        ++kept;
    }
    if (!same_order) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }
    // The rows that came, a run at a time, and the values that changed.
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (before(next[i].key)) {
            if (rows_[i].values != next[i].values) {
                rows_[i] = std::move(next[i]);
                const QModelIndex at = index(int(i), 0);
                Q_EMIT dataChanged(at, at);
            }
            continue;
        }
        std::size_t end = i;
        while (end < next.size() && !before(next[end].key)) ++end;
        beginInsertRows({}, int(i), int(end) - 1);
        rows_.insert(rows_.begin() + std::ptrdiff_t(i),
                     std::make_move_iterator(next.begin() + std::ptrdiff_t(i)),
                     std::make_move_iterator(next.begin() + std::ptrdiff_t(end)));
        endInsertRows();
        i = end - 1;
    }
}

}  // namespace zyv::panel_api
