// Browser tests of the static page (build/web, `make web`): the game compiled to WebAssembly
// playing in the page, served by a plain static file server. Skipped without build/web.
import { test, expect } from '@playwright/test';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startStatic, webDir } from './static-server.mjs';
import { execFileSync } from 'node:child_process';
import { replay, program } from './server.mjs';
import { Text, items, marks, waitForText, tap, swipe, openDirections, readyEnemy, markById } from './game.mjs';

test.skip(!existsSync(join(webDir, 'yggrun.wasm')), `no static page in ${webDir} (make web builds it)`);

let site;
test.beforeAll(async () => { site = await startStatic(); });
test.afterAll(async () => { await site.stop(); });

async function startRun(page, { touch = false } = {}) {
  await tap(page, await waitForText(page, 'Start', 15000), { touch });
  await waitForText(page, /^HP \d+$/, 15000);
}

// Strikes ready enemies from a side they leave open until one takes a hit; returns the strikes.
async function strikeUntilHit(page, touch) {
  for (let tries = 0; tries < 20; tries++) {
    const enemy = await readyEnemy(page, 20000);
    const [open] = await openDirections(page, enemy);
    if (!open) { await page.waitForTimeout(200); continue; }
    await swipe(page, enemy.x, enemy.y, open, { touch });
    const hit = await expect.poll(async () => ((await markById(page, enemy.id))?.health ?? 0) < enemy.health,
                                  { timeout: 1500 }).toBe(true).then(() => true, () => false);
    if (hit) return tries + 1;
  }
  throw new Error('no strike landed');
}

test.describe('the static page', () => {
  test.use({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });

  test('draws the title soon after it opens, Start starts a run, a swipe strikes, a battle frame steps fast', async ({ page }) => {
    test.setTimeout(60000);
    const opened = Date.now();
    await page.goto(`${site.url}?seed=1`);
    await waitForText(page, 'Start', 15000);
    const titleMs = Date.now() - opened;
    const load = await page.evaluate(() => window.yggrun.loadMs);
    console.log(`static page: the title drawn ${titleMs} ms after the page opened (the program loaded in ${load.toFixed(0)} ms)`);
    expect(titleMs).toBeLessThan(8000);
    await startRun(page);
    await strikeUntilHit(page, null);
    // A battle under way: the step of one frame, over 600 frames.
    const stepMs = await page.evaluate(() => window.yggrun.measureSteps(600));
    console.log(`static page: a battle frame steps in ${stepMs.toFixed(3)} ms of WebAssembly (average of 600)`);
    expect(stepMs).toBeLessThan(10);
  });

  test('progress is kept in the browser: a finished run is there after a reload, and the downloaded save reads natively', async ({ page }) => {
    test.setTimeout(60000);
    await page.goto(`${site.url}?seed=1`);
    await startRun(page);
    // A minute of the game at once, with no one blocking: the hero falls; Continue leaves the
    // run, which banks its progress and saves, and the save is written to IndexedDB by itself.
    await page.evaluate(() => window.yggrun.measureSteps(3000));
    await tap(page, await waitForText(page, 'Continue'));
    await waitForText(page, 'Start', 15000);
    const played = () => page.evaluate(() => /runsPlayed.*?StringData.*?\\"value\\":1\}/s.test(
      new TextDecoder().decode(window.yggrun.saveBytes() || new Uint8Array())));
    await expect.poll(played, { timeout: 10000 }).toBe(true);
    const saved = await page.evaluate(() => Array.from(window.yggrun.saveBytes() || []));
    expect(saved.length).toBeGreaterThan(16);
    // What the browser keeps (the file system's IndexedDB store) comes to hold those bytes
    // with nothing asked of the page: it looks at the files every 15 frames and syncs.
    const stored = () => page.evaluate(() => new Promise((resolve) => {
      const opening = indexedDB.open('/save');
      opening.onerror = () => resolve([]);
      opening.onsuccess = () => {
        const db = opening.result;
        if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve([]); return; }
        const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/browser/page/PlayerFile.sav');
        get.onsuccess = () => {
          db.close();
          const c = get.result?.contents;  // the file system keeps bytes as signed
          resolve(c ? Array.from(new Uint8Array(c.buffer, c.byteOffset, c.length)) : []);
        };
        get.onerror = () => { db.close(); resolve([]); };
      };
    }));
    await expect.poll(stored, { timeout: 15000 }).toEqual(saved);
    await expect.poll(() => page.evaluate(() => window.yggrun.unsaved()), { timeout: 10000 }).toBe(0);
    await page.reload();
    await waitForText(page, 'Start', 15000);
    expect(await page.evaluate(() => Array.from(window.yggrun.saveBytes() || []))).toEqual(saved);
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.click('#yg-menu > button').then(() => page.click('[data-do=download]')),
    ]);
    expect(download.suggestedFilename()).toBe('PlayerFile.sav');
    const file = join(mkdtempSync(join(tmpdir(), 'yggrun-page-save-')), 'PlayerFile.sav');
    await download.saveAs(file);
    const shown = execFileSync(program, ['save', 'show', file], { encoding: 'utf8' });
    expect(shown).toMatch(/"runsPlayed": "\{\\"value\\":1\}"/);
  });

  test('a purchase is saved: a save imported from a file, a hero bought with its gold, both there after a reload', async ({ page }) => {
    test.setTimeout(90000);
    // A save made by the native game: a demo run banks its gold (and opens a lootbox).
    const folder = mkdtempSync(join(tmpdir(), 'yggrun-page-import-'));
    execFileSync(program, ['demo', '--seed', '1'], { env: { ...process.env, YGGRUN_DATA_DIR: folder }, stdio: 'ignore' });
    const shown = execFileSync(program, ['save', 'show', join(folder, 'PlayerFile.sav')], { encoding: 'utf8' });
    const made = JSON.parse(shown.slice(0, shown.indexOf('\n}') + 2));  // its keys, before the run in progress
    const gold = JSON.parse(made.goldBanked).value;
    const unlocked = JSON.parse(made.characters).unlocked;
    expect(gold).toBeGreaterThanOrEqual(150);
    expect(unlocked[2]).toBe(0);

    await page.goto(`${site.url}?seed=1`);
    await waitForText(page, 'Start', 15000);
    const [chooser] = await Promise.all([
      page.waitForEvent('filechooser'),
      page.click('#yg-menu > button').then(() => page.click('[data-do=import]')),
    ]);
    // The page takes it and reloads.
    await Promise.all([page.waitForEvent('load'), chooser.setFiles(join(folder, 'PlayerFile.sav'))]);
    await tap(page, await waitForText(page, 'Characters', 15000));
    await waitForText(page, String(gold));
    // Freydis's lootbox, below the list of heroes.
    const offers = (await items(page)).filter((i) => i.kind === Text && i.text === 'Freydis');
    const offer = offers.reduce((a, b) => (b.y > a.y ? b : a));
    await tap(page, offer);
    await waitForText(page, String(gold - 150));
    const show = async () => {
      const file = join(mkdtempSync(join(tmpdir(), 'yggrun-page-bought-')), 'PlayerFile.sav');
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.click('#yg-menu > button').then(() => page.click('[data-do=download]')),
      ]);
      await download.saveAs(file);
      return execFileSync(program, ['save', 'show', file], { encoding: 'utf8' });
    };
    const bought = (text) => text.includes(`"goldBanked": "{\\"value\\":${gold - 150}}"`) &&
                              /"unlocked\\":\[1,1,1,/.test(text);
    await expect.poll(async () => bought(await show()), { timeout: 15000 }).toBe(true);
    await expect.poll(() => page.evaluate(() => window.yggrun.unsaved()), { timeout: 10000 }).toBe(0);
    await page.reload();
    await waitForText(page, 'Start', 15000);
    expect(bought(await show())).toBe(true);
  });

  test('a second tab of the game is refused, the first plays on', async ({ context }) => {
    const first = await context.newPage();
    await first.goto(site.url);
    await waitForText(first, 'Start', 15000);
    const second = await context.newPage();
    await second.goto(site.url);
    await expect(second.locator('#notice')).toContainText('already open in another tab');
    await waitForText(first, 'Start');
  });

  test('after the first visit the game starts and plays offline', async ({ page, context }) => {
    test.setTimeout(60000);
    await page.goto(site.url);
    await waitForText(page, 'Start', 15000);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await startRun(page);
    await strikeUntilHit(page, null);
    await context.setOffline(false);
  });

  test('a new build published over the old one replaces it in a returning browser', async ({ page }) => {
    test.setTimeout(60000);
    const folder = mkdtempSync(join(tmpdir(), 'yggrun-site-'));
    cpSync(webDir, folder, { recursive: true });
    const copy = await startStatic(folder);
    try {
      await page.goto(copy.url);
      await waitForText(page, 'Start', 15000);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const first = await page.evaluate(() => caches.keys());
      expect(first).toHaveLength(1);
      // The next build: a file changed, so the worker's version changed.
      writeFileSync(join(folder, 'style.css'), `${readFileSync(join(folder, 'style.css'), 'utf8')}\n/* next build */\n`);
      const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
      writeFileSync(join(folder, 'sw.js'), worker.replace(/const version = '[^']*'/, "const version = 'next-build'"));
      await page.reload();
      await expect.poll(() => page.evaluate(() => caches.keys()), { timeout: 15000 }).toEqual(['yggrun-next-build']);
      await page.reload();
      await waitForText(page, 'Start', 15000);
      expect(await page.evaluate(() => fetch('./style.css').then((r) => r.text()))).toContain('next build');
    } finally {
      await copy.stop();
    }
  });

  test('the whole build transfers in at most 4 MB compressed', () => {
    const files = readdirSync(webDir, { recursive: true, withFileTypes: true }).filter((f) => f.isFile());
    const bytes = files.reduce((sum, f) => sum + gzipSync(readFileSync(join(f.parentPath ?? f.path, f.name))).length, 0);
    console.log(`static page: ${files.length} files, ${(bytes / 1e6).toFixed(2)} MB compressed`);
    expect(bytes).toBeLessThan(4e6);
  });

  for (const seed of [1, 7]) {
    test(`a run recorded in the page (seed ${seed}) replays natively to the same summary and hash`, async ({ page }) => {
      test.setTimeout(90000);
      await page.goto(`${site.url}?seed=${seed}&record`);
      await startRun(page);
      await strikeUntilHit(page, null);
      const ended = await page.evaluate(() => window.yggrun.finish());
      const recording = await page.evaluate(() => window.yggrun.recording());
      const file = join(mkdtempSync(join(tmpdir(), 'yggrun-page-record-')), 'run.jsonl');
      writeFileSync(file, recording);
      const summary = ended.match(/^summary: .*$/m)[0];
      const hash = ended.match(/^state hash: ([0-9a-f]{16})$/m)[1];
      expect(summary).toMatch(new RegExp(`seed ${seed},`));
      expect(replay(file)).toEqual({ summary, hash });
    });
  }
});

test.describe('the static page on a phone-sized screen', () => {
  test.use({ viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1 });

  // Figures printed, not judged here (the machine's load decides them): the frames the page drew
  // in 3 s of a battle, the game's step and the picture's draw.
  test('a battle at 1080x1920 draws frame after frame', async ({ page }) => {
    test.setTimeout(60000);
    await page.goto(`${site.url}?seed=1`);
    await startRun(page);
    await readyEnemy(page, 20000);
    const [frames, drawMs] = await page.evaluate(() => new Promise((resolve) => {
      let n = 0;
      const start = performance.now();
      const count = (now) => {
        n++;
        if (now - start < 3000) requestAnimationFrame(count);
        else resolve([n / ((now - start) / 1000), window.yggrun.measure(600)]);
      };
      requestAnimationFrame(count);
    }));
    const stepMs = await page.evaluate(() => window.yggrun.stepMs());
    console.log(`static page at 1080x1920: ${frames.toFixed(1)} frames a second over 3 s of a battle; ` +
                `a step ${stepMs.toFixed(3)} ms, a picture ${drawMs.toFixed(2)} ms`);
    expect(frames).toBeGreaterThan(0);
  });
});
