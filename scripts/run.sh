#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kovrida on the data folder given
# (default: ~/Kovrida, created when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
data=${1:-$HOME/Kovrida}
mkdir -p "$data"
cd "$data"
exec "$root/build/app/kovrida"
