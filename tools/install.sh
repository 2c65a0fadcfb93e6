#!/usr/bin/env bash
# install.sh STAGE HOME: brings the program folder HOME up to date with the build's STAGE.
#
# Only the programs, lib/ and the files of shipped.list are installed, so companies, the company
# list, stations and settings are never touched. HOME/.installed holds the checksums as last
# shipped; a layout that differs from its checksum is the user's and stays.
set -euo pipefail

stage=$1
home=$2
manifest=$home/.installed

staged_files() {
  (cd "$stage" && find . -maxdepth 1 -type f -executable -printf '%P\n' && find lib -type f)
  cat "$stage/shipped.list"
}

# checksums FOLDER: for the names on standard input, of those that exist there.
checksums() (
  cd "$1"
  while IFS= read -r name; do
    if [[ -f $name ]]; then printf '%s\0' "$name"; fi
  done | xargs -0 -r sha1sum --
)

# load ARRAY LINES: fills the array, by name, from the output of checksums.
load() {
  local -n sums=$1
  local sum name
  while read -r sum name; do
    if [[ $name ]]; then sums[$name]=$sum; fi
  done <<<"$2"
}

is_users_layout() {
  [[ ${1^^} =~ \.(FMT|LZR|TXT|IPT|INI)$ && ${present[$1]:-} && ${present[$1]} != "${last[$1]:-}" ]]
}

# A running program keeps the file that it has open; a new start never meets half a file.
replace() {
  local target=$home/$1
  mkdir -p "${target%/*}"
  cp "$stage/$1" "$target.installing"
  mv -f "$target.installing" "$target"
}

mkdir -p "$home"
exec 8<"$home"
flock 8

declare -A shipped=() last=() present=()
shipped_sums=$(staged_files | sort | checksums "$stage")
last_sums=$(if [[ -f $manifest ]]; then cat "$manifest"; fi)
load shipped "$shipped_sums"
load last "$last_sums"
present_sums=$(printf '%s\n' "${!shipped[@]}" "${!last[@]}" | sort -u | checksums "$home")
load present "$present_sums"

for name in "${!shipped[@]}"; do
  [[ ${present[$name]:-} == "${shipped[$name]}" ]] || is_users_layout "$name" || replace "$name"
done
for name in "${!last[@]}"; do
  if [[ ! ${shipped[$name]:-} && ${present[$name]:-} == "${last[$name]}" ]]; then
    rm "$home/$name"
  fi
done
if [[ $shipped_sums != "$last_sums" ]]; then
  printf '%s\n' "$shipped_sums" >"$manifest.installing"
  mv -f "$manifest.installing" "$manifest"
fi

if [[ ${shipped[zqsample]:-} && ! -e $home/SAMPDATA ]]; then
  "$home/zqsample" "$home" || echo "The sample company could not be made." >&2
fi
