// The whole headless road of an AI agent: the official MCP client SDK drives
// zyv-mcp, which drives zyv's real control socket with the real catalogue and
// player behind it (the test host, on memory audio). ZYV_MCP names the MCP
// server, ZYV_MCP_HOST the host, ZYV_MCP_SDK the SDK's folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { pathToFileURL } from 'node:url';

const program = process.env.ZYV_MCP;
const hostProgram = process.env.ZYV_MCP_HOST;
const sdk = process.env.ZYV_MCP_SDK;
const { Client } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/index.js')));
const { StdioClientTransport } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/stdio.js')));

// Track number, title, tone; all of one album by one artist.
const TRACKS = [
  [1, 'First Light', 330],
  [2, 'Second Wind', 440],
  [3, 'Third Rail', 550],
];
const ARTIST = 'Roadside Quartet';
const ALBUM = 'Main Road';
const SECONDS = 20;

let folder;
let home;
let music;
let staging;
let host;
let hostLog = '';
let socketPath;

function makeFlac(out, [number, title, hz]) {
  const made = spawnSync('ffmpeg', [
    '-nostdin', '-loglevel', 'error', '-y', '-f', 'lavfi', '-i', `sine=frequency=${hz}:duration=${SECONDS}`,
    '-ac', '2', '-metadata', `title=${title}`, '-metadata', `artist=${ARTIST}`, '-metadata', `album=${ALBUM}`,
    '-metadata', `track=${number}`, out,
  ], { timeout: 10000 });
  assert.equal(made.status, 0, `ffmpeg failed: ${made.stderr}`);
}

// Starts the host and resolves with the socket path it prints when it serves.
function startHost() {
  host = spawn(hostProgram, [home, music], { stdio: ['ignore', 'pipe', 'pipe'] });
  host.stderr.on('data', (d) => { hostLog += d; });
  // Never left running, whatever ends this process.
  process.once('exit', () => host.kill('SIGKILL'));
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`the host did not serve in time\n${hostLog}`)), 15000);
    const lines = readline.createInterface({ input: host.stdout });
    lines.once('line', (line) => { clearTimeout(timer); resolve(line.trim()); });
    host.once('exit', (code, signal) => {
      clearTimeout(timer);
      reject(new Error(`the host ended (${code ?? signal}) before serving\n${hostLog}`));
    });
  });
}

async function stopHost() {
  if (!host || host.exitCode !== null || host.signalCode !== null) return;
  const ended = new Promise((resolve) => host.once('exit', resolve));
  host.kill('SIGTERM');
  const timer = setTimeout(() => host.kill('SIGKILL'), 5000);
  await ended;
  clearTimeout(timer);
}

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zyv-mcp-road-'));
  home = path.join(folder, 'home');
  music = path.join(folder, 'music');
  staging = path.join(folder, 'staging');
  for (const dir of [home, music, staging]) fs.mkdirSync(dir);
  for (const track of TRACKS) makeFlac(path.join(staging, `${track[0]}.flac`), track);
  socketPath = await startHost();
});

after(async () => {
  await stopHost();
  if (folder && path.basename(folder).startsWith('zyv-mcp-road-')) fs.rmSync(folder, { recursive: true, force: true });
});

async function connect(args, env) {
  const transport = new StdioClientTransport({ command: program, args, ...(env ? { env } : {}) });
  const client = new Client({ name: 'zyv-main-road', version: '0.0.1' });
  await client.connect(transport);
  return client;
}

// One tool call that must succeed; its text result as sent.
async function callText(client, name, args = {}) {
  const result = await client.callTool({ name, arguments: args });
  const text = result.content?.[0]?.text;
  assert.notEqual(result.isError, true, `${name} ${JSON.stringify(args)} failed: ${text}\n${hostLog}`);
  return text;
}

// The same, parsed as JSON.
async function call(client, name, args = {}) {
  return JSON.parse(await callText(client, name, args));
}

// Calls the tool until `done` holds for its answer (or its error text), bounded in time.
async function until(client, name, args, done, what, limitMs = 15000) {
  const end = Date.now() + limitMs;
  let last;
  for (;;) {
    const result = await client.callTool({ name, arguments: args });
    const text = result.content?.[0]?.text;
    last = result.isError ? { error: text } : JSON.parse(text);
    if (done(last)) return last;
    if (Date.now() > end) assert.fail(`${what}: gave up on ${name}; last answer ${JSON.stringify(last)}\n${hostLog}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

test('rescan, search, queue, play and status through zyv-mcp', { timeout: 40000 }, async () => {
  const client = await connect(['--socket', socketPath]);
  try {
    const idle = await call(client, 'now_playing');
    assert.equal(idle.playing, false);
    assert.equal(idle.track, null);

    // The first load ends with the music folder still empty.
    const empty = await until(client, 'search_library', { query: 'roadside' }, (a) => !a.error, 'first load');
    assert.deepEqual(empty, { total: 0, tracks: [] });

    // Files that arrive later are found by a rescan (the folder is not watched).
    for (const [n] of TRACKS) fs.renameSync(path.join(staging, `${n}.flac`), path.join(music, `${n}.flac`));
    const rescan = await until(client, 'rescan_library', {},
      (a) => !(a.error && a.error.startsWith('the library is busy')), 'rescan');
    assert.deepEqual(rescan, { started: true });

    const found = await until(client, 'search_library', { query: 'roadside' }, (a) => a.total === 3, 'search');
    const hits = [...found.tracks].sort((x, y) => x.track_no - y.track_no);
    assert.deepEqual(hits.map((h) => [h.track_no, h.title, h.artist, h.album, h.source, h.path, h.key]),
      TRACKS.map(([n, title]) => {
        const file = path.join(music, `${n}.flac`);
        return [n, title, ARTIST, ALBUM, 'local', file, file];
      }));
    for (const h of hits) {
      assert.equal(h.codec.toLowerCase(), 'flac');
      assert.ok(Math.abs(h.duration_ms - SECONDS * 1000) < 100, `duration ${h.duration_ms}`);
    }
    // The limit bounds the hits, not the count; a field prefix narrows.
    assert.deepEqual(await call(client, 'search_library', { query: 'roadside', limit: 1 }).then(
      (a) => [a.total, a.tracks.length]), [3, 1]);
    const one = await call(client, 'search_library', { query: 'title:wind' });
    assert.deepEqual(one.tracks.map((t) => t.title), ['Second Wind']);

    // Queued at the end of an empty queue: nothing plays until asked.
    assert.deepEqual(await call(client, 'add_to_queue', { items: hits.map((h) => h.key), mode: 'end' }),
      { queued: 3 });
    const queued = await until(client, 'get_queue', {}, (a) => a.entries.length === 3, 'queue');
    assert.deepEqual(queued.entries.map((e) => e.path), hits.map((h) => h.path));
    assert.equal(typeof queued.queue_rev, 'number');
    assert.equal((await call(client, 'now_playing')).playing, false);

    // Each transport step answers the state it led to.
    const playing = await call(client, 'transport', { action: 'play' });
    assert.equal(playing.playing, true, JSON.stringify(playing));
    assert.equal(playing.track?.title, 'First Light');
    assert.equal(playing.note, undefined);
    assert.equal(playing.active, true);
    assert.equal(playing.live, false);
    assert.equal(playing.shift, null);
    assert.deepEqual([playing.track.path, playing.track.artist, playing.track.album, playing.track.track_no],
      [hits[0].path, ARTIST, ALBUM, 1]);
    assert.ok(Math.abs(playing.duration_secs - SECONDS) < 0.1, `duration ${playing.duration_secs}`);
    // Seconds and the volume keep their fraction part on the way through.
    assert.match(await callText(client, 'now_playing'), /\n  "duration_secs": 20\.0,\n  "volume": 1\.0,\n/);
    // The clock moves while it plays.
    const later = await until(client, 'now_playing', {},
      (a) => a.position_secs > playing.position_secs + 0.2, 'clock');
    assert.equal(later.track.title, 'First Light');

    const paused = await call(client, 'transport', { action: 'pause' });
    assert.equal(paused.playing, false);
    assert.equal(paused.track.title, 'First Light');
    const held = await call(client, 'now_playing');
    await new Promise((r) => setTimeout(r, 300));
    assert.equal((await call(client, 'now_playing')).position_secs, held.position_secs);

    assert.equal((await call(client, 'transport', { action: 'next' })).track?.title, 'Second Wind');
    const second = await call(client, 'transport', { action: 'toggle' });
    assert.equal(second.playing, true);
    assert.equal(second.track.title, 'Second Wind');

    // A section of the playing track, set and cleared through ab_repeat.
    // The engine takes the section on; the player's state shows it once it
    // has, starting where the engine's seek to A landed (at or just before it).
    const section = await call(client, 'ab_repeat', { action: 'set', a: 3, b: 1 });
    assert.equal(section.track.title, 'Second Wind');
    assert.ok(section.ab?.b === 3 && section.ab.a <= 1 && section.ab.a > 0.5, JSON.stringify(section.ab));
    assert.equal((await call(client, 'ab_repeat', { action: 'clear' })).ab, null);
    // A refused section says what is wrong with it and sets nothing.
    for (const [a, b, text] of [
      [-5, 3, "a section's positions are seconds into the track: 0 or more (-32000)"],
      [3, -0.5, "a section's positions are seconds into the track: 0 or more (-32000)"],
      [1, 1.1, 'a section needs two positions in seconds at least 0.25 apart (-32000)'],
    ]) {
      const refusedAb = await client.callTool({ name: 'ab_repeat', arguments: { action: 'set', a, b } });
      assert.deepEqual([refusedAb.isError, refusedAb.content[0].text], [true, text], `a ${a}, b ${b}`);
    }
    assert.equal((await call(client, 'now_playing')).ab, null);
    // The three-press cycle: A, then B a moment later, which loops at once.
    const marked = await call(client, 'ab_repeat', { action: 'mark' });
    assert.deepEqual(Object.keys(marked.ab ?? {}), ['a']);
    await until(client, 'now_playing', {}, (a) => a.position_secs > marked.ab.a + 0.5, 'the clock past A');
    const looping = await call(client, 'ab_repeat', { action: 'mark' });
    assert.ok(looping.ab?.b > looping.ab?.a, JSON.stringify(looping.ab));
    assert.equal((await call(client, 'ab_repeat', { action: 'mark' })).ab, null);

    const list = await call(client, 'get_queue');
    assert.equal(list.cursor, 1);
    assert.deepEqual(list.entries.map((e) => e.current), [false, true, false]);
    assert.equal(list.entries[1].path, hits[1].path);
    assert.equal(new Set(list.entries.map((e) => e.id)).size, 3);

    // The app's own refusal comes back as the tool's error, and queues nothing.
    const refused = await client.callTool({ name: 'add_to_queue', arguments: { items: [hits[2].key], mode: 'later' } });
    assert.equal(refused.isError, true);
    assert.equal(refused.content[0].text, 'invalid params: unknown mode "later": end, next, or now (-32602)');
    assert.equal((await call(client, 'get_queue')).entries.length, 3);

    // A folder stands for its audio files in path order; next puts them right
    // after the playing track.
    assert.deepEqual(await call(client, 'add_to_queue', { items: [music], mode: 'next' }), { queued: 3 });
    const spliced = await until(client, 'get_queue', {}, (a) => a.entries.length === 6, 'queue next');
    const [p1, p2, p3] = hits.map((h) => h.path);
    assert.deepEqual(spliced.entries.map((e) => e.path), [p1, p2, p1, p2, p3, p3]);
    assert.equal(spliced.cursor, 1);

    const stopped = await call(client, 'transport', { action: 'stop' });
    assert.equal(stopped.active, false);
    assert.equal(stopped.playing, false);
    assert.equal(stopped.track, null);
    // The queue and its cursor stay: play starts the track at the cursor again.
    const kept = await call(client, 'get_queue');
    assert.deepEqual(kept.entries.map((e) => e.path), [p1, p2, p1, p2, p3, p3]);
    assert.equal(kept.cursor, 1);
    const again = await call(client, 'transport', { action: 'play' });
    assert.equal(again.playing, true);
    assert.equal(again.track?.path, p2);
    assert.equal((await call(client, 'transport', { action: 'stop' })).active, false);
  } finally {
    await client.close();
  }
});

// The order an agent asks for, with the engine starting anew after a stop:
// ends in a row, and an end behind what now queued.
test('queue order holds for ends in a row and an end after now', { timeout: 20000 }, async () => {
  const client = await connect(['--socket', socketPath]);
  try {
    const found = await call(client, 'search_library', { query: 'roadside' });
    const [p1, p2, p3] = [...found.tracks].sort((x, y) => x.track_no - y.track_no).map((t) => t.path);
    await call(client, 'transport', { action: 'stop' });
    const before = await call(client, 'get_queue');
    for (const item of [p3, p1, p2]) assert.deepEqual(await call(client, 'add_to_queue', { items: [item] }), { queued: 1 });
    const after = await call(client, 'get_queue');
    // Behind the cursor's run of queued entries, in the order they were asked.
    let run = before.cursor ?? -1;
    while (before.entries[run + 1]?.explicit) run += 1;
    const paths = before.entries.map((e) => e.path);
    assert.deepEqual(after.entries.map((e) => e.path), [...paths.slice(0, run + 1), p3, p1, p2, ...paths.slice(run + 1)]);

    await call(client, 'add_to_queue', { items: [p1, p2], mode: 'now' });
    await until(client, 'now_playing', {}, (a) => a.playing && a.track?.path === p1, 'now');
    const known = new Set((await call(client, 'get_queue')).entries.map((e) => e.id));
    await call(client, 'add_to_queue', { items: [p3], mode: 'end' });
    const last = await call(client, 'get_queue');
    const at = last.entries.findIndex((e) => !known.has(e.id));
    const nowFirst = last.entries.findIndex((e) => e.current);
    assert.equal(last.entries[nowFirst].path, p1);
    assert.equal(last.entries[nowFirst + 1].path, p2);
    assert.ok(at > nowFirst + 1, `the end landed at ${at}, inside what now queued`);
    assert.ok(last.entries.slice(nowFirst + 1, at).every((e) => e.explicit));
    await call(client, 'transport', { action: 'stop' });
  } finally {
    await client.close();
  }
});

// A stop keeps the queue and its cursor; the next edit starts a new engine on
// them, and that engine publishes its queue before it has opened the entry
// at the cursor. An edit read in that moment must still go around the
// stopped entry: a race, so it is tried many times.
test('after a stop, next and now land right behind the stopped entry', { timeout: 60000 }, async () => {
  const client = await connect(['--socket', socketPath]);
  try {
    const found = await call(client, 'search_library', { query: 'roadside' });
    const [p1, p2, p3] = [...found.tracks].sort((x, y) => x.track_no - y.track_no).map((t) => t.path);
    const batch = [p3, p1, p3];
    for (const mode of ['next', 'now']) {
      for (let round = 0; round < 15; round += 1) {
        await call(client, 'add_to_queue', { items: [p1, p2], mode: 'now' });
        await until(client, 'now_playing', {}, (a) => a.playing && a.track?.path === p1, 'now');
        assert.equal((await call(client, 'transport', { action: 'next' })).track?.path, p2);
        await call(client, 'transport', { action: 'stop' });
        const before = await call(client, 'get_queue');
        const at = before.cursor;
        assert.equal(before.entries[at].path, p2);
        await call(client, 'add_to_queue', { items: batch, mode });
        const after = await call(client, 'get_queue');
        const paths = after.entries.map((e) => e.path);
        const was = before.entries.map((e) => e.path);
        const names = (list) => list.map((p) => path.basename(p, '.flac')).join(' ');
        const what = `${mode}, round ${round}: cursor ${at} of [${names(was)}] became [${names(paths)}]`;
        // The stopped entry stays where it was, once, with the batch right behind it.
        assert.deepEqual(paths, [...was.slice(0, at + 1), ...batch, ...was.slice(at + 1)], what);
        if (mode === 'now') {
          const playing = await until(client, 'now_playing', {}, (a) => a.playing, 'the batch playing');
          assert.equal(playing.track.path, batch[0], what);
          assert.equal((await call(client, 'get_queue')).cursor, at + 1, what);
        }
      }
    }
    await call(client, 'transport', { action: 'stop' });
  } finally {
    await client.close();
  }
});

// What a JavaScript client sends as it stands: half a surrogate pair in a
// text, and an argument too long for one line of the control socket.
test('odd arguments get their answers', { timeout: 20000 }, async () => {
  const client = await connect(['--socket', socketPath]);
  try {
    const half = await client.callTool({ name: 'search_library', arguments: { query: 'a\ud800b' } }, undefined,
      { timeout: 5000 });
    assert.notEqual(half.isError, true, half.content?.[0]?.text);
    assert.equal(JSON.parse(half.content[0].text).total, 0);
    const long = await client.callTool({ name: 'search_library', arguments: { query: 'x'.repeat(1_200_000) } },
      undefined, { timeout: 10000 });
    assert.equal(long.isError, true);
    assert.equal(long.content[0].text, 'invalid request: frame too long (-32600)');
    // The next call finds zyv again.
    assert.equal(typeof (await call(client, 'now_playing')).volume, 'number');
  } finally {
    await client.close();
  }
});

// An MCP host starts its servers with the SDK's default environment: HOME,
// LOGNAME, PATH, SHELL, TERM and USER, no XDG_RUNTIME_DIR. The configuration
// the MCP page copies must work pasted into it as it stands, for a zyv in the
// default data folder of that home.
function hostEnvironment() {
  const env = { HOME: home };
  for (const key of ['LOGNAME', 'PATH', 'SHELL', 'TERM', 'USER']) if (process.env[key]) env[key] = process.env[key];
  return env;
}

test('the copied client configuration connects from a host with the default environment', { timeout: 10000 },
  async () => {
    const config = JSON.parse(fs.readFileSync(path.join(home, 'mcp-client-config.json'), 'utf8'));
    const entry = config.mcpServers.zyv;
    // From a build folder as installed, zyv-mcp sits beside zyv.
    assert.equal(entry.command, path.join(path.dirname(process.env.ZYV_PROGRAM), 'zyv-mcp'));
    assert.ok(fs.existsSync(entry.command), `${entry.command} is missing`);
    // The default data folder needs no arguments: zyv-mcp finds its socket.
    assert.equal(entry.args, undefined);
    const transport = new StdioClientTransport({ command: entry.command, args: [], env: hostEnvironment() });
    const client = new Client({ name: 'zyv-pasted-config', version: '0.0.1' });
    await client.connect(transport);
    try {
      const status = await call(client, 'now_playing');
      assert.equal(typeof status.volume, 'number');
    } finally {
      await client.close();
    }
  });

test('zyv-mcp finds the socket from the data folder as zyv names it', { timeout: 10000 }, async () => {
  // Another home: only the folder named leads to zyv.
  const env = { ...hostEnvironment(), HOME: path.join(folder, 'elsewhere') };
  const client = await connect(['--data-dir', path.join(home, '.local', 'share', 'zyv')], env);
  try {
    const status = await call(client, 'now_playing');
    assert.equal(typeof status.volume, 'number');
  } finally {
    await client.close();
  }
});

test('a switch turned off in zyv refuses the next tool call', { timeout: 10000 }, async () => {
  const client = await connect(['--socket', socketPath]);
  const settingsFile = path.join(home, '.local', 'share', 'zyv', 'settings.json');
  const original = fs.readFileSync(settingsFile, 'utf8');
  try {
    assert.equal(typeof (await call(client, 'now_playing')).volume, 'number');
    const settings = JSON.parse(original);
    assert.equal(settings.mcp_enabled, true);
    fs.writeFileSync(settingsFile, JSON.stringify({ ...settings, mcp_enabled: false }));
    const refused = await client.callTool({ name: 'now_playing', arguments: {} });
    assert.equal(refused.isError, true);
    assert.equal(refused.content[0].text, 'The MCP server is switched off in zyv. Turn on "Enable MCP Server" on '
      + 'the Settings > MCP page to let clients in.');
  } finally {
    fs.writeFileSync(settingsFile, original);
    await client.close();
  }
});
