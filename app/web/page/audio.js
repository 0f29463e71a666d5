// The game's sounds, made here with Web Audio from the presets of the content (sound/presets.txt):
// effects of a few layers each (a tone or band-passed noise gliding in pitch), and music loops of
// note patterns, one voice per line. The game says what plays (its sound cues); the mixer's music
// and effects volumes set the two gains. Browsers let sound start only after a touch: until the
// first one nothing is made, and a music loop asked for before it starts then.

const names = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
export function noteHz(note) {
  const m = /^([A-G])(#|b)?(-?\d)$/.exec(note);
  if (!m) return 0;
  const semitone = names[m[1]] + (m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0) + (Number(m[3]) + 1) * 12;
  return 440 * Math.pow(2, (semitone - 69) / 12);
}

export function parsePresets(text) {
  const effects = new Map(), music = new Map();
  for (const raw of text.split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    const f = line.split(/\s+/);
    if (f[0] === 'music') {
      const voices = music.get(f[1]) || [];
      voices.push({ bpm: Number(f[2]), wave: f[3], gain: Number(f[4]), notes: f.slice(5) });
      music.set(f[1], voices);
    } else {
      const layers = effects.get(f[0]) || [];
      layers.push({ wave: f[1], from: Number(f[2]), to: Number(f[3]), seconds: Number(f[4]), gain: Number(f[5]),
                    q: Number(f[6] || 1) });
      effects.set(f[0], layers);
    }
  }
  return { effects, music };
}

export class GameAudio {
  constructor(base = 'sound/') {
    this.base = base;
    this.effects = new Map();
    this.music = new Map();
    this.context = null;
    this.musicVolume = 1; this.effectsVolume = 1;
    this.loops = new Map();        // name -> {volume, timer, nodes}
    // What the tests read: sounds asked for by the game (played or not), and the last gains.
    this.heard = [];
    this.unknown = new Set();
  }

  async load() {
    try {
      const response = await fetch(this.base + 'presets.txt');
      if (!response.ok) throw new Error(`${response.status}`);
      ({ effects: this.effects, music: this.music } = parsePresets(await response.text()));
    } catch (error) {
      console.warn(`the game's sounds could not be read: ${error.message}`);
    }
  }

  // At the first touch: the audio graph, two gains under one output.
  start() {
    if (this.context) { if (this.context.state === 'suspended') this.context.resume(); return; }
    const AudioContextKind = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextKind) return;
    const context = new AudioContextKind();
    this.context = context;
    this.output = context.createGain();
    this.output.connect(context.destination);
    this.effectsGain = context.createGain();
    this.musicGain = context.createGain();
    this.effectsGain.connect(this.output);
    this.musicGain.connect(this.output);
    this.setVolumes(this.musicVolume * 255, this.effectsVolume * 255);
    const noise = context.createBuffer(1, context.sampleRate, context.sampleRate);
    const data = noise.getChannelData(0);
    let seed = 12345;
    for (let i = 0; i < data.length; i++) { seed = (seed * 1103515245 + 12345) & 0x7fffffff; data[i] = seed / 0x3fffffff - 1; }
    this.noise = noise;
    for (const [name, loop] of this.loops) if (!loop.timer) this.startLoop(name, loop.volume);
  }

  setVolumes(music, effects) {
    this.musicVolume = music / 255; this.effectsVolume = effects / 255;
    if (!this.context) return;
    const at = this.context.currentTime;
    this.musicGain.gain.setTargetAtTime(this.musicVolume, at, 0.02);
    this.effectsGain.gain.setTargetAtTime(this.effectsVolume, at, 0.02);
  }

  // A sound cue of a frame: {name, volume 0..255, loop, music, stop}.
  cue(name, volume, { loop = false, stop = false } = {}) {
    this.heard.push(name);
    if (this.heard.length > 200) this.heard.splice(0, 100);
    if (stop) { this.stopLoop(name); return; }
    if (loop) { if (!this.loops.has(name)) this.startLoop(name, volume / 255); return; }
    this.play(name, volume / 255);
  }

  play(name, volume = 1) {
    const layers = this.effects.get(name);
    if (!layers) { this.unknown.add(name); return; }
    if (!this.context) return;
    const t = this.context.currentTime;
    for (const layer of layers) this.voice(layer.wave, layer.from, layer.to, t, layer.seconds, layer.gain * volume,
                                           this.effectsGain, layer.q);
  }

  voice(wave, from, to, at, seconds, gain, destination, q = 1) {
    const context = this.context;
    const envelope = context.createGain();
    envelope.gain.setValueAtTime(0, at);
    envelope.gain.linearRampToValueAtTime(gain, at + 0.005);
    envelope.gain.exponentialRampToValueAtTime(0.0005, at + Math.max(0.02, seconds));
    envelope.connect(destination);
    let source;
    if (wave === 'noise') {
      source = context.createBufferSource();
      source.buffer = this.noise;
      source.loop = true;
      const filter = context.createBiquadFilter();
      filter.type = 'bandpass';
      filter.Q.value = q;
      filter.frequency.setValueAtTime(from, at);
      filter.frequency.exponentialRampToValueAtTime(Math.max(20, to), at + seconds);
      source.connect(filter);
      filter.connect(envelope);
    } else {
      source = context.createOscillator();
      source.type = wave;
      source.frequency.setValueAtTime(from, at);
      source.frequency.exponentialRampToValueAtTime(Math.max(20, to), at + seconds);
      source.connect(envelope);
    }
    source.start(at);
    source.stop(at + seconds + 0.05);
  }

  // A music loop: every voice's pattern scheduled a loop ahead, again before it ends.
  startLoop(name, volume) {
    const voices = this.music.get(name);
    if (!voices) { this.unknown.add(name); return; }
    const loop = this.loops.get(name) || { volume, timer: 0 };
    this.loops.set(name, loop);
    if (!this.context) return;
    loop.gain = this.context.createGain();
    loop.gain.connect(this.musicGain);
    const step = 60 / voices[0].bpm / 2;
    const length = Math.max(...voices.map((v) => v.notes.length)) * step;
    const schedule = (start) => {
      for (const v of voices) {
        for (let i = 0; i < v.notes.length; i++) {
          const hz = noteHz(v.notes[i]);
          if (!hz) continue;
          let held = 1;
          while (v.notes[i + held] === '-') held++;
          const seconds = v.wave === 'noise' ? 0.05 : held * step * 0.95;
          this.voice(v.wave, hz, hz, start + i * step, seconds, v.gain * loop.volume, loop.gain, 8);
        }
      }
      loop.next = start + length;
      loop.timer = setTimeout(() => { if (this.loops.get(name) === loop) schedule(loop.next); },
                              Math.max(0, (loop.next - this.context.currentTime - 0.25) * 1000));
    };
    schedule(this.context.currentTime + 0.05);
  }

  stopLoop(name) {
    const loop = this.loops.get(name);
    if (loop && loop.timer) clearTimeout(loop.timer);
    // The notes already scheduled fade out with the loop's own gain.
    if (loop && loop.gain) loop.gain.gain.setTargetAtTime(0, this.context.currentTime, 0.05);
    this.loops.delete(name);
  }
}
