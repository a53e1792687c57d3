"""Builds and installs the package with pip, showing the compile as it goes.

pip runs the build quietly; this script runs it verbosely instead, prints
one line per compiled file (Ninja's "[done/total]" lines) and keeps the rest
of pip's output in build/install.log, whose end it prints if the install
fails. Before the compile starts it says what is being built and roughly
how long it takes.

Usage: python tools/install_package.py [PIP_ARGUMENT ...]
The jobs of the compile default to the CPUs this process may use; set
CMAKE_BUILD_PARALLEL_LEVEL to choose.
"""
import os
import re
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
LOG = ROOT / "build" / "install.log"
PROGRESS = re.compile(r"^\s*\[(\d+)/(\d+)\]\s+(.*)$")
TAIL_LINES = 60


def usable_cpus() -> int:
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:  # not available on every platform
        return os.cpu_count() or 1


# Seconds one job takes per C++ file of the extension (Release, g++ 12),
# measured on a shared 2-core machine; the estimate only has to be right
# within a factor of two.
SECONDS_PER_FILE = 4.5


def earlier_build_exists(root: Path) -> bool:
    # scikit-build-core builds in build/{wheel_tag}, e.g. build/cp311-cp311-linux_x86_64
    return any((root / "build").glob("cp*/CMakeCache.txt"))


def announcement(root: Path, jobs: int) -> str:
    """The line printed before the compile starts."""
    if earlier_build_exists(root):
        estimate = "only what changed is recompiled, usually within a minute"
    else:
        files = sum(1 for _ in (root / "src").rglob("*.cpp"))
        minutes = max(1, round(files * SECONDS_PER_FILE / max(jobs, 1) / 60))
        duration = "a minute" if minutes == 1 else f"{minutes} minutes"
        estimate = f"this first build compiles {files} C++ files, which takes about {duration} with {jobs} jobs"
    return f"[install] building the C++ extension _velora with CMake and Ninja ({jobs} jobs): {estimate}"


def progress(line: str) -> str | None:
    """The line to show for a line of the build's output: Ninja's "[done/total]" steps, nothing else."""
    match = PROGRESS.match(line)
    if match is None:
        return None
    return f"[install] [{match.group(1)}/{match.group(2)}] {short(match.group(3))}"


def short(step: str) -> str:
    """'Building CXX object CMakeFiles/.../src/model/x.cpp.o' -> 'compiling src/model/x.cpp'."""
    match = re.search(r"Building CXX object .*?((?:src|tests)/\S+?)\.o$", step)
    if match:
        return "compiling " + match.group(1)
    return step


def main(argv: list[str]) -> int:
    env = dict(os.environ)
    env.setdefault("CMAKE_BUILD_PARALLEL_LEVEL", str(usable_cpus()))
    try:
        jobs = int(env["CMAKE_BUILD_PARALLEL_LEVEL"])
    except ValueError:
        jobs = usable_cpus()
    print(announcement(ROOT, jobs), flush=True)
    LOG.parent.mkdir(parents=True, exist_ok=True)
    command = [sys.executable, "-m", "pip", "install", "--no-build-isolation", "-v", *argv, str(ROOT)]
    started = time.monotonic()
    with LOG.open("w") as log:
        log.write(" ".join(command) + "\n")
        proc = subprocess.Popen(command, cwd=ROOT, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, errors="replace")
        assert proc.stdout is not None
        for line in proc.stdout:
            log.write(line)
            shown = progress(line)
            if shown is not None:
                print(shown, flush=True)
        code = proc.wait()
    elapsed = time.monotonic() - started
    if code != 0:
        lines = LOG.read_text(errors="replace").splitlines()
        print("\n".join(lines[-TAIL_LINES:]), file=sys.stderr)
        print(f"[install] FAILED after {elapsed:.0f} s (exit status {code}); the whole log is {LOG}", file=sys.stderr)
        return code
    print(f"[install] installed velora-core in {elapsed:.0f} s (pip's log: {LOG})", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
