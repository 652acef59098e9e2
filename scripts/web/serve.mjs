// Serves the browser page's folder on 127.0.0.1 and prints its address.
//
//   node scripts/web/serve.mjs FOLDER [PORT]
//
// PORT 0 (the default is 8080) takes any free port. Only files inside FOLDER
// are served; the wasm file goes out as application/wasm, which browsers need
// to compile it while it downloads.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';

const [folderArgument, portArgument = '8080'] = process.argv.slice(2);
if (!folderArgument) {
  console.error('usage: serve.mjs FOLDER [PORT]');
  process.exit(2);
}
const folder = resolve(folderArgument);
const port = Number(portArgument);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`serve.mjs: '${portArgument}' is no port number`);
  process.exit(2);
}
try {
  if (!statSync(folder).isDirectory()) throw new Error('not a folder');
} catch (error) {
  console.error(`serve.mjs: cannot serve '${folder}': ${error.message}; build the page with 'make web' first`);
  process.exit(1);
}

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
};

const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = resolve(join(folder, path.endsWith('/') ? path + 'index.html' : path));
  let size = -1;
  try {
    if (file === folder || file.startsWith(folder + sep)) {
      const found = statSync(file);
      if (found.isFile()) size = found.size;
    }
  } catch {
    // Not there: answered below.
  }
  if (size < 0) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
    response.end(`${path} is not here\n`);
    return;
  }
  response.writeHead(200, {
    'Content-Type': Types[extname(file)] || 'application/octet-stream',
    'Content-Length': size,
    'Cache-Control': 'no-cache',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(file)
    .on('error', (error) => {
      console.error(`serve.mjs: reading ${file} failed: ${error.message}`);
      response.destroy(error);
    })
    .pipe(response);
});
server.on('error', (error) => {
  console.error(`serve.mjs: cannot listen on 127.0.0.1:${port}: ${error.message}`);
  process.exit(1);
});
server.listen(port, '127.0.0.1', () => {
  console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
});
