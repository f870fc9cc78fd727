#pragma once
// The bake dialog: surveys what the library could write into the files, lets
// the user tick the kinds to write and starts the bake run.

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariantList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/settings/workspace.h"
#include "services/passes/bake/bake_pass.h"

namespace zyv::bake_dialog {

using library::BakeSource;
using services::passes::BakeFact;

inline constexpr std::array<BakeSource, 3> kKinds = {BakeSource::Lyrics, BakeSource::ReplayGain,
                                                     BakeSource::Acoustic};

/// The state of one dialog, without Qt.
struct BakeDialogState {
    std::vector<BakeFact> facts;
    std::optional<std::string> error;
    std::shared_ptr<services::passes::BakeSurveyProgress> survey;  // while it runs
    std::array<bool, 3> chosen{};
};

/// The kinds ticked that have something to write, in kind order.
std::vector<BakeSource> chosen_kinds(const BakeDialogState& s);
/// The survey's outcome taken in: every kind with something to write is ticked.
void apply_bake_survey(BakeDialogState& s, base::Result<std::vector<BakeFact>> outcome);
void toggle_bake_source(BakeDialogState& s, std::size_t position);
/// The skipped values of the chosen kinds.
std::uint64_t chosen_skipped(const BakeDialogState& s);
/// The row's detail line for (to write, skipped).
std::string bake_detail(const services::passes::BakeCounts& c);
/// The footer's status and its colour: 0 muted, 1 amber, 2 red; none: the key hint.
struct BakeStatusLine {
    std::string text;
    int tone = 0;
};
std::optional<BakeStatusLine> bake_status_line(const BakeDialogState& s);

/// The size the window opens at: the saved one when it is at least
/// 420 x 280, else 520 x 340.
QSizeF bake_window_size(const std::optional<core::LayoutSize>& saved);

class BakeDialogController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString rewrites READ rewrites NOTIFY changed)
    Q_PROPERTY(QVariantList sources READ sources NOTIFY changed)
    Q_PROPERTY(QString statusText READ status_text NOTIFY changed)
    Q_PROPERTY(int statusTone READ status_tone NOTIFY changed)
    Q_PROPERTY(bool canEmbed READ can_embed NOTIFY changed)
    Q_PROPERTY(bool surveying READ surveying NOTIFY changed)
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    /// Starts the survey at once; `closed` is told when the dialog is done.
    BakeDialogController(QPointer<services::Library> catalogue, std::function<void()> closed = {},
                         QObject* parent = nullptr);
    ~BakeDialogController() override;

    const BakeDialogState& state() const { return state_; }
    /// The backdrop behind the page; none without it.
    void set_art(QObject* art) { art_ = art; }
    QObject* now_playing_art() const { return art_.data(); }

    Q_INVOKABLE void toggleSource(int position);
    /// Embed (button or Enter): false when nothing started.
    Q_INVOKABLE bool embed();
    Q_INVOKABLE void cancel();

    QString rewrites() const;
    QVariantList sources() const;
    QString status_text() const;
    int status_tone() const;
    bool can_embed() const;
    bool surveying() const { return state_.survey != nullptr; }

Q_SIGNALS:
    void changed();

private:
    QPointer<QObject> art_;
    QPointer<services::Library> catalogue_;
    std::function<void()> closed_;
    BakeDialogState state_;
};

}  // namespace zyv::bake_dialog
