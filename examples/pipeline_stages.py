"""Two pipeline stages handing items over through a shared arbiter.

The design (top module with two sub-modules):
  producer  a pipeline stage bound to its own arbiter "feed" with auto_req,
            so it runs its body over and over: count <- count + 1, then a zync
            block on the arbiter "link" of the top module that hands the item
            over (item <- count, sent <- sent + 1) in the cycle it is granted.
  consumer  a pipeline stage bound to "link": it takes work whenever a leaf
            of "link" requests, and its body needs three states per item
            (total <- total + item, busy <- busy + 1, taken <- taken + 1).
The consumer's entrance is the master acknowledge of "link", so the
producer's zync is granted only when the consumer is ready. The outputs req
and ack are the request and acknowledge of the producer's leaf on "link".

What the design must do: the slower consumer holds the producer back, and no
item is lost or taken twice. Cycle by cycle, from the start pulse after the
reset (cycle S - 1) on: a state is entered in the cycle after its
predecessor exits; a pipeline's entrance fires on the start pulse, when its
body exits and when its wait state exits, and enters the body when its
arbiter's master request is 1 (its wait state otherwise); the zync waits in
its state until it is acknowledged, which needs the consumer's entrance.
`reference` below follows these rules.

Usage: python examples/pipeline_stages.py OUTPUT_DIR
"""
import sys

from _velora import ArbSamePriPolicy, HcpIdent, LogicOp, ModelArena, ModuleIdent

from gallery import RESET_CYCLES, Expected, Ports, Stimulus, block, register, run

NAME = "pipeline_stages"
CYCLES = 24  # after the reset
WIDTH = 8
# The registers of each stage, in the order of the output ports.
REGS = {"producer": ["count", "item", "sent"], "consumer": ["total", "busy", "taken"]}
COLUMNS = [*REGS["producer"], *REGS["consumer"], "req", "ack"]


def describe(a: ModelArena, ports: Ports) -> ModuleIdent:
    top = a.mk_module("top")
    a.track_module_at_com_init(top)
    link = a.mk_arb("link", ArbSamePriPolicy.AckOne)
    regs: dict[str, HcpIdent] = {}

    def stage(name: str) -> ModuleIdent:
        """A sub-module of top holding the stage's registers, left open."""
        module = a.mk_module(name)
        a.track_module_at_com_init(module)
        for reg in REGS[name]:
            regs[reg] = ports.output(reg, register(a, reg, WIDTH))
        return module

    producer = stage("producer")
    feed = a.mk_arb("feed", ArbSamePriPolicy.AckOne)
    a.untrack_module_at_com_init(producer)
    consumer = stage("consumer")
    a.untrack_module_at_com_init(consumer)
    a.untrack_module_at_com_init(top)
    a.set_top_module(top)

    def add(name: str, operand: HcpIdent | int) -> None:
        """name <- name + operand."""
        a.gen_basic_assign(regs[name], a.mk_expression(f"{name}_next", LogicOp.ArithPlus, regs[name], operand))

    # The producer: count, then hand the item over when "link" grants.
    a.track_module_at_flow_init(producer)
    with block(a, a.mk_flow_block_pip("produce", feed, 10, True)):
        with block(a, a.mk_flow_block_seq("body")):
            add("count", 1)
            with block(a, a.mk_flow_block_zync("hand_over", link)):
                a.gen_basic_assign(regs["item"], regs["count"])
                add("sent", 1)
    a.untrack_module_at_flow_init(producer)
    leaf = a.arb_leaf_count(link) - 1
    ports.output("req", a.arb_get_leaf_req_wire(link, leaf))
    ports.output("ack", a.arb_get_leaf_ack_wire(link, leaf))

    # The consumer: three states per item taken from "link".
    a.track_module_at_flow_init(consumer)
    with block(a, a.mk_flow_block_pip("consume", link)):
        with block(a, a.mk_flow_block_seq("body")):
            add("total", regs["item"])
            add("busy", 1)
            add("taken", 1)
    a.untrack_module_at_flow_init(consumer)
    return top


def reference(cycles: int) -> list[dict[str, int]]:
    """The two stages cycle by cycle from the start pulse (row 0) on."""
    v = {name: 0 for names in REGS.values() for name in names}
    producer = None  # "count" or "zync": the producer's active state
    consumer = None  # 0, 1, 2: the consumer's active body state
    consumer_waits = False
    rows = []
    for t in range(cycles):
        consumer_entrance = t == 0 or consumer_waits or consumer == 2
        req = int(producer == "zync")
        ack = int(req and consumer_entrance)
        rows.append({**v, "req": req, "ack": ack})
        nxt = dict(v)
        if producer == "count":
            nxt["count"] = v["count"] + 1
        if ack:
            nxt["item"] = v["count"]
            nxt["sent"] = v["sent"] + 1
        if consumer == 0:
            nxt["total"] = (v["total"] + v["item"]) % (1 << WIDTH)
        elif consumer == 1:
            nxt["busy"] = v["busy"] + 1
        elif consumer == 2:
            nxt["taken"] = v["taken"] + 1
        producer_entrance = t == 0 or ack
        producer = "count" if producer_entrance else ("zync" if producer in ("count", "zync") else None)
        if consumer_entrance:
            consumer, consumer_waits = (0, False) if req else (None, True)
        else:
            consumer, consumer_waits = (consumer + 1 if consumer in (0, 1) else None), False
        v = nxt
    return rows


def expectation(inputs: Stimulus) -> Expected:
    """Everything 0 under the reset, then the reference model from the
    start pulse, which comes in the cycle the reset is released."""
    rows = reference(len(inputs) - RESET_CYCLES)
    return {column: [0] * RESET_CYCLES + [row[column] for row in rows] for column in COLUMNS}


def main(argv: list[str]) -> int:
    return run(NAME, argv, describe, [{}] * (RESET_CYCLES + CYCLES), expectation)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
