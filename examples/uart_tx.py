"""A loop-driven unit: a serial transmitter (the sending half of a UART).

The line tx idles at 1. For each byte the transmitter sends a start bit (0),
the eight data bits, least significant first, and a stop bit (1), each bit
held for BIT_CYCLES clock cycles. Described with loops and waits:

  cwhile forever:
    scwait start                       wait for a request
    load:  shift <- data, tx <- 0, busy <- 1   (one step: a parallel block
                                                of plain assignments)
    sywait BIT_CYCLES - 1              the rest of the start bit
    counter loop 8 times:
      tx <- shift[0], shift <- shift >> 1      (one step)
      sywait BIT_CYCLES - 1
    tx <- 1                            the stop bit
    sywait BIT_CYCLES - 1
    busy <- 0

What the design must do: when start is 1 in a cycle u in which the
transmitter waits (from the first cycle after the reset, S, and from the
cycle after busy falls), it loads data in cycle u + 1; from cycle u + 2 the
line shows the start bit, the data bits and the stop bit, BIT_CYCLES cycles
each; busy is 1 exactly while the frame is on the line. The transmitter waits
again from the cycle after; a start while it is busy is ignored.

Usage: python examples/uart_tx.py OUTPUT_DIR
"""
import sys

from _velora import LogicOp, ModelArena, ModuleIdent, Slice

from gallery import FIRST_STEP, Expected, Ports, Stimulus, block, forever, leaf, register, run

NAME = "uart_tx"
BIT_CYCLES = 2
FRAME_BITS = 10  # start, 8 data bits, stop
REQUESTS = {4: 0xA5, 14: 0x3C, 30: 0x0F}  # cycle of a start pulse -> byte; the one at 14 comes while busy
CYCLES = 56


def describe(a: ModelArena, ports: Ports) -> ModuleIdent:
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    start, data = ports.input("start", 1), ports.input("data", 8)
    tx = ports.output("tx", register(a, "tx", 1, reset=1))
    busy = ports.output("busy", register(a, "busy", 1))
    shift = register(a, "shift", 8)
    shifted = a.mk_expression("shifted", LogicOp.BitwiseShr, shift, 1)
    a.untrack_module_at_com_init(top)

    a.track_module_at_flow_init(top)
    with forever(a, "serve"):
        with block(a, a.mk_flow_block_seq("frame")):
            leaf(a, a.mk_flow_block_scwait("idle", start))
            with block(a, a.mk_flow_block_par_auto("load")):
                a.gen_basic_assign(shift, data)
                a.gen_basic_assign(tx, 0)
                a.gen_basic_assign(busy, 1)
            leaf(a, a.mk_flow_block_sywait("start_bit", BIT_CYCLES - 1))
            with block(a, a.mk_flow_block_counter_loop("data_bits", 8)):
                with block(a, a.mk_flow_block_seq("bit")):
                    with block(a, a.mk_flow_block_par_auto("send")):
                        a.gen_basic_assign(tx, shift, Slice(0, 1))
                        a.gen_basic_assign(shift, shifted)
                    leaf(a, a.mk_flow_block_sywait("bit_time", BIT_CYCLES - 1))
            a.gen_basic_assign(tx, 1)
            leaf(a, a.mk_flow_block_sywait("stop_bit", BIT_CYCLES - 1))
            a.gen_basic_assign(busy, 0)
    a.untrack_module_at_flow_init(top)
    a.set_top_module(top)
    return top


def stimulus() -> Stimulus:
    """A one-cycle start pulse per request; data holds the last request's
    byte."""
    inputs = []
    byte = 0
    for t in range(CYCLES):
        byte = REQUESTS.get(t, byte)
        inputs.append({"start": int(t in REQUESTS), "data": byte})
    return inputs


def expectation(inputs: Stimulus) -> Expected:
    tx: list[int | None] = [1] * CYCLES
    busy: list[int | None] = [0] * CYCLES
    waiting_from = FIRST_STEP
    while True:
        u = next((t for t in range(waiting_from, CYCLES) if inputs[t]["start"]), None)
        if u is None:
            break
        load = u + 1
        byte = inputs[load]["data"]
        bits = [0] + [(byte >> i) & 1 for i in range(8)] + [1]
        for k, bit in enumerate(bits):
            for t in range(load + 1 + k * BIT_CYCLES, min(load + 1 + (k + 1) * BIT_CYCLES, CYCLES)):
                tx[t] = bit
        busy_step = load + FRAME_BITS * BIT_CYCLES  # the step busy <- 0 is active in
        for t in range(load + 1, min(busy_step + 1, CYCLES)):
            busy[t] = 1
        waiting_from = busy_step + 1
    return {"tx": tx, "busy": busy}


def main(argv: list[str]) -> int:
    return run(NAME, argv, describe, stimulus(), expectation)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
