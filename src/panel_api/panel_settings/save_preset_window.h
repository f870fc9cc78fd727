#pragma once
// A panel's save-as-preset window: a name (the panel's own title, else the
// kind's display title, which an empty field also falls back to) and where
// the preset goes (this workspace, or the global presets, which carry the
// pool shaders they use). It warns while the name would replace a preset of
// that scope, by the names it read when it opened. Saving stores and closes;
// Cancel closes. The QML view (PanelSavePresetWindow.qml) binds to it. UI
// thread.

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "panel_api/panel/panel_context.h"

namespace zyv::panel_api {

class PanelView;

/// What the window decides from: its texts and the names of each scope.
struct SavePresetState {
    std::string default_name;
    std::string field;
    bool global = false;
    std::vector<std::string> workspace_names;
    std::vector<std::string> global_names;
};

/// The field trimmed of white space; the default name when nothing is left.
std::string preset_name(const SavePresetState& state);
/// Whether that name (exact bytes) is taken in the chosen scope.
bool preset_name_taken(const SavePresetState& state);

/// Stores the panel's dump as a preset called `name` in the global or the
/// workspace presets, replacing one of that name in place, and saves the
/// file. A global preset holds the text of the pool shaders it names. False
/// when the panel is gone or its dump does not encode (logged).
bool save_panel_preset(const std::weak_ptr<PanelView>& panel, const std::string& name, bool global);

class SavePresetWindow : public QObject {
    Q_OBJECT
    /// What the field starts with: the panel's own title, else the kind's
    /// title, which stays in the language of the moment until it is edited.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /// The kind's title, in the language of the moment.
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    /// 0 this workspace, 1 global.
    Q_PROPERTY(int scope READ scope NOTIFY changed)
    /// The replacement warning; empty while the name is free.
    Q_PROPERTY(QString warning READ warning NOTIFY changed)
    Q_PROPERTY(QString saveLabel READ save_label NOTIFY changed)
    /// The last piece of the hint on where the preset shows up again.
    Q_PROPERTY(QString backTail READ back_tail NOTIFY changed)
    Q_PROPERTY(QImage backdropImage READ backdrop_image NOTIFY backdropChanged)
    Q_PROPERTY(double backdropId READ backdrop_id NOTIFY backdropChanged)

public:
    /// Reads the names of both scopes from the settings as they are now.
    SavePresetWindow(const std::shared_ptr<PanelView>& panel, PanelContext context,
                     QObject* parent = nullptr);

    const SavePresetState& state() const { return state_; }
    QString text() const { return text_; }
    QString placeholder() const { return QString::fromStdString(state_.default_name); }
    int scope() const { return state_.global ? 1 : 0; }
    QString warning() const;
    QString save_label() const;
    QString back_tail() const;
    QImage backdrop_image() const;
    double backdrop_id() const;

    Q_INVOKABLE void edited(const QString& text);
    Q_INVOKABLE void setScope(int index);
    /// Enter and the save button: stores (when it can) and closes.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    void textChanged();
    void backdropChanged();
    void closeRequested();

private:
    std::weak_ptr<PanelView> panel_;
    PanelContext context_;
    SavePresetState state_;
    QString text_;
    std::string kind_;
    // The field still holds the kind's title it started with.
    bool default_field_ = false;
};

}  // namespace zyv::panel_api
