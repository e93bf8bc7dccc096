#!/usr/bin/env python3
"""Bakes a sound effect from a recipe: layers of sox synthesis, mixed, levelled, encoded as Ogg.

A recipe is a text file of lines; '#' starts a comment.

    level -6                                      peak of the finished sound, dBFS (default -3)
    layer 0     synth 0.12 sine 900:300 fade q 0 0.12 0.1
    layer 0.02  synth 0.3 pinknoise lowpass 2k fade 0 0.3 0.28 gain -4
    master      reverb 30 50 60

Each `layer START STEPS` makes one mono track that begins START seconds into the sound; its
steps are a sox effect chain that begins with `synth`. The layers are added together, the
optional `master` steps run over the mix, and the result is scaled so that its peak sits at
`level`. docs/content-pipeline.md lists the steps a recipe may use.

    sound.py --work DIR SOURCE.sound OUTPUT.ogg
"""

import argparse
import os

import audio
import bakelib

# sox effects that a recipe may use; all of them shape sound and none of them reads or writes files.
ALLOWED_STEPS = {
    "allpass", "band", "bandpass", "bandreject", "bass", "bend", "chorus", "compand", "contrast",
    "dcshift", "delay", "echo", "echos", "equalizer", "fade", "flanger", "gain", "highpass", "lowpass",
    "overdrive", "pad", "phaser", "pitch", "repeat", "reverb", "reverse", "sinc", "speed", "stretch",
    "synth", "tempo", "treble", "tremolo", "trim", "vol",
}
# Every effect name that sox 14.4 knows: sox starts a new effect at any of these words.
SOX_EFFECTS = ALLOWED_STEPS | {
    "biquad", "channels", "deemph", "divide", "downsample", "dither", "earwax", "fir", "firfit", "hilbert",
    "input", "ladspa", "loudness", "mcompand", "noiseprof", "noisered", "norm", "oops", "output", "rate",
    "remix", "riaa", "silence", "spectrogram", "splice", "stat", "stats", "swap", "upsample", "vad",
    "newfile", "restart",
}
END_FADE_SECONDS = 0.01  # every sound ends on a short fade, so that no cut clicks


class Recipe:
    def __init__(self):
        self.level = -3.0
        self.layers = []  # (start seconds, steps)
        self.master = []


def check_steps(steps, where):
    if not steps:
        raise bakelib.BakeError(f"{where}: no steps")
    if steps[0] not in ALLOWED_STEPS:
        raise bakelib.BakeError(f"{where}: '{steps[0]}' is not a recipe step")
    for token in steps:
        if token in SOX_EFFECTS and token not in ALLOWED_STEPS:
            raise bakelib.BakeError(f"{where}: step '{token}' is not allowed in a recipe")
        if token.startswith("--"):
            raise bakelib.BakeError(f"{where}: '{token}' is not a step or a value")


def parse_recipe(path):
    try:
        with open(path, encoding="utf-8") as source:
            lines = source.read().splitlines()
    except OSError as error:
        raise bakelib.BakeError(f"{path}: {error}") from error
    recipe = Recipe()
    seen_level = seen_master = False
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        keyword, rest = words[0], words[1:]
        if keyword == "level":
            if seen_level or len(rest) != 1:
                raise bakelib.BakeError(f"{where}: write 'level DB' once")
            try:
                recipe.level = float(rest[0])
            except ValueError as error:
                raise bakelib.BakeError(f"{where}: level '{rest[0]}' is not a number") from error
            if not -60 <= recipe.level <= -0.5:
                raise bakelib.BakeError(f"{where}: level must lie between -60 and -0.5 dBFS")
            seen_level = True
        elif keyword == "layer":
            if not rest:
                raise bakelib.BakeError(f"{where}: write 'layer START synth ...'")
            try:
                start = float(rest[0])
            except ValueError as error:
                raise bakelib.BakeError(f"{where}: layer start '{rest[0]}' is not a number of seconds") from error
            if start < 0:
                raise bakelib.BakeError(f"{where}: layer start is negative")
            steps = rest[1:]
            check_steps(steps, where)
            if steps[0] != "synth":
                raise bakelib.BakeError(f"{where}: a layer's first step is 'synth'")
            recipe.layers.append((start, steps))
        elif keyword == "master":
            if seen_master:
                raise bakelib.BakeError(f"{where}: only one 'master' line")
            check_steps(rest, where)
            recipe.master = rest
            seen_master = True
        else:
            raise bakelib.BakeError(f"{where}: unknown line '{keyword}'; use level, layer or master")
    if not recipe.layers:
        raise bakelib.BakeError(f"{path}: a recipe needs at least one layer")
    return recipe


def bake_sound(source, output, work):
    recipe = parse_recipe(source)
    os.makedirs(work, exist_ok=True)
    layer_files = []
    for index, (start, steps) in enumerate(recipe.layers):
        layer = os.path.join(work, f"layer{index}.wav")
        delay = ["pad", f"{start:g}"] if start > 0 else []
        bakelib.run_tool(["sox", "-n", "-r", str(audio.RATE), "-c", "1"] + audio.float_wav(layer) + steps + delay,
                         f"{source}: layer {index + 1}")
        layer_files.append(layer)
    mixed = os.path.join(work, "mixed.wav")
    if len(layer_files) == 1:
        os.replace(layer_files[0], mixed)
    else:
        command = ["sox", "--combine", "mix"]
        for layer in layer_files:
            command += ["-v", "1", layer]
        bakelib.run_tool(command + audio.float_wav(mixed), source)
    if recipe.master:
        mastered = os.path.join(work, "mastered.wav")
        bakelib.run_tool(["sox", mixed] + audio.float_wav(mastered) + recipe.master, f"{source}: master")
        mixed = mastered
    finished = os.path.join(work, "finished.wav")
    length = audio.sample_count(mixed, source)
    fade_samples = min(round(END_FADE_SECONDS * audio.RATE), length // 2)
    fade = ["fade", "0", f"{length}s", f"{fade_samples}s"]
    bakelib.run_tool(["sox", mixed] + audio.float_wav(finished) + fade + ["gain", "-n", f"{recipe.level:g}"], source)
    audio.encode_ogg(finished, output, source)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", required=True, help="folder for intermediate files")
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args(argv)
    bake_sound(args.source, args.output, args.work)


if __name__ == "__main__":
    bakelib.main_guard(main)
