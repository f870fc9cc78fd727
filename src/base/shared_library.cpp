#include "base/shared_library.h"

#include <dlfcn.h>

namespace zyv::base {

Result<SharedLibrary> SharedLibrary::open(const std::string& soname) {
    // Its own symbols stay its own: nothing opened later binds to them by
    // accident.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // The loader's text names the file ("<soname>: cannot open ...").
        const char* why = dlerror();
        return fail(why ? std::string(why) : soname + ": cannot be opened");
    }
    return SharedLibrary(handle, soname);
}

void* SharedLibrary::find(const char* symbol) const {
    return dlsym(handle_, symbol);
}

}  // namespace zyv::base
