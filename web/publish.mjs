// Makes the site a host serves from the browser build: every file but the page, the service
// worker and favicon.ico is named by its content (dotbend.3f2a9c01d4.wasm), so a host may
// keep it for good; the page and the service worker list this version's files; each text
// or binary that shrinks is beside it pre-compressed as .br and .gz.
//   node web/publish.mjs BUILD-FOLDER ICON-FOLDER SITE-FOLDER
// BUILD-FOLDER holds dotbend.js, dotbend.wasm and dotbend.data, and in fonts/ the fallback
// faces; ICON-FOLDER the PNG icons.
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));

// A content name: the hash goes before the extension.
export const versionedName = (name, bytes) =>
  name.replace(/(\.[^.]+)$/, "." + crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 10) + "$1");

// A file worth pre-compressing: the compressed copy saves at least a twentieth.
function compress(file) {
  const bytes = fs.readFileSync(file);
  const br = zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                          [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  const gz = zlib.gzipSync(bytes, { level: 9 });
  if (br.length < bytes.length * 0.95) fs.writeFileSync(file + ".br", br);
  if (gz.length < bytes.length * 0.95) fs.writeFileSync(file + ".gz", gz);
}

export function publish(build, icons, site) {
  fs.rmSync(site, { recursive: true, force: true });
  fs.mkdirSync(site, { recursive: true });
  const names = {};  // a build name → its name in the site
  const put = (name, bytes) => {
    names[name] = versionedName(name, bytes);
    fs.writeFileSync(path.join(site, names[name]), bytes);
  };
  for (const name of ["dotbend.js", "dotbend.wasm", "dotbend.data"]) put(name, fs.readFileSync(path.join(build, name)));
  // The faces for other scripts: fetched by the game when a text needs one, kept by the
  // worker once fetched, so they are not among the files every first visit downloads.
  const faceFolder = path.join(build, "fonts");
  const faces = {};
  for (const name of fs.existsSync(faceFolder) ? fs.readdirSync(faceFolder).sort() : []) {
    faces[name] = versionedName(name, fs.readFileSync(path.join(faceFolder, name)));
    fs.copyFileSync(path.join(faceFolder, name), path.join(site, faces[name]));
  }
  for (const name of fs.readdirSync(icons).filter((n) => n.endsWith(".png")).sort())
    put(name, fs.readFileSync(path.join(icons, name)));
  fs.copyFileSync(path.join(icons, "favicon.ico"), path.join(site, "favicon.ico"));

  const manifest = JSON.parse(fs.readFileSync(path.join(here, "manifest.webmanifest"), "utf8"));
  for (const icon of manifest.icons) icon.src = names[icon.src];
  put("manifest.webmanifest", JSON.stringify(manifest, null, 2) + "\n");

  // The version is what every file of it holds: the content names, the page and the worker.
  const page = fs.readFileSync(path.join(here, "index.html"), "utf8"), worker = fs.readFileSync(path.join(here, "sw.js"), "utf8");
  const version = crypto.createHash("sha256").update([...Object.values(names).sort(), ...Object.values(faces), page, worker].join("\n"))
    .digest("hex").slice(0, 12);
  const fill = (text) => text.replace(/@([\w-]+(?:\.\w+)+)@/g, (all, name) => {
    if (!names[name]) throw new Error(`publish: the page names ${name}, which the build has not made`);
    return names[name];
  }).replaceAll("@VERSION@", version);
  fs.writeFileSync(path.join(site, "index.html"), fill(page).replace("@FACES@", JSON.stringify(faces)));
  const files = ["./", ...Object.values(names)];
  fs.writeFileSync(path.join(site, "sw.js"),
                   fill(worker).replace("@FILES@", JSON.stringify(files)).replace("@FACES@", JSON.stringify(Object.values(faces))));

  // Images are compressed already.
  for (const name of fs.readdirSync(site).filter((n) => !/\.(png|ico)$/.test(n))) compress(path.join(site, name));
  return { version, names, faces };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [build, icons, site] = process.argv.slice(2);
  if (!site) {
    console.error("usage: node web/publish.mjs BUILD-FOLDER ICON-FOLDER SITE-FOLDER");
    process.exit(2);
  }
  const { version } = publish(build, icons, site);
  console.error(`publish: version ${version} in ${site}`);
}
