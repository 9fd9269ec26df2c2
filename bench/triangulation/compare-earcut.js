// Reads the polygons, our triangles and our timings written by bench_triangulation, times earcut on the same
// polygons and prints one line per shape and size.
'use strict';
const fs = require('fs');
const path = require('path');
const dir = process.argv[2];
const earcutModule = require(path.join(dir, 'node_modules', 'earcut'));
const earcut = earcutModule.default || earcutModule;
const deviation = earcut.deviation || earcutModule.deviation;
const ours = JSON.parse(fs.readFileSync(path.join(dir, 'ours.json'), 'utf8'));

function read(file, Type) {
  const buffer = fs.readFileSync(file);
  return new Type(buffer.buffer, buffer.byteOffset, buffer.byteLength / Type.BYTES_PER_ELEMENT);
}

function timeEarcut(coords) {
  let runs = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0;
  while (elapsed < 0.2 || runs < 3) {
    earcut(coords);
    ++runs;
    elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  }
  return elapsed / runs;
}

console.log('shape     points   ours (us)  earcut (us)  ours/earcut  deviation ours  deviation earcut');
for (const run of ours.benchmarks) {
  const [, shape, size] = run.name.split('/');
  const stem = path.join(dir, `${shape}_${size}`);
  const coords = Array.from(read(stem + '.points', Float32Array));
  const mine = Array.from(read(stem + '.triangles', Int32Array), (v) => v - 1);
  const oursSeconds = run.real_time * { ns: 1e-9, us: 1e-6, ms: 1e-3, s: 1 }[run.time_unit];
  const theirs = timeEarcut(coords);
  const theirTriangles = earcut(coords);
  const line = [
    shape.padEnd(8), size.padStart(7), (oursSeconds * 1e6).toFixed(1).padStart(11),
    (theirs * 1e6).toFixed(1).padStart(12), (oursSeconds / theirs).toFixed(2).padStart(12),
    deviation(coords, null, 2, mine).toExponential(2).padStart(15),
    deviation(coords, null, 2, theirTriangles).toExponential(2).padStart(17),
  ];
  console.log(line.join('  '));
}
