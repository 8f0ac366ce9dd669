#!/usr/bin/env python3
"""CPU per key from outside: the game and the repaint floor (repaint_floor) each get the same
stream of arrow keys under a real X server (Xvfb), in interleaved rounds; the processor time
each process spent (utime + stime of /proc/PID/stat) over the stream, divided by the keys.

Usage: cpu_per_key.py BUILD_DIR [--rounds N] [--keys K] [--scale S]
Needs Xvfb and xdotool (Debian packages xvfb and xdotool). The game plays a new Leicht game in
a game directory of its own; the keys move its keyboard cursor.
"""
import argparse, os, shutil, subprocess, sys, tempfile, time

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def xdo(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout


def window_of(env, title, pid):
    """The program's top-level window of that title (Qt makes small helper windows too)."""
    for _ in range(150):
        for w in xdo(env, "search", "--pid", str(pid), "--name", title).split():
            info = subprocess.run(["xwininfo", "-id", w], env=env, capture_output=True,
                                  text=True).stdout
            if "Width:" in info and int(info.split("Width:")[1].split()[0]) > 100:
                return w
        time.sleep(0.1)
    raise SystemExit(f"no window {title!r}")


def measure(command, title, env, keys, prepare=None):
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2.0)
        win = window_of(env, title, proc.pid)
        xdo(env, "windowfocus", "--sync", win)
        if prepare:
            prepare(env, win)
        time.sleep(1.0)
        before = cpu_seconds(proc.pid)
        stream = ["Right", "Down", "Left", "Up"] * (keys // 4)
        for k in range(0, len(stream), 50):
            xdo(env, "key", "--delay", "8", *stream[k:k + 50])
        time.sleep(1.0)
        spent = cpu_seconds(proc.pid) - before
        return spent / len(stream) * 1e3, resident_kib(proc.pid)
    finally:
        proc.kill()
        proc.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--keys", type=int, default=400)
    ap.add_argument("--scale", default="1")
    args = ap.parse_args()
    display = ":97"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "3840x2400x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    env = dict(os.environ, DISPLAY=display, QT_SCALE_FACTOR=args.scale)
    env.pop("QT_QPA_PLATFORM", None)
    game_dir = tempfile.mkdtemp()
    game = [os.path.join(args.build, "src/qt/tessarix"), "--dir", game_dir]
    floor = [os.path.join(args.build, "bench/repaint_floor")]

    def new_game(env, win):
        xdo(env, "key", "--window", win, "alt+t")
        time.sleep(0.3)
        xdo(env, "key", "--window", win, "n")
        time.sleep(1.5)

    try:
        rows = []
        for r in range(args.rounds):
            g = measure(game, "Tessarix V6.0", env, args.keys, new_game)
            f = measure(floor, "repaint floor", env, args.keys)
            rows.append((g, f))
            print(f"round {r + 1}: game {g[0]:.3f} ms/key ({g[1] // 1024} MiB), "
                  f"floor {f[0]:.3f} ms/key, ratio {g[0] / f[0]:.2f}", flush=True)
        gs = sorted(g[0] for g, _ in rows)
        fs = sorted(f[0] for _, f in rows)
        print(f"scale {args.scale}, {args.keys} keys, {args.rounds} rounds: game median "
              f"{gs[len(gs) // 2]:.3f} ms/key, floor median {fs[len(fs) // 2]:.3f} ms/key")
    finally:
        xvfb.kill()
        shutil.rmtree(game_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
