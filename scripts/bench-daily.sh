#!/usr/bin/env bash
# How long a day's puzzle takes to make: in the browser (web/bench/daily.mjs, headless Chromium)
# and on the desktop (the executable's --daily, timed per date), for the four weeks from the
# date given (default 2027-01-04, a Monday).
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-2027-01-04}
scripts/build.sh >/dev/null
scripts/build-web.sh
if ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json 2>/dev/null; then
  (cd web && npm ci --omit=optional --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi
node web/bench/daily.mjs build/web/site "$first"
python3 - "$first" <<'PY'
import datetime, subprocess, sys, time
start = datetime.date.fromisoformat(sys.argv[1])
times = []
for d in range(28):
    date = (start + datetime.timedelta(days=d)).isoformat()
    t0 = time.perf_counter()
    subprocess.run(["build/dotbend", "--daily", date], check=True, stdout=subprocess.DEVNULL)
    times.append((time.perf_counter() - t0) * 1000)
print(f"daily puzzle on the desktop (a whole run of the executable): mean {sum(times) / len(times):.1f} ms, slowest {max(times):.1f} ms")
PY
