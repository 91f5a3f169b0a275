"""What the long runs share."""

import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
PROGRAM = Path(os.environ.get("ZYRELSTORM", ROOT / "build/release/zyrelstorm")).resolve()
