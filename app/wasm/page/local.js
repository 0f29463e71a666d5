// The game in this page: the program compiled to WebAssembly (yggrun.js, yggrun.wasm, its
// content in yggrun.data), stepped from the page's animation frames at the game's fixed step,
// handing the page the frames a server would send. The player's folder (/save) lives in the
// browser's IndexedDB and is written back after every save. One tab plays at a time.
//
// The address may say ?seed=N (the run's seed; otherwise a fresh one) and ?record (the run is
// recorded in `yggrun play --record`'s format, offered by the menu, for `yggrun replay`).
// The title's "Daily run" plays the day's run in the page; with no server to verify it, its end
// offers its recording and the `yggrun board submit` command that sends it to a board.
import createGame from './yggrun.js';

const step = 0.02;             // the game's fixed step, in seconds
const catchUp = 5;             // at most this many steps in one animation frame
const saveFile = '/save/browser/page/PlayerFile.sav';
const importFile = '/save/import.sav';
const recordFile = '/record.jsonl';
const dailyFile = '/daily.jsonl';

function parameters() {
  const query = new URLSearchParams(location.search);
  const seedText = query.get('seed');
  const seed = /^[0-9]{1,9}$/.test(seedText || '') ? Number(seedText)
                                                    : 1 + (crypto.getRandomValues(new Uint32Array(1))[0] % 999999999);
  return { seed, record: query.has('record') };
}

// Holds this game's lock for as long as the page lives; false when another tab has it.
function lock() {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request('yggrun-game', { ifAvailable: true }, (held) => {
      resolve(!!held);
      return held ? new Promise(() => {}) : undefined;
    });
  });
}

function installable() {
  const link = document.createElement('link');
  link.rel = 'manifest';
  link.href = './manifest.webmanifest';
  document.head.appendChild(link);
  if ('serviceWorker' in navigator && (location.protocol === 'https:' || location.hostname === 'localhost' ||
                                       location.hostname === '127.0.0.1')) {
    navigator.serviceWorker.register('./sw.js').catch(() => {});
  }
}

function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement('a');
  a.href = url; a.download = name;
  document.body.appendChild(a); a.click(); a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

export async function open({ opened, received, show, stats, clear }) {
  installable();
  if (!(await lock())) {
    show('Yggrun is already open in another tab of this browser. Close it, then reload this one.');
    throw new Error('already open in another tab');
  }
  const { seed, record } = parameters();
  const loadStart = performance.now();
  const module = await createGame({ print: (t) => console.log(t), printErr: (t) => console.warn(t) });
  const { FS } = module;
  FS.mkdir('/save');
  FS.mount(module.IDBFS, {}, '/save');
  const sync = (populate) => new Promise((resolve) => FS.syncfs(populate, (error) => resolve(error || null)));
  const loadError = await sync(true);
  if (loadError) console.warn('the saved game could not be read from the browser', loadError);

  // A save imported from a file replaces the game's save before the game reads it (the old
  // one is kept beside it).
  if (FS.analyzePath(importFile).exists) {
    FS.mkdirTree('/save/browser/page');
    if (FS.analyzePath(saveFile).exists) FS.writeFile(`${saveFile}.before-import`, FS.readFile(saveFile));
    FS.writeFile(saveFile, FS.readFile(importFile));
    FS.unlink(importFile);
    await sync(false);
  }

  const call = (name, returns, types, args) => module.ccall(name, returns, types, args);
  if (call('yg_open', 'number', ['number', 'number'], [seed, record ? 1 : 0]) !== 0) {
    show(`The game's content has errors:\n${call('yg_text', 'string', [], [])}`);
    throw new Error('content errors');
  }

  // Changes seen and changes written back: a sync takes every change seen before it started.
  let syncing = null, again = false, changes = 0, written = 0;
  const save = () => {
    changes++;
    if (syncing) { again = true; return syncing; }
    const taking = changes;
    syncing = sync(false).then((error) => {
      if (error) console.warn('the game could not be saved in the browser', error);
      else written = taking;
      stats.syncs = (stats.syncs || 0) + 1;
      syncing = null;
      if (again) { again = false; changes--; return save(); }
      return null;
    });
    return syncing;
  };

  let last = null, pending = 0, stepMs = 0, steps = 0, ended = false;
  const inputBuffer = module._malloc(64);
  const game = {
    send(message) {
      if (ended) return false;
      const bytes = new Uint8Array(message);
      if (bytes.length > 64) return false;
      module.HEAPU8.set(bytes, inputBuffer);
      call('yg_input', 'number', ['number', 'number'], [inputBuffer, bytes.length]);
      // Going to the background saves the game: written back to the browser at once.
      if (bytes[0] === 4 && call('yg_save_changes', 'number', ['number'], [1])) save();
      return true;
    },
    tick(now) {
      if (ended) return;
      if (last === null) last = now - step * 1000;
      pending = Math.min(pending + (now - last) / 1000, step * catchUp);
      last = now;
      let n = Math.floor(pending / step + 1e-6);
      if (n === 0) return;
      pending -= n * step;
      const start = performance.now();
      while (n-- > 1) call('yg_advance', null, ['number'], [step]);
      const at = call('yg_step', 'number', ['number'], [step]);
      stepMs += performance.now() - start; steps++;
      const size = call('yg_frame_size', 'number', [], []);
      if (at) received(module.HEAPU8.slice(at, at + size).buffer);
      if (call('yg_save_changes', 'number', ['number'], [0])) save();
      turn(call('yg_daily', 'number', [], []));
    },
  };

  // The daily run: the title's "Daily run" turns the page to it (the player's own game saved
  // first), its end offers its recording, and leaving it turns back to the player's own game.
  let day = null;
  const reopen = (daily) => {
    call('yg_quit', 'string', [], []);
    save();
    if (clear) clear();
    const failed = daily ? call('yg_open_daily', 'number', [], []) : call('yg_open', 'number', ['number', 'number'], [seed, record ? 1 : 0]);
    if (failed) { show(`The game could not start:\n${call('yg_text', 'string', [], [])}`); ended = true; return; }
    if (daily) day = call('yg_text', 'string', [], []);
    stats.dailyMode = daily ? 'daily' : 'own';
    opened();
  };
  const turn = (state) => {
    if (state === 1) reopen(true);
    else if (state === 2) offerDaily(FS, day);
    else if (state === 3) reopen(false);
  };

  // What the tests and the curious can read and do.
  Object.assign(stats, {
    local: true, seed, loadMs: performance.now() - loadStart, dailyMode: 'own',
    daily: () => ({ mode: stats.dailyMode, banner: '' }),
    stepMs: () => (steps ? stepMs / steps : 0),
    // Steps n frames of the game at once and returns the average milliseconds of a step.
    measureSteps: (n) => {
      const t = performance.now();
      for (let i = 0; i < n; i++) call('yg_advance', null, ['number'], [step]);
      return (performance.now() - t) / n;
    },
    save: () => { call('yg_save_changes', 'number', ['number'], [1]); return save(); },
    // Changes of the player's files not yet written back to IndexedDB.
    unsaved: () => changes - written,
    saveBytes: () => (FS.analyzePath(saveFile).exists ? FS.readFile(saveFile) : null),
    recording: () => (call('yg_flush', null, [], []), FS.analyzePath(recordFile).exists ? FS.readFile(recordFile, { encoding: 'utf8' }) : null),
    // Ends the run as a closed page does; returns the summary and state hash `yggrun replay` prints.
    finish: async () => {
      ended = true;
      const text = call('yg_quit', 'string', [], []);
      await save();
      return text;
    },
  });

  addEventListener('pagehide', () => { game.send(new Uint8Array([4, 1]).buffer); });
  menu({ FS, stats, save });
  opened();
  return game;
}

// The end of a daily run played in the page: its recording to download, and the command that
// sends it to a board (where the server replays it).
function offerDaily(FS, day) {
  let panel = document.getElementById('yg-daily');
  if (!panel) {
    panel = document.createElement('div');
    panel.id = 'yg-daily';
    panel.setAttribute('role', 'dialog');
    panel.style.cssText = 'position:fixed;left:50%;top:50%;transform:translate(-50%,-50%);width:min(26em,88vw);' +
      'padding:1em 1.2em;border-radius:.6em;background:#101820f4;color:#eef;font:15px/1.4 sans-serif;z-index:20';
    document.body.appendChild(panel);
  }
  const file = `yggrun-daily-${day}.jsonl`;
  panel.innerHTML = `<p><b>Daily run ${day}</b>: this page has no board to verify it. Download its recording and
    send it to a server's board from a terminal:</p><pre style="white-space:pre-wrap;background:#000;padding:.5em"></pre>
    <button data-do="download">Download the recording</button> <button data-do="close">Close</button>`;
  panel.querySelector('pre').textContent = `yggrun board submit ${file} --server http://HOST:PORT --name "Your name"`;
  panel.querySelector('[data-do=download]').addEventListener('click', () => {
    download(file, FS.readFile(dailyFile, { encoding: 'utf8' }), 'application/json');
  });
  panel.querySelector('[data-do=close]').addEventListener('click', () => panel.remove());
}

// A small menu in the corner: the save to a file and back, and the recording.
function menu({ FS, stats, save }) {
  const style = document.createElement('style');
  style.textContent = `
    #yg-menu { position: fixed; top: 6px; right: 6px; z-index: 10; font: 14px sans-serif; }
    #yg-menu > button { background: #0008; color: #ddd; border: 1px solid #555; border-radius: 6px;
                        width: 32px; height: 32px; font-size: 18px; }
    #yg-menu div { display: none; flex-direction: column; gap: 4px; margin-top: 4px; }
    #yg-menu.open div { display: flex; }
    #yg-menu div button { background: #101418ee; color: #eee; border: 1px solid #556; border-radius: 6px;
                          padding: 8px 10px; text-align: left; }`;
  document.head.appendChild(style);
  const root = document.createElement('nav');
  root.id = 'yg-menu';
  root.innerHTML = `<button aria-label="Menu" title="Menu">⋮</button><div>
    <button data-do="download">Download my save</button>
    <button data-do="import">Import a save…</button>
    <button data-do="record" hidden>Download the recording</button></div>
    <input type="file" accept=".sav,application/octet-stream" hidden>`;
  document.body.appendChild(root);
  const [toggle] = root.children;
  const file = root.querySelector('input');
  if (FS.analyzePath(recordFile).exists) root.querySelector('[data-do=record]').hidden = false;
  toggle.addEventListener('click', () => root.classList.toggle('open'));
  root.querySelector('div').addEventListener('click', async (event) => {
    const what = event.target.dataset.do;
    root.classList.remove('open');
    if (what === 'download') {
      await stats.save();
      const bytes = stats.saveBytes();
      if (bytes) download('PlayerFile.sav', bytes, 'application/octet-stream');
      else alert('There is no save yet: it is written when a run ends or the page goes to the background.');
    } else if (what === 'import') {
      file.click();
    } else if (what === 'record') {
      FS.syncfs(false, () => {});
      download(`yggrun-${stats.seed}.jsonl`, stats.recording() || '', 'application/json');
    }
  });
  file.addEventListener('change', async () => {
    const chosen = file.files[0];
    file.value = '';
    if (!chosen) return;
    const bytes = new Uint8Array(await chosen.arrayBuffer());
    if (bytes.length < 16 || bytes.length > 4 * 1024 * 1024 || bytes[0] !== 0) {
      alert(`${chosen.name} is not a Yggrun save.`);
      return;
    }
    FS.writeFile(importFile, bytes);
    await save();
    location.reload();
  });
}
