"""The typing stub `_velora.pyi` against the runtime module, in both
directions: every class, enumeration member, constant, method, parameter
name, parameter kind and default of the runtime is in the stub, and the stub
declares nothing the runtime lacks. The runtime side is read with `inspect`,
the stub side parsed with `ast` (a stub is never imported).

Also: every `ModelArena` and `BackendVerilog` method's docstring holds, after
its text signature, a description saying what it returns, which the stub's
docstring repeats; and the stub ships beside the extension and as the stub
package type checkers look for."""
import ast
import enum
import inspect
from pathlib import Path

import pytest

import _velora

STUB_PATH = Path(__file__).resolve().parents[2] / "src" / "applications" / "py" / "_velora.pyi"
STUB = ast.parse(STUB_PATH.read_text(), filename=str(STUB_PATH))
DESCRIBED_CLASSES = ("ModelArena", "BackendVerilog")


# ---------------------------------------------------------------- reading the stub

def is_type_alias(node):
    return (isinstance(node, ast.AnnAssign) and isinstance(node.annotation, ast.Name)
            and node.annotation.id == "TypeAlias")


def stub_module_names():
    """Module-level names the stub declares (type aliases, which exist only
    for the annotations, aside)."""
    names = {}
    for node in STUB.body:
        if isinstance(node, ast.ClassDef):
            names[node.name] = node
        elif isinstance(node, ast.AnnAssign) and not is_type_alias(node):
            names[node.target.id] = node
        elif isinstance(node, ast.Assign):
            for target in node.targets:
                names[target.id] = node
    return names


STUB_NAMES = stub_module_names()


def decorator_names(fn):
    return {d.id if isinstance(d, ast.Name) else ast.unparse(d) for d in fn.decorator_list}


def stub_members(class_name):
    """name -> ("method" | "property", FunctionDef) of a stub class, without
    its constructor."""
    members = {}
    for node in STUB_NAMES[class_name].body:
        if isinstance(node, ast.FunctionDef) and node.name != "__init__":
            kind = "property" if "property" in decorator_names(node) else "method"
            members[node.name] = (kind, node)
    return members


def stub_constructor(class_name):
    inits = [n for n in STUB_NAMES[class_name].body if isinstance(n, ast.FunctionDef) and n.name == "__init__"]
    return inits[0] if inits else None


def stub_enum_members(class_name):
    members = {}
    for node in STUB_NAMES[class_name].body:
        if isinstance(node, ast.Assign):
            (target,) = node.targets
            members[target.id] = ast.literal_eval(node.value)
    return members


MISSING = object()


def stub_parameters(fn):
    """[(name, default or MISSING)] after self; every parameter must be
    positional-or-keyword, as the runtime's are."""
    args = fn.args
    assert not args.posonlyargs and not args.kwonlyargs and args.vararg is None and args.kwarg is None, (
        f"{fn.name}: stub parameters must be positional-or-keyword")
    params = args.args[1:]
    defaults = [MISSING] * (len(params) - len(args.defaults)) + [ast.literal_eval(d) for d in args.defaults]
    return [(p.arg, d) for p, d in zip(params, defaults)]


# ---------------------------------------------------------------- reading the runtime

def runtime_module_names():
    return {k for k in vars(_velora) if not k.startswith("__")}


def runtime_classes():
    return [k for k, v in vars(_velora).items()
            if isinstance(v, type) and not issubclass(v, enum.Enum) and not k.startswith("__")]


def runtime_enums():
    return [k for k, v in vars(_velora).items() if isinstance(v, type) and issubclass(v, enum.Enum)]


def runtime_members(cls):
    """name -> "method" | "property" of a runtime class, dunders aside."""
    members = {}
    for name, value in vars(cls).items():
        if name.startswith("__"):
            continue
        members[name] = "property" if inspect.isdatadescriptor(value) else "method"
    return members


def runtime_parameters(callable_, skip_self):
    params = list(inspect.signature(callable_).parameters.values())
    if skip_self:
        assert params[0].name == "self" and params[0].kind is inspect.Parameter.POSITIONAL_ONLY
        params = params[1:]
    for p in params:
        assert p.kind is inspect.Parameter.POSITIONAL_OR_KEYWORD, (callable_, p)
    return [(p.name, MISSING if p.default is inspect.Parameter.empty else p.default) for p in params]


def description(method):
    """The docstring of a runtime method after its text signature."""
    return method.__doc__ or ""


def normalized(text):
    return " ".join((text or "").split())


def all_methods():
    return [(c, m) for c in runtime_classes() for m, kind in runtime_members(getattr(_velora, c)).items()
            if kind == "method"]


def described_methods():
    return [(c, m) for c, m in all_methods() if c in DESCRIBED_CLASSES]


# ---------------------------------------------------------------- module level

def test_module_names_match_in_both_directions():
    runtime, stub = runtime_module_names(), set(STUB_NAMES)
    assert sorted(runtime - stub) == [], "runtime names missing from the stub"
    assert sorted(stub - runtime) == [], "stub names the runtime does not have"


def test_stub_constants_hold_the_runtime_values():
    for name in _velora._ASM_PRIORITY_CONST_NAMES:
        node = STUB_NAMES[name]
        assert ast.unparse(node.annotation) == "Final", name
        assert ast.literal_eval(node.value) == getattr(_velora, name), name
    assert ast.unparse(STUB_NAMES["_ASM_PRIORITY_CONST_NAMES"].annotation) == "list[str]"


@pytest.mark.parametrize("name", runtime_enums())
def test_enumerations_match_member_by_member(name):
    node = STUB_NAMES[name]
    assert [ast.unparse(b) for b in node.bases] == ["IntEnum"]
    runtime = {m.name: m.value for m in getattr(_velora, name)}
    assert stub_enum_members(name) == runtime


# ---------------------------------------------------------------- classes and methods

@pytest.mark.parametrize("name", runtime_classes())
def test_class_members_match_in_both_directions(name):
    assert isinstance(STUB_NAMES[name], ast.ClassDef)
    runtime = runtime_members(getattr(_velora, name))
    stub = {k: kind for k, (kind, _) in stub_members(name).items()}
    assert runtime == stub


@pytest.mark.parametrize("cls, method", all_methods())
def test_method_parameters_and_defaults_match(cls, method):
    runtime = runtime_parameters(getattr(getattr(_velora, cls), method), skip_self=True)
    _, fn = stub_members(cls)[method]
    assert fn.args.args[0].arg == "self"
    assert stub_parameters(fn) == runtime


@pytest.mark.parametrize("name", runtime_classes())
def test_constructors_match(name):
    cls = getattr(_velora, name)
    init = stub_constructor(name)
    if cls.__text_signature__ is None:
        # identifier classes: made only by the model, no constructor to declare
        assert init is None
        with pytest.raises(TypeError):
            cls()
        return
    runtime = runtime_parameters(cls, skip_self=False)
    stub = stub_parameters(init)
    assert [n for n, _ in stub] == [n for n, _ in runtime]
    for (n, stub_default), (_, runtime_default) in zip(stub, runtime):
        if runtime_default is Ellipsis:
            # the text signature says "optional" without a value: the stub
            # states the value, which must be what an omitted argument gives
            assert stub_default is not MISSING and getattr(cls(), n) == stub_default
        else:
            assert stub_default == runtime_default


# ---------------------------------------------------------------- descriptions

@pytest.mark.parametrize("cls, method", described_methods())
def test_every_method_describes_what_it_does_and_returns(cls, method):
    text = description(getattr(getattr(_velora, cls), method))
    assert text.strip(), f"{cls}.{method} has no description"
    assert "return" in text.lower(), f"{cls}.{method}: the description must say what it returns"


@pytest.mark.parametrize("cls, method", described_methods())
def test_stub_docstrings_begin_with_the_runtime_description(cls, method):
    runtime = normalized(description(getattr(getattr(_velora, cls), method)))
    _, fn = stub_members(cls)[method]
    assert normalized(ast.get_docstring(fn)).startswith(runtime)


def test_help_shows_the_signature_then_the_description():
    text = inspect.getdoc(_velora.ModelArena.mk_reg)
    assert _velora.ModelArena.mk_reg.__text_signature__ == "($self, /, name, bit_width)"
    assert text.startswith("Creates a register of bit_width bits")


def test_module_carries_only_what_the_import_system_sets():
    # the version is read with importlib.metadata, never from a __version__
    dunders = {k for k in vars(_velora) if k.startswith("__")}
    assert dunders == {"__name__", "__doc__", "__package__", "__loader__", "__spec__", "__file__"}


def test_identifier_classes_and_the_module_keep_no_docstring():
    assert _velora.__doc__ == ""
    for name in ("HcpIdent", "CcpIdent", "FlowBlockIdent", "ModuleIdent"):
        assert getattr(_velora, name).__doc__ is None


# ---------------------------------------------------------------- where the stub ships

def test_stub_ships_beside_the_extension_and_as_a_stub_package():
    here = Path(_velora.__file__).parent
    assert (here / "_velora.pyi").read_text() == STUB_PATH.read_text()
    assert (here / "_velora-stubs" / "__init__.pyi").read_text() == STUB_PATH.read_text()
    assert (here / "_velora-stubs" / "py.typed").is_file()
