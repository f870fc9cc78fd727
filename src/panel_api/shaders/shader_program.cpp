/*
 * Turns a shader source into a program to draw with: the text is parsed into a chain of passes,
 * the images it declares are gathered, and each pass is translated to GLSL and baked. The result
 * is kept per window under a counted id: each successful build takes one use, which has to be
 * given back with one release. check_shader_chain goes through the same parsing, image and
 * translation steps but keeps nothing. No lock guards the table of programs, so the functions that
 * touch it belong on one thread. Approval is a separate question, answered by the digest of the
 * trimmed text; building does not consult it.
 */
#include "panel_api/shaders/shader_program.h"

#include <QBuffer>
#include <QImageReader>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "base/base64.h"
#include "base/hash.h"
#include "core/store/live_settings.h"
#include "i18n/text_util.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_bake.h"
#include "viz/wgsl/translate.h"

namespace zyv::panel_api {

namespace wgsl = viz::wgsl;

namespace {

template <class F>
void for_each_line(std::string_view text, F&& visit) {
    // "a\nb" visits "a" and "b"; "a\n" visits only "a", because an empty rest ends the loop, and
    // an empty text visits nothing.
    while (!text.empty()) {
        const auto end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

std::string asset_error(const std::string& name, const std::string& text) {
    return "asset '" + name + "': " + text;
}

// An 8 x 8 dark plate stands in for missing art.
ResolvedImage cover_placeholder(const std::string& name) {
    ResolvedImage image{name, {}, 8, 8};
    // 64 pixels of four bytes each, 256 in all, opaque and in the RGBA order that from_qimage
    // produces.
    for (int i = 0; i < 64; ++i) image.pixels.insert(image.pixels.end(), {26, 26, 26, 255});
    return image;
}

ResolvedImage from_qimage(const std::string& name, const QImage& source) {
    // RGBA8888 fixes the byte order as R, G, B, A on any machine, so the pixels can be copied out
    // as plain bytes.
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    ResolvedImage image{name,
                        {},
                        static_cast<std::uint32_t>(rgba.width()),
                        static_cast<std::uint32_t>(rgba.height())};
    image.pixels.reserve(static_cast<std::size_t>(rgba.width()) * rgba.height() * 4);
    // Copied row by row and only width * 4 bytes of each, so the result is tightly packed whatever
    // the image's own line stride; build_shader_program wraps the pixels on that assumption.
    for (int y = 0; y < rgba.height(); ++y) {
        const auto* row = rgba.constScanLine(y);
        image.pixels.insert(image.pixels.end(), row,
                            row + static_cast<std::size_t>(rgba.width()) * 4);
    }
    return image;
}

base::Result<ResolvedImage> decode(const std::string& name,
                                   const std::vector<std::uint8_t>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    // No format is passed, so the reader works it out from the bytes; the asset's file name plays
    // no part. The buffer and its data have to outlive the reader.
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) return base::fail(asset_error(name, reader.errorString().toStdString()));
    return from_qimage(name, image);
}

struct Entry {
    // The source, the origin's name and its path, joined by NUL characters in
    // build_shader_program.
    std::string key;
    ShaderProgram program;
    // Builds not yet released; the entry is erased when this drops to zero.
    int uses = 0;
};

// Per window: the programs in use, by an id that stays while they are used.
struct WindowPrograms {
    std::map<std::size_t, Entry> entries;
    std::size_t next = 0;
};

std::map<WindowId, WindowPrograms>& programs() {
    static std::map<WindowId, WindowPrograms> table;
    return table;
}

// The GLSL of every pass of a chain, checked as the chain check does.
struct TranslatedPass {
    std::string glsl;
    std::vector<std::string> textures;
    std::vector<std::string> reads;
};

// Stops at the first pass that fails. On success, element i belongs to chain.passes[i], which
// build_shader_program relies on when it pairs the two lists.
base::Result<std::vector<TranslatedPass>> translate_passes(const wgsl::ShaderChain& chain) {
    std::vector<TranslatedPass> out;
    for (std::size_t i = 0; i < chain.passes.size(); ++i) {
        const wgsl::ShaderPass& pass = chain.passes[i];
        // Worked out once per pass, so the compilation and the variable check judge the same
        // bindings.
        const auto bindings = wgsl::pass_bindings(chain, i);
        auto compiled = wgsl::compile_chain_pass(chain, i, bindings);
        if (!compiled) return base::fail(wgsl::pass_error(pass.name, compiled.error().message));
        if (auto rule = wgsl::check_module_variables(pass.name, *compiled, bindings); !rule)
            return base::fail(rule.error());
        out.push_back(
            {std::move(compiled->glsl), std::move(compiled->textures), std::move(compiled->reads)});
    }
    return out;
}

}  // namespace

std::string shader_source_digest(std::string_view source) {
    // Trimmed first, so whitespace added around the text keeps its approval, while any change
    // inside it gives another digest and needs a new one.
    return base::to_hex(base::sha256(i18n::text::trim(source)));
}

bool shader_source_approved(std::string_view source) {
    if (i18n::text::trim(source).empty() || is_builtin_shader_source(source)) return true;
    return core::shader_is_approved(shader_source_digest(source));
}

void approve_shader_source(std::string_view source) {
    // The same test as in shader_source_approved: these texts pass there without an entry, so
    // there is nothing to store.
    if (i18n::text::trim(source).empty() || is_builtin_shader_source(source)) return;
    // The store writes the persisted list only for a digest it did not hold.
    core::approve_shader(shader_source_digest(source));
}

bool shader_declares_overlay(std::string_view source) {
    bool found = false;
    for_each_line(source, [&](std::string_view line) {
        found = found || wgsl::directive_rest(line, "@overlay").has_value();
    });
    return found;
}

bool shader_binds_cover(std::string_view source) {
    return wgsl::shader_binds_cover(source);
}

bool shader_uses_cursor(std::string_view source) {
    // A plain text search, so the word in a comment or a longer identifier counts as well.
    if (source.find("mouse") != std::string_view::npos) return true;
    // user_meta[1].w is the content shape, the one part of it that is not
    // the pointer's.
    constexpr std::string_view meta = "user_meta[1]";
    // Looks at the two characters after each match: ".w" moves on to the next match, while ".x" or
    // nothing at all counts as use of the pointer.
    for (auto at = source.find(meta); at != std::string_view::npos; at = source.find(meta, at + 1))
        if (source.substr(at + meta.size(), 2) != ".w") return true;
    return false;
}

ShaderOrigin panel_shader_from_parts(std::optional<std::string> name,
                                     std::optional<std::filesystem::path> path) {
    return ShaderOrigin{std::move(name), std::move(path)};
}

BesideSource read_beside_source(const std::optional<std::filesystem::path>& source_path,
                                std::string_view file) {
    // A bare "a.wgsl" has no parent path and gives the absent result, rather than a look into the
    // current directory.
    if (!source_path || !source_path->has_parent_path()) return std::monostate{};
    const std::filesystem::path target = source_path->parent_path() / std::string(file);
    std::error_code ec;
    // Metadata that can't be read (missing, no permission) counts as absent.
    if (!std::filesystem::exists(std::filesystem::status(target, ec)) || ec)
        return std::monostate{};
    // Plain reads: a stream would throw on a folder, which opens and fails on reading.
    const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    // The three results differ for the caller: monostate lets the lookup go on elsewhere, a string
    // is an error that ends it, and a byte vector is the file, which may be empty.
    if (fd < 0) return std::string(std::strerror(errno));
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close() may overwrite errno.
            const int error = errno;
            ::close(fd);
            return std::string(std::strerror(error));
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

base::Result<std::vector<ResolvedImage>> resolve_shader_images(const wgsl::ShaderChain& chain,
                                                               const ShaderOrigin& origin,
                                                               const std::optional<QImage>& cover) {
    std::vector<ResolvedImage> out;
    if (chain.assets.empty()) return out;
    // A name the pool lacks leaves this empty, and the lookup then rests on origin.path alone.
    const std::optional<core::NamedShader> pooled =
        origin.name ? core::shader_by_name(*origin.name) : std::nullopt;
    // The whole list is checked before any image is loaded, so a shader without a home fails
    // without file reads or decoding. Cover bindings are exempt, as their picture comes from the
    // caller.
    for (const wgsl::AssetBinding& a : chain.assets) {
        if (a.file != wgsl::kCoverSource && !pooled && !origin.path)
            return base::fail(asset_error(
                a.name,
                "a shader that declares an image has to come from this workspace's shaders or from "
                "a file, so the bytes have somewhere to live"));
    }
    for (const wgsl::AssetBinding& a : chain.assets) {
        if (a.file == wgsl::kCoverSource) {
            out.push_back(cover && !cover->isNull() ? from_qimage(a.name, *cover)
                                                    : cover_placeholder(a.name));
            continue;
        }
        std::optional<std::vector<std::uint8_t>> bytes;
        // Bytes stored in the pool win over files on disk. A stored entry that does not decode is
        // an error; it does not fall back to a file.
        if (pooled) {
            for (const core::ShaderAsset& stored : pooled->assets) {
                if (stored.file != a.file) continue;
                auto decoded = base::base64_decode(stored.data);
                if (!decoded) return base::fail(asset_error(a.name, decoded.error().message));
                bytes = std::move(*decoded);
                break;
            }
        }
        // Looks beside the origin's file first, then beside the pool entry's own. A pool shader
        // with neither a stored "art.png" nor an origin path is absent on the first turn and gets
        // its image on the second. The pointer is null, which ends the loop, when there is no pool
        // entry.
        for (const auto* path : {&origin.path, pooled ? &pooled->path : nullptr}) {
            if (bytes || !path) break;
            BesideSource found = read_beside_source(*path, a.file);
            if (auto* error = std::get_if<std::string>(&found))
                return base::fail(asset_error(a.name, *error));
            if (auto* read = std::get_if<std::vector<std::uint8_t>>(&found))
                bytes = std::move(*read);
        }
        if (!bytes)
            return base::fail(asset_error(
                a.name, a.file + " isn't in this workspace's shaders or beside the source"));
        auto image = decode(a.name, *bytes);
        if (!image) return base::fail(image.error());
        out.push_back(std::move(*image));
    }
    return out;
}

// Returns the error text, so nullopt means the chain passed. It runs without a cover, for which
// the placeholder stands in, and without baking, so build_shader_program can still fail on a
// source that passes here.
std::optional<std::string> check_shader_chain(std::string_view source, const ShaderOrigin& origin) {
    auto chain = wgsl::parse_shader_chain(source);
    if (!chain) return chain.error().message;
    if (auto images = resolve_shader_images(*chain, origin, std::nullopt); !images)
        return images.error().message;
    if (auto passes = translate_passes(*chain); !passes) return passes.error().message;
    return std::nullopt;
}

// The table is touched only after every step has succeeded: a failed build leaves an existing
// program as it was and takes no use, so there is nothing to release.
base::Result<std::size_t> build_shader_program(WindowId window, std::string_view source,
                                               const ShaderOrigin& origin,
                                               const std::optional<QImage>& cover) {
    auto chain = wgsl::parse_shader_chain(source);
    if (!chain) return base::fail(chain.error());
    ShaderProgram program;
    // A plain single pass reads no pool entry, file or cover.
    const bool plain =
        chain->assets.empty() && chain->passes.size() == 1 && chain->passes[0].name == "main";
    if (!plain) {
        auto images = resolve_shader_images(*chain, origin,
                                            shader_binds_cover(source) ? cover : std::nullopt);
        if (!images) return base::fail(images.error());
        for (const ResolvedImage& image : *images) {
            if (image.width == 0 || image.height == 0)
                return base::fail(
                    asset_error(image.name, "a user texture needs a non-zero width and height"));
            QImage texture(image.pixels.data(), static_cast<int>(image.width),
                           static_cast<int>(image.height), QImage::Format_RGBA8888);
            // The QImage above only borrows image.pixels, which go away with the list at the end
            // of this block; copy() gives the program pixels of its own.
            program.images.emplace_back(image.name, texture.copy());
        }
    }
    auto passes = translate_passes(*chain);
    if (!passes) return base::fail(passes.error());
    for (std::size_t i = 0; i < passes->size(); ++i) {
        const wgsl::ShaderPass& pass = chain->passes[i];
        auto baked = baked_shader_file((*passes)[i].glsl, ShaderStage::Fragment);
        if (!baked) return base::fail(wgsl::pass_error(pass.name, baked.error().message));
        program.passes.push_back({pass.name, pass.scale, *baked, std::move((*passes)[i].textures),
                                  std::move((*passes)[i].reads)});
    }
    auto vertex = baked_shader_file(wgsl::vertex_shader_glsl(), ShaderStage::Vertex);
    if (!vertex) return base::fail(vertex.error());
    program.vertex_qsb = *vertex;

    std::string key(source);
    // The NULs keep name "ab" with path "c" apart from name "a" with path "bc". Image bytes and
    // the cover are not part of the key, so an equal key can come with changed pictures.
    key += '\0' + origin.name.value_or("") + '\0' + (origin.path ? origin.path->string() : "");
    WindowPrograms& built = programs()[window];
    for (auto& [id, entry] : built.entries) {
        if (entry.key != key) continue;
        // Replaced in place rather than kept, so everyone holding this id draws with the newly
        // loaded images. Pointers from shader_program stay valid but now show the new content.
        entry.program = std::move(program);
        ++entry.uses;
        return id;
    }
    const std::size_t id = built.next++;
    built.entries.emplace(id, Entry{std::move(key), std::move(program), 1});
    return id;
}

// Null for an unknown window or id. The pointer lasts until the entry's final release, since
// adding other entries to a std::map does not move this one.
const ShaderProgram* shader_program(WindowId window, std::size_t id) {
    const auto it = programs().find(window);
    if (it == programs().end()) return nullptr;
    const auto entry = it->second.entries.find(id);
    return entry == it->second.entries.end() ? nullptr : &entry->second.program;
}

void release_shader_program(WindowId window, std::size_t id) {
    const auto it = programs().find(window);
    if (it == programs().end()) return;
    const auto entry = it->second.entries.find(id);
    // Two builds with one key leave uses at 2: the first release lowers it to 1 and returns here,
    // the second reaches 0 and goes on to erase. An unknown id is ignored.
    if (entry == it->second.entries.end() || --entry->second.uses > 0) return;
    // The window's counter stays, so an id is never handed out twice.
    it->second.entries.erase(entry);
}

std::size_t shader_programs_held(WindowId window) {
    const auto it = programs().find(window);
    // Counts entries, not uses, so two builds sharing an id count once.
    return it == programs().end() ? 0 : it->second.entries.size();
}

}  // namespace zyv::panel_api
