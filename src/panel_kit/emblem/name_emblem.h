#pragma once
// The faint geometric emblem on a tile that has a name but no picture (a
// genre without art, a group heading): one of 16 motifs of discs, rings,
// pills and rounded squares, mirrored, sized, layered and turned by bits of
// the name's seed, so the same name always gives the same emblem. The
// emblem is a list of axis-aligned rounded quads laid out in the square of
// the tile's smaller side; computing it allocates nothing. Pure; any thread.

#include <array>
#include <cstddef>
#include <cstdint>

namespace zyv::panel_kit {

/// One rounded quad, in the tile's coordinates (px).
struct EmblemQuad {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float radius = 0.0f;  // every corner
    float border = 0.0f;  // 0: filled; else a ring of this stroke, unfilled
    friend bool operator==(const EmblemQuad&, const EmblemQuad&) = default;
};

/// Nine quads per copy at the most, and four copies.
inline constexpr std::size_t kMaxEmblemQuads = 36;

struct EmblemPaint {
    std::array<EmblemQuad, kMaxEmblemQuads> quads{};
    std::size_t count = 0;
    float alpha = 0.0f;  // every quad's alpha, replacing the colour's own
};

/// The fields of a seed that shape the emblem.
struct EmblemSeed {
    unsigned motif = 0;      // bits 13..16
    bool mirror_a = false;   // bit 33
    bool mirror_b = false;   // bit 34
    unsigned size_step = 0;  // bits 37..41
    unsigned layering = 0;   // bits 42..44
    unsigned turn = 0;       // bits 55..63, the rotation index is turn mod 24
};
EmblemSeed decode_emblem_seed(std::uint64_t seed);

/// The emblem of `seed` for a tile at (x, y) of width x height, drawn in the
/// square of the smaller side from the tile's top left; nothing for an
/// empty tile. Large shapes reach past the square's edges.
void name_emblem_quads(std::uint64_t seed, float x, float y, float width, float height,
                       EmblemPaint& out);

}  // namespace zyv::panel_kit
