#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zimbral developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A notification area of the status-notifier kind, for the end-to-end checks.

    sni_host.py serve ITEMS_FILE   owns the watcher's name on the session bus
                                   and stands as its host; keeps in ITEMS_FILE
                                   the items shown, one a line
    sni_host.py activate ITEM      activates ITEM ("bus-name/path") as a
                                   player's click on its icon does

The watcher keeps an item while its owner is on the bus, as a desktop's
panel does; it ends on SIGTERM, and with it the notification area.
"""
import signal
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
INTERFACE = f"""
<node>
  <interface name="{WATCHER}">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""


def serve(items_file):
    loop = GLib.MainLoop()
    items = {}  # item -> name watch

    def write_items():
        with open(items_file, "w") as out:
            out.writelines(item + "\n" for item in items)

    def emit(connection, name, item):
        connection.emit_signal(None, WATCHER_PATH, WATCHER, name, GLib.Variant("(s)", (item,)))

    def forget(connection, bus_name):
        for item in [i for i in items if i.startswith(bus_name + "/")]:
            Gio.bus_unwatch_name(items.pop(item))
            emit(connection, "StatusNotifierItemUnregistered", item)
        write_items()

    def register_item(connection, sender, service):
        # An item names its bus name or, as Qt's does, its object path.
        item = f"{sender}{service}" if service.startswith("/") else f"{service}/StatusNotifierItem"
        if item not in items:
            bus_name = item.split("/", 1)[0]
            items[item] = Gio.bus_watch_name_on_connection(
                connection, bus_name, Gio.BusNameWatcherFlags.NONE, None,
                lambda c, n: forget(c, n))
            write_items()
            emit(connection, "StatusNotifierItemRegistered", item)

    def call(connection, sender, path, interface, method, args, invocation):
        if method == "RegisterStatusNotifierItem":
            register_item(connection, sender, args[0])
        invocation.return_value(None)

    def get(connection, sender, path, interface, prop):
        return {
            "RegisteredStatusNotifierItems": GLib.Variant("as", list(items)),
            "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
            "ProtocolVersion": GLib.Variant("i", 0),
        }[prop]

    def on_bus(connection, name):
        info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
        connection.register_object(WATCHER_PATH, info, call, get, None)

    write_items()
    Gio.bus_own_name(Gio.BusType.SESSION, WATCHER, Gio.BusNameOwnerFlags.NONE,
                     on_bus, lambda c, n: print("watcher: name taken", flush=True),
                     lambda c, n: loop.quit())
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    loop.run()


def activate(item):
    bus_name, path = item.split("/", 1)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync(bus_name, "/" + path, "org.kde.StatusNotifierItem", "Activate",
                  GLib.Variant("(ii)", (0, 0)), None, Gio.DBusCallFlags.NONE, 5000, None)


if __name__ == "__main__":
    {"serve": serve, "activate": activate}[sys.argv[1]](sys.argv[2])
