// The browser version as a phone app, in headless Chromium (Debian's): every way the start can
// fail shows a message, the page installs (manifest, icons, service worker) and is served
// compressed and cached, a level is played with the server gone, a new version takes over,
// Back on the bare menu leaves the page, a hidden page is silent and still, pinching never
// zooms the game, and a phone on its side is asked to turn upright.
//   node web/test/app-test.mjs SITE-FOLDER BUILD-FOLDER ICON-FOLDER
// BUILD-FOLDER and ICON-FOLDER are what the site was published from (web/publish.mjs).
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { publish } from "../publish.mjs";
import { serve } from "../serve.mjs";
import { check, failed, hands, launch, sentBy, sleep } from "./harness.mjs";

const [site = "build/web/site", build = "build/web/game/out", icons = "build/packaging/icons/web"] = process.argv.slice(2);
const shots = process.env.SHOTS ?? path.join(path.dirname(site), "screenshots");
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const work = fs.mkdtempSync(path.join(os.tmpdir(), "dotbend-app-test-"));

let { server, address } = await serve(site);
const port = Number(new URL(address).port);
const sent = sentBy(server);
const { browser, close } = await launch();

// A raw request to the serve script: status, headers and body length.
function get(name, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(address + name.replace(/^\//, ""), { headers }, (response) => {
      let length = 0;
      response.on("data", (chunk) => { length += chunk.length; });
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, length }));
    }).on("error", reject);
  });
}

// The faces for other scripts, which the game fetches when a text needs one.
const faceNames = fs.readdirSync(path.join(build, "fonts"));
const isFace = (url) => faceNames.some((n) => url.includes("/" + n.replace(/(\.[^.]+)$/, ".")));

// The page's start-up message, once it says the game cannot start (or the time is up).
async function startFailure(page) {
  await page.waitForFunction(() => document.getElementById("status").classList.contains("failed"), { timeout: 15000 })
    .catch(() => {});
  return page.evaluate(() => document.getElementById("status").classList.contains("failed")
    ? document.getElementById("status").innerText : null);
}

try {
  // ---- the start fails: a plain message says what failed and what to try
  const name = (ext) => fs.readdirSync(site).find((n) => n.startsWith("dotbend.") && n.endsWith(ext));
  const cases = [
    { what: "the script is missing (404)", missing: name(".js"), says: /\.js could not be downloaded/ },
    { what: "the wasm is missing (404)", missing: name(".wasm"), says: /\.wasm could not be downloaded/ },
    { what: "the packed assets are missing (404)", missing: name(".data"), says: /\.data could not be downloaded/ },
    { what: "no WebAssembly", before: () => { delete window.WebAssembly; }, says: /WebAssembly/ },
    { what: "no WebGL", before: () => { HTMLCanvasElement.prototype.getContext = () => null; }, says: /WebGL/ },
  ];
  for (const c of cases) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(phone);
    if (c.before) await page.evaluateOnNewDocument(c.before);
    if (c.missing) {
      await page.setRequestInterception(true);
      page.on("request", (request) => request.url().endsWith("/" + c.missing)
        ? request.respond({ status: 404, contentType: "text/plain", body: "not found" }) : request.continue());
    }
    await page.goto(address, { waitUntil: "load" });
    const message = await startFailure(page);
    if (c === cases[0]) await page.screenshot({ path: path.join(shots, "6-cannot-start.png") });
    check(message !== null && c.says.test(message) && /reload|browser/i.test(message),
          `${c.what}: the page says the game cannot start, and what to try`, String(message));
    await context.close();
  }
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(address, { waitUntil: "load" });
    const text = await page.$eval("noscript", (n) => n.textContent);
    await page.screenshot({ path: path.join(shots, "6-no-javascript.png") });
    check(/needs JavaScript/.test(text) && /Turn JavaScript on/.test(text), "without JavaScript the page says the game needs it", text);
    await context.close();
  }

  // ---- without IndexedDB the game starts, keeps progress for the visit and says so once
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(phone);
    await page.evaluateOnNewDocument(() => { Object.defineProperty(window, "indexedDB", { value: undefined }); });
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    const { until, locate } = hands(page, shots);
    await page.goto(address, { waitUntil: "load" });
    let s = await until((s) => s.ads.consentShown, 30);
    const notice = await page.$eval("#notice", (n) => ({ text: n.textContent, shown: !n.hidden }));
    check(s?.ads.consentShown, "without IndexedDB the game starts", JSON.stringify(s?.ads));
    check(notice.shown && /progress lasts until the page closes/.test(notice.text), "without IndexedDB the page says progress lasts for the visit",
          JSON.stringify(notice));
    await sleep(1000);
    const accept = await locate("control", "Accept");
    await page.mouse.click(accept.x, accept.y);
    s = await until((s) => s.prefs.npa === 0 && s.showingPopup === "Menu");
    check(s?.prefs.npa === 0 && errors.length === 0, "without IndexedDB the answer is kept for the visit, with no script errors",
          `${JSON.stringify(s?.prefs)} ${errors.join(" | ")}`);
    await context.close();
  }

  // ---- a first visit: installable, no missing files, compressed and small
  const page = await browser.newPage();
  await page.setViewport(phone);
  const client = await page.createCDPSession();
  const responses = [];
  page.on("response", (response) => responses.push({ url: response.url(), status: response.status(), headers: response.headers() }));
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  const { state, until, locate, tap, winLevelOne, shot, pixel } = hands(page, shots);
  await page.goto("about:blank");
  const start = sent();
  await page.goto(address, { waitUntil: "load" });
  let s = await until((s) => s.ads.consentShown, 30);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1000);
  const firstVisit = sent() - start;
  check(firstVisit <= 700 * 1024, "a first visit in English transfers at most 700 KB", `${(firstVisit / 1024).toFixed(0)} KB`);
  console.log(`     first visit in English ${(firstVisit / 1024).toFixed(1)} KB`);
  const facesFetched = responses.filter((r) => isFace(r.url));
  check(facesFetched.length === 0 && await page.evaluate(() => window.dotbend.boxedTextLines()) === 0,
        "in English no fallback face is fetched, and no text shows an empty box", facesFetched.map((r) => r.url).join(" "));
  const missing = responses.filter((r) => r.status >= 400);
  check(missing.length === 0, "every file the page asks for is there (favicon too)", missing.map((r) => `${r.status} ${r.url}`).join(" "));
  const wasm = responses.find((r) => r.url.endsWith(".wasm"));
  check(wasm?.headers["content-encoding"] === "br" && /immutable/.test(wasm?.headers["cache-control"] ?? ""),
        "the wasm comes brotli-compressed and is cached for good", JSON.stringify(wasm?.headers));
  const { installabilityErrors } = await client.send("Page.getInstallabilityErrors");
  check(installabilityErrors.length === 0, "Chromium finds the page installable", JSON.stringify(installabilityErrors));
  const manifest = await page.evaluate(async () => (await fetch(document.querySelector("link[rel=manifest]").href)).json());
  const icon = (size, purpose) => manifest.icons.some((i) => i.sizes === size && i.purpose === purpose);
  check(icon("192x192", "any") && icon("512x512", "any") && icon("512x512", "maskable") && manifest.display === "standalone",
        "the manifest names the app's icons, a maskable one among them, and a standalone display", JSON.stringify(manifest.icons));
  await shot("7-consent-3x");

  // ---- a first visit in Japanese: the page asks for the Japanese face, and its texts show
  {
    const context = await browser.createBrowserContext();
    const jaPage = await context.newPage();
    await jaPage.setViewport(phone);
    await jaPage.evaluateOnNewDocument(() => { Object.defineProperty(navigator, "languages", { get: () => ["ja-JP", "ja"] }); });
    const fetched = [];
    jaPage.on("response", (response) => { if (isFace(response.url())) fetched.push(`${response.status()} ${response.url()}`); });
    const ja = hands(jaPage, shots);
    const before = sent();
    await jaPage.goto(address, { waitUntil: "load" });
    const js = await ja.until((s) => s.ads.consentShown, 30);
    await jaPage.waitForFunction(() => window.dotbend.boxedTextLines() === 0, { timeout: 15000 }).catch(() => {});
    await jaPage.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1000);
    const bytes = sent() - before;
    console.log(`     first visit in Japanese ${(bytes / 1024).toFixed(1)} KB`);
    await ja.shot("7-consent-ja");
    const boxed = await jaPage.evaluate(() => window.dotbend.boxedTextLines());
    check(js?.ads.consentShown && boxed === 0 && fetched.some((f) => /^200 .*NotoSansCJKjp-/.test(f)),
          "in Japanese the Japanese face is fetched and no text shows an empty box", `${boxed} lines boxed; ${fetched.join(" ")}`);
    check(!fetched.some((f) => /NotoSansCJK(kr|sc)-/.test(f)), "in Japanese no Korean or Chinese face is fetched", fetched.join(" "));
    const kept = await jaPage.evaluate(async () => {
      const names = [];
      for (const key of await caches.keys()) for (const r of await (await caches.open(key)).keys()) names.push(r.url);
      return names.filter((u) => /NotoSansCJKjp-/.test(u)).length;
    });
    check(kept > 0, "the worker keeps the Japanese face once fetched, for play without a network", `${kept} kept`);
    await context.close();
  }

  // ---- the serve script serves as a host should, and nothing outside its folder
  const index = await get("/", { "Accept-Encoding": "gzip, deflate" });
  const again = await get("/", { "If-None-Match": index.headers.etag, "Accept-Encoding": "gzip, deflate" });
  const plain = await get("/" + name(".wasm"));
  const outside = await Promise.all(["/../package.json", "/%2e%2e/package.json", "/..%2fserve.mjs"].map((n) => get(n)));
  check(index.headers["content-encoding"] === "gzip" && index.headers["cache-control"] === "no-cache" && again.status === 304,
        "the page: gzip for a browser without brotli, revalidated by its ETag", `${JSON.stringify(index.headers)} ${again.status}`);
  check(!plain.headers["content-encoding"] && plain.length === fs.statSync(path.join(site, name(".wasm"))).size,
        "a browser that takes no compression gets the file as it is", JSON.stringify(plain.headers));
  check(outside.every((r) => r.status === 404), "nothing outside the site's folder is served", outside.map((r) => r.status).join(" "));

  // ---- a return visit: almost nothing comes over the network
  await sleep(1000);
  const accept = await locate("control", "Accept");
  await page.mouse.click(accept.x, accept.y);
  s = await until((s) => s.showingPopup === "Menu" && s.prefs.npa === 0);
  await page.waitForFunction(() => !window.dotbend.saving(), { timeout: 10000 });
  const again0 = sent();
  await page.reload({ waitUntil: "load" });
  s = await until((s) => s.showingPopup === "Menu" && !s.ads.consentShown, 30);
  await sleep(1000);
  const bytes = sent() - again0;
  console.log(`     return visit ${(bytes / 1024).toFixed(1)} KB`);
  check(bytes <= 20 * 1024 && s?.showingPopup === "Menu", "a return visit transfers at most 20 KB", `${(bytes / 1024).toFixed(1)} KB`);
  await sleep(1500);
  await shot("8-menu-3x");

  // ---- pinching the game never zooms it; the page itself may be zoomed
  const viewport = await page.$eval("meta[name=viewport]", (m) => m.content);
  check(!/user-scalable\s*=\s*no|maximum-scale/.test(viewport), "the page allows zoom", viewport);
  await client.send("Input.synthesizePinchGesture", { x: 195, y: 420, scaleFactor: 2.5, gestureSourceType: "touch" });
  await sleep(500);
  const zoom = await page.evaluate(() => ({ scale: visualViewport.scale, touchAction: getComputedStyle(document.getElementById("canvas")).touchAction }));
  check(zoom.scale === 1 && zoom.touchAction === "none", "a pinch on the game does not zoom the page", JSON.stringify(zoom));

  // ---- a hidden page is silent and still, and goes on where it was
  await tap("GotoSelectLevel", "0");
  s = await until((s) => s.showingPopup === "SelectLevel");
  await sleep(1500);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(500);
  const hidden = await page.evaluate(async () => {
    const frames = Module.dotbendFrames;
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return { visibility: document.visibilityState, audio: window.dotbend.audio()?.state, frames: Module.dotbendFrames - frames };
  });
  check(hidden.visibility === "hidden" && hidden.audio === "suspended" && hidden.frames === 0,
        "a hidden page: the sound is suspended and no frames run", JSON.stringify(hidden));
  await other.close();
  await page.bringToFront();
  await sleep(500);
  const shown = await page.evaluate(() => ({ audio: window.dotbend.audio()?.state, frames: Module.dotbendFrames }));
  await sleep(500);
  s = await state();
  const moved = (await page.evaluate(() => Module.dotbendFrames)) - shown.frames;
  check(shown.audio === "running" && moved > 5 && s.showingPopup === "SelectLevel", "shown again, it goes on where it was",
        `${JSON.stringify(shown)} frames ${moved} ${s.showingPopup}`);

  // ---- offline: with the server gone, a level is played from the kept copy
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await page.reload({ waitUntil: "load" });
  s = await until((s) => s.showingPopup === "Menu", 30);
  check(s?.showingPopup === "Menu", "offline, the game starts from the service worker's copy", JSON.stringify(s?.showingPopup));
  await sleep(1500);
  await tap("GotoSelectLevel", "0");
  await until((s) => s.showingPopup === "SelectLevel");
  await sleep(1500);
  await tap("OnClick", "1");
  await until((s) => s.gameState === "Playing" && s.board.lines.length === 4);
  await sleep(3000);
  await winLevelOne();
  s = await until((s) => s.gameState === "Win");
  check(s?.gameState === "Win", "offline, Normal level 1 is played and won", s?.gameState);
  // A link with a share code opens from the kept copy too: the code is after the "#".
  await page.waitForFunction(() => !window.dotbend.saving(), { timeout: 10000 });  // the win is kept first
  await page.goto("about:blank");
  await page.goto(address + "#play=8885C10GDM", { waitUntil: "load" });
  s = await until((s) => s.gameState === "Playing" && s.board.lines.length === 1, 30);
  check(s?.labels.tLevel === "Shared level", "offline, a #play= link opens the code's level", JSON.stringify(s?.board));

  // ---- a new version takes over cleanly: its page at once, its files kept, the old dropped
  const newBuild = path.join(work, "build"), newSite = path.join(work, "site");
  fs.cpSync(build, newBuild, { recursive: true });
  fs.appendFileSync(path.join(newBuild, "dotbend.js"), "\n// the next version\n");
  const { version } = publish(newBuild, icons, newSite);
  ({ server, address } = await serve(newSite, port));
  await page.reload({ waitUntil: "load" });
  s = await until((s) => s.showingPopup === "Menu", 30);
  const takenOver = await page.waitForFunction(async (version) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === "dotbend-" + version && navigator.serviceWorker.controller?.state === "activated";
  }, { timeout: 20000 }, version).then(() => true, () => false);
  check(await page.evaluate(() => window.dotbend.version) === version && s?.showingPopup === "Menu" && s.dataSave.normalLevelMax === 2,
        "a new version's page comes at once, with the progress kept", JSON.stringify(s?.dataSave));
  check(takenOver, "the new version's worker keeps its files and drops the old", JSON.stringify(await page.evaluate(() => caches.keys())));

  // ---- Back on the menu with nothing open leaves the page, as on any site
  await page.goto("about:blank");
  await page.goto(address, { waitUntil: "load" });
  await until((s) => s.showingPopup === "Menu", 30);
  await sleep(1500);
  await page.goBack();
  const left = await page.waitForFunction(() => location.href === "about:blank", { timeout: 10000 }).then(() => true, () => false);
  check(left, "Back on the menu leaves the page", page.url());

  // ---- a tall phone with a notch: no bands, the banner on the safe area's foot
  const notch = { top: 47, right: 0, bottom: 34, left: 0 };
  await client.send("Emulation.setSafeAreaInsetsOverride", { insets: notch });
  await page.goto(address, { waitUntil: "load" });
  await until((s) => s.showingPopup === "Menu" && s.ads.banner, 30);
  await sleep(2000);
  await shot("11-tall-phone");
  const [top, bottom] = [await pixel(195, 0), await pixel(100, phone.height - 1)];
  const bar = [0x1e, 0x20, 0x52];  // the Normal mode's bars beside the picture
  check(top.some((c, i) => Math.abs(c - bar[i]) > 6) && bottom.every((c) => c > 220),
        "a tall phone: the background reaches the top edge and the banner's white the bottom one", `${top} ${bottom}`);
  const unit = phone.width / 1080;  // CSS pixels per canvas unit: the picture keeps its full width
  const play = await locate("control", "PlayBannerAd");
  check(Math.abs(play.y - (phone.height - notch.bottom - 75 * unit)) < 2, "the banner sits on the safe area's foot", JSON.stringify(play));
  const controls = [];
  for (const [handler, argument] of [["GotoSelectLevel", "0"], ["GotoSelectLevel", "2"], ["AdsButtonPressed", ""], ["PlayBannerAd", ""]])
    controls.push(await locate("control", handler, argument));
  check(controls.every((c) => c.y > notch.top && c.y < phone.height - notch.bottom),
        "the menu's controls lie inside the safe area", JSON.stringify(controls));
  await client.send("Emulation.setSafeAreaInsetsOverride", { insets: {} });

  // ---- a phone on its side is asked to turn upright
  await page.goto(address, { waitUntil: "load" });
  await until((s) => s.showingPopup === "Menu", 30);
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await sleep(800);
  const prompt = await page.$eval("#rotate", (r) => ({ display: getComputedStyle(r).display, text: r.innerText,
                                                     size: parseFloat(getComputedStyle(r.querySelector("p")).fontSize) }));
  check(prompt.display === "flex" && /upright/.test(prompt.text) && prompt.size >= 12, "a phone on its side is asked to turn upright",
        JSON.stringify(prompt));
  await shot("9-landscape-phone");
  await page.setViewport(phone);
  await sleep(500);
  check(await page.$eval("#rotate", (r) => getComputedStyle(r).display) === "none", "upright again, the prompt goes");
  check(errors.length === 0, "no script or console errors on the page", errors.join(" | "));
} finally {
  await close();
  server.closeAllConnections();
  server.close();
  fs.rmSync(work, { recursive: true, force: true });
}

if (failed()) {
  console.log(`${failed()} check(s) failed`);
  process.exit(1);
}
console.log("app test passed");
