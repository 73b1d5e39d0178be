#!/usr/bin/env python3
"""Headless cold start to the first frame against the bare start of the same binary.

The bare start runs the game with an unknown flag: the dynamic loader maps every library, the command
line is refused and the process exits at once. The headless start runs one frame; its start ends when
the game logs "AppHost: first frame" (on standard error, as every log line), and the whole run (the quit path and the process's exit too) is reported beside it. Headless starts are timed both on a
fresh data folder (the first start ever: the save is begun and the atlases are drawn) and on a folder
that has seen a start. Runs alternate, one of each kind per round, so all see the same machine; each
ratio is a median over the median bare start.

usage: cold_start.py [path/to/dorvelin] [--runs N]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_FRAME = b"AppHost: first frame "


def bare(binary, env):
    start = time.perf_counter()
    subprocess.run([binary, "--no-such-flag"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=False)
    return time.perf_counter() - start


def headless(binary, env, data):
    """(seconds to the first frame, seconds to the process's end)."""
    start = time.perf_counter()
    process = subprocess.Popen([binary, "--headless", "--frames", "1", "--data-dir", data], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    first = None
    for line in process.stderr:
        if first is None and FIRST_FRAME in line:
            first = time.perf_counter() - start
    process.wait()
    end = time.perf_counter() - start
    if first is None:
        sys.exit("the game never logged its first frame (exit code %d)" % process.returncode)
    return first, end


def show(name, times, base):
    m = statistics.median(times)
    print("%-28s median %6.1f ms  ratio %.2f  (%s)" % (name, 1e3 * m, m / base,
                                                      " ".join("%.1f" % (1e3 * t) for t in times)))


def main():
    args = sys.argv[1:]
    runs = 7
    if "--runs" in args:
        i = args.index("--runs")
        runs = int(args[i + 1])
        del args[i:i + 2]
    binary = args[0] if args else os.path.join(os.path.dirname(__file__), "../../build/bench/app/dorvelin")
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    env.pop("SDL_AUDIODRIVER", None)  # what the game itself chooses when headless
    bares, fresh, fresh_end, seen, seen_end = [], [], [], [], []
    with tempfile.TemporaryDirectory(prefix="dorvelin-cold-start-") as root:
        kept = os.path.join(root, "kept")
        headless(binary, env, kept)  # disk cache, and the folder the later starts find
        for n in range(runs):
            bares.append(bare(binary, env))
            first, end = headless(binary, env, os.path.join(root, "run%d" % n))
            fresh.append(first)
            fresh_end.append(end)
            first, end = headless(binary, env, kept)
            seen.append(first)
            seen_end.append(end)
    base = statistics.median(bares)
    print("%-28s median %6.1f ms              (%s)" % ("bare start", 1e3 * base, " ".join("%.1f" % (1e3 * t) for t in bares)))
    show("first frame, fresh folder", fresh, base)
    show("first frame, folder seen", seen, base)
    show("whole run, fresh folder", fresh_end, base)
    show("whole run, folder seen", seen_end, base)
    print("goal: the first frame at most 1.4 times the bare start")


if __name__ == "__main__":
    main()
