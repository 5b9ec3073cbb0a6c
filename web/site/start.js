// Starts compiling the calculation as soon as the page's head is read. The page's own script
// waits until the page is read and first drawn, which on a phone-class processor is much later;
// the compiling goes on beside that meanwhile. Never fails: an error (a browser without streaming
// compilation, a server that does not call the module WebAssembly) is the page script's to handle.
self.zentavoCompiling ??= Promise.resolve()
  .then(() => WebAssembly.compileStreaming(fetch('zentavo.wasm')))
  .then((module) => ({ module }), (error) => ({ error }));
