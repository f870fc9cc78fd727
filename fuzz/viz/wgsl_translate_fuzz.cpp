// The WGSL translator on any text: no crash or hang, every refusal names a
// line and a column inside the input, and what it accepts bakes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QtShaderTools/private/qshaderbaker_p.h>

#include "viz/wgsl/translate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto out = zyv::viz::wgsl::translate_to_glsl(text);
    if (out.has_value()) {
        QShaderBaker baker;
        baker.setGeneratedShaderVariants({QShader::StandardShader});
        // The targets every program build bakes: SPIR-V and the OpenGL GLSL.
        baker.setGeneratedShaders({{QShader::SpirvShader, QShaderVersion(100)},
                                   {QShader::GlslShader, QShaderVersion(150)},
                                   {QShader::GlslShader, QShaderVersion(330)},
                                   {QShader::GlslShader, QShaderVersion(440)}});
        baker.setSourceString(QByteArray::fromStdString(out->glsl), QShader::FragmentStage);
        if (!baker.bake().isValid()) std::abort();
        return 0;
    }
    const std::string& error = out.error().message;
    if (error.rfind("wgsl:", 0) != 0) std::abort();
    char* end = nullptr;
    const long line = std::strtol(error.c_str() + 5, &end, 10);
    if (line < 1 || *end != ':') std::abort();
    const long column = std::strtol(end + 1, &end, 10);
    if (column < 1 || std::string_view(end).rfind(": error: ", 0) != 0) std::abort();
    // The line exists in the input (a last line without a line end included).
    long lines = 1;
    for (const char c : text) lines += c == '\n';
    if (line > lines) std::abort();
    return 0;
}
