#!/bin/sh
# Installs what a fresh Debian 12 lacks, builds, then starts the editor ("run")
# or runs the whole test suite headless ("test").
set -eu
cd "$(dirname "$0")/.."

PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgtest-dev zlib1g-dev \
libchm-dev libemf2svg-dev libwmf-dev fonts-urw-base35 fonts-noto-cjk fonts-liberation2 qt6-translations-l10n"
# The test run also builds the benchmarks, so that they keep compiling.
[ "${1:-}" = test ] && PACKAGES="$PACKAGES libbenchmark-dev libpugixml-dev"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

BUILD=${KVX_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j"$(nproc)"

case "${1:-}" in
run)
    exec "$BUILD/app/kvxdesigner"
    ;;
test)
    export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
    ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)"

    # The same suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
    ASAN_BUILD=${KVX_ASAN_BUILD_DIR:-build-asan}
    cmake -S . -B "$ASAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVX_SANITIZE=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    cmake --build "$ASAN_BUILD" -j"$(nproc)"
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
    export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir "$ASAN_BUILD" --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
