#!/usr/bin/env python3
"""Side-by-side measurement of dotbend against a bare SDL loop on the same offscreen software
driver: CPU share and late frames of still and moving screens, instructions a frame, peak
memory and the time to the first frame. Every figure is printed with its ratio to the bare
loop. Run through scripts/bench.sh, which builds first."""

import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "dotbend")
BARE = os.path.join(ROOT, "build", "tests", "dotbend_bare_loop")
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_RENDER_DRIVER="software",
           SDL_FRAMEBUFFER_ACCELERATION="0", SDL_AUDIODRIVER="dummy")
TICK = os.sysconf("SC_CLK_TCK")

# The main card's dots in world units (5 × 5, 1.6 apart) and the segment the Normal 1
# tutorial lets the player pick.
def dot(i, card=(0.0, -0.3)):
    return (card[0] - 3.2 + 1.6 * (i % 5), card[1] + 3.2 - 1.6 * (i // 5))

MENU = "wait 3\npressif Accept\nwait 2\n"
# Normal 1 is the tutorial level every edition of the levels keeps.
LEVEL_1 = MENU + "press GotoSelectLevel 0\nwait 1.5\npress OnClick 1\nwait 4\n"
WIN_1 = "drag 6 8 2\nwait 1\ndrag 18 8 14\nwait 1\ndrag 16 18 22\nwait 1\ndrag 6 16 10\n"


def slides(n):
    return "press GotoSelectLevel 0\nwait 0.7\npress Back\nwait 0.7\n" * n


def drag_moves(frames):
    a, b = dot(6), dot(8)
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    out = [f"down {mid[0]:.3f} {mid[1]:.3f}", "frames 2"]
    for i in range(frames):
        # A slow circle over the card, off and on the dots.
        t = i / 60.0
        out.append(f"move {mid[0] + 1.5 * math.sin(t * 2):.3f} {mid[1] - 1.2 + 1.5 * math.cos(t * 2):.3f}")
        out.append("frames 1")
    return "\n".join(out) + "\n"


# Each scenario: the script up to the measured stretch, and the measured stretch.
SCENARIOS = {
    "menu": (MENU, "wait 4\n"),
    "level list": (MENU + "press GotoSelectLevel 0\nwait 1.5\n", "wait 4\n"),
    "sliding": (MENU, slides(4)),
    "drag": (LEVEL_1, drag_moves(240)),
    # A level opening from the list, and the four bends that play Normal 1 through its
    # tutorial (every one a step of it, the last one the win).
    "level opening": (MENU + "press GotoSelectLevel 0\nwait 1.5\n", "press OnClick 1\nwait 1.5\n"),
    "tutorial bends": (LEVEL_1, WIN_1),
    "win sweep": (LEVEL_1 + WIN_1, "wait 1.8\n"),
    "board": (LEVEL_1 + WIN_1 + "wait 4\npress Next\nwait 4\n", "wait 4\n"),
    "pause": (LEVEL_1 + WIN_1 + "wait 4\npress Next\nwait 4\npress PauseButton\nwait 1.5\n", "wait 4\n"),
}


def proc_cpu(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def proc_status(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def open_level(n):
    """From the menu into Normal level n, and back to the menu after a look at it."""
    back_pages = 5 - ((n - 1) // 12 + 1)  # the list opens on the frontier's page, the last
    return ("press GotoSelectLevel 0\nwait 1.2\n" + "press PrePage\nwait 0.7\n" * back_pages +
            f"press OnClick {n}\nwait 3\n")


def levels_60(work, size, data_dir):
    """Memory at the board of level 2 and of level 60, every level of Normal opened on the way
    (level 1's tutorial keeps the pause button covered)."""
    data_dir = fresh(data_dir)
    with open(os.path.join(data_dir, "settings.json")) as f:
        settings = json.load(f)
    record = json.loads(settings["Data"])
    record["normalLevelMax"] = 61
    settings["Data"] = json.dumps(record, separators=(",", ":"))
    settings["ads.interstitialAdEnabled"] = 0  # no interstitial between the levels
    with open(os.path.join(data_dir, "settings.json"), "w") as f:
        json.dump(settings, f)
    marks = [os.path.join(work, f"levels-{i}.json") for i in (2, 60)]
    leave = "press PauseButton\nwait 0.8\npress Menu\nwait 1.5\n"
    script = MENU
    for n in range(2, 61):
        script += open_level(n) + (f"dump {marks[0 if n == 2 else 1]}\n" if n in (2, 60) else "") + leave
    path = os.path.join(work, "levels.txt")
    with open(path, "w") as f:
        f.write(script)
    with tempfile.TemporaryFile("w+") as log:
        p = subprocess.Popen([GAME, "--window", f"{size[0]}x{size[1]}", "--data-dir", data_dir, "--seed", "1",
                              "--script", path], env=ENV, stdout=subprocess.DEVNULL, stderr=log)
        rss = []
        for m in marks:
            while not os.path.exists(m) and p.poll() is None:
                time.sleep(0.01)
            if p.poll() is not None:
                log.seek(0)
                sys.exit("bench: the 60-level run ended early:\n" + log.read()[-2000:])
            rss.append(proc_status(p.pid, "VmRSS"))
        p.wait()
    return rss


def proc_peak(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def late_frames(log, first, last):
    """How many frames of the stretch were late, and by how many milliseconds in all."""
    over = [float(m.group(2)) for m in re.finditer(r"Late frame (\d+): ([0-9.]+) ms over", log)
            if first < int(m.group(1)) <= last]
    return len(over), sum(over)


def first_frame_ms(log):
    m = re.search(r"First frame presented ([0-9.]+) ms", log)
    return float(m.group(1)) if m else float("nan")


class Run:
    def __init__(self, cpu, frames, late, peak, first):
        self.cpu, self.frames, self.peak, self.first = cpu, frames, peak, first
        self.late, self.over = late

    def lateness(self, bare):
        return f"late frames {self.late} of {self.frames}, {self.over:.0f} ms over (bare {bare.late})"


def fresh(data_dir):
    """A copy of the warmed-up data folder, so every run starts from the same progress. The
    window's remembered place goes: a remembered window is fitted to the (offscreen driver's
    1024 × 768) screen, and every run must open at the size it asks for, as the bare loop does."""
    copy = data_dir + "-run"
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(data_dir, copy)
    path = os.path.join(copy, "settings.json")
    if os.path.exists(path):
        with open(path) as f:
            settings = json.load(f)
        with open(path, "w") as f:
            json.dump({k: v for k, v in settings.items() if not k.startswith("window.")}, f)
    return copy


def run_game(work, name, size, before, during, data_dir):
    data_dir = fresh(data_dir)
    marks = [os.path.join(work, f"{name}-{i}.json") for i in (0, 1)]
    for m in marks:
        if os.path.exists(m):
            os.remove(m)
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write(before + f"dump {marks[0]}\n" + during + f"dump {marks[1]}\n")
    log_path = os.path.join(work, "log.txt")
    with open(log_path, "w") as log:
        p = subprocess.Popen([GAME, "--window", f"{size[0]}x{size[1]}", "--data-dir", data_dir, "--seed", "1",
                              "--script", script], env=ENV, stdout=subprocess.DEVNULL, stderr=log)
        samples = []
        for m in marks:
            while not os.path.exists(m) and p.poll() is None:
                time.sleep(0.002)
            if p.poll() is not None:
                break
            samples.append((time.monotonic(), proc_cpu(p.pid), proc_peak(p.pid)))
        p.wait()
    text = open(log_path).read()
    if len(samples) < 2:
        sys.exit(f"bench: the {name} run ended early:\n{text[-2000:]}")
    frames = [json.load(open(m))["frame"] for m in marks]
    wall = samples[1][0] - samples[0][0]
    return Run(100 * (samples[1][1] - samples[0][1]) / wall, frames[1] - frames[0],
               late_frames(text, frames[0], frames[1]), samples[1][2], first_frame_ms(text))


def run_bare(size, seconds=6.0, start=1.5):
    with tempfile.TemporaryFile("w+") as log:
        p = subprocess.Popen([BARE, str(size[0]), str(size[1]), str(seconds)], env=ENV, stderr=log)
        time.sleep(start)
        a = (time.monotonic(), proc_cpu(p.pid))
        time.sleep(seconds - start - 1.0)
        b = (time.monotonic(), proc_cpu(p.pid))
        peak = proc_peak(p.pid)
        p.wait()
        log.seek(0)
        text = log.read()
    first, last = int(start * 60), int((seconds - 1.0) * 60)
    return Run(100 * (b[1] - a[1]) / (b[0] - a[0]), last - first, late_frames(text, first, last), peak,
               first_frame_ms(text))


def callgrind_total(cmd):
    with tempfile.TemporaryDirectory() as out:
        r = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}/cg.out"] + cmd, env=ENV,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        m = re.search(r"Collected : (\d+)", r.stderr)
        if not m:
            sys.exit("bench: callgrind gave no total:\n" + r.stderr[-2000:])
        return int(m.group(1))


def game_instructions(work, size, before, during_short, during_long, extra_frames, data_dir):
    totals = []
    for during in (during_short, during_long):
        script = os.path.join(work, "cg-script.txt")
        with open(script, "w") as f:
            f.write(before + during)
        totals.append(callgrind_total([GAME, "--window", f"{size[0]}x{size[1]}", "--data-dir", fresh(data_dir),
                                       "--seed", "1", "--script", script]))
    return (totals[1] - totals[0]) / extra_frames


def bare_instructions(size):
    a = callgrind_total([BARE, str(size[0]), str(size[1]), "1"])
    b = callgrind_total([BARE, str(size[0]), str(size[1]), "3"])
    return (b - a) / 120


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--quick", action="store_true", help="leave out callgrind and the largest window")
    ap.add_argument("--levels60", action="store_true", help="also open all 60 levels of Normal in one run (8 minutes)")
    ap.add_argument("--game", default=GAME, help="the dotbend executable to measure (another build's, say)")
    args = ap.parse_args()
    globals()["GAME"] = os.path.abspath(args.game)
    for exe in (GAME, BARE):
        if not os.path.exists(exe):
            sys.exit(f"bench: {exe} is missing; run scripts/bench.sh, which builds it")

    work = tempfile.mkdtemp(prefix="dotbend-bench-")
    data_dir = os.path.join(work, "data")
    rows = []  # (label, game figure, bare figure, unit)

    def row(label, game, bare, unit, note=""):
        rows.append((label, game, bare, unit, note))
        ratio = game / bare if bare else float("nan")
        print(f"{label:<48} {game:>10.2f} {unit:<4} {bare:>10.2f} {unit:<4} {ratio:>6.2f}  {note}", flush=True)

    print(f"{'':<48} {'dotbend':>15} {'bare loop':>15} {'ratio':>6}")
    # A first run answers the consent question; every measured run is a second run.
    os.makedirs(data_dir)
    run_game(work, "warm", (540, 960), MENU, "wait 0.1\n", data_dir)
    shutil.rmtree(data_dir)
    os.rename(data_dir + "-run", data_dir)

    sizes = [(540, 960), (1080, 1920)]
    for size in sizes:
        bare = run_bare(size)
        tag = f"{size[0]} × {size[1]}"
        for name in ("menu", "level list", "board", "pause", "sliding", "level opening", "tutorial bends", "win sweep", "drag"):
            before, during = SCENARIOS[name]
            r = run_game(work, name.replace(" ", "-"), size, before, during, data_dir)
            row(f"CPU %, {name}, {tag}", r.cpu, bare.cpu, "%", r.lateness(bare))
            if name in ("menu", "board", "drag"):
                row(f"peak MB, {name}, {tag}", r.peak, bare.peak, "MB")
        first = sorted(run_game(work, "first", size, "", "wait 0.1\n", data_dir).first for _ in range(3))[1]
        bare_first = sorted(run_bare(size, 2.5, 0.5).first for _ in range(3))[1]
        row(f"start → first frame, {tag}", first, bare_first, "ms", "median of 3")

    if not args.quick:
        big = (2160, 3840)
        bare = run_bare(big)
        before, during = SCENARIOS["sliding"]
        r = run_game(work, "sliding-big", big, before, during, data_dir)
        row("CPU %, sliding, 2160 × 3840", r.cpu, bare.cpu, "%", r.lateness(bare))
        r = run_game(work, "drag-big", big, *SCENARIOS["drag"], data_dir)
        row("peak MB, drag, 2160 × 3840", r.peak, bare.peak, "MB")

        # How a moving frame's cost grows with the window's area.
        for size in [(360, 640), (720, 1280), (1440, 2560)]:
            bare = run_bare(size)
            r = run_game(work, "sliding-curve", size, before, during, data_dir)
            row(f"CPU %, sliding, {size[0]} × {size[1]}", r.cpu, bare.cpu, "%",
                r.lateness(bare))

        # Instructions a frame: the difference of a short and a long stretch, over its frames.
        size = (540, 960)
        bare_ir = bare_instructions(size)
        slide_short, slide_long = slides(1), slides(3)
        ir = game_instructions(work, size, MENU, slide_short, slide_long, 2 * 84, data_dir)
        row("instructions a frame (M), sliding, 540 × 960", ir / 1e6, bare_ir / 1e6, "M")
        ir = game_instructions(work, size, LEVEL_1 + WIN_1, "", "wait 1.8\n", 108, data_dir)
        row("instructions a frame (M), win sweep, 540 × 960", ir / 1e6, bare_ir / 1e6, "M")
        ir = game_instructions(work, size, LEVEL_1, drag_moves(30), drag_moves(150), 240, data_dir)
        row("instructions a frame (M), drag, 540 × 960", ir / 1e6, bare_ir / 1e6, "M")

    if args.levels60:
        first, last = levels_60(work, (540, 960), data_dir)
        row("memory MB at the board, level 60 against level 2", last, first, "MB", "the ratio is level 60 / level 2")

    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
