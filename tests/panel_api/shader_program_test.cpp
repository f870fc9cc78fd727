// Where a shader's declared images come from (the pool's stored images, the
// files beside the panel's or the pool entry's path, the cover or its
// plate) and the chain check that needs no window.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "base/base64.h"
#include "core/store/live_settings.h"
#include "panel_api/shaders/shader_program.h"
#include "support/scratch_folder.h"

namespace {

using zyv::panel_api::ShaderOrigin;
namespace fs = std::filesystem;

// The image is two pixels wide and one high in RGBA, so its pixel data is 2 x 1 x 4 = 8 bytes, the
// size the lookup test expects back. PNG is lossless, so a pure colour can be compared exactly
// after decoding.
std::string png_of(QColor colour) {
    QImage image(2, 1, QImage::Format_RGBA8888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into `bytes`, and it has to be open for writing before the image
    // can be saved to it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Puts a different colour in each place an image can be found: red stored in the pool entry, green
// beside the panel's file, blue beside the pool entry's path. The colour that comes back therefore
// tells which place was used.
class ShaderImages : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty root the paths below would land relative to the working directory. A fatal
        // failure here also keeps the test body from running.
        ASSERT_FALSE(root_.empty());
        fs::create_directories(root_ / "panel");
        fs::create_directories(root_ / "pool");
        std::ofstream(root_ / "panel" / "beside.png", std::ios::binary) << png_of(Qt::green);
        std::ofstream(root_ / "pool" / "pooled.png", std::ios::binary) << png_of(Qt::blue);
        // A folder with an image's name: the path exists but can't be read as a file, which gives
        // the "Is a directory" case.
        fs::create_directories(root_ / "panel" / "folder.png");
        // The pool is shared by the whole process. No glow.wgsl is written: the lookup needs just
        // the folder of that path. The text stored for broken.png is not valid base64.
        zyv::core::set_shader_pool({zyv::core::NamedShader{
            "glow",
            "",
            root_ / "pool" / "glow.wgsl",
            {{"stored.png", zyv::base::base64_encode(png_of(Qt::red))}, {"broken.png", "%%%"}}}});
    }
    // Empties the shared pool again so that "glow" is not seen by later tests in the same process.
    void TearDown() override { zyv::core::set_shader_pool({}); }
    // Has to be declared before `root_`, because members are initialised in declaration order and
    // `root_` reads the folder's path.
    const zyv::test::ScratchFolder scratch_{"zyv-shader-images-"};
    const fs::path root_ = scratch_.path();
};

// Appends a complete pass, so a chain is valid with no directives at all. Callers end each
// directive with a newline, or the function would become part of the comment.
std::string chain_of(const std::string& assets) {
    return assets + "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(1.0); }\n";
}

TEST_F(ShaderImages, LookedUpInThePoolThenBesideThePanelThenBesideThePoolEntry) {
    struct Case {
        const char* file;
        bool pooled;
        bool panel_path;
        const char* result;  // "r", "g", "b" for the pixel found, else the error text
    };
    // pooled.png appears with and without a panel path, to show that the folder of the pool entry
    // is searched in both cases. beside.png turns from found to refused once the origin gives
    // neither a name nor a path.
    const Case cases[] = {
        {"stored.png", true, true, "r"},
        {"beside.png", true, true, "g"},
        {"pooled.png", true, true, "b"},
        {"pooled.png", true, false, "b"},
        {"missing.png", true, true,
         "asset 'img': missing.png isn't in this workspace's shaders or beside the source"},
        {"beside.png", false, false,
         "asset 'img': a shader that declares an image has to come from this workspace's shaders "
         "or from a "
         "file, so the bytes have somewhere to live"},
        {"folder.png", false, true, "asset 'img': Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto chain = zyv::viz::wgsl::parse_shader_chain(
            chain_of(std::string("// @asset img: ") + c.file + "\n"));
        ASSERT_TRUE(chain.has_value());
        // A default origin has no name and no path; each flag of the case fills in one of them.
        ShaderOrigin origin;
        if (c.pooled) origin.name = "glow";
        if (c.panel_path) origin.path = root_ / "panel" / "mine.wgsl";
        const auto images = zyv::panel_api::resolve_shader_images(*chain, origin, std::nullopt);
        // A colour is a single letter, so longer text is an expected error, and the pixel checks
        // below don't apply to it.
        if (std::string(c.result).size() > 1) {
            ASSERT_FALSE(images.has_value());
            EXPECT_EQ(images.error().message, c.result);
            continue;
        }
        ASSERT_TRUE(images.has_value()) << images.error().message;
        ASSERT_EQ(images->size(), 1u);
        const auto& px = (*images)[0].pixels;
        ASSERT_EQ(px.size(), 8u);
        const std::array<std::uint8_t, 3> want =
            c.result[0] == 'r'   ? std::array<std::uint8_t, 3>{255, 0, 0}
            : c.result[0] == 'g' ? std::array<std::uint8_t, 3>{0, 255, 0}
                                 : std::array<std::uint8_t, 3>{0, 0, 255};
        // Compares the first pixel without its alpha; the second was filled with the same colour.
        EXPECT_EQ((std::array<std::uint8_t, 3>{px[0], px[1], px[2]}), want);
    }
}

TEST_F(ShaderImages, DamagedStoredImageFailsWithoutLookingOnDisk) {
    // A good image of the same name lies beside the panel. If the lookup went on after the stored
    // entry failed to decode, it would find this one and succeed.
    std::ofstream(root_ / "panel" / "broken.png", std::ios::binary) << png_of(Qt::green);
    const auto chain = zyv::viz::wgsl::parse_shader_chain(chain_of("// @asset img: broken.png\n"));
    ASSERT_TRUE(chain.has_value());
    const auto images = zyv::panel_api::resolve_shader_images(
        *chain, ShaderOrigin{"glow", root_ / "panel" / "mine.wgsl"}, std::nullopt);
    ASSERT_FALSE(images.has_value());
    // Only the start, which names the binding, is fixed here; the reason after it is left open.
    EXPECT_TRUE(images.error().message.starts_with("asset 'img': ")) << images.error().message;
}

TEST_F(ShaderImages, CoverWithoutArtIsTheDarkPlateForEachBinding) {
    // Two bindings ask for the same cover while no art is handed over, so both have to get an 8 x
    // 8 plate with equal pixels.
    const auto chain =
        zyv::viz::wgsl::parse_shader_chain(chain_of("// @asset a: @cover\n// @asset b: @cover\n"));
    ASSERT_TRUE(chain.has_value());
    // An inline source binding only the cover needs no pool entry or file.
    const auto images = zyv::panel_api::resolve_shader_images(*chain, ShaderOrigin{}, std::nullopt);
    ASSERT_TRUE(images.has_value()) << images.error().message;
    ASSERT_EQ(images->size(), 2u);
    EXPECT_EQ((*images)[0].width, 8u);
    EXPECT_EQ((*images)[0].height, 8u);
    EXPECT_EQ((*images)[0].pixels, (*images)[1].pixels);
    // The bytes run red, green, blue, alpha, so indices 3, 7, 11 and so on are opaque alpha and
    // the rest are the dark grey 26.
    for (std::size_t i = 0; i < (*images)[0].pixels.size(); ++i)
        EXPECT_EQ((*images)[0].pixels[i], i % 4 == 3 ? 255 : 26);
}

TEST_F(ShaderImages, ChainCheckReportsImagesAndPassErrorsWithoutAWindow) {
    // The check returns the error text, or nothing when the chain is fine. It uses the same
    // wording as the image lookup.
    EXPECT_EQ(
        zyv::panel_api::check_shader_chain(chain_of("// @asset img: missing.png\n"),
                                           ShaderOrigin{"glow", {}}),
        std::optional<std::string>(
            "asset 'img': missing.png isn't in this workspace's shaders or beside the source"));
    EXPECT_EQ(zyv::panel_api::check_shader_chain(chain_of(""), ShaderOrigin{}), std::nullopt);
    const auto broken = zyv::panel_api::check_shader_chain(
        "// @pass first\nfn fs_user(uv: vec2<f32>) -> f32 { return 1.0; }\n", ShaderOrigin{});
    ASSERT_TRUE(broken.has_value());
    EXPECT_TRUE(
        broken->starts_with("pass 'first': wgsl:2:4: error: `fs_user` has to take a vec2<f32> "
                            "and return a vec4<f32>"))
        << *broken;
}

// Which road a build takes: a plain single pass reads no pool, file or
// cover whatever its origin names; any image, even on one pass named main,
// is resolved, the cover from the art handed in.
TEST_F(ShaderImages, APlainSourceReadsNoImageAndAnyImageTakesTheImageRoad) {
    // The use counting test works with another window id, so entries held there can't mix with
    // these.
    constexpr zyv::panel_api::WindowId window = 78;
    // At 3 x 2 the art differs from both the 2 x 1 stored image and the 8 x 8 plate, so the size
    // alone shows which image was bound.
    QImage art(3, 2, QImage::Format_RGBA8888);
    art.fill(Qt::yellow);
    struct Case {
        const char* what;
        std::string source;
        ShaderOrigin origin;
        std::vector<QSize> images;  // empty: none bound
    } cases[] = {
        {"plain, named after a pool shader that has no such entry",
         chain_of(""),
         ShaderOrigin{"no-such-shader", root_ / "nowhere" / "x.wgsl"},
         {}},
        {"plain, named after a pool shader", chain_of(""), ShaderOrigin{"glow", {}}, {}},
        {"one main pass and the cover",
         chain_of("// @asset art: @cover\n"),
         ShaderOrigin{},
         {QSize(3, 2)}},
        {"one main pass and a stored image",
         chain_of("// @asset img: stored.png\n"),
         ShaderOrigin{"glow", {}},
         {QSize(2, 1)}},
    };
    for (const Case& c : cases) {
        const auto built = zyv::panel_api::build_shader_program(window, c.source, c.origin, art);
        ASSERT_TRUE(built) << c.what << ": " << built.error().message;
        const auto* program = zyv::panel_api::shader_program(window, *built);
        ASSERT_TRUE(program) << c.what;
        std::vector<QSize> sizes;
        for (const auto& image : program->images) sizes.push_back(image.second.size());
        EXPECT_EQ(sizes, c.images) << c.what;
        // Each successful build counts as a use and needs its own release, or the entry would stay
        // held for the window.
        zyv::panel_api::release_shader_program(window, *built);
    }
    // beside.png does exist in the panel folder, but an origin without name or path gives no
    // folder to search, so the build fails even though art is present.
    const auto refused = zyv::panel_api::build_shader_program(
        window, chain_of("// @asset img: beside.png\n"), ShaderOrigin{}, art);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().message.starts_with("asset 'img': a shader that declares an image"))
        << refused.error().message;
}

}  // namespace

namespace {

// One entry per source and origin, kept while something uses it.
TEST(ShaderPrograms, AnEntryGoesWithItsLastUse) {
    using zyv::panel_api::build_shader_program;
    using zyv::panel_api::release_shader_program;
    using zyv::panel_api::shader_programs_held;
    constexpr zyv::panel_api::WindowId window = 77;
    // The sources differ by just a comment line and still count as two programs: the text is
    // compared, not its meaning.
    const std::string a = chain_of(""), b = "// b\n" + chain_of("");
    auto first = build_shader_program(window, a, {}, std::nullopt);
    auto again = build_shader_program(window, a, {}, std::nullopt);
    // The path alone makes this a separate entry. The file needn't exist, since a plain source
    // reads nothing from disk.
    auto other = build_shader_program(window, a, ShaderOrigin{{}, "/x/a.wgsl"}, std::nullopt);
    auto second = build_shader_program(window, b, {}, std::nullopt);
    ASSERT_TRUE(first && again && other && second);
    EXPECT_EQ(*first, *again);
    EXPECT_NE(*first, *other);
    EXPECT_NE(*first, *second);
    // Four builds give three entries, because `first` and `again` share one with two uses.
    EXPECT_EQ(shader_programs_held(window), 3u);
    release_shader_program(window, *first);
    EXPECT_TRUE(zyv::panel_api::shader_program(window, *first)) << "one use is left";
    release_shader_program(window, *again);
    EXPECT_FALSE(zyv::panel_api::shader_program(window, *first));
    EXPECT_TRUE(zyv::panel_api::shader_program(window, *second)) << "ids stay put";
    release_shader_program(window, *other);
    release_shader_program(window, *second);
    release_shader_program(window, *second);  // one release too many changes nothing
    EXPECT_EQ(shader_programs_held(window), 0u);
    // A new build after all were released gets an id none of the old ones had.
    auto fresh = build_shader_program(window, a, {}, std::nullopt);
    ASSERT_TRUE(fresh);
    // Ids keep growing even after the window holds nothing, so an old id can't come to mean a new
    // program.
    EXPECT_GT(*fresh, *second);
}

}  // namespace
