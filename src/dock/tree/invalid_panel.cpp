#include "dock/tree/invalid_panel.h"

#include <fmt/format.h>

namespace zyv::dock {

std::shared_ptr<InvalidPanel> InvalidPanel::create(std::string name,
                                                   core::dock::PanelState record) {
    // The constructor is private, which std::make_shared cannot reach, so the pointer takes a
    // plain new.
    return std::shared_ptr<InvalidPanel>(new InvalidPanel(std::move(name), std::move(record)));
}

InvalidPanel::InvalidPanel(std::string name, core::dock::PanelState record)
    : name_(std::move(name)), record_(std::move(record)) {}

QUrl InvalidPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Dock/qml/InvalidPanel.qml"));
}

QString InvalidPanel::notice() const {
    return QString::fromStdString(invalid_panel_notice(name_));
}

std::string invalid_panel_notice(std::string_view kind_name) {
    return fmt::format("The `{}` panel type is not registered in PanelRegistry.", kind_name);
}

}  // namespace zyv::dock
