"""A stand-in KWin scripting service for python3-dbusmock (-t this file).

It owns org.kde.KWin with /Scripting: loadScript answers the numbers set by
SetLoadAnswers (7 by default; the last one repeats) and adds the object
/Scripting/Script<n>, whose run reads the script file as KWin does. The
control interface lets the test see the calls and make calls to the program
from this very connection, so they come from KWin's bus name.
"""
import json
import os
import re

import dbus
import dbusmock.mockobject

BUS_NAME = 'org.kde.KWin'
MAIN_OBJ = '/Scripting'
MAIN_IFACE = 'org.kde.kwin.Scripting'
SYSTEM_BUS = False

CONTROL = 'org.kde.KWin.TestControl'
OUR_PATH = '/com/quellmarrow/zyv/KWin'
OUR_IFACE = 'com.quellmarrow.zyv.KWin'


def load(mock, parameters):
    mock.kwin_calls = []
    mock.kwin_answers = [7]
    mock.kwin_files = {}
    mock.kwin_script = ''
    mock.kwin_service = ''
    mock.kwin_results = []

    def ran(path):
        number = int(path[len('/Scripting/Script'):])
        file = mock.kwin_files.get(number, '')
        mock.kwin_calls.append('run %s %s' % (path, 'file' if os.path.exists(file) else 'nofile'))
        if os.path.exists(file):
            with open(file, encoding='utf-8') as f:
                mock.kwin_script = f.read()
            found = re.match(r'const SERVICE = (".*");', mock.kwin_script)
            if found:
                mock.kwin_service = json.loads(found.group(1))

    mock.kwin_ran = ran


@dbus.service.method(MAIN_IFACE, in_signature='ss', out_signature='i')
def loadScript(self, path, plugin):
    self.kwin_calls.append('loadScript %s %s' % (path, plugin))
    number = self.kwin_answers.pop(0) if len(self.kwin_answers) > 1 else self.kwin_answers[0]
    if number >= 0:
        self.kwin_files[number] = str(path)
        path_name = '/Scripting/Script%d' % number
        if path_name not in dbusmock.mockobject.objects:
            self.AddObject(path_name, 'org.kde.kwin.Script', {},
                           [('run', '', '', "objects['/Scripting'].kwin_ran(self.path)")])
    return number


@dbus.service.method(MAIN_IFACE, in_signature='s', out_signature='b')
def unloadScript(self, plugin):
    self.kwin_calls.append('unloadScript %s' % plugin)
    return True


@dbus.service.method(CONTROL, in_signature='ai', out_signature='')
def SetLoadAnswers(self, answers):
    self.kwin_answers = [int(a) for a in answers]


@dbus.service.method(CONTROL, in_signature='', out_signature='as')
def Calls(self):
    return self.kwin_calls


@dbus.service.method(CONTROL, in_signature='', out_signature='s')
def Script(self):
    return self.kwin_script


@dbus.service.method(CONTROL, in_signature='', out_signature='as')
def Results(self):
    return self.kwin_results


def _call(self, tag, method, signature, args):
    def ok(*reply):
        self.kwin_results.append('%s ok %s' % (tag, reply[0] if reply else ''))

    def failed(error):
        self.kwin_results.append('%s error %s %s' % (tag, error.get_dbus_name(), error.get_dbus_message()))

    self.connection.call_async(self.kwin_service, OUR_PATH, OUR_IFACE, method, signature, args,
                               ok, failed, timeout=60)


@dbus.service.method(CONTROL, in_signature='s', out_signature='')
def CallNext(self, tag):
    _call(self, tag, 'Next', '', ())


@dbus.service.method(CONTROL, in_signature='ss', out_signature='')
def CallFrame(self, tag, frame):
    _call(self, tag, 'Frame', 's', (frame,))


@dbus.service.method(CONTROL, in_signature='', out_signature='')
def ClearResults(self):
    self.kwin_results = []
