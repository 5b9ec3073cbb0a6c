// What the page's tests share: where the built page is, its calculation loaded under Node, and a
// small static server for the browser tests (the page's own files only, with their types, and
// their compressed copies to a browser that accepts them, as a static server of the site sends them).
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

// The compressed copies the site's build leaves beside its files, best first, by the name a
// request's Accept-Encoding gives each.
const copies = [['br', '.br'], ['gzip', '.gz']];

// The encodings a request's Accept-Encoding accepts: "gzip, deflate, br;q=1.0, zstd;q=0".
function acceptedEncodings(header = '') {
  const accepted = new Set();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const weight = parameters.map((parameter) => /^\s*q=([\d.]+)\s*$/.exec(parameter)).find(Boolean);
    if (name && (!weight || Number(weight[1]) > 0)) accepted.add(name);
  }
  return accepted;
}

// A file's body as the request accepts it: its compressed copy where the site has one in an
// encoding accepted, else the file itself. { body, encoding } (encoding null for the file itself),
// or null without the file.
async function bodyOf(file, accepted) {
  for (const [encoding, suffix] of copies) {
    if (!accepted.has(encoding)) continue;
    try {
      return { body: await readFile(file + suffix), encoding };
    } catch {
      // No copy in this encoding: the next, or the file itself.
    }
  }
  try {
    return { body: await readFile(file), encoding: null };
  } catch {
    return null;
  }
}

// Serves the site on a free port of 127.0.0.1: its address, the paths asked for, the bytes served
// (compressed, as sent) and a way to stop it, connections and all. `typeOf` may give other types by
// file extension.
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
    const found = await bodyOf(file, acceptedEncodings(request.headers['accept-encoding']));
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': typeOf[path.extname(file)] ?? types[path.extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      // What is sent depends on what the request accepts, which a cache on the way must know.
      Vary: 'Accept-Encoding',
    };
    if (found.encoding) headers['Content-Encoding'] = found.encoding;
    response.writeHead(200, headers);
    served.bytes += found.body.length;
    response.end(found.body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const stop = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return { server, stop, requests, served, origin: `http://127.0.0.1:${server.address().port}` };
}

// A moment typed into the page's fields, as a person types it, and the patient chosen if `sex`.
export async function enterMoment(page, date, time, sex) {
  await page.evaluate((d, t) => {
    for (const [id, value] of [['date', d], ['time', t]]) {
      const field = document.getElementById(id);
      field.value = value;
      field.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }, date, time);
  if (sex) await page.click(`input[name="sex"][value="${sex}"]`);
}
