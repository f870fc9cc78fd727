/*
 * Walks both texts together, comparing a digit run as a whole where both have one and single bytes
 * elsewhere; the first difference decides.
 */
#include "library/sort/natural_order.h"

namespace zyv::library {
namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int natural_cmp(std::string_view a, std::string_view b) noexcept {
    if (a.empty() || b.empty()) return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei])) ++ei;
            while (ej < b.size() && digit(b[ej])) ++ej;
            // Skips leading zeros but keeps the last digit, so "000" counts as "0".
            std::size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            const std::size_t ni = ei - si, nj = ej - sj;
            // Without leading zeros the longer run is the larger number: "10" beats "9". Nothing
            // is converted to an integer, so long runs can't overflow.
            if (ni != nj) return ni < nj ? -1 : 1;
            for (std::size_t k = 0; k < ni; ++k) {
                if (a[si + k] != b[sj + k]) return a[si + k] < b[sj + k] ? -1 : 1;
            }
            if (ei - i != ej - j) return ei - i < ej - j ? -1 : 1;
            i = ei;
            j = ej;
            continue;
        }
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // One text is used up; the one with bytes left is greater.
    const std::size_t ra = a.size() - i, rb = b.size() - j;
    return ra < rb ? -1 : ra > rb ? 1 : 0;
}

}  // namespace zyv::library
