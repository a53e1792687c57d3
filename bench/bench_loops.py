"""Time and memory of nested loops.

The design: a cwhile over an input condition holding a sequence of L counter
loops (100 by default), each around a sequence of A assignments (100 by
default), so L * A assignments in all, each in a state of its own. Reports
the wall time of building the model, of `build_flow` and of `emit`, the peak
resident memory, and the size of the written design.

Usage: python bench/bench_loops.py [LOOPS] [ASSIGNMENTS_PER_LOOP] [OUT_DIR]
"""
import os
import sys
import tempfile

import _velora
from bench_design import run_phases


def build(loops, assignments):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    go = a.mk_wire("go", 1)
    a.mark_as_io(go, True, "go")
    acc = a.mk_reg("acc", 16)
    a.set_reg_reset(acc, a.mk_val("zero", 16, 0))
    a.mark_as_io(acc, False, "acc")
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.track_module_at_flow_init(top)
    outer = a.mk_flow_block_cwhile("outer", go)
    a.initialize_flow_block(outer)
    steps = a.mk_flow_block_seq("steps")
    a.initialize_flow_block(steps)
    for i in range(loops):
        loop = a.mk_flow_block_counter_loop(f"loop{i}", i % 7 + 2)
        a.initialize_flow_block(loop)
        body = a.mk_flow_block_seq(f"body{i}")
        a.initialize_flow_block(body)
        for v in range(assignments):
            a.gen_basic_assign(acc, v)
        a.check_flow_block_prefinalize(body)
        a.finalize_flow_block(body)
        a.check_flow_block_prefinalize(loop)
        a.finalize_flow_block(loop)
    a.check_flow_block_prefinalize(steps)
    a.finalize_flow_block(steps)
    a.check_flow_block_prefinalize(outer)
    a.finalize_flow_block(outer)
    a.untrack_module_at_flow_init(top)
    return a


def main(argv):
    loops = int(argv[1]) if len(argv) > 1 else 100
    assignments = int(argv[2]) if len(argv) > 2 else 100
    out_dir = argv[3] if len(argv) > 3 else tempfile.mkdtemp(prefix="velora_bench_loops_")
    print(f"design: cwhile around {loops} counter loops, each around {assignments} assignments")
    run_phases(lambda: build(loops, assignments), out_dir)
    size = sum(os.path.getsize(os.path.join(out_dir, f)) for f in os.listdir(out_dir))
    print(f"Verilog     : {size / 2**20:7.1f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
