"""Plays `size` levels in one process, which must need no more memory than a few levels do.

That takes the release build: the sanitizers hold on to freed memory.
game/tests/LevelLoadsTest.cpp counts the objects, the listeners and the heap's bytes.
"""

from concurrent.futures import ThreadPoolExecutor

from ._replays import Run

# Twice through the list, by which time all its assets are loaded and the pools are full.
FEW = 6
SLACK_MEGABYTES = 2

# How each level is won.
LEVELS = [
    ["aim Walker Battery until visible Win within 60"],
    [
        "aim LampSwitch until visible Lamp1/Shine",
        "aim Walker Turret LeftCapacitor RightCapacitor Battery until visible Win within 60",
    ],
    [
        "aim Walker Car until Gun.FiringMode == BoltMode within 40",
        "aim Walker until Player.ShockCharge < 60",
        "aim Walker Turret until visible Win within 60",
    ],
]


def replay(loads):
    yield "tap Play"
    yield "sight AimDirection"
    for index in range(loads):
        yield from LEVELS[index % len(LEVELS)]
        yield "tap Next"
        yield "wait until hidden Win"


def run(size):
    loads = size or 100
    with ThreadPoolExecutor(2) as pool:
        few, many = pool.map(lambda count: Run(f"loads-{count}", replay(count)), [FEW, loads])
    print(
        f"loads: at most {few.peak_megabytes:.1f} MB over {FEW} levels,"
        f" and {many.peak_megabytes:.1f} MB over {many.levels['complete']}"
    )
    return few.clean and many.clean and many.peak_megabytes <= few.peak_megabytes + SLACK_MEGABYTES
