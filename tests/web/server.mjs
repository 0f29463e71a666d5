// Starts `yggrun serve` on a free port with a data folder of its own, and stops it with SIGTERM.
import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

export async function startServer({ port = 0, dataDir = mkdtempSync(join(tmpdir(), 'yggrun-web-')) } = {}) {
  const program = process.env.YGGRUN || join(here, '../../build/test/yggrun');
  const child = spawn(program, ['serve', '--port', String(port), '--content', join(here, 'content'), '--data-dir', dataDir],
                      { stdio: ['ignore', 'pipe', 'pipe'] });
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
