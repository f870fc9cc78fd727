// The player behind zyv-mcp playing through a real device at its own pace: a
// PulseAudio server of the test's own with a null sink, reached through ALSA's
// pulse plugin. The server starts a stream again slowly after a pause, which a
// memory output never does. ZYV_MCP names the MCP server, ZYV_MCP_HOST the
// host, ZYV_MCP_SDK the SDK's folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { pathToFileURL } from 'node:url';

const program = process.env.ZYV_MCP;
const hostProgram = process.env.ZYV_MCP_HOST;
const sdk = process.env.ZYV_MCP_SDK;
const { Client } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/index.js')));
const { StdioClientTransport } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/stdio.js')));

let folder;
let pulse;
let host;
let hostLog = '';
let socketPath;
const children = [];
process.once('exit', () => { for (const child of children) child.kill('SIGKILL'); });

function answers(socket) {
  return new Promise((resolve) => {
    const s = net.createConnection(socket);
    s.once('connect', () => { s.end(); resolve(true); });
    s.once('error', () => resolve(false));
  });
}

// Resolves with the pulse server's address once it takes connections.
async function startPulse() {
  const run = path.join(folder, 'pulse-run');
  fs.mkdirSync(run, { mode: 0o700 });
  const socket = path.join(run, 'native');
  pulse = spawn('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--disallow-exit',
    '--use-pid-file=no', '-L', 'module-null-sink', '-L', `module-native-protocol-unix socket=${socket}`], {
    stdio: 'ignore', env: { ...process.env, HOME: path.join(folder, 'pulse-home'), XDG_RUNTIME_DIR: run },
  });
  children.push(pulse);
  let ended = null;
  pulse.once('error', (e) => { ended = e.message; });
  pulse.once('exit', (code, signal) => { ended = `ended (${code ?? signal})`; });
  const end = Date.now() + 20000;
  while (!(await answers(socket))) {
    assert.equal(ended, null, `pulseaudio could not be started: ${ended}; scripts/setup installs it`);
    assert.ok(Date.now() < end, 'pulseaudio did not listen in time');
    await new Promise((r) => setTimeout(r, 50));
  }
  return `unix:${socket}`;
}

function startHost(home, music, server) {
  host = spawn(hostProgram, [home, music], {
    stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, ZYV_HOST_OUTPUT: 'pulse', PULSE_SERVER: server },
  });
  children.push(host);
  host.stderr.on('data', (d) => { hostLog += d; });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`the host did not serve in time\n${hostLog}`)), 15000);
    readline.createInterface({ input: host.stdout }).once('line', (line) => { clearTimeout(timer); resolve(line.trim()); });
    host.once('exit', (code, signal) => {
      clearTimeout(timer);
      reject(new Error(`the host ended (${code ?? signal}) before serving\n${hostLog}`));
    });
  });
}

async function stop(child) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  const timer = setTimeout(() => child.kill('SIGKILL'), 5000);
  await ended;
  clearTimeout(timer);
}

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zyv-mcp-sound-'));
  const home = path.join(folder, 'home');
  const music = path.join(folder, 'music');
  for (const dir of [home, music]) fs.mkdirSync(dir);
  for (const n of [1, 2, 3]) {
    const made = spawnSync('ffmpeg', ['-nostdin', '-loglevel', 'error', '-y', '-f', 'lavfi', '-i',
      `sine=frequency=${220 * n}:duration=60`, '-ac', '2', '-metadata', `title=Tone ${n}`, '-metadata', 'artist=Sound Road',
      path.join(music, `${n}.flac`)], { timeout: 20000 });
    assert.equal(made.status, 0, `ffmpeg failed: ${made.stderr}`);
  }
  socketPath = await startHost(home, music, await startPulse());
});

after(async () => {
  await stop(host);
  await stop(pulse);
  if (folder && path.basename(folder).startsWith('zyv-mcp-sound-')) fs.rmSync(folder, { recursive: true, force: true });
});

async function call(client, name, args = {}) {
  const result = await client.callTool({ name, arguments: args });
  const text = result.content?.[0]?.text;
  assert.notEqual(result.isError, true, `${name} ${JSON.stringify(args)} failed: ${text}\n${hostLog}`);
  return JSON.parse(text);
}

async function until(client, name, args, done, what) {
  const end = Date.now() + 15000;
  for (;;) {
    const result = await client.callTool({ name, arguments: args });
    const answer = result.isError ? { error: result.content?.[0]?.text } : JSON.parse(result.content[0].text);
    if (done(answer)) return answer;
    assert.ok(Date.now() < end, `${what}: last answer ${JSON.stringify(answer)}\n${hostLog}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The device stops while a track is paused and starts again with the play;
// a step sent in the moments after must still be carried out before its
// answer, which names the track it went to.
test('next right after a paused track plays again answers with the next track', { timeout: 60000 }, async () => {
  const client = new Client({ name: 'zyv-sound-road', version: '0.0.1' });
  await client.connect(new StdioClientTransport({ command: program, args: ['--socket', socketPath] }));
  try {
    // The first load finds the library empty; a rescan reads the folder.
    await until(client, 'rescan_library', {}, (a) => !(a.error && a.error.startsWith('the library is busy')), 'rescan');
    const found = await until(client, 'search_library', { query: 'sound road' }, (a) => a.total === 3, 'the library');
    const keys = found.tracks.map((t) => t.key);
    const delays = [100, 300, 600, 1000, 100, 300, 600, 1000];
    await call(client, 'add_to_queue', { items: Array.from({ length: delays.length + 2 }, (_, i) => keys[i % 3]), mode: 'now' });
    await until(client, 'now_playing', {}, (a) => a.playing && a.position_secs > 0.2, 'playing');
    for (const delay of delays) {
      assert.equal((await call(client, 'transport', { action: 'pause' })).playing, false);
      // Long enough for the device to have played out what it held and stopped.
      await sleep(300);
      assert.equal((await call(client, 'transport', { action: 'play' })).playing, true);
      await sleep(delay);
      const queue = await call(client, 'get_queue');
      const next = queue.entries[queue.cursor + 1];
      const stepped = await call(client, 'transport', { action: 'next' });
      assert.equal(stepped.note, undefined, `${delay} ms after the play: ${JSON.stringify(stepped)}`);
      assert.equal(stepped.track?.path, next.path, `${delay} ms after the play`);
      assert.equal((await call(client, 'get_queue')).cursor, queue.cursor + 1);
    }
    await call(client, 'transport', { action: 'stop' });
  } finally {
    await client.close();
  }
});

// A step sent straight after a batch was played, before the engine has opened
// the batch's first track, goes from that track: its answer names the second,
// never the first on its way past. From a stopped player and from a playing one.
test('next straight after playing a batch answers with the batch\'s second track', { timeout: 60000 }, async () => {
  const client = new Client({ name: 'zyv-sound-road', version: '0.0.1' });
  await client.connect(new StdioClientTransport({ command: program, args: ['--socket', socketPath] }));
  try {
    await until(client, 'rescan_library', {}, (a) => !(a.error && a.error.startsWith('the library is busy')), 'rescan');
    const found = await until(client, 'search_library', { query: 'sound road' }, (a) => a.total === 3, 'the library');
    const [first, second, third] = found.tracks;
    for (const from of ['stopped', 'playing', 'stopped', 'playing', 'stopped', 'playing', 'stopped', 'playing']) {
      if (from === 'stopped') {
        await call(client, 'transport', { action: 'stop' });
      } else {
        await call(client, 'add_to_queue', { items: [third.key], mode: 'now' });
        await until(client, 'now_playing', {}, (a) => a.playing && a.track?.path === third.path, 'the third playing');
      }
      await call(client, 'add_to_queue', { items: [first.key, second.key], mode: 'now' });
      const stepped = await call(client, 'transport', { action: 'next' });
      assert.equal(stepped.note, undefined, `from ${from}: ${JSON.stringify(stepped)}`);
      assert.equal(stepped.track?.path, second.path, `from ${from}: ${JSON.stringify(stepped)}`);
      const queue = await call(client, 'get_queue');
      assert.equal(queue.entries[queue.cursor].path, second.path, `from ${from}`);
    }
    // The same after an edit of a stopped queue, which starts the engine paused
    // on the stopped entry: the step goes past it to what was queued next.
    for (let i = 0; i < 4; ++i) {
      await call(client, 'transport', { action: 'stop' });
      await call(client, 'add_to_queue', { items: [third.key], mode: 'next' });
      const stepped = await call(client, 'transport', { action: 'next' });
      assert.equal(stepped.note, undefined, `after an edit: ${JSON.stringify(stepped)}`);
      assert.equal(stepped.track?.path, third.path, `after an edit: ${JSON.stringify(stepped)}`);
    }
    await call(client, 'transport', { action: 'stop' });
  } finally {
    await client.close();
  }
});
