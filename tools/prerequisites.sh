#!/usr/bin/env bash
# The Debian packages the project builds, tests and benchmarks with, and their installation.
#   tools/prerequisites.sh            installs the missing ones (as root, or through sudo); nothing when none is
#   tools/prerequisites.sh --missing  prints the missing ones on one line and installs nothing
#   tools/prerequisites.sh --list     prints them all on one line
# This is the one list: the README, .ci/run and the configure step keep none of their own.
set -euo pipefail

packages=(
  cmake ninja-build g++ binutils                                   # the build
  clang-14 libclang-rt-14-dev                                      # the sanitizer and fuzz builds
  libgtest-dev libgmock-dev libbenchmark-dev                       # tests and benchmarks
  libocct-foundation-dev libocct-modeling-data-dev                 # bodies and their tessellation
  libocct-modeling-algorithms-dev libocct-visualization-dev libtbb-dev
  libcgal-dev                                                      # exact 2D geometry
)

missing_packages() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || printf '%s\n' "$p"
  done
}

case "${1:-}" in
  --list)
    echo "${packages[*]}"
    exit 0 ;;
  --missing | "") ;;
  *)
    echo "usage: $0 [--missing | --list]" >&2
    exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "prerequisites: this machine has no Debian package manager; install the equivalents of: ${packages[*]}" >&2
  exit 2
fi

mapfile -t missing < <(missing_packages)
if [ "${1:-}" = --missing ]; then
  [ ${#missing[@]} -eq 0 ] || echo "${missing[*]}"
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

install_command="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=(sh -c "$install_command")
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo sh -c "$install_command")
else
  echo "prerequisites: missing ${missing[*]}, and neither root nor sudo is at hand to install them." >&2
  echo "prerequisites: as root, run: $install_command" >&2
  exit 1
fi
echo "prerequisites: installing ${missing[*]}"
if ! "${run[@]}"; then
  echo "prerequisites: the installation failed; as root, run: $install_command" >&2
  exit 1
fi
mapfile -t still < <(missing_packages)
if [ ${#still[@]} -gt 0 ]; then
  echo "prerequisites: still missing after the installation: ${still[*]}" >&2
  exit 1
fi
