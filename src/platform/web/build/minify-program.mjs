// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Minifies the program's script with Debian's terser (found through
// NODE_PATH): its own top-level names shortened, the page's start and the
// tests reaching it by the rest. Those are kept as they are: Module and
// ormelPage, the program's exports and the page's functions (their names
// begin with an underscore) and the program's memory (HEAP…). Emscripten
// names the exports as quoted properties, which stay quoted.
//
//   node minify-program.mjs INPUT OUTPUT
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');
const [input, output] = process.argv.slice(2);
const script = readFileSync(input, 'utf8');
const reached = /^(_|HEAP|Module$|ormelPage$)/;
const reserved = [...new Set(script.match(/\b[A-Za-z_$][\w$]*/g))].filter((name) => reached.test(name));
// Nothing is dropped as unused: the runtime of Debian 13's Emscripten
// reaches some of its own functions in ways terser does not see, and the
// program trapped at its start (« unreachable ») without them.
const result = await minify(script, {
  toplevel: true,
  compress: { passes: 2, properties: false, unused: false },
  mangle: { reserved },
  format: { keep_quoted_props: true },
});
writeFileSync(output, result.code);
