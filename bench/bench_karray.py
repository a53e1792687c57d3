"""Time and memory of Karrays, phase by phase.

Cases, each run in a fresh interpreter at several sizes so that growth faster
than linear shows as a rising cost per element:
  reg1d   an E x 4-field register array (E = 1,024 at full size): created,
          written through an index signal (one write of all four fields),
          read through an index signal (one read per field), then built
          (build_flow) and emitted as Verilog
  grid2d  a D x D single-field register array (D = 64 at full size): created,
          written with index signals in both dimensions, built and emitted
For every phase: wall time, time per element and resident memory growth per
element (element = array element), the best of three fresh runs (the
phases take milliseconds, so a single run is at the mercy of the machine).

Usage: python bench/bench_karray.py [E] [D]   (defaults 1,024 and 64)
"""
import json
import os
import resource
import subprocess
import sys
import tempfile
import time

import _velora

REG = int(_velora.HwComponentType.REG)
REPEATS = 3


def rss_bytes():
    """The resident memory now (Linux), else the peak so far."""
    try:
        with open("/proc/self/statm") as f:
            return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")
    except OSError:
        return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024


class Phases:
    def __init__(self):
        self.results = []

    def run(self, label, fn):
        base = rss_bytes()
        t0 = time.perf_counter()
        out = fn()
        self.results.append((label, time.perf_counter() - t0, rss_bytes() - base))
        return out


def index_bits(n):
    return max(1, (n - 1).bit_length())


def design():
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    a.set_top_module(top)
    return a, top


def build_and_emit(a, top):
    a.untrack_module_at_com_init(top)
    a.build_flow()
    with tempfile.TemporaryDirectory() as out:
        _velora.BackendVerilog(a).emit(out, "top")


def reg1d(elements, phases):
    """Describes the reg1d design, timing its phases; returns the arena and
    the top module, still at its component stage."""
    a, top = design()
    fields = [("a", 8), ("b", 16), ("c", 1), ("d", 32)]
    idx = a.mk_wire("idx", index_bits(elements))
    ridx = a.mk_wire("ridx", index_bits(elements))
    sources = [(name, a.mk_wire(f"src_{name}", width)) for name, width in fields]
    k = phases.run("create", lambda: a.mk_karray("k", [elements], fields, REG))
    phases.run("write", lambda: a.karray_assign_hcps(k, [("dyn", [], [idx])], sources, True))
    reads = phases.run("read", lambda: [a.karray_read_field_hcp(k, [("dyn", [], [ridx])], [None], name)
                                        for name, _ in fields])
    for i, r in enumerate(reads):
        a.mark_as_io(r, False, f"out{i}")
    return a, top


def grid2d(side, phases):
    """Describes the grid2d design, timing its phases; returns the arena
    and the top module, still at its component stage."""
    a, top = design()
    r, c = a.mk_wire("r", index_bits(side)), a.mk_wire("c", index_bits(side))
    x = a.mk_wire("x", 8)
    k = phases.run("create", lambda: a.mk_karray("g", [side, side], [("v", 8)], REG))
    phases.run("write", lambda: a.karray_assign_hcps(k, [("dyn", [], [r]), ("dyn", [], [c])], [("v", x)], True))
    return a, top


def main(argv):
    if len(argv) > 3 and argv[1] == "--case":
        case, size = argv[2], int(argv[3])
        phases = Phases()
        a, top = (reg1d if case == "reg1d" else grid2d)(size, phases)
        phases.run("build+emit", lambda: build_and_emit(a, top))
        print(json.dumps(phases.results))
        return 0
    e = int(argv[1]) if len(argv) > 1 else 1024
    d = int(argv[2]) if len(argv) > 2 else 64
    runs = [("reg1d", s, s) for s in (e // 4, e // 2, e, 2 * e)] + \
           [("grid2d", s, s * s) for s in (d // 4, d // 2, d, 2 * d)]
    print(f"{'case':7} {'size':>9} {'elements':>9} {'phase':11} {'time':>9} {'us/elem':>9} {'bytes/elem':>11}")
    for case, size, elements in runs:
        best = None
        for _ in range(REPEATS):
            out = subprocess.run([sys.executable, __file__, "--case", case, str(size)], capture_output=True,
                                 text=True, check=True)
            phases = json.loads(out.stdout.strip().splitlines()[-1])
            best = phases if best is None else [(label, min(t, bt), min(m, bm))
                                                for (label, t, m), (_, bt, bm) in zip(phases, best)]
        for label, elapsed, grown in best:
            shown = f"{size}x{size}" if case == "grid2d" else f"{size}"
            print(f"{case:7} {shown:>9} {elements:9,} {label:11} {elapsed:8.3f}s {elapsed / elements * 1e6:9.2f} "
                  f"{grown / elements:11.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
