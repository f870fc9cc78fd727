// Downloads one weights file into the data folder of $XDG_DATA_HOME, for the
// test that watches its system calls: download_tool URL SHA256 SIZE.

#include <cstdio>
#include <string>

#include "acoustic/download.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    zyv::acoustic::CatalogModel model;
    model.id = "test-net";
    model.weights =
        zyv::acoustic::ModelWeights{argv[1], "test-net.safetensors", argv[2], std::stoull(argv[3])};
    zyv::acoustic::ModelDownload progress(model);
    auto done = zyv::acoustic::download_model(model, progress);
    if (!done) {
        std::fprintf(stderr, "%s\n", done.error().message.c_str());
        return 1;
    }
    return 0;
}
