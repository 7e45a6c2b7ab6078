"""Plays scores on General MIDI instruments.

A score is an INI file with three kinds of section.

[song]        key, tempo, form (the passages in order), swing (where the off-beat falls; 0.5 is straight), or
              arranges (another score, whose entries this one replaces).
[voice NAME]  program and transpose, or kit and drum; strum (an abc2midi chord rhythm, for a line of chord symbols);
              level (decibels beside the other voices), pan, room, dull (hertz above which it is softened).
[Passage]     a line for each voice that plays, in 4/4; a short line repeats to fill the passage. like (a passage to
              start from). Notes are ABC in eighths, and an accidental holds for one note only. A drum's bar is
              divided evenly among its strokes: X loud, x plain, o soft, . none.
"""
import configparser
import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import mido
import numpy as np

import dsp

SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
BEATS_PER_BAR = 4
TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
STROKES = {'X': 104, 'x': 84, 'o': 58}

Note = namedtuple('Note', 'start end key velocity')  # Times are in beats.


def read_abc(line, key='C', strum=None, free_metre=False):
    header = ['X:1', 'T:line', 'M:none' if free_metre else 'M:4/4', 'L:1/8', '%%propagate-accidentals not', f'K:{key}',
              '%%MIDI beat 92 88 82 2', '%%MIDI chordattack 0', '%%MIDI chordname m7b5 0 3 6 10']
    if strum:
        header.append(f'%%MIDI gchord {strum}')
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, 'line.abc'), Path(folder, 'line.mid')
        source.write_text('\n'.join([*header, line.replace('|', '|\n').strip(), '']))
        report = subprocess.run(['abc2midi', source, '-o', result], check=True, capture_output=True, text=True).stdout
        if 'Error' in report or 'Warning' in report:
            raise ValueError(f'{report}in {line}')
        midi = mido.MidiFile(result)

    notes, held, beat = [], {}, 0
    for message in mido.merge_tracks(midi.tracks):
        beat += message.time / midi.ticks_per_beat
        if message.type == 'note_on':
            held[message.note] = (round(beat * 24) / 24, message.velocity)  # abc2midi starts notes a tick late.
        elif message.type == 'note_off' and message.note in held:
            start, velocity = held.pop(message.note)
            notes.append(Note(start, beat, message.note, velocity))
    return notes


def read_strokes(bars, drum):
    return [Note(start := (number + step / len(bar)) * BEATS_PER_BAR, start + 0.2, drum, STROKES[stroke])
            for number, bar in enumerate(bars) for step, stroke in enumerate(bar) if stroke != '.']


def perform(notes, swing):
    """Delays the off-beats and varies the touch, as a player would."""
    def swung(beat):
        return beat // 1 + np.interp(beat % 1, [0, 0.5, 1], [0, swing, 1])

    played = []
    for note in notes:
        in_triplet = abs(note.start * 2 - round(note.start * 2)) > 0.1
        start, end = (note.start, note.end) if in_triplet else (swung(note.start), swung(note.end))
        played.append(Note(start + dsp.between(0, 0.012), start + (end - start) * 0.94, note.key,
                           note.velocity + round(dsp.between(-6, 6))))
    return played


def synthesize(notes, tempo, program, channel=0, transpose=0):
    """A dry mono recording, with the last note's release."""
    events = [(0, mido.MetaMessage('set_tempo', tempo=mido.bpm2tempo(tempo))),
              (0, mido.Message('program_change', channel=channel, program=program)),
              (max(note.end for note in notes) + tempo / 60, mido.Message('control_change', control=1))]
    for note in notes:
        sound = {'channel': channel, 'note': note.key + transpose, 'velocity': note.velocity}
        events += [(note.start, mido.Message('note_on', **sound)), (note.end, mido.Message('note_off', **sound))]

    track, previous = mido.MidiTrack(), 0
    for beat, message in sorted(events, key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track.append(message.copy(time=tick - previous))
        previous = tick
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, 'voice.mid'), Path(folder, 'voice.raw')
        mido.MidiFile(tracks=[track], ticks_per_beat=TICKS_PER_BEAT).save(source)
        subprocess.run(['fluidsynth', '-niq', '-R0', '-C0', '-r', str(dsp.RATE), '-O', 'float', '-T', 'raw', '-F', result,
                        '-o', 'synth.dynamic-sample-loading=1', SOUND_FONT, source], check=True, capture_output=True)
        return np.fromfile(result, np.float32).reshape(-1, 2).mean(axis=1)


def phrase(program, tempo, line):
    """A few notes in C major on one instrument, peaking at 1: the stuff of jingles."""
    notes = read_abc(line, free_metre=True)
    signal = synthesize(notes, tempo, program)
    overhang = np.maximum(0, np.arange(len(signal)) / dsp.RATE - max(note.end for note in notes) * 60 / tempo)
    signal = signal * dsp.decibels(-35 * overhang)  # Harps and bells would ring for seconds.
    return signal / np.abs(signal).max()


class Score:
    def __init__(self, path):
        self._file = configparser.ConfigParser(interpolation=None)
        self._file.read(path)
        if original := self._file['song'].get('arranges'):
            self._file.read([path.with_stem(original), path])
        self._song = self._file['song']
        self._passages = [self._passage(name) for name in self._song['form'].split()]

    def voices(self):
        return {name.split()[1]: self._file[name] for name in self._file if name.startswith('voice ')}

    def notes(self, name):
        voice, bars = self.voices()[name], self._bars(name)
        if 'drum' in voice:
            return read_strokes([bar or '.' for bar in bars], voice.getint('drum'))
        return read_abc('|'.join(bar or 'z8' for bar in bars) + '|', self._song['key'], voice.get('strum'))

    def render(self):
        """The whole song as a stereo loop."""
        dry, sent = [], []
        for name, voice in self.voices().items():
            stem = self._record(name, voice)
            dry.append((0, 1, dsp.pan(stem, voice.getfloat('pan', 0))))
            sent.append((0, voice.getfloat('room', 0.2), stem))
        hall = np.stack([dsp.reverberation(dsp.mix(*sent), 1.2) for _ in range(2)], axis=1)
        beats = len(self._bars(None)) * BEATS_PER_BAR
        return dsp.wrap(dsp.mix(*dry, (0, 1, hall)), beats * 60 / self._song.getfloat('tempo'))

    def _record(self, name, voice):
        notes = perform(self.notes(name), self._song.getfloat('swing', 0.5))
        program, channel = (voice.getint('kit'), DRUM_CHANNEL) if 'drum' in voice else (voice.getint('program'), 0)
        stem = synthesize(notes, self._song.getfloat('tempo'), program, channel, voice.getint('transpose', 0))
        if 'dull' in voice:
            stem = dsp.band(np.pad(stem, (0, (1 << len(stem).bit_length()) - len(stem))), 0, voice.getfloat('dull'))[:len(stem)]
        return dsp.levelled(stem, voice.getfloat('level'))

    def _passage(self, name):
        lines = dict(self._file[name])
        passage = self._passage(lines.pop('like')) if 'like' in lines else {}
        return passage | {voice: [' '.join(bar.split()) for bar in line.split('|')[:-1]] for voice, line in lines.items()}

    def _bars(self, voice):
        """The voice's bars through the whole form; None where it rests."""
        bars = []
        for passage in self._passages:
            line = passage.get(voice) or [None]
            bars += [line[index % len(line)] for index in range(max(map(len, passage.values())))]
        return bars
