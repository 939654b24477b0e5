// What the browser tests share: Debian's Chromium started headless in a fresh profile, the
// site served as a host would, checks that count their failures, and a player's hands on the
// page (the game's state, where to touch, taps, drags, pixels, screenshots).
import fs from "node:fs";
import zlib from "node:zlib";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const chromium = process.env.CHROMIUM ?? "/usr/bin/chromium";
export const firefox = process.env.FIREFOX ?? "/usr/bin/firefox-esr";
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let failures = 0;
export function check(ok, what, detail = "") {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${ok || !detail ? "" : ": " + detail}`);
  if (!ok) failures++;
  return ok;
}
export const failed = () => failures;

// A browser in a profile of its own; close() also removes the profile. Chromium, or with
// "firefox" Debian's Firefox ESR over WebDriver BiDi.
export async function launch(kind = "chromium") {
  if (kind === "firefox") {
    // Puppeteer makes Firefox's profile, with its own settings for a closed network.
    const browser = await puppeteer.launch({ browser: "firefox", executablePath: firefox, headless: true });
    return { browser, close: () => browser.close() };
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "dotbend-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
  return { browser, close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

// What `server` has sent since, headers and all, to the page and its service worker alike:
// call the function it returns.
export function sentBy(server) {
  let closed = 0;
  const sockets = new Set();
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => { closed += socket.bytesWritten; sockets.delete(socket); });
  });
  return () => closed + [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
}

// The player's hands on `page`; screenshots go to `shots`.
export function hands(page, shots) {
  const state = () => page.evaluate(() => window.dotbend.state());
  // Waits until `test` holds for the state; returns that state, or the last one seen.
  async function until(test, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    let s = null;
    while (Date.now() < end) {
      s = await state();
      if (s && test(s)) return s;
      await sleep(50);
    }
    return s;
  }
  // Where to touch; waits while the thing is still sliding in or not yet made.
  async function locate(kind, handler = "", argument = "", a = 0, b = 0, seconds = 5) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const at = await page.evaluate((...p) => window.dotbend.locate(...p), kind, handler, argument, a, b);
      if (at.x !== undefined || Date.now() > end) return at;
      await sleep(100);
    }
  }
  async function tap(handler, argument = "") {
    const at = await locate("control", handler, argument);
    if (!check(at.x !== undefined, `${handler} ${argument} can be touched`, at.why)) return;
    // A finger rests a moment: down and up in separate frames, as a player's tap is.
    await page.touchscreen.touchStart(at.x, at.y);
    await sleep(50);
    await page.touchscreen.touchEnd();
  }
  // A finger drags segment a–b onto dot c: it goes down where a press picks the segment and
  // ends one world unit below the dot, since the board keeps a touch's drag point one unit
  // above the finger.
  async function drag(a, b, c) {
    const from = await locate("segment", "", "", a, b);
    const dot = await locate("dot", "", "", c);
    if (!check(from.x !== undefined && dot.x !== undefined, `segment ${a}-${b} and dot ${c} on the board`, from.why ?? dot.why)) return;
    const to = { x: dot.x, y: dot.y + dot.unit };
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 10; i++) {
      await sleep(20);
      await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 10, from.y + ((to.y - from.y) * i) / 10);
    }
    await sleep(40);
    await page.touchscreen.touchEnd();
  }
  // The four drags that win Normal level 1.
  async function winLevelOne() {
    for (const [a, b, c] of [[6, 8, 2], [8, 18, 14], [16, 18, 22], [6, 16, 10]]) {
      await drag(a, b, c);
      await sleep(1000);
    }
  }
  // The colour on the page at a point, [r, g, b]: the first pixel of a small screenshot there
  // (a PNG: its first row's filter byte is followed by that pixel, whatever the filter).
  async function pixel(x, y) {
    const png = await page.screenshot({ clip: { x, y, width: 1, height: 1 }, type: "png" });
    const chunks = [];
    let colourType = 6, palette = null;
    for (let at = 8; at < png.length;) {
      const length = png.readUInt32BE(at), type = png.toString("ascii", at + 4, at + 8), body = png.subarray(at + 8, at + 8 + length);
      if (type === "IHDR") colourType = body[9];
      if (type === "PLTE") palette = body;
      if (type === "IDAT") chunks.push(body);
      at += 12 + length;
    }
    const row = zlib.inflateSync(Buffer.concat(chunks));
    return colourType === 3 ? [...palette.subarray(row[1] * 3, row[1] * 3 + 3)] : [row[1], row[2], row[3]];
  }
  async function shot(name) {
    fs.mkdirSync(shots, { recursive: true });
    const file = path.join(shots, name + ".png");
    await page.screenshot({ path: file });
    console.log(`     screenshot ${file}`);
  }
  return { state, until, locate, tap, drag, winLevelOne, pixel, shot };
}
