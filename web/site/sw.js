// Keeps the page working with no network: everything it loads is kept at the first visit and
// served from there. A new build has a new cache name, so a changed page replaces the old one.
const CACHE = 'zentavo-@VERSION@';
const FILES = [@FILES@];

self.addEventListener('install', (event) => {
  // Where the browser can, it answers from the cache itself, without starting this worker first:
  // on a phone the worker's start would otherwise come before every visit's first byte.
  // An address with a query (a bookmark's, say) is left to the worker, which finds it without one.
  if (event.addRoutes && self.URLPattern) {
    const route = { condition: { requestMethod: 'GET', urlPattern: new URLPattern({ search: '' }) }, source: { cacheName: CACHE } };
    event.waitUntil(event.addRoutes([route]).catch(() => {}));
  }
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('zentavo-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Only this site's own files are answered; the page asks for nothing else.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
