#!/usr/bin/env python3
"""Writes the pinyin table (a C++ source) from the Unihan readings file.

Usage: pinyin_table_gen.py Unihan_Readings.txt[.bz2] output.cpp

Each han character gets the first value of its kMandarin field, the most common
reading, with the tone marks taken off ("ü" and "ê" keep their own marks).
"""
import bz2
import sys
import unicodedata

# The code points the lookup answers for; others have no reading by design.
RANGES = [(0x3007, 0x9FFF), (0xE815, 0xE864), (0xFA18, 0xFA18),
          (0x20000, 0x2EBD9), (0x2F835, 0x32389)]
TONE_MARKS = {"\u0300", "\u0301", "\u0304", "\u030C"}


def in_ranges(cp):
    return any(lo <= cp <= hi for lo, hi in RANGES)


def plain(reading):
    decomposed = unicodedata.normalize("NFD", reading.lower())
    kept = "".join(ch for ch in decomposed if ch not in TONE_MARKS)
    return unicodedata.normalize("NFC", kept)


def main():
    source, target = sys.argv[1], sys.argv[2]
    opener = bz2.open if source.endswith(".bz2") else open
    readings = {}
    with opener(source, "rt", encoding="utf-8") as f:
        for line in f:
            if not line.startswith("U+"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or parts[1] != "kMandarin":
                continue
            cp = int(parts[0][2:], 16)
            if not in_ranges(cp):
                continue
            syllable = plain(parts[2].split()[0])
            if syllable:
                readings[cp] = syllable

    syllables = sorted(set(readings.values()))
    if len(syllables) >= 1 << 11 or max(readings) >= 1 << 21:
        sys.exit("pinyin table: packing limits exceeded")
    index = {s: i for i, s in enumerate(syllables)}
    offsets, blob = [], bytearray()
    for s in syllables:
        offsets.append(len(blob))
        blob += s.encode("utf-8")
    offsets.append(len(blob))

    out = []
    out.append("// Generated at build time from the Unihan readings; do not edit.\n")
    out.append('#include "romanize/pinyin_table.h"\n\n')
    out.append("namespace zyv::romanize::pinyin_table {\n\n")
    out.append("// Sorted by code point: code point << 11 | syllable number.\n")
    out.append("const std::uint32_t kEntries[] = {\n")
    packed = [(cp << 11) | index[readings[cp]] for cp in sorted(readings)]
    for i in range(0, len(packed), 8):
        out.append("    " + ", ".join(f"0x{v:08x}u" for v in packed[i:i + 8]) + ",\n")
    out.append("};\n")
    out.append(f"const std::size_t kEntryCount = {len(packed)};\n\n")
    out.append("const std::uint32_t kSyllableOffsets[] = {\n")
    for i in range(0, len(offsets), 12):
        out.append("    " + ", ".join(str(v) for v in offsets[i:i + 12]) + ",\n")
    out.append("};\n")
    out.append(f"const std::size_t kSyllableCount = {len(syllables)};\n\n")
    out.append("const char kSyllableText[] = {\n")
    for i in range(0, len(blob), 16):
        out.append("    " + ", ".join(f"'\\x{b:02x}'" for b in blob[i:i + 16]) + ",\n")
    out.append("}")
    out.append(";\n\n}  // namespace zyv::romanize::pinyin_table\n")
    with open(target, "w", encoding="utf-8") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
