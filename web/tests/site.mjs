// What the page's tests share: where the built page is, its calculation loaded under Node, and a
// small static server for the browser tests (the page's own files only, with their types).
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const site = process.env.ZENTAVO_SITE;
if (!site) throw new Error('ZENTAVO_SITE must name the built page (build-web/site)');

// The whole calculation, or with `module` 'zentavo-first.wasm' the first answer's.
export async function loadSiteCalculation(module = 'zentavo.wasm') {
  const { loadCalculation } = await import(pathToFileURL(path.join(site, 'zentavo.js')).href);
  return loadCalculation(readFile(path.join(site, module)));
}

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
};

// Serves the site on a free port of 127.0.0.1: its address, the paths asked for, the bytes served
// and a way to stop it, connections and all. `typeOf` may give other types by file extension.
export async function serveSite(folder = site, typeOf = {}) {
  const root = path.resolve(folder);
  const requests = [];
  const served = { bytes: 0 };
  const server = createServer(async (request, response) => {
    requests.push(request.url);
    const { pathname } = new URL(request.url, 'http://localhost');
    const file = path.resolve(root, `.${decodeURIComponent(pathname)}${pathname.endsWith('/') ? 'index.html' : ''}`);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': typeOf[path.extname(file)] ?? types[path.extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' });
      served.bytes += body.length;
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const stop = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return { server, stop, requests, served, origin: `http://127.0.0.1:${server.address().port}` };
}
