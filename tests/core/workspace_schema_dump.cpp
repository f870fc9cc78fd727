// Writes the workspace package schema to the file named on the command line
// (or standard output), so it can be checked outside the tests.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "core/json/codec.h"
#include "core/settings/workspace_schema.h"

int main(int argc, char** argv) {
    std::string text = zyv::core::dump_pretty(zyv::core::workspace_schema()) + "\n";
    if (argc < 2) {
        std::cout << text;
        return 0;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
