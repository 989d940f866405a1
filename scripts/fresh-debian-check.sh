#!/usr/bin/env bash
# Tries the README's two set-up commands on a minimal fresh Debian 12, as a
# new user would: builds a root with `debootstrap --variant=minbase bookworm`,
# copies a clean clone of this repository's current commit into it, and runs
# inside it with chroot
#   1. scripts/run.sh with a virtual X display (Xvfb, started out here) until
#      the window titled Numlark shows, whose picture is saved;
#   2. scripts/run.sh without a display, which must end with the program's
#      one-line message that it needs a graphical desktop;
#   3. scripts/test.sh, without a display.
# The root gets nothing but what these commands install. Prints how long each
# step took and the tests' pass, fail and skip counts; logs are kept in
# WORK_DIR/logs. Needs root, debootstrap, Xvfb, xwininfo and ImageMagick here.
# Usage: scripts/fresh-debian-check.sh [WORK_DIR (default /var/tmp/numlark-fresh)]
# MIRROR overrides the Debian mirror; the default is the one apt uses here.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "${1:-/var/tmp/numlark-fresh}")
root=$work/root
logs=$work/logs
mirror=${MIRROR:-$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' | awk '$2 == "bookworm" { print $1; exit }')}
mirror=${mirror:-http://deb.debian.org/debian/}
commit=$(git -C "$repo" rev-parse HEAD)
[[ -z $(git -C "$repo" status --porcelain) ]] || echo "note: uncommitted changes are not checked, only commit $commit"

mounted_under() { findmnt -rn -o TARGET | grep -E "^$1(/|$)" || true; }
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  # Deepest first, so a mount inside another one goes before it.
  mounted_under "$root" | sort -r | while read -r target; do
    umount -l "$target" || echo "could not unmount $target" >&2
  done
}
trap cleanup EXIT

# A root left over from an earlier run is removed only when nothing of this
# machine is still mounted inside it.
[[ -z $(mounted_under "$root") ]] || { echo "still mounted under $root; unmount it first" >&2; exit 1; }
rm -rf "$root" "$logs"
mkdir -p "$root" "$logs"

summary=$logs/summary.txt
step_start=0
begin() { step_start=$SECONDS; echo "== $1"; }
finish() {
  local line
  line=$(printf '%-44s %4d min %02d s  %s' "$1" $(((SECONDS - step_start) / 60)) $(((SECONDS - step_start) % 60)) "$2")
  echo "$line" | tee -a "$summary"
}

begin "debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
  { tail -n 20 "$logs/debootstrap.log"; exit 1; }
finish "minimal Debian 12 root" "$(du -sh "$root" | cut -f1)"

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Where this machine reaches npm through a proxy with a certificate
# authority of its own (NODE_EXTRA_CA_CERTS), node in the root trusts the
# same certificates, or npm ci fails there.
node_ca=()
if [[ -n ${NODE_EXTRA_CA_CERTS:-} && -f $NODE_EXTRA_CA_CERTS ]]; then
  cp "$NODE_EXTRA_CA_CERTS" "$root/etc/host-ca-certificates.pem"
  node_ca=(NODE_EXTRA_CA_CERTS=/etc/host-ca-certificates.pem)
fi
git clone --quiet --no-hardlinks "$repo" "$root/root/numlark"
git -C "$root/root/numlark" checkout --quiet "$commit"
echo "clean clone of $commit"

# Becomes a command run in the clone inside the root, with the environment
# of a fresh root login and the given extra variables; called in a subshell,
# so that the subshell's process ends up as the command's own (the run
# command ends by becoming the program).
in_root() {
  local extra=$1
  shift
  # shellcheck disable=SC2086
  exec chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${node_ca[@]}" $extra \
    /bin/bash -c 'cd /root/numlark && exec "$@"' in_root "$@"
}

# 1. The run command on a virtual display shared into the root.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$logs/display" 2>"$logs/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $logs/display ]] && break; sleep 0.1; done
[[ -s $logs/display ]] || { cat "$logs/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
display=:$(cat "$logs/display")
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

begin "scripts/run.sh with a display"
(in_root "DISPLAY=$display" scripts/run.sh) >"$logs/run.log" 2>&1 &
run_pid=$!
pids+=("$run_pid")
shown=no
# Half an hour is far beyond installing and building on a slow machine.
while kill -0 "$run_pid" 2>/dev/null && ((SECONDS - step_start < 1800)); do
  if xwininfo -display "$display" -name Numlark >/dev/null 2>&1; then
    sleep 1
    import -display "$display" -window Numlark "$logs/window.png"
    shown=yes
    break
  fi
  sleep 2
done
kill "$run_pid" 2>/dev/null || true
wait "$run_pid" 2>/dev/null || true
finish "run command: install, build, window shown" "window shown: $shown ($logs/window.png)"
[[ $shown == yes ]] || { tail -n 30 "$logs/run.log"; exit 1; }

# 2. The run command where there is no display.
begin "scripts/run.sh without a display"
status=0
(in_root "" scripts/run.sh) >"$logs/run-no-display.log" 2>&1 || status=$?
message=$(tail -n 1 "$logs/run-no-display.log")
finish "run command without a display" "exit $status: $message"
[[ $status -ne 0 && $message == *"needs a graphical desktop"* ]] || exit 1

# 3. The test command.
begin "scripts/test.sh"
status=0
(in_root "" scripts/test.sh) >"$logs/test.log" 2>&1 || status=$?
finish "test command: install, two builds, tests, fuzzing" "exit $status"
{
  grep -E 'tests passed, [0-9]+ tests failed out of' "$logs/test.log" | sed 's/^/  ctest: /'
  grep -E '\((Skipped|Disabled|Failed)\)| - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted)\)' "$logs/test.log" | sed 's/^/  not passed: /'
  grep -E '^(== |INFO: Done|stat::number_of_executed_units)' "$logs/test.log" | sed 's/^/  fuzz: /'
} | tee -a "$summary"
exit "$status"
