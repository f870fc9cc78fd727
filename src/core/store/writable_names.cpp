/*
 * Finds file-system names in the settings and live look records that are not valid UTF-8, reports
 * each through the callback and takes it out. Two small templates do this for optional names and
 * for lists, and the public functions apply them field by field. Names that are neither optional
 * nor in a list are handled by hand there.
 */
#include "core/store/writable_names.h"

#include <algorithm>

#include "core/json/json_in.h"

namespace zyv::core {

namespace fs = std::filesystem;

namespace {

// Returns a reference to the path's own string, so the bytes are checked and reported without a
// conversion that could alter them.
const std::string& bytes_of(const fs::path& p) {
    return p.native();
}
const std::string& bytes_of(const std::string& s) {
    return s;
}

template <class T>
bool writable(const T& name) {
    return is_valid_utf8(bytes_of(name));
}

template <class T>
bool leave_out(std::optional<T>& name, std::string_view field, const LeftOutName& left_out) {
    if (!name || writable(*name)) return false;
    // The report comes before the reset because the reference passed on points into the name being
    // dropped.
    left_out(field, bytes_of(*name));
    name.reset();
    return true;
}

template <class T>
bool leave_out(std::vector<T>& names, std::string_view field, const LeftOutName& left_out) {
    // Entries that stay keep their order: of three roots with a bad second one, the first and
    // third remain and one report is made.
    return std::erase_if(names, [&](const T& name) {
               if (writable(name)) return false;
               left_out(field, bytes_of(name));
               return true;
           }) != 0;
}

}  // namespace

bool leave_out_unwritable_names(Settings& s, const LeftOutName& left_out) {
    bool any = false;
    // The |= never short-circuits, so later fields are still cleaned once one name has been taken
    // out.
    any |= leave_out(s.library_roots, "library_roots", left_out);
    any |= leave_out(s.eq.convolver.ir_path, "eq.convolver.ir_path", left_out);
    if (!writable(s.capture.folder)) {
        left_out("capture.folder", s.capture.folder.native());
        s.capture.folder = default_capture_settings().folder;
        any = true;
    }
    any |= leave_out(s.post_shader.path, "post_shader.path", left_out);
    any |=
        leave_out(s.backdrop_visual.rotation_folder, "backdrop_visual.rotation_folder", left_out);
    any |= leave_out(s.backdrop_visual.preset, "backdrop_visual.preset", left_out);
    any |= leave_out(s.milkdrop.favorites, "milkdrop.favorites", left_out);
    any |= leave_out(s.milkdrop.roots, "milkdrop.roots", left_out);
    // An absent model is skipped; one with a bad path goes as a whole, other fields included.
    if (s.acoustic_local_model && !writable(s.acoustic_local_model->path)) {
        left_out("acoustic_local_model", s.acoustic_local_model->path.native());
        s.acoustic_local_model.reset();
        any = true;
    }
    any |= leave_out(s.convert.destination, "convert.destination", left_out);
    return any;
}

bool leave_out_unwritable_names(LookState& look, const LeftOutName& left_out) {
    bool any = false;
    // A pool holds many shaders; the warning says which one lost its file.
    for (auto& shader : look.bundle.shaders)
        any |= leave_out(shader.path, "bundle.shaders.path of \"" + shader.name + "\"", left_out);
    if (look.bundle.post_shader)
        any |= leave_out(look.bundle.post_shader->path, "bundle.post_shader.path", left_out);
    if (look.bundle.backdrop_shader)
        any |=
            leave_out(look.bundle.backdrop_shader->path, "bundle.backdrop_shader.path", left_out);
    return any;
}

}  // namespace zyv::core
