#pragma once
// The library health window: what the library lacks, as the overview's ring
// and tag rows and the tiles of Tagging, Audio and Files and Structure, with
// the buttons that drill into a figure, start the pass that mends it or open
// the tool for it. It never changes the library. Figures are counted on a
// job thread 200 ms after the last of a burst of library changes (the first
// at once); each count that lands starts the structural measurement, which
// the window polls every 250 ms. Stale answers are dropped. UI thread.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/tools/health/health_figures.h"
#include "app/tools/health/health_tiles.h"
#include "app/tools/health/structure_measure.h"
#include "app/tools/search/search_seed.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::pass_prompt {
class PassPromptController;
}

class QQuickWindow;

namespace zyv::tools::health {

/// Where the figures come from; by default the context's catalogue.
struct HealthSource {
    std::function<std::shared_ptr<const library::Projection>()> projection;
    std::filesystem::path db;
    std::string model;
};

inline constexpr int kRefreshDelayMs = 200;
inline constexpr int kPollMs = 250;

class HealthWindow : public QObject {
    Q_OBJECT
    /// {fraction, percent, complete, textWidth, rows: [{id, label, text,
    /// missing, fraction}]}
    Q_PROPERTY(QVariantMap overview READ overview_map NOTIFY changed)
    /// Per section ("tags", "audio", "files"): [{index, titleId, icon, value,
    /// title, description, caption, hasProgress, progress, buttons: [{kind,
    /// id, label, icon}]}]
    Q_PROPERTY(QVariantList tagTiles READ tag_tiles NOTIFY changed)
    Q_PROPERTY(QVariantList audioTiles READ audio_tiles NOTIFY changed)
    Q_PROPERTY(QVariantList fileTiles READ file_tiles NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(bool counting READ counting NOTIFY changed)
    Q_PROPERTY(QObject* prompt READ prompt_object CONSTANT)
    /// The now-playing art the backdrop behind the page follows.
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    /// Opens the genre tagger ("genres") or the duplicates window.
    using ToolOpener = std::function<void(const panel_api::PanelContext&, const std::string&)>;

    /// Starts the first count at once. `source` replaces the catalogue (tests).
    explicit HealthWindow(panel_api::PanelContext context, HealthSource source = {},
                          QObject* parent = nullptr);
    ~HealthWindow() override;

    void set_tool_opener(ToolOpener opener) { tool_opener_ = std::move(opener); }

    /// Counts again after 200 ms (at once the first time); a newer call
    /// replaces a waiting one.
    void schedule_refresh();
    /// The page width after layout; a new width re-renders.
    Q_INVOKABLE void setContentWidth(double width);
    /// A click on an overview row (only those with something missing act).
    Q_INVOKABLE void pressRow(int row);
    /// A click on a tile's button: drill, pass or tool.
    Q_INVOKABLE void pressButton(int tile, int button);

    QVariantMap overview_map() const { return overview_; }
    QVariantList tag_tiles() const { return sections_[0]; }
    QVariantList audio_tiles() const { return sections_[1]; }
    QVariantList file_tiles() const { return sections_[2]; }
    int columns() const { return grid_columns(content_width_); }
    bool counting() const { return counting_; }
    QObject* prompt_object() const;
    pass_prompt::PassPromptController* prompt() const { return prompt_; }
    QObject* now_playing_art() const;

    const HealthFigures& figures() const { return figures_; }
    const MeasuredFigures& measured() const { return measured_; }
    const MeasureState& measure_state() const { return state_; }
    const std::vector<Tile>& tiles() const { return tiles_; }
    const Overview& overview() const { return overview_rows_; }
    std::uint64_t refresh_generation() const { return refresh_generation_; }
    std::uint64_t measure_generation() const { return measure_generation_; }
    /// Counts whose answer was applied.
    std::uint64_t refreshes() const { return refreshes_; }
    bool polling() const { return poll_ != nullptr; }
    float content_width() const { return content_width_; }

    /// Rebuilds the page from the figures, the measurement and the passes.
    void render();

Q_SIGNALS:
    void changed();
    /// A count's answer was applied (and its measurement started).
    void refreshed();
    /// The poll stopped: all four stages done, or the measurement stopped.
    void measured_all();

private:
    void run_refresh(std::uint64_t generation);
    void apply_figures(std::uint64_t generation, HealthFigures figures,
                       std::shared_ptr<const library::Projection> projection);
    void start_measurement(std::shared_ptr<const library::Projection> projection);
    bool poll_measurement(std::uint64_t generation);
    void drill(const DrillTarget& target);

    panel_api::PanelContext context_;
    HealthSource source_;
    ToolOpener tool_opener_;
    pass_prompt::PassPromptController* prompt_ = nullptr;

    HealthFigures figures_;
    MeasuredFigures measured_;
    MeasureState state_{0, 0, 0, true};
    std::uint64_t refresh_generation_ = 0, measure_generation_ = 0, refreshes_ = 0;
    std::uint64_t seen_version_ = 0;
    std::unique_ptr<QTimer> pending_, poll_;
    CancelToken token_;
    std::shared_ptr<MeasureProgress> progress_;
    bool counting_ = false;
    float content_width_ = 640.0f;

    std::vector<Tile> tiles_;
    Overview overview_rows_;
    QVariantMap overview_;
    QVariantList sections_[3];
};

/// Raises the open health window, or opens "zyv - Library Health" over the
/// context: the saved size when at least 400 x 300, else 680 x 720, never
/// under 560 x 400. Runs in the event it is called from: callers queue it.
QQuickWindow* open_health_window(const panel_api::PanelContext& context);
/// Installs `zyv::OpenHealth` over the front-most main window's context.
void install_health_window();

}  // namespace zyv::tools::health
