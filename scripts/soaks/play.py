"""Seeded random taps and drags: `size` minutes of game time, a few to each seed."""

import random
from concurrent.futures import ThreadPoolExecutor

from ._replays import Run

MINUTES_PER_SEED = 5
TARGETS = "Walker Turret Car LampSwitch LeftCapacitor RightCapacitor Battery"


def anywhere(chance):
    """More often low on the screen, where most buttons are."""
    return f"{chance.random():.3f} {chance.random() * chance.choice([0.35, 1]):.3f}"


def on_shelf(chance):
    """Clear of the button that leaves the store."""
    return f"{chance.random():.3f} {chance.uniform(0.15, 0.9):.3f}"


def taps(chance, point=anywhere):
    """Some come so fast that they land on a panel that is still opening or closing."""
    for _ in range(chance.randint(1, 12)):
        yield f"tap {point(chance)}", 2 / 60
        pause = chance.choice([0, 0, 0.05, 0.2, 0.6])
        yield f"wait {pause}", pause


def drags(chance, point=anywhere):
    yield f"press {point(chance)}", 1 / 60
    for _ in range(chance.randint(1, 4)):
        seconds = chance.choice([0.02, 0.1, 0.4, 1])
        yield f"drag {point(chance)} {seconds}", seconds
    yield "release", 1 / 60


def aiming(chance):
    """Chance alone would never win a level."""
    seconds = chance.randint(1, 20)
    yield "wait until visible AimDirection", 0
    yield f"aim {TARGETS} for {seconds}", seconds


def moves(chance):
    """Lines without end, each with the seconds that it takes. The store comes first."""
    yield "tap OpenStore", 0
    for _ in range(15):
        yield from chance.choice([taps, taps, drags])(chance, on_shelf)
    while True:
        yield from chance.choice([taps, taps, drags, aiming])(chance)


def replay(seed, minutes, coins):
    yield f"seed {seed}"
    yield "sight AimDirection"
    yield f"wait until Interface.Coins == {coins}"
    left = minutes * 60
    for line, seconds in moves(random.Random(seed)):
        yield line
        left -= seconds
        if left <= 0:
            return


def play(seed, minutes):
    coins = seed % 3 * 200
    result = Run(f"play-{seed}", replay(seed, minutes, coins), coins)
    levels = result.levels
    print(
        f"play: seed {seed}, {result.seconds / 60:.1f} minutes: {levels['start']} levels started,"
        f" {levels['complete']} won, {levels['fail']} lost; {result.hats} hats bought",
        flush=True,
    )
    # No level lasts a minute, so with fewer than this the game has stopped answering.
    return result.clean and levels["start"] >= minutes // 2


def run(size):
    minutes = size or 60
    shares = [min(MINUTES_PER_SEED, left) for left in range(minutes, 0, -MINUTES_PER_SEED)]
    with ThreadPoolExecutor(2) as pool:
        return all(list(pool.map(play, range(1, len(shares) + 1), shares)))
