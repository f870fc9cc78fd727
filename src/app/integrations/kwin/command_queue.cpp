#include "app/integrations/kwin/command_queue.h"

namespace zyv::integrations::kwin {

bool CommandSender::send(CommandItem item) {
    if (!queued_) return false;
    // Counted first, so a receiver that takes the item at once never sees the
    // count below zero.
    queued_->fetch_add(1);
    if (tx_.send(std::move(item))) return true;
    queued_->fetch_sub(1);
    return false;
}

}  // namespace zyv::integrations::kwin
