#pragma once
// The child window that renames one column of a library panel: every edit
// of its text is sent at once as the column's label override (an empty text
// goes back to the catalogue label, other texts are trimmed). Enter and
// Escape close it; there is no cancel. It holds its panel weakly. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <string>

namespace zyv::panels::library {

class LibraryPanel;

class ColumnRenameWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString sectionTitle READ section_title CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)
public:
    ColumnRenameWindow(QPointer<LibraryPanel> panel, std::string key, std::string text,
                       QObject* parent = nullptr);

    const std::string& key() const { return key_; }
    QString text() const { return QString::fromStdString(text_); }
    QString title() const;
    QString section_title() const;
    QString note() const;

    /// The label a text stands for: none for an empty text, else trimmed.
    static std::optional<std::string> label_of(const std::string& text);

    /// The input changed: the notice goes to the panel at once.
    Q_INVOKABLE void edited(const QString& text);

private:
    QPointer<LibraryPanel> panel_;
    std::string key_;
    std::string text_;
};

}  // namespace zyv::panels::library
