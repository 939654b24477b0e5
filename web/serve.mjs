// Serves the browser version's static files on 127.0.0.1 and prints the address:
//   node web/serve.mjs [FOLDER] [PORT]   (defaults: build/web/site, 8080; PORT 0 picks a free one)
// Only files inside the folder are served; nothing else on the machine is reachable.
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
  ".png": "image/png",
};

// Starts the server; resolves to it and its address once it listens.
export function serve(folder, port = 0) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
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
      if (error || (real !== root && !real.startsWith(root + path.sep))) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      fs.stat(real, (statError, stat) => {
        if (statError || !stat.isFile()) {
          response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
          return;
        }
        response.writeHead(200, {
          "Content-Type": types[path.extname(real)] ?? "application/octet-stream",
          "Content-Length": stat.size,
          "Cache-Control": "no-cache",
        });
        if (request.method === "HEAD") response.end();
        else fs.createReadStream(real).pipe(response);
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
