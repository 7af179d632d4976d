#!/usr/bin/env bash
# install_deps_test.sh SCRIPT
#
# scripts/install-deps without a network or a real apt: apt-get, sudo, id
# and dpkg-query are stand-ins on PATH that write down how they were called.
# Checks that each set lists what its make target needs, that `run` lists no
# test tool, that a dry run calls nothing, and that a real run installs only
# what is missing, through sudo with DEBIAN_FRONTEND and apt's lock wait.
set -uo pipefail

script=$1
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT
calls=$fakes/calls
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Stand-ins. dpkg-query says installed exactly for the names in $INSTALLED.
make_fakes() {
    cat >"$fakes/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"$CALLS"
EOF
    cat >"$fakes/sudo" <<'EOF'
#!/bin/sh
echo "sudo $*" >>"$CALLS"
exec "$@"
EOF
    cat >"$fakes/id" <<'EOF'
#!/bin/sh
echo "${FAKE_UID:-1000}"
EOF
    cat >"$fakes/dpkg-query" <<'EOF'
#!/bin/sh
package=$(eval echo "\${$#}")
for p in $INSTALLED; do
    [ "$p" = "$package" ] && { printf 'install ok installed'; exit 0; }
done
exit 1
EOF
    chmod +x "$fakes"/*
}

run_script() {
    : >"$calls"
    PATH=$fakes:$PATH CALLS=$calls "$script" "$@"
}

listed() {
    run_script --dry-run "$1" 2>/dev/null
}

expect_listed() {
    local set=$1 package list
    shift
    list=$(listed "$set")
    for package in "$@"; do
        grep -qx -- "$package" <<<"$list" || fail "set $set lacks $package"
    done
}

expect_not_listed() {
    local set=$1 package list
    shift
    list=$(listed "$set")
    for package in "$@"; do
        grep -qx -- "$package" <<<"$list" && fail "set $set lists $package"
    done
}

make_fakes

# What each target needs, on top of building the program.
program=(cmake g++ make qt6-base-dev qt6-qpa-plugins libpulse-dev fonts-ipafont-gothic)
test_tools=(orca weston lintian debootstrap xvfb xdotool at-spi2-core libgtest-dev appstream fluxbox
    pulseaudio pulseaudio-utils)
for set in run test sanitize package package-check bench measure screenshots screen-reader-check; do
    expect_listed "$set" "${program[@]}"
done
expect_not_listed run "${test_tools[@]}"
expect_listed test libgtest-dev libbenchmark-dev xvfb xdotool x11-xserver-utils \
    weston xwayland qt6-wayland at-spi2-core python3-pyatspi appstream desktop-file-utils fluxbox \
    pulseaudio pulseaudio-utils
expect_listed sanitize libgtest-dev xvfb weston
expect_listed bench libbenchmark-dev
expect_listed measure libbenchmark-dev xvfb
expect_listed screenshots xvfb xdotool
expect_listed package dpkg-dev file
expect_not_listed package lintian xvfb
expect_listed package-check dpkg-dev lintian
expect_listed screen-reader-check orca at-spi2-core python3-pyatspi xvfb xdotool x11-xserver-utils \
    pulseaudio pulseaudio-utils
expect_not_listed test orca lintian debootstrap
expect_listed in-debian debootstrap
expect_listed format clang-format
expect_listed icons librsvg2-bin

# A dry run asks nothing of apt, dpkg or sudo, and lists each name once.
INSTALLED="" run_script --dry-run test >"$fakes/out" 2>&1
[ -s "$calls" ] && fail "a dry run called: $(cat "$calls")"
[ "$(sort "$fakes/out" | uniq -d)" = "" ] || fail "a dry run repeats names"
both=$(listed test; listed package-check)
[ "$(run_script --dry-run test package-check | sort)" = "$(sort -u <<<"$both")" ] ||
    fail "two sets do not list the union of their packages"

# Names that are no set, or none at all, are refused before anything runs.
for arguments in "nonesuch" "" "--dry-run" "run nonesuch"; do
    # shellcheck disable=SC2086  # the arguments are words on purpose
    out=$(run_script $arguments 2>/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "'$arguments' ended with $status, not 2"
    [ -z "$out" ] || fail "'$arguments' printed: $out"
    [ -s "$calls" ] && fail "'$arguments' called: $(cat "$calls")"
done

# Everything there: nothing runs.
INSTALLED=$(listed run | tr '\n' ' ') run_script run >/dev/null
[ -s "$calls" ] && fail "with everything installed it called: $(cat "$calls")"

# One package missing: only that one, through sudo and env, waiting for the lock.
INSTALLED=$(listed run | grep -vx cmake | tr '\n' ' ') run_script run >/dev/null
install=$(grep '^apt-get.* install ' "$calls")
[ "$install" = "apt-get DEBIAN_FRONTEND=noninteractive -o DPkg::Lock::Timeout=120 install -y -qq --no-install-recommends cmake" ] ||
    fail "the install was: ${install:-none}"
grep -q '^sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 install ' "$calls" ||
    fail "the install did not go through sudo env: $(cat "$calls")"
grep -q '^apt-get.* -o DPkg::Lock::Timeout=120 update' "$calls" ||
    fail "apt-get update did not run with the lock wait: $(cat "$calls")"

# As root, no sudo.
INSTALLED="" FAKE_UID=0 run_script run >/dev/null
grep -q '^sudo' "$calls" && fail "as root it used sudo"

[ "$failures" -eq 0 ] && echo "install-deps: all sets as expected"
exit $((failures > 0))
