#include "library/embeddings/embedding_schema.h"

namespace zyv::library {

base::Result<> create_embeddings_table(sqlite::Transaction& tx) {
    return tx.connection().exec(R"(
CREATE TABLE IF NOT EXISTS embeddings (
    track_id INTEGER NOT NULL REFERENCES tracks(id) ON DELETE CASCADE,
    model TEXT NOT NULL,
    dim INTEGER NOT NULL,
    vec BLOB NOT NULL,
    PRIMARY KEY (track_id, model)
);
CREATE INDEX IF NOT EXISTS embeddings_model ON embeddings (model);
)");
}

// A vector fills most of a table page, so a statement that tests the table
// row by row reads the whole file. With the model, the dimension and the
// track id in one index, the ranking's dimension count is answered from the
// index alone and its stride sample fetches only the rows it keeps. The
// ladder step above stays as files of its version were made; this runs
// after the ladder on every open, new files included.
base::Result<> ensure_embedding_indexes(sqlite::Connection& conn) {
    return conn.exec(
        "CREATE INDEX IF NOT EXISTS embeddings_model_dim ON embeddings (model, dim, track_id);");
}

}  // namespace zyv::library
