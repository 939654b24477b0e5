// dotbend's service worker: keeps every file of one version for play without a network. The
// page comes from the network while there is one (so a new version shows at once) and from
// the kept copy without; every other file carries its content in its name and comes from the
// kept copy. A new version's worker keeps its files first, then takes over and drops the old.
// The faces for other scripts are kept only once the game has fetched one: a player needs
// at most those of their language, and a new version keeps those the old one had.
"use strict";
const version = "@VERSION@";
const files = @FILES@;
const faces = new Set(@FACES@);
const keep = "dotbend-" + version;
const isFace = (url) => faces.has(new URL(url).pathname.split("/").pop());

// The faces an older version kept that this one still has (their names carry their content).
async function keepFacesSeen(cache) {
  for (const name of (await caches.keys()).filter((n) => n.startsWith("dotbend-") && n !== keep)) {
    const old = await caches.open(name);
    for (const request of (await old.keys()).filter((r) => isFace(r.url)))
      await cache.put(request, await old.match(request));
  }
}

self.addEventListener("install", (event) => {
  // Through the browser's HTTP cache: what the page has just downloaded is not downloaded again.
  event.waitUntil(caches.open(keep).then((cache) => cache.addAll(files).then(() => keepFacesSeen(cache)))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("dotbend-") && n !== keep).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(fetch(request).catch(() => caches.open(keep).then((cache) => cache.match("./"))
      .then((page) => page ?? Response.error())));
    return;
  }
  event.respondWith(caches.open(keep).then(async (cache) => {
    const hit = await cache.match(request);
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && isFace(request.url)) await cache.put(request, response.clone());
    return response;
  }));
});
