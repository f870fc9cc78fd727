/*
 * Turns a Launch into JSON text and back. Decoding has two stages: the parse, during which a
 * callback looks for repeated keys, then a check of the shape, where the object and array forms
 * share the same two readers. Faults come back as failed results, and the parser's exceptions are
 * caught and turned into the same kind.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "app/startup/launch.h"
#include "base/utf8.h"

namespace zyv::startup {

namespace {

using Json = nlohmann::ordered_json;

std::string type_name(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return v.get<bool>() ? "boolean `true`" : "boolean `false`";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "a sequence";
        case Json::value_t::object: return "a map";
        default: return "a number";
    }
}

base::Result<bool> read_enqueue(const Json& v) {
    if (!v.is_boolean())
        return base::fail("invalid type: " + type_name(v) + ", expected a boolean");
    return v.get<bool>();
}

base::Result<std::vector<std::filesystem::path>> read_files(const Json& v) {
    if (!v.is_array()) return base::fail("invalid type: " + type_name(v) + ", expected a sequence");
    std::vector<std::filesystem::path> files;
    files.reserve(v.size());
    for (const Json& item : v) {
        if (!item.is_string())
            return base::fail("invalid type: " + type_name(item) + ", expected a string");
        files.emplace_back(item.get<std::string>());
    }
    return files;
}

}  // namespace

base::Result<std::string> encode_launch(const Launch& launch) {
    Json files = Json::array();
    for (const auto& f : launch.files) {
        // Checked before dump(), which by default throws on a string that is not UTF-8; one bad
        // path fails the whole record.
        if (!base::utf8::is_valid(f.native()))
            return base::fail("path contains invalid UTF-8 characters");
        files.push_back(f.native());
    }
    // ordered_json keeps insertion order, so these assignments set the key order, as in
    // {"enqueue":true,"files":["/m/a.mp3"]}.
    Json record = Json::object();
    record["enqueue"] = launch.enqueue;
    record["files"] = std::move(files);
    return record.dump();
}

base::Result<Launch> decode_launch(std::string_view text) {
    // A parsed value keeps only the later of two equal keys, so repeats are
    // caught while parsing, on the keys of the outermost object.
    bool outer_is_object = false;
    std::set<std::string> seen;
    std::string duplicate;
    auto watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 0 && event == Json::parse_event_t::object_start) outer_is_object = true;
        // Keys of the outermost object arrive at depth 1 and those of nested objects deeper, so a
        // "files" inside an unknown field's object is no repeat.
        if (outer_is_object && depth == 1 && event == Json::parse_event_t::key) {
            const std::string& key = parsed.get_ref<const std::string&>();
            // insert() reports false for a name already seen; the empty check keeps the first
            // repeat found as the one reported.
            if ((key == "enqueue" || key == "files") && !seen.insert(key).second &&
                duplicate.empty())
                duplicate = key;
        }
        // Returning false would drop the element from the parsed value.
        return true;
    };
    Json value;
    try {
        value = Json::parse(text.begin(), text.end(), watch);
    } catch (const Json::exception& e) {
        return base::fail(e.what());
    }
    // Comes after the parse, so a syntax error wins over a repeat, and before the shape check, so
    // a repeat wins over a missing or mistyped field.
    if (!duplicate.empty()) return base::fail("duplicate field `" + duplicate + "`");

    Launch launch;
    if (value.is_object()) {
        auto enqueue = value.find("enqueue");
        // Both keys are looked up before either value is read: {"enqueue":1} reports the missing
        // files, not the wrong type.
        if (enqueue == value.end()) return base::fail("missing field `enqueue`");
        auto files = value.find("files");
        if (files == value.end()) return base::fail("missing field `files`");
        auto flag = read_enqueue(*enqueue);
        if (!flag) return base::fail(flag.error());
        auto paths = read_files(*files);
        if (!paths) return base::fail(paths.error());
        launch.enqueue = *flag;
        launch.files = std::move(*paths);
        return launch;
    }
    if (value.is_array()) {
        // The length is settled before value[0] and value[1] are indexed; [true] fails with
        // "invalid length 1".
        if (value.size() != 2)
            return base::fail("invalid length " + std::to_string(value.size()) +
                              ", expected struct Launch with 2 elements");
        auto flag = read_enqueue(value[0]);
        if (!flag) return base::fail(flag.error());
        auto paths = read_files(value[1]);
        if (!paths) return base::fail(paths.error());
        launch.enqueue = *flag;
        launch.files = std::move(*paths);
        return launch;
    }
    // Reached by a bare null, boolean, string or number.
    return base::fail("invalid type: " + type_name(value) + ", expected struct Launch");
}

}  // namespace zyv::startup
