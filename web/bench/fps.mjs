// The browser version on a phone-sized page (390 × 844 CSS px at 3 device pixels each) beside
// the bare SDL loop built for the browser the same way, in one Chromium, turn by turn:
// frames per second and the 95th-percentile frame interval on Normal 1's tutorial board,
// during a drag and during the board's slide, the main thread's busy share on the idle menu,
// and the bytes a first and a return visit transfer.
//   node web/bench/fps.mjs SITE-FOLDER BARE-FOLDER [RUNS]   (scripts/bench-web.sh runs it)
import { serve } from "../serve.mjs";
import { launch, sentBy, sleep } from "../test/harness.mjs";

const [site = "build/web/site", bare = "build/web/game/bench", runsText = "3"] = process.argv.slice(2);
const runs = Number(runsText);
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Frame intervals from the page's own animation frames, and the main thread's task time, over
// what `during` does.
async function measure(page, client, during) {
  await page.evaluate(() => {
    const times = (window.benchFrames = []);
    const tick = (t) => { times.push(t); if (window.benchFrames === times) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const task = async () => (await client.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const busy0 = await task(), wall0 = Date.now();
  await during();
  const busy = (await task()) - busy0, wall = (Date.now() - wall0) / 1000;
  const times = await page.evaluate(() => { const t = window.benchFrames; window.benchFrames = null; return t; });
  const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
  const seconds = (times.at(-1) - times[0]) / 1000;
  return { fps: +(gaps.length / seconds).toFixed(1), p95Ms: +gaps[Math.floor(gaps.length * 0.95)].toFixed(1),
           maxMs: +gaps.at(-1).toFixed(1), busyShare: +(busy / wall).toFixed(3) };
}

async function withBrowser(work) {
  const { browser, close } = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport(phone);
    const client = await page.createCDPSession();
    await client.send("Performance.enable");
    return await work(page, client);
  } finally {
    await close();
  }
}

async function benchBare(address) {
  return withBrowser(async (page, client) => {
    await page.goto(address, { waitUntil: "load" });
    await sleep(2000);
    return { spinning: await measure(page, client, () => sleep(4000)) };
  });
}

async function benchGame(address, sent) {
  return withBrowser(async (page, client) => {
    const state = () => page.evaluate(() => window.dotbend.state());
    const until = async (test, seconds = 30) => {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        const s = await state();
        if ((s && test(s)) || Date.now() > end) return s;
        await sleep(50);
      }
    };
    const locate = async (...p) => {
      const end = Date.now() + 5000;
      for (;;) {
        const at = await page.evaluate((...q) => window.dotbend.locate(...q), ...p);
        if (at.x !== undefined || Date.now() > end) return at;
        await sleep(100);
      }
    };
    const tap = async (handler, argument = "") => {
      const at = await locate("control", handler, argument);
      await page.touchscreen.touchStart(at.x, at.y);
      await sleep(50);
      await page.touchscreen.touchEnd();
    };
    const out = {};
    const start = sent();
    await page.goto(address, { waitUntil: "load" });
    await until((s) => s.ads.consentShown);
    out.firstFrameMs = Math.round(await page.evaluate(() => window.dotbend.firstFrameAt()));
    out.consentReadyMs = Math.round(await page.evaluate(() => performance.now()));
    await sleep(1000);
    const accept = await locate("control", "Accept");
    await page.mouse.click(accept.x, accept.y);
    await until((s) => s.showingPopup === "Menu" && !s.ads.consentShown);
    await sleep(2500);
    out.menuIdle = await measure(page, client, () => sleep(4000));
    await tap("GotoSelectLevel", "0");
    await until((s) => s.showingPopup === "SelectLevel");
    await sleep(1500);
    // The board slides in as the level opens.
    out.slide = await measure(page, client, async () => { await tap("OnClick", "1"); await sleep(1200); });
    await until((s) => s.tutorial.shown && s.board.lines.length === 4);
    await sleep(3000);
    out.tutorialBoard = await measure(page, client, () => sleep(4000));
    const from = await locate("segment", "", "", 6, 8), dot = await locate("dot", "", "", 2);
    out.drag = await measure(page, client, async () => {
      await page.touchscreen.touchStart(from.x, from.y);
      for (let i = 1; i <= 60; i++) {
        await sleep(25);
        const f = i <= 30 ? i / 30 : (60 - i) / 30;  // there and back, so the board stays as it was
        await page.touchscreen.touchMove(from.x + (dot.x - from.x) * f, from.y + (dot.y + dot.unit - from.y) * f);
      }
      await page.touchscreen.touchEnd();
    });
    await page.waitForFunction(() => !window.dotbend.saving(), { timeout: 10000 });
    await sleep(1000);
    out.firstVisitBytes = sent() - start;
    const again = sent();
    await page.reload({ waitUntil: "load" });
    await until((s) => s.gameState === "Menu" && s.showingPopup === "Menu");
    out.returnMenuReadyMs = Math.round(await page.evaluate(() => performance.now()));
    await sleep(2000);
    out.returnVisitBytes = sent() - again;
    return out;
  });
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
function summarise(results) {
  const out = {};
  for (const key of Object.keys(results[0])) {
    const values = results.map((r) => r[key]);
    out[key] = typeof values[0] === "object"
      ? Object.fromEntries(Object.keys(values[0]).map((k) => [k, median(values.map((v) => v[k]))]))
      : median(values);
  }
  return out;
}

const game = await serve(site);
const sent = sentBy(game.server);
const barePage = await serve(bare);
try {
  const gameRuns = [], bareRuns = [];
  for (let run = 0; run < runs; run++) {
    bareRuns.push(await benchBare(barePage.address));
    gameRuns.push(await benchGame(game.address, sent));
    console.error(`run ${run + 1} of ${runs} done`);
  }
  const result = { game: summarise(gameRuns), bare: summarise(bareRuns) };
  const floor = result.bare.spinning;
  for (const what of ["tutorialBoard", "drag", "slide", "menuIdle"]) {
    const g = result.game[what];
    console.log(`${what.padEnd(14)} ${String(g.fps).padStart(5)} fps  p95 ${String(g.p95Ms).padStart(5)} ms  ` +
                `busy ${(g.busyShare * 100).toFixed(0).padStart(3)} %  (bare loop ${floor.fps} fps, p95 ${floor.p95Ms} ms, ` +
                `busy ${(floor.busyShare * 100).toFixed(0)} %; ×${(g.busyShare / floor.busyShare).toFixed(2)})`);
  }
  console.log(`first frame ${result.game.firstFrameMs} ms, consent ready ${result.game.consentReadyMs} ms, ` +
              `return visit's menu ready ${result.game.returnMenuReadyMs} ms`);
  console.log(`transferred: first visit ${(result.game.firstVisitBytes / 1024).toFixed(0)} KB, ` +
              `return visit ${(result.game.returnVisitBytes / 1024).toFixed(1)} KB`);
  console.log("bench " + JSON.stringify(result));
} finally {
  game.server.close();
  barePage.server.close();
}
