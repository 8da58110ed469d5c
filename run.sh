#!/usr/bin/env bash
# Installs the dependencies, builds the program (with the word processor, the add-in and the
# files of the program folder, but no test or benchmark) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build --target Corvane
exec build/apps/corvane/Corvane "$@"
