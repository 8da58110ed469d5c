#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test through CTest, then
# builds and runs them again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure --parallel "$(nproc)")
# The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
scripts/sanitize
