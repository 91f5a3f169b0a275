"""Kills the game while it saves: the next start must find each file whole, old or new."""

import json
import random
import signal
import subprocess
import tempfile
import time
from pathlib import Path

from . import CONTENT, PROGRAM

SAVE = "ModelPersistentBlackboard.save"


def command(saves, replay):
    return [PROGRAM, "--headless", "--content", CONTENT, "--save-dir", saves, "--replay", replay]


def play(saves, replay):
    result = subprocess.run(command(saves, replay), capture_output=True, text=True, timeout=120)
    if result.returncode or list(saves.glob("*.damaged*")):
        raise AssertionError(f"{replay.name} failed:\n{result.stderr}")


def kill_while_saving(saves, replay, delay):
    """Kills `delay` seconds after a save is seen to begin. Tells whether that cut it short."""
    unfinished = saves / f"{SAVE}.tmp"
    unfinished.unlink(missing_ok=True)
    with subprocess.Popen(command(saves, replay), stderr=subprocess.DEVNULL) as game:
        while not unfinished.exists() and game.poll() is None:
            pass
        time.sleep(delay)
        game.kill()
    if game.returncode != -signal.SIGKILL:
        raise AssertionError("the game ended before it was killed")
    return unfinished.exists()


def run(size):
    size = size or 200
    chance = random.Random(1)
    with tempfile.TemporaryDirectory() as name:
        saves, once, forever = (Path(name) / each for each in ("saves", "once", "forever"))
        toggle = "tap Vibration\nwait 0.1\n"
        once.write_text(toggle)
        forever.write_text(toggle * 5000)

        play(saves, CONTENT / "replays/win.replay")
        whole = set()
        for _ in range(2):
            play(saves, once)
            whole.add((saves / SAVE).read_bytes())
        assert len(whole) == 2, "toggling does not save"

        cut_short = 0
        for kill in range(size):
            delay = chance.choice([0, chance.uniform(0, 0.002)])
            cut_short += kill_while_saving(saves, forever, delay)
            assert (saves / SAVE).read_bytes() in whole, f"kill {kill} tore the save"
            play(saves, once)
            for line in (saves / "analytics.jsonl").read_text().splitlines():
                json.loads(line)
    print(f"{size} kills, {cut_short} of them before the new file was in place: every file whole")
