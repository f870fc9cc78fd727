#include "panel_api/shaders/shader_bake.h"

#include <QtShaderTools/private/qshaderbaker_p.h>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include "base/hash.h"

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

}  // namespace

base::Result<QByteArray> bake_shader(std::string_view glsl, ShaderStage stage) {
    // SPIR-V and the GLSL of the OpenGL backends; a shader using unsigned
    // integers has no legacy GLSL (100 es, 120), so it goes without.
    const QList<QShaderBaker::GeneratedShader> modern = {
        {QShader::SpirvShader, QShaderVersion(100)},
        {QShader::GlslShader, QShaderVersion(150)},
        {QShader::GlslShader, QShaderVersion(330)},
        {QShader::GlslShader, QShaderVersion(440)},
    };
    QList<QShaderBaker::GeneratedShader> all = modern;
    all.append({QShader::GlslShader, QShaderVersion(100, QShaderVersion::GlslEs)});
    all.append({QShader::GlslShader, QShaderVersion(120)});
    QShader shader;
    QString log;
    for (const auto& targets : {all, modern}) {
        QShaderBaker baker;
        baker.setGeneratedShaderVariants({QShader::StandardShader});
        baker.setGeneratedShaders(targets);
        baker.setSourceString(
            QByteArray(glsl.data(), static_cast<qsizetype>(glsl.size())),
            stage == ShaderStage::Vertex ? QShader::VertexStage : QShader::FragmentStage);
        shader = baker.bake();
        log = baker.errorMessage();
        if (shader.isValid()) break;
    }
    if (!shader.isValid()) return base::fail(log.toStdString());
    return shader.serialized();
}

base::Result<QString> baked_shader_file(std::string_view glsl, ShaderStage stage) {
    BakeCache& c = cache();
    std::string keyed(glsl);
    keyed += stage == ShaderStage::Vertex ? "\nvertex" : "\nfragment";
    const std::string digest = base::to_hex(base::sha256(keyed));
    if (const auto it = c.files.find(digest); it != c.files.end() && QFile::exists(it->second))
        return it->second;
    if (!c.folder) {
        c.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/zyv-shaders-XXXXXX");
        if (!c.folder->isValid())
            return base::fail("can't make a folder for baked shaders: " +
                              c.folder->errorString().toStdString());
    }
    auto shader = bake_shader(glsl, stage);
    ++c.bakes;
    if (!shader) return base::fail(shader.error().message);
    const QString path = c.folder->filePath(QString::fromStdString(digest) + ".qsb");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(*shader) < 0)
        return base::fail("can't write " + path.toStdString() + ": " +
                          out.errorString().toStdString());
    c.files[digest] = path;
    return path;
}

int shader_bakes_done() {
    return cache().bakes;
}

}  // namespace zyv::panel_api
