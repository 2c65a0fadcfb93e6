# Sourced by the scripts of this project: installs the Debian packages that are missing.

BUILD_PACKAGES=(g++ cmake ninja-build ccache mold qt6-base-dev qt6-qpa-plugins libgl-dev
  libsqlite3-dev libfmt-dev libsodium-dev libstorm-dev libbz2-dev zlib1g-dev libxxhash-dev
  fonts-dejavu-core fonts-liberation xdg-utils)
CHECK_PACKAGES=(clang-format libgtest-dev libgmock-dev poppler-utils xvfb xauth xdotool)
TIDY_PACKAGES=(clang-tidy python3)
# The programs that the benchmarks measure against.
BENCH_PACKAGES=(ledger)

install_packages() {
  local installed package missing=()
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}
