"""Audio helpers shared by the score and sound bakers: sox measurements, levels and Ogg encoding."""

import os
import re

import bakelib

RATE = 44100  # samples per second of every baked sound


def sox_stats(path, what):
    """Runs `sox PATH -n stats` and returns the overall column by label, plus 'samples'."""
    text = bakelib.run_tool(["sox", path, "-n", "stats"], what)
    values = {}
    for line in text.splitlines():
        match = re.match(r"^(\S.*?)\s{2,}(-?[\d.]+|-?inf)", line)
        if match:
            number = match.group(2)
            values[match.group(1).strip()] = float("-inf") if number.endswith("inf") else float(number)
    for label in ("Pk lev dB", "RMS lev dB", "Length s"):
        if label not in values:
            raise bakelib.BakeError(f"{what}: sox stats printed no '{label}'")
    values["samples"] = sample_count(path, what)
    return values


def sample_count(path, what):
    text = bakelib.run_tool(["soxi", "-s", path], what).strip()
    try:
        return int(text.splitlines()[0])
    except (ValueError, IndexError) as error:
        raise bakelib.BakeError(f"{what}: soxi printed '{text}' for the sample count") from error


def float_wav(path):
    """Output options for a 32-bit float WAV, which keeps headroom between steps."""
    return ["-e", "floating-point", "-b", "32", path]


def encode_ogg(wav, output, what, comments=(), quality=5):
    """Encodes a WAV as Ogg Vorbis, then checks that the Ogg keeps the length and does not clip."""
    temporary = output + ".part.ogg"
    bakelib.make_dirs_for(output)
    command = ["oggenc", "--quiet", "--quality", str(quality), "--output", temporary]
    for comment in comments:
        command += ["--comment", comment]
    bakelib.run_tool(command + [wav], what)
    expected = sample_count(wav, what)
    stats = sox_stats(temporary, what)
    if stats["samples"] != expected:
        raise bakelib.BakeError(f"{what}: the Ogg holds {stats['samples']} samples instead of {expected}")
    if stats["Pk lev dB"] >= -0.1:
        raise bakelib.BakeError(f"{what}: the Ogg peaks at {stats['Pk lev dB']} dBFS and would clip")
    os.replace(temporary, output)
    return stats
