"""Buttons, windows, money and rewards. Jingles are in F major, the relative key of the main theme."""
from functools import partial

import foley
from dsp import between, buzz, curve, decay, glide, mix, room, scatter, swell, tone, wave
from foley import bell, bubble, burst, clang, clink, cloth, coins, creak, glass, knock, sparkle, swish, thud, whistle
from score import phrase

effect = partial(foley.clip, 'Interface')


@effect()
def click():
    return mix((0, 1, knock(880, 0.06)), (0.004, 0.8, bubble(380, 620, 0.06)))


@effect()
def button_on():
    return mix((0, 0.5, knock(1100, 0.04)), (0.01, 1, bubble(480, 980, 0.1)))


@effect()
def button_off():
    return mix((0, 1, knock(360, 0.09)), (0, 0.3, burst(0.04, 400, 1600)))


@effect()
def toggle():
    return mix((0, 0.6, knock(1500, 0.03)), (0.055, 1, knock(980, 0.06)))


@effect()
def pop():
    return room(mix((0, 1, bubble(260, 1100, 0.08)), (0, 0.3, burst(0.01, 600, 3000))), 0.1, 0.2)


@effect()
def window_open():
    return mix((0, 0.6, swish(0.18, 450, 1900, peak=0.7)), (0.12, 1, bubble(350, 800, 0.12)))


@effect()
def window_close():
    return mix((0, 0.6, swish(0.17, 1700, 420, peak=0.3)), (0.1, 0.8, bubble(480, 240, 0.1)))


@effect()
def whoosh():
    return swish(0.36, 400, 1700, 600, peak=0.45)


@effect()
def page_turn():
    return mix((0, 0.7, cloth(0.22, 1200, 5000)), (0.08, 0.5, swish(0.2, 600, 1800)), (0.24, 0.7, burst(0.05, 500, 3000)))


@effect()
def card_flip():
    return mix((0, 0.6, swish(0.09, 1200, 3200, peak=0.8)), (0.08, 1, burst(0.04, 700, 3500)), (0.08, 0.5, knock(520, 0.05)))


@effect()
def stamp():
    return room(mix((0, 1, thud(130, 0.16)), (0, 0.8, knock(310, 0.1)), (0.11, 0.25, knock(900, 0.04))), 0.15, 0.3)


@effect()
def deny():
    def grunt(hertz, seconds):
        return tone(glide(seconds, hertz, hertz * 0.93), (1, 0.3, 0.45, 0.1, 0.15)) * swell(seconds, 0.15) ** 0.5
    return mix((0, 1, grunt(233, 0.1)), (0.13, 1, grunt(175, 0.18)))


@effect()
def hint():
    return room(phrase(foley.VIBRAPHONE, 260, 'c f2'))


@effect()
def coin():
    return mix((0, 0.7, clink(2093, 0.12)), (0.06, 1, clink(2794, 0.35)))


@effect()
def coins_fly():
    return mix((0, 0.35, swish(0.4, 700, 2400)), *[(0.05 + 0.06 * step, 0.8, clink(1750 * 1.07 ** step)) for step in range(8)])


@effect()
def diamond():
    return room(mix((0, 0.7, glass(2349)), (0.05, 0.8, glass(2794)), (0.1, 1, glass(3520, 0.6)), (0.1, 0.5, bell(1760, 0.6))), 0.4)


@effect()
def buy():
    return mix((0, 0.8, knock(700, 0.05)), (0.02, 0.6, coins(0.1, 3)), (0.07, 1, bell(1397, 0.45)), (0.07, 0.5, bell(2093, 0.4)))


@effect()
def cash_register():
    lever = [(0.025 * step, 0.6, knock(800 + 90 * step, 0.04)) for step in range(4)]
    return mix(*lever, (0.13, 1, bell(2093, 0.9)), (0.15, 0.3, cloth(0.16, 300, 1500)), (0.3, 0.6, thud(170, 0.1)),
               (0.3, 0.6, coins(0.2, 6)))


@effect()
def passive_income():
    return room(mix((0, 1, coins(0.95, 34)), (0, 0.7, phrase(foley.CELESTA, 420, "f a c' f'3"))))


@effect()
def passive_income_2():
    return coins(0.22, 5)


@effect()
def new_floor():
    hammer = [(0.12 * step, 0.9, knock(300 + 45 * step, 0.13)) for step in range(3)]
    return room(mix(*hammer, (0.36, 0.7, thud(100)), (0.36, 0.9, phrase(foley.BRASS, 240, '.[EGc] [FAcf]3')),
                    (0.5, 0.25, sparkle(0.4, 6))))


@effect()
def manager_click():
    return mix((0, 1, phrase(foley.PIZZICATO, 380, 'A d')), (0, 0.3, knock(900, 0.04)))


@effect()
def manager():
    snap = mix((0, 1, burst(0.04, 1500, 3800)), (0, 0.5, knock(1900, 0.03)))
    return room(mix((0, 0.7, snap), (0.06, 1, phrase(foley.MUTED_TRUMPET, 280, '^G A d2')),
                    (0.06, 0.7, phrase(foley.UPRIGHT_BASS, 280, 'A,,2 D,2'))))


@effect()
def bonus():
    return room(mix((0, 0.6, bubble(500, 1300)), (0.04, 1, bell(1760, 0.25)), (0.11, 1, bell(2349, 0.45))), 0.15)


@effect()
def bonus_using():
    charge = tone(glide(0.4, 260, 1050) * (1 + 0.04 * wave(0.4, 24)), (1, 0.3, 0.1)) * swell(0.4, 0.8)
    return room(mix((0, 0.45, charge), (0.32, 1, phrase(foley.VIBRAPHONE, 200, "[fac']2")), (0.34, 0.4, sparkle(0.35, 7))))


@effect()
def take_present_1():
    return room(mix((0, 0.6, pop()), (0.04, 1, phrase(foley.MARIMBA, 400, "F A c [fa]2")), (0.26, 0.3, sparkle(0.3, 5))))


@effect()
def take_present_2():
    return room(mix((0, 0.4, cloth(0.12, 1500, 5000)), (0.06, 1, phrase(foley.CELESTA, 380, "c f d [ac']3")),
                    (0.3, 0.25, sparkle(0.3, 4))))


@effect()
def take_reward_2():
    return room(mix((0, 0.7, thud(140)), (0, 0.7, coins(0.6, 16)), (0.05, 0.9, phrase(foley.BRASS, 260, '.[FA] .[G_B] [Acf]3'))))


@effect()
def box_3():
    return room(mix((0, 0.8, clang(900, 0.08)), (0.07, 0.8, knock(480)), (0.12, 0.6, creak(0.36, 150, 190, 290)),
                    (0.46, 0.9, knock(210, 0.16)), (0.3, 0.6, phrase(foley.HARP, 700, "F A c f a c'4"))))


@effect()
def chest_shake():
    bumps = [(0.085 * step, 0.6 + 0.08 * step, knock(between(190, 290), 0.11)) for step in range(6)]
    return mix(*bumps, (0.02, 0.3, scatter(0.48, 9, lambda: clink(seconds=0.1), fade=1)))


@effect()
def chest_burst():
    return room(mix((0, 1, thud(110, 0.3)), (0, 0.6, burst(0.25, 600, 4500)), (0.03, 0.5, coins(0.7, 16)),
                    (0.02, 0.9, phrase(foley.VIBRAPHONE, 120, "[FAcg]2")), (0.1, 0.4, sparkle(0.8, 12))), 0.3)


@effect()
def wheel_tick():
    return mix((0, 1, knock(1180, 0.04)), (0.003, 0.5, knock(430, 0.06)))


@effect()
def wheel_stop():
    return room(mix((0, 0.9, knock(420, 0.1)), (0.04, 1, bell(1047, 0.5)), (0.17, 1, bell(1397, 0.9))))


@effect()
def fanfare():
    return room(mix((0, 0.8, phrase(foley.TRUMPET, 190, '(3cfa .g^g a2 c\'4')),
                    (0, 0.8, phrase(foley.BRASS, 190, 'z2 .[_B,E]z [CF]2 [FAd]4')),
                    (0, 0.7, phrase(foley.TIMPANI, 190, 'z2 C,z C,2 F,,4')), (0.95, 0.2, sparkle(0.7, 10))), 0.35, 0.9)


@effect()
def level_up():
    return room(mix((0, 1, phrase(foley.XYLOPHONE, 480, "c d f a c' f'2")), (0.31, 0.6, phrase(foley.BRASS, 200, '[Acf]2')),
                    (0.33, 0.25, sparkle(0.4, 6))))


@effect()
def unlock():
    return room(mix((0, 0.5, clang(1500, 0.05)), (0.08, 0.6, clang(1250, 0.05)), (0.2, 1, clang(620, 0.16)),
                    (0.28, 0.8, phrase(foley.CELESTA, 330, "c' f'3"))))


@effect()
def task_done():
    return room(mix((0, 0.35, cloth(0.07, 2000, 5000)), (0.08, 0.45, cloth(0.12, 2400, 6000)),
                    (0.1, 1, phrase(foley.VIBRAPHONE, 320, "a [fc']3"))))


@effect()
def teleport():
    return room(mix((0, 0.6, swish(1.0, 300, 900, 2800, 900, peak=0.55)),
                    (0.05, 1, phrase(foley.HARP, 620, "D F G A c d f g a c' d'4"))), 0.35, 0.8)


@effect()
def alarm():
    strikes = [(step / 19, 0.7 + 0.3 * (step % 2), bell(1175, 0.35)) for step in range(13)]
    return room(mix(*strikes))


@effect()
def countdown():
    return room(tone(curve(0.22, 587, 587), (1, 0.2, 0.15)) * decay(0.22, 0.005) ** 0.5, 0.15)


@effect()
def gameover():
    return room(mix((0, 1, phrase(foley.MUTED_TRUMPET, 170, 'A^G =GF .E.^C D3')),
                    (0, 0.7, phrase(foley.TUBA, 170, '.D,2 ._B,,2 .A,,2 D,,3')), (1.3, 0.3, whistle(0.4, 700, 260)),
                    (1.68, 0.6, thud(110))), 0.25)


@effect()
def caught():
    ratchet = [(0.022 * step, 0.6, clang(1700 + 60 * step, 0.04)) for step in range(6)]
    return room(mix(*ratchet, (0.16, 1, clang(820, 0.2)), (0.24, 0.9, phrase(foley.BRASS, 240, '.[G,^CE] [A,DF]3'))))
