#pragma once
// The pass prompt of one host window, as its QML view binds to it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "app/pass_prompt/pass_prompt.h"

namespace zyv::pass_prompt {

class PassPromptController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ is_open NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString confirmLabel READ confirm_label NOTIFY changed)
    Q_PROPERTY(bool showWorkers READ show_workers NOTIFY changed)
    Q_PROPERTY(int workers READ workers NOTIFY changed)
    Q_PROPERTY(int maxWorkers READ max_workers CONSTANT)
    Q_PROPERTY(bool showScope READ show_scope NOTIFY changed)
    Q_PROPERTY(bool scopeAll READ scope_all NOTIFY changed)
    Q_PROPERTY(QString estimateText READ estimate_text NOTIFY changed)
    Q_PROPERTY(bool estimateAmber READ estimate_amber NOTIFY changed)
    Q_PROPERTY(QString estimateButton READ estimate_button NOTIFY changed)
    Q_PROPERTY(bool estimateEnabled READ estimate_enabled NOTIFY changed)
    Q_PROPERTY(QString kanjiNote READ kanji_note NOTIFY changed)
    /// Why the pass cannot start (the chosen model's weights are missing).
    Q_PROPERTY(QString blockedNote READ blocked_note NOTIFY changed)
    Q_PROPERTY(bool confirmEnabled READ confirm_enabled NOTIFY changed)
    Q_PROPERTY(QString cancelLabel READ cancel_label NOTIFY changed)
    Q_PROPERTY(QString workersLabel READ workers_label NOTIFY changed)
    Q_PROPERTY(QString scopeLabel READ scope_label NOTIFY changed)

public:
    using HostStep = std::function<void()>;
    explicit PassPromptController(QPointer<services::Library> catalogue, HostStep host_step = {},
                                  QObject* parent = nullptr);

    /// Opens (or replaces) the prompt; `from_switch` marks one opened for an
    /// automatic setting, whose cancel calls `switch_off`.
    void open_prompt(PassKind kind, bool option, bool from_switch = false,
                     std::function<void(PassKind)> switch_off = {});
    const std::optional<PassPrompt>& prompt() const { return prompt_; }

    Q_INVOKABLE void openPrompt(int kind, bool option) {
        open_prompt(static_cast<PassKind>(std::clamp(kind, 0, 4)), option);
    }
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();
    /// The host window closes over the prompt: dismissed as by Cancel (the
    /// worker count kept, a switch that asked for it turned off again) but
    /// without the host step, since the host is going.
    void dismiss_as_host_closes();
    /// The workers slider's position 0..1 over 1..maxWorkers.
    Q_INVOKABLE void setWorkersFraction(double fraction);
    Q_INVOKABLE void setWorkers(double value);
    Q_INVOKABLE void toggleScope();
    Q_INVOKABLE void estimate();

    bool is_open() const { return prompt_.has_value(); }
    QString title() const;
    QString body() const;
    QString confirm_label() const;
    bool show_workers() const;
    int workers() const { return prompt_ ? static_cast<int>(prompt_->workers) : 1; }
    int max_workers() const { return static_cast<int>(available_workers()); }
    bool show_scope() const { return prompt_ && prompt_->kind == PassKind::sortnames; }
    bool scope_all() const { return prompt_ && prompt_->option; }
    QString estimate_text() const;
    bool estimate_amber() const;
    QString estimate_button() const;
    bool estimate_enabled() const;
    QString kanji_note() const;
    QString blocked_note() const;
    bool confirm_enabled() const { return prompt_ && can_confirm(*prompt_); }
    QString cancel_label() const;
    QString workers_label() const;
    QString scope_label() const;

Q_SIGNALS:
    void changed();

private:
    std::optional<PassPrompt> take();
    void host_step_and_notify();

    QPointer<services::Library> catalogue_;
    HostStep host_step_;
    std::function<void(PassKind)> switch_off_;
    std::optional<PassPrompt> prompt_;
};

}  // namespace zyv::pass_prompt
