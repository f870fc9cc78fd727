/*
 * Turns a 64-bit seed into a short list of rounded quads plus one alpha. The seed's bit fields
 * pick a motif from a constant table, a size, a turn, mirroring and a set of mirrored copies;
 * name_emblem_quads then walks copies times parts, moving each part's centre and scaling its size.
 * Positions are fractions of the tile's smaller side, so one table serves any tile size. The
 * result goes into the caller's fixed array, which the largest combination fills exactly.
 */
#include "panel_kit/emblem/name_emblem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace zyv::panel_kit {
namespace {

enum class Shape : std::uint8_t { disc, ring, pill, rounded_square };
enum class Stroke : std::uint8_t { none, thin, medium, thick };

// One shape of a motif: its size as fractions of the square (w x h for a
// pill, w for the rest), its corner share for a rounded square, and its
// centre with both mirror flags set.
struct Part {
    // For discs, rings and rounded squares w and h are equal, so the quad code can use w alone for
    // their radius.
    Shape shape;
    float w;
    float h;
    float corner;
    Stroke stroke;
    float x;
    float y;
};

constexpr Part disc(float d, float x, float y) {
    return {Shape::disc, d, d, 0.0f, Stroke::none, x, y};
}
constexpr Part ring(float d, Stroke s, float x, float y) {
    return {Shape::ring, d, d, 0.0f, s, x, y};
}
constexpr Part pill(float w, float h, float x, float y) {
    return {Shape::pill, w, h, 0.0f, Stroke::none, x, y};
}
constexpr Part rounded(float d, float corner, float x, float y) {
    return {Shape::rounded_square, d, d, corner, Stroke::none, x, y};
}

constexpr Part kMotif0[] = {disc(1.0f, 0.1f, 0.86f)};
constexpr Part kMotif1[] = {ring(0.66f, Stroke::thin, 0.24f, 0.3f),
                            ring(0.36f, Stroke::thin, 0.24f, 0.3f)};
constexpr Part kMotif2[] = {disc(0.30f, 0.2f, 0.22f), disc(0.18f, 0.4f, 0.48f),
                            disc(0.10f, 0.56f, 0.68f)};
constexpr Part kMotif3[] = {pill(0.75f, 0.14f, 0.325f, 0.24f), pill(0.55f, 0.14f, 0.225f, 0.78f)};
constexpr Part kMotif4[] = {ring(1.1f, Stroke::thick, 0.06f, 0.12f)};
constexpr Part kMotif5[] = {disc(0.42f, 0.38f, 0.76f), disc(0.42f, 0.14f, 0.76f)};
constexpr Part kMotif6[] = {disc(0.09f, 0.609f, 0.116f), disc(0.09f, 0.548f, 0.290f),
                            disc(0.09f, 0.438f, 0.438f), disc(0.09f, 0.290f, 0.548f),
                            disc(0.09f, 0.116f, 0.609f)};
constexpr Part kMotif7[] = {rounded(0.26f, 0.2f, 0.22f, 0.2f), rounded(0.19f, 0.2f, 0.45f, 0.44f),
                            rounded(0.13f, 0.2f, 0.63f, 0.63f)};
constexpr Part kMotif8[] = {ring(0.6f, Stroke::medium, 0.3f, 0.35f), disc(0.11f, 0.51f, 0.14f)};
// Nine parts is the limit for a motif: with the four copies of kFour it makes 36 quads, which is
// kMaxEmblemQuads. A tenth would write past the array.
constexpr Part kMotif9[] = {
    disc(0.07f, 0.06f, 0.18f), disc(0.07f, 0.22f, 0.18f), disc(0.07f, 0.38f, 0.18f),
    disc(0.07f, 0.06f, 0.34f), disc(0.07f, 0.22f, 0.34f), disc(0.07f, 0.38f, 0.34f),
    disc(0.07f, 0.06f, 0.5f),  disc(0.07f, 0.22f, 0.5f),  disc(0.07f, 0.38f, 0.5f)};
constexpr Part kMotif10[] = {pill(0.1f, 0.38f, 0.78f, 0.85f), pill(0.1f, 0.6f, 0.62f, 0.74f),
                             pill(0.1f, 0.28f, 0.46f, 0.9f)};
constexpr Part kMotif11[] = {pill(1.2f, 0.045f, 0.5f, 0.24f), pill(1.2f, 0.045f, 0.5f, 0.40f),
                             pill(1.2f, 0.045f, 0.5f, 0.56f)};
constexpr Part kMotif12[] = {ring(0.5f, Stroke::thin, 0.24f, 0.7f), disc(0.16f, 0.24f, 0.7f)};
constexpr Part kMotif13[] = {rounded(0.8f, 0.18f, 0.12f, 0.84f)};
constexpr Part kMotif14[] = {rounded(0.28f, 0.2f, 0.75f, 0.25f),
                             rounded(0.28f, 0.2f, 0.25f, 0.75f)};
constexpr Part kMotif15[] = {disc(0.09f, 0.8f, 0.9f), disc(0.09f, 0.6f, 0.9f),
                             disc(0.09f, 0.4f, 0.9f), disc(0.09f, 0.2f, 0.9f)};

// Indexed straight by the seed's four motif bits, so it needs all 16 entries. The order decides
// which emblem a seed gives, and never_turns names motifs by their index here.
constexpr std::span<const Part> kMotifs[16] = {
    kMotif0, kMotif1, kMotif2,  kMotif3,  kMotif4,  kMotif5,  kMotif6,  kMotif7,
    kMotif8, kMotif9, kMotif10, kMotif11, kMotif12, kMotif13, kMotif14, kMotif15};

// Pills and the big rounded square keep their orientation.
constexpr bool never_turns(unsigned motif) {
    return motif == 3 || motif == 10 || motif == 11 || motif == 13;
}

// Flags that flip the seed's own mirroring for one copy: first acts on x, second on y. The pair
// {false, false} leaves the seed's choice as it is.
struct Copy {
    bool first;
    bool second;
};

struct Layering {
    std::span<const Copy> copies;
    float alpha;
};

constexpr Copy kOne[] = {{false, false}};
constexpr Copy kAcross[] = {{false, false}, {true, false}};
constexpr Copy kDown[] = {{false, false}, {false, true}};
constexpr Copy kFour[] = {{false, false}, {true, false}, {false, true}, {true, true}};

// More copies get a fainter ink, from 26/255 for one down to 15/255 for four. Values 0 to 4 share
// the single copy, so five seeds in eight are not layered.
Layering layering_of(unsigned value) {
    switch (value) {
        case 5: return {kAcross, 20.0f / 255.0f};
        case 6: return {kDown, 20.0f / 255.0f};
        case 7: return {kFour, 15.0f / 255.0f};
        default: return {kOne, 26.0f / 255.0f};
    }
}

float stroke_width(Stroke s, float us) {
    switch (s) {
        case Stroke::thin: return std::max(0.018f * us, 1.5f);
        case Stroke::medium: return std::max(0.02f * us, 1.5f);
        case Stroke::thick: return std::max(0.05f * us, 1.5f);
        case Stroke::none: break;
    }
    return 0.0f;
}

}  // namespace

EmblemSeed decode_emblem_seed(std::uint64_t seed) {
    EmblemSeed s;
    s.motif = unsigned((seed >> 13) & 0xF);
    s.mirror_a = ((seed >> 33) & 1) != 0;
    s.mirror_b = ((seed >> 34) & 1) != 0;
    s.size_step = unsigned((seed >> 37) & 0x1F);
    s.layering = unsigned((seed >> 42) & 0x7);
    s.turn = unsigned((seed >> 55) & 0x1FF);
    return s;
}

void name_emblem_quads(std::uint64_t seed, float x, float y, float width, float height,
                       EmblemPaint& out) {
    // Reset first, so that a reused EmblemPaint reads as empty after the early return below; its
    // alpha and old quads stay as they were.
    out.count = 0;
    const float u = std::min(width, height);
    // Written as a negation so that a NaN u is turned away together with zero and negative ones.
    if (!(u > 0.0f)) return;
    const EmblemSeed fields = decode_emblem_seed(seed);
    // Steps 0 to 31 give 0.85 up to about 1.14; step 16 gives 1.0. The factor scales sizes and
    // strokes, while centres are placed with the unscaled u.
    const float s = 0.85f + (float(fields.size_step) / 32.0f) * 0.3f;
    const float us = u * s;
    // Steps of 15 degrees: a turn of 30 becomes index 6, which is 90 degrees.
    const float angle = never_turns(fields.motif)
                            ? 0.0f
                            : float(fields.turn % 24) * std::numbers::pi_v<float> / 12.0f;
    const float sin_a = std::sin(angle);
    const float cos_a = std::cos(angle);
    const Layering layering = layering_of(fields.layering);
    out.alpha = layering.alpha;

    for (const Copy& copy : layering.copies) {
        // When a and b are both true the part stands where the table puts it. The two flags are
        // read with opposite sense, so the first copy does so for mirror_a set and mirror_b clear.
        const bool a = fields.mirror_a != copy.first;
        const bool b = !(fields.mirror_b != copy.second);
        for (const Part& part : kMotifs[fields.motif]) {
            float px = a ? part.x : 1.0f - part.x;
            float py = b ? part.y : 1.0f - part.y;
            // Turns the centre about the middle of the square, after mirroring. The quad itself
            // stays axis-aligned, so only its place changes: a quarter turn moves (0.5, 0) to (1,
            // 0.5).
            if (angle != 0.0f) {
                const float dx = px - 0.5f, dy = py - 0.5f;
                px = 0.5f + cos_a * dx - sin_a * dy;
                py = 0.5f + sin_a * dx + cos_a * dy;
            }
            const float w = part.w * us;
            const float h = part.h * us;
            EmblemQuad q;
            q.width = w;
            q.height = h;
            q.x = x + px * u - w / 2.0f;
            q.y = y + py * u - h / 2.0f;
            switch (part.shape) {
                case Shape::disc:
                case Shape::ring: q.radius = w / 2.0f; break;
                case Shape::pill: q.radius = std::min(w, h) / 2.0f; break;
                case Shape::rounded_square: q.radius = part.corner * w; break;
            }
            q.border = stroke_width(part.stroke, us);
            // No bounds check here: the table sizes keep count within the array.
            out.quads[out.count++] = q;
        }
    }
}

}  // namespace zyv::panel_kit
