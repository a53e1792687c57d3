"""The main example: three modules, sequences, a parallel block and a signal
crossing module boundaries.

The design: a top module with two sub-modules.
  producer  runs a sequence, one step per cycle: value <- 10, then a
            parallel block whose branches start together
            (value <- 20, value <- 30 | flag <- 1), then value <- 40.
  consumer  runs a sequence of six steps, each copying the producer's value
            into its own register; the signal crosses the module boundaries
            through ports the backend generates.
  top       steps its phase register through 1, 2, 3.
All registers reset to 0 and are design-level output ports.

What the design must do: every module's sequence starts in the first cycle
after the reset (cycle S). An assignment made by the step active in cycle t
shows in cycle t + 1. So phase is 1, 2, 3 from cycles S+1, S+2, S+3; value
is 10, 20, 30, 40 from cycles S+1 to S+4 (the parallel block takes two
cycles, the length of its longer branch, and its short branch raises flag in
cycle S+2); copy shows in cycle t + 1 the value that value had in cycle t,
for the six steps t = S ... S+5, and then keeps the last one.

Usage: python examples/demo.py OUTPUT_DIR
"""
import sys

from _velora import ModelArena, ModuleIdent

from gallery import FIRST_STEP, Expected, Ports, Stimulus, block, register, run

NAME = "demo"
CYCLES = 12


def describe(a: ModelArena, ports: Ports) -> ModuleIdent:
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    phase = ports.output("phase", register(a, "phase", 2))

    producer = a.mk_module("producer")
    a.track_module_at_com_init(producer)
    value = ports.output("value", register(a, "value", 8))
    flag = ports.output("flag", register(a, "flag", 1))
    a.untrack_module_at_com_init(producer)

    consumer = a.mk_module("consumer")
    a.track_module_at_com_init(consumer)
    copy = ports.output("copy", register(a, "copy", 8))
    a.untrack_module_at_com_init(consumer)
    a.untrack_module_at_com_init(top)

    a.track_module_at_flow_init(producer)
    with block(a, a.mk_flow_block_seq("produce")):
        a.gen_basic_assign(value, 10)
        with block(a, a.mk_flow_block_par_auto("both")):
            with block(a, a.mk_flow_block_seq("slow")):
                a.gen_basic_assign(value, 20)
                a.gen_basic_assign(value, 30)
            with block(a, a.mk_flow_block_seq("fast")):
                a.gen_basic_assign(flag, 1)
        a.gen_basic_assign(value, 40)
    a.finalize_flow_procedure()
    a.untrack_module_at_flow_init(producer)

    a.track_module_at_flow_init(consumer)
    with block(a, a.mk_flow_block_seq("consume")):
        for _ in range(6):
            a.gen_basic_assign(copy, value)
    a.untrack_module_at_flow_init(consumer)

    a.track_module_at_flow_init(top)
    with block(a, a.mk_flow_block_seq("steps")):
        for step in (1, 2, 3):
            a.gen_basic_assign(phase, step)
    a.untrack_module_at_flow_init(top)

    a.set_top_module(top)
    return top


def steps(start: int, values: list[int], cycles: int) -> list[int]:
    """A register reset to 0 that takes values[k] in cycle start + k and
    keeps the last one."""
    return [0 if t < start else values[min(t - start, len(values) - 1)] for t in range(cycles)]


def expectation(inputs: Stimulus) -> Expected:
    s, cycles = FIRST_STEP, len(inputs)
    value = steps(s + 1, [10, 20, 30, 40], cycles)
    copied = [value[t] for t in range(s, s + 6)]
    return {
        "phase": steps(s + 1, [1, 2, 3], cycles),
        "value": value,
        "flag": steps(s + 2, [1], cycles),
        "copy": steps(s + 1, copied, cycles),
    }


def main(argv: list[str]) -> int:
    return run(NAME, argv, describe, [{}] * CYCLES, expectation)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
