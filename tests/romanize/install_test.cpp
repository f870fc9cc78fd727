/*
 * Drives install_dictionary against a local HTTP server, from the download through the size and
 * digest checks to the unpacked folder. Each test describes an archive in a DictionaryEntry, sets
 * what the server sends, and passes a DictionaryDownload that carries progress and cancellation.
 * Failures must leave neither partial files nor a changed installation, while a success replaces
 * the folder and makes the next load read it anew. The last tests cover the catalogue's folder
 * helpers and the progress arithmetic without a server.
 */
#include "romanize/dictionary/install.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/hash.h"
#include "http/curl/client.h"
#include "http_fixture.h"
#include "ipadic_fixture.h"
#include "romanize/romanize.h"
#include "zip_fixture.h"

namespace zyv::romanize {
namespace {

namespace fs = std::filesystem;
using testing::HttpServer;
using testing::Reply;

std::string sha_hex(const std::string& bytes) {
    return base::to_hex(base::sha256(bytes));
}

class Install : public ::testing::Test {
protected:
    // The real dictionary archive, made on first use (it takes a moment).
    static const std::string& real_archive() {
        // A function-local static is built once per process and shared by the tests that need it;
        // those that work with small archives never pay for it.
        static const std::string bytes = testing::make_zip(
            testing::fresh_folder("archives") / "ipadic.zip", testing::ipadic_items("ipadic"));
        return bytes;
    }

    void SetUp() override {
        // The folder is named after the running test, so no test finds another one's dictionary.
        models_ =
            testing::fresh_folder(std::string("models-") +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A loaded dictionary outlives the fixture, so it is dropped before and after each test.
        // Otherwise load_dictionary could return one that came from another test's folder.
        unload_dictionary();
    }
    void TearDown() override { unload_dictionary(); }

    // The catalogue's entry pointed at the local server and a given archive.
    DictionaryEntry entry_for(const std::string& archive) const {
        // Id and folder stay those of the catalogue; only address, size and digest are replaced.
        // This does not put the archive on the server, so a test must also call serve with the
        // same bytes, or with others to provoke a mismatch.
        DictionaryEntry e = japanese_dictionary();
        e.url = server_.url("/ipadic.zip");
        e.size = archive.size();
        e.sha256 = sha_hex(archive);
        return e;
    }

    void serve(const std::string& body, bool with_length = true) {
        Reply r;
        r.body = body;
        if (with_length) r.content_length = std::to_string(body.size());
        server_.set_reply(r);
    }

    // Nothing of a download is left beside the dictionary folder.
    void expect_no_leftovers() const {
        EXPECT_FALSE(fs::exists(models_ / "ipadic.zip.part"));
        EXPECT_FALSE(fs::exists(models_ / "ipadic.staging"));
        EXPECT_FALSE(fs::exists(models_ / "ipadic.old"));
    }

    // Not a zip archive. It is meant for the tests that have to fail before anything is unpacked.
    const std::string small_ = std::string(5000, 's');
    fs::path models_;
    HttpServer server_;
};

TEST_F(Install, DownloadsVerifiesAndUnpacks) {
    const DictionaryEntry e = entry_for(real_archive());
    serve(real_archive());
    DictionaryDownload record(e);
    EXPECT_EQ(record.download_id(), "ipadic");
    EXPECT_EQ(record.total(), real_archive().size());
    const auto r = install_dictionary(e, record, models_);
    ASSERT_TRUE(r.has_value()) << r.error().message;
    EXPECT_TRUE(dictionary_installed(e, models_));
    EXPECT_EQ(record.received(), real_archive().size());
    EXPECT_EQ(record.progress(), std::optional<float>(1.0f));
    expect_no_leftovers();
    // The unpacked files must come to more than 40 MB, so a folder with little more than the
    // marker files would not pass.
    EXPECT_GT(dictionary_size_on_disk(e, models_), 40'000'000u);

    const auto dict = load_dictionary(models_);
    ASSERT_NE(dict, nullptr);
    // Real readings show that the unpacked files work and do not merely exist. In the next line
    // the particle は has to come out as wa.
    EXPECT_EQ(romanize("秋ノ風", dict.get(), false), std::optional<std::string>("Aki no kaze"));
    EXPECT_EQ(romanize("私は", dict.get(), false), std::optional<std::string>("Watashi wa"));

    const auto heads = server_.requests();
    // One request is enough for an install: no probe for the size beforehand and no second try.
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_TRUE(heads[0].starts_with("GET /ipadic.zip HTTP/1.1\r\n"));
    EXPECT_NE(heads[0].find("User-Agent: " + http::curl::user_agent() + "\r\n"), std::string::npos);
    EXPECT_TRUE(http::curl::user_agent().starts_with("zyv/"));
    EXPECT_NE(http::curl::user_agent().find(" ("), std::string::npos);
}

TEST_F(Install, DownloadFailuresLeaveNothing) {
    const std::string body(100'000, 'z');
    struct Case {
        const char* what;
        Reply reply;
        std::uint64_t size;
        std::string sha;
        std::string error;
    };
    const std::string good_sha = sha_hex(body);
    // The rows follow the order of the checks. An offered length of 99999 against 100000 is
    // refused from the header, and "+99999" is read as the same number. Without a header, a
    // catalogue size of 99990 is overrun while receiving, and a body of 4000 bytes is found short
    // at its end. Then comes the digest. The last row passes all of these and fails only when it
    // is opened as an archive.
    const Case cases[] = {
        {"length one short",
         {200, body, std::to_string(body.size() - 1), {}},
         body.size(),
         good_sha,
         "the server offered " + std::to_string(body.size() - 1) + " bytes, the catalog expects " +
             std::to_string(body.size())},
        {"length with plus sign",
         {200, body, "+99999", {}},
         body.size(),
         good_sha,
         "the server offered 99999 bytes, the catalog expects 100000"},
        {"more than the catalogue",
         {200, body, std::nullopt, {}},
         body.size() - 10,
         good_sha,
         "the download ran past the size the catalog states"},
        {"stops early",
         {200, body.substr(0, 4000), std::nullopt, {}},
         body.size(),
         good_sha,
         "the download stopped at 4000 of 100000 bytes"},
        {"bad digest",
         {200, body, std::to_string(body.size()), {}},
         body.size(),
         std::string(64, '0'),
         "the download's checksum is " + good_sha + ", not the " + std::string(64, '0') +
             " the catalog states"},
        {"not an archive", {200, body, std::to_string(body.size()), {}}, body.size(), good_sha, ""},
    };
    // All rows use the same models folder, so anything one of them left behind would also show in
    // the next.
    for (const auto& c : cases) {
        server_.set_reply(c.reply);
        DictionaryEntry e = japanese_dictionary();
        e.url = server_.url("/x.zip");
        e.size = c.size;
        e.sha256 = c.sha;
        DictionaryDownload record(e);
        const auto r = install_dictionary(e, record, models_);
        ASSERT_FALSE(r.has_value()) << c.what;
        if (!c.error.empty()) {
            EXPECT_EQ(r.error().message, c.error) << c.what;
        }
        // The models folder itself is created and stays, even when the install fails.
        EXPECT_TRUE(fs::is_directory(models_)) << c.what;
        EXPECT_FALSE(fs::exists(models_ / "ipadic")) << c.what;
        expect_no_leftovers();
    }
}

TEST_F(Install, UnreadableLengthHeadersAreIgnored) {
    // The two marker files are enough for an install to succeed, and their content is not checked
    // at this stage, so this archive can stay tiny.
    const std::string zip =
        testing::make_zip(testing::fresh_folder("lengths") / "markers.zip",
                          {{"ipadic/metadata.json", "{}", {}}, {"ipadic/dict.trie", "trie", {}}});
    const DictionaryEntry e = entry_for(zip);
    // None of these can be read as an unsigned 64-bit number; the last is 2^64, one more than
    // fits. The header then counts as absent, and the size is checked only by counting the bytes
    // received.
    for (const char* length : {"lots", "", "+", "-5", "12abc", "18446744073709551616"}) {
        SCOPED_TRACE(std::string("Content-Length: \"") + length + "\"");
        // Without this, the dictionary from the previous round would satisfy the installed check
        // below. In the first round there is nothing to remove, and that counts as success.
        ASSERT_TRUE(remove_dictionary(e, models_).has_value());
        server_.set_reply(Reply{200, zip, std::string(length), {}});
        DictionaryDownload record(e);
        const auto r = install_dictionary(e, record, models_);
        ASSERT_TRUE(r.has_value()) << r.error().message;
        EXPECT_TRUE(dictionary_installed(e, models_));
        EXPECT_EQ(record.received(), zip.size());
        expect_no_leftovers();
    }
    // With the length left to us, the server is asked to end the body by closing.
    const auto heads = server_.requests();
    ASSERT_FALSE(heads.empty());
    EXPECT_NE(heads.back().find("\r\nConnection: close\r\n"), std::string::npos) << heads.back();
}

TEST_F(Install, ErrorStatusFailsWithTheClientsText) {
    server_.set_reply(Reply{404, "missing", std::string("7"), {}});
    const DictionaryEntry e = entry_for(small_);
    DictionaryDownload record(e);
    const auto r = install_dictionary(e, record, models_);
    ASSERT_FALSE(r.has_value());
    // The reply offers 7 bytes where the entry expects 5000, yet the message is about the status,
    // so the status is looked at before the length.
    EXPECT_NE(r.error().message.find("404"), std::string::npos) << r.error().message;
    // The body of an error page does not count as download progress.
    EXPECT_EQ(record.received(), 0u);
    expect_no_leftovers();
}

TEST_F(Install, UnreachableServerAndMissingAddress) {
    DictionaryEntry e = entry_for(small_);
    e.url = "http://127.0.0.1:1/ipadic.zip";
    DictionaryDownload record(e);
    EXPECT_FALSE(install_dictionary(e, record, models_).has_value());
    // The record was made while the entry still had an address, so the missing address is noticed
    // in the entry passed to install_dictionary.
    e.url.clear();
    const auto r = install_dictionary(e, record, models_);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().message, "no download address is set for ipadic");
}

TEST_F(Install, ModelsFolderThatCannotBeMadeFailsFirst) {
    const fs::path blocked = models_ / "file";
    // A folder cannot be created below a regular file, whatever rights the test runs with, which
    // makes this failure dependable.
    std::ofstream(blocked) << "not a folder";
    serve(small_);
    const DictionaryEntry e = entry_for(small_);
    DictionaryDownload record(e);
    const auto r = install_dictionary(e, record, blocked / "models");
    ASSERT_FALSE(r.has_value());
    EXPECT_TRUE(r.error().message.starts_with((blocked / "models").string() + ": "))
        << r.error().message;
    // The folder is made before any connection, so no download is wasted when there is nowhere to
    // put it.
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(Install, UnsafeArchivesAreRefused) {
    struct Case {
        std::vector<testing::ZipItem> items;
        std::string error;
    };
    // Two refusals are told apart. A name that is absolute or climbs above the models folder is
    // unsafe: ipadic/../../evil.txt resolves to ../evil.txt. A name that stays below it but
    // resolves outside ipadic is reported in its resolved form, so ipadic/../other/x becomes
    // other/x. The ipadicx row shows that whole folder names are compared, not prefixes. The last
    // row has acceptable names but lacks a marker file.
    const Case cases[] = {
        {{{"../evil.txt", "x", {}}}, "ipadic holds an unsafe path"},
        {{{"ipadic/../../evil.txt", "x", {}}}, "ipadic holds an unsafe path"},
        {{{"/tmp/evil.txt", "x", {}}}, "ipadic holds an unsafe path"},
        {{{"ipadic/metadata.json", "{}", {}}, {"other/dict.trie", "x", {}}},
         "ipadic holds other/dict.trie, which is outside ipadic"},
        // Climbing back out of the folder inside the name is outside too.
        {{{"ipadic/../other/x", "x", {}}}, "ipadic holds other/x, which is outside ipadic"},
        {{{"ipadicx/x", "x", {}}}, "ipadic holds ipadicx/x, which is outside ipadic"},
        {{{"ipadic/metadata.json", "{}", {}}}, "ipadic lacks metadata.json or dict.trie"},
    };
    const fs::path dir = testing::fresh_folder("unsafe");
    int n = 0;
    for (const auto& c : cases) {
        const std::string zip = testing::make_zip(dir / (std::to_string(n++) + ".zip"), c.items);
        serve(zip);
        // Size and digest are taken from the archive itself, so each refusal comes from its
        // content and not from the download checks.
        const DictionaryEntry e = entry_for(zip);
        DictionaryDownload record(e);
        const auto r = install_dictionary(e, record, models_);
        ASSERT_FALSE(r.has_value()) << c.error;
        EXPECT_EQ(r.error().message, c.error);
        EXPECT_FALSE(fs::exists(models_ / "ipadic")) << c.error;
        EXPECT_FALSE(fs::exists(models_ / "other")) << c.error;
        // This is where ../evil.txt would land when resolved against the models folder.
        EXPECT_FALSE(fs::exists(models_.parent_path() / "evil.txt")) << c.error;
        expect_no_leftovers();
    }
}

TEST_F(Install, EncryptedEntriesAreRefused) {
    const fs::path dir = testing::fresh_folder("encrypted");
    // The names are those of an acceptable archive, so encryption is the only ground for refusal.
    const std::string zip = testing::make_zip(
        dir / "enc.zip", {{"ipadic/metadata.json", "{}", {}}, {"ipadic/dict.trie", "x", {}}},
        {.encrypt = true});
    serve(zip);
    const DictionaryEntry e = entry_for(zip);
    DictionaryDownload record(e);
    const auto r = install_dictionary(e, record, models_);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().message, "ipadic holds an encrypted entry");
    EXPECT_FALSE(fs::exists(models_ / "ipadic"));
    expect_no_leftovers();
}

TEST_F(Install, CancelBeforeStartLeavesNothing) {
    const DictionaryEntry e = entry_for(small_);
    serve(small_);
    DictionaryDownload record(e);
    // The served bytes match the entry's size and digest, so the flag alone stops this install,
    // and it must be honoured even when set before the call.
    record.cancel();
    EXPECT_TRUE(record.is_cancelled());
    const auto r = install_dictionary(e, record, models_);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().message, "cancelled");
    EXPECT_FALSE(fs::exists(models_ / "ipadic"));
    expect_no_leftovers();
}

TEST_F(Install, FailedRedownloadKeepsTheInstalledDictionary) {
    testing::install_ipadic(models_, "ipadic");
    // This file is in no archive. If it is still there at the end, the folder was left alone and
    // not swapped for an equal one.
    std::ofstream(models_ / "ipadic" / "extra.txt") << "kept";
    const auto before = load_dictionary(models_);
    ASSERT_NE(before, nullptr);

    // A digest failure, an unsafe archive and a cancel in the middle.
    const DictionaryEntry e = entry_for(real_archive());
    {
        DictionaryEntry wrong = e;
        wrong.sha256 = std::string(64, 'a');
        serve(real_archive());
        DictionaryDownload record(wrong);
        EXPECT_FALSE(install_dictionary(wrong, record, models_).has_value());
    }
    {
        // The first item is acceptable and only the second is unsafe, so one good item must not
        // lead to the installed folder being touched.
        const std::string zip =
            testing::make_zip(testing::fresh_folder("redo") / "bad.zip",
                              {{"ipadic/dict.trie", "x", {}}, {"../x", "", {}}});
        serve(zip);
        const DictionaryEntry bad = entry_for(zip);
        DictionaryDownload record(bad);
        EXPECT_FALSE(install_dictionary(bad, record, models_).has_value());
    }
    {
        Reply held;
        held.body = real_archive();
        held.content_length = std::to_string(real_archive().size());
        // The server sends 200000 bytes and then waits for release, which keeps the download
        // unfinished while the other thread cancels it.
        held.hold_after = 200'000;
        server_.set_reply(held);
        DictionaryDownload record(e);
        std::thread canceller([&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Waits for the first bytes, so the cancel falls in the middle of the transfer. The
            // deadline keeps a download that never starts from hanging the test.
            while (record.received() == 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Cancelling comes before releasing; the other way round, the remaining bytes could
            // arrive and complete the download before the flag is set.
            record.cancel();
            server_.release();
        });
        const auto r = install_dictionary(e, record, models_);
        // Joined before the assertions, because an ASSERT that returned with the thread still
        // joinable would end the process.
        canceller.join();
        ASSERT_FALSE(r.has_value());
        EXPECT_EQ(r.error().message, "cancelled");
        EXPECT_GT(record.received(), 0u);
        EXPECT_LT(record.received(), real_archive().size());
    }
    EXPECT_TRUE(dictionary_installed(e, models_));
    EXPECT_TRUE(fs::exists(models_ / "ipadic" / "extra.txt"));
    expect_no_leftovers();
    // The slot was not reset by the failures.
    EXPECT_EQ(load_dictionary(models_), before);
}

TEST_F(Install, SuccessfulRedownloadReplacesTheFolderAndResetsTheSlot) {
    testing::install_ipadic(models_, "ipadic");
    // The archive does not contain this file, so its absence later shows that the folder was
    // replaced and not merged into.
    std::ofstream(models_ / "ipadic" / "extra.txt") << "old";
    const auto before = load_dictionary(models_);
    ASSERT_NE(before, nullptr);
    const DictionaryEntry e = entry_for(real_archive());
    serve(real_archive());
    DictionaryDownload record(e);
    const auto r = install_dictionary(e, record, models_);
    ASSERT_TRUE(r.has_value()) << r.error().message;
    EXPECT_FALSE(fs::exists(models_ / "ipadic" / "extra.txt"));
    // symlink_status does not follow links, so sys.dic has to be a real file and not a link to
    // one.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(models_ / "ipadic" / "sys.dic")));
    expect_no_leftovers();
    const auto after = load_dictionary(models_);
    ASSERT_NE(after, nullptr);
    // Comparing addresses is meaningful because before still owns the old dictionary, so its
    // memory cannot have been reused for the new one.
    EXPECT_NE(after, before);
    // The tokenizer loaded before still reads.
    EXPECT_EQ(romanize("本を", before.get(), false), std::optional<std::string>("Hon o"));
    EXPECT_EQ(romanize("本を", after.get(), false), std::optional<std::string>("Hon o"));
}

TEST(DictionaryCatalog, EntryFoldersAndRemoval) {
    const auto& catalog = dictionary_catalog();
    ASSERT_EQ(catalog.size(), 1u);
    const DictionaryEntry& e = catalog.front();
    EXPECT_EQ(e.id, e.folder);
    EXPECT_EQ(e.label, "IPADIC");
    EXPECT_NE(e.notice.find("BSD"), std::string::npos);

    const fs::path models = testing::fresh_folder("catalog-models");
    EXPECT_EQ(dictionary_dir(e, models), models / "ipadic");
    // Removing a dictionary that is not there counts as success, so callers need not check first.
    EXPECT_TRUE(remove_dictionary(e, models).has_value());  // never installed
    EXPECT_EQ(dictionary_size_on_disk(e, models), 0u);
    EXPECT_FALSE(dictionary_installed(e, models));

    const fs::path dir = models / "ipadic";
    fs::create_directories(dir / "sub");
    // These 5 bytes are the whole size expected below. The 1000 bytes in sub, the link to this
    // file and the linked dict.trie must all be left out.
    std::ofstream(dir / "metadata.json") << "12345";
    std::ofstream(dir / "sub" / "big") << std::string(1000, 'x');
    fs::create_symlink(dir / "metadata.json", dir / "link");
    // metadata.json alone is not enough; dict.trie has to be present as well.
    EXPECT_FALSE(dictionary_installed(e, models));
    // A marker that is a link to a regular file counts.
    std::ofstream(models / "trie-target") << "t";
    fs::create_symlink(models / "trie-target", dir / "dict.trie");
    EXPECT_TRUE(dictionary_installed(e, models));
    // Only regular files directly inside, links not followed.
    EXPECT_EQ(dictionary_size_on_disk(e, models), 5u);
    // Deletes the link and not its target, which is why trie-target must still exist at the end.
    fs::remove(dir / "dict.trie");
    // A folder with a marker's name does not count as the marker.
    fs::create_directories(dir / "dict.trie");
    EXPECT_FALSE(dictionary_installed(e, models));

    EXPECT_TRUE(remove_dictionary(e, models).has_value());
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_TRUE(fs::exists(models / "trie-target"));
    EXPECT_EQ(path_error("/a/b", std::make_error_code(std::errc::permission_denied)),
              "/a/b: Permission denied");
}

TEST(DictionaryCatalog, ProgressRecord) {
    DictionaryEntry e = japanese_dictionary();
    // With a total of zero there is no fraction to give, so progress has no value instead of
    // dividing by zero.
    e.size = 0;
    DictionaryDownload empty(e);
    EXPECT_FALSE(empty.progress().has_value());
    e.size = 200;
    DictionaryDownload record(e);
    EXPECT_EQ(record.progress(), std::optional<float>(0.0f));
    // 50 of 200 bytes gives 0.25.
    record.set_received(50);
    EXPECT_EQ(record.progress(), std::optional<float>(0.25f));
    // 500 of 200 would be 2.5; progress is capped at 1.
    record.set_received(500);
    EXPECT_EQ(record.progress(), std::optional<float>(1.0f));
    EXPECT_FALSE(record.is_cancelled());
}

}  // namespace
}  // namespace zyv::romanize
