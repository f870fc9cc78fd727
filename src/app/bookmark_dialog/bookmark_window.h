#pragma once
// The bookmark dialog: names and colours a new bookmark at a position of a
// track, or edits an existing bookmark's name and colour. Nothing is written
// before Save; Cancel, Escape and the window's close write nothing. The QML
// view (BookmarkWindow.qml) binds to the controller. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/tasks/page_controller.h"
#include "library/store/track_queries.h"
#include "panel_api/panel/panel_context.h"
#include "services/player/backdrop.h"

namespace zyv::services {
class Library;
}

namespace zyv::bookmark_dialog {

/// A bookmark to add at a track's position.
struct NewTarget {
    library::TrackLocation at;
    std::uint32_t position_ms = 0;
};
/// A stored bookmark to rename and recolour.
struct EditTarget {
    std::int64_t id = 0;
};
using Target = std::variant<NewTarget, EditTarget>;

/// Swatch 0 is no colour (the theme's accent), 1..8 the fixed colours.
inline constexpr int kSwatchCount = 9;
/// The stored text of a swatch; none for the accent swatch or an index out of range.
std::optional<std::string> swatch_color(int index);
/// The swatch a colour selects (ASCII case-blind); none for a custom colour.
std::optional<int> selected_swatch(const std::optional<std::string>& color);

/// What Save writes: the name trimmed of Unicode white space (it may be
/// empty) and the colour as chosen.
struct BookmarkWrite {
    Target target;
    std::string name;
    std::optional<std::string> color;
};
/// Adds the new bookmark, or renames and then recolours the edited one.
void apply_write(services::Library& library, const BookmarkWrite& write);

class BookmarkWindow : public tasks::ArtPageController {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString positionLine READ position_line CONSTANT)
    Q_PROPERTY(QVariantList swatches READ swatches NOTIFY changed)
    Q_PROPERTY(bool customColor READ custom_color NOTIFY changed)
    Q_PROPERTY(QString colorText READ color_text NOTIFY changed)

public:
    BookmarkWindow(Target target, std::string name, std::optional<std::string> color,
                   QPointer<services::Library> library, QObject* parent = nullptr);

    QString title() const;
    QString name() const { return QString::fromStdString(name_); }
    /// "At 2:05" for a new bookmark; empty for an edit.
    QString position_line() const;
    /// One map per swatch: `color` (empty for the accent) and `selected`.
    QVariantList swatches() const;
    /// A colour is set that is none of the fixed ones.
    bool custom_color() const;
    /// The colour as stored ("#rrggbb"), empty for none.
    QString color_text() const;
    const std::optional<std::string>& color() const { return color_; }
    BookmarkWrite pending_write() const;

    Q_INVOKABLE void setName(const QString& text);
    Q_INVOKABLE void chooseSwatch(int index);
    /// The picker's colour: taken as "#rrggbb" when the text is a colour,
    /// ignored otherwise.
    Q_INVOKABLE void pickColor(const QString& text);
    /// Writes and asks to close.
    Q_INVOKABLE void save();
    /// Asks to close without writing.
    Q_INVOKABLE void cancel();

private:
    Target target_;
    std::string name_;
    std::optional<std::string> color_;
    QPointer<services::Library> library_;
};

/// The new-bookmark dialog at `seconds` of the track (negative as 0).
void open_new_bookmark_dialog(panel_api::PanelContext context, library::TrackLocation at,
                              double seconds);
/// The edit dialog of a stored bookmark; nothing when it no longer exists.
void open_edit_bookmark_dialog(panel_api::PanelContext context, std::int64_t id);

}  // namespace zyv::bookmark_dialog
