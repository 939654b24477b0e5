// Serves the browser version's static files on 127.0.0.1 and prints the address:
//   node web/serve.mjs [FOLDER] [PORT]   (defaults: build/web/site, 8080; PORT 0 picks a free one)
// Only files inside the folder are served; nothing else on the machine is reachable. It serves
// them as a host should: the pre-compressed copy (.br, .gz) the browser takes, files named by
// their content cached for good, the rest revalidated by their ETag.
import crypto from "node:crypto";
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".ico": "image/x-icon",
};

// A name web/publish.mjs gave by content: dotbend.3f2a9c01d4.wasm.
const versioned = (file) => /\.[0-9a-f]{10}\.[^.]+$/.test(file);

// The encodings the request accepts, best first, of those a copy may exist for.
function accepted(header = "") {
  const offered = header.split(",").map((part) => {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    return { name, q: q ? Number(q.slice(2)) : 1 };
  });
  return ["br", "gzip"].filter((name) => offered.some((o) => o.name === name && o.q > 0));
}

function notFound(response) {
  response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("not found\n");
}

// The file's copy for the request's encodings: [path, encoding or null, stat].
function pick(real, stat, request) {
  for (const encoding of accepted(request.headers["accept-encoding"])) {
    const copy = real + (encoding === "br" ? ".br" : ".gz");
    try {
      const s = fs.statSync(copy);
      if (s.isFile()) return [copy, encoding, s];
    } catch {
      // no copy in this encoding
    }
  }
  return [real, null, stat];
}

// Starts the server; resolves to it and its address once it listens.
export function serve(folder, port = 0) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(root, "." + name);
    fs.realpath(file, (error, real) => {
      if (error || (real !== root && !real.startsWith(root + path.sep))) return notFound(response);
      fs.stat(real, (statError, stat) => {
        if (statError || !stat.isFile()) return notFound(response);
        const [body, encoding, bodyStat] = pick(real, stat, request);
        const tag = '"' + crypto.createHash("sha1").update(`${bodyStat.size}-${bodyStat.mtimeMs}-${encoding}`).digest("hex").slice(0, 16) + '"';
        const headers = {
          "Content-Type": types[path.extname(real)] ?? "application/octet-stream",
          "Cache-Control": versioned(real) ? "public, max-age=31536000, immutable" : "no-cache",
          ETag: tag,
          Vary: "Accept-Encoding",
          "X-Content-Type-Options": "nosniff",
        };
        if (encoding) headers["Content-Encoding"] = encoding;
        if (request.headers["if-none-match"] === tag) {
          response.writeHead(304, headers).end();
          return;
        }
        headers["Content-Length"] = bodyStat.size;
        response.writeHead(200, headers);
        if (request.method === "HEAD") response.end();
        else fs.createReadStream(body).pipe(response);
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve({ server, address: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const folder = process.argv[2] ?? path.join(here, "..", "build", "web", "site");
  const port = Number(process.argv[3] ?? 8080);
  if (!fs.existsSync(path.join(folder, "index.html"))) {
    console.error(`serve: no index.html in ${folder}; build the browser version first: scripts/build-web.sh`);
    process.exit(1);
  }
  const { address } = await serve(folder, port);
  console.log(`dotbend is served at ${address} (Ctrl+C stops)`);
}
