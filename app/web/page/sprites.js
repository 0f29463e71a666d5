// The game's art: the drawings of the content (served under art/), each rasterized once per size
// and colour and kept. Names come from art/sprites.txt ("name slice [tint]"; a slice above 0 is the
// corner size of a drawing stretched by its nine parts, a panel or a button; a tinted drawing is
// multiplied by the colour it is given, the others keep their own). A name drawn that
// has no drawing is counted in `unknown` (the tests read it) and drawn by the caller's fallback.

const limit = 600;  // rasters kept before the oldest half is dropped

export class Sprites {
  constructor(base = 'art/') {
    this.base = base;
    this.slices = new Map();    // name -> slice
    this.tinted = new Set();
    this.images = new Map();    // name -> HTMLImageElement (loading or loaded)
    this.rasters = new Map();   // key -> canvas
    this.unknown = new Map();   // name -> times asked
    this.loaded = false;
    this.onReady = () => {};
  }

  async load() {
    try {
      const response = await fetch(this.base + 'sprites.txt');
      if (!response.ok) throw new Error(`${response.status}`);
      for (const line of (await response.text()).split('\n')) {
        const [name, slice, tint] = line.trim().split(' ');
        if (name) this.slices.set(name, Number(slice) || 0);
        if (tint === 'tint') this.tinted.add(name);
      }
    } catch (error) {
      console.warn(`the game's art could not be listed: ${error.message}`);
    }
    this.loaded = true;
    this.onReady();
  }

  has(name) { return this.slices.has(name); }

  // A canvas of `name` at w x h, multiplied by the colour rgb (0xffffff: as drawn); null while the
  // list or the drawing loads, or when there is no such drawing (then counted).
  get(name, w, h, rgb = 0xffffff, flash = false) {
    if (!this.loaded || !name) return null;
    if (!this.slices.has(name)) { this.unknown.set(name, (this.unknown.get(name) || 0) + 1); return null; }
    w = Math.max(1, Math.round(w)); h = Math.max(1, Math.round(h));
    if (!this.tinted.has(name)) rgb = 0xffffff;
    const key = `${name}|${w}|${h}|${rgb}${flash ? '|flash' : ''}`;
    let raster = this.rasters.get(key);
    if (raster) return raster;
    const image = this.image(name);
    if (!image.complete || !image.naturalWidth) return null;
    raster = this.rasterize(image, this.slices.get(name), w, h, rgb);
    if (flash) {
      // Struck: the drawing lit up, half white.
      const ctx = raster.getContext('2d');
      ctx.globalCompositeOperation = 'source-atop';
      ctx.fillStyle = 'rgba(255,255,255,0.75)';
      ctx.fillRect(0, 0, w, h);
      ctx.globalCompositeOperation = 'source-over';
    }
    if (this.rasters.size >= limit) {
      let drop = limit / 2;
      for (const k of this.rasters.keys()) { this.rasters.delete(k); if (--drop <= 0) break; }
    }
    this.rasters.set(key, raster);
    return raster;
  }

  image(name) {
    let image = this.images.get(name);
    if (!image) {
      image = new Image();
      image.onload = () => this.onReady();
      image.onerror = () => { this.slices.delete(name); console.warn(`no drawing at ${image.src}`); };
      image.src = `${this.base}${name}.svg`;
      this.images.set(name, image);
    }
    return image;
  }

  rasterize(image, slice, w, h, rgb) {
    const canvas = document.createElement('canvas');
    canvas.width = w; canvas.height = h;
    const ctx = canvas.getContext('2d');
    if (slice > 0) {
      // Corners kept at their drawn shape, scaled with the shorter side; edges and middle stretched.
      const side = image.naturalWidth;
      const scale = Math.min(1.6, Math.max(0.25, Math.min(w, h) / side));
      const corner = Math.min(slice * scale, w / 2, h / 2);
      const source = document.createElement('canvas');
      source.width = source.height = Math.max(1, Math.round(side * scale));
      source.getContext('2d').drawImage(image, 0, 0, source.width, source.height);
      const s = slice * scale, S = source.width;
      const xs = [0, s, S - s, S], ys = xs;
      const xd = [0, corner, w - corner, w], yd = [0, corner, h - corner, h];
      for (let i = 0; i < 3; i++) for (let j = 0; j < 3; j++) {
        const sw = xs[i + 1] - xs[i], sh = ys[j + 1] - ys[j], dw = xd[i + 1] - xd[i], dh = yd[j + 1] - yd[j];
        if (sw > 0 && sh > 0 && dw > 0 && dh > 0) ctx.drawImage(source, xs[i], ys[j], sw, sh, xd[i], yd[j], dw, dh);
      }
    } else {
      ctx.drawImage(image, 0, 0, w, h);
    }
    if ((rgb & 0xffffff) !== 0xffffff) {
      // Tinted: multiplied by the colour, inside the drawing's own shape.
      ctx.globalCompositeOperation = 'multiply';
      ctx.fillStyle = `#${(rgb & 0xffffff).toString(16).padStart(6, '0')}`;
      ctx.fillRect(0, 0, w, h);
      ctx.globalCompositeOperation = 'destination-in';
      if (slice > 0) {
        const copy = this.rasterize(image, slice, w, h, 0xffffff);
        ctx.drawImage(copy, 0, 0);
      } else {
        ctx.drawImage(image, 0, 0, w, h);
      }
      ctx.globalCompositeOperation = 'source-over';
    }
    return canvas;
  }
}
