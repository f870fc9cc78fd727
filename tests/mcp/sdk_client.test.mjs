// zyv-mcp driven by the official MCP client SDK, against a stand-in for zyv's
// control socket. ZYV_MCP names the program, ZYV_MCP_SDK the SDK's folder.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const program = process.env.ZYV_MCP;
const sdk = process.env.ZYV_MCP_SDK;
const { Client } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/index.js')));
const { StdioClientTransport } = await import(pathToFileURL(path.join(sdk, 'dist/esm/client/stdio.js')));
const reference = JSON.parse(fs.readFileSync(path.join(here, 'standard_tools.json'), 'utf8'));

let folder;
let socketPath;
let server;
const received = [];
let status = { enabled: true, mcp: true, plugins: true };

// Answers hello and ai.status; every other method answers {"called": method}.
function startFakeZyv() {
  server = net.createServer((conn) => {
    const lines = readline.createInterface({ input: conn });
    lines.on('line', (line) => {
      const request = JSON.parse(line);
      received.push(request);
      let result;
      if (request.method === 'hello') result = { name: 'zyv', version: '1.32.0', protocol: 1 };
      else if (request.method === 'ai.status') result = status;
      else result = { called: request.method };
      conn.write(JSON.stringify({ jsonrpc: '2.0', id: request.id, result }) + '\n');
    });
    conn.on('error', () => {});
  });
  return new Promise((resolve) => server.listen(socketPath, resolve));
}

before(async () => {
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zyv-mcp-sdk-'));
  socketPath = path.join(folder, 'zyv-ipc.sock');
  await startFakeZyv();
});

after(() => {
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
});

async function connectClient() {
  const transport = new StdioClientTransport({ command: program, args: ['--socket', socketPath] });
  const client = new Client({ name: 'zyv-test', version: '0.0.1' });
  await client.connect(transport);
  return client;
}

test('initialize through the SDK', async () => {
  const client = await connectClient();
  try {
    assert.deepEqual(client.getServerVersion(), { name: 'zyv', version: '1.32.0' });
    assert.deepEqual(client.getServerCapabilities(), { tools: {} });
    // No tool has been called yet: the socket is untouched.
    assert.equal(received.length, 0);
  } finally {
    await client.close();
  }
});

test('tools/list gives the fourteen standard tools', async () => {
  const client = await connectClient();
  try {
    const { tools } = await client.listTools();
    assert.equal(tools.length, 14);
    // Member order matters too, so compare the texts.
    assert.equal(JSON.stringify(tools), JSON.stringify(reference));
  } finally {
    await client.close();
  }
});

test('tools/call goes through the gate to one socket call', async () => {
  const client = await connectClient();
  try {
    received.length = 0;
    const result = await client.callTool({ name: 'transport', arguments: { action: 'pause' } });
    assert.equal(result.isError, undefined);
    assert.deepEqual(result.content, [{ type: 'text', text: '{\n  "called": "transport.pause"\n}' }]);
    assert.deepEqual(received.map((r) => [r.id, r.method, r.params]), [
      [1, 'hello', { protocol: 1 }],
      [2, 'ai.status', {}],
      [3, 'transport.pause', {}],
    ]);

    const search = await client.callTool({ name: 'search_library', arguments: { query: 'abba', limit: 5 } });
    assert.equal(search.isError, undefined);
    assert.deepEqual(received.at(-1).params, { query: 'abba', limit: 5 });

    status = { enabled: true, mcp: false, plugins: true };
    const refused = await client.callTool({ name: 'now_playing', arguments: {} });
    assert.equal(refused.isError, true);
    assert.match(refused.content[0].text, /^The MCP server is switched off in zyv\./);

    const unknown = await client.callTool({ name: 'ui_windows', arguments: {} });
    assert.equal(unknown.isError, true);
    assert.equal(unknown.content[0].text,
      'no such tool: ui_windows (the ui_ tools need zyv-mcp started with --dev)');
  } finally {
    status = { enabled: true, mcp: true, plugins: true };
    await client.close();
  }
});

test('older protocol versions are answered as asked', async () => {
  const child = spawn(program, ['--socket', socketPath], { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = readline.createInterface({ input: child.stdout });
  const answers = [];
  lines.on('line', (l) => answers.push(JSON.parse(l)));
  for (const [id, version] of [[1, '2024-11-05'], [2, '2025-03-26'], [3, '2025-06-18'], [4, '2025-11-25']]) {
    child.stdin.write(JSON.stringify({
      jsonrpc: '2.0', id, method: 'initialize',
      params: { protocolVersion: version, capabilities: {}, clientInfo: { name: 'raw', version: '0' } },
    }) + '\n');
  }
  child.stdin.end();
  const code = await new Promise((resolve) => child.on('close', resolve));
  assert.equal(code, 0);
  assert.deepEqual(answers.map((a) => [a.id, a.result.protocolVersion]), [
    [1, '2024-11-05'], [2, '2025-03-26'], [3, '2025-06-18'], [4, '2025-06-18'],
  ]);
});
