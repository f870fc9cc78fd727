#pragma once
// The AutoEq window's controller: the published results index (from the
// cache file in the data folder, else downloaded once and cached), its
// search, and per row Apply (the profile's gains to the equaliser) and Save
// (the profile as an equaliser preset); Import reads a profile file. The
// downloads run on the thread pool and come back numbered by nothing: each
// result is handled on its own, and a closed window drops them. UI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "i18n/messages.h"
#include "net/autoeq/index.h"

class QQuickWindow;

namespace zyv::autoeq_window {

/// How the window reaches the index and the profiles; tests replace them.
struct AutoEqSource {
    std::function<base::Result<std::string>()> fetch_index = net::fetch_autoeq_index;
    std::function<base::Result<net::AutoEqProfile>(std::string, std::string)> fetch_profile =
        [](std::string path, std::string name) { return net::fetch_autoeq_profile(path, name); };
};

class AutoEqWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(QString errorText READ error_text NOTIFY changed)
    Q_PROPERTY(QString infoText READ info_text NOTIFY changed)
    /// One {name, source, apply, save} per result; apply and save are
    /// "busy", "done" or "button".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    /// The list area's message when no list shows; empty while one does.
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)

public:
    explicit AutoEqWindow(AutoEqSource source = {}, QObject* parent = nullptr);
    ~AutoEqWindow() override;

    bool loading() const { return loading_; }
    QString query() const { return QString::fromStdString(query_); }
    QString error_text() const;
    QString info_text() const;
    QVariantList rows() const;
    QString empty_text() const;
    std::size_t index_size() const { return index_ ? index_->size() : 0; }

    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void apply(int row);
    Q_INVOKABLE void save(int row);
    Q_INVOKABLE void importFile();
    /// The import after the chooser answered with `path`.
    Q_INVOKABLE void importPath(const QString& path);

    /// "Acme X1 (lab)": the preset name a row saves under.
    static std::string preset_name(const net::AutoEqEntry& entry);
    /// The preamp as the information lines show it: sign and one decimal.
    static std::string preamp_text(float db);

Q_SIGNALS:
    void changed();
    /// A download or profile fetch came back and was handled.
    void settled();

private:
    void fetch(int row, bool applying);
    void finish_fetch(const net::AutoEqEntry& entry, bool applying,
                      base::Result<net::AutoEqProfile> profile);
    void take_index(std::string text, bool write_cache);
    void apply_gains(const net::AutoEqProfile& profile);

    AutoEqSource source_;
    std::shared_ptr<const std::vector<net::AutoEqEntry>> index_;
    bool loading_ = false;
    std::string query_;
    std::vector<std::size_t> results_;
    // A line worded when read, so a language switched while the window is
    // open reaches it: the message id and its arguments, with the failure's
    // own words or a system error number worded as its reason, and an
    // imported file without a usable name named by the untitled text.
    struct Line {
        std::string id;
        i18n::MessageArgs args = {};
        std::optional<std::string> reason = {};
        int error_number = 0;
        bool untitled = false;
        std::string words() const;
    };
    std::optional<Line> error_;
    std::optional<Line> info_;
    std::optional<int> applying_;
    std::optional<int> saving_;
    std::optional<std::string> applied_path_;
    std::vector<std::string> saved_names_;
};

/// Opens "AutoEq" (560 x 680, at least 420 x 320), or brings the open one forward.
QQuickWindow* open_autoeq_window();

}  // namespace zyv::autoeq_window
