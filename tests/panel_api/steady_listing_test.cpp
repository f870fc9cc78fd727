// The listing a file dialog's list reads: a source that reads its folder
// again and says every row went and came back reaches the list as the rows
// that really came and went, so the list's marked row, scroll position and
// keys stay with the entries that stayed.
#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QDir>
#include <QFile>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <string>
#include <vector>

#include "panel_api/windows/steady_listing.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_api {
namespace {

constexpr int kUrlRole = Qt::UserRole + 1;
constexpr int kSizeRole = Qt::UserRole + 2;

// A folder listing that tells every new reading of its folder the way Qt's
// folder model does: all rows went, then all rows came.
class FolderLike final : public QAbstractListModel {
public:
    struct Entry {
        QString name;
        qint64 size = 0;
    };
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(entries_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const Entry& e = entries_.at(std::size_t(index.row()));
        if (role == kUrlRole) return QStringLiteral("file:///music/") + e.name;
        if (role == kSizeRole) return e.size;
        return {};
    }
    QHash<int, QByteArray> roleNames() const override {
        return {{kUrlRole, "fileUrl"}, {kSizeRole, "fileSize"}};
    }
    void read_again(std::vector<Entry> entries) {
        if (!entries_.empty()) {
            beginRemoveRows({}, 0, int(entries_.size()) - 1);
            endRemoveRows();
        }
        entries_ = std::move(entries);
        if (!entries_.empty()) {
            beginInsertRows({}, 0, int(entries_.size()) - 1);
            endInsertRows();
        }
    }

private:
    std::vector<Entry> entries_;
};

std::vector<FolderLike::Entry> entries(const QStringList& names) {
    std::vector<FolderLike::Entry> out;
    for (const QString& n : names) out.push_back({n, 10});
    return out;
}

QStringList names(const SteadyListing& listing) {
    QStringList out;
    for (int r = 0; r < listing.rowCount(); ++r)
        out << listing.data(listing.index(r, 0), kUrlRole).toString().mid(14);
    return out;
}

// What the list was told: rows that came and went, in the order told.
struct Told {
    std::vector<std::string> changes;
    int resets = 0;
};

void listen(SteadyListing& listing, Told& told) {
    QObject::connect(
        &listing, &QAbstractItemModel::rowsInserted,
        [&told](const QModelIndex&, int first, int last) {
            told.changes.push_back("+" + std::to_string(first) + ".." + std::to_string(last));
        });
    QObject::connect(
        &listing, &QAbstractItemModel::rowsRemoved,
        [&told](const QModelIndex&, int first, int last) {
            told.changes.push_back("-" + std::to_string(first) + ".." + std::to_string(last));
        });
    QObject::connect(&listing, &QAbstractItemModel::dataChanged,
                     [&told](const QModelIndex& from, const QModelIndex& to) {
                         told.changes.push_back("~" + std::to_string(from.row()) + ".." +
                                                std::to_string(to.row()));
                     });
    QObject::connect(&listing, &QAbstractItemModel::modelReset, [&told] { ++told.resets; });
}

TEST(SteadyListing, AFolderReadAgainReachesTheListAsTheRowsThatCameAndWent) {
    const QStringList start = {"Amber", "Brine", "Brook", "Cedar", "Dune"};
    struct Case {
        const char* what;
        QStringList after;
        std::vector<std::string> told;
        QString kept;  // a row the list had marked, still there after
    };
    const std::vector<Case> cases = {
        {"one came first",
         {"0-new", "Amber", "Brine", "Brook", "Cedar", "Dune"},
         {"+0..0"},
         "Cedar"},
        {"two came apart",
         {"Amber", "Amy", "Brine", "Brook", "Cedar", "Dune", "Dust"},
         {"+1..1", "+6..6"},
         "Brook"},
        {"one went", {"Amber", "Brine", "Cedar", "Dune"}, {"-2..2"}, "Dune"},
        {"one went, one came",
         {"Amber", "Brine", "Brook", "Coral", "Dune"},
         {"-3..3", "+3..3"},
         "Amber"},
        {"nothing changed", start, {}, "Brine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FolderLike folder;
        folder.read_again(entries(start));
        SteadyListing listing(&folder, "fileUrl");
        ASSERT_EQ(names(listing), start);
        const QPersistentModelIndex mark = listing.index(int(start.indexOf(c.kept)), 0);
        Told told;
        listen(listing, told);
        folder.read_again(entries(c.after));
        EXPECT_EQ(names(listing), c.after);
        EXPECT_EQ(told.changes, c.told);
        EXPECT_EQ(told.resets, 0);
        ASSERT_TRUE(mark.isValid()) << "the marked row is still there";
        EXPECT_EQ(mark.row(), int(c.after.indexOf(c.kept)));
    }
}

// A size that changed reaches the list as a change of that row alone; a
// folder with nothing in common (another folder shown) starts the list over,
// as does one emptied, once the event loop has run.
TEST(SteadyListing, ChangedValuesAndAnotherFolder) {
    FolderLike folder;
    folder.read_again(entries({"Amber", "Brine", "Cedar"}));
    SteadyListing listing(&folder, "fileUrl");
    Told told;
    listen(listing, told);
    auto grown = entries({"Amber", "Brine", "Cedar"});
    grown[1].size = 4096;
    folder.read_again(grown);
    EXPECT_EQ(told.changes, std::vector<std::string>{"~1..1"});
    EXPECT_EQ(listing.data(listing.index(1, 0), kSizeRole).toLongLong(), 4096);

    told = {};
    folder.read_again(entries({"Xylo", "Yarrow"}));
    EXPECT_EQ(told.resets, 1);
    EXPECT_EQ(names(listing), (QStringList{"Xylo", "Yarrow"}));

    told = {};
    folder.read_again({});
    ASSERT_TRUE(test::wait_until([&] { return listing.rowCount() == 0; }));
    EXPECT_EQ(told.resets, 1);
}

// Folders on disk, listed as Qt's folder model lists them: it names the
// folder shown, and each listing it is handed (by its reading thread, which
// may still be sending the last folder's) replaces what it holds.
class ShownFolder final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(urls_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == kUrlRole ? QVariant(urls_.at(index.row())) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return {{kUrlRole, "fileUrl"}}; }
    void handed(const QString& folder, const QStringList& names) {
        beginResetModel();
        urls_.clear();
        for (const QString& n : names) urls_ << QUrl::fromLocalFile(folder + "/" + n).toString();
        endResetModel();
    }

private:
    QStringList urls_;
};

// A listing handed late, of the folder the user has just left, does not
// stand for the folder shown: its entries are not shown, and an empty one
// takes nothing away while the entries shown are still there. A folder
// really emptied, or whose files the type no longer takes, empties the list.
TEST(SteadyListing, AListingOfAnotherFolderHandedLateLeavesTheListAsItIs) {
    QTemporaryDir scratch(QDir::tempPath() + "/zyv-steady-late-XXXXXX");
    ASSERT_TRUE(scratch.isValid());
    const QString top = scratch.path(), empty = top + "/Amber";
    const QStringList shown = {"Amber", "Brook", "Song.m3u"};
    ASSERT_TRUE(QDir(top).mkdir("Amber") && QDir(top).mkdir("Brook"));
    QFile song(top + "/Song.m3u");
    ASSERT_TRUE(song.open(QIODevice::WriteOnly));
    song.close();
    struct Case {
        const char* what;
        QString folder;  // the folder the source names when the listing comes
        QString of;      // the folder the listing is of
        QStringList listing;
        QStringList types;  // the source's name filters
        bool gone;          // the entries were taken off the disk first
        QStringList after;
    };
    const std::vector<Case> cases = {
        {"a late empty listing", top, empty, {}, {}, false, shown},
        {"a late listing of the folder left", top + "/Brook", top, shown, {}, false, {}},
        {"the entries deleted", top, top, {}, {}, true, {}},
        {"no file of the type, no folder", top, top, {}, {"*.flac"}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownFolder source;
        source.setProperty("folder", QUrl::fromLocalFile(top));
        source.handed(top, shown);
        SteadyListing listing(&source, "fileUrl");
        ASSERT_EQ(listing.rowCount(), 3);
        const QPersistentModelIndex mark = listing.index(1, 0);
        Told told;
        listen(listing, told);
        if (c.gone) {
            // Only the folders this test made: the file stays for the type case.
            ASSERT_TRUE(QDir(top + "/Amber").removeRecursively());
            ASSERT_TRUE(QDir(top + "/Brook").removeRecursively());
            if (c.types.isEmpty()) {
                ASSERT_TRUE(QFile::remove(top + "/Song.m3u"));
            }
        }
        source.setProperty("folder", QUrl::fromLocalFile(c.folder));
        source.setProperty("nameFilters", c.types);
        source.handed(c.of, c.listing);
        QStringList now;
        for (int r = 0; r < listing.rowCount(); ++r)
            now << QUrl(listing.data(listing.index(r, 0), kUrlRole).toString()).fileName();
        EXPECT_EQ(now, c.after);
        if (c.after == shown) {
            EXPECT_EQ(told.resets, 0);
            EXPECT_TRUE(told.changes.empty());
            EXPECT_TRUE(mark.isValid()) << "the marked row keeps its place";
        }
        // Put back what a case took off the disk, for the next.
        if (c.gone) {
            ASSERT_TRUE(QDir(top).mkdir("Amber") && QDir(top).mkdir("Brook"));
            QFile again(top + "/Song.m3u");
            ASSERT_TRUE(again.open(QIODevice::WriteOnly));
        }
    }
}

}  // namespace
}  // namespace zyv::panel_api
