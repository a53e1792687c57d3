"""Growth of time and memory, phase by phase, for three designs.

  bank   N registers in the top module, each with a reset value (one shared
         constant) and the literal 5 assigned outside any flow block
  seq    one sequence of N assignments of literals to one register (N states)
  hier   N sub-modules of the top module in a chain: the register of module
         k is assigned the register of module k - 1, so routing makes an
         output port in k - 1 and an input port in k for each link

Each design and size runs in a fresh interpreter (three times below the
largest size, keeping the least of each figure). For each it reports the
wall time of building the model (the Python calls), of `build_flow` and of
`emit` (into a temporary directory, removed afterwards), and the growth of
the peak resident memory over the whole pipeline per element (register,
state or module). Then, for each phase, time(10N) / time(N) between
consecutive sizes: 10 is linear.

Usage: python bench/bench_scaling.py [DESIGN ...] [--sizes N,N,...]
       (defaults: bank seq hier, sizes 10000,100000,1000000)
       python bench/bench_scaling.py --one DESIGN N    (one run, one line of figures)
"""
import contextlib
import io
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

import _velora

DESIGNS = ("bank", "seq", "hier")


def peak_rss_bytes():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024


def build_bank(n):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    a.set_top_module(top)
    zero = a.mk_val("zero", 8, 0)
    for i in range(n):
        r = a.mk_reg(f"r{i}", 8)
        a.set_reg_reset(r, zero)
        a.gen_basic_assign(r, 5)
    a.untrack_module_at_com_init(top)
    return a


def build_seq(n):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    counter = a.mk_reg("counter", 32)
    a.set_reg_reset(counter, a.mk_val("zero", 32, 0))
    a.mark_as_io(counter, False, "counter")
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.track_module_at_flow_init(top)
    s = a.mk_flow_block_seq("steps")
    a.initialize_flow_block(s)
    for v in range(n):
        a.gen_basic_assign(counter, v)
    a.finalize_flow_block(s)
    a.untrack_module_at_flow_init(top)
    return a


def build_hier(n):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    regs = []
    for k in range(n):
        m = a.mk_module(f"m{k}")
        a.track_module_at_com_init(m)
        regs.append(a.mk_reg("r", 8))
        a.untrack_module_at_com_init(m)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    for k in range(1, n):
        a.gen_basic_assign(regs[k], regs[k - 1])
    return a


BUILDERS = {"bank": build_bank, "seq": build_seq, "hier": build_hier}


def run_one(design, n):
    """Runs the pipeline once; returns (build, build_flow, emit, bytes per element)."""
    out_dir = tempfile.mkdtemp(prefix="velora_scaling_")
    try:
        base = peak_rss_bytes()
        t0 = time.perf_counter()
        a = BUILDERS[design](n)
        t1 = time.perf_counter()
        a.build_flow()
        t2 = time.perf_counter()
        backend = _velora.BackendVerilog(a)
        with contextlib.redirect_stdout(io.StringIO()):
            backend.emit(out_dir, "top")
        t3 = time.perf_counter()
        grown = peak_rss_bytes() - base
    finally:
        shutil.rmtree(out_dir, ignore_errors=True)
    return t1 - t0, t2 - t1, t3 - t2, grown / n


def main(argv):
    if len(argv) == 4 and argv[1] == "--one":
        figures = run_one(argv[2], int(argv[3]))
        print(" ".join(repr(x) for x in figures))
        return 0
    designs = [x for x in argv[1:] if x in DESIGNS] or list(DESIGNS)
    sizes = [10_000, 100_000, 1_000_000]
    if "--sizes" in argv:
        sizes = [int(x) for x in argv[argv.index("--sizes") + 1].split(",")]
    for design in designs:
        print(f"{design}:")
        print(f"  {'N':>9}  {'build':>8}  {'build_flow':>10}  {'emit':>8}  {'peak RSS / element':>19}")
        rows = []
        for n in sizes:
            # Phases of a few milliseconds vary by a factor of two from run
            # to run; below the largest size each figure is the best of three.
            runs = 3 if n < max(sizes) else 1
            figures = []
            for _ in range(runs):
                out = subprocess.run([sys.executable, __file__, "--one", design, str(n)], capture_output=True,
                                     text=True, check=True)
                figures.append([float(x) for x in out.stdout.split()])
            build, flow, emit, per = (min(column) for column in zip(*figures))
            rows.append((n, build, flow, emit))
            print(f"  {n:>9,}  {build:7.2f}s  {flow:9.2f}s  {emit:7.2f}s  {per:13.0f} bytes")
        for (n0, *t0), (n1, *t1) in zip(rows, rows[1:]):
            ratios = "  ".join(f"{name} {b / a:5.1f}" for name, a, b in zip(("build", "build_flow", "emit"), t0, t1))
            print(f"  time({n1:,}) / time({n0:,}): {ratios}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
