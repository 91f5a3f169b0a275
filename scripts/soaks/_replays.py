"""Plays a generated replay without a window, and tells how it went."""

import json
import os
import re
import shutil
import subprocess
import tempfile
from collections import Counter
from pathlib import Path

from . import CONTENT, PROGRAM

HUNG_AFTER_SECONDS = 1800


class Run:
    """One process, on a fresh save folder. Its files are kept only if it fails."""

    def __init__(self, name, lines, coins=0):
        folder = Path(tempfile.mkdtemp(prefix=f"soak-{name}-"))
        replay, log = folder / "run.replay", folder / "log.txt"
        replay.write_text("\n".join(lines) + "\n")
        save = folder / "ModelPersistentBlackboard.save"
        if coins:
            save.write_text(save_with(coins))
        command = ["timeout", str(HUNG_AFTER_SECONDS), PROGRAM, "--headless", "--content", CONTENT]
        command += ["--save-dir", folder, "--replay", replay]
        with log.open("w") as output:
            process = subprocess.Popen(command, stdout=output, stderr=output)
            _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)

        text = log.read_text(errors="replace")
        ending = re.search(r"^frames=(\d+) errors=0 ", text, re.MULTILINE)
        self.clean = process.returncode == 0 and bool(ending) and "runtime error:" not in text
        self.seconds = int(ending[1]) / 60 if ending else 0
        self.peak_megabytes = usage.ru_maxrss / 1024
        self.levels = count_levels(folder / "analytics.jsonl")
        items = re.findall(r"Item=(\w+)", save.read_text() if save.exists() else "")
        self.hats = len(set(items) - {"Coin"})
        if self.clean:
            shutil.rmtree(folder)
        else:
            print(f"{name}: failed with status {process.returncode}; see {folder}")


def save_with(coins):
    items = json.dumps({"$rlength": 1, "$rcontent": [{"$k": "Item=Coin", "$v": coins}]})
    inventory = {
        "$id": 0,
        "_serializedJson_itemDictionary": items,
        "_serializedObject_itemDictionary": {"$rlength": 0, "$rcontent": []},
    }
    return json.dumps({"Progress_Inventory": {"$type": "InventoryData", "$value": inventory}})


def count_levels(analytics):
    """How often a level came to "start", "complete" and "fail"."""
    lines = analytics.read_text().splitlines() if analytics.exists() else []
    return Counter(event["status"] for event in map(json.loads, lines) if "status" in event)
