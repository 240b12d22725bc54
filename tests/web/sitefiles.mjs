// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The site's files under the names the build gives them: the program's code
// and script, the styles and the page's start are named after their content
// (ormel.wasm as ormel.<hash>.wasm), the rest as they are.
import { readdirSync } from 'node:fs';

const hash = /\.[0-9a-f]{12}(?=\.[a-z]+$)/;

// The name a file is known by, without its content's part: ormel.wasm for
// ormel.<hash>.wasm, and any other as it is.
export const plainName = (name) => name.replace(hash, '');

// The name under which the site in folder holds the file known as name; a
// site built before its files were named after their content (the bench
// compares with one) holds it as name.
export function namedFile(folder, name) {
  const files = readdirSync(folder);
  const found = files.filter((file) => hash.test(file) && plainName(file) === name);
  if (found.length === 0 && files.includes(name)) return name;
  if (found.length !== 1) throw new Error(`no single file for ${name} in ${folder}: ${found}`);
  return found[0];
}

// Whether an address asks for the file known as name, under whichever
// build's name.
export const asksFor = (url, name) => plainName(new URL(url).pathname.split('/').pop()) === name;
