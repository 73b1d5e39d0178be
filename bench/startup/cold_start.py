#!/usr/bin/env python3
"""Headless cold start to the first frame against the bare start of the same binary.

The bare start runs the game with an unknown flag: the dynamic loader maps every library, the command
line is refused and the process exits at once. The headless start runs one frame (start-up, the first
frame, the quit path) with a fresh data folder each time. Runs alternate, one of each per round, so both
see the same machine; the ratio is the median headless start over the median bare start.

usage: cold_start.py [path/to/dorvelin] [--runs N]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def timed(argv, env):
    start = time.perf_counter()
    subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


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
    bare, headless = [], []
    with tempfile.TemporaryDirectory(prefix="dorvelin-cold-start-") as root:
        timed([binary, "--headless", "--frames", "1", "--data-dir", os.path.join(root, "warm")], env)  # disk cache
        for n in range(runs):
            bare.append(timed([binary, "--no-such-flag"], env))
            data = os.path.join(root, "run%d" % n)
            headless.append(timed([binary, "--headless", "--frames", "1", "--data-dir", data], env))
    b, h = statistics.median(bare), statistics.median(headless)
    print("bare start      median %.1f ms  (%s)" % (1e3 * b, " ".join("%.1f" % (1e3 * t) for t in bare)))
    print("headless start  median %.1f ms  (%s)" % (1e3 * h, " ".join("%.1f" % (1e3 * t) for t in headless)))
    print("ratio %.2f (goal: at most 1.6)" % (h / b))


if __name__ == "__main__":
    main()
