/*
 * Gives QML its translated texts and formatted numbers, and makes bindings follow a change of
 * language. A call of `t` runs a small script function that calls `lookup`, which converts the
 * arguments and asks the message catalogue. On a switch, follow_language compares the locale chain
 * with the one last seen, then signals the live instances and after them the watch. The instance
 * list and the seen chain are shared without a lock, so all of this belongs on the UI thread.
 */
#include "panel_kit/i18n/i18n.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

#include "i18n/format.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"

namespace zyv::panel_kit {
namespace {

// The live instances: the constructor adds each one and the destructor takes it out, so that
// follow_language never signals a destroyed object.
std::vector<I18n*>& instances() {
    static std::vector<I18n*> list;
    return list;
}

// Filled on the first call with the chain in force at that time. That call must come before a
// language switch; otherwise the new chain would be taken as the one already seen and the switch
// would go unnoticed.
std::vector<std::size_t>& seen_chain() {
    static std::vector<std::size_t> chain = i18n::locale_chain();
    return chain;
}

// Converts QML arguments to catalogue ones: 3.0 goes as the integer 3, 2.5 stays a double, and
// types other than numbers become text. The 9.0e15 bound lies just under 2^53, where doubles still
// hold every whole number exactly, and well inside the 64-bit range of the cast.
i18n::MessageArgs to_args(const QVariantMap& args) {
    i18n::MessageArgs out;
    for (auto it = args.begin(); it != args.end(); ++it) {
        const QVariant& v = it.value();
        base::MessageArg arg{it.key().toStdString(), std::string()};
        const auto type = v.metaType().id();
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
            type == QMetaType::ULongLong) {
            arg.value = static_cast<std::int64_t>(v.toLongLong());
        } else if (type == QMetaType::Double || type == QMetaType::Float) {
            const double d = v.toDouble();
            // QML numbers are doubles; a whole one counts as an integer.
            if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 9.0e15)
                arg.value = static_cast<std::int64_t>(d);
            else
                arg.value = d;
        } else {
            arg.value = v.toString().toStdString();
        }
        out.push_back(std::move(arg));
    }
    return out;
}

}  // namespace

I18n::I18n(QJSEngine* js) : QObject(js) {
    instances().push_back(this);
    (void)seen_chain();
    // A plain function around `lookup`, read through the `t` property.
    QJSValue make = js->evaluate(QStringLiteral(
        "(function (o) { return function (id, args) { return o.lookup(id, args || {}); }; })"));
    // The engine is this object's parent, so wrapping it for script does not hand it to the
    // garbage collector. The `args || {}` in the function gives `lookup` an empty map when `t` is
    // called with an id alone.
    t_ = make.call({js->newQObject(this)});
    decimal_ = language_bound_function(js, this, "formatDecimal");
    bytes_ = language_bound_function(js, this, "formatBytes");
    date_time_ = language_bound_function(js, this, "formatDateTime");
}

I18n::~I18n() {
    std::erase(instances(), this);
}

I18n* I18n::create(QQmlEngine*, QJSEngine* js) {
    return new I18n(js);
}

QString I18n::locale() const {
    const std::string_view code = i18n::current_locale_code();
    return QString::fromUtf8(code.data(), qsizetype(code.size()));
}

QString I18n::lookup(const QString& id, const QVariantMap& args) const {
    return QString::fromStdString(i18n::tr(id.toStdString(), to_args(args)));
}

QString I18n::formatDecimal(double x, int digits) const {
    // A value that rounds to zero reads as zero, not as a negative zero.
    const auto d = std::uint8_t(std::clamp(digits, 0, 9));
    const double scale = std::pow(10.0, d);
    // With x = -0.04 and one digit, -0.4 rounds to zero, so x becomes plain 0 and no minus sign is
    // left to print.
    if (std::round(x * scale) == 0) x = 0;
    return QString::fromStdString(i18n::format_decimal(d, x));
}

QString I18n::formatBytes(double bytes) const {
    // Converting a negative, infinite or not-a-number double to an unsigned integer is undefined,
    // so these return an empty text first.
    if (!std::isfinite(bytes) || bytes < 0) return {};
    return QString::fromStdString(i18n::format_bytes(std::uint64_t(bytes)));
}

QString I18n::formatDateTime(const QDateTime& at) const {
    if (!at.isValid()) return {};
    // Converted before it is split, since the change of time zone can move the day as well as the
    // hour.
    const QDateTime local = at.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return QString::fromStdString(
        i18n::format_date_time(d.year(), std::uint8_t(d.month()), std::uint8_t(d.day()),
                               std::uint8_t(t.hour()), std::uint8_t(t.minute())));
}

void I18n::follow_language() {
    std::vector<std::size_t> chain = i18n::locale_chain();
    if (chain == seen_chain()) return;
    // Stored before the signals go out, so a handler that calls follow_language again finds
    // nothing new and returns.
    seen_chain() = std::move(chain);
    for (I18n* i : instances()) Q_EMIT i->languageChanged();
    Q_EMIT language_watch().changed();
}

LanguageWatch& language_watch() {
    // A watcher connected before any QML instance exists still learns of
    // the first switch: the language seen is taken when the watch is made.
    (void)seen_chain();
    // Never deleted, so objects torn down late at exit can still reach it.
    static auto* watch = new LanguageWatch;
    return *watch;
}

// The method is looked up by name on each call and gets the arguments unchanged, so `method` must
// name an invokable of `owner`, such as "formatDecimal".
QJSValue language_bound_function(QJSEngine* js, QObject* owner, const char* method) {
    QJSValue make =
        js->evaluate(QStringLiteral("(function (o, m) { return function () { "
                                    "return o[m].apply(o, arguments); }; })"));
    return make.call({js->newQObject(owner), QJSValue(QString::fromLatin1(method))});
}

void on_language_change(QObject* owner, std::function<void()> redo) {
    // `owner` is the connection's context object: Qt drops the connection when it is destroyed, so
    // `redo` may use it without a check.
    QObject::connect(&language_watch(), &LanguageWatch::changed, owner, std::move(redo));
}

}  // namespace zyv::panel_kit
