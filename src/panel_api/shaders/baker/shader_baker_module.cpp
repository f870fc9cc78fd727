// The shader baker as a module of its own, opened at the first bake
// (shaders/shader_bake.cpp): Qt's shader tools are a large library that
// every start would otherwise load and relocate, and most sessions bake
// nothing.

#include <QtShaderTools/private/qshaderbaker_p.h>
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>

/// Bakes `glsl` (`size` bytes) for ShaderEffect: SPIR-V and the GLSL
/// versions the OpenGL backends read. True with the serialized shader in
/// `serialized`; false with the baker's log in `log`.
extern "C" __attribute__((visibility("default"))) bool zyv_shader_bake(
    const char* glsl, std::size_t size, bool vertex, QByteArray* serialized, QString* log) {
    // A shader using unsigned integers has no legacy GLSL (100 es, 120), so
    // it goes without.
    const QList<QShaderBaker::GeneratedShader> modern = {
        {QShader::SpirvShader, QShaderVersion(100)},
        {QShader::GlslShader, QShaderVersion(150)},
        {QShader::GlslShader, QShaderVersion(330)},
        {QShader::GlslShader, QShaderVersion(440)},
    };
    QList<QShaderBaker::GeneratedShader> all = modern;
    all.append({QShader::GlslShader, QShaderVersion(100, QShaderVersion::GlslEs)});
    all.append({QShader::GlslShader, QShaderVersion(120)});
    for (const auto& targets : {all, modern}) {
        QShaderBaker baker;
        baker.setGeneratedShaderVariants({QShader::StandardShader});
        baker.setGeneratedShaders(targets);
        baker.setSourceString(QByteArray(glsl, static_cast<qsizetype>(size)),
                              vertex ? QShader::VertexStage : QShader::FragmentStage);
        const QShader shader = baker.bake();
        *log = baker.errorMessage();
        if (shader.isValid()) {
            *serialized = shader.serialized();
            return true;
        }
    }
    return false;
}
