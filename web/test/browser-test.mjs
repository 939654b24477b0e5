// The browser version in headless Chromium (Debian's), as a player meets it: the page loads,
// consent is answered with a pointer, Normal level 1 is played through its tutorial with touch,
// the win popup shows, and a reload keeps the progress; the daily puzzles of the golden dates;
// then the Back button, another window shape, two tabs saving in turns and a damaged store. Screenshots go to SHOTS (default build/web/screenshots).
//   node web/test/browser-test.mjs SITE-FOLDER
import fs from "node:fs";
import path from "node:path";
import { serve } from "../serve.mjs";
import { check, failed, hands, launch, sleep } from "./harness.mjs";

const site = process.argv[2] ?? "build/web/site";

// Level 2's hint script of a mode, as the shipped level file gives it.
const levelTips = (mode) => JSON.parse(fs.readFileSync(
  new URL(`../../assets/LevelData/${mode}/Level_02.json`, import.meta.url), "utf8")).tips;

// The daily puzzles of a few fixed dates, one line each, as the desktop's dotbend --daily prints them.
const goldenDailies = fs.readFileSync(new URL("../../tests/puzzles/daily_puzzles.txt", import.meta.url), "utf8")
  .split("\n").filter((line) => line.length > 0);

// Two tabs on one store, each saving while its record is stale: tab A wins Normal 2 and buys a
// hint in the shop, tab B wins Copy 2 and buys one, in turns. Every win and coin is kept, and
// a tab shows the other's gains after its own next save.
async function twoTabs(first) {
  const settle = (page) => page.waitForFunction(() => !window.dotbend.saving(), { timeout: 10000 });
  await first.evaluate(() => new Promise((resolve) => {
    const record = { normalLevelMax: 2, copyLevelMax: 2, hintCount: 0, coinCount: 500 };
    Module.FS.writeFile("/data/settings.json", JSON.stringify({ First: 1, npa: 0, Data: JSON.stringify(record) }));
    Module.FS.syncfs(false, resolve);
  }));
  const upright = { width: 405, height: 720, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  await first.setViewport(upright);
  await first.reload({ waitUntil: "load" });
  const tabs = [{ page: first, mode: "0", tips: levelTips("NormalMode") },
                { page: null, mode: "1", tips: levelTips("CopyMode") }];
  // Each tab is brought into its level while it is the one in front.
  for (const tab of tabs) {
    if (!tab.page) {
      tab.page = await first.browser().newPage();
      await tab.page.setViewport(upright);
      await tab.page.goto(address, { waitUntil: "load" });
    }
    tab.hands = hands(tab.page, shots);
    await tab.page.bringToFront();
    await tab.hands.until((s) => s.gameState === "Menu" && s.showingPopup === "Menu", 30);
    await sleep(1500);
    await tab.hands.tap("GotoSelectLevel", tab.mode);
    await tab.hands.until((s) => s.showingPopup === "SelectLevel");
    await sleep(1500);
    await tab.hands.tap("OnClick", "2");
    await tab.hands.until((s) => s.showingPopup === "GamePlay" && s.board.lines.length > 0);
    await sleep(4000);
  }
  const win = async (tab) => {
    await tab.page.bringToFront();
    for (const [a, b, c] of tab.tips) {
      await tab.hands.drag(a, b, c);
      await sleep(1000);
    }
    const s = await tab.hands.until((s) => s.gameState === "Win" && s.showingPopup === "Win");
    check(s.showingPopup === "Win", `tab ${tab.mode} wins level 2`, `${s.gameState} ${JSON.stringify(s.board.lines)}`);
    await settle(tab.page);
    return s;
  };
  const buy = async (tab) => {
    await tab.page.bringToFront();
    if ((await tab.hands.state()).showingPopup === "Win") {
      await tab.hands.tap("Next");
      await sleep(4000);
      const closeAd = await tab.hands.locate("control", "CloseAd", "", 0, 0, 1);
      if (closeAd.x !== undefined) await tab.page.mouse.click(closeAd.x, closeAd.y);
      await sleep(1000);
    }
    await tab.hands.tap("OpenShop");
    await sleep(1000);
    await tab.hands.tap("BuyByCoin");
    await settle(tab.page);
    await sleep(500);
    return tab.hands.state();
  };
  await win(tabs[0]);
  let s = await buy(tabs[1]);
  check(s.dataSave.coinCount === 500 + 10 - 100 && s.dataSave.normalLevelMax === 3,
        "a tab shows the other tab's win after its own save", JSON.stringify(s.dataSave));
  await win(tabs[1]);
  await buy(tabs[0]);
  await tabs[1].page.close();
  await first.reload({ waitUntil: "load" });
  s = await hands(first, shots).until((s) => s.gameState === "Menu" && s.showingPopup === "Menu", 30);
  check(s.dataSave.normalLevelMax === 3 && s.dataSave.copyLevelMax === 3 && s.dataSave.coinCount === 500 + 20 - 200 &&
        s.dataSave.hintCount === 2, "two tabs: every win and purchase of both is kept", JSON.stringify(s.dataSave));
}
const shots = process.env.SHOTS ?? path.join(path.dirname(site), "screenshots");

const figures = {};
const { server, address } = await serve(site);
const { browser, close } = await launch();

try {
  const page = await browser.newPage();
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(error.message));
  page.on("console", (message) => {
    if (process.env.VERBOSE) console.log("  page:", message.text());
  });
  // A phone held upright: 405 × 720 CSS pixels at two device pixels each.
  await page.setViewport({ width: 405, height: 720, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const { state, until, locate, tap, drag, winLevelOne, pixel, shot } = hands(page, shots);

  // ---- a first visit
  await page.goto(address, { waitUntil: "load" });
  await page.waitForFunction(() => window.dotbend.firstFrameAt() !== null, { timeout: 30000 });
  figures.firstFrameMs = Math.round(await page.evaluate(() => window.dotbend.firstFrameAt()));
  let s = await until((s) => s.ads.consentShown, 30);
  figures.consentMs = Math.round(await page.evaluate(() => performance.now()));
  check(s?.ads.consentShown && s.ads.consent === -1, "the consent question comes up on a first visit", JSON.stringify(s?.ads));
  const before = await page.evaluate(() => ({ context: window.dotbend.audio() !== null,
                                              active: navigator.userActivation?.hasBeenActive }));
  check(!before.context, "no sound is started before the player touches the page", JSON.stringify(before));
  await shot("1-consent");

  const accept = await locate("control", "Accept");
  // Beside its label, the Accept pill shows its violet, not the white card behind it.
  const fill = await pixel(accept.x - 3 * accept.unit, accept.y);
  check(fill[2] > fill[1] + 60 && fill[0] + fill[1] + fill[2] < 500, "the consent's Accept is drawn in its colour", fill.join(","));
  if (check(accept.x !== undefined, "the consent's Accept can be pressed", accept.why))
    await page.mouse.click(accept.x, accept.y);  // a real pointer: mouse down and up on the button
  s = await until((s) => s.ads.consent === 0 && !s.ads.consentShown);
  check(s.ads.consent === 0, "Accept answers the consent question", JSON.stringify(s.ads));
  s = await until((s) => s.showingPopup === "Menu" && s.prefs.npa === 0);
  check(s.prefs.npa === 0, "the answer is kept in the store", JSON.stringify(s.prefs));
  const sound = await page.waitForFunction(() => window.dotbend.audio()?.worklet && window.dotbend.audio().state === "running",
                                           { timeout: 5000 }).then(() => true, () => false);
  check(sound, "the sound starts after the first touch, through an AudioWorklet", JSON.stringify(await page.evaluate(() => window.dotbend.audio())));

  await sleep(1500);  // the menu settles after the question
  await tap("GotoSelectLevel", "0");
  await until((s) => s.showingPopup === "SelectLevel");
  await sleep(1500);  // the level list slides in
  await tap("OnClick", "1");
  s = await until((s) => s.tutorial.haveTutorial && s.tutorial.shown && s.board.lines.length === 4);
  check(s.tutorial.haveTutorial && s.currentLevel === 1, "Normal level 1 starts with its tutorial", JSON.stringify(s.tutorial));
  await sleep(4000);  // the board comes in and the tutorial introduces itself
  await shot("2-tutorial");

  await page.evaluate(() => { Module.dotbendFrameTimes = []; });
  const dragStart = Date.now();
  await winLevelOne();
  const work = await page.evaluate(() => { const t = Module.dotbendFrameTimes; Module.dotbendFrameTimes = null; return t; });
  const seconds = (Date.now() - dragStart) / 1000;
  work.sort((x, y) => x - y);
  figures.dragging = { frames: work.length, fps: +(work.length / seconds).toFixed(1),
                       medianWorkMs: +work[Math.floor(work.length / 2)].toFixed(2),
                       p95WorkMs: +work[Math.floor(work.length * 0.95)].toFixed(2), maxWorkMs: +work.at(-1).toFixed(2) };
  s = await until((s) => s.gameState === "Win" && s.showingPopup === "Win");
  check(s.gameState === "Win" && s.showingPopup === "Win", "the four drags win the level: the win popup shows",
        `${s.gameState} ${s.showingPopup} ${JSON.stringify(s.board.lines)}`);
  check(s.dataSave.normalLevelMax === 2 && s.tutorial.haveTutorial === false, "the win opens level 2 and ends the tutorial",
        JSON.stringify(s.dataSave));
  await sleep(1000);
  await shot("3-win");

  // ---- a reload keeps the progress
  await page.waitForFunction(() => !window.dotbend.saving(), { timeout: 10000 });
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.dotbend.firstFrameAt() !== null, { timeout: 30000 });
  figures.reloadFirstFrameMs = Math.round(await page.evaluate(() => window.dotbend.firstFrameAt()));
  s = await until((s) => s.gameState === "Menu" && s.showingPopup === "Menu", 30);
  figures.reloadMenuMs = Math.round(await page.evaluate(() => performance.now()));
  check(s.dataSave.normalLevelMax === 2 && s.dataSave.coinCount === 10, "after a reload the progress is kept", JSON.stringify(s.dataSave));
  check(!s.ads.consentShown && s.ads.consent === 0, "after a reload the consent answer is kept", JSON.stringify(s.ads));
  await sleep(1500);
  await shot("4-menu-after-reload");

  // ---- the daily puzzle: the page makes each golden date's puzzle byte for byte as the desktop
  // executable prints it (tests/puzzles/daily_puzzles.txt, which ctest's daily.golden holds it to)
  for (const line of goldenDailies) {
    const key = line.slice(0, 8);
    const date = `${key.slice(0, 4)}-${key.slice(4, 6)}-${key.slice(6, 8)}`;
    const made = await page.evaluate((d) => window.dotbend.daily(d), date);
    check(made === line, `the page makes ${date}'s daily puzzle as the desktop does`, made);
  }

  // ---- the browser's Back button is the game's Back
  await tap("GotoSelectLevel", "0");
  await until((s) => s.showingPopup === "SelectLevel");
  await sleep(1500);
  await page.goBack();
  s = await until((s) => s.showingPopup === "Menu", 5);
  check(s.showingPopup === "Menu", "Back on the level list goes back to the menu", s.showingPopup);
  check(page.url() === address, "Back stays on the page", page.url());

  // ---- a link with a share code opens its level; it is won and kept, and a damaged one is refused
  const code = "8885C10GDM";  // Normal: 6-8 bent onto 2 draws a roof
  await page.goto("about:blank");
  await page.goto(address + "#play=" + code, { waitUntil: "load" });
  s = await until((s) => s.gameState === "Playing" && s.board.lines.length === 1, 30);
  check(s?.labels.tLevel === "Shared level" && JSON.stringify(s.board.goal) === "[[2,6],[2,8]]",
        "a #play= link opens the code's level", JSON.stringify(s?.board));
  check(page.url() === address, "the link's code is taken off the address, so a reload does not open it again", page.url());
  await sleep(3000);  // the card and its segment come in
  await drag(6, 8, 2);
  s = await until((s) => s.gameState === "Win", 10);
  check(s?.gameState === "Win" && s.dataSave.normalLevelMax === 2 && s.dataSave.coinCount === 10 &&
        JSON.stringify(s.dataSave.sharedWithMe) === JSON.stringify([code]),
        "the shared level is won, pays nothing and is kept under Shared with me", JSON.stringify(s?.dataSave));
  await sleep(1000);
  await shot("5-shared-win");
  await page.waitForFunction(() => !window.dotbend.saving(), { timeout: 10000 });
  await page.goto("about:blank");
  await page.goto(address + "#play=8885C10GDN", { waitUntil: "load" });
  s = await until((s) => s.showingPopup === "Share", 30);
  check(s?.showingPopup === "Share" && s.log.some((line) => line.includes("share code \"8885C10GDN\" not opened: the share code is damaged")),
        "a damaged link shows the share screen and why, changing nothing", `${s?.showingPopup} ${JSON.stringify(s?.dataSave)}`);
  check(JSON.stringify(s?.dataSave.sharedWithMe) === JSON.stringify([code]), "a damaged link is kept nowhere", JSON.stringify(s?.dataSave));
  await sleep(1000);
  await shot("6-damaged-link");
  // The open page sent to a link (the installed app following one) opens it without a reload.
  await page.evaluate((code) => { location.hash = "#play=" + code; }, code);
  s = await until((s) => s.gameState === "Playing" && s.board.lines.length === 1, 30);
  check(s?.labels.tLevel === "Shared level" && page.url() === address,
        "a #play= link the open page is sent to opens its level", `${s?.gameState} ${page.url()}`);

  // ---- another window shape: the picture fits, crisp at the pixel ratio
  await page.setViewport({ width: 900, height: 500, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true });  // the same kind of device: no reload
  await sleep(800);
  const canvas = await page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height,
                                              cw: innerWidth, ch: innerHeight, ratio: devicePixelRatio }));
  check(Math.abs(canvas.w - canvas.cw * canvas.ratio) <= 1 && Math.abs(canvas.h - canvas.ch * canvas.ratio) <= 1,
        "a landscape window: the canvas has a pixel for each device pixel", JSON.stringify(canvas));
  await shot("7-landscape");

  // ---- two tabs of the game: wins and purchases in both, none lost to the other
  await twoTabs(page);

  // ---- a damaged store is moved aside and the game starts afresh
  await page.evaluate(() => new Promise((resolve) => {
    Module.FS.writeFile("/data/settings.json", "{ not json");
    Module.FS.syncfs(false, resolve);
  }));
  await page.reload({ waitUntil: "load" });
  s = await until((s) => s.ads.consentShown, 30);
  const files = await page.evaluate(() => Module.FS.readdir("/data"));
  check(s.dataSave.normalLevelMax === 1 && s.ads.consentShown, "a damaged store: the game starts afresh", JSON.stringify(s.dataSave));
  check(files.some((f) => f.startsWith("settings.json.unreadable-")), "a damaged store is moved aside, not deleted", files.join(" "));
  check(s.log.some((line) => line.includes("cannot be read")), "a damaged store is named in the log", s.log.join(" | "));

  check(pageErrors.length === 0, "no script errors on the page", pageErrors.join(" | "));
} finally {
  await close();
  server.close();
}

const sizes = {};
for (const name of fs.readdirSync(site)) sizes[name] = fs.statSync(path.join(site, name)).size;
figures.bytes = sizes;
console.log("figures " + JSON.stringify(figures));
if (failed()) {
  console.log(`${failed()} check(s) failed`);
  process.exit(1);
}
console.log("browser test passed");
