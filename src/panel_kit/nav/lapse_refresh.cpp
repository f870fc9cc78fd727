/*
 * Arms a single-shot timer for what is left of the phrase's second and tests the phrase again on
 * waking, refreshing or waiting once more.
 */
#include "panel_kit/nav/lapse_refresh.h"

#include <QTimer>

#include <algorithm>

namespace zyv::panel_kit {

void refresh_when_lapsed(QObject* owner, NavInstant last_key, std::function<void()> refresh) {
    // Rounded up: 400.2 ms left waits 401 ms, where 400 would wake while the phrase is still live.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        last_key + std::chrono::seconds(1) - NavClock::now());
    const int ms = int(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    QTimer::singleShot(ms, Qt::PreciseTimer, owner,
                       [owner, last_key, refresh = std::move(refresh)]() mutable {
                           if (type_ahead_active(last_key, NavClock::now()))
                               refresh_when_lapsed(owner, last_key, std::move(refresh));
                           else
                               refresh();
                       });
}

}  // namespace zyv::panel_kit
