#!/bin/sh
# Installs those packages of a list that are missing. Without apt it can only name them.
set -eu

wanted=$(sed 's/#.*//' "$1" | xargs)

if ! command -v apt-get >/dev/null; then
  echo "There is no apt here; the build needs your system's equivalents of: $wanted" >&2
  exit 0
fi

installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=$(printf '%s\n' $wanted | grep -vxF "$installed" | xargs)
[ -n "$missing" ] || exit 0

echo "Installing $missing"
as_root=
[ "$(id -u)" -eq 0 ] || as_root=sudo
$as_root apt-get update
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
