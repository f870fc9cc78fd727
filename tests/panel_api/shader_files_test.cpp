// Shader texts and their files: saving into the pool, the pool's hot reload
// on a stepped clock with file times set by hand, writing a text out (free
// names, numbered copies, assets under plain names only), ejecting, the
// panel's Edit as File, and the editor's document of a pool shader.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/base64.h"
#include "core/settings/paths.h"
#include "core/temp_home.h"
#include "i18n/messages.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/shaders/shader_files.h"
#include "panel_api/shaders/shader_program.h"

namespace {

using namespace zyv::panel_api;
using zyv::core::NamedShader;
using zyv::core::ShaderAsset;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Ends in a newline, so a test can append a comment line and get a different text of the same
// shader.
const std::string kBody =
    "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }\n";
// Declares two assets, but the asset lists expected below hold pic.png alone: the one written with
// @ names no image file.
const std::string kWithImage = "// @asset tex: pic.png\n// @asset art: @cover\n" + kBody;

// The stream is a temporary that closes at the end of its statement, so the bytes are on disk
// before a caller sets the file's time; a later flush would overwrite that time.
void put(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads raw bytes with no newline translation. A file that cannot be opened gives an empty string,
// not a failure.
std::string get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// File times in whole seconds apart, so a stamp sees every write.
void stamp_at(const fs::path& path, int seconds) {
    // The count starts at the file clock's own epoch, whatever date that makes; the tests rely
    // only on the differences between stamps.
    fs::last_write_time(path, fs::file_time_type(std::chrono::seconds(1'700'000'000 + seconds)));
}

// The pool holds images as base64 while the files hold plain bytes, so expected pool assets go
// through here and expected file contents do not.
std::string b64(std::string_view bytes) {
    return zyv::base::base64_encode(bytes);
}

// Gives each test a folder named after it and an empty shader pool. The pool is shared by the
// whole process, so it is emptied before and after, and no test sees another's entries.
class ShaderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = zyv::core::testing::temp_home() /
                ("shader-files-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(root_);
        zyv::core::set_shader_pool({});
    }
    void TearDown() override {
        zyv::core::set_shader_pool({});
        // The prefix is checked before the recursive delete, so a root_ that was never set, or
        // that points elsewhere, is left alone.
        if (root_.filename().string().starts_with("shader-files-")) fs::remove_all(root_);
    }
    fs::path root_;
};

TEST_F(ShaderFiles, SavingToThePoolReplacesByNameAndMergesTheImagesBesideThePath) {
    put(root_ / "a" / "pic.png", "new-pic");
    // The pool starts with one image that also lies beside the new path (pic.png) and one that
    // does not (keep.png), to tell refreshing from keeping.
    zyv::core::set_shader_pool({NamedShader{
        "glow", "old", root_ / "old.wgsl", {{"pic.png", b64("old-pic")}, {"keep.png", b64("k")}}}});

    // A new name is appended with the images found beside its path.
    EXPECT_FALSE(save_shader_to_pool("fresh", kWithImage, root_ / "a" / "fresh.wgsl"));
    // The same name: source and path replaced, the found image refreshed,
    // the others kept.
    EXPECT_TRUE(save_shader_to_pool("glow", kWithImage, root_ / "a" / "glow.wgsl"));
    // The two saves returned whether the name was already there: false for "fresh", which was
    // appended, and true for "glow", which keeps index 0.
    auto pool = zyv::core::shader_pool();
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0].source, kWithImage);
    EXPECT_EQ(pool[0].path, root_ / "a" / "glow.wgsl");
    // The refreshed image keeps its place in the list, and keep.png survives although folder "a"
    // has no such file and the new text does not mention it.
    EXPECT_EQ(pool[0].assets,
              (std::vector<ShaderAsset>{{"pic.png", b64("new-pic")}, {"keep.png", b64("k")}}));
    EXPECT_EQ(pool[1].assets, (std::vector<ShaderAsset>{{"pic.png", b64("new-pic")}}));
    // Saving a text into the pool leaves it approved, so it does not wait for approval afterwards.
    EXPECT_TRUE(shader_source_approved(kWithImage));

    // Without a path the assets stay and the path goes.
    EXPECT_TRUE(save_shader_to_pool("glow", kBody, std::nullopt));
    pool = zyv::core::shader_pool();
    EXPECT_EQ(pool[0].path, std::nullopt);
    EXPECT_EQ(pool[0].assets.size(), 2u);
    EXPECT_EQ(pool[0].source, kBody);
}

// The sweep takes the current time as an argument, so the test moves the clock by hand and never
// sleeps.
TEST_F(ShaderFiles, PoolShadersFollowTheirFilesAtMostEveryHalfSecond) {
    const fs::path file = root_ / "glow.wgsl";
    put(file, kWithImage);
    stamp_at(file, 0);
    put(root_ / "pic.png", "pic-1");
    stamp_at(root_ / "pic.png", 0);
    // The entry matches the files in text and image, so the first sweep has nothing to store.
    // "loose" has no path and must come through every sweep unchanged.
    zyv::core::set_shader_pool({NamedShader{"glow", kWithImage, file, {{"pic.png", b64("pic-1")}}},
                                NamedShader{"loose", "x", std::nullopt, {}}});
    // The revision moves when the pool is stored, so comparing it before and after a sweep shows
    // whether anything was written, even when the contents look equal.
    const auto rev = [] { return zyv::core::shader_pool_revision(); };
    const auto source = [] { return zyv::core::shader_by_name("glow")->source; };

    Clock::time_point t{std::chrono::hours(1000)};
    // The first look reads the file; it equals the pool, so nothing is stored.
    std::uint64_t before = rev();
    reload_pool_shaders(t);
    EXPECT_EQ(rev(), before);

    // Drops the @cover line and adds a comment, so both the text and its size differ from the
    // pool's.
    const std::string edited = "// @asset tex: pic.png\n" + kBody + "// edited\n";
    put(file, edited);
    stamp_at(file, 10);
    reload_pool_shaders(t + 300ms);  // not due yet
    EXPECT_EQ(source(), kWithImage);
    reload_pool_shaders(t + 600ms);
    EXPECT_EQ(source(), edited);
    // One changed file costs one store, and the edited text is approved along with it.
    EXPECT_EQ(rev(), before + 1);
    EXPECT_TRUE(shader_source_approved(edited));
    // Moves t to the last sweep that ran, so that adding 600ms in each step below is past the half
    // second again.
    t += 600ms;

    // One change on disk and the pool expected after the next sweep; stored says whether the
    // revision rises by one or stays.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string source;
        std::string pic;
        bool stored;
    };
    // The steps run in order on the same files, each starting from what the one before left: once
    // the image is replaced, pic-2 stays expected to the end. The stamps climb from 20 to 50, so
    // every write looks new to the sweep.
    const Step steps[] = {
        {"touched, same text", [&] { stamp_at(file, 20); }, edited, b64("pic-1"), false},
        {"only white space around it",
         [&] {
             // The pool keeps its own text without the extra blank lines, since texts are compared
             // without the white space around them.
             put(file, "\n\n" + edited + "  \n");
             stamp_at(file, 30);
         },
         edited, b64("pic-1"), false},
        {"the image replaced",
         [&] {
             put(root_ / "pic.png", "pic-2");
             stamp_at(root_ / "pic.png", 40);
         },
         edited, b64("pic-2"), true},
        {"the image gone", [&] { fs::remove(root_ / "pic.png"); }, edited, b64("pic-2"), false},
        {"the file gone", [&] { fs::remove(file); }, edited, b64("pic-2"), false},
        {"a file that is not text",
         [&] {
             // The length is given because the bytes end in a zero, where a plain C string would
             // stop. The byte 0xff cannot occur in UTF-8, so the file is refused and the pool
             // keeps its last good text.
             put(file, std::string("\xff\xfe\x00", 3));
             stamp_at(file, 50);
         },
         edited, b64("pic-2"), false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        before = rev();
        t += 600ms;
        reload_pool_shaders(t);
        EXPECT_EQ(source(), step.source);
        EXPECT_EQ(zyv::core::shader_by_name("glow")->assets,
                  (std::vector<ShaderAsset>{{"pic.png", step.pic}}));
        // Checks the exact revision, so a needless store fails here even if it wrote the same
        // values.
        EXPECT_EQ(rev(), before + (step.stored ? 1 : 0));
    }
    EXPECT_EQ(zyv::core::shader_by_name("loose")->source, "x");
}

// A watcher's word skips the half-second wait and the stamp, which holds
// whole seconds: two saves of one size within a second share it.
TEST_F(ShaderFiles, ASaveTheWatcherToldOfIsSweptAtOnceEvenUnderTheStampSeenBefore) {
    const fs::path file = root_ / "told.wgsl";
    // Both texts have the same length, so neither size nor stamp tells them apart.
    const std::string one = kBody + "// one\n", two = kBody + "// two\n";
    put(file, one);
    stamp_at(file, 0);
    zyv::core::set_shader_pool({NamedShader{"told", one, file, {}}});
    const auto source = [] { return zyv::core::shader_by_name("told")->source; };
    // Later than the times used in the test above, so the first sweep is due even if the time of
    // the last one is kept between tests in one process.
    const Clock::time_point t{std::chrono::hours(2000)};
    reload_pool_shaders(t);
    put(file, two);
    stamp_at(file, 0);
    reload_pool_shaders(t + 100ms);  // not due
    EXPECT_EQ(source(), one);
    reload_pool_shaders(t + 700ms);  // due, but the stamp is the one seen
    EXPECT_EQ(source(), one);
    const std::uint64_t before = zyv::core::shader_pool_revision();
    // The flag says that a watcher reported a save. The file is read although only 100ms have
    // passed since the last sweep and its size and stamp are those already seen.
    reload_pool_shaders(t + 800ms, true);
    EXPECT_EQ(source(), two);
    EXPECT_EQ(zyv::core::shader_pool_revision(), before + 1);
    // Told again with nothing new on disk: nothing is stored.
    reload_pool_shaders(t + 900ms, true);
    EXPECT_EQ(zyv::core::shader_pool_revision(), before + 1);
}

TEST_F(ShaderFiles, AFileIsWrittenUnderTheFirstFreeOrSameTextName) {
    const fs::path folder = root_ / "shaders";
    const fs::path plain = folder / "pack" / "Glow.wgsl";
    // Returns an empty path on failure, so the comparisons below fail with a message instead of
    // reading a missing value.
    auto write = [&](const std::string& text) {
        auto written = write_shader_file(folder, "pack", "Glow", text, {});
        EXPECT_TRUE(written.has_value()) << (written ? "" : written.error().text);
        return written ? *written : fs::path();
    };
    EXPECT_EQ(write(kBody), plain);
    EXPECT_EQ(write(kBody), plain);  // the same text reuses its file
    // Glow.wgsl now holds another text, so numbering starts at 2; the third text finds both names
    // taken and gets 3.
    EXPECT_EQ(write(kBody + "// two\n"), folder / "pack" / "Glow-2.wgsl");
    EXPECT_EQ(write(kBody + "// three\n"), folder / "pack" / "Glow-3.wgsl");
    // Differing only in white space around it: the same text, rewritten.
    EXPECT_EQ(write("\n" + kBody + "  "), plain);
    EXPECT_EQ(get(plain), "\n" + kBody + "  ");

    // A file there that is not UTF-8 text is the user's, not a free name.
    const fs::path binary = folder / "pack" / "Data.wgsl";
    // The explicit length keeps the closing zero byte. The check below compares the same six bytes
    // to show that the file was not overwritten.
    put(binary, std::string("\x89PNG\xff\x00", 6));
    auto beside = write_shader_file(folder, "pack", "Data", kBody, {});
    ASSERT_TRUE(beside.has_value());
    EXPECT_EQ(*beside, folder / "pack" / "Data-2.wgsl");
    EXPECT_EQ(get(binary), std::string("\x89PNG\xff\x00", 6));

    // Names without a safe character, and no package.
    auto odd = write_shader_file(folder, "", "???", kBody, {});
    ASSERT_TRUE(odd.has_value());
    // The empty package becomes the folder _local, and a name with nothing usable in it becomes
    // "shader".
    EXPECT_EQ(*odd, folder / "_local" / "shader.wgsl");
}

// Asset names come with the shader and are joined to a folder, so one with a separator or a parent
// step could otherwise land outside it.
TEST_F(ShaderFiles, AssetsAreWrittenOnlyUnderPlainNames) {
    const fs::path folder = root_ / "shaders";
    // Only the first name is plain. The others hold a separator of either kind, are a dot name or
    // empty, contain a zero byte, or are absolute.
    const std::vector<ShaderAsset> assets = {
        {"pic.png", b64("pic")},
        {"../../escape.png", b64("x")},
        {"sub/inner.png", b64("x")},
        {"back\\slash.png", b64("x")},
        {"..", b64("x")},
        {".", b64("x")},
        {"", b64("x")},
        {std::string("nul\0.png", 8), b64("x")},
        {"/abs.png", b64("x")},
    };
    // Unusable names are skipped without failing the call: the shader and pic.png are still
    // written.
    auto written = write_shader_file(folder, "pack", "Glow", kWithImage, assets);
    ASSERT_TRUE(written.has_value());
    std::vector<std::string> names;
    // Walks from root_, not from the shaders folder, because "../../escape.png" taken from
    // shaders/pack would end up directly in root_.
    for (const auto& e : fs::recursive_directory_iterator(root_))
        names.push_back(fs::relative(e.path(), root_).string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"shaders", "shaders/pack", "shaders/pack/Glow.wgsl",
                                               "shaders/pack/pic.png"}));
    EXPECT_EQ(get(folder / "pack" / "pic.png"), "pic");
    // A file of that name may already exist on the machine, so only the content "x" would show
    // that this test wrote it.
    EXPECT_FALSE(fs::exists("/abs.png") && get("/abs.png") == "x");

    // A plain name with data that is not base64 does fail the call, unlike a bad name, which is
    // passed over.
    auto broken = write_shader_file(folder, "pack", "Bad", kBody, {{"bad.png", "%%%"}});
    ASSERT_FALSE(broken.has_value());
    EXPECT_EQ(broken.error().kind, ShaderFileError::Kind::InvalidData);
}

TEST_F(ShaderFiles, NinetyNineOtherTextsLeaveNoName) {
    const fs::path folder = root_ / "shaders";
    // Takes every name the writer may try, Glow and then Glow-2 upwards, each with a text that
    // differs from kBody, so none can be reused.
    for (int n = 1; n <= kShaderFileNames; ++n)
        put(zyv::core::shader_file_name(folder, "pack",
                                        n == 1 ? "Glow" : "Glow-" + std::to_string(n)),
            "other " + std::to_string(n));
    auto written = write_shader_file(folder, "pack", "Glow", kBody, {});
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().kind, ShaderFileError::Kind::AlreadyExists);
    // The message carries the plain name that was asked for and the number of names tried, not the
    // last numbered one.
    EXPECT_EQ(written.error().text,
              zyv::i18n::tr("shader-eject-name-taken", {{"name", "Glow"}, {"count", 99.0}}));
}

TEST_F(ShaderFiles, EjectingAPoolShaderBindsTheWrittenFile) {
    auto missing = eject_shader("nope");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().kind, ShaderFileError::Kind::NotFound);
    EXPECT_EQ(missing.error().text, zyv::i18n::tr("shader-eject-not-in-pool", {{"name", "nope"}}));

    zyv::core::set_shader_pool(
        {NamedShader{"glow", kWithImage, std::nullopt, {{"pic.png", b64("p")}}}});
    auto written = eject_shader("glow");
    ASSERT_TRUE(written.has_value());
    // The folder is named after the active bundle, reduced to a safe file name, with _local when
    // nothing of it is left.
    EXPECT_EQ(written->parent_path(),
              zyv::core::shaders_dir() / zyv::core::safe_file_stem(active_bundle_name(), "_local"));
    EXPECT_EQ(get(*written), kWithImage);
    // The pool's base64 image is decoded and written beside the shader, where its @asset line
    // finds it.
    EXPECT_EQ(get(written->parent_path() / "pic.png"), "p");
    // The entry now has a path, which is what makes the reload sweep follow the written file.
    EXPECT_EQ(zyv::core::shader_by_name("glow")->path, *written);

    // A loose text changes nothing else.
    auto loose = eject_shader_named("Loose", kBody);
    ASSERT_TRUE(loose.has_value());
    EXPECT_EQ(loose->filename(), "Loose.wgsl");
    EXPECT_EQ(zyv::core::shader_pool().size(), 1u);
}

// Stands in for a panel and keeps everything in memory. The error starts as "old" so that clearing
// it can be seen, and redraws are counted.
class FakePanel : public EditedPanel {
public:
    std::string kind() const override { return "spectrum"; }
    zyv::core::PanelChrome chrome() const override { return chrome_; }
    void update_chrome(const std::function<void(zyv::core::PanelChrome&)>& change) override {
        // Applies the change at once, so a test can read the new chrome as soon as the call
        // returns.
        change(chrome_);
    }
    void redraw() override { ++redraws; }
    void clear_shader_error() override { error.clear(); }
    void set_shader_error(std::string text) override { error = std::move(text); }
    zyv::core::PanelChrome chrome_;
    std::string error = "old";
    int redraws = 0;
};

TEST_F(ShaderFiles, EditAsFileWritesBindsAndOpensThePanelsText) {
    std::vector<fs::path> opened;
    // Kept so that the last line can put the real operations back.
    const DesktopOps saved = desktop_ops();
    DesktopOps ops = saved;
    // Records the path instead of opening an editor, so the test can count the files opened and
    // compare their names.
    ops.open_file = [&](const fs::path& p) { opened.push_back(p); };
    set_desktop_ops(ops);

    // A title of spaces: the file is named after the text's digest.
    auto panel = std::make_shared<FakePanel>();
    panel->chrome_.title = "   ";
    panel->chrome_.shader = zyv::core::PanelShader{};
    panel->chrome_.shader->source = kBody;
    edit_shader_as_file(panel);
    ASSERT_EQ(opened.size(), 1u);
    // The name takes the first eight characters of the text's digest, so the same untitled text
    // gets the same name each time.
    EXPECT_EQ(opened[0].filename(), "shader-" + shader_source_digest(kBody).substr(0, 8) + ".wgsl");
    // A text of the panel's own gets the path in the panel's setting, and its source stays as it
    // was.
    EXPECT_EQ(panel->chrome_.shader->path, opened[0]);
    EXPECT_EQ(panel->chrome_.shader->source, kBody);
    // The old error was cleared by the successful run.
    EXPECT_EQ(panel->error, "");

    // A pool shader: the pool carries the path, the panel setting stays.
    zyv::core::set_shader_pool({NamedShader{"glow", kBody + "// pooled\n", std::nullopt, {}}});
    auto pooled = std::make_shared<FakePanel>();
    pooled->chrome_.shader = zyv::core::PanelShader{};
    pooled->chrome_.shader->name = "glow";
    edit_shader_as_file(pooled);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(zyv::core::shader_by_name("glow")->path, opened[1]);
    // The panel refers to the shader by name, so a path here would be a second, competing origin.
    EXPECT_EQ(pooled->chrome_.shader->path, std::nullopt);

    // A name gone from the pool: the error is the panel's, nothing opens.
    pooled->chrome_.shader->name = "gone";
    edit_shader_as_file(pooled);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(
        pooled->error,
        zyv::i18n::tr("shader-eject-failed",
                      {{"error", zyv::i18n::tr("shader-eject-not-in-pool", {{"name", "gone"}})}}));
    // This counts both calls on the panel: the successful one and the failed one together asked
    // for a single redraw.
    EXPECT_EQ(pooled->redraws, 1);

    // A panel that is gone: nothing.
    std::weak_ptr<EditedPanel> gone;
    {
        // The only owner ends with this block, so the weak pointer is expired when it is passed
        // on.
        auto brief = std::make_shared<FakePanel>();
        gone = brief;
    }
    edit_shader_as_file(gone);
    EXPECT_EQ(opened.size(), 2u);
    set_desktop_ops(saved);
}

TEST_F(ShaderFiles, ThePoolShadersDocumentEditsExactlyItsName) {
    zyv::core::set_shader_pool({NamedShader{"Glow", "a", root_ / "glow.wgsl", {{"p.png", "cA=="}}},
                                NamedShader{"Dim", "b", std::nullopt, {}}});
    // Names match exactly, with no trimming and no case folding, so a near miss cannot open
    // another entry for editing.
    for (const char* name : {"glow", " Glow", "Glow ", "GLOW", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(pool_shader_edit_target(name).has_value());
    }
    auto doc = pool_shader_edit_target("Glow");
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->title, "Glow");
    EXPECT_EQ(doc->pool_name, "Glow");
    EXPECT_EQ(doc->text, "a");
    EXPECT_EQ(doc->path, root_ / "glow.wgsl");
    EXPECT_EQ(pool_shader_edit_target("Dim")->path, std::nullopt);

    // Applying replaces the source of the entry with that name and leaves its images alone.
    doc->apply("edited");
    auto glow = zyv::core::shader_by_name("Glow");
    EXPECT_EQ(glow->source, "edited");
    EXPECT_EQ(glow->assets, (std::vector<ShaderAsset>{{"p.png", "cA=="}}));

    // Renamed while the editor was open: no entry changes.
    zyv::core::set_shader_pool({NamedShader{"Glow2", "a", std::nullopt, {}}});
    const auto rev = zyv::core::shader_pool_revision();
    // The name is looked up when the edit is applied, not when the document was opened. With
    // "Glow" gone, the text is neither given to Glow2 nor added as a new entry, and nothing is
    // stored.
    doc->apply("lost");
    EXPECT_EQ(zyv::core::shader_by_name("Glow2")->source, "a");
    EXPECT_EQ(zyv::core::shader_pool_revision(), rev);
}

}  // namespace
