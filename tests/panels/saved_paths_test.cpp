// Panel records that keep file-system names as text: a name whose bytes are
// not UTF-8 fails the record's write, since written as text it would come
// back as another name; a UTF-8 name, accents included, is written and reads
// back byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "panels/folder_tree/folder_tree_config.h"
#include "panels/shader/shader_config.h"

namespace zyv::panels {
namespace {

using core::Json;

// Writes a record holding `name` in one field, reads the written text back
// and gives that field again.
using Trip = std::function<base::Result<std::string>(const std::string& name)>;

template <class R>
base::Result<R> written_and_read(const R& record) {
    auto j = core::config_to_json(record);
    if (!j) return base::fail(j.error());
    // The text a layout file holds, not the tree: a bad byte is lost there.
    return core::config_from_json<R>(Json::parse(core::dump_compact(*j)));
}

template <class R, class Put, class Get>
Trip trip(Put put, Get get) {
    return [put, get](const std::string& name) -> base::Result<std::string> {
        R r;
        put(r, name);
        auto back = written_and_read(r);
        if (!back) return base::fail(back.error());
        return get(*back);
    };
}

TEST(SavedPaths, ANameThatIsNotUtf8FailsTheWriteAndAUtf8OneComesBackTheSame) {
    using folder_tree::FolderTreeConfig;
    using shader::ShaderConfig;
    const struct {
        const char* field;
        Trip trip;
    } fields[] = {
        {"folder tree expanded",
         trip<FolderTreeConfig>([](auto& r, const std::string& n) { r.expanded = {"/m/a", n}; },
                                [](const auto& r) { return r.expanded.at(1); })},
        {"folder tree expanded_cues",
         trip<FolderTreeConfig>([](auto& r, const std::string& n) { r.expanded_cues = {n}; },
                                [](const auto& r) { return r.expanded_cues.at(0).native(); })},
        {"shader path",
         trip<ShaderConfig>([](auto& r, const std::string& n) { r.path = n; },
                            [](const auto& r) { return r.path.value_or("(none)").native(); })},
    };
    const std::string bad = "/m/\xff\xfe name";
    const std::string good = "/m/caf\xc3\xa9/\xe6\x97\xa5 name";
    for (const auto& f : fields) {
        auto refused = f.trip(bad);
        ASSERT_FALSE(refused) << f.field << " wrote " << *refused;
        EXPECT_EQ(refused.error().message, "path contains invalid UTF-8 characters") << f.field;
        auto kept = f.trip(good);
        ASSERT_TRUE(kept) << f.field << ": " << kept.error().message;
        EXPECT_EQ(*kept, good) << f.field;
    }
}

}  // namespace
}  // namespace zyv::panels
