#pragma once
// The query shared by the panels of one main window that follow one search:
// the search panel writes it, the track table and grids read it. UI thread.

#include <QObject>

#include <string>

namespace zyv::panel_api::query {

class SharedQuery : public QObject {
    Q_OBJECT
public:
    explicit SharedQuery(QObject* parent = nullptr) : QObject(parent) {}

    const std::string& text() const { return text_; }
    /// Stores the text and tells the followers when it differs.
    void set_text(std::string text);

Q_SIGNALS:
    void changed();

private:
    std::string text_;
};

}  // namespace zyv::panel_api::query
