"""Damages a save or content file, again and again: the game must say so, never crash or hang.

Each case follows from its number. One that fails leaves its folder in build/mutations/.
"""

import collections
import os
import random
import re
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import CONTENT, PROGRAM, ROOT
from ._mutate import mutate

SAVE = "ModelPersistentBlackboard.save"
FILES = sorted(file.relative_to(CONTENT) for file in CONTENT.rglob("*.json"))
# Toggling makes the game save.
START = "wait until visible Menu\ntap Vibration\nwait 0.2\n"
FIGHT = "tap Play\nsight AimDirection\naim Walker Battery for 8\n"
# The sanitizers reserve terabytes, and take their time.
SANITIZED = b"__asan_init" in PROGRAM.read_bytes()
LIMITS = ["--cpu=200"] if SANITIZED else ["--cpu=10", f"--as={2 << 30}"]


class Fault(Exception):
    pass


def launch(*arguments):
    result = subprocess.run(
        ["prlimit", "--core=0", *LIMITS, PROGRAM, *arguments],
        capture_output=True,
        text=True,
        errors="replace",
        timeout=600,
    )
    if result.returncode not in (0, 1) or re.search("Sanitizer|runtime error:", result.stderr):
        raise Fault(f"crashed or hung with status {result.returncode}: {result.stderr[-300:]}")
    return result


def play(content, saves, replay):
    return launch("--headless", "--content", content, "--save-dir", saves, "--replay", replay)


def try_save(folder, chance, good_save):
    damaged = mutate(good_save, chance)
    (folder / "damaged.save").write_bytes(damaged)
    saves = folder / "saves"
    saves.mkdir()
    (saves / SAVE).write_bytes(damaged)
    (folder / "run.replay").write_text(START)
    result = play(CONTENT, saves, folder / "run.replay")
    if "frames=" not in result.stdout or "run.replay" in result.stderr:
        raise Fault(f"the game did not start: {result.stderr[-300:]}")
    if SAVE not in result.stderr:
        if result.returncode:
            raise Fault(f"no error names the save: {result.stderr[-300:]}")
        return "save still valid"
    if damaged not in (copy.read_bytes() for copy in saves.glob("*.damaged*")):
        raise Fault("the damaged save was not kept")
    return "save reported and kept"


def try_content(folder, chance):
    name = chance.choice(FILES)
    content = shutil.copytree(CONTENT, folder / "content", copy_function=os.symlink)
    (content / name).unlink()
    (content / name).write_bytes(mutate((CONTENT / name).read_bytes(), chance))
    result = launch("--check", "--content", content)
    if result.returncode:
        # When an entry goes missing, the mistake is in the file that refers to it.
        if not any(f"{content / file}:" in result.stderr for file in FILES):
            raise Fault(f"no error names a file: {result.stderr[-300:]}")
        return "content reported"
    (folder / "run.replay").write_text(FIGHT)
    play(content, folder / "saves", folder / "run.replay")
    return "content still valid, and played"


def try_case(number, good_save):
    chance = random.Random(number)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        try:
            if number % 4 == 0:
                return try_save(folder, chance, good_save)
            return try_content(folder, chance)
        except (Fault, subprocess.TimeoutExpired) as fault:
            kept = ROOT / "build/mutations" / str(number)
            shutil.rmtree(kept, ignore_errors=True)
            shutil.copytree(folder, kept, symlinks=True)
            print(f"{kept}: {fault}", flush=True)
            return "FAILED"


def run(size, first=0):
    with tempfile.TemporaryDirectory() as saves:
        play(CONTENT, saves, CONTENT / "replays/campaign.replay").check_returncode()
        good_save = (Path(saves) / SAVE).read_bytes()
    cases = range(first, first + (size or 10_000))
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        outcomes = collections.Counter(pool.map(lambda case: try_case(case, good_save), cases))
    print(f"{len(cases)} mutations: {dict(outcomes)}")
    return "FAILED" not in outcomes
