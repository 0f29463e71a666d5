/*
 * Holds the browser client as string constants and answers a request path with one of them. The
 * HTML loads the main module, which opens a socket to the host that served the page, hands
 * arriving frames to the decoder and keeps the resulting items in a picture that is redrawn only
 * when dirty. Pointer and key events travel the other way, encoded by the protocol module and sent
 * over the same socket. The key table is the one script not written out here: it is generated on
 * first lookup from the server's own key names, so the two sides share the same numbers.
 */
#include "app/web/page_files.h"

#include <string>

#include "platform/input/key_code.h"

namespace yg::web {

namespace {

// The script finds its elements by the ids `screen` and `notice`, so those names must match the
// ones in kMain. A module script runs after the document is parsed, which is why it can look both
// up at once. `touch-action: none` keeps the browser from taking a drag as a scroll or zoom;
// without it a touch would end in a pointercancel, which the input module sends as an up. The
// notice is hidden until the class `shown` is set. The text starts right after the opening
// parenthesis, so the doctype is the first thing the browser reads.
constexpr std::string_view kIndex = R"html(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, maximum-scale=1, user-scalable=no, viewport-fit=cover">
<meta name="theme-color" content="#101418">
<title>Yggrun</title>
<style>
html, body { margin: 0; height: 100%; overflow: hidden; background: #05070a; overscroll-behavior: none; touch-action: none; }
canvas { display: block; width: 100vw; height: 100vh; touch-action: none; background: #101418; user-select: none; -webkit-user-select: none; }
#notice { position: fixed; left: 50%; top: 1.5em; transform: translateX(-50%); padding: .6em 1.2em; border-radius: .5em;
  background: #000c; color: #fff; font: 16px sans-serif; display: none; }
#notice.shown { display: block; }
</style>
</head>
<body>
<canvas id="screen"></canvas>
<div id="notice" role="status">Connecting…</div>
<script type="module" src="/main.js"></script>
</body>
</html>
)html";

// The page's half of message_codec.h: a change to a layout there needs the same change here. The
// frame header takes 13 bytes and an item 28 plus its text. The item's properties are read in the
// order they are written, because each call moves `at`, so reordering them would misread the rest.
// Texts of odd length leave later numbers unaligned; DataView allows that, while a Uint16Array
// would throw. A frame cut short also throws, from the read past its end. The message sizes are
// exact: a pointer is 1+1+1+4+4 = 11 bytes, a resize 1+2+2+2 = 7.
constexpr std::string_view kProtocol = R"js(// Messages between the page and the server (little-endian binary).
export const PointerDown = 0, PointerMove = 1, PointerUp = 2;
export const Box = 1, Text = 2, Sprite = 3, Mark = 4;
export const FlagInteractable = 1, FlagPressed = 2, FlagDisabled = 4, FlagFlipX = 8;

const decoder = new TextDecoder();

// Reads a frame: {frame, width, height, changed: [item], removed: [id]}, or throws.
export function decodeFrame(buffer) {
  const view = new DataView(buffer);
  let at = 0;
  const u8 = () => view.getUint8(at++);
  const u16 = () => { const v = view.getUint16(at, true); at += 2; return v; };
  const i16 = () => { const v = view.getInt16(at, true); at += 2; return v; };
  const u32 = () => { const v = view.getUint32(at, true); at += 4; return v; };
  if (u8() !== 1) throw new Error('not a frame');
  const frame = u32(), width = u16(), height = u16(), changedCount = u16(), removedCount = u16();
  const changed = [];
  for (let i = 0; i < changedCount; i++) {
    const item = { id: u32(), kind: u8(), flags: u8(), order: u32(), x: i16(), y: i16(), w: i16(), h: i16(),
                   rgba: u32(), fill: u8(), align: u8(), fontSize: u16() };
    const length = u16();
    item.text = decoder.decode(new Uint8Array(buffer, at, length));
    at += length;
    changed.push(item);
  }
  const removed = [];
  for (let i = 0; i < removedCount; i++) removed.push(u32());
  return { frame, width, height, changed, removed };
}

export function pointerMessage(phase, id, x, y) {
  const view = new DataView(new ArrayBuffer(11));
  view.setUint8(0, 1); view.setUint8(1, phase); view.setInt8(2, id);
  view.setFloat32(3, x, true); view.setFloat32(7, y, true);
  return view.buffer;
}
export function keyMessage(down, code) { return new Uint8Array([2, down ? 1 : 0, code]).buffer; }
export function resizeMessage(width, height, dpi) {
  const view = new DataView(new ArrayBuffer(7));
  view.setUint8(0, 3); view.setUint16(1, width, true); view.setUint16(3, height, true); view.setUint16(5, dpi, true);
  return view.buffer;
}
export function visibilityMessage(hidden) { return new Uint8Array([4, hidden ? 1 : 0]).buffer; }
)js";

// Picture keeps items by id and a changed item replaces the old object whole, which is what drops
// its cached wrapped lines. Sorting happens only in `apply`; items of equal order keep the map's
// order. Colours carry red in the top byte and alpha in the lowest, so `rgba >>> 8` equal to
// 0xffffff means untinted, and the colour then comes from the name. The name's hash also picks a
// sprite's shape, so equal names look alike. A fill of 51 draws a box 200 wide as 200*51/255 = 40.
// Alignment 5 gives column 2, row 1: right, middle.
constexpr std::string_view kDraw = R"js(// Draws the items of the last frames: scene sprites as shapes and glyphs, the toolkit's
// images as boxes and its labels as text, in their order.
import { Box, Text, Sprite, Mark, FlagInteractable, FlagPressed, FlagDisabled } from './protocol.js';

function css(rgba, alpha = 1) {
  const r = rgba >>> 24, g = (rgba >>> 16) & 255, b = (rgba >>> 8) & 255, a = ((rgba & 255) / 255) * alpha;
  return `rgba(${r},${g},${b},${a.toFixed(3)})`;
}

function hash(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) { h ^= text.charCodeAt(i); h = Math.imul(h, 16777619); }
  return h >>> 0;
}

// A colour per kind of sprite (its name), tinted by the sprite's own colour.
function kindColour(name, rgba) {
  const hue = hash(name) % 360;
  const a = (rgba & 255) / 255;
  if ((rgba >>> 8) === 0xffffff) return `hsla(${hue},65%,58%,${a})`;
  return css(rgba);
}

function shape(ctx, name, x, y, w, h) {
  const kind = hash(name) % 4;
  ctx.beginPath();
  if (kind === 0) ctx.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, 0, 0, Math.PI * 2);
  else if (kind === 1) ctx.rect(x, y, w, h);
  else if (kind === 2) { ctx.moveTo(x + w / 2, y); ctx.lineTo(x + w, y + h); ctx.lineTo(x, y + h); ctx.closePath(); }
  else { ctx.moveTo(x + w / 2, y); ctx.lineTo(x + w, y + h / 2); ctx.lineTo(x + w / 2, y + h); ctx.lineTo(x, y + h / 2); ctx.closePath(); }
}

function wrap(ctx, text, width) {
  const lines = [];
  for (const paragraph of text.split('\n')) {
    let line = '';
    for (const word of paragraph.split(' ')) {
      const next = line ? line + ' ' + word : word;
      if (line && ctx.measureText(next).width > width) { lines.push(line); line = word; } else line = next;
    }
    lines.push(line);
  }
  return lines;
}

function drawText(ctx, item) {
  const size = Math.max(1, item.fontSize);
  ctx.font = `${size}px system-ui, sans-serif`;
  ctx.fillStyle = css(item.rgba);
  // Items are replaced when they change, so the wrapped lines are kept on the item.
  const lines = item.lines || (item.lines = wrap(ctx, item.text, Math.max(1, item.w)));
  const column = item.align % 3, row = Math.floor(item.align / 3);
  ctx.textAlign = ['left', 'center', 'right'][column];
  ctx.textBaseline = 'middle';
  const lineHeight = size * 1.2, total = lines.length * lineHeight;
  let y = row === 0 ? item.y : row === 1 ? item.y + (item.h - total) / 2 : item.y + item.h - total;
  const x = column === 0 ? item.x : column === 1 ? item.x + item.w / 2 : item.x + item.w;
  for (const line of lines) { ctx.fillText(line, x, y + lineHeight / 2); y += lineHeight; }
}

// Icons named by their sprite get a symbol; others their name's first letter.
const symbols = { battle: '⚔', elite: '☠', boss: '♛', merchant: '$', mystery: '?', jar: '⚱', treasure: '♦',
                  pause: '❚❚', coin: '●', gold: '●', shuriken: '✦', axe: '⚒', sword: '⚔',
                  shield: '⛨', heart: '♥', health: '♥', mead: '☕', skill: '★', close: '✕',
                  back: '←', settings: '⚙', energy: '⚡', lock: '⚿' };
function symbolOf(name) {
  const base = name.slice(name.lastIndexOf('/') + 1).toLowerCase();
  for (const key in symbols) if (base.includes(key)) return symbols[key];
  return base ? base[0].toUpperCase() : '';
}
const palette = { coin: '#e0b030', gold: '#e0b030', bar_fill: '#c0392b', bar_back: '#3a2020', notice: '#1f2a36',
                  skill_cooldown: '#304060' };
// A white-tinted image is drawn in its sprite's colour: from the palette, or a muted one of its name.
function boxColour(item, alpha) {
  if ((item.rgba >>> 8) !== 0xffffff) return css(item.rgba, alpha);
  const a = ((item.rgba & 255) / 255) * alpha;
  // A plain white image without a sprite: a panel, or a button's face.
  if (!item.text) return item.flags & FlagInteractable ? `rgba(58,74,92,${a.toFixed(3)})` : `rgba(28,36,46,${a.toFixed(3)})`;
  const base = item.text.slice(item.text.lastIndexOf('/') + 1);
  for (const key in palette) if (base.startsWith(key)) {
    const c = parseInt(palette[key].slice(1), 16);
    return `rgba(${c >> 16},${(c >> 8) & 255},${c & 255},${a.toFixed(3)})`;
  }
  return `hsla(${hash(base) % 360},35%,${item.flags & FlagInteractable ? 38 : 30}%,${a.toFixed(3)})`;
}

function drawBox(ctx, item) {
  const w = item.fill < 255 ? item.w * item.fill / 255 : item.w;
  let alpha = item.flags & FlagDisabled ? 0.45 : 1;
  ctx.fillStyle = boxColour(item, alpha);
  if (item.flags & FlagInteractable) {
    ctx.beginPath();
    ctx.roundRect(item.x, item.y, w, item.h, Math.min(item.h, item.w) * 0.15);
    ctx.fill();
    ctx.lineWidth = Math.max(2, item.h * 0.04);
    ctx.strokeStyle = item.flags & FlagPressed ? 'rgba(255,255,255,0.95)' : 'rgba(255,255,255,0.3)';
    ctx.stroke();
  } else {
    ctx.fillRect(item.x, item.y, w, item.h);
  }
  // A small, square image is an icon: its symbol on it.
  const side = Math.min(item.w, item.h);
  if (item.text && side >= 24 && side <= 260 && Math.max(item.w, item.h) <= side * 1.6 && item.fill === 255) {
    ctx.font = `bold ${Math.round(side * 0.55)}px system-ui, sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillStyle = `rgba(255,255,255,${(0.85 * alpha * (item.rgba & 255) / 255).toFixed(3)})`;
    ctx.fillText(symbolOf(item.text), item.x + item.w / 2, item.y + item.h / 2);
  }
}

const arrows = { up: '↑', down: '↓', left: '←', right: '→' };
function drawSprite(ctx, item) {
  // A sign pointing somewhere (an enemy's coming attack) is an arrow.
  const direction = item.text.slice(item.text.lastIndexOf('_') + 1);
  if (arrows[direction]) {
    const size = Math.max(item.w, item.h, 40);
    ctx.font = `bold ${Math.round(size)}px system-ui, sans-serif`;
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillStyle = (item.rgba >>> 8) === 0xffffff ? '#ff9f1a' : css(item.rgba);
    ctx.fillText(arrows[direction], item.x + item.w / 2, item.y + item.h / 2);
    return;
  }
  ctx.fillStyle = kindColour(item.text, item.rgba);
  shape(ctx, item.text, item.x, item.y, item.w, item.h);
  ctx.fill();
  const size = Math.max(8, Math.min(item.w, item.h) * 0.5);
  ctx.font = `bold ${size}px system-ui, sans-serif`;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillStyle = 'rgba(0,0,0,0.7)';
  ctx.fillText((item.text[0] || '?').toUpperCase(), item.x + item.w / 2, item.y + item.h / 2);
}

// A scene object shown by what it is: a disc with its glyph, in its kind's colour.
function drawMark(ctx, item) {
  const r = Math.min(item.w, item.h) / 2, cx = item.x + item.w / 2, cy = item.y + item.h / 2;
  ctx.beginPath();
  ctx.arc(cx, cy, r, 0, Math.PI * 2);
  if (r < 12) { ctx.fillStyle = css(item.rgba, 0.8); ctx.fill(); return; }
  // An enemy that can be struck now has a lit disc and a thick ring.
  const ready = item.flags & FlagInteractable;
  ctx.fillStyle = ready ? css(item.rgba, 0.3) : 'rgba(16,20,24,0.85)';
  ctx.fill();
  ctx.lineWidth = Math.max(2, r * (ready ? 0.22 : 0.12));
  ctx.strokeStyle = css(item.rgba);
  ctx.stroke();
  ctx.font = `bold ${Math.round(r * 1.1)}px system-ui, sans-serif`;
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillStyle = css(item.rgba);
  ctx.fillText(item.text || '?', cx, cy + r * 0.05);
}

export class Picture {
  constructor() { this.items = new Map(); this.sorted = []; this.dirty = true; this.width = 0; this.height = 0; }
  clear() { this.items.clear(); this.sorted = []; this.dirty = true; }
  apply(frame) {
    for (const item of frame.changed) this.items.set(item.id, item);
    for (const id of frame.removed) this.items.delete(id);
    if (frame.changed.length || frame.removed.length) {
      this.sorted = [...this.items.values()].sort((a, b) => a.order - b.order);
      this.dirty = true;
    }
    if (frame.width !== this.width || frame.height !== this.height) {
      this.width = frame.width; this.height = frame.height; this.dirty = true;
    }
  }
  draw(ctx) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = '#101418';
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    // The server's screen is the canvas's size; between a resize and its frame, scale to fit.
    if (this.width && this.height) ctx.scale(ctx.canvas.width / this.width, ctx.canvas.height / this.height);
    for (const item of this.sorted) {
      if (item.kind === Sprite) drawSprite(ctx, item);
      else if (item.kind === Box) drawBox(ctx, item);
      else if (item.kind === Text) drawText(ctx, item);
      else if (item.kind === Mark) drawMark(ctx, item);
    }
    this.dirty = false;
  }
}
)js";

// A touch gets the lowest free id at its down and keeps it until its up is sent; an eleventh touch
// finds no id and is ignored until it is lifted. The waiting move goes out before a down or up, so
// the server sees positions in order. A cancelled pointer counts as an up, or it would stay
// pressed. Mouse buttons other than the first are dropped. Positions are scaled to canvas pixels:
// 100 CSS pixels on a canvas 1080 wide shown at 360 become 300. `KeyQ` is looked up as `Q`,
// `Digit5` as `Alpha5`; an unknown key is left to the browser.
constexpr std::string_view kInput = R"js(// The page's pointers and keys, sent as they come: the mouse is pointer -1, touches and pens
// take the ids 0 to 9 while they are down. Moves are sent at most once an animation frame per
// pointer (the latest position), downs and ups at once, after the pending move.
import { PointerDown, PointerMove, PointerUp, pointerMessage, keyMessage } from './protocol.js';
import { KeyCodes } from './keys.js';

const codeNames = { Enter: 'Return', ShiftLeft: 'LeftShift', ArrowUp: 'UpArrow', ArrowDown: 'DownArrow',
                    ArrowLeft: 'LeftArrow', ArrowRight: 'RightArrow', Escape: 'Escape', Space: 'Space',
                    Tab: 'Tab', Backspace: 'Backspace' };
function keyCodeOf(code) {
  let name = codeNames[code];
  if (!name && code.startsWith('Key')) name = code.slice(3);
  if (!name && code.startsWith('Digit')) name = 'Alpha' + code.slice(5);
  return name ? KeyCodes[name] || 0 : 0;
}

export class PointerInput {
  constructor(canvas, send) {
    this.canvas = canvas; this.send = send;
    this.slots = new Map(); this.pending = new Map(); this.sent = 0;
    const handler = (phase) => (e) => this.pointer(e, phase);
    canvas.addEventListener('pointerdown', handler(PointerDown));
    canvas.addEventListener('pointermove', handler(PointerMove));
    canvas.addEventListener('pointerup', handler(PointerUp));
    canvas.addEventListener('pointercancel', handler(PointerUp));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    window.addEventListener('keydown', (e) => this.key(e, true));
    window.addEventListener('keyup', (e) => this.key(e, false));
  }
  position(e) {
    const box = this.canvas.getBoundingClientRect();
    const sx = this.canvas.width / box.width, sy = this.canvas.height / box.height;
    return [(e.clientX - box.left) * sx, (e.clientY - box.top) * sy];
  }
  idOf(e, phase) {
    if (e.pointerType === 'mouse') return e.button > 0 && phase !== PointerMove ? null : -1;
    let id = this.slots.get(e.pointerId);
    if (id === undefined && phase === PointerDown) {
      const used = new Set(this.slots.values());
      for (let i = 0; i <= 9; i++) if (!used.has(i)) { id = i; break; }
      if (id !== undefined) this.slots.set(e.pointerId, id);
    }
    return id === undefined ? null : id;
  }
  pointer(e, phase) {
    e.preventDefault();
    const id = this.idOf(e, phase);
    if (id === null) return;
    const [x, y] = this.position(e);
    if (phase === PointerDown) {
      try { this.canvas.setPointerCapture(e.pointerId); } catch { /* a pointer the browser no longer tracks */ }
    }
    if (phase === PointerMove) { this.pending.set(id, [x, y]); return; }
    this.flushOne(id);
    this.emit(pointerMessage(phase, id, x, y));
    if (phase === PointerUp && e.pointerType !== 'mouse') this.slots.delete(e.pointerId);
  }
  flushOne(id) {
    const at = this.pending.get(id);
    if (!at) return;
    this.pending.delete(id);
    this.emit(pointerMessage(PointerMove, id, at[0], at[1]));
  }
  flush() { for (const id of [...this.pending.keys()]) this.flushOne(id); }
  key(e, down) {
    if (e.repeat) return;
    const code = keyCodeOf(e.code);
    if (!code) return;
    e.preventDefault();
    this.emit(keyMessage(down, code));
  }
  emit(message) { if (this.send(message)) this.sent++; }
}
)js";

// The first `size()` runs before there is a socket, so it only sets up the canvas; `onopen` calls
// it again to send the size, then the visibility. A 400 by 900 window at ratio 2 gets a height of
// floor(400*16/9) = 711, a canvas of 800 by 1422 and a dpi of 192. Resizing a canvas erases it,
// hence the dirty mark. Sides stop at 8192, which is kMaxScreenSide. On close the picture is
// cleared, since frames carry only changes and old items would linger. Retries wait 500, 1000,
// 2000, 4000, then 5000 ms, and an open starts over.
constexpr std::string_view kMain = R"js(// The page: one canvas the size of the window in device pixels, a connection to this page's
// game (its save slot is kept in the browser), and a notice while the connection is down.
import { decodeFrame, resizeMessage, visibilityMessage } from './protocol.js';
import { Picture } from './draw.js';
import { PointerInput } from './input.js';

const canvas = document.getElementById('screen');
const notice = document.getElementById('notice');
const ctx = canvas.getContext('2d');
const picture = new Picture();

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
const stats = { connected: false, frames: 0, bytes: 0, draws: 0, drawMs: 0, firstDrawMs: 0, lastDrawMs: 0, connects: 0,
                items: () => picture.sorted, sent: () => input.sent,
                // Draws the current picture n times and returns the average milliseconds.
                measure: (n) => { const t = performance.now(); for (let i = 0; i < n; i++) picture.draw(ctx);
                                  return (performance.now() - t) / n; } };
window.yggrun = stats;

let socket = null;
let retry = 500;

function send(message) {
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

function connect() {
  const scheme = location.protocol === 'https:' ? 'wss' : 'ws';
  socket = new WebSocket(`${scheme}://${location.host}/game?slot=${slot()}`);
  socket.binaryType = 'arraybuffer';
  socket.onopen = () => {
    retry = 500; stats.connected = true; stats.connects++;
    show('');
    size();
    send(visibilityMessage(document.hidden));
  };
  socket.onmessage = (event) => {
    stats.frames++; stats.bytes += event.data.byteLength;
    picture.apply(decodeFrame(event.data));
  };
  socket.onclose = (event) => {
    stats.connected = false;
    socket = null;
    picture.clear();
    show(event.reason ? `Connection closed (${event.reason}). Reconnecting…` : 'Connection lost. Reconnecting…');
    setTimeout(connect, retry);
    retry = Math.min(retry * 2, 5000);
  };
}

window.addEventListener('resize', size);
document.addEventListener('visibilitychange', () => send(visibilityMessage(document.hidden)));

function frame() {
  input.flush();
  if (picture.dirty) {
    const start = performance.now();
    picture.draw(ctx);
    stats.lastDrawMs = performance.now() - start;
    // The first draw loads the fonts: kept apart from the figure of a frame.
    if (stats.draws++ === 0) stats.firstDrawMs = stats.lastDrawMs; else stats.drawMs += stats.lastDrawMs;
  }
  requestAnimationFrame(frame);
}

show('Connecting…');
size();
connect();
requestAnimationFrame(frame);
)js";

// Writes the table that input.js imports as `KeyCodes`. Building it from kKeyCodeNames rather than
// by hand means that a key added or renumbered there reaches the page without another edit. The
// names on the right of `codeNames` in kInput must still match the entries here: a name that is
// not found becomes 0 and the key is not sent.
std::string KeysModule() {
  std::string out = "// KeyCode values by name, as the server reads them.\nexport const KeyCodes = {";
  for (const EnumValue& v : kKeyCodeNames) {
    // Zero is the page's sign for no key: `keyCodeOf` returns it for anything it cannot map, and
    // `key` then sends nothing. The protocol does not accept None as a key code either, so an
    // entry for it would be of no use.
    if (v.value == 0) continue;
    // Names are put in quotes but not escaped, so they must not hold quotes or backslashes. Each
    // entry ends in a comma, the last one too, which JavaScript allows in an object literal.
    out += "\"" + std::string(v.name) + "\": " + std::to_string(v.value) + ", ";
  }
  out += "};\n";
  return out;
}

}  // namespace

// The path must match an entry exactly, including case and the leading slash: `/main.js` is found,
// while `main.js` or `/main.js?v=2` is not, so a query has to be removed by the caller. The result
// points into a static table that is built on the first call, stays unchanged and lasts until the
// program ends; the caller must not free it.
const PageFile* FindPageFile(std::string_view path) {
  // Must come before `files`, whose last entry is a view into this string. Being static, it
  // outlives each call, so the body in a returned PageFile stays valid; a local string would leave
  // that view dangling.
  static const std::string keys = KeysModule();
  // The root and `/index.html` share one body. The paths of the scripts must agree with the `src`
  // in kIndex and with the relative imports: `./draw.js` in `/main.js` resolves to `/draw.js`. The
  // content type matters as well, because browsers refuse a module script that is not served with
  // a JavaScript type. A new module needs an entry here to be reachable.
  static const PageFile files[] = {
      {"/", "text/html; charset=utf-8", kIndex},
      {"/index.html", "text/html; charset=utf-8", kIndex},
      {"/main.js", "text/javascript; charset=utf-8", kMain},
      {"/protocol.js", "text/javascript; charset=utf-8", kProtocol},
      {"/draw.js", "text/javascript; charset=utf-8", kDraw},
      {"/input.js", "text/javascript; charset=utf-8", kInput},
      {"/keys.js", "text/javascript; charset=utf-8", keys},
  };
  // A plain scan is enough for so short a table. The comparison is of whole strings, so a path
  // with `..` in it simply matches nothing.
  for (const PageFile& f : files)
    if (f.path == path) return &f;
  return nullptr;
}

}  // namespace yg::web
