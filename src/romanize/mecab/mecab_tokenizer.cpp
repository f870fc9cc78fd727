/*
 * Wraps MeCab as a `Tokenizer`: `open` loads a model and tagger from one dictionary folder, and
 * `tokenize` turns each parsed node into a token with its surface, part of speech and reading.
 * Opening is serialised by a mutex because of MeCab's shared error buffer. Tokenizing takes no
 * lock, since each call makes its own lattice for the changing state.
 */
#include "romanize/mecab/mecab_tokenizer.h"

#include <mecab.h>

#include <mutex>
#include <string>

namespace zyv::romanize::mecab {
namespace {

// Feature positions of the IPADIC conventions.
constexpr std::size_t kPartOfSpeech = 0;
constexpr std::size_t kReading = 7;

// MeCab reports its last error through a process-wide buffer.
std::mutex& open_mutex() {
    static std::mutex m;
    return m;
}

std::string feature_at(const char* feature, std::size_t index) {
    // Missing text or a missing field yields "*", the mark IPADIC itself uses for an empty field.
    // From "a,b,c", index 1 gives "b" and index 3 gives "*". Unknown words often have no reading
    // field, so callers must expect the mark.
    if (!feature) return "*";
    std::string_view rest(feature);
    for (std::size_t i = 0; i < index; ++i) {
        const auto comma = rest.find(',');
        if (comma == std::string_view::npos) return "*";
        rest.remove_prefix(comma + 1);
    }
    return std::string(rest.substr(0, rest.find(',')));
}

struct ModelDeleter {
    void operator()(MeCab::Model* m) const { delete m; }
};
struct TaggerDeleter {
    void operator()(MeCab::Tagger* t) const { delete t; }
};
struct LatticeDeleter {
    void operator()(MeCab::Lattice* l) const { delete l; }
};

class MecabTokenizer final : public Tokenizer {
public:
    MecabTokenizer(std::unique_ptr<MeCab::Model, ModelDeleter> model,
                   std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger)
        : model_(std::move(model)), tagger_(std::move(tagger)) {}

    // One lattice per call; the model and its tagger are shared read-only.
    bool tokenize(std::string_view text, std::vector<Token>& tokens) const override {
        std::unique_ptr<MeCab::Lattice, LatticeDeleter> lattice(model_->createLattice());
        if (!lattice) return false;
        // The lattice keeps a pointer to the sentence and the nodes' surfaces point into it, so
        // this copy must live until the tokens are built.
        const std::string sentence(text);
        lattice->set_sentence(sentence.c_str(), sentence.size());
        if (!tagger_->parse(lattice.get())) return false;
        for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
            // The begin and end nodes are markers that stand for no text.
            if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
            // A surface is not NUL-terminated; its length has to be given. Tokens are added to
            // what the vector already holds, and only after the parse succeeded.
            tokens.push_back(Token{std::string(node->surface, node->length),
                                   feature_at(node->feature, kPartOfSpeech),
                                   feature_at(node->feature, kReading)});
        }
        return true;
    }

private:
    // Declared before the tagger so that it is destroyed after it; the tagger works on the model's
    // data.
    std::unique_ptr<MeCab::Model, ModelDeleter> model_;
    std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger_;
};

}  // namespace

base::Result<std::shared_ptr<const Tokenizer>> open(const std::filesystem::path& folder) {
    // Held through the error reads below, so another `open` cannot replace the message before it
    // is copied.
    std::lock_guard lock(open_mutex());
    // An empty resource file keeps the system's mecabrc (and its dictionary
    // choice) out of the way: only the given folder is read.
    std::string program = "zyv", dic_flag = "-d", dir = folder.string(), rc_flag = "-r",
                rc = "/dev/null";
    // MeCab takes its options like a command line of writable strings, so the locals above own the
    // text during the call. The count passed to `createModel` must match this array.
    char* argv[] = {program.data(), dic_flag.data(), dir.data(), rc_flag.data(), rc.data()};
    std::unique_ptr<MeCab::Model, ModelDeleter> model(MeCab::createModel(5, argv));
    if (!model) return base::fail(MeCab::getLastError());
    std::unique_ptr<MeCab::Tagger, TaggerDeleter> tagger(model->createTagger());
    if (!tagger) return base::fail(MeCab::getLastError());
    return std::shared_ptr<const Tokenizer>(
        std::make_shared<MecabTokenizer>(std::move(model), std::move(tagger)));
}

}  // namespace zyv::romanize::mecab
