// Rows handed over whole as a new list reach the view as the rows that came,
// went and moved: a row that stays is the same row (its persistent index
// follows it) and takes its new values, and the view is never reset.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QVariantMap>

#include <string>
#include <vector>

#include "panel_api/helpers/steady_rows.h"

namespace zyv::panel_api {
namespace {

// Rows named by `key`, each holding `plays`.
QVariantList rows(const std::vector<std::pair<const char*, int>>& names) {
    QVariantList out;
    for (const auto& [key, plays] : names)
        out.push_back(QVariantMap{{"key", key}, {"plays", plays}});
    return out;
}

std::vector<std::pair<std::string, int>> shown(const SteadyRows& model) {
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QVariantMap m = model.data(model.index(i, 0), Qt::UserRole + 1).toMap();
        out.emplace_back(m.value("key").toString().toStdString(), m.value("plays").toInt());
    }
    return out;
}

TEST(SteadyRows, ANewListKeepsTheRowsThatStayAndMovesThemToTheirPlace) {
    const struct {
        const char* what;
        const char* key_role;
        std::vector<std::pair<const char*, int>> after;
        const char* kept;  // a row held before, still there
        int kept_at;
    } cases[] = {
        {"one overtakes", "key", {{"Birch", 5}, {"Ash", 4}, {"Cedar", 1}}, "Birch", 0},
        {"one came on top",
         "key",
         {{"Dune", 1}, {"Ash", 4}, {"Birch", 2}, {"Cedar", 1}},
         "Cedar",
         3},
        {"one went", "key", {{"Ash", 4}, {"Cedar", 2}}, "Cedar", 1},
        {"values only", "key", {{"Ash", 9}, {"Birch", 8}, {"Cedar", 7}}, "Birch", 1},
        {"by place", "", {{"Cedar", 6}, {"Ash", 4}, {"Birch", 2}}, "Birch", 1},
        {"two of one key",
         "key",
         {{"Ash", 4}, {"Birch", 2}, {"Birch", 0}, {"Cedar", 1}},
         "Cedar",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SteadyRows model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.set_key_role(c.key_role);
        const auto before =
            std::vector<std::pair<const char*, int>>{{"Ash", 4}, {"Birch", 2}, {"Cedar", 1}};
        model.set_rows(rows(before));
        int held_at = 0;
        while (std::string(before[std::size_t(held_at)].first) != c.kept) ++held_at;
        const QPersistentModelIndex held = model.index(held_at, 0);
        int resets = 0;
        QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
        model.set_rows(rows(c.after));
        std::vector<std::pair<std::string, int>> want;
        for (const auto& [key, plays] : c.after) want.emplace_back(key, plays);
        EXPECT_EQ(shown(model), want);
        EXPECT_EQ(resets, 0);
        ASSERT_TRUE(held.isValid()) << "the held row was made again";
        EXPECT_EQ(held.row(), c.kept_at);
    }
}

}  // namespace
}  // namespace zyv::panel_api
