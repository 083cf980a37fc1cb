// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: it keeps every file of the page, so that the game, once opened,
// opens and plays again without the network. The build writes in the files and a version
// that changes with any of them; a new version replaces the kept files at the next visit.
"use strict";

const VERSION = "@VERSION@";
const FILES = ["@FILES@"];
const KEPT = `tapvale-${VERSION}`;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(KEPT).then((kept) => kept.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== KEPT).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    event.respondWith(caches.open(KEPT)
        .then((kept) => kept.match(event.request, {ignoreSearch: true}))
        .then((file) => file || fetch(event.request)));
});
