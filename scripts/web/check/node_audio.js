// Node has no Web Audio: this stands in for the part of the browser's
// AudioContext that SDL's audio driver touches when it opens a device, so the
// mixer can be opened and decode sounds outside a page. Nothing is played.
if (typeof AudioContext === 'undefined') {
  globalThis.AudioContext = class {
    constructor() {
      this.sampleRate = 44100;
      this.state = 'running';
      this.destination = {};
    }
    createScriptProcessor() {
      return { connect() {}, disconnect() {}, onaudioprocess: null };
    }
    resume() { return Promise.resolve(); }
    suspend() { return Promise.resolve(); }
    close() { return Promise.resolve(); }
  };
}
// SDL asks whether the browser offers a microphone.
if (typeof navigator === 'undefined') {
  globalThis.navigator = {};
}
// SDL asks emscripten to resume the audio at the first key, mouse or touch
// event of the document and the canvas; outside a page there are none.
if (typeof document === 'undefined') {
  globalThis.document = { getElementById() { return null; }, addEventListener() {} };
}
