/*
 * Stands between the TagLib types and GenericTag: it makes the streams the parser reads from,
 * copies parsed tags into generic items and turns generic items back into ID3v2 frames.
 * split_id3v2 and merge_id3v2 form a pair. With `take`, the split removes the frames it could
 * express, so that what stays in the tag is what the generic form does not carry; the merge then
 * appends new frames next to those. It removes nothing itself, so merging into a tag that was not
 * split that way would double its frames. APE, RIFF INFO and ID3v1 tags are converted in the
 * reading direction only.
 */
#include "library/tags/taglib_bridge.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v1genres.h>
#include <taglib/popularimeterframe.h>
#include <taglib/tdebuglistener.h>
#include <taglib/textidentificationframe.h>
#include <taglib/unsynchronizedlyricsframe.h>
#include <taglib/urllinkframe.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "library/tags/box_walk.h"
#include "library/tags/ratings.h"
#include "library/tags/text_parse.h"

namespace zyv::library::tl {
namespace {

// Drops the parser's debug messages, which would otherwise go to standard error.
class Silent : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

// A read-only stream over an open descriptor. The parser reads the same few
// places of a file again and again (and asks for its length by seeking), so
// the stream keeps a handful of aligned blocks and reads them with pread:
// a handful of system calls per file instead of dozens. The bytes it returns
// are those of the file, as a read-only file stream returns them.
class BlockStream final : public TagLib::IOStream {
public:
    // Takes ownership of fd. The size is fixed here, so bytes appended to the file later are not
    // seen.
    BlockStream(int fd, std::string name, long size)
        : fd_(fd), name_(std::move(name)), size_(size) {}
    ~BlockStream() override { ::close(fd_); }
    BlockStream(const BlockStream&) = delete;
    BlockStream& operator=(const BlockStream&) = delete;

    // The pointer is valid as long as this stream lives.
    TagLib::FileName name() const override { return name_.c_str(); }

    TagLib::ByteVector readBlock(unsigned long length) override {
        // A seek may have put the position past the end; returning here also keeps the subtraction
        // below from going negative.
        if (length == 0 || pos_ >= size_) return {};
        const auto want = static_cast<std::size_t>(
            std::min<unsigned long>(length, static_cast<unsigned long>(size_ - pos_)));
        TagLib::ByteVector out(static_cast<unsigned int>(want));
        std::size_t got = 0;
        // A read of more than 32 KiB touches at least three of the eight blocks and would push out
        // the small places the parser comes back to.
        if (want > kBlock * 2) {
            got = read_direct(out.data(), want, pos_);  // large reads bypass the blocks
        } else {
            while (got < want) {
                const long at = pos_ + static_cast<long>(got);
                // Position 20000 lies in block 1 at offset 3616. A read of 20000 bytes from
                // position 0 takes 16384 bytes from block 0 and 3616 from block 1.
                const Block* b = block(at / static_cast<long>(kBlock));
                const auto off = static_cast<std::size_t>(at % static_cast<long>(kBlock));
                // A missing block is a failed or empty read, and an offset past its bytes means
                // the file ended early; both end the read with what was copied.
                if (b == nullptr || off >= b->bytes) break;
                const std::size_t n = std::min(want - got, b->bytes - off);
                std::memcpy(out.data() + got, b->data.data() + off, n);
                got += n;
            }
        }
        out.resize(static_cast<unsigned int>(got));
        // Moves by the bytes delivered, not by those asked for, as a file stream does.
        pos_ += static_cast<long>(got);
        return out;
    }

    // Read-only, like a file stream opened for reading: writes do nothing.
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
    void removeBlock(unsigned long, unsigned long) override {}
    void truncate(long) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }

    void seek(long offset, Position p) override {
        // For End the offset counts from the file's size, so it is normally zero or negative.
        // Positions past the end are accepted, and reading there gives nothing.
        const long base = p == Beginning ? 0 : p == Current ? pos_ : size_;
        if (base + offset >= 0) pos_ = base + offset;  // a negative position is refused
    }
    long tell() const override { return pos_; }
    long length() override { return size_; }

private:
    static constexpr std::size_t kBlock = 16 * 1024;
    static constexpr std::size_t kBlocks = 8;
    struct Block {
        // Number of the 16 KiB block held, or -1 for an empty slot; positions are never negative,
        // so no lookup matches -1.
        long index = -1;
        // Valid bytes in data, fewer than kBlock for the last block of a file.
        std::size_t bytes = 0;
        // Value of clock_ at the last use. Slots never used have 0 and are therefore filled first.
        std::uint64_t used = 0;
        std::vector<char> data;
    };

    // Reads at an absolute offset without using the descriptor's own position. Returns fewer than
    // n bytes at the end of the file or on an error, and the two cases look the same to the
    // caller.
    std::size_t read_direct(char* out, std::size_t n, long at) const {
        std::size_t got = 0;
        while (got < n) {
            const ssize_t r = ::pread(fd_, out + got, n - got, at + static_cast<long>(got));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) break;
            got += static_cast<std::size_t>(r);
        }
        return got;
    }

    // Returns the cached block or loads it into the least recently used slot. The pointer holds
    // only until the next call, which may reuse that slot.
    const Block* block(long index) {
        Block* slot = &blocks_[0];
        for (auto& b : blocks_) {
            if (b.index == index) {
                b.used = ++clock_;
                return &b;
            }
            if (b.used < slot->used) slot = &b;
        }
        slot->data.resize(kBlock);
        slot->bytes = read_direct(slot->data.data(), kBlock, index * static_cast<long>(kBlock));
        // After a failed read the slot is marked empty, so a later call tries the file again
        // instead of finding stale data under this index.
        slot->index = slot->bytes > 0 ? index : -1;
        slot->used = ++clock_;
        return slot->bytes > 0 ? slot : nullptr;
    }

    int fd_;
    std::string name_;
    long size_;
    long pos_ = 0;
    std::uint64_t clock_ = 0;
    std::array<Block, kBlocks> blocks_{};
};

// The four characters of a frame of the tags written and read here; a
// shorter key such as "BPM" is the description of a user text frame.
bool is_frame_id(std::string_view k) {
    if (k.size() != 4) return false;
    for (char c : k)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Puts the number together byte by byte, so neither alignment nor the machine's byte order
// matters. The caller checks that four bytes are there.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

// "n/t" into its two numbers' texts; a text without "/" is the number alone.
void push_number_pair(GenericTag& tag, ItemKey number, ItemKey total, const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) {
        tag.push(number, text);
        return;
    }
    // "3/12" gives 3 and 12, "/12" only the total and "3/" only the number; an empty side adds no
    // item.
    if (slash > 0) tag.push(number, text.substr(0, slash));
    if (slash + 1 < text.size()) tag.push(total, text.substr(slash + 1));
}

std::string genre_name(const std::string& v) {
    std::string_view s = v;
    // "(17)" and "17" both become the ID3v1 genre name "Rock".
    if (s.size() > 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    if (const auto n = parse_unsigned(s, 255); n && !s.empty() && s.front() != '+') {
        const std::string name = utf8(TagLib::ID3v1::genre(static_cast<int>(*n)));
        // A number without a genre name falls through, and the text is returned as it was,
        // parentheses included.
        if (!name.empty()) return name;
    }
    return v;
}

GenericItem item_of(ItemKey key, std::string text, GenericItem::Value kind = GenericItem::Text,
                    std::string description = {}) {
    GenericItem it;
    it.key = key;
    it.text = std::move(text);
    it.kind = kind;
    it.description = std::move(description);
    return it;
}

}  // namespace

void quiet_parser() {
    // Both statics outlive the calls, since the parser keeps the pointer to the listener;
    // call_once makes the function callable from several threads.
    static std::once_flag once;
    static Silent silent;
    std::call_once(once, [] { TagLib::setDebugListener(&silent); });
}

std::string utf8(const TagLib::String& s) {
    return s.to8Bit(true);
}
TagLib::String string(std::string_view t) {
    // The encoding must be named: TagLib takes a plain std::string as Latin-1 by default, which
    // would garble non-ASCII text.
    return TagLib::String(std::string(t), TagLib::String::UTF8);
}
std::string bytes(const TagLib::ByteVector& v) {
    // Built with the size, so NUL bytes inside the data survive.
    return std::string(v.data(), v.size());
}
TagLib::ByteVector byte_vector(std::string_view b) {
    return TagLib::ByteVector(b.data(), static_cast<unsigned int>(b.size()));
}

std::unique_ptr<TagLib::IOStream> open_stream(TagSource& source) {
    quiet_parser();
    if (source.in_memory) {
        // ByteVector copies the bytes, so this stream does not depend on the source staying alive.
        return std::make_unique<TagLib::ByteVectorStream>(
            TagLib::ByteVector(reinterpret_cast<const char*>(source.bytes.data()),
                               static_cast<unsigned int>(source.bytes.size())));
    }
    // The parser's stream takes the source's descriptor, so the file is
    // opened only once and its status read once, when it was opened.
    const int fd = source.file.release();
    // BlockStream needs a size to work with, so it is used only for a regular file whose status
    // was read. Whichever stream is chosen, source.file no longer holds the descriptor afterwards.
    if (fd >= 0 && source.stat_known && source.regular)
        return std::make_unique<BlockStream>(fd, source.path.native(),
                                             static_cast<long>(source.size));
    // Without a descriptor, as when the source was already used once, the file is opened again by
    // its path.
    auto s = fd >= 0 ? std::make_unique<TagLib::FileStream>(fd, true)
                     : std::make_unique<TagLib::FileStream>(source.path.c_str(), true);
    if (!s->isOpen()) return nullptr;
    s->seek(0);
    return s;
}

// Walks the metadata blocks directly, which keeps the comments in stored order. No result means no
// FLAC marker or a broken structure, while a sound file without a comment block gives empty
// comments.
std::optional<FlacComments> read_flac_comments(TagLib::IOStream& stream) {
    stream.seek(0);
    TagLib::ByteVector head = stream.readBlock(10);
    long pos = 0;
    if (head.size() == 10 && head.startsWith("ID3")) {
        std::uint32_t size = 0;
        for (int i = 6; i < 10; ++i)
            size = (size << 7) | (static_cast<unsigned char>(head[i]) & 0x7f);
        // The marker is looked for behind a leading ID3v2 tag: 10 header bytes, the size in 7-bit
        // bytes, and 10 more for a footer.
        pos =
            10 + static_cast<long>(size) + ((static_cast<unsigned char>(head[5]) & 0x10) ? 10 : 0);
    }
    stream.seek(pos);
    if (stream.readBlock(4) != "fLaC") return std::nullopt;
    pos += 4;
    for (;;) {
        stream.seek(pos);
        const TagLib::ByteVector bh = stream.readBlock(4);
        // Also ends the walk at the end of the file when no block carried the last flag; pos grows
        // by at least 4 each round.
        if (bh.size() != 4) return std::nullopt;
        const auto* b = reinterpret_cast<const unsigned char*>(bh.data());
        const bool last = b[0] & 0x80;
        // A block header is one byte with the last flag and the type, then a 24-bit big-endian
        // length that leaves out these four bytes.
        const std::uint32_t len = (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
        // Type 4 is the Vorbis comment block. Other blocks, pictures among them, are skipped by
        // their length without reading the body.
        if ((b[0] & 0x7f) == 4) {
            const TagLib::ByteVector body = stream.readBlock(len);
            if (body.size() != len) return std::nullopt;
            const auto* p = reinterpret_cast<const unsigned char*>(body.data());
            std::size_t off = 0;
            auto take = [&](std::string& out) {
                // off never exceeds len, so these subtractions cannot wrap even for a damaged
                // length.
                if (len - off < 4) return false;
                const std::uint32_t n = le32(p + off);
                off += 4;
                if (len - off < n) return false;
                out.assign(reinterpret_cast<const char*>(p + off), n);
                off += n;
                return true;
            };
            FlacComments out;
            // A cut vendor text or a missing count breaks the whole block, whereas a cut comment
            // below only ends the list.
            if (!take(out.vendor) || len - off < 4) return std::nullopt;
            const std::uint32_t count = le32(p + off);
            off += 4;
            for (std::uint32_t i = 0; i < count; ++i) {
                std::string c;
                if (!take(c)) break;
                const auto eq = c.find('=');
                if (eq == std::string::npos) continue;
                out.comments.emplace_back(c.substr(0, eq), c.substr(eq + 1));
            }
            return out;
        }
        if (last) return FlacComments{};
        pos += 4 + static_cast<long>(len);
    }
}

VorbisComments xiph_comments(const TagLib::Ogg::XiphComment& x) {
    VorbisComments out;
    // The map is sorted by key, so the stored order across different keys is lost; the values of
    // one key keep theirs.
    for (const auto& [key, values] : x.fieldListMap())
        for (const auto& v : values) out.emplace_back(utf8(key), utf8(v));
    return out;
}

void set_xiph_comments(TagLib::Ogg::XiphComment& x, const VorbisComments& comments) {
    x.removeAllFields();
    // `false` adds a value next to earlier ones of the same key; replacing would leave just the
    // last of several artists.
    for (const auto& [key, value] : comments) x.addField(string(key), string(value), false);
}

std::vector<Id3v2FrameView> id3v2_frame_views(const TagLib::ID3v2::Tag& tag) {
    std::vector<Id3v2FrameView> out;
    for (const TagLib::ID3v2::Frame* f : tag.frameList()) {
        Id3v2FrameView v;
        v.id = bytes(f->frameID());
        if (const auto* u = dynamic_cast<const TagLib::ID3v2::UserTextIdentificationFrame*>(f)) {
            v.kind = Id3v2FrameView::UserText;
            v.description = utf8(u->description());
            const auto fields = u->fieldList();
            // Field 0 is the description, so the value is field 1; further values are not shown in
            // the view.
            if (fields.size() > 1) v.value = utf8(fields[1]);
        } else if (const auto* p = dynamic_cast<const TagLib::ID3v2::PopularimeterFrame*>(f)) {
            v.kind = Id3v2FrameView::Popularimeter;
            v.rating = static_cast<std::uint8_t>(p->rating());
        }
        out.push_back(std::move(v));
    }
    return out;
}

std::string id3v2_frame_key(const TagLib::ID3v2::Frame& frame) {
    // User text and user URL frames share one frame ID each, so their description is what tells
    // them apart.
    if (const auto* u = dynamic_cast<const TagLib::ID3v2::UserTextIdentificationFrame*>(&frame))
        return utf8(u->description());
    if (const auto* w = dynamic_cast<const TagLib::ID3v2::UserUrlLinkFrame*>(&frame))
        return utf8(w->description());
    const std::string id = bytes(frame.frameID());
    if (id == "UFID" || id == "PRIV") {
        // Owner text is the leading Latin-1 string of the frame's fields.
        const TagLib::ByteVector data = frame.render().mid(10);
        // Without a NUL the whole content counts as the owner.
        const int nul = data.find('\0');
        const std::string owner =
            nul < 0 ? bytes(data) : std::string(data.data(), static_cast<std::size_t>(nul));
        return id + ":" + latin1_to_text(owner);
    }
    return id;
}

GenericTag split_id3v2(TagLib::ID3v2::Tag& tag, bool take) {
    GenericTag g;
    g.format = TagFormat::Id3v2;
    // Frames are gathered first and removed after the loop, since removing them here would change
    // the list being walked.
    std::vector<TagLib::ID3v2::Frame*> taken;
    bool popm_seen = false;
    for (TagLib::ID3v2::Frame* f : tag.frameList()) {
        const std::string id = bytes(f->frameID());
        bool used = false;
        // Tested before TextIdentificationFrame, its base class, which would match these frames
        // too.
        if (auto* u = dynamic_cast<TagLib::ID3v2::UserTextIdentificationFrame*>(f)) {
            const std::string desc = utf8(u->description());
            const auto item = item_for_key(desc, TagFormat::Id3v2);
            // When the item has a standard frame of its own, the user frame stays in the tag:
            // merge_id3v2 would write the item as that standard frame, and the user frame would be
            // lost.
            if (item && !is_frame_id(*native_key(*item, TagFormat::Id3v2))) {
                const auto fields = u->fieldList();
                // Starts at 1 because field 0 is the description.
                for (unsigned i = 1; i < fields.size(); ++i)
                    g.items.push_back(item_of(*item, utf8(fields[i])));
                used = true;
            }
        } else if (auto* t = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(f)) {
            // A text frame without a matching item is not marked used, so it stays in the tag as
            // it is.
            if (const auto item = item_for_key(id, TagFormat::Id3v2)) {
                for (const auto& v : t->fieldList()) {
                    std::string text = utf8(v);
                    if (*item == ItemKey::TrackNumber) {
                        push_number_pair(g, ItemKey::TrackNumber, ItemKey::TrackTotal, text);
                    } else if (*item == ItemKey::DiscNumber) {
                        push_number_pair(g, ItemKey::DiscNumber, ItemKey::DiscTotal, text);
                    } else if (*item == ItemKey::MovementNumber) {
                        push_number_pair(g, ItemKey::MovementNumber, ItemKey::MovementTotal, text);
                    } else {
                        g.items.push_back(
                            item_of(*item, *item == ItemKey::Genre ? genre_name(text) : text));
                    }
                }
                used = true;
            }
        } else if (auto* c = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(f)) {
            // The description travels with the item, but the language does not.
            g.items.push_back(item_of(ItemKey::Comment, utf8(c->text()), GenericItem::Text,
                                      utf8(c->description())));
            used = true;
        } else if (auto* l = dynamic_cast<TagLib::ID3v2::UnsynchronizedLyricsFrame*>(f)) {
            g.items.push_back(item_of(ItemKey::UnsyncLyrics, utf8(l->text()), GenericItem::Text,
                                      utf8(l->description())));
            used = true;
        } else if (auto* p = dynamic_cast<TagLib::ID3v2::PopularimeterFrame*>(f)) {
            // Only the first rating frame is converted; later ones stay in the tag.
            if (!popm_seen) {
                popm_seen = true;
                // A rating of 80 becomes 4 stars, and the item's text is "email|stars|counter",
                // for instance "user|4|12".
                const int stars = popm_byte_rating(static_cast<std::uint8_t>(p->rating())) / 20;
                g.items.push_back(
                    item_of(ItemKey::Popularimeter, utf8(p->email()) + "|" + std::to_string(stars) +
                                                        "|" + std::to_string(p->counter())));
                used = true;
            }
        } else if (auto* a = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(f)) {
            GenericPicture pic;
            pic.type = static_cast<std::uint8_t>(a->type());
            pic.mime = utf8(a->mimeType());
            pic.description = utf8(a->description());
            pic.data = bytes(a->picture());
            g.pictures.push_back(std::move(pic));
            used = true;
        } else if (auto* w = dynamic_cast<TagLib::ID3v2::UrlLinkFrame*>(f);
                   w && !dynamic_cast<TagLib::ID3v2::UserUrlLinkFrame*>(f)) {
            // User URL frames are kept out by the condition above, so they stay in the tag, as do
            // URL frames without an item.
            if (const auto item = item_for_key(id, TagFormat::Id3v2)) {
                g.items.push_back(item_of(*item, utf8(w->url()), GenericItem::Locator));
                used = true;
            }
        }
        if (used) taken.push_back(f);
    }
    // removeFrame with `true` also deletes the frame; the items hold copies, so nothing in g
    // points at it.
    if (take)
        for (auto* f : taken) tag.removeFrame(f, true);
    return g;
}

void merge_id3v2(const GenericTag& g, TagLib::ID3v2::Tag& tag) {
    using namespace TagLib::ID3v2;
    // One text frame to be written. Items with the same key are collected here, so two artists
    // become one frame with two values instead of two frames.
    struct Pending {
        std::string key;
        bool user = false;
        TagLib::StringList values;
    };
    std::vector<Pending> text;
    auto pending = [&text](const std::string& key, bool user) -> Pending& {
        // The returned reference is good only until the next call, because push_back may move the
        // elements.
        for (auto& p : text)
            if (p.key == key && p.user == user) return p;
        text.push_back(Pending{key, user, {}});
        return text.back();
    };
    // Index 0 is the track, 1 the disc and 2 the movement, as pair_slot assigns them.
    std::optional<std::string> number[3], total[3];
    auto pair_slot = [](ItemKey k) -> int {
        switch (k) {
            case ItemKey::TrackNumber:
            case ItemKey::TrackTotal: return 0;
            case ItemKey::DiscNumber:
            case ItemKey::DiscTotal: return 1;
            case ItemKey::MovementNumber:
            case ItemKey::MovementTotal: return 2;
            default: return -1;
        }
    };
    for (const GenericItem& it : g.items) {
        // Text frames cannot carry binary values, so such items are dropped.
        if (it.kind == GenericItem::Binary) continue;
        if (const int s = pair_slot(it.key); s >= 0) {
            const bool is_total = it.key == ItemKey::TrackTotal || it.key == ItemKey::DiscTotal ||
                                  it.key == ItemKey::MovementTotal;
            auto& slot = is_total ? total[s] : number[s];
            // The first number and the first total win; later ones are ignored.
            if (!slot) slot = it.text;
            if (!is_total && !total[s] && !number[s]) slot = it.text;
            // The frame is placed where the first of its pair appears.
            pending(std::string(*native_key(it.key, TagFormat::Id3v2)), false);
            continue;
        }
        const auto key = native_key(it.key, TagFormat::Id3v2);
        // An item without an ID3v2 key is dropped without notice.
        if (!key) continue;
        const std::string k(*key);
        if (it.key == ItemKey::Comment) {
            // addFrame takes ownership, so the frames made with new here are not deleted in this
            // function. GenericItem brings no language from the split, hence the fixed "eng".
            auto* c = new CommentsFrame(TagLib::String::UTF8);
            c->setLanguage("eng");
            c->setDescription(string(it.description));
            c->setText(string(it.text));
            tag.addFrame(c);
        } else if (it.key == ItemKey::UnsyncLyrics) {
            auto* l = new UnsynchronizedLyricsFrame(TagLib::String::UTF8);
            l->setLanguage("eng");
            l->setDescription(string(it.description));
            l->setText(string(it.text));
            tag.addFrame(l);
        } else if (it.key == ItemKey::Popularimeter) {
            std::vector<std::string> pieces;
            std::size_t from = 0;
            // "user|4|12" gives three pieces; a text without a bar gives one.
            for (;;) {
                const auto bar = it.text.find('|', from);
                pieces.push_back(it.text.substr(
                    from, bar == std::string::npos ? std::string::npos : bar - from));
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
            const auto rating = parse_rating_value(it.text);
            // An unreadable or zero rating writes no frame at all.
            if (!rating || *rating == 0) continue;
            auto* p = new PopularimeterFrame();
            // Adding 10 rounds to the nearest star: 70 gives 80 / 20 = 4, and 69 gives 79 / 20 =
            // 3.
            p->setRating(popm_byte_for_stars((*rating + 10) / 20));
            // Only the three-part form names an email and a counter; a counter that does not parse
            // becomes 0.
            if (pieces.size() == 3) {
                p->setEmail(string(pieces[0]));
                p->setCounter(static_cast<unsigned>(
                    parse_unsigned(trim_ascii(pieces[2]), 0xffffffffu).value_or(0)));
            }
            tag.addFrame(p);
        } else if (it.kind == GenericItem::Locator && k.size() == 4 && k[0] == 'W') {
            auto* w = new UrlLinkFrame(byte_vector(k));
            w->setUrl(string(it.text));
            tag.addFrame(w);
        } else {
            // A key that is no frame ID, such as "BPM", becomes the description of a user text
            // frame.
            pending(k, !is_frame_id(k)).values.append(string(it.text));
        }
    }
    for (Pending& p : text) {
        if (p.key == "TRCK" || p.key == "TPOS" || p.key == "MVIN") {
            const int s = p.key == "TRCK" ? 0 : p.key == "TPOS" ? 1 : 2;
            if (!number[s] && !total[s]) continue;
            std::string v = number[s].value_or("");
            // 3 and 12 give "3/12", and a total alone gives "/12", which push_number_pair reads
            // back as a total only.
            if (total[s]) v += "/" + *total[s];
            p.values = TagLib::StringList(string(v));
        }
        if (p.values.isEmpty()) continue;
        if (p.user) {
            auto* u = new UserTextIdentificationFrame(TagLib::String::UTF8);
            u->setDescription(string(p.key));
            // TagLib puts the description in front of these values, which is why the split reads
            // from field 1.
            u->setText(p.values);
            tag.addFrame(u);
        } else {
            auto* t = new TextIdentificationFrame(byte_vector(p.key), TagLib::String::UTF8);
            t->setText(p.values);
            tag.addFrame(t);
        }
    }
    // Pictures are added to those still in the tag; none is replaced by type.
    for (const GenericPicture& pic : g.pictures) {
        auto* a = new AttachedPictureFrame();
        a->setTextEncoding(TagLib::String::UTF8);
        a->setType(static_cast<AttachedPictureFrame::Type>(pic.type));
        a->setMimeType(string(pic.mime));
        a->setDescription(string(pic.description));
        a->setPicture(byte_vector(pic.data));
        tag.addFrame(a);
    }
}

GenericTag ape_generic(const TagLib::APE::Tag& tag) {
    GenericTag g;
    g.format = TagFormat::Ape;
    for (const auto& [key, item] : tag.itemListMap()) {
        const auto k = item_for_key(utf8(key), TagFormat::Ape);
        if (!k) continue;
        // Binary items have no text values, so their raw bytes are taken without any conversion.
        if (item.type() == TagLib::APE::Item::Binary) {
            g.items.push_back(item_of(*k, bytes(item.binaryData()), GenericItem::Binary));
            continue;
        }
        const auto kind =
            item.type() == TagLib::APE::Item::Locator ? GenericItem::Locator : GenericItem::Text;
        for (const auto& v : item.values()) {
            // APE stores "3/12" in one item as ID3v2 does, so it is split into number and total
            // here too.
            if (*k == ItemKey::TrackNumber)
                push_number_pair(g, ItemKey::TrackNumber, ItemKey::TrackTotal, utf8(v));
            else if (*k == ItemKey::DiscNumber)
                push_number_pair(g, ItemKey::DiscNumber, ItemKey::DiscTotal, utf8(v));
            else
                g.items.push_back(item_of(*k, utf8(v), kind));
        }
    }
    return g;
}

GenericTag riff_info_generic(const TagLib::RIFF::Info::Tag& tag) {
    GenericTag g;
    g.format = TagFormat::RiffInfo;
    // Entries come sorted by their ID, not in file order, and unknown IDs are dropped.
    for (const auto& [id, value] : tag.fieldListMap())
        if (const auto k = item_for_key(bytes(id), TagFormat::RiffInfo))
            g.items.push_back(item_of(*k, utf8(value)));
    return g;
}

GenericTag id3v1_generic(const TagLib::ID3v1::Tag& tag) {
    GenericTag g;
    g.format = TagFormat::Id3v1;
    auto add = [&g](ItemKey k, const TagLib::String& s) {
        if (!s.isEmpty()) g.push(k, utf8(s));
    };
    add(ItemKey::TrackTitle, tag.title());
    add(ItemKey::TrackArtist, tag.artist());
    add(ItemKey::AlbumTitle, tag.album());
    // ID3v1 has no way to say that a field is missing, so a year or track of 0, like an empty
    // text, is taken as absent.
    if (tag.year() > 0) g.push(ItemKey::RecordingDate, std::to_string(tag.year()));
    add(ItemKey::Comment, tag.comment());
    if (tag.track() > 0) g.push(ItemKey::TrackNumber, std::to_string(tag.track()));
    add(ItemKey::Genre, tag.genre());
    return g;
}

}  // namespace zyv::library::tl
