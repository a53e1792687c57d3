# The commands a newcomer needs:
#   make demo       build and install the package, then run the example design
#   make test       install what the tests need, then run every test: the C++
#                   unit tests, the Python tests (with a short fuzzing run) and
#                   both again under the sanitizers
#   make sanitize   the C++ and Python tests under AddressSanitizer and
#                   UndefinedBehaviorSanitizer
#   make fuzz       a long fuzzing run of the Python API, and of random flow
#                   programs against the reference model of their timing
#   make gallery    every example of examples/ (after make demo)
#   make golden     write the golden Verilog of tests/golden/ again, after an
#                   intended change of the emitted text
PYTHON ?= python3
CXX ?= g++
CPP_BUILD := build/cpp
SAN_BUILD := build/sanitize

# The sanitized extension is loaded into an interpreter that was built
# without the sanitizers: their runtime must be the first library of the
# process, with the C++ runtime beside it so that exceptions are intercepted;
# the interpreter's own allocator is bypassed so that every allocation is
# checked. Leaks are not reported for the interpreter (it keeps memory to
# the end by design); the C++ unit tests are checked for leaks.
SAN_RUNTIME = $(shell $(CXX) -print-file-name=libasan.so) $(shell $(CXX) -print-file-name=libstdc++.so)
SAN_OPTIONS = ASAN_OPTIONS=abort_on_error=1:detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
SAN_PYTHON = env $(SAN_OPTIONS) LD_PRELOAD="$(SAN_RUNTIME)" PYTHONMALLOC=malloc \
	PYTHONPATH=$(abspath $(SAN_BUILD))$${PYTHONPATH:+:$$PYTHONPATH} $(PYTHON)

# The long fuzzing run: examples, steps per example, and emitted designs per
# example judged by iverilog, Verilator and slang.
FUZZ_EXAMPLES ?= 2000
FUZZ_STEPS ?= 120
FUZZ_TOOL_CHECKS ?= 2
# The long run of the reference model of flow timing: batches of random
# programs, each batch simulated as one design (about 10,000 programs).
FLOW_EXAMPLES ?= 1000
FLOW_BATCH ?= 16

.PHONY: demo test install unit-tests py-tests sanitize fuzz clean

install:
	./tools/setup_deps.sh --python-only
	$(PYTHON) tools/install_package.py

demo: install
	@if ! command -v iverilog >/dev/null 2>&1; then ./tools/setup_deps.sh || true; fi
	$(PYTHON) examples/demo.py demo_out

# Every example, each into its own directory under gallery_out/.
EXAMPLES := $(filter-out examples/gallery.py,$(wildcard examples/*.py))
.PHONY: gallery
gallery:
	@set -e; for example in $(EXAMPLES); do \
	  name=$$(basename $$example .py); \
	  $(PYTHON) $$example gallery_out/$$name; \
	done

# The golden corpus: each design of tests/py/golden_designs.py built in a
# fresh interpreter; the corpus is replaced only once every design is built.
.PHONY: golden
golden: install
	$(PYTHON) tests/py/golden_designs.py --regenerate tests/golden

unit-tests:
	cmake -S . -B $(CPP_BUILD) -G Ninja -DVELORA_BUILD_EXTENSION=OFF -DVELORA_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(CPP_BUILD) -j2
	ctest --test-dir $(CPP_BUILD) --output-on-failure -j2

py-tests: install
	$(PYTHON) -m pytest -q tests/py

# One sanitized configuration builds the unit tests and the extension from
# one compilation of the core. The packaging test builds its own wheel and
# never loads the sanitized extension, so it runs once, in py-tests.
sanitize:
	cmake -S . -B $(SAN_BUILD) -G Ninja -DVELORA_BUILD_EXTENSION=ON -DVELORA_BUILD_TESTS=ON -DVELORA_SANITIZE=ON \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(SAN_BUILD) -j2
	env UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --test-dir $(SAN_BUILD) --output-on-failure -j2
	$(SAN_PYTHON) -c "import _velora, sys; sys.exit(not _velora.__file__.startswith('$(abspath $(SAN_BUILD))'))"
	$(SAN_PYTHON) -m pytest -q -p no:cacheprovider --ignore=tests/py/test_packaging.py tests/py

fuzz: install
	env VELORA_FUZZ_RANDOM=1 VELORA_FUZZ_EXAMPLES=$(FUZZ_EXAMPLES) VELORA_FUZZ_STEPS=$(FUZZ_STEPS) \
		VELORA_FUZZ_TOOL_CHECKS=$(FUZZ_TOOL_CHECKS) $(PYTHON) -m pytest -q tests/py/test_fuzz_api.py \
		--hypothesis-show-statistics
	env VELORA_FUZZ_RANDOM=1 VELORA_FLOW_EXAMPLES=$(FLOW_EXAMPLES) VELORA_FLOW_BATCH=$(FLOW_BATCH) \
		$(PYTHON) -m pytest -q tests/py/test_flow_model.py -k random_programs

test:
	./tools/setup_deps.sh
	$(MAKE) unit-tests
	$(MAKE) py-tests
	$(MAKE) sanitize

clean:
	rm -rf build demo_out gallery_out .hypothesis
