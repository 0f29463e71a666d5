// Starts `yggrun serve` on a free port with a data folder of its own, and stops it with SIGTERM.
// Options: content (a folder; default the game's own), seed, record (a folder for recordings).
import { spawn, execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const program = process.env.YGGRUN || join(here, '../../build/test/yggrun');

export async function startServer({ port = 0, dataDir = mkdtempSync(join(tmpdir(), 'yggrun-web-')), content = null,
                                    seed, record } = {}) {
  const args = ['serve', '--port', String(port), '--data-dir', dataDir];
  if (content) args.push('--content', content);
  if (seed !== undefined) args.push('--seed', String(seed));
  if (record) args.push('--record', record);
  const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';
  child.stderr.on('data', (d) => { log += d; });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/open (http:\/\/\S+\/) in a browser/);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error(`yggrun serve exited with ${code}: ${log}`)));
  });
  const stop = () => new Promise((resolve) => {
    if (child.exitCode !== null) return resolve(child.exitCode);
    child.on('exit', (code) => { if (code !== 0) console.log(log); resolve(code); });
    child.kill('SIGTERM');
  });
  return { url, port: Number(new URL(url).port), dataDir, stop, log: () => log };
}

// `yggrun replay FILE`: its summary line and state hash.
export function replay(file) {
  const out = execFileSync(program, ['replay', file], { encoding: 'utf8' });
  const summary = out.match(/^summary: .*$/m);
  const hash = out.match(/^state hash: ([0-9a-f]{16})$/m);
  return { summary: summary && summary[0], hash: hash && hash[1] };
}

// A copy of the game's content whose run starts at a merchant with gold to spend.
export function merchantFirstContent(gold = 500) {
  const folder = mkdtempSync(join(tmpdir(), 'yggrun-content-'));
  cpSync(join(here, '../../content'), folder, { recursive: true });
  const edit = (file, change) => {
    const path = join(folder, file);
    const json = JSON.parse(readFileSync(path, 'utf8'));
    change(json);
    writeFileSync(path, JSON.stringify(json, null, 1));
  };
  const asset = (json, id) => {
    const found = json.assets.find((a) => a.id === id);
    if (!found) throw new Error(`the game's content has no asset ${id}`);
    return found;
  };
  edit('runmap/blueprint_tables.json', (j) => { asset(j, 'StartTable').layer = [{ blueprint: 'MerchantNode', chance: 100 }]; });
  edit('levels/game.json', (j) => { asset(j, 'PlayerGold').initialValue = gold; });
  return folder;
}
