#!/usr/bin/env bash
# run_with_server.sh BIN [OPTION...]: plays the game against a local server that ends with it.
set -eu

bin=$1
shift

# The server prints its address once it is listening.
exec {address}< <(exec "$bin/torvane-server" --port 0)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r -u "$address" url

[[ " $*" == *" --server"* ]] || set -- "$@" --server "$url"
[[ " $*" == *" --social"* ]] || set -- "$@" --social "$url/social"
"$bin/torvane" "$@"
