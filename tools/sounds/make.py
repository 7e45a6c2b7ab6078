#!/usr/bin/python3
"""Makes the Ogg files under content/Sounds: all of them, or those whose names or folders are given.

Needs the packages of tools/sound-packages.txt. The same sources give the same files.
"""
import subprocess
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True

import dsp
import interface, loops, voices, world  # Importing them enters their recipes.
from foley import RECIPES
from score import Score

SOUNDS = Path(__file__).resolve().parents[2] / 'content' / 'Sounds'
LOOPING_FOLDERS = ('Music', 'Ambience', 'Loops')
LOUDNESS = -18
CEILING = 0.8  # Leaves room for the encoder's overshoot.

for path in sorted(SOUNDS.glob('Music/*.score')):
    RECIPES[path.stem] = ('Music', lambda path=path: Score(path).render())


def master(signal, looping):
    if looping:
        signal = signal - signal.mean(axis=0)
    else:
        signal = dsp.trimmed(dsp.band(np.pad(signal, dsp.frames(0.1)), 25, 10000))
    for _ in range(2):  # Limiting costs a little loudness.
        signal = dsp.limited(dsp.levelled(signal, LOUDNESS), CEILING)
    return signal


def encode(signal, path):
    path.parent.mkdir(exist_ok=True)
    subprocess.run(['oggenc', '--quiet', '--raw', f'--raw-chan={signal.ndim}', f'--raw-rate={dsp.RATE}', '--quality=5',
                    '--serial=1', '--output', path, '-'], input=(signal * 32767).round().astype('<i2').tobytes(), check=True)


def make(name):
    folder, recipe = RECIPES[name]
    dsp.seed(zlib.crc32(name.encode()))
    signal = master(recipe(), folder in LOOPING_FOLDERS)
    encode(signal, SOUNDS / folder / f'{name}.ogg')
    return f'{folder + "/" + name:36} {len(signal) / dsp.RATE:7.2f} s  {dsp.loudness(signal):6.1f} dB  peak {abs(signal).max():.2f}'


if __name__ == '__main__':
    wanted = set(sys.argv[1:])
    names = [name for name, (folder, _) in RECIPES.items() if not wanted or wanted & {name, folder}]
    if not names:
        sys.exit('No such sound or folder.')
    with ProcessPoolExecutor(4) as pool:
        for line in pool.map(make, names):
            print(line)
