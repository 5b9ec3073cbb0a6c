// The built site's files as a static server sends them: each text file with its compressed copies
// beside it, the same bytes once decompressed, and the tests' server sending the copy a request
// accepts (the bench measures the page through it, as a deployment serves it).
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import { request } from 'node:http';
import path from 'node:path';
import { test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { serveSite, site } from './site.mjs';

const Compressible = /\.(html|js|wasm|webmanifest)$/;

async function filesOf(folder) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  return entries.filter((entry) => entry.isFile()).map((entry) => path.relative(site, path.join(entry.parentPath ?? entry.path, entry.name)));
}

test('every text file of the site has its brotli and gzip copies beside it, the same once decompressed', async () => {
  const files = await filesOf(site);
  const texts = files.filter((file) => Compressible.test(file));
  for (const wanted of ['index.html', 'app.js', 'zentavo.js', 'zentavo.wasm', 'zentavo-first.wasm', 'sw.js', 'zones.js', 'manifest.webmanifest'])
    assert.ok(texts.includes(wanted), wanted);
  let plainBytes = 0;
  let brotliBytes = 0;
  for (const file of texts) {
    const plain = await readFile(path.join(site, file));
    const brotli = await readFile(path.join(site, `${file}.br`));
    const gzip = await readFile(path.join(site, `${file}.gz`));
    assert.ok(brotliDecompressSync(brotli).equals(plain), `${file}.br`);
    assert.ok(gunzipSync(gzip).equals(plain), `${file}.gz`);
    plainBytes += plain.length;
    brotliBytes += brotli.length;
  }
  // Nothing else is compressed: the pictures are already.
  const copies = files.filter((file) => /\.(br|gz)$/.test(file));
  assert.deepEqual(copies.sort(), texts.flatMap((file) => [`${file}.br`, `${file}.gz`]).sort());
  console.log(`${texts.length} files: ${plainBytes} bytes, ${brotliBytes} in their brotli copies`);
  assert.ok(brotliBytes < plainBytes / 2, `${brotliBytes} of ${plainBytes} bytes`);
});

function get(origin, file, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
    request(`${origin}/${file}`, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

test('the tests\' server sends a file\'s compressed copy where the request accepts its encoding', async () => {
  const server = await serveSite();
  try {
    for (const file of ['', 'zentavo-first.wasm', 'app.js']) {
      const plain = await readFile(path.join(site, file || 'index.html'));
      const cases = [
        ['gzip, deflate, br, zstd', 'br', brotliDecompressSync],
        ['gzip, deflate', 'gzip', gunzipSync],
        ['br;q=0, gzip;q=0.5', 'gzip', gunzipSync],
        ['identity', undefined, (body) => body],
        [undefined, undefined, (body) => body],
      ];
      for (const [accepted, encoding, decoded] of cases) {
        const sent = await get(server.origin, file, accepted);
        assert.equal(sent.status, 200);
        assert.equal(sent.headers['content-encoding'], encoding, `${file} for ${accepted}`);
        assert.equal(sent.headers.vary, 'Accept-Encoding');
        assert.ok(decoded(sent.body).equals(plain), `${file} for ${accepted}`);
        if (encoding) assert.ok(sent.body.length < plain.length / 2, `${file}: ${sent.body.length} of ${plain.length} bytes`);
      }
    }
    // A picture has no copy: it goes as it is, whatever is accepted.
    const picture = await get(server.origin, 'pictures/icon-64.png', 'br, gzip');
    assert.equal(picture.headers['content-encoding'], undefined);
    assert.ok(picture.body.equals(await readFile(path.join(site, 'pictures/icon-64.png'))));
    assert.equal((await get(server.origin, 'nothing.js', 'br')).status, 404);
  } finally {
    await server.stop();
  }
});
