// The page in Debian's Firefox ESR, headless, through puppeteer-core's WebDriver BiDi: it comes
// without missing files, and either the game starts and answers its consent question by a
// pointer, or (where headless Firefox has no WebGL, as on a machine without a GPU) the page
// says it cannot draw and what to try, with no other error.
//   node web/test/firefox-test.mjs SITE-FOLDER   (scripts/test-web.sh runs it when Firefox is there)
import path from "node:path";
import { serve } from "../serve.mjs";
import { check, failed, hands, launch, sleep } from "./harness.mjs";

const site = process.argv[2] ?? "build/web/site";
const shots = process.env.SHOTS ?? path.join(path.dirname(site), "screenshots");
const { server, address } = await serve(site);
const { browser, close } = await launch("firefox");
try {
  const page = await browser.newPage();
  const errors = [], missing = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("response", (response) => { if (response.status() >= 400) missing.push(`${response.status()} ${response.url()}`); });
  const { until, locate, shot } = hands(page, shots);
  await page.goto(address, { waitUntil: "load" });
  await page.waitForFunction(() => window.dotbend.firstFrameAt() !== null || document.getElementById("status").classList.contains("failed"),
                             { timeout: 30000 });
  const started = await page.evaluate(() => window.dotbend.firstFrameAt() !== null);
  check(missing.length === 0, "Firefox: every file the page asks for is there", missing.join(" "));
  if (started) {
    let s = await until((s) => s.ads.consentShown, 30);
    await sleep(1000);
    const accept = await locate("control", "Accept");
    await page.mouse.click(accept.x, accept.y);
    s = await until((s) => s.ads.consent === 0 && s.showingPopup === "Menu");
    check(s?.ads.consent === 0, "Firefox: the game starts and Accept answers the consent question", JSON.stringify(s?.ads));
  } else {
    const message = await page.$eval("#status", (n) => n.innerText);
    check(/cannot draw with WebGL/.test(message) && /settings|another browser/.test(message),
          "Firefox without WebGL: the page says the game cannot draw, and what to try", message);
  }
  await shot(started ? "10-firefox" : "10-firefox-no-webgl");
  check(errors.length === 0, "Firefox: no script errors on the page", errors.join(" | "));
} finally {
  await close();
  server.close();
}
if (failed()) {
  console.log(`${failed()} check(s) failed`);
  process.exit(1);
}
console.log("Firefox test passed");
