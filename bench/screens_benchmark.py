# Tarnwick's Spelling and Word Games
# SPDX-License-Identifier: GPL-3.0-or-later
# The driver of bench/screens-benchmark.sh (see there): screens_benchmark.py RUNS BUILD WORK
import os
import queue
import select
import shutil
import signal
import statistics
import subprocess
import sys
import threading
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

RUNS, BUILD, WORK = int(sys.argv[1]), sys.argv[2], sys.argv[3]
TIMEOUT = 20.0
QUIET_MS = 300  # a key's repaints are over when the window has been quiet this long
CARET_WIDTH = 12  # damage no wider than this is a text cursor's blink, in both programs


def now_ns():
    return time.time_ns()


class Program:
    """A started program, its probe lines read on a thread."""

    def __init__(self, argv, cwd, env):
        self.lines = queue.Queue()
        self.controls = {}  # window name -> {control: (x, y, shown)}
        self.windows = {}  # window name -> X window id
        self.start = now_ns()
        self.proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        current = None
        for line in self.proc.stdout:
            f = line.split()
            if not f:
                continue
            if f[0] == "paint":
                current = f[1]
                self.windows[f[1]] = int(f[2])
                self.controls[f[1]] = {}
            elif f[0] == "control" and current:
                self.controls[f[1]][f[2]] = (int(f[3]), int(f[4]), f[5] == "1")
            elif f[0] == "controls-end":
                current = None
            self.lines.put(f)

    def wait(self, kind, name=None, not_in=()):
        """The next probe line of kind (and window name, or any window not in not_in)."""
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            try:
                f = self.lines.get(timeout=0.1)
            except queue.Empty:
                continue
            if f[0] == "message":
                raise RuntimeError("unexpected message: " + " ".join(f[1:]))
            if f[0] != kind:
                continue
            if kind == "paint" and (name and f[1] != name or f[1] in not_in):
                continue
            if kind == "paint":
                while self.lines.get(timeout=TIMEOUT)[0] != "controls-end":
                    pass
            return f
        raise RuntimeError(f"no {kind} {name or ''} within {TIMEOUT} s")

    def rss_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class Input:
    """XTest input on one connection; XDamage reports on another."""

    def __init__(self):
        self.d = display.Display()
        self.watch = display.Display()
        self.watch.damage_query_version()

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def click(self, x, y):
        """Presses the left button at x, y and lets it go; the time of the release."""
        self.move(x, y)
        time.sleep(0.05)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        time.sleep(0.05)
        t = now_ns()
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        return t

    def key_to_last_repaint(self, window_id, char):
        """ms from an XTest key press to the last damage on the window."""
        win = self.watch.create_resource_object("window", window_id)
        dmg = win.damage_create(damage.DamageReportRawRectangles)
        self.watch.sync()
        while self.watch.pending_events():
            self.watch.next_event()
        code = self.d.keysym_to_keycode(XK.string_to_keysym(char))
        t0 = now_ns()
        xtest.fake_input(self.d, X.KeyPress, code)
        self.d.sync()
        last = None
        quiet_until = time.time() + QUIET_MS / 1000
        while time.time() < quiet_until:
            readable, _, _ = select.select([self.watch.fileno()], [], [],
                                           max(0.0, quiet_until - time.time()))
            if readable or self.watch.pending_events():
                while self.watch.pending_events():
                    area = getattr(self.watch.next_event(), "area", None)
                    # A text cursor blinking on its own is not the key's repaint.
                    if area is not None and area.width > CARET_WIDTH:
                        last = now_ns()
                quiet_until = time.time() + QUIET_MS / 1000
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()
        self.watch.damage_destroy(dmg)
        self.watch.sync()
        time.sleep(0.1)
        return None if last is None else (last - t0) / 1e6


def click_control(inp, prog, window, name):
    x, y, _ = prog.controls[window][name]
    return inp.click(x, y)


def settle_rss(prog):
    time.sleep(0.5)
    return prog.rss_mb()


# The program folder: the built program and its data, with settings already saved (so no
# options screen at first start) and one person, Ann, with ten spellings.
folder = os.path.join(WORK, "program")
shutil.copytree(os.path.join(BUILD, "bin"), folder)
# The on-demand modules, where the program looks for them beside its folder.
shutil.copytree(os.path.join(BUILD, "lib"), os.path.join(WORK, "lib"))
home = os.path.join(WORK, "home")
os.makedirs(home)


def fresh_folder():
    def put(name, text):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(text.encode("cp1252"))
    put("spelopt.dat", " 1 \r\n 0 \r\n\r\n 0 \r\n 0 \r\n 0 \r\n")
    put("names_.dat", " 1 \r\nAnn\r\n")
    words = ["apple", "house", "garden", "little", "because", "friend", "school", "water",
             "mother", "happy"]
    put("Ann.spl", f" {len(words)} \r\n" + "".join(w + "\r\n" for w in words))
    put("Ann.old", " 0 \r\n")
    os.makedirs(os.path.join(folder, "Ann"), exist_ok=True)
    for stale in ("Hiscore.lst", "Hiscore2.lst"):
        if os.path.exists(os.path.join(folder, stale)):
            os.remove(os.path.join(folder, stale))


env = dict(os.environ, TW_FIRST_PAINT_PROBE="screens", HOME=home,
           XDG_DATA_HOME=os.path.join(home, "data"))
env.pop("QT_QPA_PLATFORM", None)
PROGRAM = [os.path.abspath(os.path.join(folder, "tarnwick"))]
BASELINE = [os.path.abspath(os.path.join(BUILD, "bench", "tw_baseline")), "--second-window"]
KEYS = "abcdefgh"


def keys(inp, prog, window, at):
    """key -> last repaint for each of KEYS, typed with the pointer at the control at."""
    inp.move(*at[:2])
    # Without a window manager nothing gives the window the keyboard.
    inp.d.create_resource_object("window", prog.windows[window]).set_input_focus(
        X.RevertToParent, X.CurrentTime)
    inp.d.sync()
    time.sleep(0.2)
    times = [inp.key_to_last_repaint(prog.windows[window], k) for k in KEYS]
    if all(t is None for t in times):
        raise RuntimeError(f"no key repainted {window}")
    return times


def run_baseline(inp, r):
    prog = Program(BASELINE, WORK, env)
    try:
        f = prog.wait("paint", "wintro")
        r["start-up, first paint"] = (int(f[3]) - prog.start) / 1e6
        r["memory at start"] = settle_rss(prog)
        t = click_control(inp, prog, "wintro", "open")
        f = prog.wait("paint", "second")
        ms = (int(f[3]) - t) / 1e6
        for screen in ("chooser OK -> spelling screen", "Begin -> the exercise",
                       "chooser OK -> word lists (Find the Word)", "Begin -> Find the Word",
                       "chooser OK -> word lists (Word Jumble)", "Begin -> Word Jumble"):
            r[screen] = ms
        rss = settle_rss(prog)
        for screen in ("memory: spelling screen", "memory: the exercise", "memory: word lists",
                       "memory: Find the Word", "memory: Word Jumble"):
            r[screen] = rss
        times = keys(inp, prog, "second", prog.controls["second"]["edit"])
        for where in ("exercise", "Find the Word"):
            r[f"key -> last repaint, {where}, first key"] = times[0]
            r[f"key -> last repaint, {where}, median"] = statistics.median(
                [t for t in times if t is not None])
    finally:
        prog.stop()


def to_chooser(prog, r):
    f = prog.wait("paint", "wintro")
    r["start-up, first paint"] = (int(f[3]) - prog.start) / 1e6
    prog.wait("paint", "sklchoos")
    r["memory at start"] = settle_rss(prog)


def pick_first(inp, prog, opener_window, opener):
    """Opens a name picker with opener and takes its first entry."""
    click_control(inp, prog, opener_window, opener)
    f = prog.wait("paint", not_in=(opener_window,))
    picker = f[1]
    click_control(inp, prog, picker, "List1[0]")
    time.sleep(0.1)
    click_control(inp, prog, picker, "OK")
    time.sleep(0.5)


def run_spelling(inp, r):
    fresh_folder()
    prog = Program(PROGRAM, folder, env)
    try:
        to_chooser(prog, r)
        t = click_control(inp, prog, "sklchoos", "Picture2(3)")
        f = prog.wait("paint", "mspell")
        r["chooser OK -> spelling screen"] = (int(f[3]) - t) / 1e6
        r["memory: spelling screen"] = settle_rss(prog)
        pick_first(inp, prog, "mspell", "Picture2(0)")
        t = click_control(inp, prog, "mspell", "Picture2(2)")
        f = prog.wait("paint", "prizspel")
        r["Begin -> the exercise"] = (int(f[3]) - t) / 1e6
        # The word is shown (and said) first; then "ready" opens the answer box.
        time.sleep(4.0)
        click_control(inp, prog, "prizspel", "Command1")
        time.sleep(1.5)
        times = keys(inp, prog, "prizspel", prog.controls["prizspel"]["Text1"])
        r["key -> last repaint, exercise, first key"] = times[0]
        r["key -> last repaint, exercise, median"] = statistics.median(
            [t for t in times if t is not None])
        r["memory: the exercise"] = prog.rss_mb()
    finally:
        prog.stop()


def run_game(inp, r, radio, game):
    fresh_folder()
    prog = Program(PROGRAM, folder, env)
    try:
        to_chooser(prog, r)
        click_control(inp, prog, "sklchoos", radio)
        time.sleep(0.3)
        t = click_control(inp, prog, "sklchoos", "Picture2(3)")
        f = prog.wait("paint", "wmspell")
        r[f"chooser OK -> word lists ({game})"] = (int(f[3]) - t) / 1e6
        r["memory: word lists"] = settle_rss(prog)
        pick_first(inp, prog, "wmspell", "Picture2(4)")
        t = click_control(inp, prog, "wmspell", "Picture2(2)")
        f = prog.wait("paint", not_in=("wmspell", "sklchoos", "wintro"))
        window = f[1]
        r[f"Begin -> {game}"] = (int(f[3]) - t) / 1e6
        r[f"memory: {game}"] = settle_rss(prog)
        if game == "Find the Word":
            time.sleep(1.5)
            centre = (inp.d.screen().width_in_pixels // 2, inp.d.screen().height_in_pixels // 2)
            times = keys(inp, prog, window, centre)
            r["key -> last repaint, Find the Word, first key"] = times[0]
            r["key -> last repaint, Find the Word, median"] = statistics.median(
                [t for t in times if t is not None])
    finally:
        prog.stop()


inp = Input()
program_runs, baseline_runs = [], []
for i in range(RUNS + 1):  # the first round warms the caches and is not counted
    p, b = {}, {}
    run_baseline(inp, b)
    run_spelling(inp, p)
    run_baseline(inp, b)
    run_game(inp, p, "Image4", "Find the Word")
    run_baseline(inp, b)
    run_game(inp, p, "Image5", "Word Jumble")
    if i > 0:
        program_runs.append(p)
        baseline_runs.append(b)
    else:
        first_start = p
    print(f"run {i}{' (warm-up)' if i == 0 else ''} done", file=sys.stderr)

screen = display.Display().screen()
print(f"{RUNS} runs at {screen.width_in_pixels}x{screen.height_in_pixels}, medians "
      "(program / bare Qt window = ratio)")
# The warm-up round is the first start with an empty picture cache: every picture is drawn.
print(f"  {'first start (no kept pictures), first paint':48s} "
      f"{first_start['start-up, first paint']:8.1f} ms"
      f"   (every opening of that round: " +
      ", ".join(f"{first_start[k]:.0f}" for k in first_start
                if '->' in k and 'key' not in k) + " ms)")
for name in program_runs[0]:
    prog = [r[name] for r in program_runs if r.get(name) is not None]
    base = [r[name] for r in baseline_runs if r.get(name) is not None]
    if not prog or not base:
        continue
    pm, bm = statistics.median(prog), statistics.median(base)
    unit = "MB" if name.startswith("memory") else "ms"
    print(f"  {name:48s} {pm:8.1f} {unit} / {bm:7.1f} {unit} = {pm / bm:5.2f}x"
          f"   ({min(prog):.1f}-{max(prog):.1f})")
