// Plugins end to end: zyv's real plugin service on a headless host (the
// test host, on memory audio) runs the Node fixture plugin, approved for its
// folder digest. First a raw control-socket client lists, browses, searches
// and runs actions, queues a plugin track by its library key and plays it;
// then the official MCP client SDK reaches the same plugin through zyv-mcp.
// ZYV_MCP names the MCP server, ZYV_MCP_HOST the host, ZYV_MCP_SDK the SDK's
// folder and ZYV_PLUGIN the fixture plugin's folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { pathToFileURL } from 'node:url';

const program = process.env.ZYV_MCP;
const hostProgram = process.env.ZYV_MCP_HOST;
const sdk = process.env.ZYV_MCP_SDK;
const plugin = process.env.ZYV_PLUGIN;
const { Client } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/index.js')));
const { StdioClientTransport } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/stdio.js')));

const SOURCE = 'plugin:shelf-node';
let folder;
let host;
let hostLog = '';
let socketPath;
// The plugin's counting job runs until this file exists.
let release;

function startHost(home, music) {
  host = spawn(hostProgram, [home, music, plugin, 'shelf'], {
    stdio: ['ignore', 'pipe', 'pipe'],
    env: { ...process.env, ZYV_SHELF_RELEASE: release },
  });
  host.stderr.on('data', (d) => { hostLog += d; });
  process.once('exit', () => host.kill('SIGKILL'));
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`the host did not serve in time\n${hostLog}`)), 15000);
    readline.createInterface({ input: host.stdout }).once('line', (line) => { clearTimeout(timer); resolve(line.trim()); });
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

// A line-based JSON-RPC client of the control socket, after its hello.
async function socketClient() {
  const socket = net.connect(socketPath);
  await new Promise((resolve, reject) => { socket.once('connect', resolve); socket.once('error', reject); });
  const waiting = new Map();
  let next = 1;
  readline.createInterface({ input: socket }).on('line', (line) => {
    const answer = JSON.parse(line);
    waiting.get(answer.id)?.(answer);
    waiting.delete(answer.id);
  });
  const rpc = (method, params) => new Promise((resolve) => {
    const id = next++;
    waiting.set(id, resolve);
    socket.write(JSON.stringify({ jsonrpc: '2.0', id, method, ...(params === undefined ? {} : { params }) }) + '\n');
  });
  const hello = await rpc('hello', { protocol: 1 });
  assert.equal(hello.result.name, 'zyv');
  return { rpc, close: () => socket.end() };
}

// Asks until `done` holds for the answer, bounded in time.
async function until(ask, done, what, limitMs = 15000) {
  const end = Date.now() + limitMs;
  for (;;) {
    const last = await ask();
    if (done(last)) return last;
    if (Date.now() > end) assert.fail(`${what}: gave up; last answer ${JSON.stringify(last)}\n${hostLog}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zyv-plugin-road-'));
  const home = path.join(folder, 'home');
  const music = path.join(folder, 'music');
  for (const dir of [home, music]) fs.mkdirSync(dir);
  release = path.join(folder, 'count-release');
  socketPath = await startHost(home, music);
});

after(async () => {
  await stopHost();
  if (folder && path.basename(folder).startsWith('zyv-plugin-road-')) fs.rmSync(folder, { recursive: true, force: true });
});

test('the control socket lists, browses, searches, runs actions and plays a plugin track', { timeout: 40000 }, async () => {
  const { rpc, close } = await socketClient();
  try {
    // The plugins folder is scanned off the UI thread after the socket opens.
    const listed = await until(() => rpc('plugins.list'), (a) => a.result?.plugins?.length > 0, 'plugins listed');
    assert.deepEqual(listed.result, {
      enabled: true,
      plugins: [{
        source: SOURCE,
        label: 'Node Shelf',
        actions: [
          { id: 'shout', label: 'Shout', on: ['track'], params: { properties: { loud: { type: 'boolean' } } }, when: '' },
          { id: 'count', label: 'Count', on: ['source'], params: null, when: '' },
        ],
      }],
    });

    // The kept collection is synced into the library after the plugin
    // loads: its tracks then carry the key queue.add takes.
    const page = await until(() => rpc('plugins.browse', { source: 'shelf-node' }),
      (a) => a.result?.entries?.[1]?.library_key, 'library key');
    const entries = page.result.entries;
    assert.deepEqual(entries.map((e) => [e.type, e.key ?? e.title]),
      [['section', 'Songs'], ['track', 'song-1'], ['track', 'song-2']]);
    assert.equal(entries[1].library_key, `${SOURCE}|song-1`);
    assert.deepEqual([entries[1].title, entries[1].artist, entries[1].duration_ms, entries[1].flags, entries[1].values],
      ['Morning Tone', 'Node Band', 2000, [], {}]);
    assert.equal(page.result.cursor, null);

    const found = await rpc('plugins.search', { source: SOURCE, query: 'title:morning' });
    assert.deepEqual(found.result.entries.map((e) => e.key), ['song-1']);
    // The plugin's own search is plain text; the title term is checked here.
    const unmatched = await rpc('plugins.search', { source: SOURCE, query: 'tone title:noon' });
    assert.deepEqual(unmatched.result.entries, []);

    const shout = await rpc('plugins.action', { source: SOURCE, action: 'shout', items: ['song-1'] });
    assert.deepEqual(shout.result, { done: true, message: 'shouted at song-1', link: null, reveal: null });
    const refused = await rpc('plugins.action', { source: SOURCE, action: 'shout', items: ['song-1'], params: { loud: 1 } });
    assert.deepEqual(refused.error, { code: -32602, message: 'invalid params: loud doesn\'t fit its schema: {"type":"boolean"}' });
    assert.equal((await rpc('plugins.browse', { source: 'nothing' })).error.message,
      "there's no plugin plugin:nothing in the plugins folder");

    const counting = await rpc('plugins.action', { source: SOURCE, action: 'count' });
    assert.equal(counting.result.done, false);
    assert.equal(counting.result.message, 'counting');
    const job = counting.result.job;
    assert.equal(job, 1, 'the first job of the process is number 1');
    const tasks = await rpc('tasks.status');
    assert.deepEqual(tasks.result.plugin_jobs.map((j) => [j.job, j.plugin, j.action]), [[job, 'Node Shelf', 'Count']]);
    fs.writeFileSync(release, '');
    await until(() => rpc('tasks.status'), (a) => a.result.plugin_jobs.length === 0, 'job end');

    assert.deepEqual((await rpc('queue.add', { paths: [entries[1].library_key], mode: 'end' })).result, { queued: 1 });
    await rpc('transport.play');
    const playing = await until(() => rpc('transport.status'),
      (a) => a.result?.playing && a.result.track?.title === 'Morning Tone', 'play');
    assert.equal(playing.result.track.path, 'song-1');
    assert.ok(Math.abs(playing.result.duration_secs - 2) < 0.1, `duration ${playing.result.duration_secs}`);
    await rpc('transport.stop');
  } finally {
    close();
  }
});

test('an MCP client reaches the plugin through zyv-mcp', { timeout: 40000 }, async () => {
  const transport = new StdioClientTransport({ command: program, args: ['--socket', socketPath] });
  const client = new Client({ name: 'zyv-plugin-road', version: '0.0.1' });
  await client.connect(transport);
  const call = async (name, args = {}) => {
    const result = await client.callTool({ name, arguments: args });
    const text = result.content?.[0]?.text;
    assert.notEqual(result.isError, true, `${name} ${JSON.stringify(args)} failed: ${text}\n${hostLog}`);
    return JSON.parse(text);
  };
  try {
    const plugins = await call('plugins');
    assert.deepEqual(plugins.plugins.map((p) => [p.source, p.label, p.actions.map((a) => a.id)]),
      [[SOURCE, 'Node Shelf', ['shout', 'count']]]);
    const page = await call('plugin_browse', { source: SOURCE });
    assert.deepEqual(page.entries.map((e) => e.key ?? e.title), ['Songs', 'song-1', 'song-2']);
    const found = await call('plugin_search', { source: 'shelf-node', query: 'evening' });
    assert.deepEqual(found.entries.map((e) => e.title), ['Evening Tone']);
    const acted = await call('plugin_action', { source: SOURCE, action: 'shout', items: ['song-2'] });
    assert.equal(acted.message, 'shouted at song-2');
    const job = await call('plugin_action', { source: SOURCE, action: 'count' });
    assert.equal(job.job, 2, 'numbered on from the raw client\'s job');
    // The schema a client checks its arguments against takes that number.
    const { tools } = await client.listTools();
    assert.deepEqual(tools.find((t) => t.name === 'stop_task').inputSchema.properties.job,
      { type: 'integer', minimum: 1 });
    // A job that is no job number is told both forms a stop takes.
    const usage = 'invalid params: stop takes {"job": <number>} for a plugin job, or {"pass": "acoustic" | '
      + '"replaygain" | "tempo" | "sortnames" | "romanize"} (-32602)';
    for (const [args, text] of [
      [{}, usage], [{ job: -1 }, usage], [{ job: '1' }, usage], [{ job: 1.5 }, usage], [{ job: null }, usage],
      [{ job: 99 }, 'no plugin job 99 is running (-32000)'],
      [{ pass: 'later' }, 'invalid params: takes {"pass": "acoustic" | "replaygain" | "tempo" | "sortnames" | '
        + '"romanize"} (-32602)'],
    ]) {
      const stopped = await client.callTool({ name: 'stop_task', arguments: args });
      assert.deepEqual([stopped.isError, stopped.content[0].text], [true, text], JSON.stringify(args));
    }
  } finally {
    await client.close();
  }
});
