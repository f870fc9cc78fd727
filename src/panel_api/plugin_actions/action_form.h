#pragma once
// The parameter form of a plugin action: one field per property of the
// action's parameter schema, the values collected into the object sent to
// the plugin, and the form window's state as QML draws it (ActionForm.qml).
// UI thread.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json.h"
#include "panel_api/windows/window_id.h"
#include "plugins/manifest/manifest.h"

namespace zyv::panel_api {

struct ActionField {
    enum class Kind : std::uint8_t { Text, Bool, Choice };
    enum class TextType : std::uint8_t { Integer, Number, String };
    std::string label;  // the property's "title", else its name
    std::optional<std::string> description;
    std::string name;  // the key in the parameters object
    Kind kind = Kind::Text;
    // Text
    TextType text_type = TextType::String;
    bool masked = false;
    std::string text;
    // Bool
    bool value = false;
    // Choice
    std::vector<core::Json> choices;
    core::Json current;
    bool required = false;
};

/// The fields of a parameter schema, in the document order of its
/// "properties".
std::vector<ActionField> action_fields(const core::Json& params);
/// The values to send, or none while a value is missing or does not parse.
std::optional<core::Json> collect_params(const std::vector<ActionField>& fields);
/// Puts the values a form last sent (a parameters object) into the fields
/// they fit, in place of the schema's defaults: a text field takes a text or
/// a number as text, a toggle a bool, a choice one of its members. A value
/// of another kind, or for no field, is passed over.
void apply_remembered(std::vector<ActionField>& fields, const core::Json& values);
/// "" for null, a string as it is, anything else as compact JSON.
std::string value_text(const core::Json& value);

/// The form window's size: 420 wide, 110 + 64 per property high.
struct FormSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const FormSize&, const FormSize&) = default;
};
FormSize plugin_action_form_size(std::size_t properties);

/// One form: what it runs and the fields being edited.
class ActionForm : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a form is made for one action")
    Q_PROPERTY(QString title READ title CONSTANT)
    /// Whether Run sends anything now (asked again on every change).
    Q_PROPERTY(bool canRun READ can_run NOTIFY fields_changed)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LabelRole,
        DescriptionRole,
        KindRole,  // 0 text, 1 toggle, 2 choice
        TextRole,
        MaskedRole,
        ValueRole,
        CurrentTextRole,
        MutedRole,
        ChoicesRole,
        CurrentIndexRole,
    };
    /// `remembered`: the values the action's form last sent, or null.
    ActionForm(std::string plugin, zyv::plugins::ActionDecl decl, std::vector<std::string> targets,
               WindowId origin, const core::Json& remembered = {}, QObject* parent = nullptr);

    const std::string& plugin() const { return plugin_; }
    const zyv::plugins::ActionDecl& decl() const { return decl_; }
    const std::vector<std::string>& targets() const { return targets_; }
    WindowId origin() const { return origin_; }
    const std::vector<ActionField>& fields() const { return fields_; }
    QString title() const { return QString::fromStdString(decl_.label); }
    bool can_run() const { return collect_params(fields_).has_value(); }

    Q_INVOKABLE void setText(int row, const QString& text);
    /// Sets a toggle to the opposite of what it showed, while that field is
    /// still a toggle.
    Q_INVOKABLE void toggle(int row, bool shown);
    Q_INVOKABLE void choose(int row, int choice);
    /// Run: collects the values, keeps them for the action's next form and
    /// starts the action; false (nothing sent) while the form is not valid.
    /// The window closes after a start.
    Q_INVOKABLE bool run();
    Q_INVOKABLE void cancel() { Q_EMIT close_requested(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void fields_changed();
    void close_requested();

private:
    void changed_row(int row);
    std::string plugin_;
    zyv::plugins::ActionDecl decl_;
    std::vector<std::string> targets_;
    WindowId origin_;
    std::vector<ActionField> fields_;
};

}  // namespace zyv::panel_api
