// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The site that pupils get exports none of the hooks the page's tests drive
// the program with: its program is linked without them, the test build's
// with them, and nothing else differs. Read from each program's code
// (ormel.wasm), whose exports the build names with a letter or two, through
// the names the program's script (ormel.js) gives them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { test } from './bound.mjs';
import { namedFile } from './sitefiles.mjs';

const shipped = resolve(process.env.ORMEL_SHIPPED_SITE || new URL('../../build-web/site', import.meta.url).pathname);
const tested = resolve(process.env.ORMEL_SITE || new URL('../../build-web/site-test', import.meta.url).pathname);
const hooks = ['ormel_put_question', 'ormel_set_random_seed'];

// The functions that the site's ormel.wasm exports, by their names in the
// program's code.
function exportedFunctions(site) {
  const code = new WebAssembly.Module(readFileSync(join(site, namedFile(site, 'ormel.wasm'))));
  const script = readFileSync(join(site, namedFile(site, 'ormel.js')), 'utf8');
  const names = new Map();
  // Emscripten writes Module["_main"] = Module["asm"]["A"], or from 3.1.4x
  // on Module["_main"] = (…) => (_main = Module["_main"] = wasmExports["A"])(…),
  // and for its own functions (_stackSave = wasmExports["H"])(…); the
  // minified script gives wasmExports a short name of its own.
  const exportsObject = String.raw`(?:Module\["asm"\]|wasmExports|[A-Za-z_$][\w$]{0,2})\["([A-Za-z]{1,3})"\]`;
  const assignments = [new RegExp(String.raw`Module\["_?(\w+)"\]\s*=[^;]*?` + exportsObject, 'g'),
    new RegExp(String.raw`\b_*(\w+)\s*=\s*` + exportsObject, 'g')];
  for (const assignment of assignments) {
    for (const [, name, exported] of script.matchAll(assignment)) {
      if (!names.has(exported)) names.set(exported, name);
    }
  }
  return WebAssembly.Module.exports(code).filter((entry) => entry.kind === 'function')
    .map((entry) => names.get(entry.name) ?? entry.name).sort();
}

test('the site that pupils get exports none of the tests\' hooks', () => {
  const functions = exportedFunctions(shipped);
  // What the page calls is there under its name: the names are read right.
  for (const name of ['main', 'ormel_click', 'ormel_edited', 'ormel_field_key', 'ormel_tabbed', 'ormel_settle']) {
    assert.ok(functions.includes(name), `${name} in ${functions}`);
  }
  for (const hook of hooks) assert.equal(functions.includes(hook), false, `${hook} exported`);
  for (const file of ['index.html', namedFile(shipped, 'start.js'), namedFile(shipped, 'ormel.js')]) {
    assert.equal(readFileSync(join(shipped, file), 'utf8').includes('ormel_put_question'), false, file);
  }
});

test('the test build exports the hooks, and otherwise the same functions', () => {
  assert.deepEqual(exportedFunctions(tested), [...exportedFunctions(shipped), ...hooks].sort());
});
