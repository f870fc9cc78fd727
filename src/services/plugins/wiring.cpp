#include "services/plugins/wiring.h"

#include <optional>

namespace zyv::services::plugins {
namespace {

std::optional<Wiring>& slot() {
    static std::optional<Wiring> w;
    return w;
}

}  // namespace

Wiring* wiring() {
    return slot() ? &*slot() : nullptr;
}

void set_wiring(QPointer<Library> library, QPointer<Player> player) {
    slot() = Wiring{std::move(library), std::move(player), nullptr};
}

}  // namespace zyv::services::plugins
