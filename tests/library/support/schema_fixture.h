#pragma once
// library.db files of every earlier schema version, written from SQL text so
// the upgrade tests do not depend on the ladder they test.

#include <string>
#include <vector>

#include "library/sqlite/connection.h"

namespace zyv::library::testing_support {

struct FixtureColumn {
    std::string name;
    std::string decl;  // type and constraints as in CREATE TABLE
};

struct FixtureTable {
    std::string name;
    std::vector<FixtureColumn> columns;
    std::string key;  // ORDER BY text that lists rows in a stable order
};

/// The tables of library.db at `version` (0 = a file written before the
/// ladder existed, with an older `tracks` and a UNIQUE `playlist_tracks`).
std::vector<FixtureTable> schema_at(int version);

/// Creates the schema of `version` in an empty database (foreign keys off,
/// as older builds ran) and sets "user_version".
void create_schema(sqlite::Connection& conn, int version);

/// Indexes that migrating adds to a file of the current version whatever
/// the build that made it: they come without a ladder step, so a stored file
/// of any version may lack them.
const std::vector<std::string>& upkeep_indexes();

/// The schema a migrated file ends with: the current version's tables and
/// indexes plus upkeep_indexes().
void create_current_schema(sqlite::Connection& conn);

/// Fills every table of `version` with a few rows, including rows that
/// point at missing tracks. Returns the total number of rows written.
int fill_rows(sqlite::Connection& conn, int version);

/// First column of the first row of `sql`, as text (test helper).
std::string scalar_text(sqlite::Connection& conn, const std::string& sql);

}  // namespace zyv::library::testing_support
