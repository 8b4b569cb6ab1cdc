#!/usr/bin/python3
"""End-to-end check of the built quelm through the desktop, as a screen reader drives it.

The outer run starts a private X server (Xvfb -displayfd) and a private D-Bus session
(dbus-run-session), which starts the accessibility bus on demand; the inner run, inside that
session, starts quelm and works it through AT-SPI alone: widgets are found by role and
accessible name, and moved by their accessibility actions and text interfaces. Everything
lives in a temporary home, and every process started here is ended here.

Usage: desktop_e2e.py --program PATH/TO/quelm
"""

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

STEP_TIMEOUT = 10.0  # seconds for any one thing to appear or change
RUN_TIMEOUT = 50.0  # seconds for the whole inner run
PROGRAM_TITLE = "Valve sizing & selection program 2.1"
PR_SET_CHILD_SUBREAPER = 36


class Failure(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Outer run: X server, D-Bus session, temporary home.


def start_x_server(environment):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write_end], env=environment, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + STEP_TIMEOUT
    try:
        while not number.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                raise Failure("Xvfb did not report its display within %gs" % STEP_TIMEOUT)
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb ended before reporting its display (exit %s)" % server.poll())
            number += chunk
    except Exception:
        stop_group(server)
        raise
    finally:
        os.close(read_end)
    return server, ":" + number.decode().strip()


def group_running(group):
    """True while a process of the group is alive (ended ones wait as zombies for their
    parent, which may not be us)."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[2]) == group and fields[0] != "Z":
            return True
    return False


def reap_children():
    while True:
        try:
            if os.waitpid(-1, os.WNOHANG)[0] == 0:
                return
        except ChildProcessError:
            return


def stop_group(process, grace=3.0):
    """Ends a process started in a session of its own and everything it started there (the
    D-Bus session's daemons outlive dbus-run-session itself)."""
    if process is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        process.poll()
        if not group_running(process.pid):
            break
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            break
        deadline = time.monotonic() + grace
        while group_running(process.pid) and time.monotonic() < deadline:
            time.sleep(0.02)
    process.wait()


def outer(program):
    for tool in ("Xvfb", "dbus-run-session"):
        if not shutil.which(tool):
            raise Failure("%s is missing (scripts/install-deps.sh installs it)" % tool)
    home = tempfile.mkdtemp(prefix="quelm-e2e-")
    environment = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                 "SESSION_MANAGER", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM"):
        environment.pop(name, None)
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    environment.update({
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_RUNTIME_DIR": runtime,
        "LC_ALL": "C.UTF-8",
    })
    # The session's daemons, orphaned when dbus-run-session ends, become our children, so that
    # we can reap them rather than leave zombies behind.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    server = session = None
    started = time.monotonic()
    try:
        server, display = start_x_server(environment)
        environment["DISPLAY"] = display
        # The daemons' chatter goes to a log that is shown when the run fails.
        log_path = os.path.join(home, "session.log")
        with open(log_path, "wb") as log:
            session = subprocess.Popen(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner",
                 "--program", program, "--home", home],
                env=environment, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            code = session.wait(timeout=RUN_TIMEOUT)
        except subprocess.TimeoutExpired:
            code = None
        if code != 0 or os.environ.get("QUELM_E2E_VERBOSE"):
            with open(log_path, "rb") as log:
                sys.stderr.write(log.read().decode(errors="replace"))
        if code is None:
            raise Failure("the run took longer than %gs" % RUN_TIMEOUT)
        print("desktop_e2e: %s in %.1fs" % ("passed" if code == 0 else "FAILED",
                                            time.monotonic() - started))
        return code
    finally:
        stop_group(session)
        stop_group(server)
        reap_children()
        shutil.rmtree(home, ignore_errors=True)


# ---------------------------------------------------------------------------------------------
# Inner run: quelm on the accessibility bus.


def inner(program, home):
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, Gio, GLib
        import pyatspi
    except (ImportError, ValueError) as error:
        raise Failure("pyatspi is missing (python3-pyatspi): %s" % error)

    log_path = os.path.join(home, "quelm.log")
    environment = dict(os.environ)
    environment.update({
        "QT_QPA_PLATFORM": "xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        # No system-wide desktop files: registration runs as on a machine without the package.
        "XDG_DATA_DIRS": os.path.join(home, "share"),
        "XDG_CONFIG_DIRS": os.path.join(home, "etc"),
    })
    with open(log_path, "wb") as log:
        quelm = subprocess.Popen([program], env=environment, stdout=log, stderr=log)
    driver = Driver(pyatspi, Atspi, GLib, Gio, quelm)
    try:
        run_scenario(driver)
        code = quelm.wait(timeout=STEP_TIMEOUT)
        if code != 0:
            raise Failure("quelm exited with %d" % code)
    except BaseException:
        with open(log_path, "rb") as log:
            output = log.read().decode(errors="replace").strip()
        if output:
            print("quelm's output:\n" + output, file=sys.stderr)
        raise
    finally:
        if quelm.poll() is None:
            quelm.terminate()
            try:
                quelm.wait(timeout=3)
            except subprocess.TimeoutExpired:
                quelm.kill()
                quelm.wait()


class Driver:
    """Finds accessibles by role and name and waits for them, with a deadline on every wait."""

    def __init__(self, pyatspi, Atspi, GLib, Gio, process):
        self.pyatspi = pyatspi
        self.Atspi = Atspi
        self.GLib = GLib
        self.Gio = Gio
        self.process = process
        self.app = None
        self.bus = None

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait_for(self, what, probe, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        last_error = None
        while True:
            if self.process.poll() is not None:
                raise Failure("quelm ended (exit %d) while waiting for %s"
                              % (self.process.returncode, what))
            self.pump()
            try:
                result = probe()
                if result:
                    step(what)
                    return result
            except Exception as error:  # the tree changes under us while windows come and go
                last_error = error
            if time.monotonic() > deadline:
                detail = " (last error: %s)" % last_error if last_error else ""
                raise Failure("timed out after %gs waiting for %s%s" % (timeout, what, detail))
            time.sleep(0.05)

    def application(self):
        def find():
            desktop = self.pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == self.process.pid:
                    # Read everything fresh: nothing here runs the event loop that would keep
                    # a cache current.
                    app.set_cache_mask(self.Atspi.Cache.NONE)
                    return app
            return None
        self.app = self.wait_for("quelm on the accessibility bus", find)
        return self.app

    def role(self, name):
        return getattr(self.pyatspi, "ROLE_" + name)

    def find(self, parent, role, name, showing=True):
        """The first descendant with this role and accessible name, or None; menu items count
        while their menu is closed."""
        wanted = self.role(role)
        queue = [parent]
        while queue:
            node = queue.pop(0)
            if node is None:
                continue
            if node is not parent and node.getRole() == wanted and (node.name or "") == name:
                if not showing or node.getState().contains(self.pyatspi.STATE_SHOWING):
                    return node
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        return None

    def wait_find(self, parent, role, name, what=None):
        label = what or "%s %r" % (role.lower().replace("_", " "), name)
        return self.wait_for(label, lambda: self.find(parent, role, name))

    def windows(self, roles, name):
        """quelm's top-level windows of these roles with this title."""
        wanted = [self.role(role) for role in roles]
        found = []
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.name == name and child.getRole() in wanted:
                found.append(child)
        return found

    def window(self, role, name):
        return self.wait_for("window %r" % name, lambda: next(iter(self.windows([role], name)),
                                                              None))

    def window_gone(self, role, name):
        self.wait_for("window %r to close" % name, lambda: not self.windows([role], name))

    def enabled(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_ENABLED)

    def checked(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_CHECKED)

    def a11y_bus(self):
        if self.bus is None:
            Gio, GLib = self.Gio, self.GLib
            session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            address = session.call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, int(STEP_TIMEOUT * 1000),
                None).unpack()[0]
            self.bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        return self.bus

    def act(self, accessible, action):
        """Starts an action and returns at once, as the action may open a modal window that
        holds its reply back; the caller waits for what the action does."""
        actions = accessible.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action not in names:
            raise Failure("%r offers no %r action (it has %s)" % (accessible.name, action, names))
        step("%s %r" % (action, accessible.name))
        self.a11y_bus().call(
            accessible.app.bus_name, accessible.path, "org.a11y.atspi.Action", "DoAction",
            self.GLib.Variant("(i)", (names.index(action),)), None,
            self.Gio.DBusCallFlags.NO_AUTO_START, -1, None, None, None)

    def set_text(self, field, text):
        field.queryEditableText().setTextContents(text)
        self.wait_for("%r to read %r" % (field.name, text),
                      lambda: field.queryText().getText(0, -1) == text)

    def table(self, tree):
        """Headings and rows of a list as texts; an empty list tells no headings."""
        table = tree.queryTable()
        if table.nRows == 0:
            return [], []
        headings = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
                for r in range(table.nRows)]
        return headings, rows

    def wait_rows(self, tree, what, ready):
        """Headings and rows of a list once `ready` holds for its rows."""
        def probe():
            headings, rows = self.table(tree)
            return (headings, rows) if ready(rows) else None
        return self.wait_for(what, probe)


def expect(condition, message):
    if not condition:
        raise Failure(message)


def step(what):
    if os.environ.get("QUELM_E2E_VERBOSE"):
        print("%7.2fs %s" % (time.monotonic() - STARTED, what), file=sys.stderr)


STARTED = time.monotonic()


def message_boxes(d):
    """The program's message boxes now showing (the splash bears the same name, as a window
    of another role)."""
    return d.windows(["ALERT", "DIALOG"], "Quelm Valves")


def run_scenario(d):
    d.application()
    frame = d.window("FRAME", "Untitled - " + PROGRAM_TITLE)
    valves = d.wait_find(frame, "TREE", "Valves")

    # Edit > Add new valve...
    d.act(d.wait_for("menu item 'Add new valve...'",
                     lambda: d.find(frame, "MENU_ITEM", "Add new valve...", showing=False)),
          "Press")
    dialog = d.window("DIALOG", "Add new valve")
    noise = d.wait_find(dialog, "CHECK_BOX", "Noise/Cavitation")
    inlet = d.wait_find(dialog, "TEXT", "Abs. input pressure")
    temperature = d.wait_find(dialog, "TEXT", "Temperature")
    drop = d.wait_find(dialog, "TEXT", "Pressure drop")
    flow = d.wait_find(dialog, "TEXT", "Flow")
    kv = d.wait_find(dialog, "TEXT", "Kv - value")
    expect(not d.enabled(inlet), "the noise inputs are enabled before the option is ticked")

    # The option and the modes follow the Toggle action, as for a click.
    d.act(noise, "Toggle")
    d.wait_for("'Noise/Cavitation' to be ticked", lambda: d.checked(noise))
    d.wait_for("the noise inputs to follow 'Noise/Cavitation'",
               lambda: d.enabled(inlet) and d.enabled(temperature))
    d.act(d.wait_find(dialog, "RADIO_BUTTON", "Use flow coefficient"), "Toggle")
    d.wait_for("Kv mode: the Kv field enabled, the duty and noise fields disabled",
               lambda: d.enabled(kv) and not d.enabled(drop) and not d.enabled(inlet))
    d.act(d.wait_find(dialog, "RADIO_BUTTON", "Valve parameters"), "Toggle")
    d.wait_for("parameters mode with the option still in force",
               lambda: d.enabled(drop) and not d.enabled(kv) and d.enabled(inlet))

    d.set_text(drop, "20")
    d.set_text(flow, "0.7")
    d.set_text(inlet, "3")
    d.set_text(temperature, "60")
    calculate = d.wait_find(dialog, "PUSH_BUTTON", "Calculate valves")
    d.act(calculate, "Press")
    results = d.wait_find(dialog, "TREE", "Results")
    headings, rows = d.wait_rows(results, "rows in 'Results'", lambda rows: rows)
    expect(headings == ["Valve size", "Opening", "Noise", "Cavitation"],
           "result headings with the option: %s" % headings)
    for row in rows:
        expect(re.fullmatch(r"\d+", row[0]) and re.fullmatch(r"\d(\.\d)?", row[1]) and
               re.fullmatch(r"<28|\d+", row[2]) and
               re.fullmatch(r"\d+(\.\d+)?( \((heavy )?cavitation!\))?", row[3]),
               "a result row that does not read as size, opening, noise, cavitation: %s" % row)
    sizes = [int(row[0]) for row in rows]
    expect(sizes == sorted(sizes), "result sizes not smallest first: %s" % sizes)

    # Add the first size to the project.
    add = d.wait_find(dialog, "PUSH_BUTTON", "Add valve")
    expect(not d.enabled(add), "'Add valve' is enabled with no row selected")
    results.queryTable().addRowSelection(0)
    d.wait_for("'Add valve' to be enabled by the selected row", lambda: d.enabled(add))
    d.act(add, "Press")
    headings, listed = d.wait_rows(valves, "the valve in the main list",
                                   lambda rows: len(rows) == 1)
    shown = dict(zip(headings, listed[0]))
    first = rows[0]
    wanted = {
        "Item": "Valve 1", "Valve size": first[0], "Opening": first[1],
        "Pressure drop": "20 kPa", "Flow": "0.7 dm3/s", "Abs. input pressure": "3 bar",
        "Temperature": "60.0 C",
        "Noise": first[2] + " dB(A)",
    }
    for column, text in wanted.items():
        expect(shown.get(column) == text,
               "main list %r reads %r, not %r (row %s)" % (column, shown.get(column), text, shown))
    cavitation = float(first[3].split()[0])
    expect(abs(float(shown.get("Cavitation", "nan")) - cavitation) <= 0.05 * cavitation,
           "main list cavitation %r for the result's %r" % (shown.get("Cavitation"), first[3]))

    # A refused entry: the framework's message, in a real message box.
    d.set_text(flow, "1,5")
    d.act(calculate, "Press")
    box = d.wait_for("the message box 'Quelm Valves'", lambda: next(iter(message_boxes(d)), None))
    d.wait_find(box, "LABEL", "Please enter a number.", "the text 'Please enter a number.'")
    d.act(d.wait_find(box, "PUSH_BUTTON", "OK"), "Press")
    d.wait_for("the message box to close", lambda: not message_boxes(d))
    expect(d.table(results)[1] == [], "result rows left after a refused entry")

    # Close the dialog and the program; the modified project is not saved.
    d.act(d.wait_find(dialog, "PUSH_BUTTON", "Close"), "Press")
    d.window_gone("DIALOG", "Add new valve")
    d.act(d.wait_for("menu item 'Exit'",
                     lambda: d.find(frame, "MENU_ITEM", "Exit", showing=False)), "Press")
    prompt = d.wait_for(
        "the prompt 'Save changes to Untitled?'",
        lambda: next((box for box in message_boxes(d)
                      if d.find(box, "LABEL", "Save changes to Untitled?")), None))
    d.act(d.wait_find(prompt, "PUSH_BUTTON", "No"), "Press")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--inner", action="store_true")
    parser.add_argument("--home")
    arguments = parser.parse_args()
    try:
        if arguments.inner:
            inner(arguments.program, arguments.home)
            return 0
        return outer(os.path.abspath(arguments.program))
    except Failure as failure:
        print("desktop_e2e: FAILED: %s" % failure, file=sys.stderr)
    except Exception:
        traceback.print_exc()
    return 1


if __name__ == "__main__":
    sys.exit(main())
