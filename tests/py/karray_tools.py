"""Selector entries and backings of the Karray tests."""
import _velora

REG, WIRE = int(_velora.HwComponentType.REG), int(_velora.HwComponentType.WIRE)
REDUCE = ("reduce", [], [])


def static(n):
    return ("static", [n], [])


def dyn(signal):
    return ("dyn", [], [signal])


def cus(enables):
    return ("cus", [], list(enables))
