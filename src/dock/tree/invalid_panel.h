#pragma once
// Stands in for a saved panel whose kind nothing is registered under: it
// shows a one-line notice and writes back exactly the record it was made
// from, so the panel survives every later save unchanged. UI thread.

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

#include "core/panel/dock_state.h"
#include "panel_api/panel/panel_view.h"

namespace zyv::dock {

class InvalidPanel final : public panel_api::PanelView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel registry")
    Q_PROPERTY(QString kindName READ kind_name CONSTANT)
    Q_PROPERTY(QString notice READ notice CONSTANT)
public:
    static std::shared_ptr<InvalidPanel> create(std::string name, core::dock::PanelState record);

    std::string panel_name() const override { return "InvalidPanel"; }
    std::string panel_title() const override { return name_; }
    core::dock::PanelState dump_state() const override { return record_; }
    QUrl view_source() const override;

    /// The kind name of the record it stands for.
    const std::string& name() const { return name_; }
    QString kind_name() const { return QString::fromStdString(name_); }
    /// The same English line in every language: the notice names a program
    /// fault (a kind missing from this build), not something to translate.
    QString notice() const;

private:
    InvalidPanel(std::string name, core::dock::PanelState record);
    std::string name_;
    core::dock::PanelState record_;
};

/// The notice for a kind name.
std::string invalid_panel_notice(std::string_view kind_name);

}  // namespace zyv::dock
