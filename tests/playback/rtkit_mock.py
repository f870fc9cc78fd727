#!/usr/bin/python3
"""A stand-in RealtimeKit on the bus named by DBUS_SYSTEM_BUS_ADDRESS.

Arguments: MaxRealtimePriority, RTTimeUSecMax, and a file that receives one
"<thread id> <priority>" line per MakeThreadRealtime call. Prints "ready"
and its process id once the service answers; SIGTERM ends it and the server.
"""
import os
import signal
import subprocess
import sys
import time

import dbus
import dbusmock

NAME = 'org.freedesktop.RealtimeKit1'
PATH = '/org/freedesktop/RealtimeKit1'

max_prio, rttime, log = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
server = subprocess.Popen([sys.executable, '-m', 'dbusmock', '--system', NAME, PATH, NAME])
bus = dbus.SystemBus()
for _ in range(200):
    if bus.name_has_owner(NAME):
        break
    time.sleep(0.05)
mock = dbus.Interface(bus.get_object(NAME, PATH), dbusmock.MOCK_IFACE)
mock.AddProperties(NAME, {'MaxRealtimePriority': dbus.Int32(max_prio), 'RTTimeUSecMax': dbus.Int64(rttime)})
mock.AddMethod(NAME, 'MakeThreadRealtime', 'tu', '',
               'open(%r, "a").write("%%d %%d\\n" %% (args[0], args[1]))' % log)


def stop(*_):
    # Only ask: the main thread's wait() below holds the lock a second wait() would need.
    server.terminate()


signal.signal(signal.SIGTERM, stop)
print('ready %d' % os.getpid(), flush=True)
server.wait()
