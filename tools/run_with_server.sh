#!/usr/bin/env bash
# run_with_server.sh BIN [OPTION...]: plays the game against a local server that ends with it. The server keeps its
# records beside the game's saves, so that deleting the saves starts both afresh.
set -eu

bin=$1
shift

# Where the game keeps its saves: --save-dir, or else the per-user folder.
saves=${XDG_DATA_HOME:-$HOME/.local/share}/torvane
for ((i = 1; i <= $#; i++)); do
  case ${!i} in
    --save-dir=*) saves=${!i#--save-dir=} ;;
    --save-dir) if ((i < $#)); then next=$((i + 1)) && saves=${!next}; fi ;;
  esac
done
mkdir -p "$saves"

# The server prints its address once it is listening.
exec {address}< <(exec "$bin/torvane-server" --port 0 --db "$saves/server.db")
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r -u "$address" url

[[ " $*" == *" --server"* ]] || set -- "$@" --server "$url"
[[ " $*" == *" --social"* ]] || set -- "$@" --social "$url/social"
"$bin/torvane" "$@"
