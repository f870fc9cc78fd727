// The Client Config that Settings > MCP copies, pasted as it is into a host
// that starts zyv-mcp as hosts do (the SDK's default environment: HOME,
// LOGNAME, PATH, SHELL, TERM and USER), for each place zyv may listen and each
// way it may be laid out: the desktop's /run/user/<uid>, a runtime folder of
// another name, an installed zyv-mcp and a portable folder. The host with no
// runtime folder, from the build folder, is the main road's. ZYV_MCP names the
// MCP server, ZYV_MCP_HOST the host, ZYV_MCP_SDK the SDK's folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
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

let folder;
const hosts = [];
process.once('exit', () => { for (const h of hosts) h.kill('SIGKILL'); });

before(() => { folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zyv-mcp-config-')); });
after(async () => {
  for (const h of hosts) await stop(h);
  if (folder && path.basename(folder).startsWith('zyv-mcp-config-')) fs.rmSync(folder, { recursive: true, force: true });
});

// Starts a host (`executable`, the real one unless a copy) in a home of its
// own; resolves with it, its socket and the configuration it copied.
function startHost(name, { executable = hostProgram, runtime, zyv }) {
  const home = path.join(folder, name, 'home');
  const music = path.join(folder, name, 'music');
  for (const dir of [home, music]) fs.mkdirSync(dir, { recursive: true });
  const env = { ...process.env, ZYV_PROGRAM: zyv };
  delete env.ZYV_HOST_RUNTIME_DIR;
  if (runtime) env.ZYV_HOST_RUNTIME_DIR = runtime;
  const host = spawn(executable, [home, music], { stdio: ['ignore', 'pipe', 'pipe'], env });
  hosts.push(host);
  let log = '';
  host.stderr.on('data', (d) => { log += d; });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`the host did not serve in time\n${log}`)), 15000);
    readline.createInterface({ input: host.stdout }).once('line', (line) => {
      clearTimeout(timer);
      const config = JSON.parse(fs.readFileSync(path.join(home, 'mcp-client-config.json'), 'utf8'));
      resolve({ host, home, socket: line.trim(), entry: config.mcpServers.zyv });
    });
    host.once('exit', (code, signal) => {
      clearTimeout(timer);
      reject(new Error(`the host ended (${code ?? signal}) before serving\n${log}`));
    });
  });
}

async function stop(host) {
  if (host.exitCode !== null || host.signalCode !== null) return;
  const ended = new Promise((resolve) => host.once('exit', resolve));
  host.kill('SIGTERM');
  const timer = setTimeout(() => host.kill('SIGKILL'), 5000);
  await ended;
  clearTimeout(timer);
}

// A host's environment for its servers, the user's HOME among it.
function hostEnvironment(home) {
  const env = { HOME: home };
  for (const key of ['LOGNAME', 'PATH', 'SHELL', 'TERM', 'USER']) if (process.env[key]) env[key] = process.env[key];
  return env;
}

// The entry pasted into a host; one tool call through it.
async function callAsPasted(entry, home, name = 'now_playing') {
  const client = new Client({ name: 'zyv-pasted-config', version: '0.0.1' });
  await client.connect(new StdioClientTransport({ command: entry.command, args: entry.args ?? [], env: hostEnvironment(home) }));
  try {
    return await client.callTool({ name, arguments: {} });
  } finally {
    await client.close();
  }
}

async function connectsAsPasted(entry, home) {
  const result = await callAsPasted(entry, home);
  assert.notEqual(result.isError, true, result.content?.[0]?.text);
  assert.equal(typeof JSON.parse(result.content[0].text).volume, 'number');
}

// The user's /run/user/<uid>, made for the test (mode 0700) when there is
// none; null when one is there that is not private to the user.
function userRuntime() {
  const dir = `/run/user/${process.getuid()}`;
  try {
    const st = fs.lstatSync(dir);
    return st.isDirectory() && st.uid === process.getuid() && (st.mode & 0o7777) === 0o700 ? { dir, made: false } : null;
  } catch {
    if (!fs.existsSync('/run/user')) return null;
    fs.mkdirSync(dir, { mode: 0o700 });
    fs.chmodSync(dir, 0o700);
    return { dir, made: true };
  }
}

test('in the desktop\'s /run/user/<uid> the config needs no arguments', { timeout: 30000 }, async (t) => {
  const runtime = userRuntime();
  if (!runtime) return t.skip('/run/user/<uid> is there but not private to this user');
  try {
    const { host, home, socket, entry } = await startHost('desktop', { runtime: runtime.dir, zyv: process.env.ZYV_PROGRAM });
    assert.equal(path.dirname(socket), runtime.dir);
    assert.equal(entry.command, program);
    assert.equal(entry.args, undefined);
    await connectsAsPasted(entry, home);
    // With zyv gone, the answer says every place zyv-mcp looked.
    await stop(host);
    const inData = path.join(home, '.local', 'share', 'zyv', path.basename(socket));
    const missing = await callAsPasted(entry, home);
    assert.equal(missing.isError, true);
    assert.equal(missing.content[0].text, `no zyv listening at ${socket}: No such file or directory (os error 2); `
      + `no zyv listening at ${inData}: No such file or directory (os error 2). Is zyv running, and on this data `
      + 'directory?');
  } finally {
    if (runtime.made) {
      for (const f of fs.readdirSync(runtime.dir)) if (f.startsWith('zyv-')) fs.rmSync(path.join(runtime.dir, f));
      fs.rmdirSync(runtime.dir);
    }
  }
});

test('in a runtime folder of another name the config names the socket', { timeout: 30000 }, async () => {
  const runtime = path.join(folder, 'session-run');
  fs.mkdirSync(runtime, { mode: 0o700 });
  const { home, socket, entry } = await startHost('session', { runtime, zyv: process.env.ZYV_PROGRAM });
  assert.equal(path.dirname(socket), runtime);
  assert.deepEqual(entry.args, ['--socket', socket]);
  await connectsAsPasted(entry, home);
});

test('an installed zyv-mcp beside an installed zyv connects as pasted', { timeout: 30000 }, async () => {
  const bin = path.join(folder, 'prefix', 'bin');
  fs.mkdirSync(bin, { recursive: true });
  fs.copyFileSync(program, path.join(bin, 'zyv-mcp'));
  fs.chmodSync(path.join(bin, 'zyv-mcp'), 0o755);
  const { home, entry } = await startHost('installed', { zyv: path.join(bin, 'zyv') });
  assert.equal(entry.command, path.join(bin, 'zyv-mcp'));
  assert.equal(entry.args, undefined);
  await connectsAsPasted(entry, home);
});

test('a portable folder\'s config names its data folder and connects as pasted', { timeout: 30000 }, async () => {
  const stick = path.join(folder, 'stick');
  fs.mkdirSync(stick);
  fs.writeFileSync(path.join(stick, 'portable'), '');
  const executable = path.join(stick, 'zyv_mcp_host');
  try { fs.linkSync(hostProgram, executable); } catch { fs.copyFileSync(hostProgram, executable); }
  fs.copyFileSync(program, path.join(stick, 'zyv-mcp'));
  fs.chmodSync(path.join(stick, 'zyv-mcp'), 0o755);
  const { home, socket, entry } = await startHost('portable', { executable, zyv: path.join(stick, 'zyv') });
  assert.equal(path.dirname(socket), path.join(stick, 'zyv-data'));
  assert.equal(entry.command, path.join(stick, 'zyv-mcp'));
  assert.deepEqual(entry.args, ['--data-dir', path.join(stick, 'zyv-data')]);
  await connectsAsPasted(entry, home);
});
