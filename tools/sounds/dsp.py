"""Signals are numpy arrays at RATE: one dimension for mono, (frames, 2) for stereo.

Filters work on the spectrum and so wrap around: what is periodic stays periodic, which keeps loops seamless.
"""
import numpy as np

RATE = 44100
_random = np.random.default_rng()


def seed(number):
    global _random
    _random = np.random.default_rng(number)


def between(low, high):
    return _random.uniform(low, high)


def pick(choices):
    return choices[_random.integers(len(choices))]


def frames(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(frames(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def curve(seconds, *values):
    """A line through values spread evenly over the time."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *hertz):
    return np.exp(curve(seconds, *np.log(hertz)))


def decay(seconds, attack=0.002):
    """An envelope that has fallen by 50 dB when it is faded out."""
    time = clock(seconds)
    return np.minimum(1, time / attack) * np.minimum(1, 8 * (1 - time / seconds)) * decibels(-50 * time / seconds)


def swell(seconds, peak=0.5):
    """A smooth envelope with its top at the given fraction of the time."""
    return np.sin(np.interp(clock(seconds) / seconds, [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def wave(seconds, hertz):
    return np.sin(2 * np.pi * hertz * clock(seconds))


def phase(hertz):
    return 2 * np.pi * np.cumsum(hertz) / RATE


def tone(hertz, harmonics=(1,)):
    """Follows a curve of frequencies."""
    angle = phase(hertz)
    return sum(level * np.sin(number * angle) for number, level in enumerate(harmonics, 1))


def buzz(hertz, count=16):
    return tone(hertz, 1 / np.arange(1, count + 1))


def _response(length, low, high):
    hertz = np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1e-3)
    return 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))


def _filtered(signal, response):
    return np.fft.irfft(np.fft.rfft(signal.T) * response, len(signal)).T


def band(signal, low, high):
    return _filtered(signal, _response(len(signal), low, high))


def noise(seconds, low, high):
    """Noise between two frequencies, about as strong as a sine."""
    signal = band(band(_random.standard_normal(frames(seconds)), low, high), 0, high * 1.5)
    return 0.5 * signal / signal.std()


def wander(seconds, hertz):
    """A slow random curve around zero that ends where it began."""
    return noise(seconds, hertz / 8, hertz)


def air(hertz, width):
    """A band of noise whose middle follows a curve of frequencies."""
    seconds, angle = len(hertz) / RATE, phase(hertz)
    return noise(seconds, 0, width) * np.sin(angle) + noise(seconds, 0, width) * np.cos(angle)


def ring(seconds, hertz, modes):
    """A struck body. A mode is (frequency ratio, level); the higher ones die sooner."""
    return sum(level * wave(seconds, hertz * ratio) * decay(seconds, 0.0008) ** ratio ** 0.6
               for ratio, level in modes if hertz * ratio < 15000)


def mix(*layers):
    """Adds (start in seconds, level, signal) layers."""
    length = max(frames(start) + len(signal) for start, _, signal in layers)
    total = np.zeros((length, *layers[0][2].shape[1:]))
    for start, level, signal in layers:
        total[frames(start):frames(start) + len(signal)] += level * signal
    return total


def scatter(seconds, count, make, fade=0.3):
    """Many small events, crowded and loud at first, then thinning out."""
    moments = [((index + between(0, 0.8)) / count) ** 1.5 for index in range(count)]
    return mix(*[(moment * seconds, between(0.5, 1) * fade ** moment, make()) for moment in moments])


def wrap(signal, seconds):
    """Makes a loop: what lies beyond the given length is laid over the beginning."""
    length = frames(seconds)
    loop = np.zeros((length, *signal.shape[1:]))
    for start in range(0, len(signal), length):
        piece = signal[start:start + length]
        loop[:len(piece)] += piece
    return loop


def pan(signal, side):
    angle = (side + 1) * np.pi / 4
    return np.stack([signal * np.cos(angle), signal * np.sin(angle)], axis=1)


def reverberation(signal, seconds):
    """Only what a room adds to a mono signal."""
    echoes = mix((0.015, 1, noise(seconds, 250, 2500) * decay(seconds, 0.01)),
                 (0.015, 0.6, noise(seconds / 2, 2000, 7000) * decay(seconds / 2, 0.01)))
    length = len(signal) + len(echoes)
    size = 1 << length.bit_length()
    spectrum = np.fft.rfft(signal, size) * np.fft.rfft(echoes / np.linalg.norm(echoes), size)
    return np.fft.irfft(spectrum, size)[:length] / 2


def room(signal, amount=0.2, seconds=0.5):
    return mix((0, 1, signal), (0, amount, reverberation(signal, seconds)))


def loudness(signal):
    """Decibels while the signal sounds, weighted roughly as the ear does."""
    size = 1 << len(signal).bit_length()
    padded = np.concatenate([signal, np.zeros((size - len(signal), *signal.shape[1:]))])
    presence = 1 + 0.58 * _response(size, 1700, 1e6)
    power = _filtered(padded, _response(size, 60, 1e6) * presence) ** 2
    power = power.reshape(size, -1).sum(axis=1)
    block = min(size, 4096)
    blocks = power.reshape(-1, block).mean(axis=1)
    audible = blocks[blocks > blocks.max() / 1000]
    return 10 * np.log10(audible[audible > audible.mean() / 10].mean())


def levelled(signal, level):
    return signal * decibels(level - loudness(signal))


def limited(signal, ceiling):
    """Rounds off what exceeds 70 % of the ceiling."""
    knee = 0.7 * ceiling
    excess = np.maximum(np.abs(signal) - knee, 0)
    return np.sign(signal) * (np.minimum(np.abs(signal), knee) + (ceiling - knee) * np.tanh(excess / (ceiling - knee)))


def trimmed(signal):
    """A one-shot without its silence, starting and ending at rest."""
    level = np.abs(signal) / np.abs(signal).max()
    signal = signal[np.flatnonzero(level > decibels(-32))[0]:np.flatnonzero(level > decibels(-46))[-1] + 1].copy()
    rise, fall = frames(0.0005), len(signal) // 6
    signal[:rise] *= np.linspace(0, 1, rise)
    signal[-fall:] *= np.linspace(1, 0, fall)
    return np.concatenate([np.zeros(frames(0.002)), signal, np.zeros(frames(0.01))])
