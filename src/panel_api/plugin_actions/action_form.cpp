/*
 * Turns a plugin action's parameter schema into editable fields, and the edited fields back into
 * the JSON object the action is started with. The form builds its fields from the schema first and
 * lays the remembered values over them second, because that second step only fills fields that
 * already exist. Edits from QML arrive by row number and, once accepted, end in one shared
 * notification that refreshes the row and the Run state. Running collects the values again, stores
 * them for the next form, starts the action and asks for the window to close. The same collecting
 * function decides both whether Run is offered and what is sent, so the two cannot disagree.
 */
#include "panel_api/plugin_actions/action_form.h"

#include <QVariantList>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/c_number.h"
#include "library/text_trim.h"
#include "panel_api/plugin_actions/action_run.h"
#include "services/plugins/action_memory.h"

namespace zyv::panel_api {

namespace {

// A missing key, a value that is not a string and a schema that is not an object all give none, so
// an odd schema falls back to defaults instead of throwing.
std::optional<std::string> string_member(const core::Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Returns a copy, and null when there is nothing to return, so callers cannot tell an absent key
// from an explicit null.
core::Json member(const core::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? core::Json(nullptr) : *it;
}

// The order of the tests matters: an "enum" array wins over "type", so a boolean with an enum
// becomes a choice, not a toggle. Any type that is neither boolean, integer nor number ends up as
// a plain string field.
ActionField field_of(const std::string& name, const core::Json& schema,
                     const std::vector<std::string>& required) {
    ActionField f;
    f.name = name;
    f.label = string_member(schema, "title").value_or(name);
    f.description = string_member(schema, "description");
    f.required = std::find(required.begin(), required.end(), name) != required.end();
    const core::Json def = member(schema, "default");
    const core::Json choices = member(schema, "enum");
    const auto type = string_member(schema, "type");
    if (choices.is_array()) {
        f.kind = ActionField::Kind::Choice;
        f.choices.assign(choices.begin(), choices.end());
        // The default counts only when it is one of the choices. With the enum ["a", "b"] and the
        // default "c", the field starts at "a"; an empty enum leaves it null, which collect_params
        // treats as no value.
        if (std::find(f.choices.begin(), f.choices.end(), def) != f.choices.end())
            f.current = def;
        else if (!f.choices.empty())
            f.current = f.choices.front();
        return f;
    }
    if (type == "boolean") {
        f.kind = ActionField::Kind::Bool;
        // The type is tested before the read, so a default such as "yes" gives false instead of an
        // exception.
        f.value = def.is_boolean() && def.get<bool>();
        return f;
    }
    f.kind = ActionField::Kind::Text;
    f.text_type = type == "integer"  ? ActionField::TextType::Integer
                  : type == "number" ? ActionField::TextType::Number
                                     : ActionField::TextType::String;
    // The field edits text, so a default of 5 is held as "5" and parsed again when the values are
    // collected.
    f.text = value_text(def);
    f.masked = string_member(schema, "format") == "password";
    return f;
}

// Drops a leading '+'; false when a '-' follows it, since one sign at most
// makes a number ("+-5" is none).
bool drop_plus(std::string_view& t) {
    if (t.empty() || t.front() != '+') return true;
    t.remove_prefix(1);
    return t.empty() || t.front() != '-';
}

// from_chars takes a leading '-' but no '+', which is why the plus is removed first: "+7" gives 7.
// The comparison with the end rejects leftovers, so "12a" and "1.5" fail, and a value beyond 64
// bits fails through the error code.
std::optional<std::int64_t> parse_integer(std::string_view t) {
    if (!drop_plus(t)) return std::nullopt;
    if (t.empty() || (t.front() == '-' && t.size() == 1)) return std::nullopt;
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

/// A parsed number, or none when the text does not parse; a value that is
/// not finite parses but is then treated as empty.
std::optional<double> parse_number(std::string_view t, bool& parsed) {
    // Two different outcomes return none, and this flag tells them apart: "abc" leaves it false
    // and blocks the form, while a number too large to be finite sets it true and counts as an
    // empty field.
    parsed = false;
    if (!drop_plus(t) || t.empty()) return std::nullopt;
    // Too large reads as an infinity, too small as zero.
    const auto v = base::parse_decimal<double>(t);
    if (!v) return std::nullopt;
    parsed = true;
    if (!std::isfinite(*v)) return std::nullopt;
    return v;
}

}  // namespace

std::vector<ActionField> action_fields(const core::Json& params) {
    std::vector<std::string> required;
    const core::Json listed = member(params, "required");
    // Entries that are not strings are skipped, and without a "required" array no field is
    // required.
    if (listed.is_array())
        for (const auto& r : listed)
            if (r.is_string()) required.push_back(r.get<std::string>());
    std::vector<ActionField> fields;
    for (const auto& [name, schema] : zyv::plugins::config_schema_properties(params))
        fields.push_back(field_of(name, schema, required));
    return fields;
}

// An optional field without a value is left out of the object, not sent as null or as an empty
// string. One bad field makes the whole result none, so a partly filled object never reaches a
// caller.
std::optional<core::Json> collect_params(const std::vector<ActionField>& fields) {
    core::Json out = core::Json::object();
    for (const auto& f : fields) {
        switch (f.kind) {
            // A toggle has a value in either state, so false is sent too and "required" plays no
            // part.
            case ActionField::Kind::Bool: out[f.name] = f.value; break;
            case ActionField::Kind::Choice:
                if (f.current.is_null()) {
                    if (f.required) return std::nullopt;
                } else {
                    out[f.name] = f.current;
                }
                break;
            case ActionField::Kind::Text: {
                // Text is judged and sent trimmed, strings included. A required field holding only
                // spaces therefore counts as missing.
                const std::string_view t = library::trim_unicode(f.text);
                if (t.empty()) {
                    if (f.required) return std::nullopt;
                    // This leaves the switch, not the loop, so the fields after it are still
                    // collected.
                    break;
                }
                if (f.text_type == ActionField::TextType::Integer) {
                    auto v = parse_integer(t);
                    if (!v) return std::nullopt;
                    out[f.name] = *v;
                } else if (f.text_type == ActionField::TextType::Number) {
                    bool parsed = false;
                    auto v = parse_number(t, parsed);
                    if (!parsed) return std::nullopt;
                    if (!v) {  // not finite: as if empty
                        if (f.required) return std::nullopt;
                        break;
                    }
                    out[f.name] = *v;
                } else {
                    out[f.name] = std::string(t);
                }
                break;
            }
        }
    }
    return out;
}

std::string value_text(const core::Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// Three properties, for example, give 420 by 110 + 192 = 302.
FormSize plugin_action_form_size(std::size_t properties) {
    return {420, int(110 + 64 * properties)};
}

// Fields not named in the object keep what they hold. As collect_params omits an optional field
// that is empty, an object made by it leaves such a field at its schema default. A remembered
// choice that is no longer in the enum is passed over in the same way.
void apply_remembered(std::vector<ActionField>& fields, const core::Json& values) {
    if (!values.is_object()) return;
    for (auto& f : fields) {
        const auto it = values.find(f.name);
        if (it == values.end()) continue;
        const core::Json& v = *it;
        switch (f.kind) {
            case ActionField::Kind::Text:
                if (v.is_string() || v.is_number()) f.text = value_text(v);
                break;
            case ActionField::Kind::Bool:
                if (v.is_boolean()) f.value = v.get<bool>();
                break;
            case ActionField::Kind::Choice:
                if (auto m = std::find(f.choices.begin(), f.choices.end(), v); m != f.choices.end())
                    f.current = *m;
                break;
        }
    }
}

// ---- the form

ActionForm::ActionForm(std::string plugin, zyv::plugins::ActionDecl decl,
                       std::vector<std::string> targets, WindowId origin,
                       const core::Json& remembered, QObject* parent)
    : QAbstractListModel(parent),
      plugin_(std::move(plugin)),
      decl_(std::move(decl)),
      targets_(std::move(targets)),
      origin_(origin),
      fields_(action_fields(decl_.params)) {
    // The fields were built from the decl_ member, since the constructor's parameter is already
    // moved from by then. That relies on decl_ being declared before fields_ in the class, so keep
    // that order.
    apply_remembered(fields_, remembered);
}

// No roles are named in dataChanged, which tells views to read every role of the row again. The
// second signal makes QML ask for canRun again.
void ActionForm::changed_row(int row) {
    Q_EMIT dataChanged(index(row), index(row));
    Q_EMIT fields_changed();
}

void ActionForm::setText(int row, const QString& text) {
    if (row < 0 || row >= int(fields_.size())) return;
    ActionField& f = fields_[std::size_t(row)];
    if (f.kind != ActionField::Kind::Text) return;
    std::string next = text.toStdString();
    // Setting the same text again emits nothing, so a view that writes back what it was just given
    // does not set off another round of changes.
    if (next == f.text) return;
    f.text = std::move(next);
    changed_row(row);
}

// The new value comes from what the user saw, not from the stored one. Two clicks that both saw
// the toggle off both set it on, where flipping the stored value would end at off.
void ActionForm::toggle(int row, bool shown) {
    if (row < 0 || row >= int(fields_.size())) return;
    ActionField& f = fields_[std::size_t(row)];
    if (f.kind != ActionField::Kind::Bool) return;
    f.value = !shown;
    changed_row(row);
}

// A choice of -1, meaning no selection, is turned away by the range check and leaves the current
// value alone.
void ActionForm::choose(int row, int choice) {
    if (row < 0 || row >= int(fields_.size())) return;
    ActionField& f = fields_[std::size_t(row)];
    if (f.kind != ActionField::Kind::Choice || choice < 0 || choice >= int(f.choices.size()))
        return;
    f.current = f.choices[std::size_t(choice)];
    changed_row(row);
}

// The values must be stored before the start, because starting moves them away. The close request
// comes last; the default window answers it with a deferred delete, so the form still exists when
// this returns.
bool ActionForm::run() {
    auto params = collect_params(fields_);
    if (!params) return false;
    services::plugins::remember_action_values(plugin_, decl_.id, *params);
    start_action(plugin_, decl_, targets_, std::move(*params), origin_);
    Q_EMIT close_requested();
    return true;
}

// The list is flat: rows exist only under the invalid root index, as Qt expects of list models.
int ActionForm::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant ActionForm::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(fields_.size())) return {};
    const ActionField& f = fields_[std::size_t(index.row())];
    switch (role) {
        case NameRole: return QString::fromStdString(f.name);
        case LabelRole: return QString::fromStdString(f.label);
        case DescriptionRole: return QString::fromStdString(f.description.value_or(""));
        case KindRole: return int(f.kind);
        case TextRole: return QString::fromStdString(f.text);
        case MaskedRole: return f.masked;
        case ValueRole: return f.value;
        case CurrentTextRole: return QString::fromStdString(value_text(f.current));
        // Null means that nothing is chosen, so the view can draw the field muted.
        case MutedRole: return f.current.is_null();
        case ChoicesRole: {
            QStringList list;
            for (const auto& c : f.choices) list.push_back(QString::fromStdString(value_text(c)));
            return list;
        }
        case CurrentIndexRole: {
            // The index is found by comparing values, so with equal choices the first one is
            // reported. It is -1 when the current value is not among the choices, as with an empty
            // enum.
            auto it = std::find(f.choices.begin(), f.choices.end(), f.current);
            return it == f.choices.end() ? -1 : int(it - f.choices.begin());
        }
        default: return {};
    }
}

// QML delegates bind to these strings at run time, so renaming one breaks a view without a compile
// error.
QHash<int, QByteArray> ActionForm::roleNames() const {
    return {{NameRole, "name"},
            {LabelRole, "label"},
            {DescriptionRole, "description"},
            {KindRole, "kind"},
            {TextRole, "text"},
            {MaskedRole, "masked"},
            {ValueRole, "value"},
            {CurrentTextRole, "currentText"},
            {MutedRole, "muted"},
            {ChoicesRole, "choices"},
            {CurrentIndexRole, "currentIndex"}};
}

}  // namespace zyv::panel_api
