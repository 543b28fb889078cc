# make run   - installs what is missing, builds the program (not the tests) and starts it
# make test  - installs what is missing, builds and runs every test headless
# make bench - the benchmarks (not part of make test)
# make install [PREFIX=/opt/talvo] - the program, its database (only when none
#              is there) and the form pictures into PREFIX/bin

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
PACKAGES = cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
           libsqlite3-dev sqlite3 libssl-dev openssl fonts-liberation poppler-utils \
           qt6-translations-l10n qt6-wayland libxcb1-dev
PREFIX ?= /usr/local
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build program run test bench install clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# What the program needs to run: itself, the database file beside it and the
# form pictures.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target talvo talvo_database talvo_form_pictures

run: program
	$(BUILD)/bin/talvo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE bench

bench: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -C bench -L bench --output-on-failure -V

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
