/*
 * Turns GLSL into .qsb files through a baker function that is loaded from a shared library at the
 * first bake. A request for a file looks up the digest of text and stage in a process-wide cache,
 * and only a miss reaches the baker and writes a file. The cache has no lock, so its callers must
 * share one thread.
 */
#include "panel_api/shaders/shader_bake.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "base/hash.h"
#include "base/shared_library.h"

namespace zyv::panel_api {

namespace {

struct BakeCache {
    std::unique_ptr<QTemporaryDir> folder;  // QTemporaryDir makes it 0700
    std::map<std::string, QString> files;   // digest to .qsb path
    int bakes = 0;
};

BakeCache& cache() {
    static BakeCache c;
    return c;
}

// The baker module's one function (shaders/baker/shader_baker_module.cpp).
using BakeFunction = bool (*)(const char*, std::size_t, bool, QByteArray*, QString*);

constexpr const char* kBakerFile = "zyv-shader-baker.so";

// The module beside the program, in the library folder beside its folder,
// else where this build put it.
std::vector<std::filesystem::path> baker_places() {
    // A program at /opt/zyv/bin/zyv gives /opt/zyv/bin first, then /opt/zyv/lib/zyv. When the link
    // can't be read, only the build's own path is left.
    std::vector<std::filesystem::path> places;
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        places.push_back(program.parent_path() / kBakerFile);
        places.push_back(program.parent_path().parent_path() / "lib" / "zyv" / kBakerFile);
    }
    places.emplace_back(ZYV_SHADER_BAKER_BUILT);
    return places;
}

base::Result<BakeFunction> open_baker() {
    for (const auto& place : baker_places()) {
        std::error_code ec;
        // The first place that holds a regular file decides: if that module fails to open or lacks
        // the function, its error is returned and later places aren't tried.
        if (!std::filesystem::is_regular_file(place, ec)) continue;
        auto module = base::SharedLibrary::open(place.string());
        if (!module) return base::fail(module.error());
        BakeFunction bake = nullptr;
        if (auto bound = module->bind("zyv_shader_bake", bake); !bound)
            return base::fail(bound.error());
        return bake;
    }
    return base::fail(std::string("the shader baker (") + kBakerFile +
                      ") is not beside the program");
}

// Opened once; every later bake gets the same function or the same error.
base::Result<BakeFunction> baker() {
    static const base::Result<BakeFunction> opened = open_baker();
    return opened;
}

}  // namespace

base::Result<QByteArray> bake_shader(std::string_view glsl, ShaderStage stage) {
    const auto bake = baker();
    if (!bake) return base::fail(bake.error());
    QByteArray serialized;
    QString log;
    if (!(*bake)(glsl.data(), glsl.size(), stage == ShaderStage::Vertex, &serialized, &log))
        return base::fail(log.toStdString());
    return serialized;
}

base::Result<QString> baked_shader_file(std::string_view glsl, ShaderStage stage) {
    BakeCache& c = cache();
    std::string keyed(glsl);
    // The stage is part of the key, so the same text baked for both stages gets two digests and
    // two files.
    keyed += stage == ShaderStage::Vertex ? "\nvertex" : "\nfragment";
    const std::string digest = base::to_hex(base::sha256(keyed));
    // The file is looked for again because something may have cleared the temporary folder; then
    // the text is baked anew under the same name.
    if (const auto it = c.files.find(digest); it != c.files.end() && QFile::exists(it->second))
        return it->second;
    if (!c.folder) {
        c.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/zyv-shaders-XXXXXX");
        if (!c.folder->isValid())
            return base::fail("can't make a folder for baked shaders: " +
                              c.folder->errorString().toStdString());
    }
    auto shader = bake_shader(glsl, stage);
    // Counted before the result is checked, so failed bakes count too. A failure isn't cached, and
    // the same text is baked again at the next request.
    ++c.bakes;
    if (!shader) return base::fail(shader.error().message);
    const QString path = c.folder->filePath(QString::fromStdString(digest) + ".qsb");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(*shader) < 0)
        return base::fail("can't write " + path.toStdString() + ": " +
                          out.errorString().toStdString());
    // Entered only after the write succeeded, so a failed write leaves no entry behind.
    c.files[digest] = path;
    return path;
}

int shader_bakes_done() {
    return cache().bakes;
}

}  // namespace zyv::panel_api
