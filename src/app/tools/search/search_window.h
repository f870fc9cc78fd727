#pragma once
// The power search window: a quick play prompt of its own, embedded, so a
// search here leaves the workspace's prompt and query alone. One window at
// a time; a request handed to the open one re-seeds it and brings it
// forward. UI thread.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include "app/tools/search/search_seed.h"
#include "panel_api/panel/panel_context.h"


namespace zyv::quick_play {
class QuickPlay;
}

namespace zyv::tools::search {

/// What a request does to the prompt.
enum class RequestKind { none, text, filter };
/// A caption or tracks make a filter; else a query makes a text; else none.
RequestKind request_kind(const SearchSeed& request);

class SearchWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* prompt READ prompt_object CONSTANT)

public:
    SearchWindow(panel_api::PanelContext context, const SearchSeed& request,
                 QObject* parent = nullptr);
    ~SearchWindow() override;

    /// A text goes to the query field and searches; a filter replaces the
    /// scope and searches; none leaves the prompt as it is.
    void apply_search_request(const SearchSeed& request);
    /// The window a dismiss closes; set once it is open.
    void set_window(QQuickWindow* window) { window_ = window; }

    quick_play::QuickPlay* prompt() const { return prompt_; }
    QObject* prompt_object() const;

private:
    panel_api::PanelContext context_;
    quick_play::QuickPlay* prompt_ = nullptr;  // a child
    QPointer<QQuickWindow> window_;
};

/// Hands `request` to the open power search window and raises it, or opens
/// "zyv - Power Search" with it: the saved size when at least 520 x 320,
/// else 900 x 600. Runs in the event it is called from: callers queue it.
QQuickWindow* open_power_search_window(const panel_api::PanelContext& context,
                                       const SearchSeed& request);
/// Installs `zyv::OpenPowerSearch` and the opener the tool windows' drills use.
void install_search_window();

}  // namespace zyv::tools::search
