#!/usr/bin/env bash
# Runs tools/prerequisites.sh with dpkg-query, apt-get, sudo and id replaced by stand-ins that keep the installed
# packages in a file, on a PATH that holds nothing else, so that a missing sudo is really missing.
set -uo pipefail
script=$1
work=$2
failures=0

fail() {
  echo "FAILED: $case_name: $*"
  failures=$((failures + 1))
}

# setup <uid> <with sudo: yes|no> <apt fails: yes|no> <installed packages...>
setup() {
  rm -rf "$work" && mkdir -p "$work/bin" "$work/state"
  local uid=$1 sudo=$2 apt_fails=$3
  shift 3
  printf '%s\n' "$@" >"$work/state/installed"
  for tool in bash sh grep; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
  cat >"$work/bin/dpkg-query" <<STUB
#!$(command -v bash)
grep -qx "\${@: -1}" "$work/state/installed" && printf 'install ok installed' || exit 1
STUB
  cat >"$work/bin/apt-get" <<STUB
#!$(command -v bash)
echo "apt-get \$*" >>"$work/state/log"
[ "\$1" = install ] || exit 0
[ "$apt_fails" = no ] || exit 100
shift
for p in "\$@"; do [ "\$p" = -y ] || echo "\$p" >>"$work/state/installed"; done
STUB
  printf '#!%s\n[ "$1" = -u ] && echo %s\n' "$(command -v bash)" "$uid" >"$work/bin/id"
  if [ "$sudo" = yes ]; then
    printf '#!%s\necho "sudo $*" >>"%s/state/log"\nexec "$@"\n' "$(command -v bash)" "$work" >"$work/bin/sudo"
  fi
  chmod +x "$work/bin/"*
}

run() {
  PATH="$work/bin" bash "$script" "$@" >"$work/out" 2>&1
  echo $?
}

log() { cat "$work/state/log" 2>/dev/null; }

all=$(bash "$script" --list)
read -r -a packages <<<"$all"
[ ${#packages[@]} -gt 5 ] || { echo "FAILED: --list gave '$all'"; exit 1; }
everything_but_two=("${packages[@]:2}")
first_two="${packages[0]} ${packages[1]}"

case_name="nothing to do"
setup 1000 no no "${packages[@]}"
[ "$(run)" = 0 ] || fail "exit code"
[ -z "$(cat "$work/out")" ] || fail "printed $(cat "$work/out")"
[ -z "$(log)" ] || fail "ran $(log)"

case_name="--missing lists the missing packages on one line and installs nothing"
setup 0 yes no "${everything_but_two[@]}"
[ "$(run --missing)" = 0 ] || fail "exit code"
[ "$(cat "$work/out")" = "$first_two" ] || fail "printed $(cat "$work/out")"
[ -z "$(log)" ] || fail "ran $(log)"

case_name="as root the missing packages are installed"
setup 0 no no "${everything_but_two[@]}"
[ "$(run)" = 0 ] || fail "exit code: $(cat "$work/out")"
log | grep -qx "apt-get install -y $first_two" || fail "ran $(log)"
[ "$(run --missing)" = 0 ] && [ -z "$(cat "$work/out")" ] || fail "still missing $(cat "$work/out")"

case_name="a user with sudo installs through it"
setup 1000 yes no "${everything_but_two[@]}"
[ "$(run)" = 0 ] || fail "exit code: $(cat "$work/out")"
log | grep -q "^sudo sh -c .*apt-get install -y $first_two" || fail "ran $(log)"
log | grep -qx "apt-get install -y $first_two" || fail "ran $(log)"

case_name="without root or sudo it names the packages and the command, and stops"
setup 1000 no no "${everything_but_two[@]}"
[ "$(run)" = 1 ] || fail "exit code"
grep -q "missing $first_two" "$work/out" || fail "printed $(cat "$work/out")"
grep -q "as root, run: apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $first_two$" \
  "$work/out" || fail "printed $(cat "$work/out")"
[ -z "$(log)" ] || fail "ran $(log)"

case_name="a failed installation is a failure"
setup 0 no yes "${everything_but_two[@]}"
[ "$(run)" = 1 ] || fail "exit code"
grep -q "the installation failed" "$work/out" || fail "printed $(cat "$work/out")"

[ $failures -eq 0 ] && echo "prerequisites script: every case passed"
exit $((failures > 0))
