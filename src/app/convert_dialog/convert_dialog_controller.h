#pragma once
// The convert dialog's controller: the plan, the live check of a typed
// custom format (600 ms after the last keystroke; only the newest answer is
// taken) and the start of the run. The QML view binds to it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/convert_dialog/convert_plan.h"

namespace zyv::convert_dialog {

class ConvertDialogController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString formatLabel READ format_label NOTIFY changed)
    Q_PROPERTY(bool custom READ custom NOTIFY changed)
    Q_PROPERTY(QString extText READ ext_text NOTIFY changed)
    Q_PROPERTY(QString argsText READ args_text NOTIFY changed)
    Q_PROPERTY(QString patternText READ pattern_text NOTIFY changed)
    Q_PROPERTY(QString checkText READ check_text NOTIFY changed)
    Q_PROPERTY(int checkState READ check_state NOTIFY changed)
    Q_PROPERTY(QString destinationText READ destination_text NOTIFY changed)
    Q_PROPERTY(bool hasDestination READ has_destination NOTIFY changed)
    Q_PROPERTY(bool mirror READ mirror NOTIFY changed)
    Q_PROPERTY(QString willConvertText READ will_convert_text NOTIFY changed)
    Q_PROPERTY(QString spanNote READ span_note NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString statusText READ status_text NOTIFY changed)
    Q_PROPERTY(bool statusRed READ status_red NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QStringList formatMenu READ format_menu CONSTANT)
    /// The menu item that shows the check mark: 0..4 a preset, 5 Custom.
    Q_PROPERTY(int formatIndex READ format_index NOTIFY changed)
    Q_PROPERTY(QObject* nowPlayingArt READ now_playing_art CONSTANT)

public:
    /// `started` is told when a Convert went through (the window then closes).
    ConvertDialogController(ConvertPlan plan, std::function<void()> started = {},
                            QObject* parent = nullptr);

    const ConvertPlan& plan() const { return plan_; }
    /// How Browse asks for a folder; the platform's folder dialog unless a
    /// test puts its own in.
    using FolderPicker =
        std::function<void(std::function<void(std::optional<std::filesystem::path>)>)>;
    void set_folder_picker(FolderPicker picker) { pick_folder_ = std::move(picker); }
    /// The backdrop behind the page; none without it.
    void set_art(QObject* art) { art_ = art; }
    QObject* now_playing_art() const { return art_.data(); }
    void set_started(std::function<void()> started) { started_ = std::move(started); }

    /// 0..4 a preset, 5 the custom format.
    Q_INVOKABLE void chooseFormat(int index);
    Q_INVOKABLE void setExtText(const QString& text);
    Q_INVOKABLE void setArgsText(const QString& text);
    Q_INVOKABLE void setPatternText(const QString& text);
    Q_INVOKABLE void setDestination(const QString& folder);
    Q_INVOKABLE void toggleMirror();
    /// Browse: a chosen folder becomes the destination; a cancelled picker
    /// changes nothing.
    Q_INVOKABLE void browse();
    /// Enter in a custom input: the check runs now, without the pause.
    Q_INVOKABLE void checkNow();
    /// Convert (button or Enter): false when nothing started.
    Q_INVOKABLE bool convert();

    QString format_label() const;
    bool custom() const { return plan_.custom; }
    QString ext_text() const { return QString::fromStdString(plan_.ext_text); }
    QString args_text() const { return QString::fromStdString(plan_.args_text); }
    QString pattern_text() const { return QString::fromStdString(plan_.pattern_text); }
    QString check_text() const;
    int check_state() const { return static_cast<int>(plan_.check); }
    QString destination_text() const;
    bool has_destination() const { return plan_.destination.has_value(); }
    bool mirror() const { return pattern_has_folders(plan_); }
    QString will_convert_text() const;
    QString span_note() const;
    QVariantList rows() const;
    QString status_text() const;
    bool status_red() const;
    bool ready() const { return !plan_status(plan_).has_value(); }
    QStringList format_menu() const;
    int format_index() const { return plan_.custom ? 5 : static_cast<int>(plan_.preset); }

    /// Cancel: the window closes, nothing is converted.
    Q_INVOKABLE void cancel() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    /// Validates the typed format and asks ffmpeg unless the answer is known.
    void refresh_check(bool wait);

    ConvertPlan plan_;
    std::function<void()> started_;
    FolderPicker pick_folder_;
    QPointer<QObject> art_;
    std::uint64_t check_generation_ = 0;  // a newer check drops older answers
};

}  // namespace zyv::convert_dialog
