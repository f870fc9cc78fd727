#pragma once
// A fresh folder per test, made under a prefix of its own and removed
// afterwards only while it carries that prefix.

#include <stdexcept>

#include "support/scratch_folder.h"

namespace zyv::library::testing_support {

class TempDir : public test::ScratchFolder {
public:
    TempDir() : ScratchFolder("zyv-store-") {
        if (path().empty()) throw std::runtime_error("no folder could be made for the test");
    }
};

}  // namespace zyv::library::testing_support
