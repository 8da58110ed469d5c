#!/usr/bin/env bash
# Installs the dependencies, builds everything and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build
exec build/apps/corvane/Corvane "$@"
