// Starts compiling the calculation as soon as the page's head is read. The page's own script
// waits until the page is read and first drawn, which on a phone-class processor is much later;
// the compiling goes on beside that meanwhile. Never fails: an error is the page script's to report.
self.zentavoCompiling ??= WebAssembly.compileStreaming(fetch('zentavo.wasm'))
  .then((module) => ({ module }), (error) => ({ error }));
