#include "library/tag_writer/write_tags_atomic.h"

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <tuple>

namespace zyv::library {

std::filesystem::path temp_write_path(const std::filesystem::path& path) {
    const std::filesystem::path name = path.filename();
    return path.parent_path() / (name.string() + ".zyv-write");
}

namespace {

using AudioShape = std::tuple<int, int, int>;

std::optional<AudioShape> shape(TagLib::FileRef& ref) {
    if (ref.isNull() || !ref.audioProperties()) return std::nullopt;
    const auto* p = ref.audioProperties();
    return AudioShape{p->lengthInMilliseconds(), p->sampleRate(), p->channels()};
}

base::Result<> apply(const std::filesystem::path& copy, std::span<const FieldEdit> edits,
                     const AudioShape& before) {
    {
        TagLib::FileRef ref(copy.c_str(), true, TagLib::AudioProperties::Average);
        if (ref.isNull()) return base::fail("the copy cannot be opened as audio");
        TagLib::PropertyMap props = ref.file()->properties();
        for (const FieldEdit& e : edits) {
            if (e.field.kind != TagFieldKind::Lyrics) return base::fail("this writer only edits the lyrics field");
            if (e.value && !e.value->empty()) {
                props.replace("LYRICS", TagLib::StringList(TagLib::String(*e.value, TagLib::String::UTF8)));
            } else {
                props.erase("LYRICS");
            }
        }
        ref.file()->setProperties(props);
        if (!ref.save()) return base::fail("the tags could not be saved");
    }
    TagLib::FileRef check(copy.c_str(), true, TagLib::AudioProperties::Average);
    if (shape(check) != before) return base::fail("the audio changed while writing tags");
    return {};
}

}  // namespace

base::Result<> write_tags_atomic(const std::filesystem::path& path, std::span<const FieldEdit> edits,
                                 std::span<const FieldEdit> more_edits) {
    std::vector<FieldEdit> all(edits.begin(), edits.end());
    all.insert(all.end(), more_edits.begin(), more_edits.end());
    std::optional<AudioShape> before;
    try {
        TagLib::FileRef ref(path.c_str(), true, TagLib::AudioProperties::Average);
        before = shape(ref);
    } catch (...) {
    }
    if (!before) return base::fail("cannot read " + path.string() + " as audio");
    const auto temp = temp_write_path(path);
    std::error_code ec;
    std::filesystem::copy_file(path, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return base::fail("copy " + path.string() + ": " + ec.message());
    base::Result<> r;
    try {
        r = apply(temp, all, *before);
    } catch (...) {
        r = base::fail("the tag library failed on " + path.string());
    }
    if (r) {
        std::filesystem::rename(temp, path, ec);
        if (!ec) return {};
        r = base::fail("rename " + temp.string() + ": " + ec.message());
    }
    std::filesystem::remove(temp, ec);
    return r;
}

}  // namespace zyv::library
