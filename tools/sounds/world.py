"""What is heard in the locations and the mini-games."""
from functools import partial

import numpy as np

import foley
from dsp import air, band, between, buzz, curve, decay, glide, mix, noise, room, scatter, swell, tone, wave
from foley import bell, boom, bubble, burst, clang, clink, cloth, coins, glass, knock, motor, swish, thud, whistle
from score import phrase

effect = partial(foley.clip, 'World')


def shot(hertz):
    """More cork than gunpowder."""
    zip_ = tone(glide(0.09, hertz * 6, hertz * 1.5, hertz)) * decay(0.09)
    return np.tanh(mix((0, 1.2, burst(0.09, 500, 3200)), (0, 1, zip_), (0, 0.9, thud(hertz, 0.11))))


def splinters(seconds, count):
    return scatter(seconds, count, lambda: knock(between(350, 1300), between(0.04, 0.1)))


def scrap(seconds, count):
    return scatter(seconds, count, lambda: clang(between(600, 1700), between(0.08, 0.2)), fade=0.2)


def gems(seconds, count):
    return scatter(seconds, count, lambda: glass(seconds=between(0.08, 0.25)))


@effect()
def pistol():
    return room(shot(170), 0.3, 0.35)


@effect()
def machine_gun():
    return room(mix(*[(0.075 * step, between(0.75, 1), shot(between(135, 155))) for step in range(5)]), 0.25, 0.35)


@effect()
def gold_up():
    return mix((0, 0.6, cloth(0.2)), (0, 0.4, swish(0.2, 300, 800)), (0.07, 0.6, coins(0.13, 4)))


@effect()
def gold_down():
    return mix((0, 1, thud(115)), (0, 0.25, cloth(0.1)), (0.015, 0.4, coins(0.17, 6)))


@effect()
def gold_up_wood():
    return mix((0, 0.4, cloth(0.16, 300, 1500)), (0.05, 0.6, knock(330)), (0.13, 0.9, knock(440)), (0.13, 0.2, coins(0.08, 2)))


@effect()
def gold_down_wood():
    return mix((0, 0.7, thud(125, 0.15)), (0, 1, knock(230, 0.17)), (0.09, 0.45, knock(290)), (0.02, 0.2, coins(0.12, 3)))


@effect('gold bar')
def gold_bar():
    return mix((0, 1, clang(690, 0.3)), (0, 0.5, thud(160, 0.1)), (0.08, 0.5, clang(820, 0.3)))


@effect('jewelry 1')
def gems_scooped():
    return mix((0, 0.3, cloth(0.15)), (0.03, 1, gems(0.22, 7)))


@effect('jewelry 2')
def chain_rattled():
    return mix((0, 0.25, cloth(0.22, 2000, 6000)), (0, 1, scatter(0.26, 18, lambda: clink(between(2800, 4400), 0.07), 0.6)))


@effect('jewelry 3 falling')
def gems_spilled():
    bounces = [(0.42 * (1 - 0.72 ** step), 0.85 ** step, glass(3136, 0.14)) for step in range(7)]
    return mix((0, 0.5, thud(170, 0.1)), *bounces, (0, 0.8, gems(0.35, 9)))


@effect()
def acceleration_3():
    steps = [(0.04 * step, 0.5, knock(520 * 1.1 ** step, 0.04)) for step in range(4)]
    return mix(*steps, (0.07, 0.6, swish(0.24, 600, 2400)), (0.08, 0.35, whistle(0.18, 620, 1400)))


@effect()
def drone_punch():
    return mix((0, 1, clang(480, 0.2)), (0, 0.7, thud(160, 0.1)), (0.03, 0.2, buzz(glide(0.12, 900, 420), 6) * decay(0.12)))


@effect()
def drone_explosion():
    dying = buzz(glide(0.55, 700, 110) * (1 + 0.08 * wave(0.55, 26)), 6) * decay(0.55) ** 0.5
    return room(mix((0, 1, boom(0.6)), (0.04, 0.25, dying), (0.08, 0.4, scrap(0.5, 7))))


@effect()
def jump():
    spring = glide(0.26, 210, 430, 560) * (1 + 0.09 * wave(0.26, 30))
    return tone(spring, (1, 0.4, 0.2, 0.08)) * decay(0.26, 0.008) ** 0.5


@effect()
def car_horn():
    def honk(seconds):
        return sum(buzz(curve(seconds, hertz * 0.96, hertz, hertz, hertz), 8) for hertz in (349, 440)) * swell(seconds) ** 0.25
    return room(band(mix((0, 1, honk(0.11)), (0.16, 1, honk(0.24))), 300, 2200))


@effect()
def engine_start():
    crank = buzz(curve(0.6, 130, 165) * (1 + 0.2 * wave(0.6, 9)), 10) * (0.6 + 0.4 * wave(0.6, 9)) * swell(0.6) ** 0.3
    revs = motor(glide(1.2, 38, 125, 105, 72, 62, 60)) * curve(1.2, 0, 1, 1, 0.9, 0.8, 0.8, 0.7, 0.7, 0.7, 0.4)
    return mix((0, 0.4, knock(1100, 0.04)), (0.05, 0.4, crank), (0.55, 0.6, thud(90)), (0.52, 1, revs))


@effect()
def engine_finish():
    dying = motor(glide(1.0, 75, 58, 36, 16), 0.7) * curve(1.0, 1, 0.9, 0.6, 0)
    brakes = tone(glide(0.45, 1500, 1250) * (1 + 0.01 * wave(0.45, 37)), (1, 0.2)) * swell(0.45)
    return mix((0, 1, dying), (0.1, 0.18, brakes), (0.92, 0.6, thud(95, 0.14)), (1.0, 0.2, burst(0.35, 1500, 5000, 0.03)))


@effect()
def fod_broken():
    rip = noise(0.25, 900, 4200) * (1 + tone(glide(0.25, 60, 150))) / 2 * swell(0.25, 0.2)
    return mix((0, 1, thud(105, 0.25)), (0, 0.8, splinters(0.3, 8)), (0.03, 0.6, rip), (0.08, 0.3, coins(0.35, 6)))


@effect()
def fod_speed_up():
    return mix((0, 1, swish(0.5, 500, 2600, peak=0.35)), (0, 0.4, whistle(0.45, 1500, 520)))


@effect()
def fod_slow_down():
    flutter = noise(0.45, 250, 1500) * (1 + tone(glide(0.45, 28, 11))) / 2 * swell(0.45, 0.15)
    return mix((0, 0.7, thud(120, 0.16)), (0, 1, flutter), (0.03, 0.3, whistle(0.35, 420, 760)))


@effect()
def escape_speed():
    return mix((0, 0.8, motor(glide(0.7, 90, 210, 270), 0.2) * swell(0.7, 0.3)), (0, 0.7, swish(0.7, 600, 3000, peak=0.3)))


@effect()
def escape_invisible():
    ghost = sum(tone(glide(0.8, hertz, hertz * 1.5) * (1 + 0.02 * wave(0.8, 7))) for hertz in (494, 622, 784))
    return room(mix((0, 0.3, ghost * swell(0.8, 0.2)), (0.1, 0.4, air(glide(0.6, 2500, 5000), 700) * swell(0.6))), 0.6, 0.8)


@effect()
def escape_grip():
    wrench = air(glide(0.22, 1200, 2400), 500) * (1 + wave(0.22, 55)) / 2 * swell(0.22) ** 0.4
    return mix((0, 0.8, wrench), (0.22, 0.8, clang(990, 0.12)), (0.26, 0.8, bell(1319, 0.45)))


@effect()
def escape_weapon_drop():
    return mix((0, 0.9, bubble(620, 170, 0.14)), (0.1, 0.7, thud(130, 0.12)), (0.1, 0.7, scrap(0.22, 4)))


@effect()
def escape_weapon_pickup():
    return mix((0, 0.8, clang(760, 0.07)), (0.03, 0.3, cloth(0.08, 1500, 4500)), (0.12, 1, clang(540, 0.12)),
               (0.16, 0.6, bell(1976, 0.35)))


@effect()
def escape_vehicle_chosen():
    return mix((0, 0.6, chain_rattled()), (0.1, 1, motor(glide(0.7, 60, 165, 110, 70)) * swell(0.7, 0.3)))


@effect()
def escape_crash_wood():
    return mix((0, 0.9, thud(120)), (0, 0.6, burst(0.1, 700, 3500)), (0, 1, splinters(0.4, 13)))


@effect()
def escape_crash_wood_2():
    return mix((0, 1, knock(170, 0.2)), (0, 0.5, cloth(0.35, 1000, 4500)), (0.03, 0.8, splinters(0.3, 6)))


@effect()
def escape_crash_metal():
    return mix((0, 0.8, thud(110)), (0, 1, clang(310, 0.55)), (0.08, 0.6, scrap(0.4, 6)))


@effect()
def escape_crash_metal_2():
    lid = [(0.5 * (1 - 0.7 ** step), 0.75 ** step, clang(430, 0.25)) for step in range(6)]
    return mix((0, 0.8, thud(130)), *lid, (0.02, 0.35, gems(0.25, 8)))


@effect()
def escape_explosion():
    return room(mix((0, 1, boom(0.8)), (0.06, 0.3, scrap(0.5, 6))))


@effect()
def escape_explosion_big():
    hubcap = [(0.7 + 0.75 * (1 - 0.8 ** step), 0.22 * 0.87 ** step, clang(880, 0.12)) for step in range(10)]
    return room(mix((0, 1, boom(1.4)), (0.13, 0.7, boom(0.9)), (0.1, 0.3, scrap(0.6, 9)), *hubcap), 0.3, 0.9)


@effect()
def escape_result():
    """Heard after a win and after a loss, so it takes no side."""
    return room(mix((0, 1, phrase(foley.BRASS, 200, '.[B,EA] z .[DGB] [EABe]4')),
                    (0, 0.7, phrase(foley.TIMPANI, 200, 'E,, z B,, E,,4')), (0.45, 0.3, burst(1.0, 3500, 9000))), 0.3, 0.8)
