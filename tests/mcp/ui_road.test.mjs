// An agent operating zyv's real window: the official MCP client SDK drives
// `zyv-mcp --dev`, which drives the control socket of the real zyv on the
// test's X display. ZYV_PROGRAM names zyv, ZYV_MCP the MCP server and
// ZYV_MCP_SDK the SDK's folder; DISPLAY is the display zyv opens on.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const program = process.env.ZYV_PROGRAM;
const mcpProgram = process.env.ZYV_MCP;
const sdk = process.env.ZYV_MCP_SDK;
const { Client } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/index.js')));
const { StdioClientTransport } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/stdio.js')));
const standardTools = JSON.parse(fs.readFileSync(path.join(here, 'standard_tools.json'), 'utf8'));
const uiTools = JSON.parse(fs.readFileSync(path.join(here, 'ui_tools.json'), 'utf8'));

const PREFIX = 'zyv-ui-road-';
let folder;
let env;
let zyv;
let zyvLog = '';
let socketPath;
let client;

// Polls `probe` until it gives something, bounded in time.
async function waitFor(probe, what, limitMs = 20000) {
  const end = Date.now() + limitMs;
  for (;;) {
    const got = await probe();
    if (got) return got;
    if (Date.now() > end) assert.fail(`${what} did not happen in time\n${zyvLog}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function stopZyv() {
  if (!zyv || zyv.exitCode !== null || zyv.signalCode !== null) return;
  const ended = new Promise((resolve) => zyv.once('exit', resolve));
  zyv.kill('SIGTERM');
  const timer = setTimeout(() => zyv.kill('SIGKILL'), 10000);
  await ended;
  clearTimeout(timer);
}

// As an MCP host starts its servers: with the SDK's default environment.
async function connect(args) {
  const transport = new StdioClientTransport({ command: mcpProgram, args });
  const c = new Client({ name: 'zyv-ui-road', version: '0.0.1' });
  await c.connect(transport);
  return c;
}

// A tool call that must succeed, its text parsed as JSON.
async function call(name, args = {}) {
  const result = await client.callTool({ name, arguments: args });
  const text = result.content?.[0]?.text;
  assert.notEqual(result.isError, true, `${name} ${JSON.stringify(args)} failed: ${text}\n${zyvLog}`);
  return JSON.parse(text);
}

const leaf = (kind) => ({ panel_name: kind, children: [], info: { panel: {} } });
const seededLayout = {
  version: 1,
  center: {
    panel_name: 'StackPanel', info: { stack: { sizes: [1], axis: 1 } },
    children: [{ panel_name: 'TabPanel', info: { tabs: { active_index: 0 } },
      children: [leaf('playback'), leaf('seek')] }],
  },
};

// The kinds in each tab group of the dock tree's centre.
async function groups() {
  const tree = await call('ui_panels');
  assert.equal(tree.center.panel_name, 'StackPanel');
  return tree.center.children.map((g) => [g.panel_name, ...g.children.map((p) => p.panel_name)]);
}

// Grabs the screen until `region` differs from the grab `before` in more
// than `least` pixels: what a click or a hover opened is on screen.
async function shownOnScreen(before, region, name, what, least = 200) {
  return waitFor(() => {
    const now = grab(name);
    return changedPixels(before, now, region) > least && now;
  }, what);
}

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), PREFIX));
  const home = path.join(folder, 'home');
  const run = path.join(folder, 'run');
  const share = path.join(folder, 'share');
  for (const dir of [home, run, share, path.join(folder, 'cache'), path.join(folder, 'config')])
    fs.mkdirSync(dir, { recursive: true, mode: 0o700 });
  // AI features, the MCP server and design mode on; sound goes to ALSA's null device.
  const data = path.join(share, 'zyv');
  fs.mkdirSync(data, { recursive: true, mode: 0o700 });
  fs.writeFileSync(path.join(data, 'settings.json'), JSON.stringify({
    ai_enabled: true, mcp_enabled: true, design_mode: true, output: { device: 'null' },
  }), { mode: 0o600 });
  // The saved dock: one tab group holding the transport and the seek strip.
  fs.writeFileSync(path.join(data, 'workspace.json'), JSON.stringify({ layout: seededLayout }));
  env = {
    PATH: process.env.PATH, DISPLAY: process.env.DISPLAY, XAUTHORITY: process.env.XAUTHORITY ?? '',
    HOME: home, XDG_RUNTIME_DIR: run,
    XDG_DATA_HOME: share, XDG_CACHE_HOME: path.join(folder, 'cache'),
    XDG_CONFIG_HOME: path.join(folder, 'config'), QT_QPA_PLATFORM: 'xcb', WAYLAND_DISPLAY: '',
  };
  zyv = spawn(program, [], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  zyv.stdout.on('data', (d) => { zyvLog += d; });
  zyv.stderr.on('data', (d) => { zyvLog += d; });
  process.once('exit', () => zyv.kill('SIGKILL'));
  socketPath = await waitFor(() => {
    if (zyv.exitCode !== null) assert.fail(`zyv ended (${zyv.exitCode}) before serving\n${zyvLog}`);
    const name = fs.readdirSync(run).find((f) => /^zyv-ipc-[0-9a-f]+\.sock$/.test(f));
    return name && path.join(run, name);
  }, 'the control socket');
  client = await connect(['--dev', '--socket', socketPath]);
  // The window is up once the driver lists it.
  await waitFor(async () => (await call('ui_windows')).windows.length > 0, 'the main window');
});

after(async () => {
  if (client) await client.close();
  await stopZyv();
  if (folder && path.basename(folder).startsWith(PREFIX)) fs.rmSync(folder, { recursive: true, force: true });
});

test('with --dev the nine interface tools follow the fourteen standard ones', async () => {
  const { tools } = await client.listTools();
  assert.equal(tools.length, 23);
  // Member order counts, so the texts are compared.
  assert.equal(JSON.stringify(tools), JSON.stringify([...standardTools, ...uiTools]));
});

test('without --dev there are fourteen tools and ui_ names get the hint', async () => {
  const plain = await connect(['--socket', socketPath]);
  try {
    const { tools } = await plain.listTools();
    assert.equal(tools.length, 14);
    assert.equal(JSON.stringify(tools), JSON.stringify(standardTools));
    const refused = await plain.callTool({ name: 'ui_windows', arguments: {} });
    assert.equal(refused.isError, true);
    assert.equal(refused.content[0].text,
      'no such tool: ui_windows (the ui_ tools need zyv-mcp started with --dev)');
  } finally {
    await plain.close();
  }
});

test('ui_windows lists the main window', async () => {
  const { windows } = await call('ui_windows');
  assert.equal(windows.length, 1);
  const [main] = windows;
  assert.deepEqual(Object.keys(main), ['id', 'title', 'width', 'height', 'scale', 'active']);
  assert.ok(Number.isInteger(main.id) && main.id > 0);
  assert.equal(main.title, 'zyv');
  assert.deepEqual([main.width, main.height, main.scale], [1280, 720, 1]);
});

test('ui_key answers one boolean per keystroke', async () => {
  const { handled } = await call('ui_key', { keys: 'escape' });
  assert.equal(handled.length, 1);
  assert.equal(typeof handled[0], 'boolean');
  const bad = await client.callTool({ name: 'ui_key', arguments: { keys: 'ctrl-' } });
  assert.equal(bad.isError, true);
  assert.match(bad.content[0].text, /^invalid params: Invalid keystroke "ctrl-"\. .* \(-32602\)$/);
});

test('ui_panels returns the dock tree of the main window', async () => {
  const tree = await call('ui_panels');
  // The saved layout: a root stack holding the one tab group, no side docks.
  assert.deepEqual(Object.keys(tree), ['version', 'center']);
  assert.deepEqual(await groups(), [['TabPanel', 'playback', 'seek']]);
  const [transport] = tree.center.children[0].children;
  assert.ok(Array.isArray(transport.info.panel.items), JSON.stringify(transport));
});

test('ui_actions lists sorted names ignoring case and ui_action dispatches one', async () => {
  const { actions } = await call('ui_actions');
  assert.deepEqual(actions, [...actions].sort());
  assert.ok(actions.includes('zyv_dock::ToggleZoom'), actions.join(' '));
  assert.deepEqual(await call('ui_actions', { filter: 'DOCK' }), await call('ui_actions', { filter: 'dock' }));
  assert.equal(await call('ui_action', { name: 'zyv_dock::ToggleZoom' }), null);
  assert.equal(await call('ui_action', { name: 'zyv_dock::ToggleZoom' }), null);
  const unknown = await client.callTool({ name: 'ui_action', arguments: { name: 'zyv::NoSuchThing' } });
  assert.equal(unknown.isError, true);
  assert.match(unknown.content[0].text, /^can't build zyv::NoSuchThing: .* \(-32000\)$/);
});

test('typing, clicks and the wheel reach the window', async () => {
  assert.deepEqual(await call('ui_type', { text: 'ab\nc' }), { typed: 4 });
  assert.equal(await call('ui_click', { x: 640, y: 360, count: 2 }), null);
  assert.equal(await call('ui_scroll', { x: 640, y: 360, dy: -3 }), null);
  const bad = await client.callTool({ name: 'ui_click', arguments: { x: 10 } });
  assert.equal(bad.isError, true);
  assert.equal(bad.content[0].text,
    'invalid params: takes {"x": px, "y": px} in window-local logical pixels (-32602)');
});

function grab(name) {
  const shot = path.join(folder, name);
  const grabbed = spawnSync('import', ['-window', 'root', shot], { env, timeout: 15000 });
  assert.equal(grabbed.status, 0, `import failed: ${grabbed.stderr}`);
  if (process.env.ZYV_UI_ROAD_SHOTS) fs.copyFileSync(shot, path.join(process.env.ZYV_UI_ROAD_SHOTS, name));
  return shot;
}

// The pixels of the screen region that differ between two grabs.
function changedPixels(a, b, region) {
  const crop = (f) => ['(', f, '-crop', region, '+repage', ')'];
  const r = spawnSync('convert', [...crop(a), ...crop(b), '-compose', 'difference', '-composite',
    '-threshold', '0', '-format', '%[fx:mean*w*h]', 'info:'], { env, timeout: 15000 });
  assert.equal(r.status, 0, `convert failed: ${r.stderr}`);
  return Number(r.stdout.toString());
}

test('hovering the sleep timer button shows its tooltip on screen', async () => {
  const { windows } = await call('ui_windows');
  const [main] = windows;
  // Away from the button first, so the hover below is a new one.
  assert.equal(await call('ui_hover', { x: 20, y: 700 }), null);
  const before = grab('before-hover.png');
  // The menubar's sleep timer button sits at its right end.
  assert.equal(await call('ui_hover', { x: main.width - 20, y: 18, window: main.id }), null);
  // The window is centred on the 1920 x 1080 screen; the tip opens near the button.
  const left = (1920 - main.width) / 2;
  const top = (1080 - main.height) / 2;
  const region = `400x160+${left + main.width - 400}+${top}`;
  await shownOnScreen(before, region, 'hover.png', 'the tooltip');
});

test('the seek strip pops out from its tab menu and docks back from its own', async () => {
  // Fixed points: the 1280 x 720 window centred on the 1920 x 1080 screen,
  // the menubar, then the tab bar with "Playback" and "Seek".
  const docked = grab('docked.png');
  assert.equal(await call('ui_click', { x: 127, y: 44, button: 'right' }), null);
  // The menu opens at the press, in the window's top left (at 320, 180).
  await shownOnScreen(docked, '400x400+440+220', 'tab-menu.png', 'the tab menu');
  // Pop Out, below the strip's three entries, Add Panel, the Panel section
  // and Duplicate.
  assert.equal(await call('ui_click', { x: 180, y: 331 }), null);
  const windows = await waitFor(async () => {
    const { windows: w } = await call('ui_windows');
    return w.length === 2 && w;
  }, 'the pop-out window');
  const popout = windows[1];
  assert.deepEqual([popout.title, popout.width, popout.height], ['zyv - Seek', 900, 600]);
  assert.deepEqual(await groups(), [['TabPanel', 'playback']]);
  // The new window is centred on the screen, over the main one.
  const shown = await shownOnScreen(docked, '900x600+510+240', 'popout.png', 'the pop-out on screen',
    100000);

  // Its menu opens at the press; Dock Back follows the strip's entries and
  // the Panel section.
  assert.equal(await call('ui_click', { x: 100, y: 100, button: 'right', window: popout.id }), null);
  await shownOnScreen(shown, '400x400+600+330', 'popout-menu.png', 'the pop-out menu');
  assert.equal(await call('ui_click', { x: 170, y: 322, window: popout.id }), null);
  await waitFor(async () => (await call('ui_windows')).windows.length === 1, 'the dock back');
  assert.deepEqual(await groups(), [['TabPanel', 'playback', 'seek']]);
});

// An agent closing a dialog must not stop the music: the window named closes,
// not the one that has the focus; Escape that closes it counts as handled.
test('a named window closes, and Escape that closes one is handled', async () => {
  const openSettings = async () => {
    assert.equal(await call('ui_action', { name: 'zyv::OpenSettings' }), null);
    const windows = await waitFor(async () => {
      const { windows: w } = await call('ui_windows');
      return w.length === 2 && w;
    }, 'the settings window');
    return windows.find((w) => w.title !== 'zyv');
  };
  const [main] = (await call('ui_windows')).windows;
  const settings = await openSettings();
  // The main window takes the focus back, as a click on it would.
  await call('ui_key', { keys: 'f13', window: main.id });
  assert.equal((await call('ui_windows')).windows.find((w) => w.id === main.id).active, true);
  assert.equal(await call('ui_action', { name: 'zyv::CloseWindow', window: settings.id }), null);
  const left = await waitFor(async () => {
    const { windows } = await call('ui_windows');
    return windows.length === 1 && windows;
  }, 'the settings window closing');
  assert.equal(left[0].id, main.id);
  assert.equal(zyv.exitCode, null);

  const again = await openSettings();
  assert.deepEqual(await call('ui_key', { keys: 'escape', window: again.id }), { handled: [true] });
  await waitFor(async () => (await call('ui_windows')).windows.length === 1, 'Escape closing it');
});
