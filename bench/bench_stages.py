"""Time and memory of many pipeline stages handing work on through zyncs.

N stages, each bound to an arbiter of its own; the body of stage i counts
a register and hands over to stage i + 1 through a zync on that stage's
arbiter. In the chain the last stage hands over to nobody; in the ring it
hands over to stage 0, so every entrance lies on one loop through the
arbiters and the compile gives each stage a state on its back edge. The
decision is taken once every flow block is compiled, from walks of the
control graph and the strongly connected components of the entrances:
both designs should take time in proportion to N. Each design and size
runs in a fresh interpreter, so that the peak resident memory is its own.
Reports the wall time of building the model, of `build_flow` and of
`emit`, the peak resident memory and the number of back-edge states.

Usage: python bench/bench_stages.py [N ...]        (default: 1000 10000)
       python bench/bench_stages.py --one N chain|ring OUT_DIR
"""
import contextlib
import io
import os
import resource
import subprocess
import sys
import tempfile
import time

import _velora


def peak_rss_mib():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024


def opened(a, block, fill):
    a.initialize_flow_block(block)
    fill()
    a.finalize_flow_block(block)


def build(n, ring):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.set_top_module(top)
    a.track_module_at_com_init(top)
    arbs = [a.mk_arb(f"arb{i}", _velora.ArbSamePriPolicy.AckOne) for i in range(n)]
    regs = [a.mk_reg(f"r{i}", 8) for i in range(n)]
    incs = [a.mk_expression(f"inc{i}", _velora.LogicOp.ArithPlus, r, 1) for i, r in enumerate(regs)]
    for i, r in enumerate(regs):
        a.set_reg_reset(r, a.mk_val(f"z{i}", 8, 0))
    a.untrack_module_at_com_init(top)
    a.track_module_at_flow_init(top)
    for i in range(n):
        def body(i=i):
            def steps():
                a.gen_basic_assign(regs[i], incs[i])
                if ring or i + 1 < n:
                    opened(a, a.mk_flow_block_zync(f"hand{i}", arbs[(i + 1) % n]),
                           lambda: a.gen_basic_assign(regs[i], 0))
            opened(a, a.mk_flow_block_seq(f"body{i}"), steps)
        opened(a, a.mk_flow_block_pip(f"stage{i}", arbs[i], 10, i == 0, False), body)
    a.untrack_module_at_flow_init(top)
    return a


def one(n, shape, out_dir):
    t0 = time.perf_counter()
    a = build(n, shape == "ring")
    t1 = time.perf_counter()
    a.build_flow()
    t2 = time.perf_counter()
    backend = _velora.BackendVerilog(a)
    with contextlib.redirect_stdout(io.StringIO()):
        backend.emit(out_dir, "top")
    t3 = time.perf_counter()
    text = open(os.path.join(out_dir, "top.v")).read()
    backs = text.count("reg   SR_ST_pip_back_")
    print(f"{n:6d} {shape:5s} model {t1 - t0:6.2f} s  build_flow {t2 - t1:6.2f} s  emit {t3 - t2:6.2f} s  "
          f"peak RSS {peak_rss_mib():7.1f} MiB  {backs:6d} back-edge states")


def main(argv):
    if len(argv) > 1 and argv[1] == "--one":
        one(int(argv[2]), argv[3], argv[4])
        return 0
    sizes = [int(n) for n in argv[1:]] or [1000, 10000]
    for n in sizes:
        for shape in ("chain", "ring"):
            with tempfile.TemporaryDirectory(prefix="velora_stages_") as out_dir:
                subprocess.run([sys.executable, __file__, "--one", str(n), shape, out_dir], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
