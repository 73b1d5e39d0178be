#!/usr/bin/env python3
"""Headless runs of two builds of the game, side by side: wall time and CPU time, medians and spread.

Each build plays with its own content folder (the one built into it, unless --content-old/--content-new
name another) and its own data folder. By default the data folder has already seen one start, so the save
and the atlas cache are there (the warm-up run is not counted); --fresh gives every run a new data folder
instead (after one uncounted run that fills the disk cache). --bare times the bare start: an unknown flag,
so the dynamic loader maps every library and the process exits at once.

Runs alternate old and new, swapping which goes first each round, so both see the same machine. Pin the
whole script to the cores to measure on: the runs inherit it (e.g. `taskset -c 12 compare_runs.py ...`).
After each run the script reads the log.txt the game wrote into its data folder for the frames that ran
and the tables it loaded, so a difference in what the two builds did shows beside the times.

usage: compare_runs.py OLD NEW [--runs N] [--frames F] [--fresh] [--bare] [--seed S]
                       [--content-old C] [--content-new C]
"""
import argparse
import os
import re
import resource
import statistics
import subprocess
import tempfile
import time


def timed(argv, env):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def what_ran(data):
    """The frames that ran and the tables line of the run's log, or what is missing."""
    try:
        with open(os.path.join(data, "log.txt"), encoding="utf-8", errors="replace") as f:
            log = f.read()
    except OSError:
        return "no log.txt"
    frames = re.search(r"stopped after (\d+) frames", log)
    tables = re.search(r"Tables: ([^\n]*)", log)
    return "frames %s; tables: %s" % (frames.group(1) if frames else "?",
                                      tables.group(1) if tables else "no \"Tables:\" line")


def summary(name, times):
    walls = [w for w, _ in times]
    cpus = [c for _, c in times]
    w, c = statistics.median(walls), statistics.median(cpus)
    spread = 100.0 * (max(walls) - min(walls)) / w if w else 0.0
    print("%-4s wall median %8.1f ms  min %8.1f  max %8.1f  spread %4.1f%%  cpu median %8.1f ms"
          % (name, 1e3 * w, 1e3 * min(walls), 1e3 * max(walls), spread, 1e3 * c))
    print("     runs: %s" % " ".join("%.1f" % (1e3 * t) for t in walls))
    return w, c


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("old")
    p.add_argument("new")
    p.add_argument("--runs", type=int, default=9)
    p.add_argument("--frames", type=int, default=600)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--fresh", action="store_true", help="a new data folder for every run")
    p.add_argument("--bare", action="store_true", help="time the bare start (an unknown flag) instead")
    p.add_argument("--content-old")
    p.add_argument("--content-new")
    a = p.parse_args()

    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    env.pop("SDL_AUDIODRIVER", None)  # what the game itself chooses when headless
    builds = {"old": (a.old, a.content_old), "new": (a.new, a.content_new)}

    def argv(name, data):
        binary, content = builds[name]
        if a.bare:
            return [binary, "--no-such-flag"]
        cmd = [binary, "--headless", "--frames", str(a.frames), "--data-dir", data, "--seed", str(a.seed)]
        return cmd + (["--content", content] if content else [])

    times = {"old": [], "new": []}
    seen = {"old": set(), "new": set()}
    with tempfile.TemporaryDirectory(prefix="dorvelin-compare-") as root:
        warm = {name: os.path.join(root, "warm-" + name) for name in builds}
        for name in builds:  # the save, the atlas cache and the disk cache are there before the first timed run
            timed(argv(name, warm[name]), env)
        for n in range(a.runs):
            order = ("old", "new") if n % 2 == 0 else ("new", "old")
            for name in order:
                data = os.path.join(root, "%s-run%d" % (name, n)) if a.fresh else warm[name]
                times[name].append(timed(argv(name, data), env))
                if not a.bare:
                    seen[name].add(what_ran(data))

    what = "bare start" if a.bare else "%d frames, %s data folder" % (a.frames, "fresh" if a.fresh else "existing")
    print("%s, %d runs each, cores %s" % (what, a.runs, sorted(os.sched_getaffinity(0))))
    wo, co = summary("old", times["old"])
    wn, cn = summary("new", times["new"])
    print("ratio new/old: wall %.2f  cpu %.2f" % (wn / wo, cn / co))
    for name in builds:
        for line in sorted(seen[name]):
            print("%s ran: %s" % (name, line))


if __name__ == "__main__":
    main()
