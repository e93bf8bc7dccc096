#!/usr/bin/env python3
"""Measures the baked sound: length, peak and RMS of every Ogg, and the seam of every music loop.

Prints one line per file. With --check it fails when a peak reaches 0 dBFS, when the music tracks
lie more than --spread dB of RMS apart, when a track is shorter than --min-music seconds, or when
a loop's seam jumps (the step from its last sample to its first is much larger than the steps
around it, which is heard as a click).

    measure.py [--check] ASSETS_DIR
"""

import argparse
import array
import os
import sys

import audio
import bakelib

SEAM_WINDOW = 64  # samples on each side of the loop point that the seam is compared with
SEAM_FACTOR = 4.0  # a seam step this many times the largest step around it is a click


def samples_of(path, start, count, what):
    """Decodes count stereo frames from start as 16-bit integers, interleaved."""
    raw = bakelib.run_tool_bytes(
        ["sox", path, "-t", "raw", "-e", "signed-integer", "-b", "16", "-c", "2", "-", "trim", f"{start}s", f"{count}s"], what)
    values = array.array("h")
    values.frombytes(raw[: len(raw) // 2 * 2])
    if sys.byteorder == "big":
        values.byteswap()
    return values


def seam_ratio(path, frames, what):
    """The step across the loop point relative to the largest step near it, per channel."""
    tail = samples_of(path, frames - SEAM_WINDOW, SEAM_WINDOW, what)
    head = samples_of(path, 0, SEAM_WINDOW, what)
    worst = 0.0
    for channel in (0, 1):
        joined = list(tail[channel::2]) + list(head[channel::2])
        steps = [abs(b - a) for a, b in zip(joined, joined[1:])]
        seam = steps[SEAM_WINDOW - 1]
        around = max(steps[: SEAM_WINDOW - 1] + steps[SEAM_WINDOW:]) or 1
        worst = max(worst, seam / around)
    return worst


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="exit non-zero when a limit is broken")
    parser.add_argument("--spread", type=float, default=2.0, help="largest RMS difference between tracks, dB")
    parser.add_argument("--min-music", type=float, default=45.0, help="shortest track, seconds")
    parser.add_argument("assets")
    args = parser.parse_args(argv)

    faults = []
    music_rms = {}
    for kind in ("music", "sounds"):
        folder = os.path.join(args.assets, kind)
        files = []
        for base, _, names in os.walk(folder):
            files += [os.path.join(base, name) for name in names if name.endswith(".ogg")]
        for path in sorted(files):
            name = os.path.relpath(path, args.assets)
            stats = audio.sox_stats(path, name)
            line = (f"{name:40s} {stats['Length s']:7.2f} s  peak {stats['Pk lev dB']:6.1f} dBFS  "
                    f"RMS {stats['RMS lev dB']:6.1f} dBFS")
            if stats["Pk lev dB"] >= -0.1:
                faults.append(f"{name} peaks at {stats['Pk lev dB']} dBFS")
            if kind == "music":
                music_rms[name] = stats["RMS lev dB"]
                ratio = seam_ratio(path, stats["samples"], name)
                line += f"  seam {ratio:4.2f}"
                if ratio > SEAM_FACTOR:
                    faults.append(f"{name} jumps at its loop point ({ratio:.1f} times the steps around it)")
                if stats["Length s"] < args.min_music:
                    faults.append(f"{name} lasts {stats['Length s']:.1f} s, less than {args.min_music:g} s")
            print(line)
    if len(music_rms) > 1:
        spread = max(music_rms.values()) - min(music_rms.values())
        print(f"music RMS spread {spread:.1f} dB")
        if spread > args.spread:
            faults.append(f"music RMS levels differ by {spread:.1f} dB")
    for fault in faults:
        print(f"fault: {fault}")
    if args.check and faults:
        raise bakelib.BakeError(f"{len(faults)} sound fault(s)")
    if args.check and not music_rms:
        raise bakelib.BakeError(f"no music found in {args.assets}")


if __name__ == "__main__":
    bakelib.main_guard(main)
