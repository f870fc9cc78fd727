// The edit session of the metadata panel: reading the file's tags, saving
// the changed fields through the verified tag writer and then into the
// library, and filling empty sort names with romanised readings.
#include <QCoreApplication>
#include <QPointer>

#include "i18n/messages.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "panels/metadata/edit_session.h"
#include "panels/metadata/metadata_session.h"
#include "romanize/romanize.h"
#include "services/catalogue/library.h"
#include "services/passes/workloads.h"

namespace zyv::panels::metadata {

namespace {

// Queues `fn` on the application object's thread even when called from that thread, so it runs
// after the current event handler has returned. Workers hand their results back through this,
// since the panel and its session may be touched on that thread only.
void post(std::function<void()> fn) {
    QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
}

}  // namespace

// Null outside a session. The pointer leads into the session and dies with it, so it must not be
// kept across a cancel or a save.
const std::vector<std::string>* MetadataPanel::edit_inputs() const {
    return session_ ? &session_->inputs : nullptr;
}

QVariantList MetadataPanel::edit_rows() const {
    QVariantList out;
    if (!session_) return out;
    // The shorter of the two lists sets the number of rows, the same bound as in edit_count, so
    // neither list is read past its end.
    for (std::size_t i = 0; i < std::min(session_->fields.size(), session_->inputs.size()); ++i)
        out.push_back(QVariantMap{{"label", QString::fromStdString(session_->fields[i].label)},
                                  {"text", QString::fromStdString(session_->inputs[i])}});
    return out;
}
int MetadataPanel::edit_count() const {
    return session_ ? int(std::min(session_->fields.size(), session_->inputs.size())) : 0;
}
QString MetadataPanel::romanize_note() const {
    return session_ && session_->romanize_note ? QString::fromStdString(*session_->romanize_note)
                                               : QString();
}
QString MetadataPanel::error_note() const {
    return session_ && session_->error_note ? QString::fromStdString(*session_->error_note)
                                            : QString();
}
bool MetadataPanel::saving() const {
    return session_ && session_->saving;
}
// False while the file is being read and after a failed read; saveEdit does nothing in either
// case.
bool MetadataPanel::tags_loaded() const {
    return session_ && session_->file_tags.has_value();
}

void MetadataPanel::toggleEdit() {
    if (session_)
        cancelEdit();
    else
        start_edit();
}

void MetadataPanel::start_edit() {
    // A running session is kept, not restarted, and the library source has no single track to
    // edit.
    if (session_ || config().source == MetadataSource::library) return;
    auto track = shown_track();
    if (!track || track->source != "local") return;
    deps_.run([] { (void)romanize::load_dictionary(services::passes::models_dir()); });
    // From here on shown_track answers with the session's identity, so the form stays on this
    // track when the selection or the player moves on.
    session_ = std::make_unique<Session>();
    session_->identity = *track;
    redraw();
    QPointer<MetadataPanel> self(this);
    deps_.run([self, identity = *track] {
        auto tags = zyv::library::read_tag_fields(identity.path);
        post([self, identity, tags = std::move(tags)] {
            // The panel may be gone, or its session closed or on another track, by the time the
            // file is read; the answer is then dropped.
            if (!self || !self->session_ || !(self->session_->identity == identity)) return;
            auto& s = *self->session_;
            if (!tags) {
                s.error_note = tags.error().message;
            } else {
                // The inputs start out as the file's own values, so saveEdit can find the changed
                // ones by comparing them with file_tags.
                for (std::size_t i = 0; i < std::min(s.fields.size(), s.inputs.size()); ++i)
                    s.inputs[i] = file_value(*tags, s.fields[i].field);
                s.file_tags = *tags;
                // A romanise request that came before the tags runs now, over the filled inputs.
                // It redraws once its readings are in.
                if (s.romanize_pending) {
                    self->romanizeSortNames();
                    return;
                }
            }
            self->redraw();
        });
    });
}

void MetadataPanel::close_session() {
    session_.reset();
    redraw();
}

void MetadataPanel::cancelEdit() {
    if (session_) close_session();
}

// Changes the session's input and nothing else: neither the file nor the library hears of it
// before saveEdit.
void MetadataPanel::setEditText(int index, const QString& text) {
    if (!session_ || index < 0 || std::size_t(index) >= session_->inputs.size()) return;
    session_->inputs[std::size_t(index)] = text.toStdString();
}

void MetadataPanel::saveEdit() {
    // Needs the tags as read to compare with, and lets one save run at a time: `saving` stays up
    // until the answer is back.
    if (!session_ || !session_->file_tags || session_->saving) return;
    auto edits = tag_edits(session_->fields, session_->inputs, *session_->file_tags);
    if (edits.empty()) {
        close_session();
        return;
    }
    session_->saving = true;
    session_->error_note.reset();
    redraw();
    QPointer<MetadataPanel> self(this);
    // Held apart from the panel, so the library still gets the edits when the panel is closed
    // while the file is being written.
    QPointer<services::Library> library = context_.library;
    const TrackIdentity identity = session_->identity;
    deps_.run([self, library, identity, edits = std::move(edits)] {
        // A cue sub-track shares its file with the others: only the library changes.
        auto written = identity.sub != 0 ? base::Result<>{}
                                         : zyv::library::write_tags_atomic(identity.path, edits);
        std::string error = written ? "" : written.error().message;
        post([self, library, identity, edits, error] {
            const bool open = self && self->session_ && self->session_->identity == identity;
            if (!error.empty()) {
                // After a failed write the form stays open with the typed text, ready for another
                // try. The library is left alone, so it never holds values the file refused.
                if (open) {
                    self->session_->saving = false;
                    self->session_->error_note = error;
                    self->redraw();
                }
                return;
            }
            // The session ends before the library edit, so a redraw which that edit may set off
            // already shows the track and not the form.
            if (open) self->session_.reset();
            if (library)
                library->catalog_edit_track(
                    {zyv::library::source_name(identity.source), identity.path, identity.sub},
                    edits);
            if (self) self->redraw();
        });
    });
}

// Opens a session if there is none. While the tags are still being read it only leaves
// romanize_pending set, which the answer in start_edit picks up.
void MetadataPanel::request_romanize() {
    if (!session_) {
        start_edit();
        // start_edit may have refused, as it does for a track that is not local. The flag is not
        // too late: the answer to the read is queued and cannot run before this returns.
        if (session_) session_->romanize_pending = true;
        return;
    }
    if (!session_->file_tags) {
        session_->romanize_pending = true;
        return;
    }
    romanizeSortNames();
}

void MetadataPanel::romanizeSortNames() {
    if (!session_) return;
    session_->romanize_pending = false;
    const TrackFacts* facts = track_facts(session_->identity);
    std::vector<std::string> names, sorts;
    if (facts) {
        names = {facts->title, facts->artist, facts->album, facts->album_artist};
        sorts = {facts->title_sort, facts->artist_sort, facts->album_sort,
                 facts->album_artist_sort};
    }
    auto jobs = romanize_jobs(session_->fields, session_->inputs, names, sorts);
    QPointer<MetadataPanel> self(this);
    const TrackIdentity identity = session_->identity;
    deps_.run([self, identity, jobs = std::move(jobs)] {
        const auto dictionary = romanize::load_dictionary(services::passes::models_dir());
        // One verdict over the names of all jobs is handed to each job, so no name is judged
        // alone.
        const bool japanese = names_are_japanese(jobs);
        std::vector<RomanizeOutcome> outcomes;
        for (const auto& job : jobs)
            outcomes.push_back(romanize_job(job, dictionary.get(), japanese));
        post([self, identity, jobs, outcomes] {
            if (!self || !self->session_ || !(self->session_->identity == identity)) return;
            auto& s = *self->session_;
            bool needs = false;
            // The worker pushed one outcome per job in the same order, so one index serves both
            // lists.
            for (std::size_t i = 0; i < jobs.size(); ++i) {
                if (outcomes[i].kind == RomanizeKind::needs_dictionary) needs = true;
                if (outcomes[i].kind != RomanizeKind::value) continue;
                // What the user typed meanwhile wins.
                auto& input = s.inputs[jobs[i].sort_input];
                if (blank(input)) input = outcomes[i].text;
            }
            // The note speaks of this run alone: one job lacking the dictionary sets it, and a run
            // without such a job clears an older note.
            if (needs)
                s.romanize_note = i18n::tr("metadata-romanize-needs-dictionary");
            else
                s.romanize_note.reset();
            self->redraw();
        });
    });
}

}  // namespace zyv::panels::metadata
