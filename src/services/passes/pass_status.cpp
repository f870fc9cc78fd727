#include "services/passes/pass_status.h"

#include <QCoreApplication>

namespace zyv::services::passes {

std::string_view pass_name(PassKind kind) {
    switch (kind) {
        case PassKind::acoustic: return "acoustic";
        case PassKind::replaygain: return "replaygain";
        case PassKind::tempo: return "tempo";
        case PassKind::sortnames: return "sortnames";
        case PassKind::romanize: return "romanize";
    }
    return "";
}

std::optional<PassKind> pass_kind_by_name(std::string_view name) {
    for (PassKind kind : kPassKinds)
        if (pass_name(kind) == name) return kind;
    return std::nullopt;
}

PassStatusSlots& pass_status_slots() {
    static PassStatusSlots slots;
    return slots;
}

std::shared_ptr<PassStatus> running_replaygain_status() {
    return pass_status_slots().get(PassKind::replaygain);
}

void stop_replaygain_pass() {
    if (auto status = running_replaygain_status()) status->cancel = true;
}

std::shared_ptr<PassStatus> occupy_slot(PassKind kind) {
    auto status = std::make_shared<PassStatus>();
    pass_status_slots().fill(kind, status);
    if (auto* app = QCoreApplication::instance()) {
        // The hook keeps only a weak hold: a finished run's record is not kept alive.
        std::weak_ptr<PassStatus> weak = status;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [weak] {
            if (auto s = weak.lock()) s->cancel = true;
        });
    }
    return status;
}

}  // namespace zyv::services::passes
