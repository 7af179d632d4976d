#!/usr/bin/python3
"""A keyboard-only walk through the program, heard as a blind user hears it.

Starts a private X server, a session bus of its own (whose accessibility
bus lives in a runtime folder of its own, so that walks side by side never
meet), the program and a listener; presses the keys of each step with
xdotool, by keycode, and waits, within a bound, for what the step should
make heard.

  --hearer orca   Orca itself, its speech written to its debug file only
                  (its settings name no speech server). What it says is
                  each SPEECH OUTPUT line. Orca runs once per user at a time.
  --hearer atspi  The accessibility events Orca speaks from, read through
                  pyatspi: the name, role, value and description of what
                  takes the focus or a window that becomes active, value
                  and check changes, notifications as they show,
                  announcements. After the last step, every character,
                  word, sentence and line query of the interval box at
                  every offset must come back.

Runs on Debian's interpreter, which has pyatspi, as Orca does.

Prints what was heard at each step; exits 1 if a step was not heard as it
should be (an outcome not exactly once, something heard twice or heard
again from before) or the program stopped answering.
"""
import argparse
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
STEP_BOUND = 10.0     # seconds a step may take to be heard
# Seconds without new speech that end a step: Orca speaks some lines of a
# step after those the step waits for; the events come all at once.
QUIET = {"orca": 0.7, "atspi": 0.1}
# A step that counts what it heard (an outcome once, nothing again) waits
# longer, for a second telling that comes late: Orca speaks some lines a
# step late, and the program may send an event behind its next frame.
COUNTING_QUIET = {"orca": 1.5, "atspi": 0.3}
QUIET_BOUND = 4.0     # seconds at most spent waiting for that quiet
DEBIAN_PYTHON = "/usr/bin/python3"
# A screen point below both windows at their usual places.
OFF_THE_WINDOWS = ["640", "1000"]


class Step:
    """One step of the walk: keys pressed, then what must be heard.

    expect   regular expressions, each to be heard
    outcome  heard exactly once (outcomes: several, each exactly once)
    once     heard at most once (a value, a window's name)
    absent   not heard at all (an outcome from before)
    by_orca  heard from Orca only: what it says of the events, such as a
             list's size, which AT-SPI's events do not carry
    orca_only  the step is Orca's own (flat review), left out without it
    ask      "where am I" asked after the keys: Orca's key for it; the
             events' hearer reads what Orca would read, the focused
             object's name, role and description
    A key "focus:main" or "focus:panel" gives that window the focus, as a
    window manager would when the window in front goes: the walk runs
    without one.
    """

    def __init__(self, name, keys, expect, outcome=None, outcomes=(), once=(), absent=(),
                 by_orca=(), orca_only=False, ask=False):
        self.name = name
        self.keys = keys
        self.outcomes = ([outcome] if outcome else []) + list(outcomes)
        self.expect = expect + self.outcomes
        self.once = list(once) + self.outcomes
        self.absent = list(absent)
        self.by_orca = list(by_orca)
        self.orca_only = orca_only
        self.ask = ask

    def expected(self, hearer):
        return self.expect + (self.by_orca if hearer == "orca" else [])

    def quiet(self, hearer):
        counts = self.outcomes or self.once or self.absent
        return (COUNTING_QUIET if counts else QUIET)[hearer]


def told(outcome):
    """How the outcome of a button is heard: shown as a notification (Qt
    before 6.8), or announced, which pyatspi hears as an announcement and
    Orca speaks as the outcome alone."""
    return r"(notification |announcement |')" + outcome


QUESTION = r"この質量を消去します。よろしいですか？"
# Whatever outcome a step tells, heard as one.
ANY_OUTCOME = r"notification |announcement |'(質量|範囲|速度 x|重心更新) "
# A number of hundredths of a twip per tick, the dial's value, as a
# screen reader speaks it alone or after the role.
HUNDREDTHS = r"(^|'|dial )\d{2,}(\.\d+)?( |'|$)"


def news(sentence):
    """How a piece of the sky's news is heard: told as an outcome is, maybe
    after other sentences of news of the same second."""
    return r"(notification |announcement |')([^']*。)?" + sentence


def sky_steps():
    """From the main window, just shown, the pointer off the windows: the
    launch point starts at the window centre, where the sun starts. A body
    is launched at rest 200 pixels left of the centre, then a second one
    from thirty pixels right of it, aimed left at 66 pixels: it runs into
    the first, which the sun draws only slowly towards the second. Both are
    far from the planet's orbit. Orca 48 leaves out the description of a
    window that is the program's first focus (it takes the window for the
    focus before), so the start waits only for the window; "where am I" and
    the way back from the panel read the sky."""
    return [
        Step("where am I", [], [r"天体 2 個", r"最も重い天体は質量 100、中央"], ask=True),
        Step("launch point left", ["shift+Left"] * 20, [r"発射点、中央から左 200"]),
        Step("launch at rest", ["space", "space"], [], news(r"天体を投げました、速度 x 0 y 0")),
        Step("aim left", ["shift+Right"] * 3 + ["space"] + ["shift+Left"] * 6 + ["Left"] * 6,
             [r"速度 x -9\.9 y 0"]),
        Step("launch into it", ["space"], [],
             outcomes=[news(r"天体を投げました、速度 x -9\.9 y 0"), news(r"合体して質量 2")]),
        # The launch point went on left with the aim. The pair, moving left at
        # half the second body's speed, may have left the window by now.
        Step("where am I again", [], [r"天体 [23] 個", r"発射点は中央から左 236 ピクセル"],
             ask=True),
    ]


def sky_exit_steps():
    """From the main window, just shown: a body launched 250 pixels left of
    the centre, six from the window's edge, aimed at the edge itself. At
    the hundredth of its drag a tick it reaches the edge in a second."""
    return [
        Step("launch point near the edge", ["shift+Left"] * 25, [r"発射点、中央から左 250"]),
        Step("launch at the edge", ["space"] + ["Left"] * 7 + ["space"], [],
             outcomes=[news(r"天体を投げました、速度 x -"),
                       news(r"天体が画面の外へ出ました、残り 2 個")]),
    ]


def back_to_the_sky_steps():
    """From the panel: the main window takes the focus again."""
    return [
        Step("the sky again", ["focus:main"], [r"Veltrisa", r"天体 \d+ 個。最も重い天体は質量"]),
    ]


def sound_steps():
    """From the main window, just shown, the pointer off the windows, a sound
    server of the walk's own beside it: the sound turned on, the two bodies
    of the start-up scene followed with Tab and back with Shift+Tab, each
    told from the launch point (at the centre, where the sun is), following
    stopped, the sound turned off again, and the sky's description saying
    so."""
    return [
        Step("sound on", ["s"], [r"音 オン"]),
        Step("follow the sun", ["Tab"], [r"スロット 1、質量 100、中央、.*発射点と同じ位置"]),
        Step("follow the planet", ["Tab"],
             [r"スロット 2、質量 1、中央から.*、速度 x .*、発射点から.* ピクセル"]),
        Step("back to the sun", ["shift+Tab"], [r"スロット 1、質量 100"]),
        Step("stop following", ["Escape"], [r"追跡をやめました"]),
        Step("sound off", ["s"], [r"音 オフ"]),
        Step("where am I", [], [r"音はオフ、S キーでオン"], ask=True),
    ]


def start_steps():
    return [Step("start", [], [r"Veltrisa"])]


# The focus order on the panel: the mass list, ソート, 重くする, 軽くする,
# 円軌道補正, the dial, the check box, the interval box (while enabled), the
# range buttons other than the one in force, 閉じる.
def panel_opening_steps():
    """Leaves slot 2 selected, the list with the focus."""
    return [
        # The list takes the focus; its first row becomes the current one.
        # The read-outs are the selected row's, not the panel's to read out.
        Step("Menu key", ["Menu"], [r"Veltrisa設定", r"dialog", r"質量一覧", r"スロット 1、質量 100"],
             absent=[r"位置 x"], by_orca=[r"List with 50 items"]),
        # The row goes on with the position and velocity the panel shows.
        Step("Down in the list", ["Down"],
             [r"スロット 2、質量 1\b", r"位置 x -?\d+ y -?\d+、速度 x -?[\d.]+ y -?[\d.]+"]),
    ]


def dial_steps():
    """From the list, after a look at the read-outs."""
    return [
        # Orca's flat review reads the line above the selected row: the
        # position's caption with its numbers, beside the first row.
        Step("Flat review, the line above", ["KP_Home"], [r"位置 x -?\d+ y -?\d+"],
             orca_only=True),
        Step("Tab to the dial", ["Tab"] * 5, [r"速度ダイヤル", r"dial", r"速度 x"]),
        Step("Right arrow", ["Right"], [HUNDREDTHS]),
        Step("Space", ["space"], [], told(r"速度 x -?[\d.]+ y -?[\d.]+、範囲 1")),
    ]


def mass_steps():
    """From the list."""
    return [
        Step("Tab to 重くする", ["Tab"] * 2, [r"重くする"]),
        Step("Space on 重くする", ["space"], [], told(r"質量 2")),
        Step("Tab to 軽くする", ["Tab"], [r"軽くする"]),
        Step("Space on 軽くする", ["space"], [], told(r"質量 1(?!\d)")),
    ]


def question_steps():
    """From the list, slot 2 of mass 1 selected."""
    return [
        Step("Tab to 軽くする", ["Tab"] * 3, [r"軽くする"]),
        # The question is heard whole, once.
        Step("Space on 軽くする at mass 1", ["space"], [QUESTION, r"はい"], once=[QUESTION]),
        # The panel's name once, as it takes the focus back, not again before
        # the outcome.
        Step("Enter on はい", ["Return", "focus:panel"], [r"軽くする"], told(r"質量 0"),
             once=[r"Veltrisa設定"]),
        # Back in the list, the selected row is named: its slot is empty now.
        Step("Shift+Tab to the list", ["shift+Tab"] * 3, [r"スロット 2、空き"]),
    ]


def range_steps():
    """From the dial, the check box not ticked."""
    return [
        Step("Tab to 10", ["Tab"] * 2, [r"^10\b|'10"]),
        # AT-SPI 2.56 names the role of a push button "button".
        Step("Space on 10", ["space"], [r"100 (push )?button", r"今は 10"], told(r"範囲 10")),
    ]


def check_box_steps():
    """From the list, the check box not ticked."""
    return [
        Step("Tab to the check box", ["Tab"] * 6, [r"重心を画面中央に"]),
        Step("Space on the check box", ["space"], [r"checked|チェック"]),
        # The name, the unit and, from Orca, the value.
        Step("Tab to the interval box", ["Tab"], [r"重心更新", r"msec毎"], by_orca=[r"1000"]),
    ]


def interval_box_steps():
    """From the interval box."""
    return [
        # Orca takes the caret's last two places for word navigation: Left and
        # End make the end of the text one of them.
        Step("Left, End", ["Left", "End"], [r"unselected|^1000$"]),
        Step("Ctrl+Left at the end", ["ctrl+Left"], [r"'1|^1"]),
    ]


def escape_steps():
    """From the interval box."""
    return [
        Step("Type 500", ["ctrl+a", "5", "0", "0"], [r"5"]),
        # Escape closes the panel as 閉じる does, and the new interval is told.
        Step("Escape", ["Escape"], [], told(r"重心更新 500 msec毎")),
        Step("Back to the main window", ["focus:main"], [r"Veltrisa frame"]),
    ]


def reopening_steps():
    """From the list, slot 2 of mass 1 selected."""
    return [
        Step("Tab to ソート", ["Tab"], [r"ソート"]),
        # The selected row keeps its place; what it holds now is told.
        Step("Space on ソート", ["space"], [],
             told(r"質量の重い順に並べ替えました。選択中はスロット 2、質量 1\b")),
        # The interval is the one in force: nothing to tell.
        Step("Escape", ["Escape"], [], absent=[ANY_OUTCOME]),
        Step("Back to the main window", ["focus:main"], [r"Veltrisa frame"]),
        # Nothing told before the panel closed is heard again. The list takes
        # the focus, and the selected row is named.
        Step("Menu key again", ["Menu"], [r"Veltrisa設定", r"スロット 2、質量 1\b"],
             once=[r"位置 x"], absent=[ANY_OUTCOME]),
    ]


def opened(steps):
    """A part of the walk: the program started and the panel opened, then
    the steps."""
    return start_steps() + panel_opening_steps() + steps


# The walk in parts, each through a program of its own, so that the test
# suite runs them side by side.
PARTS = {
    "sky": lambda: start_steps() + sky_steps(),
    "sky_exit": lambda: start_steps() + sky_exit_steps(),
    "sound": lambda: start_steps() + sound_steps(),
    "back_to_the_sky": lambda: opened(back_to_the_sky_steps()),
    "dial": lambda: opened(dial_steps() + range_steps()),
    "masses": lambda: opened(mass_steps()),
    "question": lambda: opened(question_steps()),
    "interval": lambda: opened(check_box_steps() + interval_box_steps()),
    "escape": lambda: opened(check_box_steps() + escape_steps()),
    "reopening": lambda: opened(reopening_steps()),
}


def plays_sound(steps):
    return any("s" in step.keys for step in steps)


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout


def ends_with_the_walk():
    """Run in a child before it starts: the kernel sends it SIGTERM should
    the walk itself die (a timeout's SIGKILL), so no server outlives it."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None).prctl(pr_set_pdeathsig, signal.SIGTERM)


def poll(condition, bound, every=0.05):
    """Calls condition until it returns something true or bound seconds pass."""
    end = time.monotonic() + bound
    while True:
        result = condition()
        if result or time.monotonic() > end:
            return result
        time.sleep(every)


class Xvfb:
    def __init__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL, preexec_fn=ends_with_the_walk)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def stop(self):
        stop(self.proc)


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


class SessionBus:
    def __init__(self, runtime):
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        self.proc = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True,
            preexec_fn=ends_with_the_walk)
        self.address = self.proc.stdout.readline().strip()

    def stop(self):
        stop(self.proc)


class SoundServer:
    """A PulseAudio server of the walk's own with a silent sink, so that the
    program's sound has somewhere to go, as on a desktop. Only the modules
    the walk needs, its files all in a folder of its own, no bus, no
    real-time scheduling; clients never start a server of their own."""

    def __init__(self, workdir):
        folder = os.path.join(workdir, "pulse")
        os.mkdir(folder, 0o700)
        socket = os.path.join(folder, "native")
        settings = os.path.join(folder, "client.conf")
        with open(settings, "w") as f:
            f.write("autospawn = no\n")
        self.env = {"PULSE_SERVER": "unix:" + socket, "PULSE_CLIENTCONFIG": settings}
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER")}
        env.update(HOME=os.path.join(folder, "home"), XDG_RUNTIME_DIR=folder,
                   XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   PULSE_RUNTIME_PATH=os.path.join(folder, "runtime"),
                   PULSE_STATE_PATH=os.path.join(folder, "state"),
                   DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(folder, "no-bus"))
        self.proc = subprocess.Popen(
            ["pulseaudio", "-n", "-L", "module-native-protocol-unix auth-anonymous=1 socket=" +
             socket, "-L", "module-null-sink sink_name=walk", "--system=no", "--daemonize=no",
             "--use-pid-file=no", "--exit-idle-time=-1", "--disallow-exit", "--enable-memfd=no",
             "--realtime=no", "--high-priority=no", "--log-target=stderr", "--log-level=error"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=ends_with_the_walk)
        client = dict(os.environ, **self.env)
        if not poll(lambda: subprocess.run(["pactl", "info"], env=client,
                                           capture_output=True).returncode == 0, 20):
            self.stop()
            raise RuntimeError("the sound server did not answer")

    def stop(self):
        stop(self.proc)


class OrcaHearer:
    def __init__(self, settings, workdir):
        prefs = os.path.join(workdir, "orca")
        os.makedirs(prefs)
        shutil.copy(settings, os.path.join(prefs, "user-settings.conf"))
        self.log = os.path.join(workdir, "orca-debug.txt")
        open(self.log, "w").close()
        self.proc = subprocess.Popen(
            [DEBIAN_PYTHON, os.path.join(HERE, "orca_line_buffered.py"),
             "-u", prefs, "--debug", "--debug-file", self.log],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=ends_with_the_walk)
        self.seen = 0
        if not poll(lambda: any("Screen reader on" in l for l in self._lines()), 30):
            raise RuntimeError("Orca did not start")
        self.take()

    def _lines(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [l[l.index("SPEECH OUTPUT:"):].rstrip("\n") for l in f if "SPEECH OUTPUT:" in l]

    def take(self):
        lines = self._lines()
        new = lines[self.seen:]
        self.seen = len(lines)
        return new

    def where_am_i(self):
        run(["xdotool", "key", "KP_Enter"])

    def stop(self, keep_log=None):
        stop(self.proc)
        if keep_log:
            with open(self.log, "rb") as log, open(keep_log, "ab") as kept:
                shutil.copyfileobj(log, kept)


class AtspiHearer:
    """What Orca would speak, taken from the events it speaks from."""

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.heard = []
        self.focused = None
        for kind in ["object:state-changed:focused", "object:property-change:accessible-value",
                     "object:value-changed", "object:state-changed:checked",
                     "object:text-caret-moved", "object:state-changed:showing",
                     "object:announcement", "window:activate"]:
            pyatspi.Registry.registerEventListener(self._event, kind)

    def _event(self, event):
        try:
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focused = event.source
                    self.heard.append(self.describe(event.source))
            elif event.type.startswith("object:state-changed:showing"):
                if event.detail1 and event.source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
                    self.heard.append("notification " + event.source.name)
            elif event.type.startswith("object:announcement"):
                self.heard.append("announcement " + str(event.any_data))
            elif event.type.startswith("window:activate"):
                self.focused = event.source
                self.heard.append(self.describe(event.source))
            elif event.type.startswith("object:state-changed:checked"):
                self.heard.append("checked" if event.detail1 else "not checked")
            elif "value" in event.type:
                self.heard.append(self.value(event.source))
            elif event.type.startswith("object:text-caret-moved"):
                # As Orca, only the focused text is read at the caret.
                if not event.source.getState().contains(self.pyatspi.STATE_FOCUSED):
                    return
                text = event.source.queryText()
                offset = event.detail1
                word = text.getTextAtOffset(offset, self.pyatspi.TEXT_BOUNDARY_WORD_START)
                self.heard.append(word[0])
        except Exception as e:  # an object gone by the time it is read
            self.heard.append("(%s)" % e)

    def value(self, obj):
        try:
            return "%g" % obj.queryValue().currentValue
        except NotImplementedError:
            return ""

    def describe(self, obj):
        parts = [obj.name, obj.getRoleName(), self.value(obj), obj.description]
        return " ".join(p for p in parts if p)

    def where_am_i(self):
        """What Orca reads on the request: the focus, asked afresh."""
        self.take_events()
        if self.focused is not None:
            self.heard.append("where am I: " + self.describe(self.focused))

    def take_events(self):
        while self.context.iteration(False):
            pass

    def take(self):
        self.take_events()
        new, self.heard = self.heard, []
        return new

    def stop(self, keep_log=None):
        pass


def heard_all(lines, expect):
    text = "\n".join(lines)
    return all(re.search(e, text, re.M) for e in expect)


def times_heard(lines, pattern):
    return sum(1 for l in lines if re.search(pattern, l))


def faults(step, lines):
    """What the step made heard that it should not have: an outcome not told
    exactly once, something told twice, something from before."""
    found = []
    for outcome in step.outcomes:
        if times_heard(lines, outcome) != 1:
            found.append("TOLD %d TIMES: %s" % (times_heard(lines, outcome), outcome))
    for pattern in step.once:
        if pattern not in step.outcomes and times_heard(lines, pattern) > 1:
            found.append("HEARD MORE THAN ONCE: " + pattern)
    for pattern in step.absent:
        if times_heard(lines, pattern):
            found.append("HEARD AGAIN: " + pattern)
    return found


def hear_step(hearer, expect, quiet_time):
    """What the step made heard: until all it should be is, then until quiet."""
    lines = []

    def enough():
        lines.extend(hearer.take())
        return heard_all(lines, expect)

    ok = poll(enough, STEP_BOUND)
    last = [time.monotonic(), len(lines)]

    def quiet():
        lines.extend(hearer.take())
        if len(lines) != last[1]:
            last[:] = [time.monotonic(), len(lines)]
        return time.monotonic() - last[0] > quiet_time

    poll(quiet, QUIET_BOUND)
    return ok, lines


WINDOW_TITLES = {"main": "Veltrisa", "panel": "Veltrisa設定"}


def window_of(display, pid, title, bound=20):
    """The one window of the program with that title that is shown. The
    titles are compared here: xdotool's own patterns miss Japanese ones."""
    env = dict(os.environ, DISPLAY=display)

    def found():
        try:
            shown = run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ""],
                        env=env).split()
            named = [w for w in shown
                     if run(["xdotool", "getwindowname", w], env=env).strip() == title]
        except subprocess.CalledProcessError:
            return None
        return named[0] if len(named) == 1 else None

    return poll(found, bound)


# The short names of the left-hand modifiers, as xdotool takes them.
MODIFIERS = {"shift": "Shift_L", "ctrl": "Control_L", "control": "Control_L",
             "alt": "Alt_L", "super": "Super_L"}


def keycodes(combination, keymap):
    """The keycodes of a combination ("shift+Tab"), each the lowest that gives
    its keysym with no modifier held, in the keymap `xmodmap -pke` prints.
    Pressed by keycode the keys carry the modifiers named and no other; a
    keysym name given to xdotool may be found at a level of the keymap that
    needs more of them."""
    unmodified = {}
    for line in keymap.splitlines():
        found = re.match(r"keycode\s+(\d+)\s*=\s*(\S+)", line)
        if found:
            unmodified.setdefault(found.group(2), int(found.group(1)))
    codes = []
    for name in combination.split("+"):
        keysym = MODIFIERS.get(name.lower(), name)
        if keysym not in unmodified:
            raise RuntimeError("no key gives %s without a modifier" % keysym)
        codes.append(unmodified[keysym])
    return codes


# The pause between two combinations of a step, as a quick typist leaves.
KEY_PAUSE = "0.02"


def chord(combination, keymap):
    """xdotool's words for a combination: its keys pressed in turn and
    released in the opposite order. xdotool takes a number that is no keysym
    name for a keycode; with leading zeros, no keycode reads as a digit's
    keysym."""
    codes = keycodes(combination, keymap)
    return ([w for code in codes for w in ("keydown", "%03d" % code)] +
            [w for code in reversed(codes) for w in ("keyup", "%03d" % code)])


def press(keys, display, pid, keymap):
    """Presses a step's keys in order, each run of combinations through one
    xdotool. A key "focus:main" or "focus:panel" gives that window the
    focus instead."""
    words = []
    for key in keys + ["focus:"]:
        if not key.startswith("focus:"):
            words += (["sleep", KEY_PAUSE] if words else []) + chord(key, keymap)
            continue
        if words:
            run(["xdotool"] + words)
            words = []
        if key != "focus:":
            window = window_of(display, pid, WINDOW_TITLES[key[len("focus:"):]], 5)
            if window:
                run(["xdotool", "windowfocus", "--sync", window])


def every_text_query_returns():
    """Asks the program's text box for characters, words, sentences and
    lines at every offset; a query that never returns ends the walk by its
    caller's timeout."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "Veltrisa":
            continue
        found = pyatspi.findDescendant(app, lambda o: o.getRole() == pyatspi.ROLE_TEXT)
        if not found:
            continue
        text = found.queryText()
        for offset in range(text.characterCount + 1):
            for boundary in [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                             pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_LINE_START]:
                text.getTextAtOffset(offset, boundary)
                text.getTextBeforeOffset(offset, boundary)
                text.getTextAfterOffset(offset, boundary)
        return True
    return False


def opens_the_panel(steps):
    return any("Menu" in step.keys for step in steps)


def walk(args, steps):
    workdir = tempfile.mkdtemp(prefix="veltrisa-walk-")
    runtime = os.path.join(workdir, "runtime")
    os.mkdir(runtime, 0o700)
    xvfb = Xvfb()
    bus = SessionBus(runtime)
    os.environ.update(DISPLAY=xvfb.display, XDG_RUNTIME_DIR=runtime,
                      DBUS_SESSION_BUS_ADDRESS=bus.address)
    hearer = None
    program = None
    sound = None
    failures = []
    try:
        hearer = OrcaHearer(args.orca_settings, workdir) if args.hearer == "orca" else AtspiHearer()
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if plays_sound(steps):
            sound = SoundServer(workdir)
            env.update(sound.env)
        program = subprocess.Popen([args.program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, preexec_fn=ends_with_the_walk)
        window = window_of(xvfb.display, program.pid, WINDOW_TITLES["main"])
        if not window:
            raise RuntimeError("the main window did not show")
        # There is no window manager: the main window is given the focus as
        # one would give it, and the pointer rests off both windows, so that
        # only the keyboard works on them.
        if opens_the_panel(steps):
            run(["xdotool", "mousemove", "--window", window, "480", "460"])
        else:
            run(["xdotool", "mousemove", *OFF_THE_WINDOWS])
        run(["xdotool", "windowfocus", "--sync", window])
        keymap = run(["xmodmap", "-pke"])
        for step in steps:
            if step.orca_only and args.hearer != "orca":
                continue
            began = time.monotonic()
            press(step.keys, xvfb.display, program.pid, keymap)
            if step.ask:
                hearer.where_am_i()
            expect = step.expected(args.hearer)
            ok, lines = hear_step(hearer, expect, step.quiet(args.hearer))
            wrong = faults(step, lines)
            print("== %s (%s, %.1f s)%s%s" % (step.name, " ".join(step.keys) or "no key",
                                             time.monotonic() - began,
                                             "" if ok else "  NOT HEARD: " + " & ".join(expect),
                                             "".join("  " + w for w in wrong)),
                  flush=True)
            for line in lines:
                print("   " + line)
            if not ok or wrong:
                failures.append(step.name)
            if program.poll() is not None:
                failures.append("the program ended")
                break
        # A program that stopped answering on the way would only make each
        # query wait out the bus's own timeout.
        if args.hearer == "atspi" and not failures and opens_the_panel(steps):
            if not every_text_query_returns():
                failures.append("no text box found to query")
    finally:
        if program:
            stop(program)
        if sound:
            sound.stop()
        if hearer:
            hearer.stop(args.orca_log)
        bus.stop()
        xvfb.stop()
        shutil.rmtree(workdir, ignore_errors=True)
    if failures:
        print("FAILED: " + ", ".join(failures))
        return 1
    print("every step heard")
    return 0


def main():
    # Ended from outside, the walk still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program")
    parser.add_argument("--hearer", choices=["orca", "atspi"], default="orca")
    parser.add_argument("--orca-settings")
    parser.add_argument("--orca-log", help="a file to add Orca's whole debug file to")
    parser.add_argument("--part", choices=sorted(PARTS), action="append",
                        help="walk only this part (again for more); all of them, one by one, by default")
    parser.add_argument("--list-parts", action="store_true", help="print the parts' names and end")
    args = parser.parse_args()
    if args.list_parts:
        print(";".join(PARTS))
        return 0
    if not args.program:
        parser.error("--program is needed")
    if args.hearer == "orca" and not args.orca_settings:
        parser.error("--hearer orca needs --orca-settings")
    parts = args.part or list(PARTS)
    if len(parts) == 1:
        return walk(args, PARTS[parts[0]]())
    # pyatspi listens to the first session's bus only, so each part is a
    # walk of its own.
    failed = []
    for part in parts:
        print("==== part: " + part, flush=True)
        if subprocess.call(walk_of_part(part)) != 0:
            failed.append(part)
    if failed:
        print("FAILED PARTS: " + ", ".join(failed))
        return 1
    print("every part heard")
    return 0


def walk_of_part(part):
    """This walk's command line for the one part."""
    own = []
    skip = False
    for arg in sys.argv[1:]:
        if skip:
            skip = False
        elif arg == "--part":
            skip = True
        elif not arg.startswith("--part="):
            own.append(arg)
    return [DEBIAN_PYTHON, os.path.abspath(__file__)] + own + ["--part", part]


if __name__ == "__main__":
    sys.exit(main())
