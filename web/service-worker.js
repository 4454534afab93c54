// sw.js - keeps the game's files so that it starts and plays with the network gone. Written
// at build time from web/service-worker.js: the cache's name carries the build's version, so
// a new build fills a cache of its own, takes over once that is complete, and deletes the
// caches of older builds.
"use strict";

const kCache = "tamborly-@TAMBORLY_BUILD_VERSION@";
const kFiles = [@TAMBORLY_OFFLINE_FILES@];

// Fetched again only when the server says they changed ("no-cache" revalidates), so the
// first visit does not download the game twice.
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: "no-cache" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith("tamborly-") && name !== kCache).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The kept copy first: the page's address carries flags (?level=2), which name the same file.
// What the game fetches from later/ (a kitchen's music, when first wanted) is kept as it
// arrives, so a kitchen once played or bought plays offline too.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const kept = await cache.match(event.request, { ignoreSearch: true });
    if (kept) return kept;
    const response = await fetch(event.request);
    if (response.ok && new URL(event.request.url).pathname.includes("/later/")) await cache.put(event.request, response.clone());
    return response;
  })());
});
