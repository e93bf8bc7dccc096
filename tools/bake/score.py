#!/usr/bin/env python3
"""Bakes a music track: ABC score -> MIDI (abc2midi) -> WAV (fluidsynth) -> loop -> level -> Ogg.

The score must hold one tune made of whole bars in one metre. Its loop is exactly those bars:
the synthesiser renders one pass with a tail, and the tail (release and reverb ringing past the
last bar line) is folded back onto the start, which is what a listener hears when the track
plays again. The Ogg therefore loops on the bar with nothing cut, and carries LOOPSTART=0 and
LOOPLENGTH=<samples> comments for players that honour them.

Every track is brought to the same RMS level; peaks above the ceiling are held down by a
limiter that runs over the loop as it wraps, so its start matches its end.

    score.py --soundfont SF --work DIR [--rms DB] [--ceiling DB] SOURCE.abc OUTPUT.ogg
"""

import argparse
import os
import struct

import audio
import bakelib

TAIL_SECONDS = 6.0  # rendered past the last bar line, for release and reverb
LIMITER_LEAD_SECONDS = 2.0  # how much of the loop's end the limiter hears before the start
LEVEL_PASSES = 4  # limiting and levelling again, at most this many times
LEVEL_TOLERANCE_DB = 0.1  # how far a limited loop may stay from the RMS target


class Midi:
    """What the loop needs from a MIDI file: timing, metre, and where each track ends."""

    def __init__(self, data, where):
        if data[:4] != b"MThd":
            raise bakelib.BakeError(f"{where}: not a MIDI file")
        _, self.track_count, self.division = struct.unpack(">HHH", data[8:14])
        if self.division & 0x8000:
            raise bakelib.BakeError(f"{where}: SMPTE time division is not supported")
        self.data = data
        self.tempos = []  # (tick, microseconds per quarter note)
        self.metres = set()  # (numerator, denominator)
        self.end_tick = 0
        self.notes = 0
        position = 8 + struct.unpack(">I", data[4:8])[0]
        for _ in range(self.track_count):
            if data[position : position + 4] != b"MTrk":
                raise bakelib.BakeError(f"{where}: damaged MIDI track")
            length = struct.unpack(">I", data[position + 4 : position + 8])[0]
            self._read_track(data[position + 8 : position + 8 + length], where)
            position += 8 + length
        self.tempos.sort()
        if not self.tempos or self.tempos[0][0] > 0:
            self.tempos.insert(0, (0, 500000))

    @staticmethod
    def _variable(data, index):
        value = 0
        while True:
            byte = data[index]
            index += 1
            value = (value << 7) | (byte & 0x7F)
            if byte < 0x80:
                return value, index

    def _read_track(self, track, where):
        index, tick, status = 0, 0, None
        sizes = {0x80: 2, 0x90: 2, 0xA0: 2, 0xB0: 2, 0xC0: 1, 0xD0: 1, 0xE0: 2}
        while index < len(track):
            delta, index = self._variable(track, index)
            tick += delta
            byte = track[index]
            if byte == 0xFF:
                kind = track[index + 1]
                length, index = self._variable(track, index + 2)
                body = track[index : index + length]
                index += length
                if kind == 0x51:
                    self.tempos.append((tick, int.from_bytes(body, "big")))
                elif kind == 0x58:
                    self.metres.add((body[0], 2 ** body[1]))
                elif kind == 0x2F:
                    self.end_tick = max(self.end_tick, tick)
                    return
                continue
            if byte in (0xF0, 0xF7):
                length, index = self._variable(track, index + 1)
                index += length
                continue
            if byte & 0x80:
                status = byte
                index += 1
            if status is None:
                raise bakelib.BakeError(f"{where}: MIDI data without a status byte")
            if status & 0xF0 == 0x90 and track[index + 1] > 0:
                self.notes += 1
            index += sizes[status & 0xF0]
        self.end_tick = max(self.end_tick, tick)

    def seconds(self, tick):
        """Time of a tick in seconds, following the tempo map."""
        total, last_tick, last_tempo = 0.0, 0, self.tempos[0][1]
        for change_tick, tempo in self.tempos:
            if change_tick >= tick:
                break
            total += (change_tick - last_tick) * last_tempo / (1e6 * self.division)
            last_tick, last_tempo = change_tick, tempo
        return total + (tick - last_tick) * last_tempo / (1e6 * self.division)

    def loop_ticks(self, where):
        """The length of the tune in ticks, as whole bars."""
        if self.notes == 0:
            raise bakelib.BakeError(f"{where}: the score plays no note")
        if len(self.metres) > 1:
            raise bakelib.BakeError(f"{where}: the tune changes metre; a loop needs one metre")
        numerator, denominator = next(iter(self.metres)) if self.metres else (4, 4)
        bar = self.division * 4 * numerator // denominator
        bars = round(self.end_tick / bar)
        # abc2midi ends each track a few ticks after the last bar line.
        if bars == 0 or abs(self.end_tick - bars * bar) > bar // 4:
            raise bakelib.BakeError(f"{where}: the tune does not end on a bar line")
        return bars * bar, bars

    def with_tail(self, end_tick, tail_seconds):
        """The same MIDI with one more track that only ends tail_seconds after end_tick."""
        tempo = self.tempos[-1][1]
        tail = end_tick + round(tail_seconds * 1e6 / tempo * self.division)
        delta = bytearray()
        value = tail
        delta.append(value & 0x7F)
        value >>= 7
        while value:
            delta.insert(0, 0x80 | (value & 0x7F))
            value >>= 7
        body = bytes(delta) + b"\xff\x2f\x00"
        header = self.data[:10] + struct.pack(">H", self.track_count + 1) + self.data[12:]
        return header + b"MTrk" + struct.pack(">I", len(body)) + body


def fold_loop(rendered, looped, loop_samples, work, where):
    """Sums the rendering's segments of loop_samples each onto the first: the loop as heard on repeat."""
    total = audio.sample_count(rendered, where)
    segments = []
    start = 0
    while start < total:
        segment = os.path.join(work, f"segment{len(segments)}.wav")
        bakelib.run_tool(["sox", rendered] + audio.float_wav(segment) + ["trim", f"{start}s", f"{loop_samples}s"], where)
        segments.append(segment)
        start += loop_samples
    if len(segments) == 1:
        bakelib.run_tool(["sox", segments[0]] + audio.float_wav(looped) + ["pad", "0", f"{loop_samples - total}s"], where)
        return
    command = ["sox", "--combine", "mix"]
    for segment in segments:
        command += ["-v", "1", segment]
    bakelib.run_tool(command + audio.float_wav(looped), where)


def level_loop(looped, leveled, loop_samples, rms_target, ceiling, work, where):
    """Brings the loop to the RMS target; a limiter keeps peaks under the ceiling.

    Limiting takes some of the level with the peaks, so a limited loop is levelled again with the
    shortfall added to its gain until it meets the target (or the passes run out).
    """
    stats = audio.sox_stats(looped, where)
    gain = rms_target - stats["RMS lev dB"]
    if stats["Pk lev dB"] + gain <= ceiling:
        bakelib.run_tool(["sox", looped] + audio.float_wav(leveled) + ["gain", f"{gain:.3f}"], where)
        return
    # The limiter hears the end of the loop first, so its state at the start is the state on repeat.
    lead = min(loop_samples, round(LIMITER_LEAD_SECONDS * audio.RATE))
    lead_file = os.path.join(work, "lead.wav")
    wrapped = os.path.join(work, "wrapped.wav")
    bakelib.run_tool(["sox", looped] + audio.float_wav(lead_file) + ["trim", f"{loop_samples - lead}s"], where)
    bakelib.run_tool(["sox", lead_file, looped] + audio.float_wav(wrapped), where)
    knee = ceiling - 6
    limiter = ["compand", "0.002,0.25", f"3:-90,-90,{knee},{knee},0,{ceiling - 0.3}", "0", "-90", "0.002"]
    for _ in range(LEVEL_PASSES):
        bakelib.run_tool(
            ["sox", wrapped] + audio.float_wav(leveled) + ["gain", f"{gain:.3f}"] + limiter
            + ["trim", f"{lead}s", f"{loop_samples}s"],
            where,
        )
        stats = audio.sox_stats(leveled, where)
        if stats["Pk lev dB"] > ceiling:
            safe = os.path.join(work, "safe.wav")
            bakelib.run_tool(["sox", leveled] + audio.float_wav(safe) + ["gain", f"{ceiling - stats['Pk lev dB']:.3f}"],
                             where)
            os.replace(safe, leveled)
            stats = audio.sox_stats(leveled, where)
        shortfall = rms_target - stats["RMS lev dB"]
        if abs(shortfall) <= LEVEL_TOLERANCE_DB:
            return
        gain += shortfall


def bake_score(source, output, soundfont, work, rms_target, ceiling):
    os.makedirs(work, exist_ok=True)
    if not os.path.isfile(soundfont):
        raise bakelib.BakeError(f"{source}: sound font {soundfont} is missing (package fluidr3mono-gm-soundfont)")
    midi_path = os.path.join(work, "score.mid")
    log = bakelib.run_tool(["abc2midi", source, "-o", midi_path], source)
    problems = [line for line in log.splitlines() if line.startswith(("Error", "Warning"))]
    if problems:
        raise bakelib.BakeError(f"{source}: abc2midi: " + "; ".join(problems))
    with open(midi_path, "rb") as midi_file:
        midi = Midi(midi_file.read(), source)
    loop_ticks, _ = midi.loop_ticks(source)
    loop_samples = round(midi.seconds(loop_ticks) * audio.RATE)
    tailed_path = os.path.join(work, "tailed.mid")
    bakelib.write_atomic(tailed_path, midi.with_tail(loop_ticks, TAIL_SECONDS))

    rendered = os.path.join(work, "rendered.wav")
    bakelib.run_tool(
        ["fluidsynth", "-n", "-i", "-q", "-r", str(audio.RATE), "-g", "0.5", "-O", "float", "-T", "wav", "-F", rendered,
         soundfont, tailed_path],
        source,
    )
    looped = os.path.join(work, "looped.wav")
    fold_loop(rendered, looped, loop_samples, work, source)
    leveled = os.path.join(work, "leveled.wav")
    level_loop(looped, leveled, loop_samples, rms_target, ceiling, work, source)
    audio.encode_ogg(leveled, output, source, comments=("LOOPSTART=0", f"LOOPLENGTH={loop_samples}"))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--soundfont", required=True, help="General MIDI sound font")
    parser.add_argument("--work", required=True, help="folder for intermediate files")
    parser.add_argument("--rms", type=float, default=-18.0, help="RMS level of the track in dBFS")
    parser.add_argument("--ceiling", type=float, default=-1.5, help="highest peak in dBFS before encoding")
    parser.add_argument("source")
    parser.add_argument("output")
    args = parser.parse_args(argv)
    bake_score(args.source, args.output, args.soundfont, args.work, args.rms, args.ceiling)


if __name__ == "__main__":
    bakelib.main_guard(main)
