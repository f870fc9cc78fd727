#pragma once
// Turns a SQLite result code into the layer's error. Private to the wrapper.

#include "base/result.h"

struct sqlite3;

namespace zyv::library::sqlite {

base::Error error_from(sqlite3* db, int rc);

}  // namespace zyv::library::sqlite
