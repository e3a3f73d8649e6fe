"""The client's accessible objects, read over the accessibility bus as a screen reader reads them.

A walk asks its questions a level of the tree at a time, with every question of a level in flight at once:
the client answers them in one go, so a walk costs a few round trips per level of the tree instead of several
per widget, which under load made each look at a window take seconds.
"""

from dataclasses import dataclass

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402  (the versions are chosen first)

ACCESSIBLE = "org.a11y.atspi.Accessible"
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
NULL_PATH = "/org/a11y/atspi/null"
SCREEN_COORDS = 0
# A question the client leaves unanswered this long counts as a widget gone.
TIMEOUT_MS = 5000
# Questions in flight at once: enough that the client never waits for the next, few enough for the bus.
IN_FLIGHT = 400


@dataclass(frozen=True)
class Node:
    """One accessible object: where the bus reaches it."""
    bus: str
    path: str


def state_names(words):
    """The names of the states set in AT-SPI's two-word state set, as screen readers spell them."""
    names = set()
    for word_index, word in enumerate(words):
        for bit in range(32):
            if word & (1 << bit):
                try:
                    names.add(Atspi.StateType(word_index * 32 + bit).value_nick)
                except ValueError:
                    continue
    return names


def role_name(role):
    try:
        return Atspi.role_get_name(Atspi.Role(role))
    except ValueError:
        return ""


class AccessibilityBus:
    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()[0]
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        self.context = GLib.MainContext.default()
        self.pids = {}

    def _call(self, bus, path, interface, method, args=None):
        return self.connection.call_sync(bus, path, interface, method, args, None, Gio.DBusCallFlags.NONE,
                                         TIMEOUT_MS, None).unpack()

    def applications(self, pid=None):
        """The registered applications' root objects (of one process when a pid is given); the first question
        starts the registry."""
        roots = [Node(*ref) for ref in self._call(*REGISTRY, ACCESSIBLE, "GetChildren")[0]]
        return [root for root in roots if pid is None or self._pid(root.bus) == pid]

    def _pid(self, bus):
        if bus not in self.pids:
            try:
                self.pids[bus] = self._call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                            "GetConnectionUnixProcessID", GLib.Variant("(s)", (bus,)))[0]
            except GLib.Error:
                return None
        return self.pids[bus]

    def ask(self, questions):
        """Answers to (node, interface, method, args) questions, all sent before the first answer is read; None
        for a question whose object went away."""
        answers = [None] * len(questions)
        pending = 0
        sent = 0

        def answered(connection, result, index):
            nonlocal pending
            pending -= 1
            try:
                answers[index] = connection.call_finish(result).unpack()
            except GLib.Error:
                pass

        while sent < len(questions) or pending:
            while sent < len(questions) and pending < IN_FLIGHT:
                node, interface, method, args = questions[sent]
                self.connection.call(node.bus, node.path, interface, method, args, None, Gio.DBusCallFlags.NONE,
                                     TIMEOUT_MS, None, answered, sent)
                pending += 1
                sent += 1
            self.context.iteration(True)
        return answers

    def walk(self, roots, keep):
        """(node, name, role, states, extents) of every showing object below the roots, in the order a
        depth-first walk meets them, for which keep(name, role) holds; a hidden object's children are hidden
        too and not asked about."""
        found = []
        level = [(root, (index,)) for index, root in enumerate(roots)]
        wanted = []  # kept objects of the previous level, waiting for their extents
        while level or wanted:
            questions = []
            for node, _ in level:
                questions += [(node, ACCESSIBLE, "GetState", None), (node, ACCESSIBLE, "GetRole", None),
                              (node, "org.freedesktop.DBus.Properties", "Get",
                               GLib.Variant("(ss)", (ACCESSIBLE, "Name"))),
                              (node, ACCESSIBLE, "GetChildren", None)]
            questions += [(item[1], "org.a11y.atspi.Component", "GetExtents", GLib.Variant("(u)", (SCREEN_COORDS,)))
                          for item in wanted]
            answers = self.ask(questions)
            extents = answers[4 * len(level):]
            for item, answer in zip(wanted, extents):
                if answer is not None:
                    found.append(item + (answer[0],))
            wanted = []
            below = []
            for position, (node, key) in enumerate(level):
                state, role, name, children = answers[4 * position:4 * position + 4]
                if state is None or role is None or name is None or children is None:
                    continue  # destroyed while we walked
                states = state_names(state[0])
                if "showing" not in states:
                    continue
                name, role = name[0] or "", role_name(role[0])
                if len(key) > 1 and keep(name, role):
                    wanted.append((key, node, name, role, states))
                below += [(Node(*ref), key + (index,)) for index, ref in enumerate(children[0])
                          if ref[1] != NULL_PATH]
            level = below
        found.sort(key=lambda item: item[0])
        return [item[1:] for item in found]

    def descendant_names(self, node):
        """The names of every object below one, shown or not."""
        names, level = [], [node]
        while level:
            answers = self.ask([question for child in level for question in (
                (child, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (ACCESSIBLE, "Name"))),
                (child, ACCESSIBLE, "GetChildren", None))])
            level = []
            for name, children in zip(answers[0::2], answers[1::2]):
                if name and name[0]:
                    names.append(name[0])
                if children:
                    level += [Node(*ref) for ref in children[0] if ref[1] != NULL_PATH]
        return names

    def text(self, node):
        """What a text or editable object holds."""
        try:
            count = self._call(node.bus, node.path, "org.freedesktop.DBus.Properties", "Get",
                               GLib.Variant("(ss)", ("org.a11y.atspi.Text", "CharacterCount")))[0]
            return self._call(node.bus, node.path, "org.a11y.atspi.Text", "GetText",
                              GLib.Variant("(ii)", (0, count)))[0]
        except GLib.Error:
            return ""
