"""Time and memory of arbiters with many leaves.

One top module holds one arbiter with N leaves of mixed priorities (leaf i
has priority i % 4; every eighth leaf is locked on Ack and every sixteenth,
offset by 4, on Req) and a master acknowledge. The arbiter's OR chains are
rebuilt for every leaf, so the generated logic grows with the square of N.
Each size and policy runs in a fresh interpreter, so that the peak resident
memory is its own. Reports the wall time of building the model, of
`build_flow` (where the arbiter is built) and of `emit`, the peak resident
memory, the number of generated expressions and the size of the Verilog.

Usage: python bench/bench_arbiter.py [N ...]        (default: 8 64 256)
       python bench/bench_arbiter.py --one N POLICY OUT_DIR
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


def build(leaves, policy):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    arb = a.mk_arb("arb", policy)
    for i in range(leaves):
        if i % 8 == 7:
            a.arb_add_leaf_locked(arb, i % 4, _velora.ArbLockedChannel.Ack)
        elif i % 16 == 4:
            a.arb_add_leaf_locked(arb, i % 4, _velora.ArbLockedChannel.Req)
        else:
            a.arb_add_leaf(arb, i % 4)
    mack = a.mk_wire("mack", 1)
    a.mark_as_io(mack, True, "mack")
    a.arb_set_master_ack(arb, mack)
    a.mark_as_io(a.arb_get_master_req_wire(arb), False, "mreq")
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    return a


def one(leaves, policy, out_dir):
    t0 = time.perf_counter()
    a = build(leaves, policy)
    t1 = time.perf_counter()
    a.build_flow()
    t2 = time.perf_counter()
    backend = _velora.BackendVerilog(a)
    with contextlib.redirect_stdout(io.StringIO()):
        backend.emit(out_dir, "top")
    t3 = time.perf_counter()
    text = open(os.path.join(out_dir, "top.v")).read()
    exprs = text.count("assign EXPR_")
    print(f"{leaves:5d} {policy.name:7s} model {t1 - t0:6.3f} s  build_flow {t2 - t1:6.3f} s  "
          f"emit {t3 - t2:6.3f} s  peak RSS {peak_rss_mib():7.1f} MiB  "
          f"{exprs:7d} expressions  {len(text) / 1024:8.0f} KiB of Verilog")


def main(argv):
    if len(argv) > 1 and argv[1] == "--one":
        one(int(argv[2]), _velora.ArbSamePriPolicy[argv[3]], argv[4])
        return 0
    sizes = [int(n) for n in argv[1:]] or [8, 64, 256]
    for n in sizes:
        for policy in _velora.ArbSamePriPolicy:
            with tempfile.TemporaryDirectory(prefix="velora_arb_") as out_dir:
                subprocess.run([sys.executable, __file__, "--one", str(n), policy.name, out_dir], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
