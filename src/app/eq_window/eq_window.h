#pragma once
// The equaliser window's controller: the Equalizer tab (plot gestures, band
// editor, analyzer choices, presets row) and the Spatial tab over the
// player's shared equaliser and convolver. It keeps no equaliser value of its
// own: every read goes to the shared state, every edit to its setters, and
// EqSignals brings changes made elsewhere. While one exists the decode
// thread keeps at most 120 ms ahead of the output. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/eq_presets/eq_presets.h"
#include "app/eq_window/eq_plot.h"

#include "services/player/player.h"

class QQuickWindow;

namespace zyv::eq_window {

/// The curve, bars and grid of one plot frame, in plot pixels.
struct PlotFrame {
    std::array<PlotPoint, kCurvePoints> curve{};
    bool eq_on = false;
};

class EqWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasPlayer READ has_player CONSTANT)
    Q_PROPERTY(QObject* player READ player_object CONSTANT)
    Q_PROPERTY(int activeTab READ active_tab NOTIFY changed)
    Q_PROPERTY(int selectedBand READ selected_band NOTIFY changed)
    Q_PROPERTY(int dragBand READ drag_band NOTIFY changed)
    Q_PROPERTY(bool eqEnabled READ eq_enabled NOTIFY changed)
    /// Ten {x, y, alpha, label}: fractions of the plot, the point's alpha.
    Q_PROPERTY(QVariantList points READ points NOTIFY changed)
    Q_PROPERTY(QString bandHeading READ band_heading NOTIFY changed)
    Q_PROPERTY(double freqFraction READ freq_fraction NOTIFY changed)
    Q_PROPERTY(QString freqReadout READ freq_readout NOTIFY changed)
    Q_PROPERTY(QString freqEditText READ freq_edit_text NOTIFY changed)
    Q_PROPERTY(double gain READ gain NOTIFY changed)
    Q_PROPERTY(double q READ q NOTIFY changed)
    Q_PROPERTY(int analyzerMode READ analyzer_mode NOTIFY changed)
    Q_PROPERTY(int fftSize READ fft_size NOTIFY changed)
    Q_PROPERTY(QVariantList fftChoices READ fft_choices CONSTANT)
    Q_PROPERTY(QVariantList axisLabels READ axis_label_list CONSTANT)
    Q_PROPERTY(QStringList presetNames READ preset_names NOTIFY changed)
    Q_PROPERTY(QString currentPreset READ current_preset_name NOTIFY changed)
    Q_PROPERTY(QString presetName READ preset_name NOTIFY changed)
    Q_PROPERTY(bool canSavePreset READ can_save_preset NOTIFY changed)
    // The Spatial tab.
    Q_PROPERTY(bool spatialEnabled READ spatial_enabled NOTIFY changed)
    Q_PROPERTY(QString layoutBadge READ layout_badge NOTIFY changed)
    /// {value, label} of the profile select, the file entry (255) second when one is loaded.
    Q_PROPERTY(QVariantList profileChoices READ profile_choices NOTIFY changed)
    Q_PROPERTY(int profileValue READ profile_value NOTIFY changed)
    Q_PROPERTY(bool profileActive READ profile_active NOTIFY changed)
    Q_PROPERTY(bool showMode READ show_mode NOTIFY changed)
    Q_PROPERTY(int spatialMode READ spatial_mode NOTIFY changed)
    Q_PROPERTY(QString loadError READ load_error NOTIFY changed)
    /// Wet, width, crossfeed as shown (percent) and gain in dB.
    Q_PROPERTY(QVariantList mix READ mix NOTIFY changed)
    /// The seven speaker levels in dB, and how many rows show (0, 2 or 7).
    Q_PROPERTY(QVariantList speakerLevels READ speaker_levels NOTIFY changed)
    Q_PROPERTY(int speakerCount READ speaker_count NOTIFY changed)

public:
    using Clock = std::function<double()>;  // seconds
    explicit EqWindow(QPointer<services::Player> player, Clock clock = {},
                      QObject* parent = nullptr);
    ~EqWindow() override;

    bool has_player() const { return player_ != nullptr; }
    QObject* player_object() const;
    int active_tab() const { return tab_; }
    int selected_band() const { return int(selected_); }
    int drag_band() const { return drag_ ? int(drag_->band) : -1; }
    bool eq_enabled() const;
    QVariantList points() const;
    QString band_heading() const;
    double freq_fraction() const;
    QString freq_readout() const;
    QString freq_edit_text() const;
    double gain() const;
    double q() const;
    int analyzer_mode() const { return int(analyzer_.mode()); }
    int fft_size() const { return int(analyzer_.fft_size()); }
    QVariantList fft_choices() const;
    QVariantList axis_label_list() const;
    QStringList preset_names() const;
    QString current_preset_name() const;
    QString preset_name() const { return preset_input_; }
    bool can_save_preset() const { return !preset_name_for_action().empty(); }

    bool spatial_enabled() const;
    QString layout_badge() const;
    QVariantList profile_choices() const;
    int profile_value() const;
    bool profile_active() const;
    bool show_mode() const;
    int spatial_mode() const;
    QString load_error() const { return load_error_; }
    QVariantList mix() const;
    QVariantList speaker_levels() const;
    int speaker_count() const;

    // Tabs and header.
    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void toggleEnabled();
    // Plot gestures, in plot pixels; the plot tells its size as it paints.
    Q_INVOKABLE void setPlotBounds(double width, double height);
    Q_INVOKABLE void press(double x, double y, int clicks);
    Q_INVOKABLE void move(double x, double y);
    Q_INVOKABLE void release();
    Q_INVOKABLE void wheel(double x, double y, double delta, bool pixels);
    // Band editor and buttons.
    Q_INVOKABLE void setFreqPosition(double x);
    Q_INVOKABLE double typedFreqPosition(double hz) const;
    Q_INVOKABLE void setGain(double db);
    Q_INVOKABLE void setQ(double q);
    Q_INVOKABLE void flatten();
    Q_INVOKABLE void resetBands();
    // Analyzer.
    Q_INVOKABLE void setAnalyzer(int mode);
    Q_INVOKABLE void setFftSize(int size);
    // Presets.
    Q_INVOKABLE void loadPreset(const QString& name);
    Q_INVOKABLE void deleteCurrentPreset();
    Q_INVOKABLE void setPresetName(const QString& text);
    Q_INVOKABLE void savePreset();
    Q_INVOKABLE void exportPreset();
    Q_INVOKABLE void openAutoEq();
    /// The window became the active window: the list is read again.
    Q_INVOKABLE void activated();
    // Spatial.
    Q_INVOKABLE void toggleSpatial();
    Q_INVOKABLE void selectProfile(int value);
    Q_INVOKABLE void loadImpulseFile();
    Q_INVOKABLE void loadImpulsePath(const QString& path);
    Q_INVOKABLE void clearProfile();
    Q_INVOKABLE void resetMix();
    Q_INVOKABLE void setSpatialMode(int mode);
    Q_INVOKABLE void setMix(int row, double shown);
    Q_INVOKABLE void setSpeaker(int index, double db);
    Q_INVOKABLE void resetSpeakers();

    /// One analyzer step and the plot's curve for a w x h plot; whether the
    /// bars still fall while nothing plays (another frame is wanted).
    bool paint_step(float width, float height, PlotFrame& frame);
    /// Whether the player plays (its notices then drive the frames).
    bool playing() const;
    const Analyzer& analyzer() const { return analyzer_; }
    /// The name the save and export buttons use: the typed one, else the current preset's.
    std::string preset_name_for_action() const;
    std::optional<std::string> current_eq_preset() const;
    /// What a save would write, for the export (the name kept as given).
    std::string export_text() const;

Q_SIGNALS:
    void changed();
    /// The export's chooser answered and the text was written (or failed, logged).
    void exported();

private:
    struct Drag {
        std::size_t band;
        PlotPoint grab;
    };
    std::array<PlotPoint, 10> point_pixels() const;
    eq_presets::Bands player_bands() const;
    void relist();
    std::optional<AnalyzerFeed> feed() const;

    QPointer<services::Player> player_;
    Clock clock_;
    int tab_ = 0;
    std::size_t selected_ = 0;
    std::optional<Drag> drag_;
    std::optional<PlotRect> bounds_;
    Analyzer analyzer_;
    std::vector<std::string> presets_;
    std::optional<std::pair<std::string, eq_presets::Bands>> current_;
    QString preset_input_;
    QString load_error_;
};

/// Installs the `zyv::OpenEqualizer` action: the window of the first main window's player.
void install_eq_window_target();

/// Opens "zyv - Equalizer" (620 x 660, or the saved size when it reaches
/// 560 x 400), or brings the open one forward; null when none could open.
QQuickWindow* open_eq_window(QPointer<services::Player> player);

}  // namespace zyv::eq_window
