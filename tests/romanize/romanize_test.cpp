/*
 * Checks whole-text romanisation, the dictionary-backed path beneath it, and the slot that keeps a
 * loaded dictionary for the process. The Romanize fixture installs IPADIC once, loads it through
 * the slot and lends the tokenizer to its tests as a raw pointer. The DictionarySlot tests use
 * folders of their own and reset the slot themselves, because it remembers the last outcome,
 * failure included, until it is unloaded.
 */
#include "romanize/romanize.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "base/log.h"
#include "ipadic_fixture.h"
#include "romanize/dictionary/catalog.h"

namespace zyv::romanize {
namespace {

namespace fs = std::filesystem;

class Romanize : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Kept behind pointers so that they are made and destroyed with the suite, not at program
        // start and exit.
        models_ = new fs::path(testing::fresh_folder("reading-models"));
        testing::install_ipadic(*models_, japanese_dictionary().folder);
        // The slot may still hold the result of an earlier load, even a failed one, and would hand
        // that back instead of reading this folder.
        unload_dictionary();
        dictionary_ = new std::shared_ptr<const Tokenizer>(load_dictionary(*models_));
    }
    static void TearDownTestSuite() {
        unload_dictionary();
        // Drops the suite's own share; the slot's share went with the unload above.
        delete dictionary_;
        delete models_;
    }
    // Null when the load failed, so tests that dereference it assert on it first. The pointer is
    // good until the suite is torn down.
    static const Tokenizer* dict() { return dictionary_->get(); }

    static fs::path* models_;
    static std::shared_ptr<const Tokenizer>* dictionary_;
};
fs::path* Romanize::models_ = nullptr;
std::shared_ptr<const Tokenizer>* Romanize::dictionary_ = nullptr;

struct Case {
    const char* text;
    // Without it the text is read with a null tokenizer: 秋ノ風 then has no reading, while pure kana
    // such as さくら still does.
    bool with_dictionary;
    // Decides text that is Han alone. 東京 reads "Dong jing" when this is off; when it is on, it
    // reads "Toukyou" with the dictionary and has no reading without it.
    bool han_as_japanese;
    // Empty when no reading is expected, either because nothing needs one (ABC) or because part of
    // the text cannot be read (中々).
    std::optional<std::string> reading;
};

TEST_F(Romanize, Readings) {
    ASSERT_NE(dict(), nullptr);
    const Case cases[] = {
        {"秋ノ風", true, false, "Aki no kaze"},
        {"秋ノ風", false, false, std::nullopt},
        {"東京", false, false, "Dong jing"},
        {"東京", false, true, std::nullopt},
        {"東京", true, true, "Toukyou"},
        {"東京abc", false, false, "Dong jingabc"},
        {"서울", false, false, "Seoul"},
        {"서울 東京", false, false, std::nullopt},
        {"서울 さくら", false, false, std::nullopt},
        {"ABC", false, false, std::nullopt},
        {"Привет", false, false, std::nullopt},
        {"", false, false, std::nullopt},
        {"「さくら」", false, false, "\"sakura\""},
        {"ラブ・ストーリー", false, false, "Rabu sutoorii"},
        {"Aqua タイムズ", false, false, "Aqua taimuzu"},
        {"\u3000さくら\u3000", false, false, "Sakura"},
        {"さくら〜", false, false, "Sakura~"},
        {"ＡＢＣ　さくら！", false, false, "ABC sakura!"},
        {"【さくら】、《はな》。", false, false, "[sakura],<hana>."},
        {"〔さくら〕〈はな〉『ゆき』", false, false, "[sakura]<hana>\"yuki\""},
        {"\u3000\u3000", false, false, std::nullopt},
        {"ヽ", false, false, std::nullopt},
        {"中々", false, false, std::nullopt},
        {"ßさくら", false, false, "SSsakura"},  // full upper-case mapping of the first letter
        {"私は", true, false, "Watashi wa"},
        {"東京へ", true, false, "Toukyou e"},
        {"本を", true, false, "Hon o"},
        {"はな", true, false, "Hana"},
        {"秋 ノ 風", true, false, "Aki no kaze"},
        {"東京 ソウル", true, false, "Toukyou souru"},
    };
    for (const auto& c : cases) {
        const auto got = romanize(c.text, c.with_dictionary ? dict() : nullptr, c.han_as_japanese);
        EXPECT_EQ(got, c.reading) << c.text;
    }
}

// Calls the dictionary step directly, so the output has no capital first letter: "aki no kaze"
// here, "Aki no kaze" from the full romanisation.
TEST_F(Romanize, DictionaryTokensAndWordGaps) {
    ASSERT_NE(dict(), nullptr);
    struct Run {
        const char* run;
        const char* before;
        // Null where the run fails; what is left in the output is then not checked.
        const char* out;
        bool ok;
    };
    const Run runs[] = {
        {"秋ノ風", "", "aki no kaze", true},
        {"私は", "", "watashi wa", true},
        {"東京へ", "", "toukyou e", true},
        {"本を", "", "hon o", true},
        // Tokens starting with the prolonged mark or a small kana join the word before.
        {"ラーメン屋ーー", "", "raamen yaaa", true},
        {"佐々木ァ", "", "sasakia", true},
        // The iteration mark joins too, but the kana romaniser cannot spell it.
        {"人ゝ", "", nullptr, false},
        // A compound the dictionary does not know is read by its surface, which fails.
        {"犇犇犇", "", nullptr, false},
    };
    for (const auto& r : runs) {
        std::string out = r.before;
        EXPECT_EQ(romanize_with_dictionary(*dict(), r.run, out), r.ok) << r.run;
        if (r.out) {
            EXPECT_EQ(out, r.out) << r.run;
        }
    }
}

TEST_F(Romanize, UnknownWordsCarryStarDetails) {
    std::vector<Token> tokens;
    ASSERT_TRUE(dict()->tokenize("ｚｙｘｑ", tokens));
    ASSERT_FALSE(tokens.empty());
    // A word outside the dictionary still comes back as a token, with "*" in place of its reading,
    // so callers have to test for that before using the reading.
    EXPECT_EQ(tokens[0].reading, "*");
    tokens.clear();
    ASSERT_TRUE(dict()->tokenize("秋の風", tokens));
    // Splits as 秋, の and 風. The particle is told apart by its part of speech, and readings come in
    // katakana.
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1].surface, "の");
    EXPECT_EQ(tokens[1].part_of_speech, "助詞");
    EXPECT_EQ(tokens[2].reading, "カゼ");
}

// Eight threads make 200 readings each, 1600 in all, through the tokenizer the fixture has already
// loaded.
TEST_F(Romanize, ConcurrentReadersShareOneTokenizer) {
    std::vector<std::thread> threads;
    // Counted atomically and checked once after the joins, so the threads themselves report
    // nothing to the test framework.
    std::atomic<int> wrong{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            // Each thread holds its own share for as long as it reads.
            const auto d = load_dictionary(*models_);
            for (int i = 0; i < 200; ++i)
                if (romanize("秋ノ風", d.get(), false) != std::optional<std::string>("Aki no kaze"))
                    ++wrong;
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
    // Same address as the fixture's: the threads were served from the slot and caused no second
    // load.
    EXPECT_EQ(load_dictionary(*models_).get(), dict());
}

TEST(DictionarySlot, MissingThenInstalledAfterUnload) {
    const fs::path models = testing::fresh_folder("slot-models");
    unload_dictionary();
    EXPECT_EQ(load_dictionary(models), nullptr);
    testing::install_ipadic(models, japanese_dictionary().folder);
    EXPECT_EQ(load_dictionary(models), nullptr);  // remembered until unloaded
    unload_dictionary();
    const auto loaded = load_dictionary(models);
    ASSERT_NE(loaded, nullptr);
    // Empties the slot while `loaded` still holds a share, which is what the next expectation
    // relies on.
    unload_dictionary();
    // A tokenizer handed out stays usable after the slot is reset.
    EXPECT_EQ(romanize("私は", loaded.get(), false), std::optional<std::string>("Watashi wa"));
    unload_dictionary();
}

TEST(DictionarySlot, BrokenDictionaryWarnsOncePerTry) {
    const fs::path models = testing::fresh_folder("broken-models");
    // Both marker files are present but none of the dictionary data, so the folder looks installed
    // and the failure comes from opening it.
    const fs::path dir = models / japanese_dictionary().folder;
    fs::create_directories(dir);
    std::ofstream(dir / "metadata.json") << "{}";
    std::ofstream(dir / "dict.trie") << "x";
    std::vector<std::string> warnings;
    std::mutex m;
    // The sink refers to locals of this test, so it has to be taken out again before they go out
    // of scope.
    base::set_log_sink([&](const base::LogRecord& r) {
        std::lock_guard lock(m);
        // Other parts of the program log through the same sink; only this target's records are
        // counted.
        if (r.target == "zyv_romanize") warnings.emplace_back(r.text);
    });
    unload_dictionary();
    EXPECT_EQ(load_dictionary(models), nullptr);
    // Answered from the remembered failure, which is why one warning is expected for two calls.
    EXPECT_EQ(load_dictionary(models), nullptr);
    base::set_log_sink({});
    ASSERT_EQ(warnings.size(), 1u);
    // Only the start is compared; the reason after the last colon is left open and shown if the
    // check fails.
    EXPECT_TRUE(
        warnings[0].starts_with("romanize: the dictionary would not load: " + dir.string() + ": "))
        << warnings[0];
    unload_dictionary();
}

TEST(DictionarySlot, OpenTokenizerRefusesNonUtf8Folder) {
    // The byte 0xFF cannot occur in UTF-8, though a Linux path may hold it. The refusal comes back
    // as an error value, with the raw byte kept in its message.
    const auto r = open_tokenizer(fs::path(std::string("/tmp/bad\xff")));
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().message, std::string("/tmp/bad\xff is not valid UTF-8"));
}

}  // namespace
}  // namespace zyv::romanize
