"""The example scripts run as a user runs them, and check themselves."""
import os
import re
import subprocess
import sys
from pathlib import Path

from verilog_tools import lint, needs_iverilog

EXAMPLES = Path(__file__).resolve().parents[2] / "examples"


def run_example(name, out_dir):
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    return subprocess.run([sys.executable, str(EXAMPLES / name), str(out_dir)], capture_output=True, text=True,
                          check=False, env=env, timeout=300)


@needs_iverilog
def test_pipeline_stages_example_matches_its_reference_model(tmp_path):
    res = run_example("pipeline_stages.py", tmp_path / "out")
    assert res.returncode == 0, res.stdout + res.stderr
    assert "[pipeline] match: the simulation follows the reference model in all 24 cycles" in res.stdout
    # The table shows the consumer holding the producer back: a request that
    # waits a cycle for its acknowledge.
    rows = [line.split() for line in res.stdout.splitlines() if re.match(r"\s+\d+( +\d+){8}$", line)]
    assert len(rows) == 24
    req_ack = [(int(r[7]), int(r[8])) for r in rows]
    assert (1, 0) in req_ack and (1, 1) in req_ack
    files = sorted((tmp_path / "out").glob("*.v"))
    top = re.search(r"^module (\w+)", (tmp_path / "out" / "top.v").read_text(), re.M).group(1)
    lint(files, top=top)
