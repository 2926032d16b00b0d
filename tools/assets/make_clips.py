#!/usr/bin/env python3
"""Draws the intro and title clips into assets/resources. Needs rsvg-convert, ffmpeg and NanumSquareRound.

A clip is a function from a time in seconds to SVG. It draws on a stage whose shorter side is
720 units and whose origin is the middle of the picture.
"""

import copy
import math
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

RESOURCES = Path(__file__).resolve().parents[2] / "assets/resources"
FPS = 30
SECONDS = 2

INK, CREAM, WHITE = "#3B2A4A", "#FFF8EC", "#FFFFFF"
BERRY, SUN, SKY, LEAF, GRAPE = "#F0457A", "#FFC83D", "#7ADEFF", "#4CC38A", "#8A63E8"
ORANGE, BLUE, PINK = "#FF8C42", "#3FA9FF", "#FF8FB1"

ElementTree.register_namespace("", "http://www.w3.org/2000/svg")
POMBERRY = ElementTree.parse(RESOURCES / "Art/pomberry.svg").getroot()
POMBERRY_FEET = (380, 730)
POMBERRY_SHOULDER = (200, 30)


@dataclass(frozen=True)
class Stage:
    pixel_width: int
    pixel_height: int

    @property
    def width(self):
        return 720 * max(1, self.pixel_width / self.pixel_height)

    @property
    def height(self):
        return 720 * max(1, self.pixel_height / self.pixel_width)


def progress(t, start, end):
    return min(1, max(0, (t - start) / (end - start)))


def smooth(p):
    return p * p * (3 - 2 * p)


def overshoot(p):
    return 1 + 2.9 * (p - 1) ** 3 + 1.9 * (p - 1) ** 2


def arch(p):
    return 4 * p * (1 - p)


def placed(content, x, y, scale=1, angle=0):
    if scale < 0.01:
        return ""
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({scale})">{content}</g>'


def around(content, count):
    return "".join(placed(content, 0, 0, angle=360 * index / count) for index in range(count))


def path(outline, fill="none", extra=""):
    return f'<path d="{outline}" fill="{fill}" {extra}/>'


def ellipse(x, y, radius_x, radius_y, fill, extra=""):
    return f'<ellipse cx="{x}" cy="{y}" rx="{radius_x}" ry="{radius_y}" fill="{fill}" {extra}/>'


def circle(x, y, radius, fill, extra=""):
    return ellipse(x, y, radius, radius, fill, extra)


def backdrop(fill):
    return path("M-1000-1000H1000V1000H-1000Z", fill)


def sparkle(fill):
    return path("M0-30Q5-5 30 0Q5 5 0 30Q-5 5-30 0Q-5-5 0-30Z", fill,
                f'stroke="{fill}" stroke-width="5" stroke-linejoin="round"')


def sparkles(t, start, spots):
    """Each (x, y, scale, fill) spot spins open a moment after the one before."""
    drawn = ""
    for index, (x, y, scale, fill) in enumerate(spots):
        p = progress(t - index * 0.05, start, start + 0.35)
        drawn += placed(sparkle(fill), x, y, scale * overshoot(p), 90 * smooth(p))
    return drawn


def pomberry(wave, stretch=1):
    """Stands on the origin, about 680 tall, and waves twice as `wave` runs from 0 to 1."""
    figure = copy.deepcopy(POMBERRY)
    swing = -24 * math.sin(2 * math.tau * wave) * math.sqrt(arch(wave))
    shoulder_x, shoulder_y = POMBERRY_SHOULDER
    figure.find(".//*[@id='waving-arm']").set("transform", f"rotate({swing} {shoulder_x} {shoulder_y})")
    figure.find(".//*[@id='wave-lines']").set("display", "none")
    shapes = "".join(ElementTree.tostring(child, encoding="unicode") for child in figure)
    feet_x, feet_y = POMBERRY_FEET
    return f'<g transform="scale({stretch ** -0.7} {stretch}) translate({-feet_x} {-feet_y})">{shapes}</g>'


def bounce(t):
    """Height and stretch of a drop, a squash, one hop and a wobble."""
    if t < 0.3:
        p = progress(t, 0, 0.3)
        return 1050 * (1 - p ** 1.5), 1 + 0.2 * p
    if t < 0.47:
        return 0, 1 - 0.28 * arch(progress(t, 0.3, 0.47))
    if t < 0.8:
        height = arch(progress(t, 0.47, 0.8))
        return 120 * height, 1.12 - 0.12 * height
    p = progress(t, 0.8, 1.25)
    return 0, 1 - 0.22 * math.sin(1.5 * math.tau * p) * (1 - p) ** 2


INTRO_SPARKLES = (
    (195, -200, 1.1, SUN), (-205, -170, 0.9, WHITE), (228, 150, 0.7, WHITE), (-225, 130, 0.9, SUN),
    (-105, -262, 0.55, BERRY), (100, -272, 0.5, WHITE), (-238, -60, 0.4, GRAPE), (170, 232, 0.45, BERRY),
)


def intro(t):
    """Keeps within 540 x 720, the 3:4 middle of the landscape stage."""
    ground = 205
    height, stretch = bounce(t)
    nearness = 1 - progress(height, 0, 600)
    halo = placed(circle(0, 0, 262, "#A5E9FF") + circle(0, 0, 222, "#C9F2FF"),
                  0, 0, overshoot(progress(t, 0.3, 0.75)))
    shadow = placed(ellipse(0, 0, 125, 18, INK, 'opacity=".14"'), 0, ground, nearness)
    figure = placed(pomberry(progress(t, 0.95, 1.85), stretch), 0, ground - height, 0.58)
    return halo + shadow + figure + sparkles(t, 0.85, INTRO_SPARKLES)


def intro_frame(stage, t):
    zoom = 1.25 if stage.height > stage.width else 1
    return backdrop(SKY) + placed(intro(t), 0, 0, zoom)


def cloud():
    return path("M-70 34a32 32 0 0 1 2-64a46 46 0 0 1 86-16a34 34 0 0 1 48 22a29 29 0 0 1 4 58Z", WHITE)


def smiling_sun():
    rays = around(path("M-14-50Q-7-78 0-82Q7-78 14-50Z", ORANGE), 12)
    eyes = path("M-25-5q7-11 14 0M11-5q7-11 14 0M-12 13q12 14 24 0")
    cheeks = "".join(circle(x, 12, 8, PINK, 'stroke="none"') for x in (-31, 31))
    return rays + circle(0, 0, 54, SUN) + cheeks + eyes


def flower(petal_fill, heart_fill=SUN):
    stalk = path("M0 0q-8-45 0-90") + path("M-2-12q8-38 46-32q-6 36-46 32Z", LEAF)
    bloom = around(circle(0, -30, 22, petal_fill), 5) + circle(0, 0, 19, heart_fill)
    return stalk + placed(bloom, 0, -105)


def tulip(fill):
    leaves = path("M0 0q-38-8-38-50q34 8 38 50q4-42 38-50q0 42-38 50Z", LEAF)
    return path("M0 0v-70") + leaves + path("M-30-122l18 14 12-22 12 22 18-14c12 76-72 76-60 0Z", fill)


def butterfly():
    wing = (path("M0 0C44-4 50 40 24 38Q6 36 0 0Z", SUN) + path("M0 4C4-56 62-56 52-18Q44 6 0 4Z", GRAPE)
            + path("M2-20q2-16 10-24"))
    return f'{wing}<g transform="scale(-1 1)">{wing}</g>{ellipse(0, 2, 7, 25, PINK)}'


def rainbow():
    bands = ""
    for index, fill in enumerate((PINK, "#FFB566", "#FFE27A", "#9BE5A8", "#B9A2F7")):
        outer = 345 - 27 * index
        inner = outer - 27
        bands += path(f"M{-outer} 200V0A1 1 0 0 1 {outer} 0V200H{inner}V0A1 1 0 0 0 {-inner} 0V200Z", fill)
    return f'<g stroke-width="3.5">{bands}</g>'


def hills():
    far = path("M-800-150Q-520-230-280-150T200-150T800-150V900H-800Z", "#7FD99A")
    near = path("M-800-40Q-480-20-260-75T260-75T800-40V900H-800Z", "#B4EDA6")
    tufts = "".join(placed(path("M-12 0l-5-13M0 0v-18M12 0l5-13"), x, y, 0.8)
                    for x, y in ((-150, 32), (150, 26)))
    return far + near + tufts


def garden(t):
    """The meadow, with Pomberry's feet on the origin. The outermost flowers show only in landscape."""
    flowers = (
        (flower(BLUE), -660, 25, 0.9), (tulip(BERRY), -565, 40, 0.9), (flower(WHITE), -470, 25, 0.9),
        (tulip(SUN), -305, -45, 0.75), (flower(GRAPE), -238, 35, 0.95),
        (tulip(BERRY), 308, -40, 0.75), (flower(ORANGE), 238, 38, 0.95),
        (flower(PINK), 470, 25, 0.9), (tulip(GRAPE), 565, 40, 0.9), (flower(WHITE), 660, 25, 0.9),
    )
    hop = 34 * arch(progress(t, 0.75, 1.1))
    return (placed(rainbow(), 0, -175) + hills()
            + "".join(placed(*spot) for spot in flowers)
            + placed(butterfly(), -262, -315, 0.85, -20)
            + ellipse(0, 0, 130, 18, "#8FDC96", 'stroke="none"')
            + placed(pomberry(progress(t, 0.95, 1.8)), 0, -hop, 0.62))


@dataclass(frozen=True)
class TitleLayout:
    """The garden and wordmark are (y, scale); the sun and each cloud are (x, y, scale)."""
    garden: tuple
    wordmark: tuple
    sun: tuple
    clouds: tuple


TALL = TitleLayout((440, 1), (-320, 1), (215, -600, 1.1), ((-200, -590, 1), (265, -105, 0.65), (-270, -85, 0.55)))
PHONE = TitleLayout((365, 0.98), (-325, 0.92), (215, -535, 0.9), ((-205, -535, 0.85), (280, -150, 0.6)))
TABLET = TitleLayout((280, 0.86), (-310, 0.86), (278, -165, 0.72), ((-280, -165, 0.65),))
WIDE = TitleLayout((212, 0.66), (-246, 0.74), (372, -240, 0.85), ((-375, -235, 0.8), (350, -50, 0.6), (-370, -40, 0.5)))


def scenery(layout, t):
    sky = ('<linearGradient id="sky" gradientUnits="userSpaceOnUse" x2="0" y1="-600" y2="250">'
           f'<stop stop-color="{SKY}"/><stop offset="1" stop-color="#DDF7FF"/></linearGradient>')
    clouds = "".join(placed(cloud(), *spot) for spot in layout.clouds)
    return (f'{sky}{backdrop("url(#sky)")}'
            f'<g stroke="{INK}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">'
            f'{placed(smiling_sun(), *layout.sun)}{clouds}{placed(garden(t), 0, *layout.garden)}</g>')


def line_art(picture):
    """The same picture before anyone has coloured it."""
    root = ElementTree.fromstring(f"<g>{picture}</g>")
    for element in root.iter():
        for paint in ("fill", "stroke"):
            if element.get(paint) not in (None, "none", INK):
                element.set(paint, WHITE)
    return ElementTree.tostring(root, encoding="unicode")


def coloured_in(stage, picture, p):
    """Colour spreads over the line art as a scalloped puddle."""
    if p >= 1:
        return picture
    radius = p * math.hypot(stage.width, stage.height) * 0.6
    centre_y = stage.height * 0.12
    puddle = circle(0, centre_y, radius, WHITE)
    for index in range(11):
        angle = math.tau * index / 11 + p
        puddle += circle(radius * 0.9 * math.cos(angle), centre_y + radius * 0.9 * math.sin(angle),
                         radius * 0.3, WHITE)
    return f'{line_art(picture)}<clipPath id="puddle">{puddle}</clipPath><g clip-path="url(#puddle)">{picture}</g>'


# Each line is its font size, baseline and letters with their widths in thousandths of that size.
WORDMARKS = {
    "en": ((124, 0, tuple(zip("Pomberry", (600, 630, 930, 630, 600, 430, 440, 580)))),
           (92, 112, tuple(zip("Coloring", (680, 630, 290, 630, 430, 290, 620, 620))))),
    "ko": ((132, 0, tuple((letter, 980) for letter in "폼베리")),
           (90, 114, tuple((letter, 980) for letter in "색칠놀이"))),
}


def letters(t, start, line):
    """Yields the glyphs of a line, each popping up a moment after the one before."""
    size, baseline, glyphs = line
    x = -sum(width for _, width in glyphs) * size / 2000
    for index, (letter, width) in enumerate(glyphs):
        advance = width * size / 1000
        p = progress(t - 0.35 * index / len(glyphs), start, start + 0.3)
        glyph = f'<text y="{size * 0.3}" font-size="{size}">{letter}</text>'
        yield placed(glyph, x + advance / 2, baseline - size * 0.3, overshoot(p))
        x += advance


def wordmark(language, t):
    """Lettered like a sticker: a shadow, a white border, then the letters, thickened by a stroke."""
    name, subtitle = ("".join(letters(t, start, line)) for start, line in zip((0.65, 0.95), WORDMARKS[language]))

    def layer(content, colour, thickness):
        return f'<g fill="{colour}" stroke="{colour}" stroke-width="{thickness}">{content}</g>'

    # A wide stroke leaves specks open inside tight curves; the narrower ones fill them.
    border = "".join(layer(name + subtitle, WHITE, thickness) for thickness in (40, 34, 28, 18))
    return ('<g font-family="NanumSquareRound" font-weight="bold" text-anchor="middle" stroke-linejoin="round">'
            + placed(layer(name + subtitle, "#55C2EE", 40), 0, 8) + border
            + layer(name, BERRY, 6) + layer(subtitle, INK, 4) + "</g>")


def footer(stage):
    """A plain band over the bottom 14%, where the app writes its progress."""
    scallops = "q30-26 60 0" * 18
    return path(f"M-540 {stage.height * 0.36 - 2}{scallops}V1000H-540Z", CREAM)


TITLE_SPARKLES = ((-262, 88, 0.7, SUN), (265, 92, 0.55, WHITE), (-325, 45, 0.4, WHITE), (322, 128, 0.4, SUN))


def title_frame(layout, language, stage, t):
    picture = coloured_in(stage, scenery(layout, t) + footer(stage), smooth(progress(t, 0.15, 1.25)))
    return picture + placed(wordmark(language, t) + sparkles(t, 1.3, TITLE_SPARKLES), 0, *layout.wordmark)


def render(stage, draw, t):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{stage.pixel_width}" height="{stage.pixel_height}" '
           f'viewBox="{-stage.width / 2} {-stage.height / 2} {stage.width} {stage.height}">{draw(stage, t)}</svg>')
    return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def write(name, stage, draw):
    with ThreadPoolExecutor(4) as pool:
        frames = pool.map(partial(render, stage, draw), (index / FPS for index in range(SECONDS * FPS)))
    file = RESOURCES / name
    file.parent.mkdir(parents=True, exist_ok=True)
    # The last frame stays on screen, so the frames that settle into it get more of the bits.
    zones = f"zones={SECONDS * FPS - 8},{SECONDS * FPS - 1},q=27"
    rate_factor = 32 if stage.pixel_width * stage.pixel_height > 2e6 else 29
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", "-f", "image2pipe", "-framerate", str(FPS), "-i", "-",
         "-vf", "scale=out_color_matrix=bt709:out_range=tv:flags=accurate_rnd+full_chroma_int,format=yuv420p",
         "-c:v", "libx264", "-preset", "slow", "-tune", "animation", "-crf", str(rate_factor), "-x264-params", zones,
         "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709", "-color_range", "tv",
         "-threads", "4", "-movflags", "+faststart", "-fflags", "+bitexact", file],
        input=b"".join(frames), check=True)


TITLES = (
    ("Portrait", "720x1560", Stage(720, 1560), TALL),
    ("Portrait", "1080x1920", Stage(1080, 1920), PHONE),
    ("Portrait", "768x1024", Stage(768, 1024), TABLET),
    ("Landscape", "768x1024", Stage(1024, 768), WIDE),
)


def main():
    write("Intro/Videos/Portrait/720x1560.mp4", Stage(720, 1560), intro_frame)
    write("Intro/Videos/Landscape/1560x720.mp4", Stage(1560, 720), intro_frame)
    for orientation, name, stage, layout in TITLES:
        for language, folder in (("en", ""), ("ko", "res-ko/")):
            write(f"Title/Videos/{orientation}/{folder}{name}.mp4", stage, partial(title_frame, layout, language))


if __name__ == "__main__":
    main()
