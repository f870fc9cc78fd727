#pragma once
// The unbounded command queue from the application to a held `Next`: a base
// channel that also counts what waits in it, so the keep-alive tick can tell
// an empty queue without taking anything off it. Any thread.

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "app/integrations/kwin/messages.h"
#include "base/channel.h"

namespace zyv::integrations::kwin {

/// A command queue item: a command, or (empty) the wake marker, which only
/// makes a held `Next` return.
using CommandItem = std::optional<KwinCommand>;

class CommandReceiver;

class CommandSender {
public:
    CommandSender() = default;
    /// Never blocks; false (the item dropped) once the queue is closed.
    bool send(CommandItem item);
    bool is_connected() const { return tx_.is_connected(); }
    /// Items sent and not yet taken.
    std::size_t pending() const { return queued_ ? queued_->load() : 0; }

private:
    friend std::pair<CommandSender, CommandReceiver> make_command_queue();
    base::Sender<CommandItem> tx_;
    std::shared_ptr<std::atomic<std::size_t>> queued_;
};

class CommandReceiver {
public:
    CommandReceiver() = default;
    /// Waits for an item; none once the queue is closed and drained.
    std::optional<CommandItem> recv() { return taken(rx_.recv()); }
    /// An item queued now, or none.
    std::optional<CommandItem> try_recv() { return taken(rx_.try_recv().second); }
    /// Closes the queue for every end: later sends fail, waiting calls return.
    void close() { rx_.close(); }

private:
    friend std::pair<CommandSender, CommandReceiver> make_command_queue();
    std::optional<CommandItem> taken(std::optional<CommandItem> item) {
        if (item) queued_->fetch_sub(1);
        return item;
    }
    base::Receiver<CommandItem> rx_;
    std::shared_ptr<std::atomic<std::size_t>> queued_;
};

inline std::pair<CommandSender, CommandReceiver> make_command_queue() {
    auto [tx, rx] = base::make_channel<CommandItem>();
    auto queued = std::make_shared<std::atomic<std::size_t>>(0);
    CommandSender sender;
    sender.tx_ = std::move(tx);
    sender.queued_ = queued;
    CommandReceiver receiver;
    receiver.rx_ = std::move(rx);
    receiver.queued_ = std::move(queued);
    return {std::move(sender), std::move(receiver)};
}

}  // namespace zyv::integrations::kwin
