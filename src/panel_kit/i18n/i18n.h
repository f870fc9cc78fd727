#pragma once
// `I18n.t(id, args)` in QML: every shown text by its message id. Bindings
// that call it are evaluated again when the language changes, because `t`
// is a property whose change signal is the language's.

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QJSValue>
#include <QObject>
#include <QVariantMap>

#include <cstddef>
#include <functional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace zyv::panel_kit {

class I18n : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The lookup function: t(id) or t(id, {name: value, ...}).
    Q_PROPERTY(QJSValue t READ t NOTIFY languageChanged)
    /// decimal(x, digits): `x` with exactly `digits` fraction digits in the
    /// language's number form ("0,0" in German), following the language as
    /// `t` does.
    Q_PROPERTY(QJSValue decimal READ decimal NOTIFY languageChanged)
    /// bytes(n): a byte size as the program writes one ("1.5 MB", "1,5 MB"
    /// in German); dateTime(d): a moment's local date and time in the
    /// language's form. Both follow the language as `t` does.
    Q_PROPERTY(QJSValue bytes READ bytes NOTIFY languageChanged)
    Q_PROPERTY(QJSValue dateTime READ dateTime NOTIFY languageChanged)
    /// The code of the first locale in force, e.g. "en-CA".
    Q_PROPERTY(QString locale READ locale NOTIFY languageChanged)

public:
    static I18n* create(QQmlEngine* qml, QJSEngine* js);
    ~I18n() override;

    QJSValue t() const { return t_; }
    QJSValue decimal() const { return decimal_; }
    QJSValue bytes() const { return bytes_; }
    QJSValue dateTime() const { return date_time_; }
    QString locale() const;

    /// The text of `id` with `args` (texts and numbers; whole numbers are
    /// passed as integers so plural rules see them as such).
    Q_INVOKABLE QString lookup(const QString& id, const QVariantMap& args = {}) const;
    Q_INVOKABLE QString formatDecimal(double x, int digits) const;
    /// Nothing for a negative or unknown size.
    Q_INVOKABLE QString formatBytes(double bytes) const;
    /// Nothing for an invalid moment.
    Q_INVOKABLE QString formatDateTime(const QDateTime& at) const;

    /// Tells every instance to re-evaluate when the locale chain differs
    /// from the one they last saw. UI thread.
    static void follow_language();

Q_SIGNALS:
    void languageChanged();

private:
    explicit I18n(QJSEngine* js);
    QJSValue t_;
    QJSValue decimal_;
    QJSValue bytes_;
    QJSValue date_time_;
};

/// Told after the QML instances whenever `follow_language` finds a new
/// chain: for C++ objects that keep texts they wrote in the old language.
class LanguageWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void changed();
};

/// The one watch of the process; it lives until the process ends. UI thread.
LanguageWatch& language_watch();

/// Runs `redo` after every change of language for as long as `owner` lives:
/// for objects that keep texts or numbers they wrote in the language before
/// and would otherwise show them until something else makes them write
/// again. UI thread.
void on_language_change(QObject* owner, std::function<void()> redo);

/// A function for QML that calls `owner`'s invokable `method` with the
/// arguments it is given. Handed out by a property whose change signal is
/// the language's, it makes the bindings that call it through that property
/// evaluate again after a change of language, which calls of the invokable
/// itself never do. `owner` must outlive the engine's use of the function.
QJSValue language_bound_function(QJSEngine* js, QObject* owner, const char* method);

}  // namespace zyv::panel_kit
