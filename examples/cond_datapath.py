"""A conditional datapath: an ALU whose result is clamped to a range.

The design repeats, forever, an operation of four steps:
  1. alu    a zero-cycle switch on the input op (one step, one cycle):
            res <- a + b, a - b, a & b or a ^ b (8 bits, wrapping) for op
            0, 1, 2, 3;
  2. count  ops <- ops + 1;
  3-4.      a cif chain on res, each branch a sequence of two steps:
            res > 200:  out <- 200, then clip <- 1
            res < 20:   out <- 20,  then clip <- 2   (cselif)
            otherwise:  out <- res, then clip <- 0   (cselse)
The cif tests its conditions combinationally in the cycle its predecessor
(step 2) is active, when res already holds the new result; a cif right
after step 1 would test the old res (a sif would test in a state of its own,
a cycle later).

What the design must do: operation k starts in cycle S + 4k (S, the first
cycle after the reset). In that cycle it reads op, a and b; res shows the
result from cycle S + 4k + 1, ops counts k + 1 from cycle S + 4k + 2, out
shows the clamped result from cycle S + 4k + 3 and clip the branch taken
from cycle S + 4k + 4. The test bench holds each operation's inputs for its
four cycles.

Usage: python examples/cond_datapath.py OUTPUT_DIR
"""
import sys

from _velora import LogicOp, ModelArena, ModuleIdent

from gallery import FIRST_STEP, Expected, Ports, Stimulus, block, forever, register, run

NAME = "cond_datapath"
HIGH, LOW = 200, 20
STEPS = 4
OPERATIONS = [  # (op, a, b)
    (0, 100, 150),   # 250: clamped to 200
    (1, 10, 5),      # 5: raised to 20
    (2, 0xF0, 0x3C), # 0x30 = 48: kept
    (3, 0x55, 0xFF), # 0xAA = 170: kept
    (0, 200, 100),   # 300 wraps to 44: kept
    (1, 5, 10),      # -5 wraps to 251: clamped to 200
]
ALU = {0: LogicOp.ArithPlus, 1: LogicOp.ArithMinus, 2: LogicOp.BitwiseAnd, 3: LogicOp.BitwiseXor}


def describe(a: ModelArena, ports: Ports) -> ModuleIdent:
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    op, x, y = ports.input("op", 2), ports.input("a", 8), ports.input("b", 8)
    res = ports.output("res", register(a, "res", 8))
    out = ports.output("out", register(a, "out", 8))
    clip = ports.output("clip", register(a, "clip", 2))
    ops = ports.output("ops", register(a, "ops", 8))
    results = {code: a.mk_expression(f"alu{code}", alu_op, x, y) for code, alu_op in ALU.items()}
    over = a.mk_expression("over", LogicOp.RelationGe, res, HIGH)    # res > HIGH
    under = a.mk_expression("under", LogicOp.RelationLe, res, LOW)   # res < LOW
    count = a.mk_expression("count", LogicOp.ArithPlus, ops, 1)
    a.untrack_module_at_com_init(top)

    a.track_module_at_flow_init(top)
    with forever(a, "run"):
        with block(a, a.mk_flow_block_seq("operation")):
            with block(a, a.mk_flow_block_zstate("alu", op)):
                for code, result in results.items():
                    with block(a, a.mk_flow_block_zcase(f"op{code}", code)):
                        a.gen_basic_assign(res, result)
            a.gen_basic_assign(ops, count)
            with block(a, a.mk_flow_block_cif("high", over)):
                with block(a, a.mk_flow_block_seq("clamp_high")):
                    a.gen_basic_assign(out, HIGH)
                    a.gen_basic_assign(clip, 1)
            with block(a, a.mk_flow_block_cselif("low", under)):
                with block(a, a.mk_flow_block_seq("clamp_low")):
                    a.gen_basic_assign(out, LOW)
                    a.gen_basic_assign(clip, 2)
            with block(a, a.mk_flow_block_cselse("within")):
                with block(a, a.mk_flow_block_seq("pass")):
                    a.gen_basic_assign(out, res)
                    a.gen_basic_assign(clip, 0)
    a.untrack_module_at_flow_init(top)
    a.set_top_module(top)
    return top


def stimulus() -> Stimulus:
    """Each operation's inputs, held for its four cycles."""
    idle = [{"op": 0, "a": 0, "b": 0}] * FIRST_STEP
    held = [{"op": op, "a": x, "b": y} for op, x, y in OPERATIONS for _ in range(STEPS)]
    return idle + held + [{"op": 0, "a": 0, "b": 0}] * 3


def alu(op: int, x: int, y: int) -> int:
    return {0: x + y, 1: x - y, 2: x & y, 3: x ^ y}[op] & 0xFF


def expectation(inputs: Stimulus) -> Expected:
    cycles = len(inputs)
    values: dict[str, list[int | None]] = {name: [0] * cycles for name in ("res", "out", "clip", "ops")}

    def show(name: str, cycle: int, value: int) -> None:
        """The register takes `value` in `cycle` and keeps it."""
        for t in range(cycle, cycles):
            values[name][t] = value

    for k, start in enumerate(range(FIRST_STEP, cycles, STEPS)):
        v = inputs[start]
        result = alu(v["op"], v["a"], v["b"])
        clamped, branch = (HIGH, 1) if result > HIGH else (LOW, 2) if result < LOW else (result, 0)
        show("res", start + 1, result)
        show("ops", start + 2, k + 1)
        show("out", start + 3, clamped)
        show("clip", start + 4, branch)
    return values


def main(argv: list[str]) -> int:
    return run(NAME, argv, describe, stimulus(), expectation)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
