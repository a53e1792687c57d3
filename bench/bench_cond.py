"""Time of long zero-cycle choices: a zif / zelif chain of N branches and a
zstate of N cases, each branch or case assigning its own register.

For each N and each kind, reports the wall time of describing the design
(the Python calls), of `build_flow` and of `emit`, the size of the written
Verilog, and the build and emit time per branch and per byte of Verilog.

Each register's block lists every branch from its own one to the last (the
later ones as empty entries), so the Verilog grows with N * N / 2 entries
and the time per branch grows with N; the time per byte of Verilog stays
flat when the build and the writer are linear in what they produce. The
output directory is removed at the end unless --out is given.

Usage: python bench/bench_cond.py [N ...] [--out OUT_DIR]   (default N: 1000 2000 4000)
"""
import contextlib
import io
import os
import shutil
import sys
import tempfile
import time

import _velora


def describe(kind, n):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    regs = [a.mk_reg(f"r{i}", 8) for i in range(n)]
    if kind == "zelif":
        conds = [a.mk_wire(f"c{i}", 1) for i in range(n)]
    else:
        sel = a.mk_reg("sel", max(1, (n - 1).bit_length()))
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)
    a.track_module_at_flow_init(top)
    s = a.mk_flow_block_seq("main")
    a.initialize_flow_block(s)
    if kind == "zelif":
        for i in range(n):
            b = a.mk_flow_block_zif("h", conds[0]) if i == 0 else a.mk_flow_block_zelif(f"e{i}", conds[i])
            a.initialize_flow_block(b)
            a.gen_basic_assign(regs[i], i & 0xFF)
            a.check_flow_block_prefinalize(b)
            a.finalize_flow_block(b)
    else:
        sw = a.mk_flow_block_zstate("sw", sel)
        a.initialize_flow_block(sw)
        for i in range(n):
            k = a.mk_flow_block_zcase(f"k{i}", i)
            a.initialize_flow_block(k)
            a.gen_basic_assign(regs[i], i & 0xFF)
            a.check_flow_block_prefinalize(k)
            a.finalize_flow_block(k)
        a.check_flow_block_prefinalize(sw)
        a.finalize_flow_block(sw)
    a.check_flow_block_prefinalize(s)
    a.finalize_flow_block(s)
    a.finalize_flow_procedure()
    a.untrack_module_at_flow_init(top)
    return a


def measure(kind, n, out_root):
    t0 = time.perf_counter()
    a = describe(kind, n)
    t1 = time.perf_counter()
    a.build_flow()
    t2 = time.perf_counter()
    out_dir = os.path.join(out_root, f"{kind}_{n}")
    os.makedirs(out_dir, exist_ok=True)
    with contextlib.redirect_stdout(io.StringIO()):
        _velora.BackendVerilog(a).emit(out_dir, "top")
    t3 = time.perf_counter()
    size = sum(os.path.getsize(os.path.join(out_dir, f)) for f in os.listdir(out_dir))
    return t1 - t0, t2 - t1, t3 - t2, size


def main(argv):
    args = list(argv[1:])
    keep = "--out" in args
    if keep:
        i = args.index("--out")
        out_root = args[i + 1]
        del args[i:i + 2]
    else:
        out_root = tempfile.mkdtemp(prefix="velora_bench_cond_")
    sizes = [int(x) for x in args] or [1000, 2000, 4000]
    print(f"{'kind':7} {'N':>7} {'describe s':>11} {'build s':>9} {'emit s':>8} {'Verilog MiB':>12} "
          f"{'us/branch':>10} {'ns/byte':>8}")
    try:
        for kind in ("zelif", "zstate"):
            for n in sizes:
                d, b, e, size = measure(kind, n, out_root)
                if not keep:
                    shutil.rmtree(os.path.join(out_root, f"{kind}_{n}"), ignore_errors=True)
                print(f"{kind:7} {n:7d} {d:11.3f} {b:9.3f} {e:8.3f} {size / 2**20:12.2f} "
                      f"{(b + e) / n * 1e6:10.1f} {(b + e) / size * 1e9:8.2f}")
                sys.stdout.flush()
    finally:
        if not keep:
            shutil.rmtree(out_root, ignore_errors=True)
    if keep:
        print(f"output: {out_root}")


if __name__ == "__main__":
    main(sys.argv)
