#pragma once
// The settings window's one confirmation: what its dialog shows for each
// kind (title, body, width, buttons) and what confirming runs. UI thread.

#include <QVariantMap>

#include "app/settings_window/settings_window.h"

namespace zyv::settings_window {

/// How many confirming buttons the dialog offers (1 or 2).
int confirm_choices(const SettingsWindow& w, const PendingConfirm& confirm);
/// The dialog: "title", "body", "wide" (380 px, else 320), and "buttons",
/// each {"label", "choice" (-1 cancels), "primary"}, in the order shown; a
/// package's apply dialog adds the "lines" before the body, the "after"
/// lines, the "hint" parts ({"text", "chip"}) and the "closing" lines.
QVariantMap confirm_dialog_view(const SettingsWindow& w, const PendingConfirm& confirm);
/// Runs a confirmation already taken out of the window.
void run_confirmed(SettingsWindow& w, const PendingConfirm& confirm, int choice);

}  // namespace zyv::settings_window
