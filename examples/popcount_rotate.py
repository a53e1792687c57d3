"""A bit-statistics datapath from the combinational generators, with dynamic
counters.

For the 8-bit input word din:
  ones     the number of 1 bits of din (gen_sum_cnt over its eight bits);
  any      1 when din has a 1 bit (gen_any_of over its eight bits);
  rotl     din rotated left by 3 (gen_rotate_left);
  swap     din with its nibbles swapped, a rotation right by 4
           (gen_rotate_right);
  mixed    rotl when ones is odd, else swap (gen_mux on bit 0 of ones);
  total    a 12-bit dynamic counter: every cycle (a loop around one step)
           total <- total + ones while valid is 1;
  words    an 8-bit dynamic counter: words <- words + valid in the same step.

What the design must do: ones, any, rotl, swap and mixed follow din within
the cycle; from the first cycle after the reset, S, on, a cycle t in which
valid is 1 adds ones to total and 1 to words, which show the new counts from
cycle t + 1.

Usage: python examples/popcount_rotate.py OUTPUT_DIR
"""
import random
import sys

from _velora import ModelArena, ModuleIdent, Slice

from gallery import FIRST_STEP, Expected, Ports, Stimulus, block, forever, made, run

NAME = "popcount_rotate"
CYCLES = 20


def describe(a: ModelArena, ports: Ports) -> ModuleIdent:
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    din, valid = ports.input("din", 8), ports.input("valid", 1)
    bits = [(din, Slice(i, i + 1)) for i in range(8)]
    ones = ports.output("ones", a.gen_sum_cnt("ones", bits))
    ports.output("any", made(a.gen_any_of("any", bits)))
    rotl = ports.output("rotl", made(a.gen_rotate_left("rotl", din, Slice(), 3)))
    swap = ports.output("swap", made(a.gen_rotate_right("swap", din, Slice(), 4)))
    ports.output("mixed", a.gen_mux("mixed", ones, Slice(0, 1), rotl, swap))
    counters = {}
    for name, width in (("total", 12), ("words", 8)):
        counters[name] = a.mk_dyn_counter(name, width)
        reg = a.dyn_counter_get_reg(counters[name])
        a.set_reg_reset(reg, a.mk_val(f"{name}_reset", width, 0))
        ports.output(name, reg)
    a.untrack_module_at_com_init(top)

    a.track_module_at_flow_init(top)
    a.dyn_counter_add(counters["total"], ones, None, valid)
    a.dyn_counter_add(counters["words"], valid)
    with forever(a, "count"):
        with block(a, a.mk_flow_block_par_auto("commit")):  # both updates in one step
            a.dyn_counter_update(counters["total"])
            a.dyn_counter_update(counters["words"])
    a.untrack_module_at_flow_init(top)
    a.set_top_module(top)
    return top


def stimulus() -> Stimulus:
    rng = random.Random(17)
    words = [0x00, 0xFF, 0x01, 0x80, 0xA5, 0x3C] + [rng.getrandbits(8) for _ in range(CYCLES - 6)]
    return [{"din": w, "valid": int(t % 3 != 2)} for t, w in enumerate(words)]


def rotate_left(value: int, amount: int) -> int:
    return ((value << amount) | (value >> (8 - amount))) & 0xFF


def expectation(inputs: Stimulus) -> Expected:
    values: dict[str, list[int | None]] = {k: [] for k in ("ones", "any", "rotl", "swap", "mixed", "total", "words")}
    total = words = 0
    for t, v in enumerate(inputs):
        din = v["din"]
        ones = bin(din).count("1")
        rotl, swap = rotate_left(din, 3), rotate_left(din, 4)
        for name, value in (("ones", ones), ("any", int(din != 0)), ("rotl", rotl), ("swap", swap),
                            ("mixed", rotl if ones % 2 else swap), ("total", total), ("words", words)):
            values[name].append(value)
        if t >= FIRST_STEP and v["valid"]:
            total, words = total + ones, words + 1
    return values


def main(argv: list[str]) -> int:
    return run(NAME, argv, describe, stimulus(), expectation)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
