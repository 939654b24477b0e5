// How long the page takes to make a day's puzzle: every day of four weeks from a Monday (a
// week of each weekday's difficulty four times), each made once, in headless Chromium on this
// machine. Prints the mean, the slowest day and each weekday's slowest.
//   node web/bench/daily.mjs SITE-FOLDER [FIRST-DATE]   (scripts/bench-daily.sh runs it)
import { serve } from "../serve.mjs";
import { launch } from "../test/harness.mjs";

const [site = "build/web/site", first = "2027-01-04"] = process.argv.slice(2);
const { server, address } = await serve(site);
const { browser, close } = await launch();
try {
  const page = await browser.newPage();
  await page.goto(address, { waitUntil: "load" });
  await page.waitForFunction(() => window.dotbend.firstFrameAt() !== null, { timeout: 30000 });
  const times = await page.evaluate((first) => {
    const out = [];
    const start = Date.parse(first + "T00:00:00Z");
    for (let d = 0; d < 28; ++d) {
      const date = new Date(start + d * 86400000).toISOString().slice(0, 10);
      const t0 = performance.now();
      window.dotbend.daily(date);
      out.push({ date, ms: performance.now() - t0 });
    }
    return out;
  }, first);
  const ms = times.map((t) => t.ms);
  const slowest = times.reduce((a, b) => (b.ms > a.ms ? b : a));
  const weekdays = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"].map((name, w) =>
    `${name} ${Math.max(...ms.filter((_, i) => i % 7 === w)).toFixed(0)}`);
  console.log(`daily puzzle in the browser: mean ${(ms.reduce((a, b) => a + b) / ms.length).toFixed(1)} ms, ` +
              `slowest ${slowest.ms.toFixed(1)} ms (${slowest.date}); slowest by weekday: ${weekdays.join(", ")}`);
} finally {
  await close();
  server.close();
}
