"""Per-call cost of the model methods against the interpreter's own floor.

Times, in one process, a loop of N calls of each method and a loop of N
calls of `dict.get` with the same number of arguments (the cheapest call of
a built-in method with that many arguments), and prints the time per call
and the ratio to `dict.get`. Each figure is the best of several runs; every
run of a model method works on a fresh model (created outside the timed
loop), so a run measures creation into a model of N entities, memory growth
included.

  mk_wire(name, width)            against d.get(key, default)
  mk_reg(name, width)             against d.get(key, default)
  gen_basic_assign(reg, int)      against d.get(key, default); the registers
                                  are made before the timed loop
  mk_flow_block_seq(name)         against d.get(key)

Usage: python bench/bench_floor.py [N] [RUNS]   (defaults 200,000 and 7)
"""
import gc
import sys
import time

import _velora


def fresh_model():
    a = _velora.ModelArena()
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    a.set_top_module(top)
    return a


def best_of(runs, n, prepare, loop):
    """The least time per call of `loop(n, *prepare())` over `runs` runs."""
    best = float("inf")
    for _ in range(runs):
        state = prepare()
        gc.collect()
        t0 = time.perf_counter()
        loop(n, *state)
        best = min(best, (time.perf_counter() - t0) / n)
        del state
    return best


def loop_get2(n, d):
    g = d.get
    for _ in range(n):
        g("w", 8)


def loop_get1(n, d):
    g = d.get
    for _ in range(n):
        g("w")


def loop_empty(n):
    for _ in range(n):
        pass


def loop_mk_wire(n, a):
    m = a.mk_wire
    for _ in range(n):
        m("w", 8)


def loop_mk_reg(n, a):
    m = a.mk_reg
    for _ in range(n):
        m("r", 8)


def loop_assign(n, a, regs):
    g = a.gen_basic_assign
    for r in regs:
        g(r, 5)


def loop_mk_seq(n, a):
    m = a.mk_flow_block_seq
    for _ in range(n):
        m("s")


def with_regs(n):
    def prepare():
        a = fresh_model()
        return a, [a.mk_reg("r", 8) for _ in range(n)]
    return prepare


def main(argv):
    n = int(argv[1]) if len(argv) > 1 else 200_000
    runs = int(argv[2]) if len(argv) > 2 else 7
    gc.disable()
    floor2 = best_of(runs, n, lambda: ({},), loop_get2)
    floor1 = best_of(runs, n, lambda: ({},), loop_get1)
    empty = best_of(runs, n, lambda: (), loop_empty)
    print(f"calls per run: {n:,}, best of {runs} runs")
    print(f"{'empty loop':34s} {empty * 1e9:7.1f} ns")
    print(f"{'dict.get(key)':34s} {floor1 * 1e9:7.1f} ns   1.0x")
    print(f"{'dict.get(key, default)':34s} {floor2 * 1e9:7.1f} ns   1.0x")
    cases = [
        ("mk_wire(name, width)", floor2, lambda: (fresh_model(),), loop_mk_wire),
        ("mk_reg(name, width)", floor2, lambda: (fresh_model(),), loop_mk_reg),
        ("gen_basic_assign(reg, int)", floor2, with_regs(n), loop_assign),
        ("mk_flow_block_seq(name)", floor1, lambda: (fresh_model(),), loop_mk_seq),
    ]
    for label, floor, prepare, loop in cases:
        t = best_of(runs, n, prepare, loop)
        print(f"{label:34s} {t * 1e9:7.1f} ns  {t / floor:4.1f}x dict.get")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
