// The cover editor's view: what the slots show for the files' pictures, the
// writes a save needs, the messages of reads, chosen files and saves, and a
// save through the tag writer on real files (mutagen reads the pictures
// back, ffmpeg proves the audio unchanged).

#include "app/cover/editor/cover_editor.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <functional>

#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/support/temp_dir.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "library/tags/tag_fixtures.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::cover::editor {
namespace {

namespace fs = std::filesystem;
using library::ArtSlot;
using library::testing_support::TempDir;
using services::testing::wait_until;
using Current = CoverSlot::Current;
using Pending = CoverSlot::Pending;
using tags::editor::WriteFailure;

// Encodes a 4 by 4 picture of one colour in memory. Two colours give different bytes, and bytes
// are what the tests compare.
std::vector<std::uint8_t> png(QRgb colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {out.begin(), out.end()};
}

// The tag reader and writer carry picture data as a string, the editor as a vector of bytes; this
// lets the two be compared.
std::string text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A picture as the reader gives it.
library::SlotPicture read_pic(ArtSlot slot, const std::vector<std::uint8_t>& bytes,
                              std::string mime = "image/png") {
    return {text(bytes), slot, std::move(mime)};
}

// Passes true for the first file alone, the one whose picture a slot shows. The order of the files
// therefore matters to the cases below.
std::vector<FilePictures> files_of(const std::vector<std::vector<library::SlotPicture>>& read) {
    std::vector<FilePictures> out;
    for (std::size_t i = 0; i < read.size(); ++i) out.push_back(keep_pictures(read[i], i == 0));
    return out;
}

// Track i has the title "t0", "t1" and so on, and a path ending in the same name. Nothing exists
// at these paths: the tests that use them hand results to the editor directly and start no read or
// save.
std::vector<EditorTrack> tracks_named(std::size_t n) {
    std::vector<EditorTrack> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({"t" + std::to_string(i), "/m/t" + std::to_string(i) + ".flac", 0, 0});
    return out;
}

// Fixes the language, as many expectations are English sentences, and provides two pictures whose
// bytes differ.
class CoverEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
    }
    const std::vector<std::uint8_t> red = png(0xffff0000), blue = png(0xff0000ff);
};

TEST_F(CoverEditorTest, SlotsShowWhatEveryFileHoldsAlike) {
    struct Case {
        const char* name;
        std::vector<std::vector<library::SlotPicture>> files;
        // Indexed by slot: front, back, media, artist.
        std::array<Current, kSlotCount> want;
    };
    // Multiple means more than differing pictures. It also stands for a picture only some files
    // hold, on whichever side the gap is, and for a single picture that can't be drawn. None is
    // left for a kind no file holds.
    const Case cases[] = {
        {"one file with a front cover",
         {{read_pic(ArtSlot::Front, red)}},
         {Current::Image, Current::None, Current::None, Current::None}},
        {"identical fronts, no back in either",
         {{read_pic(ArtSlot::Front, red)}, {read_pic(ArtSlot::Front, red)}},
         {Current::Image, Current::None, Current::None, Current::None}},
        {"different fronts",
         {{read_pic(ArtSlot::Front, red)}, {read_pic(ArtSlot::Front, blue)}},
         {Current::Multiple, Current::None, Current::None, Current::None}},
        {"only the second file has one",
         {{}, {read_pic(ArtSlot::Media, red)}},
         {Current::None, Current::None, Current::Multiple, Current::None}},
        {"only the first file has one",
         {{read_pic(ArtSlot::Artist, red)}, {}},
         {Current::None, Current::None, Current::None, Current::Multiple}},
        {"a type the renderer cannot draw",
         {{read_pic(ArtSlot::Back, red, "image/x-unknown")}},
         {Current::None, Current::Multiple, Current::None, Current::None}},
        // The first of two front-slot pictures decides, in the file's order.
        {"first front picture decides",
         {{read_pic(ArtSlot::Front, blue), read_pic(ArtSlot::Front, red)},
          {read_pic(ArtSlot::Front, blue)}},
         {Current::Image, Current::None, Current::None, Current::None}},
    };
    for (const auto& c : cases) {
        std::array<CoverSlot, kSlotCount> slots;
        // Set before the read so that the check below can tell whether filling in the current
        // pictures disturbs a change the user has pending.
        slots[1].pending = Pending::Remove;  // never touched by reading
        const auto files = files_of(c.files);
        cover_slots_from_pictures(slots, files);
        for (std::size_t k = 0; k < kSlotCount; ++k)
            EXPECT_EQ(slots[k].current, c.want[k]) << c.name << ", slot " << k;
        EXPECT_EQ(slots[1].pending, Pending::Remove) << c.name;
        // A shown picture is the first file's first one of the kind.
        if (c.want[0] == Current::Image) {
            // Guarded by the Image case, since the other states needn't have a picture to look at.
            EXPECT_EQ(text(slots[0].current_image->bytes), c.files[0][0].data) << c.name;
        }
    }
}

TEST_F(CoverEditorTest, ASaveWritesOnlyFilesWhosePicturesChange) {
    // A slot as it stands after the user has chosen a picture: the pending state, the type and the
    // decoded image are all filled in.
    auto replace = [](const std::vector<std::uint8_t>& bytes) {
        CoverSlot s;
        s.pending = Pending::Replace;
        s.mime = "image/png";
        s.replacement = image_from_bytes(bytes, "image/png");
        return s;
    };
    auto remove = [] {
        CoverSlot s;
        s.pending = Pending::Remove;
        return s;
    };
    // One expected write, reduced to what can be compared: the file's index, the kind of picture,
    // and whether it is set (true) or removed (false).
    struct Change {
        std::size_t file;
        ArtSlot slot;
        bool sets;
    };
    struct Case {
        const char* name;
        std::vector<std::vector<library::SlotPicture>> files;
        std::array<CoverSlot, kSlotCount> slots;
        std::vector<Change> want;
    };
    // A job is wanted only where the file would end up different. With red chosen for two files
    // that hold red and blue, file 0 already matches and only file 1 is written. In the last case
    // the file lists media before front, yet the changes come out front first.
    const Case cases[] = {
        {"no pending change", {{read_pic(ArtSlot::Front, red)}, {}}, {}, {}},
        {"remove of a kind no file has",
         {{read_pic(ArtSlot::Front, red)}, {}},
         {CoverSlot{}, remove(), CoverSlot{}, CoverSlot{}},
         {}},
        {"replacement equal to one file's front",
         {{read_pic(ArtSlot::Front, red)}, {read_pic(ArtSlot::Front, blue)}},
         {replace(red), CoverSlot{}, CoverSlot{}, CoverSlot{}},
         {{1, ArtSlot::Front, true}}},
        {"artist removed where there is one",
         {{read_pic(ArtSlot::Front, red)}, {read_pic(ArtSlot::Artist, blue)}},
         {CoverSlot{}, CoverSlot{}, CoverSlot{}, remove()},
         {{1, ArtSlot::Artist, false}}},
        {"changes in kind order",
         {{read_pic(ArtSlot::Media, red), read_pic(ArtSlot::Front, red)}},
         {replace(blue), CoverSlot{}, remove(), CoverSlot{}},
         {{0, ArtSlot::Front, true}, {0, ArtSlot::Media, false}}},
    };
    const auto tracks = tracks_named(2);
    for (const auto& c : cases) {
        const auto jobs = build_save_jobs(tracks, files_of(c.files), c.slots);
        std::vector<Change> got;
        for (const auto& job : jobs) {
            // Jobs name a path, not an index. With two tracks, a path that isn't the first one's
            // has to be the second's.
            const std::size_t file = job.path == tracks[0].path ? 0 : 1;
            for (const auto& change : job.changes) {
                got.push_back({file, change.slot, change.data.has_value()});
                if (change.data) {
                    EXPECT_EQ(change.mime, "image/png") << c.name;
                    // The kind's enum value doubles as the index of its slot.
                    EXPECT_EQ(*change.data,
                              text(c.slots[std::size_t(change.slot)].replacement->bytes))
                        << c.name;
                }
            }
        }
        // Stops here on a mismatch, because the loop below indexes both lists by the same count.
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].file, c.want[i].file) << c.name;
            EXPECT_EQ(got[i].slot, c.want[i].slot) << c.name;
            EXPECT_EQ(got[i].sets, c.want[i].sets) << c.name;
        }
    }
}

TEST_F(CoverEditorTest, ReadsChoicesAndSavesReportInTheFooter) {
    // A failed read names the first failing file and builds no slots.
    CoverEditor reading(tracks_named(2), {});
    // The editor counts as reading from construction on, before start_read is called.
    EXPECT_EQ(reading.status_text(), "Reading current art...");
    // Results come one per track and in track order, so the error in second place is reported
    // under the second track's file name.
    reading.apply_current_art({FilePictures{}, std::string("parse: bad header")});
    EXPECT_EQ(reading.status_text(), "t1.flac: parse: bad header");
    // A failed read doesn't end the reading state; only pictures that arrive do, as the second
    // editor below shows.
    EXPECT_TRUE(reading.reading());
    EXPECT_FALSE(reading.show_hint());
    // An image picked for a slot then clears the message it set, not the
    // read error: the editor is still not reading anything.
    reading.apply_chosen_image(std::nullopt, 1);
    EXPECT_EQ(reading.status_text(), "That file is not an image zyv can embed");
    reading.apply_chosen_image(ChosenImage{blue, "image/png"}, 0);
    EXPECT_EQ(reading.status_text(), "t1.flac: parse: bad header");
    EXPECT_TRUE(reading.reading());

    CoverEditor editor(tracks_named(3), {});
    // Only the first of three files has a front cover, which makes the front slot Multiple.
    editor.apply_current_art(
        {files_of({{read_pic(ArtSlot::Front, red)}})[0], FilePictures{}, FilePictures{}});
    EXPECT_FALSE(editor.reading());
    EXPECT_TRUE(editor.show_hint());
    EXPECT_EQ(editor.slots()[0].current, Current::Multiple);

    // Slot rows: Remove only where there is something, Revert only for a change.
    auto row = [&](int k) { return editor.slot_rows()[k].toMap(); };
    EXPECT_TRUE(row(0)["remove"].toBool());
    EXPECT_FALSE(row(1)["remove"].toBool());
    EXPECT_EQ(row(3)["caption"].toString(), "Artist");
    // With a removal pending there is nothing more to remove, so the row offers Revert alone.
    editor.removeSlot(0);
    EXPECT_EQ(row(0)["tile"].toString(), "remove");
    EXPECT_TRUE(row(0)["revert"].toBool());
    EXPECT_FALSE(row(0)["remove"].toBool());
    // A chosen picture takes the place of the pending removal, and Remove is offered again.
    editor.apply_chosen_image(ChosenImage{blue, "image/png"}, 0);
    EXPECT_EQ(row(0)["tile"].toString(), "image");
    EXPECT_TRUE(row(0)["remove"].toBool());
    EXPECT_TRUE(row(0)["revert"].toBool());
    // Revert drops the change and not just the last step: the tile goes back to what the files
    // hold, not to the removal before the picture.
    editor.revertSlot(0);
    EXPECT_EQ(editor.slots()[0].pending, Pending::Keep);
    EXPECT_EQ(row(0)["tile"].toString(), "multiple");

    // A choice that can't be used sets a message and leaves the slot's pending state alone.
    editor.apply_chosen_image(std::nullopt, 1);
    EXPECT_EQ(editor.status_text(), "That file is not an image zyv can embed");
    EXPECT_EQ(editor.slots()[1].pending, Pending::Keep);
    // The bytes are a good PNG; the type given with them is enough to have them refused.
    editor.set_front_cover(red, "text/html");
    EXPECT_EQ(editor.status_text(), "That image could not be decoded");
    EXPECT_EQ(editor.slots()[0].pending, Pending::Keep);
    editor.set_front_cover(red, "image/png");
    EXPECT_EQ(editor.slots()[0].pending, Pending::Replace);
    EXPECT_TRUE(editor.show_hint());

    // Saves: one failure shows its text alone, three the count and the first.
    int closes = 0;
    // Counted rather than flagged, so that the test can tell no close after the failures from
    // exactly one after the success.
    QObject::connect(&editor, &CoverEditor::closeRequested, [&] { ++closes; });
    // The result holds the jobs written, the number of failures and the first failure. The part
    // before the colon, "write", turns into the sentence, and the system's reason goes in the
    // brackets.
    editor.apply_save_result({{}, 1, WriteFailure{"t1.flac", "write: No space left on device"}});
    EXPECT_EQ(editor.status_text(), "t1.flac: couldn't write the tags (No space left on device)");
    editor.apply_save_result({{}, 3, WriteFailure{"t0.flac", "write: No space left on device"}});
    EXPECT_EQ(editor.status_text(),
              "3 files failed; t0.flac: couldn't write the tags (No space left on device)");
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(editor.saving());
    // What was written becomes the files' known pictures: saving the same
    // front again has nothing left to write for that file.
    SaveJob written{"/m/t1.flac", {{text(red), "image/png", ArtSlot::Front}}};
    editor.apply_save_result({{written}, 0, std::nullopt});
    EXPECT_EQ(closes, 1);
    // The red front is still pending for three files. t0 held red from the start and t1 has just
    // been recorded as written, so t2 is the only one left.
    const auto jobs = build_save_jobs(editor.tracks(), *editor.file_pictures(), editor.slots());
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].path, "/m/t2.flac");
}

// A file whose format takes no picture writes is left out and named; the
// others read, show and save as if it had not been chosen, even when it is
// the first.
TEST_F(CoverEditorTest, AFileOfAFormatWithoutPictureWritesIsLeftOutAndNamed) {
    TempDir dir;
    const fs::path opus = dir / "07 Driftwood.opus", a = dir / "a.flac", b = dir / "b.flac";
    // Goes first in the editor's list below, so that leaving it out shifts the index of the files
    // that stay.
    ASSERT_TRUE(library::tag_testing::make_tone(opus, {{"title", "O"}}, {"-c:a", "libopus"}));
    library::tag_testing::spit(dir / "red.png", text(red));
    for (const auto& f : {a, b}) {
        ASSERT_TRUE(library::tag_testing::make_tone(f, {{"title", "F"}}));
        // Picture type 3 is the front cover. Both FLAC files get the same bytes, so the slot can
        // show one shared image.
        ASSERT_TRUE(library::tag_testing::python(
            "import sys\nfrom mutagen.flac import FLAC, Picture\n"
            "f = FLAC(sys.argv[1]); p = Picture(); p.type = 3; p.mime = 'image/png'\n"
            "p.data = open(sys.argv[2], 'rb').read(); f.add_picture(p); f.save()\n",
            {f.string(), (dir / "red.png").string()}));
    }

    CoverEditor editor({{"O", opus, 0, 0}, {"A", a, 0, 0}, {"B", b, 0, 0}}, {});
    bool closed = false;
    QObject::connect(&editor, &CoverEditor::closeRequested, [&] { closed = true; });
    // Returns before the files are read; the results arrive while the wait below runs the event
    // loop.
    editor.start_read();
    ASSERT_TRUE(wait_until([&] { return !editor.reading(); }))
        << editor.status_text().toStdString();
    // Named by file name, not by the track's title, which is "O".
    EXPECT_EQ(editor.left_out(), (std::vector<std::string>{"07 Driftwood.opus"}));
    // The file is taken out of the track list itself. Rows, slots and the save's count then work
    // on two files, with a.flac at index 0.
    ASSERT_EQ(editor.tracks().size(), 2u);
    EXPECT_EQ(editor.tracks()[0].path, a);
    EXPECT_EQ(editor.track_rows().size(), 2);
    EXPECT_EQ(editor.status_text(),
              "Left out, as pictures can't be written into their format yet: 07 Driftwood.opus");
    // The two shared covers show, from the first file kept.
    EXPECT_EQ(editor.slots()[0].current, Current::Image);

    // Blue differs from the red both files hold, so neither can be passed over as unchanged.
    editor.set_front_cover(blue, "image/png");
    editor.save();
    // Set by the time save() returns, before a write has reported back. The total is two, without
    // the file left out.
    EXPECT_EQ(editor.status_text(), "Saving 1/2...");
    // The close request comes only after a save without failures, so it marks the point where the
    // files can be read back.
    ASSERT_TRUE(wait_until([&] { return closed; }));
    EXPECT_EQ(editor.done(), 2u);
    for (const auto& f : {a, b}) {
        // Read from disk again, not from the editor's memory. A count of one shows that the new
        // cover replaced the old one instead of joining it.
        const auto pictures = library::read_slot_pictures(f);
        ASSERT_TRUE(pictures);
        ASSERT_EQ(pictures->size(), 1u);
        EXPECT_EQ((*pictures)[0].data, text(blue));
    }
}

// The line names a few of the files left out and counts the rest.
TEST_F(CoverEditorTest, TheLeftOutLineNamesAFewAndCountsTheRest) {
    CoverEditor editor(tracks_named(6), {});
    // Only t1 is kept. Five files are left out: three are named and the other two counted. The
    // names come from the tracks' paths; the "x" given with each doesn't appear in the line.
    editor.apply_current_art({LeftOutFile{"x"}, FilePictures{}, LeftOutFile{"x"}, LeftOutFile{"x"},
                              LeftOutFile{"x"}, LeftOutFile{"x"}});
    EXPECT_FALSE(editor.reading());
    EXPECT_FALSE(editor.show_hint());
    EXPECT_EQ(editor.tracks().size(), 1u);
    EXPECT_EQ(editor.status_text(),
              "Left out, as pictures can't be written into their format yet: t0.flac, t2.flac, "
              "t3.flac and 2 more");
}

// The writer's step in the language, the system's reason in its words.
std::string no_space() {
    // Looked up on each call, so the words are those of the language selected at that moment.
    return i18n::tr("tags-write-error-write", {{"reason", i18n::tr("reason-system-enospc")}});
}

// A language chosen while the editor is open reaches its footer's message:
// each is worded when read.
TEST_F(CoverEditorTest, TheFootersMessageFollowsALanguageChosenWhileItIsOpen) {
    struct Case {
        const char* name;
        // Brings an open editor to the message under test.
        std::function<void(CoverEditor&)> make;
        // A function and not a finished string, because the expected words must be looked up after
        // the language has changed.
        std::function<std::string()> want;
    };
    const Case cases[] = {
        {"not an image", [](CoverEditor& e) { e.apply_chosen_image(std::nullopt, 1); },
         [] { return i18n::tr("cover-editor-not-an-image"); }},
        {"not decoded",
         [](CoverEditor& e) {
             e.set_front_cover({'<', 'h'}, "text/html");
         },
         [] { return i18n::tr("cover-editor-not-decoded"); }},
        {"save failures",
         [](CoverEditor& e) {
             e.apply_save_result(
                 {{}, 3, WriteFailure{"t0.flac", "write: No space left on device"}});
         },
         [] {
             // The count is part of the message, so each language can place it in its own
             // sentence; the first failure goes in already worded.
             return i18n::tr("cover-editor-save-errors",
                             {{"count", std::int64_t(3)}, {"error", "t0.flac: " + no_space()}});
         }},
        {"one save failure",
         [](CoverEditor& e) {
             e.apply_save_result(
                 {{}, 1, WriteFailure{"t0.flac", "write: No space left on device"}});
         },
         [] { return "t0.flac: " + no_space(); }},
        {"failed read",
         [](CoverEditor& e) {
             e.apply_current_art({std::string("open: No such file or directory")});
         },
         [] {
             // "open" is worded as a failure to read, and the system's text is matched to a reason
             // that has a translation.
             return "t0.flac: " + i18n::tr("tags-write-error-read",
                                           {{"reason", i18n::tr("reason-system-enoent")}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended in Japanese. Each message is therefore made in English first and
        // must then change twice.
        i18n::select_locale(std::string("en-CA"));
        panel_kit::I18n::follow_language();
        CoverEditor editor(tracks_named(1), {});
        // Ends the reading state, so that the footer isn't showing the progress text when the case
        // sets its message.
        editor.apply_current_art({FilePictures{}});
        c.make(editor);
        // The same editor is kept and nothing is applied to it again: a message stored as finished
        // text would stay English and fail here.
        for (const char* locale : {"de", "ja"}) {
            i18n::select_locale(std::string(locale));
            panel_kit::I18n::follow_language();
            EXPECT_EQ(editor.status_text().toStdString(), c.want()) << locale;
        }
    }
    // Undone for the tests that follow. SetUp selects the locale but doesn't call follow_language,
    // so the panel kit would otherwise stay in Japanese.
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

TEST_F(CoverEditorTest, AChosenFileIsTakenByItsBytesNotItsName) {
    TempDir dir;
    // The names mislead in both directions: text under a picture's name here, a PNG under a text
    // file's name next.
    library::tag_testing::spit(dir / "text.jpg", "not a picture at all");
    library::tag_testing::spit(dir / "picture.txt", text(red));
    // A RIFF audio file is no WebP picture.
    library::tag_testing::spit(dir / "sound.webp",
                               std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(24, '\0'));
    // Signatures with no picture behind them would be embedded as covers
    // nothing can show.
    library::tag_testing::spit(dir / "tiny.webp",
                               std::string("RIFF\x1a\0\0\0WEBPVP8L", 16) + std::string(14, '\0'));
    // The eight bytes of the PNG signature and four more that form no picture. The length is
    // passed explicitly, as it must be for the RIFF headers above, whose zero bytes would
    // otherwise end the string early.
    library::tag_testing::spit(dir / "signature.png", std::string("\x89PNG\r\n\x1a\n\1\2\3\4", 12));
    QImage square(4, 4, QImage::Format_RGB32);
    square.fill(0xff00ff00);
    // Needs Qt to be able to write WebP; without that the test stops here instead of blaming the
    // reader.
    ASSERT_TRUE(square.save(QString::fromStdString((dir / "real.webp").string()), "WEBP"));
    struct Case {
        const char* file;
        // Empty where the file must be refused.
        std::optional<std::string> mime;
    };
    // The last name is never written: a file that can't be opened gives no image, the same answer
    // as one that isn't a picture.
    const Case cases[] = {{"text.jpg", std::nullopt},      {"picture.txt", "image/png"},
                          {"sound.webp", std::nullopt},    {"tiny.webp", std::nullopt},
                          {"signature.png", std::nullopt}, {"real.webp", "image/webp"},
                          {"vanished.png", std::nullopt}};
    for (const auto& c : cases) {
        auto got = read_chosen_image(dir / c.file);
        ASSERT_EQ(got.has_value(), c.mime.has_value()) << c.file;
        if (got) {
            EXPECT_EQ(got->mime, *c.mime) << c.file;
        }
    }
    // The bytes are handed on exactly as they are in the file, not decoded and encoded again.
    EXPECT_EQ(read_chosen_image(dir / "picture.txt")->bytes, red);
}

TEST_F(CoverEditorTest, ASavedFrontCoverReplacesAnOtherPictureAndLeavesTheAudio) {
    TempDir dir;
    const fs::path a = dir / "a.flac", b = dir / "b.mp3";
    ASSERT_TRUE(library::tag_testing::make_tone(a, {{"title", "A"}}));
    ASSERT_TRUE(library::tag_testing::make_tone(b, {{"title", "B"}}));
    // File a holds a picture of type Other and no front cover.
    library::tag_testing::spit(dir / "red.png", text(red));
    ASSERT_TRUE(library::tag_testing::python(
        "import sys\nfrom mutagen.flac import FLAC, Picture\n"
        "f = FLAC(sys.argv[1]); p = Picture(); p.type = 0; p.mime = 'image/png'\n"
        "p.data = open(sys.argv[2], 'rb').read(); f.add_picture(p); f.save()\n",
        {a.string(), (dir / "red.png").string()}));
    // Hashes the decoded audio, not the file, since the file's own bytes are bound to change with
    // its tags. Taken before the save to compare with afterwards.
    const auto audio_a = library::tag_testing::decode_hash(a);
    const auto audio_b = library::tag_testing::decode_hash(b);
    // Both must have a value: two failed decodes would compare equal at the end and prove nothing.
    ASSERT_TRUE(audio_a && audio_b);

    CoverEditor editor({{"A", a, 0, 0}, {"B", b, 0, 0}}, {});
    bool closed = false;
    QObject::connect(&editor, &CoverEditor::closeRequested, [&] { closed = true; });
    editor.start_read();
    ASSERT_TRUE(wait_until([&] { return !editor.reading(); }));
    // The Other picture in the first file counts for the front slot. The second file has none,
    // hence Multiple and not None.
    EXPECT_EQ(editor.slots()[0].current, Current::Multiple);
    editor.set_front_cover(blue, "image/png");
    editor.save();
    // save() only starts the work; the files are written while the wait below runs.
    EXPECT_TRUE(editor.saving());
    EXPECT_EQ(editor.status_text(), "Saving 1/2...");
    ASSERT_TRUE(wait_until([&] { return closed; }));
    EXPECT_EQ(editor.done(), 2u);

    // Prints a line for each picture, as seen by a library other than the one that wrote it. The
    // exact match also proves the old picture gone, since a leftover of type 0 would add a second
    // line.
    const auto flac = library::tag_testing::python(
        "import sys\nfrom mutagen.flac import FLAC\n"
        "for p in FLAC(sys.argv[1]).pictures: print(int(p.type), p.mime, len(p.data))\n",
        {a.string()});
    EXPECT_EQ(flac, "3 image/png " + std::to_string(blue.size()) + "\n");
    // The same check on the MP3, where pictures are APIC frames and the front cover is type 3 as
    // well.
    const auto mp3 = library::tag_testing::python(
        "import sys\nfrom mutagen.id3 import ID3\n"
        "for p in ID3(sys.argv[1]).getall('APIC'): print(int(p.type), p.mime, len(p.data))\n",
        {b.string()});
    EXPECT_EQ(mp3, "3 image/png " + std::to_string(blue.size()) + "\n");
    EXPECT_EQ(library::tag_testing::decode_hash(a), audio_a);
    EXPECT_EQ(library::tag_testing::decode_hash(b), audio_b);
    // The new tags go through a temporary file, and none may remain once the save is done.
    EXPECT_FALSE(fs::exists(library::temp_write_path(a)));
}

}  // namespace
}  // namespace zyv::cover::editor
