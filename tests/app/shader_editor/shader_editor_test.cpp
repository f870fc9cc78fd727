// The shader editor: the status of each check (pending until edited, the
// delayed validation of a burst run once, a refusal that stays), the dirty
// state, apply and revert (a file that cannot be written still changes the
// target), the reference column's rows and snippets, the origin and status
// lines, and the window offscreen: one per target brought to the front, a
// compile error shown as one types, a snippet inserted over the selection,
// Escape kept from closing unapplied edits, the window and settings targets.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "app/app_scene.h"
#include "app/settings_window/shader_edit.h"
#include "app/shader_editor/reference_column.h"
#include "app/shader_editor/shader_editor.h"
#include "core/temp_home.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "viz/signals/signal_router.h"

namespace zyv::shader_editor {
namespace {

namespace fs = std::filesystem;
using Kind = ShaderCheck::Kind;

// A built-in source counts as approved, so an editor opened on it builds at once, unlike one
// opened on foreign().
const std::string kPlasma(panel_api::BUILTIN_SHADERS[0].source);

// Answers from a script and counts the calls by kind.
struct Checker {
    // No value means the text is accepted; a value is the error reported. The text "unsupported"
    // is special and leads to Kind::Unsupported instead of Kind::Failed.
    std::optional<std::string> answer;
    int validations = 0, builds = 0;
    // The returned function keeps a pointer to this Checker, which therefore has to outlive the
    // editor using it. The answer is read at each call, so a test can change it between two
    // checks.
    ShaderChecker fn() {
        return [this](const std::string&, const panel_api::ShaderOrigin&, bool compile) {
            // The compile flag separates a real build from a validation of the text alone, and the
            // tests count the two apart.
            ++(compile ? builds : validations);
            return answer;
        };
    }
};

// Held by shared_ptr because the apply callback keeps its own reference, so the record stays valid
// for as long as a target or an editor holds that callback.
struct Applied {
    std::vector<std::string> texts;
};

// Every target gets the key of panel 7 unless the test replaces it. Windows are matched by key, so
// two targets made here would share one editor window.
ShaderEditTarget target_of(std::string source, std::shared_ptr<Applied> applied,
                           std::optional<fs::path> file = std::nullopt) {
    ShaderEditTarget t;
    t.title = "Mine";
    t.source = std::move(source);
    t.file = file;
    t.key = ShaderEditKey::of_panel(7);
    t.apply = [applied](const std::string& text) { applied->texts.push_back(text); };
    return t;
}

// Gives each test a temporary home, English texts and an empty shader pool, together with a fresh
// Checker and a fresh record of applied texts.
class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        core::set_shader_pool({});
    }
    // Approval is looked up by the text itself and outlives a single editor, so each test passes
    // its own tag. With a shared text, approval in one test could make it count as read in
    // another.
    static std::string foreign(std::string_view tag) {
        return "// arrived with a workspace " + std::string(tag) +
               "\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }\n";
    }
    // The spy sees only signals sent after it is made, so call this right after the edit, before
    // anything else runs the event loop. It gives up after five seconds.
    static void wait_checked(ShaderEditor& e) {
        QSignalSpy spy(&e, &ShaderEditor::checked);
        ASSERT_TRUE(spy.wait(5000));
    }
    std::shared_ptr<Applied> applied = std::make_shared<Applied>();
    Checker checker;
};

TEST_F(Editor, OpeningChecksAnApprovedTextAndWaitsOnAForeignOne) {
    // An approved text is checked within the constructor, so the status can be read without
    // waiting.
    ShaderEditor good(target_of(kPlasma, applied), {}, checker.fn());
    EXPECT_EQ(good.status().kind, Kind::Compiles);
    EXPECT_EQ(checker.builds, 1);
    // A text of nothing but white space is not sent to the checker; the build count below is still
    // 1.
    ShaderEditor blank(target_of("  \n", applied), {}, checker.fn());
    EXPECT_EQ(blank.status().kind, Kind::Unchecked);

    ShaderEditor foreign_text(target_of(foreign("open"), applied), {}, checker.fn());
    EXPECT_EQ(foreign_text.status().kind, Kind::Pending);
    EXPECT_EQ(checker.builds, 1) << "a text nobody read is not compiled";
    EXPECT_FALSE(foreign_text.dirty());
    // One typed character marks it read; the check after the burst answers.
    checker.answer = "pass 'main': wgsl:2:1: expected ';'";
    // The typed text differs from the stored one, and it is the new text that gets approved. The
    // check after the delay is a validation, not a build.
    foreign_text.edited(QString::fromStdString(foreign("open") + "x"));
    EXPECT_TRUE(foreign_text.approved());
    EXPECT_EQ(foreign_text.status().kind, Kind::Pending) << "not before the delay";
    wait_checked(foreign_text);
    EXPECT_EQ(foreign_text.status(), (ShaderCheck{Kind::Failed, *checker.answer}));
    EXPECT_EQ(checker.validations, 1);
}

TEST_F(Editor, ABurstOfTypingIsValidatedOnceAfterItsLastKey) {
    ShaderEditor e(target_of(kPlasma, applied), {}, checker.fn());
    std::string text = kPlasma;
    // Three keys raise the generation to 3, yet only one validation follows, and the editor then
    // holds the text of the last key.
    for (char c : std::string("abc")) {
        text += c;
        e.edited(QString::fromStdString(text));
    }
    EXPECT_EQ(e.generation(), 3u);
    e.edited(QString::fromStdString(text));  // the same text is no change
    EXPECT_EQ(e.generation(), 3u);
    wait_checked(e);
    EXPECT_EQ(checker.validations, 1);
    EXPECT_EQ(e.current_source(), text);
}

TEST_F(Editor, TrailingSpacesAreNotAnEditAndABlankTextIsNeverApplied) {
    ShaderEditor e(target_of(kPlasma, applied), {}, checker.fn());
    // Blanks and line ends at the end of the text are left out of the comparison, while an added
    // comment line counts as an edit.
    e.edited(QString::fromStdString(kPlasma + "   \n"));
    EXPECT_FALSE(e.dirty());
    e.edited(QString::fromStdString(kPlasma + "// more\n"));
    EXPECT_TRUE(e.dirty());
    // A blank text must not reach the target: apply() returns without calling the callback, and
    // the later check reports Unchecked.
    e.edited("   ");
    e.apply();
    EXPECT_TRUE(applied->texts.empty());
    wait_checked(e);
    EXPECT_EQ(e.status().kind, Kind::Unchecked);
}

TEST_F(Editor, ApplyApprovesWritesTheFileAndHandsTheTextOn) {
    const fs::path dir = core::testing::temp_home() / "editor-apply";
    fs::create_directories(dir);
    const fs::path file = dir / "mine.wgsl";
    // The file does not exist yet; apply() has to create it. The foreign text also has to become
    // approved on the way.
    ShaderEditor e(target_of(foreign("apply"), applied, file), {}, checker.fn());
    const std::string text = foreign("apply") + "// edited\n";
    e.edited(QString::fromStdString(text));
    e.apply();
    // Comparing the whole list shows that the callback ran exactly once, with the text as typed.
    EXPECT_EQ(applied->texts, std::vector<std::string>{text});
    EXPECT_TRUE(panel_api::shader_source_approved(text));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    EXPECT_FALSE(e.dirty());
    // No wait comes before this, so apply() has to settle the status itself and not leave it to
    // the delayed check.
    EXPECT_EQ(e.status().kind, Kind::Compiles);
    EXPECT_TRUE(e.apply_notice().isEmpty());
}

TEST_F(Editor, AFileThatCannotBeWrittenIsNoticedAndTheTargetStillChanges) {
    // The parent folder is never made, so opening the file for writing fails on any system.
    const fs::path file = core::testing::temp_home() / "no-such-folder" / "mine.wgsl";
    ShaderEditor e(target_of(kPlasma, applied, file), {}, checker.fn());
    e.edited(QString::fromStdString(kPlasma + "// x\n"));
    e.apply();
    // The write error is only reported; the running target still gets the new text.
    ASSERT_EQ(applied->texts.size(), 1u);
    const std::string notice = e.apply_notice().toStdString();
    EXPECT_TRUE(notice.starts_with("writing " + file.string() + ": ")) << notice;
    // The reason after the path comes from the system and differs between platforms, so the test
    // asks only that there is one.
    EXPECT_GT(notice.size(), ("writing " + file.string() + ": ").size());
    checker.answer = "pass 'main': wgsl:1:1: broken";
    e.edited(QString::fromStdString(kPlasma + "// y\n"));
    wait_checked(e);
    EXPECT_EQ(e.status().kind, Kind::Failed);
    // The scripted error has to go before revert(), since the text put back is checked again and
    // would otherwise fail too.
    checker.answer.reset();
    e.revert();
    EXPECT_TRUE(e.apply_notice().isEmpty());
    // The text ending in "// x" was applied although its file could not be written, so it is the
    // point to go back to, and neither kPlasma nor the failed "// y" edit is.
    EXPECT_EQ(e.current_source(), kPlasma + "// x\n") << "back to the last applied text";
    EXPECT_FALSE(e.dirty());
    wait_checked(e);
    EXPECT_EQ(e.status().kind, Kind::Compiles) << "the text put back is checked again";
}

TEST_F(Editor, TheRenderersRefusalStaysOnceMet) {
    // The first build, made in the constructor, meets the refusal.
    checker.answer = "unsupported";
    ShaderEditor e(target_of(kPlasma, applied), {}, checker.fn());
    EXPECT_EQ(e.status().kind, Kind::Unsupported);
    checker.answer.reset();
    // The checker would now accept the text, but the editor doesn't ask it again: the status stays
    // and the build count remains 1.
    e.check(true);
    EXPECT_EQ(e.status().kind, Kind::Unsupported);
    EXPECT_EQ(checker.builds, 1) << "no build after the refusal";
    e.edited("");
    // Called directly so that the test need not wait for the delay. A blank text is looked at
    // before the remembered refusal, hence Unchecked and not Unsupported.
    e.check(false);
    EXPECT_EQ(e.status().kind, Kind::Unchecked) << "a blank text is only unchecked";
}

TEST_F(Editor, StatusAndOriginLines) {
    std::string twenty;
    for (int i = 1; i <= 20; ++i) twenty += "line " + std::to_string(i) + "\n";
    const StatusDisplay failed = status_display({Kind::Failed, twenty});
    EXPECT_EQ(failed.title, "Doesn't compile");
    EXPECT_EQ(failed.tone, "red");
    ASSERT_EQ(failed.lines.size(), 12u);
    EXPECT_EQ(failed.lines.back(), "line 12");
    EXPECT_EQ(status_display({Kind::Pending, {}}).tone, "amber");
    EXPECT_EQ(status_display({Kind::Compiles, {}}), (StatusDisplay{"Compiles", "green", {}}));
    EXPECT_EQ(status_display({Kind::Unsupported, {}}).title, "Shaders don't run on this build");

    // The key's kind picks the sentence and the file picks its variant: pool shaders mention a
    // working copy, a panel without a file says so, and a backdrop with a file shows just the
    // path.
    const struct {
        ShaderEditKey key;
        std::optional<fs::path> file;
        std::string line;
    } cases[] = {
        {ShaderEditKey::pool("glow"), std::nullopt,
         "A workspace shader: an apply reaches every surface using it"},
        {ShaderEditKey::pool("glow"), fs::path("/s/glow.wgsl"),
         "A workspace shader, with its working copy at /s/glow.wgsl"},
        {ShaderEditKey::of_panel(3), std::nullopt,
         "Stored inside the layout, with no file behind it"},
        {ShaderEditKey{ShaderEditKey::Kind::Backdrop, {}, 0}, fs::path("/s/b.wgsl"),
         "Editing /s/b.wgsl"},
    };
    for (const auto& c : cases) {
        ShaderEditTarget t;
        t.key = c.key;
        t.file = c.file;
        EXPECT_EQ(origin_line(t), c.line);
    }
    EXPECT_EQ(ShaderEditKey::pool("a"), ShaderEditKey::pool("a"));
    EXPECT_FALSE(ShaderEditKey::pool("a") == ShaderEditKey::pool("b"));
    EXPECT_FALSE(ShaderEditKey::of_panel(1) == ShaderEditKey::of_panel(2));
    // Only the kind counts for a Screen key, so a differing name and id still give equal keys.
    // Pool keys above differ by name and panel keys by id.
    EXPECT_EQ((ShaderEditKey{ShaderEditKey::Kind::Screen, "x", 1}),
              (ShaderEditKey{ShaderEditKey::Kind::Screen, "y", 2}));
}

// ---- reference column

std::shared_ptr<viz::SignalRouter> router_with(std::vector<core::Signal> pool) {
    return std::make_shared<viz::SignalRouter>(std::move(pool), nullptr,
                                               [] { return std::chrono::steady_clock::now(); });
}

// at() throws on a missing section, which fails the test instead of reading past the end.
const ReferenceSection& section(const std::vector<ReferenceSection>& all, std::size_t i) {
    return all.at(i);
}

TEST_F(Editor, TheReferenceColumnListsUniformsTexturesSlotsAndSignals) {
    // A null router is allowed and leaves the signals section with its empty line. The sections
    // come in a fixed order: uniforms, textures, slots, signals.
    const auto none = reference_sections("", nullptr);
    ASSERT_EQ(none.size(), 4u);
    EXPECT_EQ(section(none, 0).title, "Uniforms");
    ASSERT_EQ(section(none, 0).rows.size(), 6u);
    EXPECT_EQ(section(none, 0).rows[0].third,
              "Seconds the shader has run, frozen while the feed is")
        << "time stands still with the audio feed, so the row says so";
    EXPECT_EQ(section(none, 0).rows[2],
              (ReferenceRow{"params.resolution", "params.resolution", "vec2<f32>",
                            "The surface in device pixels", "params.resolution", std::nullopt}));
    EXPECT_EQ(section(none, 1).rows[1].label, "prev");
    EXPECT_EQ(section(none, 1).rows[1].snippet, "textureSample(prev, samp, uv)");
    EXPECT_EQ(section(none, 1).rows[1].second, std::nullopt);
    // Sixteen slots are packed four to a vector: slot n is component n % 4 of signals[n / 4]. Slot
    // 13 gives 13 / 4 = 3 and 13 % 4 = 1, hence params.signals[3].y.
    const auto& slots = section(none, 2).rows;
    ASSERT_EQ(slots.size(), 16u);
    EXPECT_EQ(slots[0].second, "params.signals[0].x");
    EXPECT_EQ(slots[13].second, "params.signals[3].y");
    EXPECT_EQ(slots[13].id, "slot-13");
    EXPECT_EQ(slots[13].label, "Slot 13");
    EXPECT_EQ(section(none, 3).empty_line, "No signals yet");
    EXPECT_TRUE(section(none, 3).rows.empty());

    core::Signal bass;
    bass.id = 4;
    bass.name = "Bass";
    // This signal has no name, so its row has to take the label "Level" from the kind of its
    // source.
    core::Signal level;
    level.id = 9;
    level.source.kind = core::Source::Kind::level;
    auto router = router_with({bass, level});
    // Slots 0 to 2 carry labels in the source, so 3 is the first free one and both signal rows
    // offer it. Slot 3 itself falls back to its numbered label.
    const auto labelled =
        reference_sections("// @slot 0: kick\n// @slot 1: hats\n// @slot 2: Bass\n", router.get());
    EXPECT_EQ(section(labelled, 2).rows[2].label, "Bass");
    EXPECT_EQ(section(labelled, 2).rows[3].label, "Slot 3");
    const auto& signals = section(labelled, 3).rows;
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0].id, "signal-4");
    EXPECT_EQ(signals[0].snippet, "// @slot 3: Bass\n");
    EXPECT_EQ(signals[1].snippet, "// @slot 3: Level\n") << "the same free slot for every row";
    EXPECT_EQ(signals[1].signal, 9u);

    // With all sixteen slots labelled there is no free one to offer, so the snippet is empty.
    std::string all;
    for (int n = 0; n < 16; ++n) all += "// @slot " + std::to_string(n) + ": s\n";
    EXPECT_EQ(section(reference_sections(all, router.get()), 3).rows[0].snippet, "");
}

// ---- the window

class EditorWindow : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // The engine is made once, on the first window test, and kept for the rest of the run, so
        // the app's QML is installed a single time.
        static QQmlEngine* engine = [] {
            auto* e = new QQmlEngine;
            install_app_qml(*e);
            return e;
        }();
        (void)engine;
    }
    // Open editors are found again by their key, so a window left behind could be handed to the
    // next test. processEvents lets the work queued by closing run first.
    void TearDown() override {
        for (QWindow* w : QGuiApplication::topLevelWindows()) w->close();
        QCoreApplication::processEvents();
    }
    // Counts only visible windows with the editor's title, so one that is closed but not yet
    // destroyed is left out.
    static std::vector<QQuickWindow*> editor_windows() {
        std::vector<QQuickWindow*> out;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (auto* q = qobject_cast<QQuickWindow*>(w);
                q && q->isVisible() && q->title() == "zyv - Shader Editor")
                out.push_back(q);
        return out;
    }
    static QQuickItem* named(QQuickWindow* w, const QString& name) {
        return test::find_named<QQuickItem>(w, name);
    }
    // The grab renders a frame, which brings the layout up to date; without it the centre computed
    // next could belong to an old position.
    static void click(QQuickWindow* w, QQuickItem* item) {
        ASSERT_TRUE(item);
        w->grabWindow();
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(w, Qt::LeftButton, {}, c.toPoint());
    }
};

TEST_F(EditorWindow, OneWindowPerTargetTypingShowsTheErrorAndEscapeKeepsEdits) {
    ShaderEditTarget first = target_of(kPlasma, applied);
    // Replacing the panel key gives this target the overlay's identity. The second target below
    // gets the same key but another text, so it has to bring back the same window with the first
    // text still in it.
    first.key = {ShaderEditKey::Kind::Screen, {}, 0};
    QQuickWindow* window = open_shader_editor({}, first);
    ASSERT_TRUE(window);
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    ShaderEditTarget again = target_of("// another text\n", applied);
    again.key = {ShaderEditKey::Kind::Screen, {}, 0};
    EXPECT_EQ(open_shader_editor({}, again), window);
    ASSERT_EQ(editor_windows().size(), 1u);
    ASSERT_EQ(open_shader_editors().size(), 1u);
    ShaderEditor* editor = open_shader_editors()[0];
    EXPECT_EQ(editor->current_source(), kPlasma) << "the open window keeps its text";
    auto* title = named(window, "shader-editor-title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), "Mine");
    // Offscreen the scene has no shader pipeline: the build refuses.
    EXPECT_EQ(named(window, "shader-editor-status-title")->property("text").toString(),
              "Shaders don't run on this build");

    // Typing an error shows it after the pause. A text nobody read is not
    // built at opening, so this window has not met the refusal, and the
    // check after typing validates the WGSL itself.
    ShaderEditTarget panel = target_of(foreign("typed"), applied);
    // This target keeps the key of panel 7, which differs from the Screen key, so a second window
    // opens. Its editor is the second entry of open_shader_editors().
    QQuickWindow* second = open_shader_editor({}, panel);
    ASSERT_TRUE(second);
    ASSERT_NE(second, window);
    ShaderEditor* typed = open_shader_editors()[1];
    auto* code = named(second, "shader-editor-code");
    ASSERT_TRUE(code);
    ASSERT_TRUE(test::wait_until([&] { return second->isExposed(); }, 3000));
    EXPECT_EQ(named(second, "shader-editor-status-title")->property("text").toString(),
              "This shader hasn't been read yet.");
    // Setting the property takes the same route as typing. The empty return in a function that
    // must give a vec4 is an error that validation finds without a renderer.
    code->setProperty("text", "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return ; }");
    wait_checked(*typed);
    EXPECT_EQ(typed->status().kind, Kind::Failed);
    EXPECT_EQ(named(second, "shader-editor-status-title")->property("text").toString(),
              "Doesn't compile");
    EXPECT_FALSE(named(second, "shader-editor-apply")->property("disabled").toBool());

    // A snippet goes over the selection and the code keeps the focus.
    QMetaObject::invokeMethod(code, "select", Q_ARG(int, 0), Q_ARG(int, 2));
    // The selection from 0 to 2 covers "fn", so the snippet replaces just that word and the text
    // goes on with " fs_user".
    click(second, named(second, "params.time"));
    EXPECT_TRUE(code->property("text").toString().startsWith("params.time fs_user"));
    EXPECT_TRUE(code->hasActiveFocus());

    // Escape keeps unapplied edits; Close closes anyway.
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_TRUE(second->isVisible());
    click(second, named(second, "shader-editor-close"));
    // Closing the second window leaves the first one open, so one remains and not zero.
    ASSERT_TRUE(test::wait_until([&] { return editor_windows().size() == 1; }));
    EXPECT_TRUE(applied->texts.empty());
}

// At the window's smallest, the code gives up its room before the error
// does: every line of the error stays above the footer, and a line longer
// than the view scrolls sideways into sight.
TEST_F(EditorWindow, TheErrorStaysAboveTheFooterAndLongLinesScrollSideways) {
    std::string text = foreign("long");
    // Each added line is 203 characters long, far wider than the 560 pixel window, so the code has
    // to scroll sideways. Sixty of them also overfill its height.
    for (int i = 0; i < 60; ++i) text += "// " + std::string(200, 'x') + "\n";
    QQuickWindow* window = open_shader_editor({}, target_of(text, applied));
    ASSERT_TRUE(window);
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    window->resize(560, 400);
    // The newest editor is the last in the list, so back() is the one just opened.
    ShaderEditor* editor = open_shader_editors().back();
    auto* code = named(window, "shader-editor-code");
    ASSERT_TRUE(code);
    code->setProperty("text", QString::fromStdString(text + "fn fs_user() { return ; }\n"));
    wait_checked(*editor);
    ASSERT_EQ(editor->status().kind, Kind::Failed);
    QQuickItem* status = named(window, "shader-editor-status");
    QQuickItem* footer = named(window, "shader-editor-footer");
    ASSERT_TRUE(status && footer);
    // The resize and the error's lines arrive later, so both are awaited before anything is
    // measured. At least four children show that the lines have been created.
    ASSERT_TRUE(test::wait_until(
        [&] { return window->height() == 400 && status->childItems().size() >= 4; }));
    window->grabWindow();
    const double status_bottom = status->mapToScene(QPointF(0, status->height())).y();
    const double footer_top = footer->mapToScene(QPointF(0, 0)).y();
    double lines_bottom = 0;
    // The lines are measured one by one as well, because children can be drawn beyond the bottom
    // of their parent. The status box alone might end in time while its last line runs into the
    // footer.
    for (QQuickItem* line : status->childItems())
        if (line->isVisible() && line->height() > 0)
            lines_bottom = std::max(lines_bottom, line->mapToScene(QPointF(0, line->height())).y());
    // A height below the implicit one would mean the layout had squeezed the status instead of the
    // code.
    EXPECT_GE(status->height(), status->implicitHeight());
    EXPECT_LE(status_bottom, footer_top);
    EXPECT_LE(lines_bottom, footer_top);
    QQuickItem* sideways = named(window, "shader-editor-hscroll");
    ASSERT_TRUE(sideways);
    EXPECT_TRUE(sideways->isVisible());
}

// At the window's smallest, in English and German, at 16 and 18 px, the
// footer's key hint keeps to one line: beside the buttons while the line
// holds them all, else above them; nothing overlaps and every button stays
// inside the window.
TEST_F(EditorWindow, TheKeyHintKeepsToOneLineClearOfTheButtons) {
    // A destructor does the restoring because a failed ASSERT returns from the test early, and the
    // larger font or the German texts would then reach later tests.
    struct Restore {
        ~Restore() {
            design::set_app_font_size(16.0f);
            i18n::select_locale(std::string("en-CA"));
        }
    } restore;
    for (const char* locale : {"en-CA", "de"}) {
        for (float px : {16.0f, 18.0f}) {
            SCOPED_TRACE(std::string(locale) + " " + std::to_string(px));
            // Locale and font size are set before the window opens, so each of the four rounds
            // lays out a new footer with them.
            i18n::select_locale(std::string(locale));
            design::set_app_font_size(px);
            QQuickWindow* window = open_shader_editor({}, target_of(kPlasma, applied));
            ASSERT_TRUE(window);
            ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
            window->resize(560, 400);
            ASSERT_TRUE(test::wait_until(
                [&] { return window->width() == 560 && window->height() == 400; }));
            test::grab_window(window);
            QQuickItem* hint = named(window, "shader-editor-hint");
            EXPECT_EQ(test::hint_footer_fault(hint, {named(window, "shader-editor-apply"),
                                                     named(window, "shader-editor-revert"),
                                                     named(window, "shader-editor-close")}),
                      "");
            // The QPointer turns null once the window is destroyed. Each round uses the same key,
            // so the next one has to wait for that or it could get the old window back.
            QPointer<QQuickWindow> closing = window;
            window->close();
            ASSERT_TRUE(test::wait_until([&] { return editor_windows().empty() && !closing; }));
        }
    }
}

// In the light theme the status line reads at body contrast on the
// window's surface, in the warning and the error tones alike: the pale fixed
// amber and red faded on the light ground.
TEST_F(EditorWindow, TheStatusReadsOnALightSurface) {
    // Goes back to the dark theme even after a failed assertion, then waits for the colour
    // transition to end so that the next test doesn't start in the middle of it.
    struct Restore {
        ~Restore() {
            design::set_theme_light(false, design::Clock::now());
            test::wait_until([] { return !panel_kit::transition_driver_running(); }, 5000);
        }
    } restore;
    design::set_theme_light(true, design::Clock::now());
    // Colours are still moving while the transition runs, so contrast measured before its end
    // would belong to neither theme.
    ASSERT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }, 5000));
    QQuickWindow* window = open_shader_editor({}, target_of(foreign("light"), applied));
    ASSERT_TRUE(window);
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    ShaderEditor* editor = open_shader_editors().back();
    QQuickItem* title = named(window, "shader-editor-status-title");
    ASSERT_TRUE(title);
    // Waits for the tone to be reached before grabbing the window, so the contrast is measured for
    // the status named in the trace.
    const auto check = [&](const char* tone) {
        SCOPED_TRACE(tone);
        ASSERT_TRUE(test::wait_until([&] { return editor->status_tone() == tone; }));
        test::grab_window(window);
        EXPECT_GE(test::seen_contrast(title), 4.5)
            << title->property("color").value<QColor>().name().toStdString();
    };
    // A text nobody read yet waits in the warning tone.
    check("amber");
    auto* code = named(window, "shader-editor-code");
    ASSERT_TRUE(code);
    // The edit turns the waiting status into a compile error, which brings the red tone for the
    // second measurement.
    code->setProperty("text", "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return ; }");
    wait_checked(*editor);
    check("red");
}

TEST_F(EditorWindow, TheScreenAndBackdropTargetsEditTheirRecords) {
    core::PostShaderConfig screen;
    screen.enabled = true;
    screen.source = kPlasma;
    // The second argument chooses the record: true gives the overlay with a Screen key, false the
    // backdrop. With no path in the record the target has no file.
    auto t = settings_window::window_shader_edit_target(screen, true);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->title, "Overlay Shader");
    EXPECT_EQ(t->key.kind, ShaderEditKey::Kind::Screen);
    EXPECT_EQ(t->source, kPlasma);
    EXPECT_EQ(t->file, std::nullopt);

    // A blank text starts from its file; applying keeps the switches.
    const fs::path file = core::testing::temp_home() / "backdrop.wgsl";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // target reads it.
    std::ofstream(file) << "// from the file\n";
    core::PostShaderConfig backdrop;
    backdrop.enabled = true;
    backdrop.run_when_idle = true;
    // The source stays blank here, which is what makes the target take its text from the file at
    // this path.
    backdrop.path = file;
    auto b = settings_window::window_shader_edit_target(backdrop, false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->title, "Backdrop Shader");
    EXPECT_EQ(b->source, "// from the file\n");
    EXPECT_EQ(b->file, file);

    core::PostShaderConfig pooled;
    // SetUp emptied the pool, so this name can't be found and no target is made, instead of one
    // with an empty text.
    pooled.name = "gone";
    EXPECT_FALSE(settings_window::window_shader_edit_target(pooled, true))
        << "a pool shader the pool lacks opens nothing";
    core::set_shader_pool({core::NamedShader{"glow", kPlasma, std::nullopt, {}}});
    pooled.name = "glow";
    auto p = settings_window::window_shader_edit_target(pooled, true);
    ASSERT_TRUE(p);
    // The key names the pool shader and not the overlay, so the same shader reached from another
    // surface counts as the same target.
    EXPECT_EQ(p->key, ShaderEditKey::pool("glow"));
    // For a pooled shader, apply rewrites the entry in the pool, and looking the name up
    // afterwards gives the new text.
    p->apply("// glow edited\n");
    EXPECT_EQ(core::shader_by_name("glow")->source, "// glow edited\n");
}

}  // namespace
}  // namespace zyv::shader_editor
