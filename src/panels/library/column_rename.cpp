/*
 * Passes each edit to the panel as a label override and supplies the window's translated texts.
 */
#include "panels/library/column_rename.h"

#include "i18n/messages.h"
#include "panels/library/columns/column_catalog.h"
#include "panels/library/library_panel.h"

namespace zyv::panels::library {

ColumnRenameWindow::ColumnRenameWindow(QPointer<LibraryPanel> panel, std::string key,
                                       std::string text, QObject* parent)
    : QObject(parent), panel_(std::move(panel)), key_(std::move(key)), text_(std::move(text)) {}

QString ColumnRenameWindow::title() const {
    // A key outside the catalogue has no label, so the title shows the key itself.
    const auto* column = columns::find_library_column(key_);
    return QString::fromStdString(
        i18n::tr("panel-rename-window-title", {{"kind", column ? column->label : key_}}));
}

QString ColumnRenameWindow::section_title() const {
    return QString::fromStdString(i18n::tr("library-column-rename-name"));
}

QString ColumnRenameWindow::note() const {
    return QString::fromStdString(i18n::tr("library-column-rename-note"));
}

// Only a text of zero length removes the override; blanks alone give an empty label. For " Artist
// ", first is 1 and last is 6, so six characters remain.
std::optional<std::string> ColumnRenameWindow::label_of(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void ColumnRenameWindow::edited(const QString& text) {
    // The raw text is kept, blanks included; only the panel receives the trimmed form.
    text_ = text.toStdString();
    if (panel_) panel_->apply_column_rename(key_, label_of(text_));
}

}  // namespace zyv::panels::library
