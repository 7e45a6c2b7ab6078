"""The materials that effects are made of, and the list that effects enter themselves in."""
import numpy as np

from dsp import RATE, air, between, buzz, decay, glide, mix, noise, pick, ring, scatter, swell, tone, wander

# General MIDI programs.
CELESTA, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 11, 12, 13
UPRIGHT_BASS, PIZZICATO, HARP, TIMPANI = 32, 45, 46, 47
TRUMPET, TUBA, MUTED_TRUMPET, BRASS = 56, 58, 59, 61

RECIPES = {}  # Clip name to (folder, function).


def clip(folder, name=None):
    """Enters a function as the recipe of a clip. Clips of the folders Loops and Ambience must be periodic."""
    def enter(function):
        RECIPES[name or function.__name__] = (folder, function)
        return function
    return enter


def burst(seconds, low, high, attack=0.001):
    return noise(seconds, low, high) * decay(seconds, attack)


def clink(hertz=None, seconds=0.22):
    """A coin: its paired modes beat against each other."""
    modes = [(1, 1), (1.012, 0.6), (1.72, 0.5), (2.33, 0.35), (2.36, 0.2), (3.9, 0.1)]
    return mix((0, 0.45, ring(seconds, hertz or between(2000, 3300), modes)), (0, 0.25, burst(0.01, 2500, 8000)))


def coins(seconds, count):
    return scatter(seconds, count, lambda: clink(seconds=between(0.12, 0.28)))


def glass(hertz=None, seconds=0.3):
    return ring(seconds, hertz or between(2600, 4600), [(1, 0.8), (2.32, 0.2), (4.25, 0.05)])


def sparkle(seconds, count):
    """Chimes on the pentatonic scale of F, which suits the main theme."""
    return scatter(seconds, count, lambda: glass(pick([1397, 1568, 1760, 2093, 2349, 2794, 3136, 3520]), 0.45))


def bell(hertz, seconds):
    return ring(seconds, hertz, [(1, 0.7), (1.003, 0.3), (2.01, 0.2), (2.76, 0.25), (5.4, 0.06)])


def knock(hertz, seconds=0.09):
    """Wood."""
    body = ring(seconds, hertz, [(1, 0.8), (1.58, 0.45), (2.57, 0.35), (4.1, 0.15)])
    return mix((0, 1, body), (0, 0.3, burst(0.012, hertz, hertz * 5)))


def clang(hertz, seconds):
    """A sheet or a bar of metal."""
    modes = [(1, 0.5), (1.47, 0.4), (2.09, 0.35), (2.56, 0.3), (3.39, 0.2), (4.73, 0.15), (6.1, 0.1)]
    return mix((0, 0.7, ring(seconds, hertz, modes)), (0, 0.4, burst(0.03, 800, 5000)))


def thud(hertz, seconds=0.2):
    body = tone(glide(seconds, hertz * 1.9, hertz, hertz * 0.85, hertz * 0.8), (1, 0.35, 0.12)) * decay(seconds)
    return mix((0, 0.8, body), (0, 0.45, burst(seconds / 2, 150, 900)))


def cloth(seconds, low=700, high=3200):
    return noise(seconds, low, high) * swell(seconds, 0.3) * np.abs(0.6 + wander(seconds, 45))


def swish(seconds, *hertz, peak=0.5):
    return air(glide(seconds, *hertz), min(hertz) * 0.6) * swell(seconds, peak)


def bubble(start, end, seconds=0.09):
    return tone(glide(seconds, start, end), (1, 0.12)) * decay(seconds, 0.006) ** 0.6


def whistle(seconds, *hertz):
    """A slide whistle."""
    pitch = glide(seconds, *hertz) * (1 + 0.006 * wander(seconds, 20))
    return (tone(pitch, (1, 0.08, 0.12)) + 0.15 * air(pitch, 200)) * swell(seconds, 0.3) ** 0.5


def creak(seconds, *hertz):
    pitch = glide(seconds, *hertz) * (1 + 0.06 * wander(seconds, 40))
    return 0.4 * tone(pitch, (0.2, 0.3, 0.6, 1, 0.5, 0.3, 0.5, 0.6, 0.2, 0.1)) * swell(seconds)


def boom(seconds):
    return np.tanh(mix((0, 1.2, thud(70, seconds * 0.6)), (0, 1, burst(seconds, 50, 450, 0.006)),
                       (0, 0.7, burst(seconds * 0.4, 400, 2600))))


def motor(hertz, roughness=0.4):
    """An engine firing at a curve of frequencies, with the uneven beat of its cylinders."""
    seconds = len(hertz) / RATE
    beat = 1 + roughness * tone(hertz / 4) + roughness * 0.6 * tone(hertz / 2)
    exhaust = noise(seconds, 150, 1100) * (1 + tone(hertz)) ** 2 / 4
    return np.tanh(0.7 * buzz(hertz, 14) * beat + 0.45 * exhaust)
