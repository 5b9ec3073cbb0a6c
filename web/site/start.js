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
// The language the page speaks: one asked for by the address (?language=, for testing the
// pseudo-language too), else the one chosen on this device, else the first of the browser's
// languages (navigator.languages) that the page speaks, English being one of them. Any but
// English has its module fetched now, and the page is not drawn until it is shown in it
// (words.js), so that nothing is seen in English first; should the module be slow to come, it is
// drawn in English after all.
{
  const spoken = [@LANGUAGES@];
  const testing = 'qps-ploc';
  // A browser's tag as the language the page would speak for it: null for one it has no words of.
  const speaking = (tag) => {
    const [language, ...subtags] = String(tag).toLowerCase().split('-');
    const script = subtags.find((subtag) => subtag.length === 4);
    const region = subtags.find((subtag) => subtag.length === 2);
    if (language === 'zh') {
      if (script === 'hant' || (!script && ['tw', 'hk', 'mo'].includes(region))) return 'zh-Hant';
      if (script === 'hans' || (!script && ['cn', 'sg'].includes(region))) return 'zh-Hans';
      return null;
    }
    if (language === 'pt') return !region || region === 'br' ? 'pt-BR' : null;
    return ['en', 'de', 'fr', 'es'].includes(language) ? language : null;
  };
  const offered = (code) => code === 'en' || code === testing || spoken.includes(code);
  let chosen = null;
  try {
    chosen = new URLSearchParams(location.search).get('language') ?? localStorage.getItem('zentavo.language');
  } catch {
    // Storage may be off: the browser's languages decide.
  }
  if (!offered(chosen)) {
    chosen = 'en';
    for (const tag of navigator.languages ?? [navigator.language]) {
      const language = speaking(tag);
      if (language === 'en' || spoken.includes(language)) {
        chosen = language;
        break;
      }
    }
  }
  if (chosen !== 'en') {
    // Installed, the page is named and described in the language it speaks.
    document.querySelector('link[rel="manifest"]')?.setAttribute('href', `manifest-${chosen}.webmanifest`);
    document.documentElement.dataset.words = 'loading';
    self.zentavoWords = import(`./words-${chosen}.js`);
    setTimeout(() => delete document.documentElement.dataset.words, 4000);
  }
}
