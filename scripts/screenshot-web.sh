#!/usr/bin/env bash
# The web page's pictures in docs/ (web-wide.png, web-narrow.png,
# web-narrow-results.png, web-chart-wide.png, web-chart-narrow.png,
# web-compare-wide.png, web-compare-narrow.png, and the re-roll plan window
# with example chances typed in, web-plan-wide.png and web-plan-narrow.png),
# taken in headless Chromium from the page that scripts/build-web.sh builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
/usr/bin/python3 tests/web/screenshot.py build-web/web/tarvel.html docs
