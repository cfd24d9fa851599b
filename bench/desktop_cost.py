#!/usr/bin/env python3
"""What the game costs on a desktop without a GPU: runs `farm` in a real window under a virtual
display (Xvfb, software OpenGL) and reports

  - idle CPU on the home screen and on a game waiting for a drop, over --idle-seconds,
    as the process's own CPU time (utime + stime) so that other load on the machine does not count;
  - VmHWM after one round of the app (splash, home, selection, a game, game over, home);
  - start to first presented frame, as the wall time of `farm --frames 1` (process start to exit,
    so an upper bound: it includes the teardown).

Each figure is measured --repeat times; the table gives minimum, median and maximum. With
--baseline the same runs are made with a second program (for example a build of an older commit),
one after the other in the same run, and both columns are printed.

Needs Xvfb (Debian's xvfb package; installed when missing and run as root). Example:
  python3 bench/desktop_cost.py --farm build/release/src/app/farm
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the whole line, 12 and 13 after the name.
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def status_kib(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


class Display:
    def __init__(self, number, width, height):
        self.name = f":{number}"
        self.process = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise SystemExit(f"desktop_cost: Xvfb did not start on {self.name}")
            time.sleep(0.05)

    def close(self):
        self.process.terminate()
        self.process.wait()


class Game:
    """One program under test, with the asset folders it should use (none: its own lookup)."""

    def __init__(self, label, program, assets, display):
        self.label = label
        self.program = os.path.abspath(program)
        self.env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy")
        self.env.pop("WAYLAND_DISPLAY", None)
        if assets:
            self.env["FARM_ASSETS"] = assets

    def start(self, args, data_dir, trace=None):
        command = [self.program, "--data-dir", data_dir, "--mute"] + args
        if trace:
            command += ["--trace", trace]
        return subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)


def wait_for_trace(trace, predicate, process, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and process.poll() is None:
        if os.path.exists(trace):
            with open(trace) as f:
                # The game may be writing the last line as it is read: only whole lines count.
                events = [json.loads(line) for line in f if line.endswith("\n") and line.strip()]
            if predicate(events):
                return True
        time.sleep(0.05)
    return False


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def idle_cpu(game, scene, settle, seconds, size):
    """Per cent of one core spent by the game while it shows `scene` and nobody touches anything."""
    with tempfile.TemporaryDirectory() as data:
        trace = os.path.join(data, "trace.jsonl")
        process = game.start(["--scene", scene, "--screen", size], data, trace)
        try:
            loaded = wait_for_trace(
                trace, lambda evs: any(e.get("ev") == "scene_loaded" and e.get("name") == scene
                                       for e in evs), process, 30)
            if not loaded:
                raise SystemExit(f"desktop_cost: {game.label} never showed {scene}")
            time.sleep(settle)
            before, start = cpu_seconds(process.pid), time.monotonic()
            time.sleep(seconds)
            after, end = cpu_seconds(process.pid), time.monotonic()
            return 100 * (after - before) / (end - start)
        finally:
            stop(process)


def round_peak(game, size, timeout):
    """VmHWM in MiB once the app has gone round once and is back home."""
    with tempfile.TemporaryDirectory() as data:
        trace = os.path.join(data, "trace.jsonl")
        process = game.start(["--autoplay", "--screen", size], data, trace)

        def back_home(events):
            scenes = [e["name"] for e in events if e.get("ev") == "scene_loaded"]
            return "GameOver" in scenes and scenes[scenes.index("GameOver"):].count("Home") >= 1

        try:
            if not wait_for_trace(trace, back_home, process, timeout):
                raise SystemExit(f"desktop_cost: {game.label} did not come back home within {timeout} s")
            time.sleep(1)
            return status_kib(process.pid, "VmHWM") / 1024
        finally:
            stop(process)


def first_frame(game, size):
    with tempfile.TemporaryDirectory() as data:
        start = time.monotonic()
        process = game.start(["--frames", "1", "--screen", size], data)
        process.wait()
        return 1000 * (time.monotonic() - start)


def summary(values, unit):
    values = sorted(values)
    return f"{values[0]:.1f} / {statistics.median(values):.1f} / {values[-1]:.1f} {unit}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--farm", required=True, help="the program to measure")
    parser.add_argument("--assets", default="", help="FARM_ASSETS for it (default: its own lookup)")
    parser.add_argument("--baseline", help="a second program measured the same way")
    parser.add_argument("--baseline-assets", default="")
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("--idle-seconds", type=float, default=20)
    parser.add_argument("--settle-seconds", type=float, default=4)
    parser.add_argument("--static-scene", default="Puzzle", help="a game waiting for a drop")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--display", type=int, default=97)
    parser.add_argument("--only", choices=["idle", "memory", "start"], action="append")
    args = parser.parse_args()
    if not shutil.which("Xvfb") and os.geteuid() == 0:
        subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", "xvfb"], check=False,
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    if not shutil.which("Xvfb"):
        raise SystemExit("desktop_cost: needs Xvfb (apt-get install xvfb)")

    width, height = (int(v) for v in args.screen.split("x"))
    display = Display(args.display, width, height)
    games = [Game("farm", args.farm, args.assets, display)]
    if args.baseline:
        games.insert(0, Game("baseline", args.baseline, args.baseline_assets, display))
    wanted = args.only or ["idle", "memory", "start"]
    rows = {}
    print(f"load average at start: {load_average()}", file=sys.stderr)
    try:
        for game in games:
            figures = {}
            if "idle" in wanted:
                figures["idle CPU, home (% of a core)"] = summary(
                    [idle_cpu(game, "Home", args.settle_seconds, args.idle_seconds, args.screen)
                     for _ in range(args.repeat)], "%")
                figures[f"idle CPU, {args.static_scene} waiting (% of a core)"] = summary(
                    [idle_cpu(game, args.static_scene, args.settle_seconds, args.idle_seconds, args.screen)
                     for _ in range(args.repeat)], "%")
            if "memory" in wanted:
                figures["VmHWM after a round"] = summary(
                    [round_peak(game, args.screen, 180) for _ in range(args.repeat)], "MiB")
            if "start" in wanted:
                figures["start to first frame (upper bound)"] = summary(
                    [first_frame(game, args.screen) for _ in range(max(args.repeat, 5))], "ms")
            rows[game.label] = figures
            print(f"{game.label} done, load average {load_average()}", file=sys.stderr)
    finally:
        display.close()

    print(f"at {args.screen}, min / median / max of {args.repeat} runs; load average now {load_average()}")
    labels = list(rows)
    for key in rows[labels[0]]:
        print(f"{key:42s}" + "".join(f"  {label}: {rows[label][key]:28s}" for label in labels))


if __name__ == "__main__":
    main()
