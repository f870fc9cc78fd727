#pragma once
// `FontScope`: a part of a panel's element tree whose text is set in a family
// of its own (a panel surface given a font). Every text item inside that
// reads its `Theme` takes the family, unless its own QML names one; an empty
// family leaves the text to the surrounding scope. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>

#include <optional>
#include <string>

namespace zyv::panel_kit {

class FontScopeItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FontScope)
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)

public:
    explicit FontScopeItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    QString family() const { return family_; }
    void setFamily(const QString& family);

Q_SIGNALS:
    void familyChanged();

private:
    QString family_;
};

/// The family a panel theme's font names: the text without the white space
/// around it; empty when none is set (the app font holds).
QString font_family_of(const std::optional<std::string>& font);

}  // namespace zyv::panel_kit
