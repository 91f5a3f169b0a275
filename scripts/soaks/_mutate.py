"""Ways to damage a JSON file. Each takes its bytes and a random source, and gives other bytes."""

import json
import re

COMMENT_OR_TEXT = re.compile(r'("(?:\\.|[^"\\])*")|//[^\n]*|/\*.*?\*/', re.S)
NUMBERS = [0, -1, 1, 0.5, 1e-30, 1000, 2**31 - 1, -(2**31), 2**63, 1e30, -1e30, 1e300]
ODDITIES = NUMBERS + [None, True, "", "#self", "@", "#", "<", "$", "\0", "é" * 300, [], {}, [[]]]


def damage_bytes(data, chance):
    start = chance.randrange(len(data))
    end = start + chance.randint(1, 40)
    flipped = bytes([data[start] ^ 1 << chance.randrange(8)])
    return data[:start] + chance.choice(
        [
            b"",
            flipped + data[start + 1 :],
            data[end:],
            data[start:end] + data[start:],
            chance.randbytes(end - start) + data[end:],
            bytes(len(data) - start),
            b"[" * 100_000 + data[start:],
        ]
    )


def places(parent):
    """Every container and key at or below `parent`."""
    if isinstance(parent, (dict, list)):
        for key in parent if isinstance(parent, dict) else range(len(parent)):
            yield parent, key
            yield from places(parent[key])


def damage_value(data, chance):
    """Leaves the file well formed, so that the damage reaches the code behind the parser."""
    root = [json.loads(COMMENT_OR_TEXT.sub(lambda found: found[1] or "", data.decode()))]
    everywhere = list(places(root))
    parent, key = chance.choice(everywhere)
    value = parent[key]
    alike = [other[at] for other, at in everywhere if type(other[at]) is type(value)]
    way = chance.randrange(6)
    if isinstance(value, str) and value.startswith("{") and way < 4:
        damage = chance.choice([damage_bytes, damage_value])
        parent[key] = damage(value.encode(), chance).decode(errors="replace")
    elif way == 0 and parent is not root:
        del parent[key]
    elif way == 1 and isinstance(parent, list):
        parent.insert(key, value)
    elif way == 2:
        parent[key] = chance.choice(ODDITIES)
    elif type(value) in (int, float):
        parent[key] = chance.choice(NUMBERS)
    else:
        parent[key] = json.loads(json.dumps(chance.choice(alike)))
    return json.dumps(root[0], indent=1).encode()


def mutate(data, chance):
    return (damage_bytes if chance.random() < 0.25 else damage_value)(data, chance)
