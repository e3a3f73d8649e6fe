"""Journeys: the real client on the stand-in engine, walked as a user walks it.

Each journey starts its own X server (Xvfb) with a window manager (openbox) and, when asked, a compositing
manager (xcompmgr), its own session bus with the accessibility bus switched on as a screen reader would, and
the client executable with a fresh home. It finds widgets by accessible name over AT-SPI, windows by the X
window role the client gives each top-level window (its object name), clicks and types with real X events,
and saves a screenshot per step in <TAMARO_JOURNEY_OUT>/<journey>/.

    from journey import Journey, demo_link

    with Journey(__file__, participants=25) as j:
        j.launch(demo_link(number="100200300"))
        meeting = j.wait_window("OvMeetingWindow")
        j.click(j.find("静音", role="push button"))
        j.wait_log(r"setMicMute .*true")
        j.shot("muted")

Every wait polls its condition and fails with a screenshot named after what it waited for. The environment:
TAMARO_CLIENT (the executable; default build/bin/Velmora of this checkout) and TAMARO_JOURNEY_OUT (default
build/journeys).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback
from dataclasses import dataclass, field
from urllib.parse import urlencode

from PIL import Image
from Xlib import X, XK, display as xdisplay
from Xlib.error import XError
from Xlib.ext import xtest

from accessibility import AccessibilityBus

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCREEN = (1920, 1080)
DEFAULT_TIMEOUT = 15.0

# The stand-in's test picture: seven vertical bars over the upper three quarters of a video window.
COLOUR_BARS = [(235, 235, 235), (235, 235, 16), (16, 235, 235), (16, 235, 16), (235, 16, 235),
               (235, 16, 16), (16, 16, 235)]


def demo_link(**query):
    """The demo sign-in link, with a meeting number, password or other query items added."""
    items = {"loginToken": "demo-token", "loginPath": "/login", "loginType": "login"}
    items.update(query)
    return "tamaro://joinmeeting?" + urlencode(items)


@dataclass
class Rect:
    x: int
    y: int
    w: int
    h: int

    @property
    def centre(self):
        return (self.x + self.w // 2, self.y + self.h // 2)

    def contains(self, other):
        return (self.x <= other.x and self.y <= other.y and other.x + other.w <= self.x + self.w
                and other.y + other.h <= self.y + self.h)

    def intersects(self, other):
        return (self.x < other.x + other.w and other.x < self.x + self.w and self.y < other.y + other.h
                and other.y < self.y + self.h)

    def inside_screen(self):
        return Rect(0, 0, *SCREEN).contains(self)


@dataclass
class Window(Rect):
    """A mapped top-level window of the client; `stacking` grows towards the top."""
    id: int = 0
    role: str = ""
    title: str = ""
    override: bool = False
    stacking: int = 0


@dataclass
class Element(Rect):
    """A showing accessible object: a widget as a screen reader sees it."""
    name: str = ""
    role: str = ""
    states: set = field(default_factory=set)
    accessible: object = None

    @property
    def enabled(self):
        return "enabled" in self.states

    @property
    def checked(self):
        return "checked" in self.states or "pressed" in self.states


class JourneyFailure(AssertionError):
    pass


class Journey:
    def __init__(self, script, compositor=False, participants=None, env=None, screen=SCREEN, dpi=96,
                 time_scale=None, variant=None):
        # A script that walks its road in several set-ups names each run by its variant.
        self.name = os.path.splitext(os.path.basename(script))[0] + (f"-{variant}" if variant else "")
        self.compositor = compositor
        self.extra_env = dict(env or {})
        if participants is not None:
            self.extra_env["ROOKSDK_STANDIN_PARTICIPANTS"] = str(participants)
        # The stand-in's scripted times (not the client's own) multiplied by this: 0.2 plays a meeting's
        # script five times faster, for journeys that only wait on what the script does.
        if time_scale is not None:
            self.extra_env["ROOKSDK_STANDIN_TIME_SCALE"] = str(time_scale)
        self.screen = screen
        self.dpi = dpi
        # The client scales by the screen's dots per inch; accessible extents come in unscaled pixels.
        self.scale = dpi / 96
        self.client_path = os.environ.get("TAMARO_CLIENT", os.path.join(SOURCE_ROOT, "build", "bin", "Velmora"))
        out_root = os.environ.get("TAMARO_JOURNEY_OUT", os.path.join(SOURCE_ROOT, "build", "journeys"))
        self.out = os.path.join(out_root, self.name)
        self.processes = []
        self.client = None
        self.shots = 0
        self.started = time.monotonic()
        self._bus = None
        self._log_path = None
        self._log_read = 0
        self._log = ""

    # ----- set-up and tear-down -----

    def __enter__(self):
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(self.out)
        self.tmp = tempfile.mkdtemp(prefix="journey-")
        self.home = os.path.join(self.tmp, "home")
        self.runtime = os.path.join(self.tmp, "run")
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "XDG_", "DBUS_", "DISPLAY", "WAYLAND", "ROOKSDK_"))}
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8")
        self._start_display()
        self._start_session_bus()
        self._start_window_manager()
        if self.compositor:
            self.start_compositor()
        return self

    def __exit__(self, kind, value, tb):
        if kind is not None:
            self._report_failure(kind, value, tb)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)
        print(f"{self.name}: {'failed' if kind else 'passed'} in {time.monotonic() - self.started:.1f} s; "
              f"screenshots in {self.out}")
        if kind is not None:
            sys.exit(1)
        return False

    def _spawn(self, label, args, **kwargs):
        log = open(os.path.join(self.out, f"{label}.out"), "wb")
        process = subprocess.Popen(args, env=self.env, stdout=log, stderr=subprocess.STDOUT, cwd=self.tmp,
                                   **kwargs)
        self.processes.append(process)
        return process

    def _start_display(self):
        read_end, write_end = os.pipe()
        width, height = self.screen
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
                             "-dpi", str(self.dpi), "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise JourneyFailure("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        self.x = xdisplay.Display(self.env["DISPLAY"])
        self.root = self.x.screen().root
        self.atoms = {}

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                    pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The client's keep-awake locks never reach the machine's own login manager.
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.tmp, "no-system-bus")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        # What a screen reader does on start: the toolkits then publish their widgets.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
                        "variant:boolean:true"], env=self.env, check=True, stdout=subprocess.DEVNULL)
        # The registry starts on its first question; the client registers with it at start-up only.
        self._accessibility().applications()

    def start_compositor(self):
        """Starts the compositing manager, also in the middle of a journey, as a user may."""
        self._spawn("xcompmgr", ["xcompmgr"])
        self.wait_until(lambda: self._selection_owned("_NET_WM_CM_S0"), 10, "the compositing manager")

    def _start_window_manager(self):
        self._spawn("openbox", ["openbox", "--sm-disable"])
        self.wait_until(lambda: self._selection_owned("WM_S0"), 10, "the window manager")

    def _atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.x.intern_atom(name)
        return self.atoms[name]

    def _selection_owned(self, name):
        return self.x.get_selection_owner(self._atom(name)) != X.NONE

    # ----- the client -----

    def launch(self, link=None, extra_args=()):
        """Starts the client with a launch link; with the client running, a second launch hands it over."""
        args = [self.client_path] + ([link] if link else []) + list(extra_args)
        env = dict(self.env, **self.extra_env)
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"  # the web engine's sandbox cannot start as root
        env.setdefault("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu")
        if self.client is None or self.client.poll() is not None:
            saved, self.env = self.env, env
            try:
                self.client = self._spawn("client", args)
            finally:
                self.env = saved
            return self.client
        later = subprocess.run(args, env=env, cwd=self.tmp, capture_output=True, timeout=30)
        return later

    def signed_in_home(self, acknowledge="我知道了"):
        """Starts the client with the demo sign-in link and answers the sign-in's reminder with the button
        named acknowledge (its name in the client's language): the home window."""
        self.launch(demo_link())
        home = self.wait_window("OvHomeWidget")
        self.click(self.find(acknowledge, role="push button", timeout=10))
        self.wait_window_gone("OvDialog")
        return home

    def client_running(self):
        return self.client is not None and self.client.poll() is None

    def wait_client_exit(self, timeout=DEFAULT_TIMEOUT):
        self.wait_until(lambda: not self.client_running(), timeout, "the client to end")
        return self.client.returncode

    # ----- windows -----

    def windows(self):
        """The client's mapped top-level windows, bottom to top."""
        found = []
        pid = self.client.pid if self.client else None
        try:
            tops = self.root.query_tree().children
        except XError:
            return found
        for index, top in enumerate(tops):
            try:
                attributes = top.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                client = self._client_window(top)
                if client is None:
                    continue
                window_pid = self._cardinal(client, "_NET_WM_PID")
                if pid is not None and window_pid != pid:
                    continue
                geometry = client.get_geometry()
                origin = client.translate_coords(self.root, 0, 0)
                found.append(Window(x=-origin.x, y=-origin.y, w=geometry.width, h=geometry.height,
                                    id=client.id, role=self._text(client, "WM_WINDOW_ROLE"),
                                    title=self._text(client, "_NET_WM_NAME") or self._text(client, "WM_NAME"),
                                    override=bool(attributes.override_redirect), stacking=index))
            except XError:
                continue  # gone while we looked
        return found

    def _client_window(self, top):
        if top.get_attributes().override_redirect:
            return top if top.get_full_property(self._atom("WM_CLASS"), X.AnyPropertyType) else None
        if top.get_full_property(self._atom("WM_STATE"), X.AnyPropertyType):
            return top
        for child in top.query_tree().children:
            if child.get_full_property(self._atom("WM_STATE"), X.AnyPropertyType):
                return child
        return None

    def _text(self, window, name):
        value = window.get_full_property(self._atom(name), X.AnyPropertyType)
        if not value:
            return ""
        data = value.value
        return data.decode("utf-8", "replace") if isinstance(data, bytes) else str(data)

    def _cardinal(self, window, name):
        value = window.get_full_property(self._atom(name), X.AnyPropertyType)
        return int(value.value[0]) if value and len(value.value) else None

    def active_window(self):
        """The id of the window that has the input, as the window manager publishes it, or None."""
        return self._cardinal(self.root, "_NET_ACTIVE_WINDOW")

    def window(self, role=None, title=None):
        """The topmost mapped window with that object name (role) or title, or None."""
        for window in reversed(self.windows()):
            if (role is None or window.role == role) and (title is None or window.title == title):
                return window
        return None

    def wait_window(self, role=None, title=None, timeout=DEFAULT_TIMEOUT):
        what = f"window {role or ''}{' ' + repr(title) if title else ''} mapped"
        return self.wait_until(lambda: self.window(role, title), timeout, what)

    def wait_window_gone(self, role=None, title=None, timeout=DEFAULT_TIMEOUT):
        what = f"window {role or ''}{' ' + repr(title) if title else ''} gone"
        self.wait_until(lambda: self.window(role, title) is None, timeout, what)

    # ----- accessible widgets -----

    def _accessibility(self):
        if self._bus is None:
            self._bus = AccessibilityBus()  # after the session bus is set: it connects at once
        return self._bus

    def _walk(self, keep):
        """The showing accessible objects for which keep(name, role) holds, with their extents."""
        bus = self._accessibility()
        pid = self.client.pid if self.client else None
        return [Element(*(round(v * self.scale) for v in extents), name=name, role=role, states=states,
                        accessible=node)
                for node, name, role, states, extents in bus.walk(bus.applications(pid), keep)]

    def _current(self, within):
        """A window where it is now: the window manager may still place it after it was first seen mapped."""
        if isinstance(within, Window) and within.id:
            for window in self.windows():
                if window.id == within.id:
                    return window
        return within

    def elements(self, within=None):
        """Every showing accessible object of the client (or those meeting one window's rectangle)."""
        within = self._current(within)
        return [e for e in self._walk(lambda name, role: True) if within is None or within.intersects(e)]

    def find_all(self, name=None, role=None, within=None, match=None):
        pattern = re.compile(match) if match else None

        def keep(element_name, element_role):
            return ((name is None or element_name == name) and (role is None or element_role == role)
                    and (pattern is None or pattern.search(element_name)))

        within = self._current(within)
        return [e for e in self._walk(keep)
                if e.w > 0 and e.h > 0 and (within is None or within.intersects(e))]

    def find(self, name=None, role=None, within=None, match=None, timeout=DEFAULT_TIMEOUT):
        """The first showing widget with that accessible name (or name matching `match`), waited for."""
        what = f"{role or 'widget'} {name or match!r} showing"
        return self.wait_until(lambda: next(iter(self.find_all(name, role, within, match)), None), timeout, what)

    def find_each(self, names, role=None, within=None, timeout=DEFAULT_TIMEOUT):
        """The first showing widget of each name, waited for until all show: one walk of the accessible tree
        looks for them all."""
        def look():
            shown = {}
            for element in self.find_all(role=role, within=within):
                shown.setdefault(element.name, element)
            return [shown[name] for name in names] if all(name in shown for name in names) else None
        return self.wait_until(look, timeout, f"{role or 'widgets'} {list(names)!r} showing")

    def wait_gone(self, name=None, role=None, within=None, match=None, timeout=DEFAULT_TIMEOUT):
        what = f"{role or 'widget'} {name or match!r} gone"
        self.wait_until(lambda: not self.find_all(name, role, within, match), timeout, what)

    def value(self, element):
        """What an editable or text widget holds."""
        return self._accessibility().text(element.accessible)

    def descendant_names(self, element):
        """The names of everything below an accessible object, shown or not."""
        return self._accessibility().descendant_names(element.accessible)

    def texts(self, within=None):
        return [e.name for e in self.elements(within) if e.name]

    def wait_text(self, text, within=None, timeout=DEFAULT_TIMEOUT):
        """A showing widget whose accessible name contains the text."""
        return self.find(match=re.escape(text), within=within, timeout=timeout)

    # ----- input -----

    def move(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=int(x), y=int(y))
        self.x.sync()

    def click_at(self, x, y, button=1, double=False):
        self.move(x, y)
        time.sleep(0.05)  # a user's pointer rests before pressing: hover states and enter events settle
        for _ in range(2 if double else 1):
            xtest.fake_input(self.x, X.ButtonPress, button)
            xtest.fake_input(self.x, X.ButtonRelease, button)
            self.x.sync()

    def click(self, target, button=1, double=False):
        """Clicks the centre of a widget, window or rectangle."""
        if isinstance(target, Element):
            target = self._resting(target)
        self.click_at(*target.centre, button=button, double=double)

    def _resting(self, element, timeout=3):
        """The widget where it rests: a window just mapped may still be placed by the window manager, and a
        widget found in it a moment ago has moved with it. A widget gone meanwhile is clicked where it was."""
        deadline = time.monotonic() + timeout
        while True:
            now = next((e for e in self._walk(lambda name, role: (name, role) == (element.name, element.role))
                        if e.accessible == element.accessible), None)
            if now is None or (now.x, now.y, now.w, now.h) == (element.x, element.y, element.w, element.h) \
                    or time.monotonic() > deadline:
                return now or element
            element = now

    def drag(self, points):
        """Presses at the first point, moves through the others in small steps, releases at the last: a
        stroke as a hand draws it."""
        self.move(*points[0])
        time.sleep(0.1)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        self.x.sync()
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            for step in range(1, 11):
                self.move(x0 + (x1 - x0) * step // 10, y0 + (y1 - y0) * step // 10)
                time.sleep(0.02)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()

    def key(self, combo):
        """Presses a key by X keysym name, with modifiers: "Escape", "ctrl+a", "Return"."""
        names = combo.split("+")
        codes = []
        for name in names:
            alias = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}.get(name, name)
            keysym = XK.string_to_keysym(alias)
            if not keysym:
                raise JourneyFailure(f"unknown key {name}")
            codes.append(self.x.keysym_to_keycode(keysym))
        for code in codes:
            xtest.fake_input(self.x, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.x, X.KeyRelease, code)
        self.x.sync()

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", text], env=self.env, check=True)

    def type_into(self, field, text, timeout=10):
        """Clicks a text field and types the text until the field holds it: keys that arrive before the
        field has the focus are lost, so what is there is selected and typed over again."""
        self.click(field)
        self.type_text(text)

        def holds():
            if self.value(field) == text:
                return True
            self.key("ctrl+a")
            self.type_text(text)
            return False
        self.wait_until(holds, timeout, f"{text!r} in the field")

    # ----- pictures -----

    def capture(self, rect=None):
        rect = rect or Rect(0, 0, *self.screen)
        image = self.root.get_image(rect.x, rect.y, rect.w, rect.h, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (rect.w, rect.h), image.data, "raw", "BGRX")

    def shot(self, label):
        """Saves what the screen shows as the journey's next step."""
        self.shots += 1
        path = os.path.join(self.out, f"{self.shots:02d}-{re.sub(r'[^A-Za-z0-9_-]+', '-', label)}.png")
        self.capture().save(path, compress_level=1)  # fast: a journey saves many
        return path

    def pixel(self, x, y):
        return self.capture(Rect(int(x), int(y), 1, 1)).getpixel((0, 0))

    def shows_colour_bars(self, rect):
        """Whether the rectangle shows the stand-in's test picture (its bars over the upper part): the seven
        bars in order along its row a third down, wherever the picture stands in it (the grid leaves the
        notices' bands free around the tiles)."""
        if rect.w < 14 or rect.h < 8:
            return False
        image = self.capture(rect)
        y = rect.h // 3
        seen = []
        for x in range(0, rect.w, 2):
            pixel = image.getpixel((x, y))
            index = next((i for i, colour in enumerate(COLOUR_BARS) if near(pixel, colour, 45)), None)
            if index is not None and (not seen or seen[-1] != index):
                seen.append(index)
        wanted = list(range(len(COLOUR_BARS)))
        return any(seen[i:i + len(wanted)] == wanted for i in range(len(seen)))

    def dominant_colour(self, rect):
        colours = self.capture(rect).getcolors(rect.w * rect.h)
        return max(colours)[1] if colours else None

    # ----- the stand-in engine's log -----

    def log_path(self):
        for folder, _, files in os.walk(self.home):
            if "rooksdk-standin.log" in files:
                return os.path.join(folder, "rooksdk-standin.log")
        return None

    def log_text(self):
        """The engine's log so far; each call reads only what was added since the last."""
        if self._log_path is None:
            self._log_path = self.log_path()
            if self._log_path is None:
                return ""
        with open(self._log_path, "rb") as log:
            log.seek(self._log_read)
            added = log.read()
        # A line is taken whole: the writer may be halfway through one.
        end = added.rfind(b"\n") + 1
        self._log_read += end
        self._log += added[:end].decode("utf-8", "replace")
        return self._log

    def log_mark(self):
        """A place in the engine's log; wait_log(after=mark) looks only at what follows it."""
        return len(self.log_text())

    def log_lines(self, pattern, after=0):
        return re.findall(f".*(?:{pattern}).*", self.log_text()[after:])

    def wait_log(self, pattern, after=0, timeout=DEFAULT_TIMEOUT):
        def found():
            match = re.search(pattern, self.log_text()[after:])
            return match.group(0) if match else None
        return self.wait_until(found, timeout, f"engine log line /{pattern}/")

    # ----- waiting -----

    def wait_online(self, timeout=DEFAULT_TIMEOUT):
        """Waits until the client counts itself online: it publishes a connection a second after the engine
        reports it, and until then refuses what needs the network (sharing among them)."""
        self.wait_log(r"OvNetworkDetector::onJudgeTimeout, _isOnline_byWs_tmp = 1", timeout=timeout)

    def wait_until(self, condition, timeout=DEFAULT_TIMEOUT, what="condition"):
        deadline = time.monotonic() + timeout
        while True:
            started = time.monotonic()
            value = condition()
            if value:
                return value
            if self.client is not None and self.client.poll() is not None and self.client.returncode != 0:
                raise JourneyFailure(f"the client ended with {self.client.returncode} while waiting for {what}")
            if time.monotonic() > deadline:
                raise JourneyFailure(f"waited {timeout:.0f} s for {what}")
            # A costly look (a walk of the accessible tree) is not repeated back to back: the client and the
            # other journeys get the processor in between.
            time.sleep(max(0.1, time.monotonic() - started))

    def check(self, condition, what):
        """Fails the journey with a screenshot unless the condition holds now."""
        if not condition:
            raise JourneyFailure(what)

    def _report_failure(self, kind, value, tb):
        try:
            self.shot("FAILED")
        except Exception:
            pass
        print(f"{self.name}: {kind.__name__}: {value}", file=sys.stderr)
        traceback.print_tb(tb, file=sys.stderr)
        try:
            print("mapped windows:", file=sys.stderr)
            for window in self.windows():
                print(f"  {window}", file=sys.stderr)
        except Exception:
            pass
        try:
            shown = [e for e in self.elements() if e.name]
            print(f"showing accessible widgets ({len(shown)}):", file=sys.stderr)
            for element in shown[:80]:
                print(f"  {element.role} {element.name[:40]!r} at {element.x},{element.y} {element.w}x{element.h}",
                      file=sys.stderr)
        except Exception:
            pass
        for label in ("client",):
            path = os.path.join(self.out, f"{label}.out")
            if os.path.exists(path):
                with open(path, errors="replace") as out:
                    tail = out.read()[-3000:]
                print(f"--- {label} output (tail) ---\n{tail}", file=sys.stderr)
        log = self.log_text()
        if log:
            with open(os.path.join(self.out, "rooksdk-standin.log"), "w") as copy:
                copy.write(log)
            print(f"--- engine log (tail) ---\n{log[-3000:]}", file=sys.stderr)
        print(f"{self.name}: {kind.__name__}: {value}", file=sys.stderr)


def video_area(meeting):
    """The upper part of a meeting window's video, clear of its title bar and labels."""
    return Rect(meeting.x + 20, meeting.y + 60, meeting.w - 40, meeting.h // 3)


def near(actual, expected, tolerance=40):
    return all(abs(a - e) < tolerance for a, e in zip(actual, expected))
