#include "panel_api/track_ui/cell_fit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "i18n/locales.h"
#include "panel_api/track_ui/track_columns.h"

namespace zyv::panel_api {

float fitted_cell_width(float base, const std::vector<std::string>& texts) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return base;
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const auto& t : texts)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(t)));
    // A pixel over the advance, so rounding in the layout never elides it.
    return std::max(base, float(std::ceil(widest)) + 1);
}

float locale_cell_width(std::string_view id, float base,
                        const std::function<std::vector<std::string>()>& texts) {
    static std::map<std::tuple<std::string, std::size_t, QString>, float> known;
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    auto key = std::tuple(std::string(id), i18n::current_locale_index(),
                          gui ? QGuiApplication::font().key() : QString());
    if (auto it = known.find(key); it != known.end()) return it->second;
    return known[std::move(key)] = fitted_cell_width(base, texts());
}

float plays_cell_width() {
    // The counts that pick each plural form, and the widest a list shows.
    return locale_cell_width("plays", 56, [] {
        std::vector<std::string> texts;
        for (std::uint32_t n : {1u, 2u, 5u, 22u, 99u, 999u}) texts.push_back(plays_text(n));
        return texts;
    });
}

float number_cell_width(std::uint32_t widest) {
    // As many zeros as the widest number has digits: the digits of a font
    // share one width, so every line of a list gets the same cell.
    const std::string zeros(std::to_string(widest).size(), '0');
    return locale_cell_width("number" + zeros, 22, [&] { return std::vector{zeros}; });
}

std::size_t cells_that_fit(const std::vector<float>& widths, float width, float gap,
                           float min_flexible) {
    std::size_t flexible = 0, last_flexible = 0;
    for (std::size_t i = 0; i < widths.size(); ++i)
        if (widths[i] < 0) {
            ++flexible;
            last_flexible = i + 1;
        }
    if (flexible == 0) return widths.size();
    auto needed = [&](std::size_t count) {
        float sum = 0;
        for (std::size_t i = 0; i < count; ++i) sum += widths[i] < 0 ? min_flexible : widths[i];
        return sum + gap * float(count > 0 ? count - 1 : 0);
    };
    std::size_t count = widths.size();
    while (count > last_flexible && needed(count) > width) --count;
    return count;
}

std::vector<float> flexible_widths(const std::vector<float>& needs, int title, float width,
                                   float least, float readable) {
    const std::size_t n = needs.size();
    if (n == 0) return {};
    width = std::max(width, 0.0f);
    const float share = width / float(n);
    std::vector<float> out(n, share);
    if (title < 0 || std::size_t(title) >= n || needs[std::size_t(title)] <= share) return out;
    if (n == 1) {
        out[0] = width;
        return out;
    }
    // The title first: the others give way down to their least ("Am…"), so
    // that two titles alike at the start ("Kestrel grove", "Kestrel iris")
    // are told apart before the artist keeps more. Once the title is whole,
    // the name after it (the artist of a track line) keeps a start that
    // reads from what is left.
    const std::size_t t = std::size_t(title);
    const std::size_t next = t + 1 < n ? t + 1 : t - 1;
    const auto least_of = [&](std::size_t i) { return std::min(least, std::max(needs[i], 0.0f)); };
    float others = 0;  // what the others keep at the least
    for (std::size_t i = 0; i < n; ++i)
        if (i != t) others += least_of(i);
    const float kept = std::max(share, std::min(needs[t], width - others));
    if (kept <= share) return out;  // too narrow for that: equal shares
    float rest = width - kept;
    out[t] = kept;
    std::size_t sharing = n - 1;
    out[next] = -1;
    if (kept + 0.01f >= needs[t]) {
        const float wanted = std::min(std::max(least, readable), std::max(needs[next], 0.0f));
        // What the rest holds past the least of the cells after it.
        const float room = rest - (others - least_of(next));
        // The readable start first where an even part of the rest falls short of it.
        if (const float give = std::min(wanted, room); give > rest / float(sharing)) {
            out[next] = give;
            rest -= give;
            --sharing;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        if (i != t && (i != next || out[next] < 0))
            out[i] = sharing > 0 ? rest / float(sharing) : 0;
    return out;
}

std::vector<float> widths_by_need(const std::vector<float>& needs, float width) {
    const std::size_t n = needs.size();
    std::vector<float> out(n, 0);
    if (n == 0) return out;
    float left = std::max(width, 0.0f);
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return needs[a] < needs[b]; });
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        const float share = left / float(n - k);
        const float need = std::max(needs[i], 0.0f);
        if (need > share) {
            // Neither this text nor the longer ones fit: they share evenly.
            for (std::size_t j = k; j < n; ++j) out[order[j]] = share;
            return out;
        }
        out[i] = need;
        left -= need;
    }
    out[n - 1] += left;
    return out;
}

}  // namespace zyv::panel_api
