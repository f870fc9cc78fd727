// What a pool signal shows and what its consumers may use of it.

#include "viz/signals/signal_labels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zyv::viz {
namespace {

using Kind = core::Source::Kind;

// Without a name, signal_label has to build its text from the source.
core::Signal signal_of(core::Source source, std::string name = "") {
    core::Signal s;
    s.source = source;
    s.name = std::move(name);
    return s;
}

TEST(SignalLabel, NamesAndDerivedLabels) {
    // A name wins once the white space around it is trimmed; one that is blank after that counts
    // as no name. In the derived texts an edge under 1000 is shown in whole Hz and one from 1000
    // up in kHz with one decimal, so 19999 becomes 20.0k.
    const struct {
        core::Signal signal;
        const char* label;
    } cases[] = {
        {signal_of({Kind::band, 20, 60}, "Sub"), "Sub"},
        {signal_of({Kind::band, 20, 60}, "  Kick \t"), "Kick"},
        {signal_of({Kind::band, 30, 120}, "   "), "Band 30 - 120 Hz"},
        {signal_of({Kind::level}), "Level"},
        {signal_of({Kind::trigger, 2000, 8000}), "Trigger 2.0k - 8.0k Hz"},
        // The low edge rounds up to 1000 but stays under the kHz switch.
        {signal_of({Kind::onset, 999.6f, 1000}), "Onset 1000 - 1.0k Hz"},
        {signal_of({Kind::band, 2500, 19999}), "Band 2.5k - 20.0k Hz"},
        {signal_of({Kind::aggregate, 30, 120, 1, 0.04f}), "Aggregate 0.04/s"},
        // The stored rate, though the router clamps it to 8.
        {signal_of({Kind::aggregate, 30, 120, 1, 12}), "Aggregate 12.00/s"},
    };
    for (const auto& c : cases) EXPECT_EQ(signal_label(c.signal), c.label) << c.label;
}

TEST(SignalLabel, AggregateSettingsAndGate) {
    // Any other kind gives an empty result, not settings with a rate of 0.
    EXPECT_FALSE(aggregate_settings(signal_of({Kind::band, 30, 120})));
    EXPECT_FALSE(aggregate_settings(signal_of({Kind::level})));
    // The usable rate is held to 0 … 8 and NaN reads 0. The source id 7 comes back as it is: the
    // function gets one signal and no pool, so it cannot check that the id exists.
    const struct { float rate, usable; } rates[] = {{-1, 0}, {0.5f, 0.5f}, {12, 8}, {NAN, 0}};
    for (const auto& r : rates)
        EXPECT_EQ(aggregate_settings(signal_of({Kind::aggregate, 30, 120, 7, r.rate})),
                  (AggregateSettings{7, r.usable}))
            << r.rate;

    const struct {
        // Thresholds are held to 0 … 1, and NaN reads 0. Exact comparison works because the result
        // is either a bound or the threshold unchanged.
        float threshold, gate;
    } gates[] = {{-0.5f, 0}, {0, 0}, {0.6f, 0.6f}, {3, 1}, {NAN, 0}};
    for (const auto& g : gates) {
        core::Signal s;
        s.threshold = g.threshold;
        EXPECT_EQ(signal_gate(s), g.gate) << g.threshold;
    }
}

}  // namespace
}  // namespace zyv::viz
