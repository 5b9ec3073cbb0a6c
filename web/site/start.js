// Starts compiling the first answer's calculation (the moment alone; the whole module follows the
// answer) as soon as the page's head is read. The page's own script waits until the page is read
// and first drawn, which on a phone-class processor is much later; the compiling goes on beside
// that meanwhile. Never fails: an error (a browser without streaming compilation, a server that
// does not call the module WebAssembly) is the page script's to handle.
self.zentavoCompiling ??= Promise.resolve()
  .then(() => WebAssembly.compileStreaming(fetch('zentavo-first.wasm')))
  .then((module) => ({ module }), (error) => ({ error }));
// The way of keeping time remembered, for the page's style to keep the room its note will take
// (by the sun, two rows on a phone) from the first drawing on.
try {
  document.documentElement.dataset.mode = localStorage.getItem('zentavo.mode') ?? 'clock';
} catch {
  // Storage may be off: by the clock.
}
