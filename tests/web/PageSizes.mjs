// The sizes of the page's downloads as they lie in the page folder and gzipped
// as a web server sends them compressed.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const Files = ['sinkhole.wasm', 'sinkhole.data', 'sinkhole.js', 'index.html'];

function megabytes(bytes) {
  return `${(bytes / 1e6).toFixed(2)} MB`;
}

/// One line per file of the page and one for the wasm and data together.
export function pageSizes(pageDir) {
  const lines = [];
  let raw = 0;
  let packed = 0;
  for (const name of Files) {
    const bytes = readFileSync(join(pageDir, name));
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    lines.push(`${name}: ${megabytes(bytes.length)} (${megabytes(gzipped)} gzipped)`);
    if (name === 'sinkhole.wasm' || name === 'sinkhole.data') {
      raw += bytes.length;
      packed += gzipped;
    }
  }
  lines.push(`wasm and data: ${megabytes(raw)} (${megabytes(packed)} gzipped)`);
  return lines;
}
