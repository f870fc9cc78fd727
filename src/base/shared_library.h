#pragma once
// A shared library opened while the program runs, for the large ones that
// only some features use: linked, each would be loaded, relocated and
// initialised at every start, and keep its pages, whether or not the
// feature ever runs. An opened library stays open until the process ends,
// since what it hands out (contexts, callbacks) may outlive any one user.

#include <string>
#include <utility>

#include "base/result.h"

namespace zyv::base {

class SharedLibrary {
public:
    /// Opens `soname` (a name the system's loader looks up, such as
    /// "libz.so.1"). The error is the loader's text, which names the file.
    static Result<SharedLibrary> open(const std::string& soname);

    /// Points `fn` at the library's function `symbol`; an error naming the
    /// library and the function when the library lacks it.
    template <class F>
    Result<> bind(const char* symbol, F*& fn) const {
        void* address = find(symbol);
        if (!address) return fail(name_ + ": no function " + symbol);
        fn = reinterpret_cast<F*>(address);
        return {};
    }

private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* find(const char* symbol) const;

    void* handle_ = nullptr;
    std::string name_;
};

}  // namespace zyv::base
