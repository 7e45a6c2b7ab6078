"""Wordless cartoon babble: a buzzing larynx behind three moving formants, cut into syllables."""
from collections import namedtuple
from functools import partial

import numpy as np

import foley
from dsp import RATE, band, between, clock, curve, mix, noise, phase, pick, room, swell, wander

VOWELS = [(730, 1150, 2500), (730, 1150, 2500), (530, 1800, 2500), (320, 2200, 2900), (520, 880, 2450), (340, 850, 2300),
          (620, 1250, 2550)]

# The formants that a syllable opens from, the silence before it, and the band of its hiss.
Consonant = namedtuple('Consonant', 'formants closure hiss')
CONSONANTS = [Consonant((220, 800, 2200), 0.035, None), Consonant((220, 1700, 2600), 0.03, (2500, 4500)),
              Consonant((240, 1900, 2300), 0.035, (1400, 2600)), Consonant((250, 1000, 2200), 0, None),
              Consonant((270, 1500, 2600), 0, None), Consonant((300, 650, 2200), 0, None),
              Consonant((270, 2100, 2900), 0, None), Consonant((350, 1100, 2800), 0, None)]

# Hertz; the formants' scale (a small head is above 1); syllables a second; 0 to 1; the syllables of each clause.
Speaker = namedtuple('Speaker', 'pitch head pace gravel clauses')

# A clause's pitch in semitones, by its closing mark.
MELODIES = {'.': (1, 3, 1, 0, -4), '!': (3, 7, 3, 6, -2), '?': (0, 2, -1, 0, 8), ',': (0, 3, 1, 1, 3)}

SPEAKERS = [
    Speaker(112, 1.00, 6.5, 0.2, '5, 7.'), Speaker(84, 0.88, 5.0, 0.7, '4. 5!'), Speaker(165, 1.14, 8.5, 0.0, '7, 8?'),
    Speaker(125, 1.04, 7.0, 0.3, '3! 9.'), Speaker(96, 0.93, 5.5, 0.5, '6, 4.'), Speaker(148, 1.10, 7.8, 0.1, '4? 4? 5!'),
    Speaker(105, 0.98, 6.2, 0.8, '8. 3!'), Speaker(135, 1.02, 7.2, 0.0, '6. 7?'), Speaker(76, 0.85, 4.6, 0.5, '3, 5.'),
    Speaker(178, 1.16, 9.0, 0.3, '9! 7!'), Speaker(118, 0.95, 6.0, 0.1, '2, 4, 5.'), Speaker(255, 1.22, 7.0, 0.0, '6, 7!'),
    Speaker(92, 1.00, 6.6, 0.9, '7? 5.'), Speaker(142, 1.12, 6.4, 0.6, '5. 6.'), Speaker(108, 0.91, 7.4, 0.2, '10, 4!'),
    Speaker(158, 1.05, 8.0, 0.0, '3! 3! 7.'), Speaker(88, 0.90, 5.8, 0.3, '10?'), Speaker(130, 1.08, 6.8, 0.4, '4, 8!'),
    Speaker(100, 1.03, 5.4, 0.1, '5? 4.'), Speaker(150, 0.99, 7.6, 0.5, '8, 6.'),
]


def syllable(speaker, seconds, semitones):
    consonant, vowel = pick(CONSONANTS), pick(VOWELS)
    time = clock(seconds)
    pitch = speaker.pitch * 2 ** ((curve(seconds, *semitones) + 0.25 * wander(seconds, 30)) / 12)
    ending = np.add(vowel, pick(VOWELS)) / 2
    formants = [speaker.head * np.interp(time, [0, 0.012, 0.055, seconds * 0.7, seconds], [first, first, middle, middle, last])
                for first, middle, last in zip(consonant.formants, vowel, ending)]

    angle = phase(pitch)
    voice = np.zeros_like(time)
    for number in range(1, int(4200 / speaker.pitch)):
        hertz = number * pitch
        resonance = np.prod([1 / (1 - (hertz / formant) ** 2 + 1j * hertz * width / formant ** 2)
                             for formant, width in zip([*formants, 3500 * speaker.head], (110, 130, 190, 300))], axis=0)
        voice += np.imag(resonance * np.exp(1j * number * angle)) / number ** 1.15
    voice *= (1 + 0.5 * speaker.gravel * np.sin(angle / 2)) * swell(seconds, 0.3) ** 0.45 / voice.std()

    layers = [(consonant.closure, 1, voice)]
    if consonant.hiss:
        layers.append((consonant.closure - 0.015, 0.5, noise(0.025, *consonant.hiss) * swell(0.025, 0.2)))
    return mix(*layers)


def babble(speaker):
    layers, start = [], 0
    for clause in speaker.clauses.split():
        count, melody = int(clause[:-1]), MELODIES[clause[-1]]
        line = np.interp(np.linspace(0, 1, count + 1), np.linspace(0, 1, len(melody)), melody)
        for index in range(count):
            last = index == count - 1
            stressed = last or between(0, 1) < 0.35
            seconds = (1.8 if last else 1.15 if stressed else between(0.7, 0.95)) / speaker.pace
            lift = 2 if stressed else between(-1, 0.5)
            sound = syllable(speaker, max(seconds, 0.085), (line[index], line[index] + lift, line[index + 1]))
            layers.append((start, 1 if stressed else 0.75, sound))
            start += len(sound) / RATE - 0.02
        start += between(0.14, 0.22)
    return room(band(mix(*layers), 110, 5000), 0.08, 0.25)


for number, speaker in enumerate(SPEAKERS, 1):
    foley.clip('Voices', f'speech_{number}')(partial(babble, speaker))
