// The daily run through the server's page: the title's "Daily run" starts the day's run, its end
// offers it for the board, the name is checked (markup refused, by the page and by the server),
// the board at /daily shows the verified run with a replay link that plays it back, and a second
// daily run of the same browser is practice.
import { test, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { program, startServer } from './server.mjs';
import { startStatic, webDir } from './static-server.mjs';
import { marks, waitForText, tap } from './game.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// A copy of the game's content whose hero falls at the first blows of the first battle.
function frailHeroContent() {
  const folder = mkdtempSync(join(tmpdir(), 'yggrun-content-'));
  cpSync(join(here, '../../content'), folder, { recursive: true });
  const path = join(folder, 'progression/progression.json');
  writeFileSync(path, readFileSync(path, 'utf8').replace(/("id": "SigridHealth",[^}]*"math": )"100"/, '$1"6"'));
  return folder;
}

async function playDailyRunToItsFall(page) {
  await tap(page, await waitForText(page, 'Daily run', 15000));
  await expect.poll(() => page.evaluate(() => window.yggrun.daily().mode)).toBe('daily');
  await waitForText(page, /^HP \d+$/, 15000);
  await waitForText(page, 'Fallen', 40000);
  await tap(page, await waitForText(page, 'Continue'));
  await expect(page.locator('#daily-form')).toBeVisible({ timeout: 10000 });
}

test.describe('the daily run', () => {
  test.use({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 });

  test('played from the title, submitted with a checked name, on the board with a replay, and a second run is practice', async ({ page }) => {
    test.setTimeout(120000);
    const server = await startServer({ content: frailHeroContent() });
    try {
      await page.goto(server.url);
      await playDailyRunToItsFall(page);
      await expect(page.locator('#daily-banner')).toBeHidden();

      // Markup in the name: the page does not send it, and the server refuses it too.
      await page.fill('#daily-name', '<b>Eve</b>');
      await page.click('#daily-submit');
      await expect(page.locator('#daily-answer')).toContainText('Not sent: a name holds only letters');
      const secret = await page.evaluate(() => localStorage.getItem('yggrun-secret'));
      const slot = await page.evaluate(() => localStorage.getItem('yggrun-slot'));
      const forged = await page.request.post(`${server.url}daily/submit`, { data: { name: '<b>Eve</b>', secret, slot } });
      expect(forged.status()).toBe(422);
      expect((await forged.json()).reason).toContain('only letters');
      // Someone else's secret cannot take the page's run.
      const stolen = await page.request.post(`${server.url}daily/submit`,
                                             { data: { name: 'Thief', secret: 'another-players-secret', slot } });
      expect((await stolen.json()).reason).toContain('another player');

      await page.fill('#daily-name', 'Sigrid the Bold');
      await page.click('#daily-submit');
      await expect(page.locator('#daily-answer')).toHaveText('Accepted: rank 1 of today.', { timeout: 30000 });

      const board = await page.context().newPage();
      await board.goto(`${server.url}daily`);
      await expect(board.locator('table')).toContainText('Sigrid the Bold');
      await expect(board.locator('td.fallen')).toHaveCount(1);
      expect(await board.content()).not.toContain('<b>Eve');
      // Its replay: the server plays the stored recording; the page only watches it fall again.
      await board.click('a.replay');
      await expect.poll(() => board.evaluate(() => window.yggrun?.daily?.().mode)).toBe('watch');
      await expect.poll(async () => (await marks(board)).some((m) => m.glyph === '@'), { timeout: 15000 }).toBe(true);
      await waitForText(board, 'Fallen', 40000);
      // A run the board does not have is refused once, with the reason.
      await board.goto(`${server.url}?watch=999999`);
      await expect(board.locator('#notice')).toHaveText('This run cannot be replayed: no such run on the board.');
      await board.close();

      // Today's second daily run of this browser is practice, and says so while it is played.
      await page.click('#daily-close');
      await tap(page, await waitForText(page, 'Daily run', 15000));
      await expect(page.locator('#daily-banner')).toContainText('practice', { timeout: 15000 });
    } finally {
      expect(await server.stop()).toBe(0);
    }
  });
});

// The static page has no board: its daily run offers the recording and the command that sends it;
// sent so to a server, the run is verified there and goes on its board.
test.describe('the daily run of the static page', () => {
  test.use({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 2 });
  test.skip(!existsSync(join(webDir, 'yggrun.wasm')), `no static page in ${webDir} (make web builds it)`);

  test('its end offers the recording and the board submit command, which puts it on a server\'s board', async ({ page }) => {
    test.setTimeout(120000);
    const site = await startStatic();
    const server = await startServer();
    try {
      await page.goto(site.url);
      await tap(page, await waitForText(page, 'Daily run', 20000));
      await expect.poll(() => page.evaluate(() => window.yggrun.daily().mode)).toBe('daily');
      await waitForText(page, /^HP \d+$/, 15000);
      // Minutes of the game at once with no one fighting: the hero falls.
      await page.evaluate(() => window.yggrun.measureSteps(30 * 400));
      const panel = page.locator('#yg-daily');
      await expect(panel).toBeVisible({ timeout: 10000 });
      const command = await panel.locator('pre').textContent();
      expect(command).toMatch(/^yggrun board submit yggrun-daily-\d{4}-\d\d-\d\d\.jsonl --server /);
      const [download] = await Promise.all([page.waitForEvent('download'), panel.locator('[data-do=download]').click()]);
      const file = join(mkdtempSync(join(tmpdir(), 'yggrun-daily-')), download.suggestedFilename());
      await download.saveAs(file);
      const out = execFileSync(program, ['board', 'submit', file, '--server', server.url.replace(/\/$/, ''),
                                         '--name', 'Static Sigrid', '--data-dir', dirname(file)], { encoding: 'utf8' });
      expect(out).toContain('Static Sigrid is #1 on the board');
      await page.goto(`${server.url}daily`);
      await expect(page.locator('table')).toContainText('Static Sigrid');
    } finally {
      expect(await server.stop()).toBe(0);
      await site.stop();
    }
  });
});
