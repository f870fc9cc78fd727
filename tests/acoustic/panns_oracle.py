#!/usr/bin/python3
"""The numpy side of the acoustic tests: writes synthetic CNN10 weights in
safetensors form and computes, in float64, what the C++ code must produce
from the same input: the resampled excerpt, its Slaney log-mel spectrogram
and the network's 512 outputs.

  panns_oracle.py weights OUT [--mel-off F] [--no-prefix] [--mel-shape R C] [--fc-bias B]
                             [--drop-from NAME]
  panns_oracle.py forward WEIGHTS IN.f32 RATE OUT_PREFIX
      writes OUT_PREFIX.resampled.f64, .logmel.f64, .embedding.f64 (raw little-endian)
"""
import json
import struct
import sys

import numpy as np

SR, N_FFT, HOP, N_MELS, F_MIN, F_MAX = 32000, 1024, 320, 64, 50.0, 14000.0
LOG_STEP = 0.06875177742094912
CHANNELS = [(1, 64), (64, 128), (128, 256), (256, 512)]


def hz_to_mel(f):
    return f / (200.0 / 3.0) if f < 1000.0 else 15.0 + np.log(f / 1000.0) / LOG_STEP


def mel_to_hz(m):
    return 1000.0 * np.exp((m - 15.0) * LOG_STEP) if m >= 15.0 else m * 200.0 / 3.0


def slaney_filterbank():
    freqs = np.arange(N_FFT // 2 + 1) * SR / N_FFT
    lo, hi = hz_to_mel(F_MIN), hz_to_mel(F_MAX)
    points = [mel_to_hz(lo + i * (hi - lo) / (N_MELS + 1)) for i in range(N_MELS + 2)]
    fb = np.zeros((N_MELS, freqs.size))
    for m in range(N_MELS):
        left, centre, right = points[m], points[m + 1], points[m + 2]
        lower = (freqs - left) / (centre - left)
        upper = (right - freqs) / (right - centre)
        fb[m] = np.maximum(0.0, np.minimum(lower, upper)) * 2.0 / (right - left)
    return fb


def write_safetensors(path, tensors):
    header, blobs, offset = {}, [], 0
    for name, array in tensors.items():
        data = np.ascontiguousarray(array, dtype="<f4").tobytes()
        header[name] = {"dtype": "F32", "shape": list(array.shape),
                        "data_offsets": [offset, offset + len(data)]}
        blobs.append(data)
        offset += len(data)
    text = json.dumps(header).encode()
    with open(path, "wb") as f:
        f.write(struct.pack("<Q", len(text)))
        f.write(text)
        for blob in blobs:
            f.write(blob)


def read_safetensors(path):
    with open(path, "rb") as f:
        raw = f.read()
    (length,) = struct.unpack("<Q", raw[:8])
    header = json.loads(raw[8:8 + length])
    base, out = 8 + length, {}
    for name, entry in header.items():
        begin, end = entry["data_offsets"]
        out[name] = np.frombuffer(raw[base + begin:base + end], dtype="<f4").astype(
            np.float64).reshape(entry["shape"])
    return out


def make_weights(args):
    out, mel_off, prefix, mel_shape, fc_bias, drop_from = args[0], 0.0, "backbone.", None, None, None
    i = 1
    while i < len(args):
        if args[i] == "--mel-off":
            mel_off, i = float(args[i + 1]), i + 2
        elif args[i] == "--no-prefix":
            prefix, i = "", i + 1
        elif args[i] == "--mel-shape":
            mel_shape, i = (int(args[i + 1]), int(args[i + 2])), i + 3
        elif args[i] == "--fc-bias":
            fc_bias, i = float(args[i + 1]), i + 2
        elif args[i] == "--drop-from":
            drop_from, i = args[i + 1], i + 2
        else:
            raise SystemExit("unknown option " + args[i])
    rng = np.random.default_rng(20240601)
    mel_w = slaney_filterbank().T.astype(np.float32)
    if mel_off:
        at = np.unravel_index(np.argmax(mel_w), mel_w.shape)
        mel_w[at] += np.float32(mel_off) * mel_w.max()
    if mel_shape:
        mel_w = rng.random(mel_shape).astype(np.float32)
    t = {prefix + "logmel_extractor.melW": mel_w}

    def bn(name, n, mean=0.0, var=1.0):
        t[name + ".weight"] = rng.uniform(0.5, 1.5, n)
        t[name + ".bias"] = rng.uniform(-0.1, 0.1, n)
        t[name + ".running_mean"] = mean + rng.normal(0, 0.1, n)
        t[name + ".running_var"] = var * rng.uniform(0.5, 1.5, n)

    bn(prefix + "bn0", N_MELS, mean=-40.0, var=400.0)
    for b, (cin, cout) in enumerate(CHANNELS, start=1):
        block = prefix + "conv_block%d" % b
        t[block + ".conv1.weight"] = rng.normal(0, np.sqrt(2.0 / (9 * cin)), (cout, cin, 3, 3))
        bn(block + ".bn1", cout)
        t[block + ".conv2.weight"] = rng.normal(0, np.sqrt(2.0 / (9 * cout)), (cout, cout, 3, 3))
        bn(block + ".bn2", cout)
    t[prefix + "fc1.weight"] = rng.normal(0, np.sqrt(1.0 / 512), (512, 512))
    t[prefix + "fc1.bias"] = (np.full(512, fc_bias) if fc_bias is not None
                              else rng.uniform(0.0, 0.1, 512))
    t["unused.extra"] = np.zeros(3)  # tensors of other names are ignored
    if drop_from:
        names = list(t)
        for name in names[names.index(drop_from):]:
            del t[name]
    write_safetensors(out, t)


def resample(x, from_rate, to_rate):
    ratio = to_rate / from_rate
    cutoff = min(ratio, 1.0)
    half = int(np.ceil(16.0 / cutoff))
    n, count = x.size, int(np.floor(x.size * ratio))
    out = np.zeros(count)
    for i in range(count):
        t = i / ratio
        j = np.arange(int(np.ceil(t - half)), int(np.floor(t + half)) + 1)
        d = j - t
        arg = cutoff * d
        sinc = np.where(np.abs(arg) < 1e-12, cutoff,
                        cutoff * np.sin(np.pi * arg) / np.where(arg == 0, 1, np.pi * arg))
        theta = (d / half + 1.0) * np.pi
        win = 0.42 - 0.5 * np.cos(theta) + 0.08 * np.cos(2 * theta)
        inside = (j >= 0) & (j < n)
        w = (win * sinc)[inside]
        s = w.sum()
        out[i] = (x[j[inside]] * w).sum() / s if abs(s) > 1e-12 else 0.0
    return out


def log_mel(x, fb):
    padded = np.pad(x, N_FFT // 2, mode="reflect")
    frames = x.size // HOP + 1
    window = 0.5 - 0.5 * np.cos(2 * np.pi * np.arange(N_FFT) / N_FFT)
    spec = np.stack([np.abs(np.fft.rfft(padded[t * HOP:t * HOP + N_FFT] * window)) ** 2
                     for t in range(frames)])
    return 10.0 * np.log10(np.maximum(spec @ fb.T, 1e-10))


def batch_norm(x, w, prefix, axis):
    shape = [1] * x.ndim
    shape[axis] = -1
    g = lambda leaf: w[prefix + "." + leaf].reshape(shape)
    return (x - g("running_mean")) / np.sqrt(g("running_var") + 1e-5) * g("weight") + g("bias")


def conv3x3(x, weight):
    cin, rows, width = x.shape
    padded = np.pad(x, ((0, 0), (1, 1), (1, 1)))
    out = np.zeros((weight.shape[0], rows, width))
    for dt in range(3):
        for df in range(3):
            out += np.einsum("oc,ctf->otf", weight[:, :, dt, df],
                             padded[:, dt:dt + rows, df:df + width])
    return out


def forward(w, mel):
    x = batch_norm(mel[None, :, :], w, "backbone.bn0", 2)  # (1, T, 64): bands normalised
    for b in range(1, 5):
        block = "backbone.conv_block%d" % b
        x = np.maximum(0, batch_norm(conv3x3(x, w[block + ".conv1.weight"]), w, block + ".bn1", 0))
        x = np.maximum(0, batch_norm(conv3x3(x, w[block + ".conv2.weight"]), w, block + ".bn2", 0))
        c, rows, width = x.shape
        r2, w2 = rows // 2, width // 2
        x = x[:, :2 * r2, :2 * w2].reshape(c, r2, 2, w2, 2).mean(axis=(2, 4))
    x = x.mean(axis=2)
    x = x.max(axis=1) + x.mean(axis=1)
    return np.maximum(0, w["backbone.fc1.weight"] @ x + w["backbone.fc1.bias"])


def main():
    if sys.argv[1] == "weights":
        make_weights(sys.argv[2:])
        return
    weights_path, input_path, rate, prefix = sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
    x = np.fromfile(input_path, dtype="<f4").astype(np.float64)
    w = read_safetensors(weights_path)
    resampled = resample(x, rate, SR)
    mel = log_mel(resampled, w["backbone.logmel_extractor.melW"].T)
    resampled.astype("<f8").tofile(prefix + ".resampled.f64")
    mel.astype("<f8").tofile(prefix + ".logmel.f64")
    forward(w, mel).astype("<f8").tofile(prefix + ".embedding.f64")


if __name__ == "__main__":
    main()
