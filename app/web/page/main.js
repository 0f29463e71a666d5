// The page: one canvas the size of the window in device pixels, a connection to this page's
// game (its save slot is kept in the browser), and a notice while the connection is down.
// The game is on the server, over a WebSocket, or in the page itself (the static build's
// transport.js says 'local': local.js runs the game compiled to WebAssembly); either way the
// page sends the same messages and draws the same frames.
import { decodeFrame, resizeMessage, visibilityMessage } from './protocol.js';
import { Picture } from './draw.js';
import { GameAudio } from './audio.js';
import { PointerInput } from './input.js';
import { transport } from './transport.js';
import { DailyPanel, secret } from './daily.js';

const canvas = document.getElementById('screen');
const notice = document.getElementById('notice');
const ctx = canvas.getContext('2d');
const audio = new GameAudio();
const picture = new Picture(undefined, audio);
picture.sprites.load();
audio.load();

function slot() {
  let value = localStorage.getItem('yggrun-slot');
  if (!/^[a-z0-9]{8,32}$/.test(value || '')) {
    const bytes = crypto.getRandomValues(new Uint8Array(8));
    value = [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('');
    localStorage.setItem('yggrun-slot', value);
  }
  return value;
}

// What the tests and the curious can read: frames received, bytes, the last draw's time.
const stats = { unknownSprites: () => Object.fromEntries(picture.sprites.unknown),
                effects: () => picture.effects.count,
                feedback: () => ({ shake: picture.effects.shake, hold: picture.effects.hold }), heard: () => audio.heard, unknownSounds: () => [...audio.unknown],
                audio: () => audio.context && { state: audio.context.state, music: audio.musicGain.gain.value,
                                                effects: audio.effectsGain.gain.value,
                                                volumes: [audio.musicVolume, audio.effectsVolume] },
                connected: false, frames: 0, bytes: 0, draws: 0, drawMs: 0, firstDrawMs: 0, lastDrawMs: 0, connects: 0,
                items: () => picture.sorted, sent: () => input.sent,
                // Draws the current picture n times and returns the average milliseconds.
                measure: (n) => { const t = performance.now(); for (let i = 0; i < n; i++) picture.draw(ctx);
                                  return (performance.now() - t) / n; } };
window.yggrun = stats;

let socket = null;
let retry = 500;
// What the server's game is: the page's own, the daily run, or the replay of a board's run
// ("?watch=<entry>", watched from a slot of its own that nothing keeps).
const watched = new URLSearchParams(location.search).get('watch');
let mode = watched ? 'watch' : 'own';
let daily = null;
let local = null;  // the game in this page: {send(message), tick(now)}

function send(message) {
  if (local) return local.send(message);
  if (!socket || socket.readyState !== WebSocket.OPEN) return false;
  socket.send(message);
  return true;
}
const input = new PointerInput(canvas, send);

// The game is laid out for a portrait screen of 9:16 or wider: a narrower window (a tall phone)
// gets bands above and below rather than a screen whose sides would be cut off.
const narrowest = 9 / 16;
function size() {
  const ratio = window.devicePixelRatio || 1;
  const cssWidth = window.innerWidth;
  const cssHeight = Math.min(window.innerHeight, Math.floor(cssWidth / narrowest));
  canvas.style.width = `${cssWidth}px`;
  canvas.style.height = `${cssHeight}px`;
  canvas.style.marginTop = `${Math.floor((window.innerHeight - cssHeight) / 2)}px`;
  const width = Math.max(1, Math.min(8192, Math.round(cssWidth * ratio)));
  const height = Math.max(1, Math.min(8192, Math.round(cssHeight * ratio)));
  if (canvas.width !== width || canvas.height !== height) { canvas.width = width; canvas.height = height; picture.dirty = true; }
  send(resizeMessage(width, height, Math.round(96 * ratio)));
}

function show(text) { notice.textContent = text; notice.classList.toggle('shown', !!text); }

function opened() {
  stats.connected = true; stats.connects++;
  show(mode === 'watch' ? 'Replay of a run from the daily board' : '');
  size();
  send(visibilityMessage(document.hidden));
}
function received(buffer) {
  stats.frames++; stats.bytes += buffer.byteLength;
  picture.apply(decodeFrame(buffer));
}

const watchSlot = [...crypto.getRandomValues(new Uint8Array(8))].map((b) => b.toString(16).padStart(2, '0')).join('');
function gameQuery() {
  if (mode === 'watch') return `slot=${watchSlot}&watch=${encodeURIComponent(watched)}`;
  return `slot=${slot()}${mode === 'daily' ? `&daily=1&secret=${secret()}` : ''}`;
}

function connect() {
  const scheme = location.protocol === 'https:' ? 'wss' : 'ws';
  socket = new WebSocket(`${scheme}://${location.host}/game?${gameQuery()}`);
  socket.binaryType = 'arraybuffer';
  socket.onopen = () => { retry = 500; opened(); if (mode === 'daily') daily.started(); };
  socket.onmessage = (event) => received(event.data);
  socket.onclose = (event) => {
    stats.connected = false;
    socket = null;
    picture.clear();
    // The title's "Daily run" and the daily run's end turn the page to the other game at once.
    if (event.reason === 'daily run' || event.reason === 'daily run over') {
      mode = event.reason === 'daily run' ? 'daily' : 'own';
      if (mode === 'own') daily.ended();
      show('');
      connect();
      return;
    }
    // A daily run whose connection is lost cannot go on: the page goes back to its own game.
    if (mode === 'daily') { mode = 'own'; daily.ended(); }
    // A replay the server refuses (no such run, no recording kept) is not asked for again.
    if (mode === 'watch' && event.reason && !/server stopping|idle/.test(event.reason)) {
      show(`This run cannot be replayed: ${event.reason}.`);
      return;
    }
    show(event.reason ? `Connection closed (${event.reason}). Reconnecting…` : 'Connection lost. Reconnecting…');
    setTimeout(connect, retry);
    retry = Math.min(retry * 2, 5000);
  };
}

window.addEventListener('resize', size);
document.addEventListener('visibilitychange', () => send(visibilityMessage(document.hidden)));

// Sound may start only once the player touches the page.
for (const type of ['pointerdown', 'keydown', 'touchstart']) window.addEventListener(type, () => audio.start(), { capture: true });
canvas.addEventListener('pointerdown', (event) => {
  // A tap on something that takes taps clicks.
  const box = canvas.getBoundingClientRect();
  const x = (event.clientX - box.left) * canvas.width / box.width * (picture.width || canvas.width) / canvas.width;
  const y = (event.clientY - box.top) * canvas.height / box.height * (picture.height || canvas.height) / canvas.height;
  if (picture.sorted.some((i) => i.flags & 1 && i.kind !== 4 && x >= i.x && x <= i.x + i.w && y >= i.y && y <= i.y + i.h)) audio.play('tap');
});

function frame(now) {
  input.flush();
  if (local) local.tick(now);
  now = performance.now();
  // A big hit holds the picture a moment (the game says when); effects in flight keep it moving.
  if (picture.held) { requestAnimationFrame(frame); return; }
  if (picture.dirty || picture.effects.busy(now)) {
    const start = performance.now();
    picture.draw(ctx);
    stats.lastDrawMs = performance.now() - start;
    // The first draw loads the fonts: kept apart from the figure of a frame.
    if (stats.draws++ === 0) stats.firstDrawMs = stats.lastDrawMs; else stats.drawMs += stats.lastDrawMs;
  }
  requestAnimationFrame(frame);
}

size();
if (transport === 'local') {
  show('Loading…');
  import('./local.js').then((module) => module.open({ opened, received, show, stats, canvas, clear: () => picture.clear() }))
    .then((game) => { local = game; })
    .catch((error) => show(`The game could not start: ${error.message || error}`));
} else {
  daily = new DailyPanel(slot());
  stats.daily = () => ({ mode, banner: daily.banner.textContent });
  if (mode === 'watch') show('Replay of a run from the daily board');
  else show('Connecting…');
  connect();
  // A daily run finished before the page was closed is still offered.
  if (mode === 'own') daily.ended();
}
requestAnimationFrame(frame);
