// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Each page test file has a bound of its own, ORMEL_TEST_BOUND seconds (set
// for each file in tests/web/CMakeLists.txt), well under ctest's timeout,
// and each of its tests a minute and a half, many times what one takes: a
// test that hangs fails then with its own name, and the next one runs; a file
// that is still running at its bound (a browser or a server that does not
// end) says so and stops, with whatever it started. The tests take `test`
// from here, as they would from node:test.
import { test as nodeTest } from 'node:test';

const bound = Number(process.env.ORMEL_TEST_BOUND || 180) * 1000;
const eachTest = 90 * 1000;

// How long a test waits for a state it needs before it fails with the wait's
// own message (what did not come): a page that starts, a box that opens.
// One bound for all of them, with room for a machine loaded many times over;
// the wait ends as soon as the state is there, and stays well under the
// test's own bound.
export const stateBound = 60 * 1000;

export function test(name, options, fn) {
  if (typeof options === 'function') [options, fn] = [{}, options];
  return nodeTest(name, { timeout: eachTest, ...options }, fn);
}

// What the file started outside node (a web server of the machine's), ended
// with it whichever way it ends.
const children = new Set();
export function endsWithTheFile(child) {
  children.add(child);
  child.on('exit', () => children.delete(child));
}
process.on('exit', () => {
  for (const child of children) child.kill();
});

setTimeout(() => {
  console.error(`# ${process.argv[1]}: still running after its bound of ${bound / 1000} s; stopped`);
  process.exit(1);
}, bound).unref();
