// The tag editor's state without a window: loading and merging, the carry
// between form and table, the edits a save collects, a save's outcome, the
// columns, sorting, find and replace, and the guess.
#include "app/tags/editor/tag_editor.h"

#include <gtest/gtest.h>

#include "app/tags/editor/replace.h"
#include "app/tags/editor/save_pool.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "support/comma_locale.h"

namespace zyv::tags::editor {
namespace {

using library::FieldListing;
using library::TagField;
using library::TagFieldKind;
using Kind = TagFieldKind;

// These are positions in the form's field table, and the same numbers index a table cell's column
// for `cell` and `set_cell`. The gaps belong to other fields: 3 is the artist sort name and 13 the
// rating, both used as bare numbers further down. Stored column widths count one higher, because
// the file column comes first there: year is field 9 but width 10.
constexpr std::size_t kTitle = 0, kArtist = 2, kAlbum = 6, kGenre = 8, kYear = 9, kTrack = 10,
                      kComment = 12;

// One file of a test's setup. The name serves as the display name and, through `loaded`, as the
// stem of the path. `fields` holds values of known kinds, while `other` holds tags under their raw
// keys; its default lets a case leave it out.
struct FileSpec {
    std::string name;
    FieldListing fields;
    library::NamedFields other = {};
};

// Builds the result of a successful read, with neither an error nor the unsupported mark set.
// Tests that need a failed read start from this or from a bare FileLoad and set the member
// themselves.
FileLoad read(const FieldListing& fields, library::NamedFields other = {}) {
    FileLoad l;
    l.fields = fields;
    l.other = std::move(other);
    return l;
}

// An editor over files named by `specs`, loaded with their fields.
TagEditor loaded(const std::vector<FileSpec>& specs,
                 const std::optional<core::TagEditorState>& saved = std::nullopt) {
    // The two lists are filled in step because the editor pairs loads with files by position: the
    // load at index 1 belongs to the file at index 1.
    std::vector<FileEntry> files;
    std::vector<FileLoad> loads;
    for (const auto& s : specs) {
        files.push_back({s.name, "/music/" + s.name + ".flac", 0});
        loads.push_back(read(s.fields, s.other));
    }
    // The saved state goes in at construction, before the tags arrive, since a table over several
    // files is built as soon as they are applied and takes its columns from that state.
    TagEditor e(std::move(files), saved);
    e.apply_loaded_tags(loads);
    return e;
}

// A field list with the album alone. Most tests use the album because it is a field that can be
// written to many files at once, unlike the title.
FieldListing album(const std::string& a) {
    return {{TagField{Kind::Album, {}, {}}, a}};
}

// Edits written as "field=value" or "field-" (removed), in order.
std::string edits_text(const SaveJob& job) {
    // Turns a job's edits into one string so that a wrong field, value or order shows up in a
    // single comparison. An album set to B gives "album=B;" and an album removed gives "album-;".
    std::string out;
    for (const auto& e : job.edits) {
        // An unknown kind is named by its raw key. Any other kind starts as "?" and keeps it if
        // the field table has no entry, so an edit to an unexpected field shows in the comparison
        // instead of vanishing.
        std::string name = e.field.kind == Kind::Unknown ? e.field.key : "?";
        if (auto i = field_of_kind(e.field.kind); i && e.field.kind != Kind::Unknown)
            name = std::string(kFieldTable[*i].key);
        // An edit without a value is a removal. An edit with an empty value would read "name=;",
        // so the two stay distinct in the expected strings.
        out += name + (e.value ? "=" + *e.value : "-") + ";";
    }
    return out;
}

// The expected texts are English, so the language is set before each test. A test that switches to
// German and stops early at a failed ASSERT therefore can't leave its language to the next one.
class TagEditorModel : public ::testing::Test {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
};

TEST_F(TagEditorModel, LabelsAndKeys) {
    EXPECT_EQ(title_case_label("album artist sort"), "Album Artist Sort");
    // Title case alone keeps the double space. Collapsing white space is the work of
    // `single_line_label`, checked next.
    EXPECT_EQ(title_case_label("a  b"), "A  B");
    EXPECT_EQ(title_case_label("\xC3\x9F"
                               "x"),
              "SSx");
    // The key is 5 bytes plus 300 letters, 305 in all, so it must be cut: 240 bytes are kept and
    // three dots added, which makes 243. The tab and the newline each become a space before that,
    // hence "a b ck" at the start.
    std::string long_key = "a\tb\nc";
    long_key += std::string(300, 'k');
    const std::string one = single_line_label(long_key);
    EXPECT_EQ(one.substr(0, 6), "a b ck");
    EXPECT_EQ(one.size(), 243u);
    EXPECT_EQ(one.substr(240), "...");
    // A control character counts as white space. Together with the spaces on both sides it shrinks
    // to one space, and the ends are trimmed.
    EXPECT_EQ(single_line_label("  x \x01 y  "), "x y");
    struct Case {
        const char* key;
        std::optional<std::string_view> field;
    } cases[] = {
        {"TIT2", "title"},
        {"title", "title"},
        {"Title Sort", "title sort"},
        {"ALBUM ARTIST", "album artist"},
        {"ALBUM_ARTIST", "album artist"},
        {"album-artist", "album artist"},
        {"TPOS", "disc"},
        {"POPM", "rating"},
        {"!!--", std::nullopt},
        {"MOOD", std::nullopt},
    };
    // The lookup has to see through case, underscores, hyphens and ID3 frame names, so that TPOS
    // and ALBUM_ARTIST land on the standard fields. MOOD has no field and must give nothing,
    // because such a key is handled as an additional tag under its own name.
    for (const auto& c : cases) EXPECT_EQ(field_for_tag_key(c.key), c.field) << c.key;
    EXPECT_EQ(form_label_width(false), 90);
    EXPECT_EQ(form_label_width(true), 128);
}

// The table's heads and the form's labels are fixed English words in every
// language, the file column's too; a key that is no standard column keeps its
// own name.
TEST_F(TagEditorModel, ColumnLabelsAreFixedEnglishInEveryLanguage) {
    struct Case {
        const char* key;
        const char* label;
    } cases[] = {
        {"file", "File"},
        {"title", "Title"},
        {"album artist", "Album Artist"},
        {"album artist sort", "Album Artist Sort"},
        {"comment", "Comment"},
        {"rating", "Rating"},
        {"mood", "Mood"},
    };
    i18n::select_locale(std::string("de"));
    // "mood" stands for the keys that are no standard column: its label is made from the key
    // itself, with no lookup in the language.
    for (const auto& c : cases) EXPECT_EQ(title_case_label(c.key), c.label) << c.key;
    EXPECT_EQ(form_label_width(true), 128);
    TagEditor e({{"A", "/m/a.flac", 0}}, std::nullopt);
    e.apply_loaded_tags({read(album("A"))});
    // A single file opens in the form, where no table exists yet. Switching over builds the table,
    // and only then are there columns to look at.
    e.toggle_table_view();
    ASSERT_FALSE(e.columns().empty());
    EXPECT_EQ(e.columns().front().label, "File");
    i18n::select_locale(std::string("en-CA"));
}

// A tag column's head is the tag's name in title case, single-lined, both
// for a column restored from the saved set and for one the menu shows.
TEST_F(TagEditorModel, TagColumnHeadsAreTheTagNameInTitleCase) {
    core::TagEditorState saved;
    // The "tag:" prefix sets an additional tag's column apart from a standard one of the same
    // name. What follows it is the exact key, so "tag:mood level" and "tag:MOOD" are different
    // columns.
    saved.shown = {"tag:mood level"};
    TagEditor e =
        loaded({{"a", album("A"), {{"mood level", "x"}, {"MOOD", "y"}, {"two\nlines", "z"}}},
                {"b", album("B")}},
               saved);
    ASSERT_TRUE(e.table_built());
    // Neither of these two keys is in the saved set, so their columns start out hidden and one
    // toggle shows them.
    e.toggle_column("tag:MOOD");
    e.toggle_column("tag:two\nlines");
    std::map<std::string, std::string> heads;
    // The map is keyed by the raw column key, which still holds the newline, while the label must
    // not. Looking up a column that isn't there yields an empty label, so a missing column fails
    // the comparison below.
    for (const auto& c : e.columns()) heads[c.key] = c.label;
    EXPECT_EQ(heads["tag:mood level"], "Mood Level");
    EXPECT_EQ(heads["tag:MOOD"], "MOOD");
    EXPECT_EQ(heads["tag:two\nlines"], "Two Lines");
}

// A writer's failure reads in the language: the step in the program's words,
// the system's reason in the program's words too; an unknown step still says
// what failed.
TEST_F(TagEditorModel, WriteFailuresReadInTheLanguage) {
    i18n::select_locale(std::string("de"));
    struct Case {
        const char* error;
        const char* shown;
    } cases[] = {
        {"copy for write: Operation not permitted",
         "Die Datei ließ sich zum Schreiben nicht kopieren (Vorgang nicht erlaubt)"},
        {"rename over original: Operation not permitted",
         "Die geschriebene Kopie ließ sich nicht an die Stelle der Datei setzen (Vorgang nicht "
         "erlaubt)"},
        {"rename over original: Read-only file system",
         "Die geschriebene Kopie ließ sich nicht an die Stelle der Datei setzen (der Datenträger "
         "ist schreibgeschützt)"},
        {"open: No such file or directory",
         "Die Datei ließ sich nicht lesen (Datei oder Ordner nicht gefunden)"},
        {"write: No space left on device",
         "Die Tags ließen sich nicht schreiben (kein Platz mehr auf dem Datenträger)"},
        {"audio stream changed across the write",
         "Der Ton hätte sich verändert, daher blieb die Datei, wie sie war"},
        {"odd failure", "Die Tags ließen sich nicht schreiben (odd failure)"},
        // The writer's refusals of a format are the program's own words too.
        {"writing Opus tags is not supported yet",
         "Tags von Opus-Dateien lassen sich noch nicht schreiben"},
        {"writing tags into a fragmented MP4 with absolute offsets is not supported: /m/a.m4a",
         "In ein fragmentiertes MP4 mit absoluten Offsets lassen sich keine Tags schreiben"},
    };
    // A writer's error has the form "step: reason". The step picks the sentence and the reason
    // goes in brackets: "write: No space left on device" becomes the sentence for writing plus the
    // translated reason. A text with no known step, such as "odd failure", goes whole into the
    // brackets of the general sentence.
    for (const auto& c : cases) EXPECT_EQ(write_error_text(c.error), c.shown) << c.error;
    i18n::select_locale(std::string("en-CA"));
    // In English the step is reworded too, but the system's reason reads as the system gives it.
    EXPECT_EQ(write_error_text("copy for write: Operation not permitted"),
              "couldn't copy the file to write into (Operation not permitted)");
}

// A file whose tags cannot be read says so in the language: a named step as
// the file that could not be read, the system's reason in our words; a
// parser's own text stays as it came, the reader's own words translated.
TEST_F(TagEditorModel, AReadFailureReadsInTheLanguage) {
    i18n::select_locale(std::string("de"));
    struct Case {
        const char* error;
        const char* status;
    } cases[] = {
        {"open: No such file or directory",
         "a: Die Datei ließ sich nicht lesen (Datei oder Ordner nicht gefunden)"},
        {"Permission denied", "a: keine Berechtigung"},
        {"parse: broken", "a: parse: broken"},
        {"parse: not a valid FLAC file", "a: keine gültige FLAC-Datei"},
        {"parse: not a valid MPEG file", "a: keine gültige MPEG-Datei"},
        {"parse: no MPEG audio frames found", "a: keine MPEG-Audioframes gefunden"},
    };
    for (const auto& c : cases) {
        FileLoad broken;
        broken.error = c.error;
        TagEditor e({{"a", "/m/a.flac", 0}}, std::nullopt);
        // The status begins with the display name, here "a", and then the worded error. An error
        // with no step before it, such as "Permission denied", shows the reason alone without the
        // sentence about reading.
        e.apply_loaded_tags({broken});
        ASSERT_TRUE(e.status()) << c.error;
        EXPECT_EQ(*e.status(), c.status);
    }
    i18n::select_locale(std::string("en-CA"));
}

// A mixed field's row links read as the short lower-case words of a row's
// small text buttons, not as headings.
TEST_F(TagEditorModel, TheRowLinksSayClearAllWillClearAndReplace) {
    const std::pair<const char*, const char*> links[] = {{"tags-editor-clear-all", "clear all"},
                                                         {"tags-editor-will-clear", "will clear"},
                                                         {"tags-editor-replace", "replace"}};
    for (const auto& [id, text] : links) EXPECT_EQ(i18n::tr(id), text) << id;
}

TEST_F(TagEditorModel, RestoredWidths) {
    std::vector<float> fifteen(15, 77.0f);
    // Fifteen widths are the current layout and come back unchanged.
    EXPECT_EQ(restore_column_widths(fifteen), fifteen);
    std::vector<float> eleven = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Eleven widths are the layout without the four sort columns. Positions 2, 4, 6 and 8 are
    // filled with the default 150 and the old values move around them in order: the third old
    // width, 3, lands at position 3 and the sixth, 6, at position 9.
    EXPECT_EQ(restore_column_widths(eleven),
              (std::vector<float>{1, 2, 150, 3, 150, 4, 150, 5, 150, 6, 7, 8, 9, 10, 11}));
    // No other length can be matched to columns, so nothing is returned and the caller has to fall
    // back on the defaults.
    EXPECT_FALSE(restore_column_widths(std::vector<float>(13, 5.0f)));
    EXPECT_FALSE(restore_column_widths({}));
}

TEST_F(TagEditorModel, LoadingMerges) {
    const TagField genre{Kind::Genre, {}, {}}, year{Kind::Year, {}, {}};
    // Only the middle file has a genre, and a missing value counts as a different one, so the
    // genre is mixed. The middle file's year is present but empty, which equals the missing year
    // of the others, so the year is not mixed.
    auto e = loaded({{"a", {}}, {"b", {{genre, "Jazz"}, {year, ""}}}, {"c", {}}});
    ASSERT_TRUE(e.loaded());
    EXPECT_TRUE(e.mixed(kGenre));
    // A mixed field leaves its text empty and says so through the placeholder. The text must stay
    // empty, since text in the form is what a save would write.
    EXPECT_EQ(e.form_text(kGenre), "");
    EXPECT_EQ(e.placeholder(kGenre), "Multiple values");
    EXPECT_FALSE(e.mixed(kComment));
    EXPECT_FALSE(e.mixed(kYear)) << "an empty year item is no year";
    EXPECT_TRUE(e.table_view()) << "several files open in the table";
    EXPECT_EQ(e.placeholder(13), "0-10");

    // One file opens in the form instead, with its own value filled in.
    auto one = loaded({{"solo", album("A")}});
    EXPECT_FALSE(one.table_view());
    EXPECT_EQ(one.form_text(kAlbum), "A");
}

TEST_F(TagEditorModel, UnsupportedFilesAreNamedAndLeftOut) {
    // Unsupported is a state of its own, not an error: such a file is dropped and the rest load,
    // whereas one failed read keeps the whole set from loading.
    FileLoad no_tags;
    no_tags.unsupported = true;
    TagEditor e({{"a", "/m/a.flac", 0}, {"b", "/m/b.opus", 0}, {"c", "/m/c.m4a", 0}}, std::nullopt);
    e.apply_loaded_tags({read(album("A")), no_tags, read(album("A"))});
    ASSERT_TRUE(e.loaded());
    EXPECT_EQ(e.unsupported(), 1u);
    // The names come from the path, extension included, not from the display name "b", so the user
    // can see which format was left out.
    EXPECT_EQ(e.unsupported_names(), std::vector<std::string>{"b.opus"});
    ASSERT_EQ(e.files().size(), 2u);
    // The files that remain are renumbered: c.m4a moves from index 2 to 1. Values, cells and jobs
    // all go by the new numbers, so a file and its values have to be removed together.
    EXPECT_EQ(e.files()[1].path, "/m/c.m4a");
    EXPECT_TRUE(e.table_view());
    EXPECT_EQ(e.cell(1, kAlbum), "A") << "the file after the left-out one keeps its own values";
    e.toggle_table_view();
    EXPECT_FALSE(e.mixed(kAlbum));
    e.set_form_text(kAlbum, "B");
    auto saved = e.collect_tag_edits();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->jobs.size(), 2u);
    EXPECT_EQ(saved->jobs[0].path, "/m/a.flac");
    EXPECT_EQ(saved->jobs[1].path, "/m/c.m4a");

    // The choice between form and table counts the files that remain, not those handed in: two
    // files minus one Opus file makes one, and that opens in the form.
    TagEditor one({{"a", "/m/a.opus", 0}, {"b", "/m/b.flac", 0}}, std::nullopt);
    one.apply_loaded_tags({no_tags, read(album("A"))});
    ASSERT_TRUE(one.loaded());
    EXPECT_FALSE(one.table_view()) << "one file left opens in the form";
    EXPECT_EQ(one.form_text(kAlbum), "A");

    TagEditor none({{"a", "/m/a.opus", 0}, {"b", "/m/b.opus", 0}}, std::nullopt);
    // With no file left the editor doesn't count as loaded, yet the number and the names of the
    // files left out are kept so that the window can still explain itself.
    none.apply_loaded_tags({no_tags, no_tags});
    EXPECT_FALSE(none.loaded()) << "nothing to edit";
    EXPECT_EQ(none.unsupported(), 2u);
    EXPECT_EQ(none.unsupported_names(), (std::vector<std::string>{"a.opus", "b.opus"}));
}

// The footer's line, first case first. A file that was not written is
// named ahead of the standing notice of the files left out for their
// format: the notice must not hide the failure, nor go because of it.
TEST_F(TagEditorModel, FooterPutsAFailureBeforeTheFormatNotice) {
    FileLoad no_tags;
    no_tags.unsupported = true;
    const std::string some =
        "Some of these files are in a format whose tags can't be read or "
        "written yet.";
    struct Case {
        const char* what;
        bool with_opus;
        std::size_t failed;
        // A null pointer here means the format notice by itself. It is kept apart from the empty
        // string, which means no status, so that the key hint can be shown.
        const char* expected;
    } cases[] = {
        {"loaded, nothing left out: the key hint", false, 0, ""},
        {"loaded with a file left out: the notice", true, 0, nullptr},
        {"one file failed, one left out: the failure, then the notice", true, 1,
         "b.m4a: couldn't put the written copy in the file's place (Permission denied) \xC2\xB7 "
         "Some of these files are in a format whose tags can't be read or written yet."},
        {"two failed, one left out: the count and the first, then the notice", true, 2,
         "2 files failed; b.m4a: couldn't put the written copy in the file's place (Permission "
         "denied) \xC2\xB7 Some of these files are in a format whose tags can't be read or "
         "written yet."},
        {"one failed, none left out", false, 1,
         "b.m4a: couldn't put the written copy in the file's place (Permission denied)"},
    };
    for (const auto& c : cases) {
        std::vector<FileEntry> files = {{"A", "/m/a.flac", 0}, {"B", "/m/b.m4a", 0}};
        std::vector<FileLoad> loads = {read(album("A")), read(album("A"))};
        if (c.with_opus) {
            files.push_back({"C", "/m/c.opus", 0});
            loads.push_back(no_tags);
        }
        TagEditor e(std::move(files), std::nullopt);
        EXPECT_EQ(e.footer_status(), "Loading tags...") << c.what;
        e.apply_loaded_tags(loads);
        // The files open in the table, so the switch to the form has to come first for the typed
        // album to apply to all of them.
        e.toggle_table_view();
        e.set_form_text(kAlbum, "New");
        if (c.failed > 0) {
            // Collecting moves the editor into its saving state. Both readable files have album A
            // and get "New", so there are two jobs and the footer counts to 2 even when a third
            // file was left out.
            auto jobs = e.collect_tag_edits();
            ASSERT_TRUE(jobs) << c.what;
            EXPECT_EQ(e.footer_status(), "Saving 1/2...") << c.what;
            SaveOutcome out;
            out.failed = c.failed;
            // The outcome carries the file name and the writer's raw text. The editor does the
            // wording, which is why the raw "rename over original" step doesn't appear in the
            // expected footers.
            out.first_error = WriteFailure{"b.m4a", "rename over original: Permission denied"};
            EXPECT_FALSE(e.apply_save_outcome(out)) << c.what;
        }
        // In the cases without a failure the form has an unsaved edit at this point, which must
        // not change the footer.
        EXPECT_EQ(e.footer_status(), c.expected ? std::string(c.expected) : some) << c.what;
        EXPECT_EQ(e.format_notice(), c.with_opus ? some : "") << c.what;
    }
}

TEST_F(TagEditorModel, AFailedReadLoadsNothing) {
    TagEditor f({{"First", "/m/a.flac", 0}, {"Second", "/m/b.flac", 0}}, std::nullopt);
    FileLoad failed = read({});
    failed.error = "parse: broken";
    // The first file was read well, but nothing of it is used: editing part of a selection because
    // of a read error is ruled out. The message gives the display name "Second", not b.flac.
    f.apply_loaded_tags({read(album("A")), failed});
    EXPECT_FALSE(f.loaded());
    ASSERT_TRUE(f.status());
    EXPECT_EQ(*f.status(), "Second: parse: broken");
}

// A failure's text is worded when read: after a change of language the
// footer tells a failed read or save in the new language.
TEST_F(TagEditorModel, AFailuresTextIsInTheLanguageOfTheMoment) {
    TagEditor f({{"First", "/m/a.flac", 0}, {"Second", "/m/b.flac", 0}}, std::nullopt);
    FileLoad failed = read({});
    failed.error = "read: gone";
    // Three editors are prepared, each with its failure recorded under en-CA: a failed read, a
    // save with three failures and a save with one. Nothing is applied again inside the loop, so
    // each new wording has to come from the stored raw error.
    f.apply_loaded_tags({read(album("A")), failed});
    auto e = loaded({{"a", {}, {}}, {"b", {}, {}}});
    SaveOutcome out;
    out.failed = 3;
    out.first_error = WriteFailure{"f1.flac", "write: Permission denied"};
    SaveOutcome one;
    one.failed = 1;
    one.first_error = WriteFailure{"f2.flac", "write: Permission denied"};
    auto lone = loaded({{"a", {}, {}}});
    EXPECT_FALSE(e.apply_save_outcome(out));
    EXPECT_FALSE(lone.apply_save_outcome(one));
    for (const char* locale : {"de", "ja", "en-CA"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        ASSERT_TRUE(f.status() && e.status() && lone.status());
        EXPECT_EQ(*f.status(), "Second: " + read_error_text("read: gone"));
        // The writer's step in the language, the system's reason in its words.
        const std::string denied =
            i18n::tr("tags-write-error-write", {{"reason", i18n::tr("reason-system-eacces")}});
        // With more than one failure the text gives the count and then the first failed file. With
        // a single one, as for `lone` below, the count is dropped and only the file and its reason
        // remain.
        EXPECT_EQ(*e.status(),
                  i18n::tr("tags-editor-save-errors",
                           {{"count", std::int64_t(3)}, {"error", "f1.flac: " + denied}}));
        EXPECT_EQ(*lone.status(), "f2.flac: " + denied);
    }
}

TEST_F(TagEditorModel, AdditionalTagsGroupByExactKey) {
    auto e = loaded({{"a", {}, {{"MOOD", "calm"}, {"mood", "x"}}},
                     {"b", {}, {}},
                     {"c", {}, {{"MOOD", "wild"}}}});
    ASSERT_EQ(e.rows().size(), 2u);
    EXPECT_EQ(e.rows()[0].key, "MOOD");
    // Keys are compared byte for byte, so MOOD and mood are separate rows. A row keeps the indexes
    // of the files that hold it, here 0 and 2, and its values for just those files.
    EXPECT_EQ(e.rows()[0].files, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(e.rows()[0].values.size(), 2u);
    EXPECT_FALSE(e.rows()[0].has_input) << "the second file lacks it";
    EXPECT_EQ(e.rows()[1].key, "mood");
}

TEST_F(TagEditorModel, FormAndTableCarryOver) {
    // The albums A, A and B make the field mixed. Text typed into a mixed field replaces the value
    // of every file, so all three cells read C after switching back.
    auto e = loaded({{"1", album("A")}, {"2", album("A")}, {"3", album("B")}});
    e.toggle_table_view();  // to the form
    ASSERT_FALSE(e.table_view());
    e.set_form_text(kAlbum, "C");
    e.toggle_table_view();
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(e.cell(k, kAlbum), "C") << k;

    auto f = loaded({{"1", album("A")}, {"2", album("A")}, {"3", album("B")}});
    ASSERT_TRUE(f.table_built());
    EXPECT_EQ(f.cell(2, kAlbum), "B") << "the first build shows each file's own value";
    // A hand-changed cell outranks later form text. The cells are A, D and B, the form then sets
    // E, and the result is E, D and E: only the cells not touched by hand follow the form.
    f.set_cell(1, kAlbum, "D");
    f.toggle_table_view();
    EXPECT_TRUE(f.mixed(kAlbum));
    EXPECT_EQ(f.form_text(kAlbum), "");
    f.set_form_text(kAlbum, "E");
    f.toggle_table_view();
    EXPECT_EQ(f.cell(0, kAlbum), "E");
    EXPECT_EQ(f.cell(1, kAlbum), "D") << "a cell changed by hand stays";
    EXPECT_EQ(f.cell(2, kAlbum), "E");

    TagEditor early({{"a", "/m/a.flac", 0}, {"b", "/m/b.flac", 0}}, std::nullopt);
    // The call before loading is ignored altogether. No table is built, so there are no empty
    // cells that the tags would have to be merged into afterwards.
    early.toggle_table_view();
    EXPECT_FALSE(early.table_built()) << "nothing switches before the tags are loaded";
}

TEST_F(TagEditorModel, CollectedEdits) {
    const TagField title{Kind::Title, {}, {}};
    struct Case {
        const char* what;
        std::vector<FileSpec> files;
        // Each case acts on a freshly loaded editor. Several files start in the table, so cases
        // that type into the form toggle the view first; cases with one file are in the form
        // already.
        std::function<void(TagEditor&)> edit;
        std::vector<std::string> jobs;  // per job: its file name and edits
    } cases[] = {
        {"no change closes", {{"a", album("A")}, {"b", album("B")}}, [](TagEditor&) {}, {}},
        {"a title typed for many files changes nothing",
         {{"a", {{title, "x"}}}, {"b", {{title, "y"}}}},
         [](TagEditor& e) {
             // A title is specific to one file, so form text for it is ignored when several files
             // are loaded. To change titles in a set, the cells are used.
             e.toggle_table_view();
             e.set_form_text(kTitle, "same");
         },
         {}},
        {"the album goes where it differs",
         {{"a", album("A")}, {"b", album("B")}, {"c", album("C")}},
         [](TagEditor& e) {
             // The second file already has album B and gets no job. Leaving it out avoids
             // rewriting a file whose tags wouldn't change.
             e.toggle_table_view();
             e.set_form_text(kAlbum, "B");
         },
         {"a:album=B;", "c:album=B;"}},
        {"emptying a single file's field clears it",
         {{"a", album("A")}},
         [](TagEditor& e) { e.set_form_text(kAlbum, ""); },
         {"a:album-;"}},
        {"emptying a field the file never had does nothing",
         {{"a", album("A")}},
         [](TagEditor& e) { e.set_form_text(kGenre, ""); },
         {}},
        {"clear all clears every file that has it",
         {{"a", album("A")}, {"b", {}}, {"c", album("C")}},
         [](TagEditor& e) {
             // Marking a field for clearing makes removals only for files that have it, so the
             // second file, with no album, gets no job.
             e.toggle_table_view();
             e.toggle_clear_on_save(kAlbum);
         },
         {"a:album-;", "c:album-;"}},
        {"a table cell writes its file alone",
         {{"a", album("A")}, {"b", album("A")}},
         [](TagEditor& e) { e.set_cell(1, kTrack, "7"); },
         {"b:track=7;"}},
        {"a removed tag goes from the files that have it",
         {{"a", {}, {{"MOOD", "calm"}}}, {"b", {}, {}}},
         [](TagEditor& e) { e.toggle_row_remove(0); },
         {"a:MOOD-;"}},
        {"an added tag goes to every file; blank and field keys are dropped",
         {{"a", {}, {}}, {"b", {}, {{"STYLE", "x"}}}},
         [](TagEditor& e) {
             // Of three added rows one survives. "  STYLE " is trimmed to STYLE, TIT2 is dropped
             // because it names the title field, and the blank key is dropped. The second file
             // already has STYLE with the value x, so only the first gets a job.
             e.add_tag_row();
             e.add_tag_row();
             e.add_tag_row();
             e.set_added(0, "  STYLE ", "x");
             e.set_added(1, "TIT2", "y");
             e.set_added(2, "  ", "z");
         },
         {"a:STYLE=x;"}},
        {"an added tag marked for removal is left out; marked twice it is back",
         {{"a", {}, {}}},
         [](TagEditor& e) {
             // Row 0 stays marked, so its new key GONE is refused and nothing of it is written.
             // Row 1 is marked and unmarked, which leaves it as typed.
             e.add_tag_row();
             e.add_tag_row();
             e.set_added(0, "STYLE", "x");
             e.set_added(1, "MOOD", "y");
             e.toggle_added_remove(0);
             e.set_added(0, "GONE", "z");  // a marked row takes no typing
             e.toggle_added_remove(1);
             e.toggle_added_remove(1);
         },
         {"a:MOOD=y;"}},
        {"a shared tag typed once goes to every file",
         {{"a", {}, {{"MOOD", "calm"}}}, {"b", {}, {{"MOOD", "calm"}}}},
         [](TagEditor& e) {
             e.toggle_table_view();
             e.set_row_input(0, "wild");
         },
         {"a:MOOD=wild;", "b:MOOD=wild;"}},
        {"a tag cell changed by hand survives the form and back",
         {{"a", {}, {{"MOOD", "calm"}}}, {"b", {}, {{"MOOD", "calm"}}}},
         [](TagEditor& e) {
             // The arguments are the file and then the tag row. The switch to the form turns the
             // shared row into a mixed one, and the hand-changed value must still be collected for
             // the second file alone.
             e.set_tag_cell(1, 0, "wild");
             e.toggle_table_view();
         },
         {"b:MOOD=wild;"}},
    };
    for (auto& c : cases) {
        auto e = loaded(c.files);
        c.edit(e);
        auto collected = e.collect_tag_edits();
        ASSERT_TRUE(collected) << c.what;
        std::vector<std::string> jobs;
        for (const auto& j : collected->jobs)
            jobs.push_back(j.path.stem().string() + ":" + edits_text(j));
        // Jobs are compared in file order, each as stem, colon and edits, so both a missing job
        // and an unneeded one make the case fail.
        EXPECT_EQ(jobs, c.jobs) << c.what;
        // With no jobs the result asks the window to close; otherwise the editor is saving until
        // an outcome is applied. In both states a second collect returns nothing, so pressing save
        // twice can't start two writes.
        EXPECT_EQ(collected->close, c.jobs.empty()) << c.what;
        EXPECT_EQ(e.saving(), !c.jobs.empty()) << c.what;
        EXPECT_FALSE(e.collect_tag_edits()) << "no second save starts: " << c.what;
    }
}

TEST_F(TagEditorModel, SaveOutcome) {
    std::vector<FileSpec> files;
    for (int i = 0; i < 5; ++i) files.push_back({"f" + std::to_string(i), album("Old")});
    auto e = loaded(files);
    e.toggle_table_view();
    e.set_form_text(kAlbum, "New");
    auto first = e.collect_tag_edits();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->jobs.size(), 5u);
    // The second, fourth and fifth fail; the second is the one shown.
    SaveOutcome out;
    // Files 0 and 2 are reported as written, with the edits that went into them, because the
    // editor takes these over as the files' current values. Files 1, 3 and 4 appear only in the
    // failure count.
    for (std::size_t i : {0u, 2u})
        out.written.push_back({first->jobs[i].path, first->jobs[i].edits, 0});
    out.failed = 3;
    out.first_error = WriteFailure{"f1.flac", "write: Permission denied"};
    EXPECT_FALSE(e.apply_save_outcome(out));
    EXPECT_FALSE(e.saving());
    ASSERT_TRUE(e.status());
    EXPECT_EQ(*e.status(), "3 files failed; f1.flac: couldn't write the tags (Permission denied)");
    // The stored value follows what was written, not what was typed. This is what makes the retry
    // work: collecting compares the form with these values, so f0 and f2 already match "New" and
    // drop out.
    EXPECT_EQ(e.file_value(0, kAlbum), "New");
    EXPECT_EQ(e.file_value(1, kAlbum), "Old");
    // The same form edit again writes only the files that failed.
    auto second = e.collect_tag_edits();
    ASSERT_TRUE(second);
    std::vector<std::string> names;
    for (const auto& j : second->jobs) names.push_back(j.path.stem().string());
    EXPECT_EQ(names, (std::vector<std::string>{"f1", "f3", "f4"}));
    SaveOutcome one;
    one.failed = 1;
    // A reason with no step before it gets the general sentence about writing, and its own text in
    // brackets.
    one.first_error = WriteFailure{"f3.flac", "gone"};
    EXPECT_FALSE(e.apply_save_outcome(one));
    EXPECT_EQ(*e.status(), "f3.flac: couldn't write the tags (gone)");
    SaveOutcome clean;
    // True means that no file failed. Each outcome with a failure returned false above, which
    // keeps the edits in place for another try.
    EXPECT_TRUE(e.apply_save_outcome(clean));
}

TEST_F(TagEditorModel, Columns) {
    core::TagEditorState saved;
    saved.hidden = {"album"};
    auto e = loaded({{"a", album("A")}, {"b", album("B")}}, saved);
    ASSERT_TRUE(e.table_built());
    // Reads the columns afresh on each call, so every check sees the effect of the toggles before
    // it.
    auto keys = [&] {
        std::vector<std::string> out;
        for (const auto& c : e.columns()) out.push_back(c.key);
        return out;
    };
    // The sort columns are hidden unless asked for, and the saved state hides the album as well.
    // That leaves ten of the fifteen standard columns, in their fixed order.
    EXPECT_EQ(keys(), (std::vector<std::string>{"file", "title", "artist", "album artist", "genre",
                                                "year", "track", "disc", "comment", "rating"}));
    e.toggle_column("album sort");
    // A column shown again goes to its standard place and not to the end: position 4 lies after
    // album artist and before genre.
    EXPECT_EQ(keys()[4], "album sort") << "placed before genre";
    EXPECT_TRUE(e.shown().contains("album sort"));
    e.toggle_column("genre");
    EXPECT_TRUE(e.hidden().contains("genre"));
    // The loop runs over a copy of the keys, because each toggle changes the column list itself.
    for (const auto& k : keys())
        if (k != "file") e.toggle_column(k);
    EXPECT_EQ(keys(), (std::vector<std::string>{"file"}));
    e.toggle_column("file");
    EXPECT_EQ(keys(), (std::vector<std::string>{"file"})) << "the only column stays";
    // No loaded file holds a tag NOPE, so there is nothing to show and the call reports false.
    EXPECT_FALSE(e.show_column("tag:NOPE", "NOPE", 150));

    core::TagEditorState all_hidden;
    // This list names every column that is visible by default. A saved state that leaves no column
    // at all is not followed; all fifteen appear instead, the sort columns too, so the table can't
    // open empty.
    all_hidden.hidden = {"file", "title", "artist", "album artist", "album", "genre",
                         "year", "track", "disc",   "comment",      "rating"};
    auto f = loaded({{"a", {}}, {"b", {}}}, all_hidden);
    EXPECT_EQ(f.columns().size(), 15u);
}

TEST_F(TagEditorModel, Sorting) {
    const TagField track{Kind::TrackNo, {}, {}}, title{Kind::Title, {}, {}};
    auto e = loaded({{"a", {{track, "10"}, {title, "apple"}}},
                     {"b", {{track, "2"}, {title, "Zed"}}},
                     {"c", {{track, ""}, {title, "Apple"}}},
                     {"d", {{track, "3/12"}, {title, "banana"}}}});
    e.sort_rows("track", 1);
    // Tracks compare as numbers: 2, then 3 from "3/12", then 10. As text, "10" would come first.
    // The file with an empty track goes last.
    EXPECT_EQ(e.row_order(), (std::vector<std::size_t>{1, 3, 0, 2}));
    e.sort_rows("title", 1);
    EXPECT_EQ(e.row_order(), (std::vector<std::size_t>{0, 2, 3, 1}))
        << "apple and Apple in file order";
    e.sort_rows("title", 2);
    // Mode 2 is descending and gives the exact reverse of mode 1, equal titles included, so Apple
    // now stands before apple.
    EXPECT_EQ(e.row_order(), (std::vector<std::size_t>{1, 3, 2, 0}));
    // Sorting again by the same key and mode must leave the order alone. If ties were resolved
    // from the order on screen, a repeated call could swap them.
    e.sort_rows("title", 2);
    EXPECT_EQ(e.row_order(), (std::vector<std::size_t>{1, 3, 2, 0}));
    // Mode 0 drops the sorting and returns to the order the files were handed in.
    e.sort_rows("title", 0);
    EXPECT_EQ(e.row_order(), (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST_F(TagEditorModel, NumericSortReadsAPointUnderACommaDecimalLocale) {
    // The program runs under the user's LC_NUMERIC; tags hold "4.5" with a
    // point, and a comma ends the number as it does in the C locale.
    const zyv::test::CommaLocale comma;
    // The object converts to false when the machine has no locale with a decimal comma. The test
    // is skipped then, since under a point locale it would prove nothing.
    if (!comma) GTEST_SKIP() << "no decimal-comma locale";
    const TagField rating{Kind::Rating, {}, {}};
    auto e = loaded({{"a", {{rating, "4.5"}}},
                     {"b", {{rating, "4,7"}}},
                     {"c", {{rating, "4"}}},
                     {"d", {{rating, "+3.75"}}},
                     {"e", {{rating, "4.25"}}}});
    e.sort_rows("rating", 1);
    // The values read as 3.75, 4, 4 (from "4,7"), 4.25 and 4.5, and a leading plus is accepted.
    // Parsing by the user's locale would read "4,7" as 4.7 and put file b last. Files c and b tie
    // at 4, yet c goes first although b precedes it in the list, so equal numbers aren't simply
    // left in file order.
    EXPECT_EQ(e.row_order(), (std::vector<std::size_t>{3, 2, 1, 4, 0})) << comma.name();
}

TEST_F(TagEditorModel, ReplaceValues) {
    struct Case {
        const char* find;
        const char* replacement;
        bool regex, ignore_case;
        const char* value;
        // No result means that the value stays as it is and is not a change; an empty string means
        // that the value becomes empty. Surrounding spaces are trimmed even without a match, so "x
        // " gives "x" and counts as a change.
        std::optional<std::string> result;
    } cases[] = {
        {"a", "b", false, false, "Banana", "Bbnbnb"},
        {"a", "b", false, false, "cherry", std::nullopt},
        {"^(\\d+)\\. (.+)$", "$2", true, false, "01. Song", "Song"},
        {"(\\w+) (\\w+)", "$2 $1", true, false, "ab cd", "cd ab"},
        {"x", "$1", false, false, "axb", "a$1b"},
        {".", "-", false, false, "a.b", "a-b"},
        {"THE", "A", false, true, "the The", "A A"},
        {"zzz", "q", false, false, "x ", "x"},
        {"x", "", false, false, " x ", ""},
        {"x", "", false, false, "", std::nullopt},
        {"o", "\\", false, false, "foo", "f\\\\"},
    };
    for (const auto& c : cases) {
        auto compiled = compile_replace(c.find, c.replacement, c.regex, c.ignore_case);
        // There are two layers to check: the outer one is empty when there is nothing to search
        // for, and the inner one holds either the compiled search or an error.
        ASSERT_TRUE(compiled && *compiled) << c.find;
        // Only a regex search gives $1 and $2 a meaning. In a plain search the dollar sign, the
        // dot and the backslash are ordinary characters: x replaced by $1 turns "axb" into "a$1b".
        EXPECT_EQ(replace_value(**compiled, c.value), c.result) << c.find << " on " << c.value;
    }
    // An empty search text is no search at all rather than an error, so the panel can stay quiet
    // before the user has typed.
    EXPECT_FALSE(compile_replace("", "x", true, false));
    // A broken expression is reported with a message and not thrown, so half-typed input such as a
    // lone bracket can be shown as an error.
    auto bad = compile_replace("(", "x", true, false);
    ASSERT_TRUE(bad);
    ASSERT_FALSE(*bad);
    EXPECT_FALSE(bad->error().message.empty());
}

TEST_F(TagEditorModel, ReplaceAppliesToCellsAndForm) {
    const TagField artist{Kind::Artist, {}, {}};
    auto e = loaded({{"a", {{artist, "The Band"}}}, {"b", {{artist, "the band"}}}});
    e.toggle_table_view();  // the form shows
    // The panel is bound to one field, so the find text below is tried on the artists alone.
    e.toggle_replace_panel({ReplaceTarget::Kind::Field, kArtist});
    e.find_text = "the ";
    e.replace_ignore_case = true;
    // The list of changes is worked out without touching a cell. Ignoring case, "the " matches at
    // the start of both names, and nothing is altered until `apply_replace` runs.
    ASSERT_EQ(e.replace_changes().size(), 2u);
    e.apply_replace();
    EXPECT_EQ(e.cell(0, kArtist), "Band");
    EXPECT_EQ(e.cell(1, kArtist), "band");
    // The results "Band" and "band" differ in case, which is enough to count as different values.
    EXPECT_TRUE(e.mixed(kArtist)) << "the form follows the cells";
    e.find_text = "(";
    e.replace_regex = true;
    std::optional<std::string> error;
    // An expression that doesn't compile yields no changes and fills the error, so an empty list
    // alone can't tell a bad pattern from one that matches nothing.
    EXPECT_TRUE(e.replace_changes(&error).empty());
    EXPECT_TRUE(error);
}

TEST_F(TagEditorModel, GuessFillsCellsOrForm) {
    TagEditor e({{"a", "/m/Band/01 - Intro.flac", 0},
                 {"b", "/m/Band/02 - Outro.flac", 0},
                 {"c", "/m/odd.flac", 0}},
                std::nullopt);
    e.apply_loaded_tags({read(album("X")), read(album("X")), read(album("X"))});
    // Spaces around the pattern don't count. The slash makes it reach into the parent folder:
    // "/m/Band/01 - Intro.flac" gives the artist Band, track 01 and title Intro, with the
    // extension left off.
    e.set_pattern("  %artist%/%track% - %title%  ");
    const auto preview = e.guess_preview();
    EXPECT_EQ(preview.hits, 2u);
    // "odd" has no " - " to split at, so this file has no guess. Its entry is still in the list,
    // which keeps guesses and files at the same index.
    EXPECT_FALSE(preview.guesses[2]);
    e.apply_guess();
    // The track is stored as the text found in the name, with its leading zero.
    EXPECT_EQ(e.cell(0, kTrack), "01");
    EXPECT_EQ(e.cell(1, kTitle), "Outro");
    EXPECT_EQ(e.cell(1, kArtist), "Band");
    EXPECT_EQ(e.cell(2, kTitle), "") << "a file without a guess keeps its values";
    EXPECT_EQ(e.cell(2, kAlbum), "X");

    TagEditor one({{"a", "/m/7 - Song.flac", 0}}, std::nullopt);
    one.apply_loaded_tags({read({})});
    one.set_pattern("%track% - %title%");
    // With one file the guess goes into the form's text, and no table is built for it.
    one.apply_guess();
    EXPECT_FALSE(one.table_built());
    EXPECT_EQ(one.form_text(kTitle), "Song");

    one.set_pattern("%artist");
    EXPECT_EQ(one.guess_preview().error, "unclosed %");
    // A saved state without a pattern of its own must not leave the field blank, so the standard
    // pattern takes its place.
    TagEditor empty_pattern({}, core::TagEditorState{});
    EXPECT_EQ(empty_pattern.pattern(), "%artist% - %title%");
}

TEST_F(TagEditorModel, MatchFieldsFillFormOrCells) {
    const TagField artist_sort{Kind::ArtistSort, {}, {}}, title{Kind::Title, {}, {}},
        composer{Kind::Composer, {}, {}};
    auto one = loaded({{"a", album("A")}});
    // The composer has no field in the form, and its presence must not keep the title and the
    // artist sort name from arriving.
    one.apply_match_fields(0, {{title, "Found"}, {artist_sort, "Band, The"}, {composer, "x"}});
    EXPECT_EQ(one.form_text(kTitle), "Found");
    EXPECT_EQ(one.form_text(3), "Band, The");
    EXPECT_TRUE(one.sort_fields()) << "a sort name turns the sort rows on";

    auto many = loaded({{"a", album("A")}, {"b", album("B")}});
    ASSERT_TRUE(many.table_built());
    EXPECT_FALSE(many.column_shown("artist sort"));
    // Values go to the cells of the given file only. A sort name of spaces counts as none, so it
    // doesn't bring up the sort fields.
    many.apply_match_fields(1, {{title, "Found"}, {artist_sort, "  "}});
    EXPECT_EQ(many.cell(1, kTitle), "Found");
    EXPECT_EQ(many.cell(0, kTitle), "");
    EXPECT_FALSE(many.sort_fields()) << "a blank sort name is no sort name";
    // In the table a real sort name has to show its column, otherwise a value would be filled in
    // where the user can't see it.
    many.apply_match_fields(1, {{artist_sort, "Band, The"}});
    EXPECT_TRUE(many.column_shown("artist sort"));
}

TEST_F(TagEditorModel, StateKeepsWidthsByKey) {
    auto e = loaded({{"a", {}, {{"MOOD", "x"}}}, {"b", {}, {{"MOOD", "y"}}}});
    e.toggle_column("tag:MOOD");
    ASSERT_TRUE(e.column_shown("tag:MOOD"));
    // The tag column was added last, after the standard ones, so the highest index reaches it.
    e.set_column_width(e.columns().size() - 1, 88);
    // A width given by dragging is raised to the floor: 20 is stored as 24.
    e.set_column_width(1, 20);  // below the floor
    core::TagEditorState stored;
    // None of the loaded files has the tag OTHER. The earlier state is passed in so that widths
    // for such tags are merged into the new one and not lost when another selection is edited.
    stored.tag_columns = {{"OTHER", 70}};
    const auto s = e.editor_state(stored, 900, 500);
    EXPECT_EQ(s.tag_columns, (std::map<std::string, float>{{"MOOD", 88}, {"OTHER", 70}}));
    // The list by position holds the standard columns only, hidden ones included. Additional tags
    // vary with the files, so their widths are kept by key instead.
    ASSERT_EQ(s.columns.size(), 15u);
    EXPECT_EQ(s.columns[0], 220);
    EXPECT_EQ(s.columns[1], 24);
    EXPECT_EQ(s.shown, (std::vector<std::string>{"tag:MOOD"}));
    EXPECT_EQ(s.width, 900);
}

// The stored widths are always the fifteen standard columns': a form-only
// editor (one file, no table) keeps what was stored, migrates an older
// eleven-column list and otherwise stores the defaults, never an empty list.
TEST_F(TagEditorModel, AFormOnlyEditorStoresFifteenColumnWidths) {
    const std::vector<float> defaults = {220, 150, 150, 150, 150, 150, 150, 150,
                                         150, 150, 64,  64,  64,  150, 96};
    EXPECT_EQ(default_column_widths(), defaults) << "file 220, year, track, disc 64, rating 96";
    std::vector<float> custom = defaults;
    custom[13] = 180;
    std::vector<float> older(11, 90.0f);
    std::vector<float> migrated = defaults;
    // The eleven old widths go to these positions. The four left out, 2, 4, 6 and 8, are the sort
    // columns and keep the default of 150.
    for (const std::size_t c : {0, 1, 3, 5, 7, 9, 10, 11, 12, 13, 14}) migrated[c] = 90;
    const auto with = [](std::vector<float> columns) {
        core::TagEditorState s;
        s.columns = std::move(columns);
        return s;
    };
    const struct {
        const char* what;
        std::optional<core::TagEditorState> stored;
        std::vector<float> columns;
    } cases[] = {
        {"nothing stored", std::nullopt, defaults},
        {"an empty list stored", core::TagEditorState{}, defaults},
        {"fifteen stored", with(custom), custom},
        {"eleven stored", with(older), migrated},
        {"three stored", with({1, 2, 3}), defaults},
    };
    for (const auto& c : cases) {
        auto one = loaded({{"a", album("A")}}, c.stored);
        // No table means no live columns to take widths from, so they have to come from the stored
        // state or the defaults. A list of three fits no known layout and is replaced by the
        // defaults.
        ASSERT_FALSE(one.table_built()) << c.what;
        EXPECT_EQ(one.editor_state(c.stored, 900, 500).columns, c.columns) << c.what;
    }
}

// A column the column menu shows again takes its saved width, as at build;
// one hidden and shown again in the same window comes back as it was left.
TEST_F(TagEditorModel, AColumnShownFromTheMenuTakesItsSavedWidth) {
    core::TagEditorState saved;
    saved.columns = default_column_widths();
    saved.columns[column_index("artist", {}).value()] = 100;
    // 24 is exactly the floor and is accepted. The 20 below it is discarded for the default width
    // rather than raised, unlike a width set by dragging.
    saved.columns[column_index("title sort", {}).value()] = 24;
    saved.columns[column_index("album sort", {}).value()] = 20;  // under the floor
    saved.tag_columns = {{"MOOD", 77}, {"KEY", 10}};
    auto e = loaded({{"a", album("A"), {{"MOOD", "x"}, {"KEY", "C"}}},
                     {"b", album("B"), {{"MOOD", "y"}, {"KEY", "D"}}}},
                    saved);
    ASSERT_TRUE(e.table_built());
    auto width_of = [&](const std::string& key) {
        for (const auto& c : e.columns())
            if (c.key == key) return c.width;
        // A negative width can't belong to a real column, so a key that isn't shown fails the
        // comparison.
        return -1.0f;
    };
    const auto defaults = default_column_widths();
    const struct {
        const char* key;
        bool shown_at_build;
        float width;
    } cases[] = {
        {"artist", true, 100},
        {"title sort", false, 24},
        {"album sort", false, defaults[column_index("album sort", {}).value()]},
        {"tag:MOOD", false, 77},
        {"tag:KEY", false, 150},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(e.column_shown(c.key), c.shown_at_build) << c.key;
        // A column that is visible at build is hidden first, so that every case goes through the
        // same step of being shown from the menu.
        if (c.shown_at_build) e.toggle_column(c.key);
        ASSERT_FALSE(e.column_shown(c.key)) << c.key;
        e.toggle_column(c.key);
        EXPECT_EQ(width_of(c.key), c.width) << c.key;
    }
    // Dragged, hidden and shown again: the dragged width.
    for (std::size_t i = 0; i < e.columns().size(); ++i)
        if (e.columns()[i].key == "artist") e.set_column_width(i, 133);
    // The first toggle hides the column and the second shows it. The dragged 133 must win over the
    // saved 100, so the width has to be remembered when the column is hidden.
    e.toggle_column("artist");
    e.toggle_column("artist");
    EXPECT_EQ(width_of("artist"), 133);
}

}  // namespace
}  // namespace zyv::tags::editor
