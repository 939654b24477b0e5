// dotbend's service worker: keeps every file of one version for play without a network. The
// page comes from the network while there is one (so a new version shows at once) and from
// the kept copy without; every other file carries its content in its name and comes from the
// kept copy. A new version's worker keeps its files first, then takes over and drops the old.
"use strict";
const version = "@VERSION@";
const files = @FILES@;
const keep = "dotbend-" + version;

self.addEventListener("install", (event) => {
  // Through the browser's HTTP cache: what the page has just downloaded is not downloaded again.
  event.waitUntil(caches.open(keep).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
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
  event.respondWith(caches.open(keep).then((cache) => cache.match(request)).then((hit) => hit ?? fetch(request)));
});
