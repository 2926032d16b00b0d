#!/usr/bin/env python3
"""Synthesises the music and the sound effects into assets/resources/Sound. Needs ffmpeg.

A sound is a list of mono samples. Noise is seeded, so every run writes the same files.
"""

import array
import functools
import math
import random
import subprocess
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets/resources/Sound"
RATE = 44100

# An instrument is its partials: (multiple of the pitch, level, seconds to fall by 1/e).
MUSIC_BOX = ((1, 1.0, 0.55), (2, 0.22, 0.30), (3, 0.06, 0.16), (5.4, 0.035, 0.05))
MARIMBA = ((1, 1.0, 0.24), (4, 0.16, 0.05), (9.2, 0.025, 0.015))
BASS = ((1, 1.0, 0.45), (2, 0.45, 0.30), (3, 0.16, 0.18))
CHIME = ((1, 1.0, 0.11), (2.76, 0.12, 0.04))

BEAT = 0.6
BEATS_PER_BAR = 4

# A bar is the chords of its two halves and the melody in eighth notes, where "-" holds.
TUNE = (
    ("C  C ", "E5 -  G5 -  C6 -  G5 E5"),
    ("F  C ", "F5 G5 A5 -  G5 -  -  - "),
    ("Dm Am", "F5 -  A5 F5 E5 -  C5 - "),
    ("Dm G ", "D5 E5 F5 E5 D5 -  -  - "),
    ("C  C ", "E5 -  G5 -  C6 -  G5 E5"),
    ("F  C ", "F5 A5 C6 A5 G5 -  -  E5"),
    ("Dm G ", "F5 -  A5 F5 D5 -  B4 D5"),
    ("C  C ", "C5 -  -  -  -  -  E5 G5"),
    ("F  F ", "A5 -  -  G5 A5 -  C6 - "),
    ("Em Am", "B5 -  G5 -  E5 -  -  - "),
    ("Dm G ", "F5 -  -  E5 D5 -  G5 F5"),
    ("C  C ", "E5 -  F5 -  G5 -  E5 G5"),
    ("F  F ", "A5 -  -  G5 A5 -  C6 - "),
    ("G  Am", "D6 -  B5 G5 C6 -  -  - "),
    ("Dm G ", "A5 -  F5 A5 G5 F5 E5 D5"),
    ("C  G ", "C5 -  -  -  -  -  G4 D5"),
)

# The bass note, then the notes the marimba picks from.
CHORDS = {
    "C": "C3 G3 C4 E4",
    "Dm": "D3 A3 D4 F4",
    "Em": "E3 B3 E4 G4",
    "F": "F2 A3 C4 F4",
    "G": "G2 G3 B3 D4",
    "Am": "A2 A3 C4 E4",
}


def sample_count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return (index / RATE for index in range(sample_count(seconds)))


def pitch(note):
    semitones_from_a4 = "C D EF G A B".index(note[0]) - 9 + 12 * (int(note[1]) - 4)
    return 440 * 2 ** (semitones_from_a4 / 12)


def faded(sound, attack=0.003, release=0.03):
    """Brings both ends to zero, so that neither clicks."""
    last = len(sound) - 1
    return [
        sample * min(1, index / (attack * RATE), (last - index) / (release * RATE))
        for index, sample in enumerate(sound)
    ]


def shaped(sound, envelope):
    """Scales by envelope(progress), where progress runs from 0 to 1."""
    return [sample * envelope(index / len(sound)) for index, sample in enumerate(sound)]


def swell(progress):
    return math.sin(math.pi * progress) ** 2


def decay(progress):
    return math.exp(-5 * progress)


def normalised(sound, peak_db=0):
    gain = 10 ** (peak_db / 20) / max(map(abs, sound))
    return [sample * gain for sample in sound]


def mix(seconds, parts):
    """Sums (start, level, sound) parts, cutting off whatever runs past the end."""
    total = [0.0] * sample_count(seconds)
    for start, level, sound in parts:
        for index, sample in zip(range(sample_count(start), len(total)), sound):
            total[index] += level * sample
    return total


def mix_loop(seconds, parts):
    """Like mix, but what runs past the end rings on at the start."""
    total = mix(2 * seconds, parts)
    length = sample_count(seconds)
    return [head + tail for head, tail in zip(total[:length], total[length:])]


@functools.cache
def strike(instrument, note):
    radians_per_second = math.tau * pitch(note)
    longest_fall = max(fall for _, _, fall in instrument)
    return faded([
        sum(level * math.exp(-t / fall) * math.sin(radians_per_second * multiple * t)
            for multiple, level, fall in instrument)
        for t in times(6 * longest_fall)
    ])


def glide(seconds, start_hz, end_hz):
    growth = math.log(end_hz / start_hz) / seconds
    return [math.sin(math.tau * start_hz * math.expm1(growth * t) / growth) for t in times(seconds)]


def bubble(seconds, start_hz, end_hz):
    return faded(shaped(glide(seconds, start_hz, end_hz), decay), release=0.01)


def band_pass(sound, start_hz, end_hz):
    """A state-variable filter whose centre slides from start_hz to end_hz; stable below 5 kHz."""
    low = band = 0.0
    result = []
    for index, sample in enumerate(sound):
        centre = start_hz + (end_hz - start_hz) * index / len(sound)
        step = 2 * math.sin(math.pi * centre / RATE)
        low += step * band
        band += step * (sample - low - 0.8 * band)
        result.append(band)
    return result


def hiss(seconds, start_hz, end_hz):
    source = random.Random(1)
    noise = [source.uniform(-1, 1) for _ in times(seconds)]
    return normalised(band_pass(band_pass(noise, start_hz, end_hz), start_hz, end_hz))


def run_of(instrument, notes, gap):
    return [(index * gap, 1, strike(instrument, note)) for index, note in enumerate(notes.split())]


def button():
    return bubble(0.12, 420, 1100)


def mover():
    return mix(0.06, [(0, 1, bubble(0.045, 1250, 1000)), (0, 0.3, bubble(0.02, 2600, 2400))])


def eraser():
    """Rubs to and fro, with a small squeak each way."""
    parts = []
    for index, (start_hz, end_hz) in enumerate(((600, 850), (800, 560), (620, 900))):
        parts.append((index * 0.13, 1, shaped(hiss(0.12, start_hz, end_hz), swell)))
        parts.append((index * 0.13, 0.3, shaped(glide(0.11, start_hz, end_hz), swell)))
    return mix(0.4, parts)


def gradient():
    """A slide whistle, rising through an octave with a fifth above it."""
    return shaped(mix(0.48, [(0, 1, glide(0.48, 392, 784)), (0, 0.3, glide(0.48, 588, 1176))]), swell)


def glitter():
    return mix(0.65, run_of(CHIME, "G6 C7 A6 E7 D7 G7", 0.055))


def crayon():
    """Four quick scribbles, fluttering like wax over the tooth of the paper."""
    def rough(progress):
        return swell(progress) * (0.6 + 0.4 * math.sin(math.tau * 9 * progress))

    sweeps = ((1400, 2100), (1900, 1300)) * 2
    return mix(0.36, [(index * 0.085, 1, shaped(hiss(0.09, *sweep), rough))
                      for index, sweep in enumerate(sweeps)])


def brush():
    """One wet swish that ends in a drip."""
    return mix(0.42, [(0, 1, shaped(hiss(0.36, 450, 1500), swell)), (0.28, 0.5, bubble(0.12, 700, 1400))])


def spray():
    """Two shakes of the can, then a puff."""
    rattle = bubble(0.04, 1900, 1750)
    puff = faded(hiss(0.36, 4200, 3400), attack=0.04, release=0.25)
    return mix(0.52, [(0, 0.6, rattle), (0.075, 0.5, rattle), (0.16, 1, puff)])


def bucket():
    """Glug, glug, glug."""
    return mix(0.48, [(index * 0.09, 1, bubble(0.2, hz, hz * 3)) for index, hz in enumerate((230, 290, 260, 370))])


def mandala():
    """A chord that opens out note by note."""
    return faded(mix(0.68, run_of(MUSIC_BOX, "C5 G5 D6 E6", 0.07)), release=0.42)


def melody(start, notes):
    for eighth, note in enumerate(notes.split()):
        if note != "-":
            yield start + eighth * BEAT / 2, 0.8 if eighth % 2 else 1, strike(MUSIC_BOX, note)


def accompaniment(start, chord):
    """Half a bar: the bass under a rocking broken chord."""
    bass, low, middle, high = CHORDS[chord].split()
    yield start, 0.6, strike(BASS, bass)
    for eighth, (note, level) in enumerate(((low, 0.3), (middle, 0.3), (high, 0.4), (middle, 0.26))):
        yield start + eighth * BEAT / 2, level, strike(MARIMBA, note)


def with_room(loop):
    """Adds faint echoes, which wrap round like the notes do."""
    echoes = ((0, 1), (0.043, 0.12), (0.101, 0.1), (0.173, 0.07), (BEAT / 2, 0.1), (BEAT, 0.05))
    return mix_loop(len(loop) / RATE, [(delay, level, loop) for delay, level in echoes])


def music():
    bar_seconds = BEATS_PER_BAR * BEAT
    parts = []
    for bar, (chords, notes) in enumerate(TUNE):
        parts += melody(bar * bar_seconds, notes)
        for half, chord in enumerate(chords.split()):
            parts += accompaniment((bar + half / 2) * bar_seconds, chord)
    return with_room(mix_loop(len(TUNE) * bar_seconds, parts))


def start_at_quiet_crossing(loop):
    """The codec is least exact at a file's ends, so they meet at a zero just before the first note."""
    lead = min(range(sample_count(0.03), sample_count(0.06)),
               key=lambda back: sum(map(abs, loop[-back - 4:-back + 4])))
    return loop[-lead:] + loop[:-lead]


def write(name, sound, peak_db):
    path = OUTPUT / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", "-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-",
         "-c:a", "libvorbis", "-q:a", "5", "-fflags", "+bitexact", "-flags", "+bitexact", path],
        input=array.array("f", normalised(sound, peak_db)).tobytes(), check=True)


# Name, recipe and peak in dBFS. Steady tones get a lower peak, as they seem louder.
EFFECTS = (
    ("02_button", button, -9),
    ("Common/mover", mover, -15),
    ("Tools/eraser", eraser, -10),
    ("Tools/gradient", gradient, -15),
    ("Tools/glitter", glitter, -14),
    ("Tools/crayon", crayon, -10),
    ("Tools/brush", brush, -10),
    ("Tools/spray", spray, -14),
    ("Tools/bucket", bucket, -10),
    ("Tools/mandala", mandala, -11),
)


def main():
    for name, recipe, peak_db in EFFECTS:
        write(name, faded(recipe()), peak_db)
    write("10_bgm", start_at_quiet_crossing(music()), -14)


if __name__ == "__main__":
    main()
