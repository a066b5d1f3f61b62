// Serves the built web game as a static site, the way any static web host would: the files
// of one folder with their content types, nothing else.
//   node scripts/web/serve.mjs SITE_DIR [PORT] [--host ADDRESS]     (default 127.0.0.1:8080)
// Also imported by the browser test, which serves on a free port of its own.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// Starts serving siteDir; resolves to the server once it listens (port 0: any free port).
export function serveSite(siteDir, { port = 8080, host = '127.0.0.1' } = {}) {
  const root = resolve(siteDir);
  const server = createServer((req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end('bad address');
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    let stat;
    try {
      stat = file.startsWith(root + sep) ? statSync(file) : null;
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile() || (req.method !== 'GET' && req.method !== 'HEAD')) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    res.writeHead(200, {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': stat.size,
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') res.end();
    else createReadStream(file).pipe(res);
  });
  return new Promise((resolveListening, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolveListening(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const site = args.shift();
  let port = 8080;
  let host = '127.0.0.1';
  while (args.length) {
    const a = args.shift();
    if (a === '--host') host = args.shift();
    else if (/^\d+$/.test(a)) port = Number(a);
    else {
      console.error(`serve: unknown argument ${a}`);
      process.exit(2);
    }
  }
  try {
    statSync(join(site, 'index.html'));
  } catch {
    console.error(`serve: ${site} has no index.html (run ./web first)`);
    process.exit(1);
  }
  const server = await serveSite(site, { port, host });
  const { port: bound } = server.address();
  console.log(`Nightwall is served at http://${host.includes(':') ? `[${host}]` : host}:${bound}/ (Ctrl-C stops)`);
}
