/*
 * Brings a database up to date by running the pending steps of a ladder in order, each in a
 * transaction that also records the new version number. Both public runners end in run_ladder;
 * they differ in whether a rescan hook is passed along. Because the version is committed together
 * with the step's changes, a run that stopped partway can be started again and resumes at the step
 * that failed.
 */
#include "library/store/migration.h"

#include <fmt/format.h>

#include "library/sqlite/error.h"

namespace zyv::library {

base::Result<std::int64_t> schema_version(sqlite::Connection& conn) {
    return conn.query_int("PRAGMA user_version");
}

base::Result<bool> has_column(sqlite::Connection& conn, std::string_view table,
                              std::string_view column) {
    auto st = conn.cached("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    if (!st) return base::fail(st.error());
    if (auto b = (*st)->bind_all(table, column); !b) return base::fail(b.error());
    return (*st)->step();
}

namespace {

base::Result<> run_ladder(sqlite::Connection& conn, std::span<const MigrationStep> ladder,
                          const MigrationHook* hook) {
    auto stored = schema_version(conn);
    if (!stored) return base::fail(stored.error());
    bool hook_done = false;
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        // With 3 stored, the steps at k = 0, 1 and 2 are skipped and k = 3 is applied as version
        // 4. New steps therefore belong at the end: inserting or reordering earlier ones changes
        // what a stored number means.
        const auto version = static_cast<std::int64_t>(k + 1);
        if (version <= *stored) continue;
        const MigrationStep& step = ladder[k];
        auto tx = sqlite::Transaction::begin(conn);
        if (!tx) return base::fail(tx.error());
        if (auto r = step.apply(*tx); !r) return r;
        // The hook comes after `apply`, so it can already use the columns the step added, and its
        // failure undoes that step too.
        if (hook && step.needs_rescan && !hook_done) {
            if (auto r = (*hook)(*tx); !r) return r;
            hook_done = true;
        }
        // A pragma takes no parameters; the version is a number we produce.
        if (auto r = conn.exec(fmt::format("PRAGMA user_version = {}", version)); !r) return r;
        if (auto r = tx->commit(); !r) return r;
    }
    return {};
}

}  // namespace

base::Result<> run_migration_ladder(sqlite::Connection& conn, std::span<const MigrationStep> ladder,
                                    const MigrationHook& hook) {
    return run_ladder(conn, ladder, &hook);
}

base::Result<> run_migration_ladder_unhooked(sqlite::Connection& conn,
                                             std::span<const MigrationStep> ladder) {
    for (const MigrationStep& step : ladder) {
        if (step.needs_rescan) {
            return base::fail(sqlite::make_error(
                sqlite::ErrorKind::Misuse,
                fmt::format("migration {} asks for a rescan, but its ladder runs without a rescan hook",
                            step.name)));
        }
    }
    return run_ladder(conn, ladder, nullptr);
}

}  // namespace zyv::library
