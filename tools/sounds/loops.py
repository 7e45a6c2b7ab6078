"""Sounds without an end. Every tone in one completes a whole number of cycles."""
from functools import partial

import numpy as np

import foley
from dsp import RATE, air, band, between, clock, glide, mix, noise, pan, room, swell, tone, wander, wave, wrap
from foley import bell, burst, knock, motor

loop = partial(foley.clip, 'Loops')
ambience = partial(foley.clip, 'Ambience')


def closed(hertz, divisor=1):
    """Nudges a curve of frequencies so that its tone, and the one `divisor` times lower, end where they began."""
    cycles = hertz.sum() / RATE / divisor
    return hertz * round(cycles) / cycles


def engine(hertz, roughness, brightness):
    return band(motor(closed(hertz * (1 + 0.015 * wander(3, 2)), 4), roughness), 55, brightness)


def siren(hertz):
    return band(tone(closed(hertz), (1, 0.15, 0.25, 0.05, 0.08)), 300, 2200)


def wind(seconds, low, high, gusts):
    return noise(seconds, low, high) * np.exp(0.6 * wander(seconds, gusts))


def stereo(make):
    return np.stack([make(), make()], axis=1)


loop('engine_loop')(partial(engine, 60, 0.45, 1100))
loop('escape_engine')(partial(engine, 92, 0.4, 1500))
loop('police_engine_1')(partial(engine, 118, 0.2, 1300))
loop('police_engine_2')(partial(engine, 156, 0.1, 2000))
loop('police_engine_3')(partial(engine, 52, 0.7, 900))


@loop()
def police_siren_1():
    return siren(820 + 220 * wave(3, 1 / 3))


@loop()
def police_siren_2():
    return siren(900 + 210 * wave(2, 3))


@loop()
def police_siren_3():
    return siren(576 + 83 * np.tanh(14 * wave(2, 1)))


@loop()
def escape_drift():
    squeal = sum(level * tone(closed(hertz * (1 + 0.03 * wander(2, 25))), (1, 0.3)) for hertz, level in ((930, 1), (1240, 0.5)))
    return squeal * (1 + 0.4 * wander(2, 30)) + 0.8 * noise(2, 400, 2600)


@loop()
def helicopter_loop():
    blades = ((1 + wave(2, 12)) / 2) ** 5
    return blades * (noise(2, 120, 900) + 0.7 * wave(2, 96)) + 0.1 * noise(2, 200, 2200) + 0.015 * wave(2, 1320)


@loop()
def fod_touching_wall():
    grit = mix(*[(between(0, 2), between(0.2, 0.9), burst(0.015, 900, 4000)) for _ in range(110)])
    return noise(2, 300, 1900) * (1 + 0.6 * wander(2, 35)) + wrap(grit, 2)


@loop()
def fortune_2():
    """The flapper against the wheel's pegs, over the rumble of its axle."""
    pegs = [(0.03 + step / 12, between(0.7, 1), knock((1050, 900, 980)[step % 3] * between(0.98, 1.02), 0.06)) for step in range(24)]
    return wrap(mix(*pegs), 2) + 0.07 * noise(2, 130, 600)


@ambience()
def map_ambiance():
    """A coast from above: breeze, slow surf, songbirds, gulls and a far buoy."""
    seconds = 48

    def surf():
        return noise(seconds, 300, 2600) * ((1 + np.sin(2 * np.pi * clock(seconds) / 8 + between(0, 0.7))) / 2) ** 3

    def songbird():
        pitch, rise = between(2300, 3400), between(0.75, 1.35)
        return mix(*[(0.12 * step, 1, tone(glide(0.08, pitch, pitch * rise, pitch * between(0.9, 1.2))) * swell(0.08))
                     for step in range(round(between(2, 6)))])

    def gull():
        return mix(*[(0.36 * step, 0.8 ** step, tone(glide(0.3, 950, 1400, 1200, 900), (0.6, 1, 0.4, 0.15)) * swell(0.3, 0.25))
                     for step in range(3)])

    calls = [(start + between(0, 2), between(0.15, 0.4), songbird()) for start in np.arange(0, seconds, 3.2)]
    calls += [(start, 0.2, gull()) for start in (5, 22, 37)] + [(start, 0.3, bell(587, 2.5)) for start in (13, 14.4, 42)]
    life = mix(*[(start, level, pan(room(call, 0.6, 1.2), between(-0.8, 0.8))) for start, level, call in calls])
    return stereo(lambda: 0.3 * wind(seconds, 120, 650, 0.25) + 0.4 * surf()) + wrap(life, seconds)


@ambience()
def fod_ambient():
    """Air rushing up a shaft, and the sack flapping in it."""
    seconds = 16

    def shaft():
        howl = air(closed(620 * np.exp(0.3 * wander(seconds, 0.4))), 25)
        flap = noise(seconds, 200, 1100) * ((1 + tone(closed(13 + 4 * wander(seconds, 1)))) / 2) ** 3
        return wind(seconds, 110, 900, 0.7) + 0.25 * wind(seconds, 900, 3200, 1.2) + 0.35 * howl + 0.5 * flap

    return stereo(shaft)
