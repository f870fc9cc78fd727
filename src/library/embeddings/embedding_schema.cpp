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

}  // namespace zyv::library
