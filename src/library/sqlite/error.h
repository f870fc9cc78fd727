#pragma once
// Error kinds of the SQL layer, carried inside base::Error so store calls can
// return it unchanged.

#include <string>

#include "base/result.h"

namespace zyv::library::sqlite {

enum class ErrorKind {
    Sqlite,             // any other SQLite failure (message and code from SQLite)
    Busy,               // the database stayed locked past the busy timeout
    Constraint,         // a UNIQUE, NOT NULL or foreign-key constraint failed
    InvalidColumnType,  // a column held a storage class its reader does not accept
    OutOfRange,         // a stored number does not fit the reader's range
    Misuse,             // the program used the layer wrongly (programming error)
};

/// Builds an error of `kind`; `code` is SQLite's extended result code or 0.
base::Error make_error(ErrorKind kind, std::string message, int code = 0);

/// The kind of an error made by this layer; Sqlite for any other error.
ErrorKind error_kind(const base::Error& error);

/// SQLite's extended result code stored in the error, 0 when none.
int error_code(const base::Error& error);

}  // namespace zyv::library::sqlite
