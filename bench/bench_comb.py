"""Time and memory of the combinational generators and of expressions.

Cases, each run in a fresh interpreter at N/4, N/2 and N so that growth
faster than linear shows as a rising time per element:
  any_of     gen_any_of over N one-bit terms (a balanced OR tree of N - 1 nodes)
  sum_cnt    gen_sum_cnt over N one-bit terms (N extensions, N - 1 adders)
  expr       N mk_expression calls (an 8-bit sum of two signals)
  expr_lit   N mk_expression calls with a literal operand (each also makes
             its constant)
  emit       build_flow and Verilog emission of the sum_cnt design
For each: wall time, time per element and peak resident memory growth per
element (element = term or expression).

Usage: python bench/bench_comb.py [N]   (default 100,000)
"""
import json
import resource
import subprocess
import sys
import tempfile
import time

import _velora


def peak_rss_bytes():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024


def design(n):
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    a.set_top_module(top)
    bits = [a.mk_wire(f"b{i}", 1) for i in range(n)]
    return a, top, [(b, _velora.Slice()) for b in bits]


def sum_cnt_design(n):
    """The design of the emit case: the sum_cnt count of N terms as the
    output port cnt, the top module still at its component stage."""
    a, top, terms = design(n)
    a.mark_as_io(a.gen_sum_cnt("cnt", terms), False, "cnt")
    return a, top


def run_case(case, n):
    if case in ("expr", "expr_lit"):
        a, top, _ = design(0)
        x = a.mk_wire("x", 8)
        y = a.mk_wire("y", 8) if case == "expr" else 1
        plus = int(_velora.LogicOp.ArithPlus)
        base = peak_rss_bytes()
        t0 = time.perf_counter()
        for _ in range(n):
            a.mk_expression("e", plus, x, y)
        return time.perf_counter() - t0, peak_rss_bytes() - base
    if case == "emit":
        a, top = sum_cnt_design(n)
        base = peak_rss_bytes()
        t0 = time.perf_counter()
        a.untrack_module_at_com_init(top)
        a.build_flow()
        with tempfile.TemporaryDirectory() as out:
            _velora.BackendVerilog(a).emit(out, "top")
        return time.perf_counter() - t0, peak_rss_bytes() - base
    a, top, terms = design(n)
    base = peak_rss_bytes()
    t0 = time.perf_counter()
    if case == "any_of":
        a.gen_any_of("any", terms)
    elif case == "sum_cnt":
        a.gen_sum_cnt("cnt", terms)
    return time.perf_counter() - t0, peak_rss_bytes() - base


def main(argv):
    if len(argv) > 2 and argv[1] == "--case":
        elapsed, grown = run_case(argv[2], int(argv[3]))
        print(json.dumps({"elapsed": elapsed, "grown": grown}))
        return 0
    n = int(argv[1]) if len(argv) > 1 else 100_000
    print(f"{'case':8} {'N':>9} {'time':>9} {'us/elem':>9} {'bytes/elem':>11}")
    for case in ("any_of", "sum_cnt", "expr", "expr_lit", "emit"):
        for size in (n // 4, n // 2, n):
            out = subprocess.run([sys.executable, __file__, "--case", case, str(size)], capture_output=True, text=True,
                                 check=True)
            r = json.loads(out.stdout.strip().splitlines()[-1])
            print(f"{case:8} {size:9,} {r['elapsed']:8.3f}s {r['elapsed'] / size * 1e6:9.2f} "
                  f"{r['grown'] / size:11.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
