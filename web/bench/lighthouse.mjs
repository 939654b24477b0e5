// Lighthouse's mobile audit of the site as web/serve.mjs serves it, in Debian's Chromium:
// prints the four category scores, the largest contentful paint and the time to interactive,
// and writes the whole report as JSON to REPORT (default build/web/lighthouse.json).
//   node web/bench/lighthouse.mjs SITE-FOLDER   (scripts/lighthouse-web.sh runs it)
import fs from "node:fs";
import lighthouse from "lighthouse";
import { serve } from "../serve.mjs";
import { launch } from "../test/harness.mjs";

const site = process.argv[2] ?? "build/web/site";
const report = process.env.REPORT ?? "build/web/lighthouse.json";
const { server, address } = await serve(site);
const { browser, close } = await launch();
try {
  const page = await browser.newPage();
  // The default settings are Lighthouse's mobile preset: a mid-range phone on a slow 4G link.
  const result = await lighthouse(address, { output: "json", logLevel: "error" }, undefined, page);
  fs.writeFileSync(report, result.report);
  const { categories, audits } = result.lhr;
  for (const [id, category] of Object.entries(categories)) console.log(`${id.padEnd(16)} ${Math.round(category.score * 100)}`);
  for (const id of ["first-contentful-paint", "largest-contentful-paint", "interactive", "total-blocking-time", "speed-index"])
    console.log(`${id.padEnd(26)} ${audits[id].displayValue}`);
  const failing = Object.values(audits).filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative");
  for (const audit of failing) console.log(`  below 90: ${audit.id} (${audit.displayValue ?? audit.score})`);
  console.log(`report: ${report}`);
} finally {
  await close();
  server.close();
}
