// The page's service worker: it keeps every file of one build in a cache named for that build,
// serves them from there, and deletes the caches of earlier builds once it takes over. The build
// writes the version (a hash of the files' contents) and the list of files into this copy.

const Version = "@VERSION@";
const Fichiers = ["@FICHIERS@"];
const Cache = `dephasage-${Version}`;

// Checked with the server: the browser's HTTP cache may still hold the previous build's files,
// while those the page has just loaded come back as "not modified" instead of a second time.
self.addEventListener("install", (ev) => {
  const requetes = ["./", ...Fichiers].map((f) => new Request(f, { cache: "no-cache" }));
  ev.waitUntil(caches.open(Cache).then((c) => c.addAll(requetes)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (ev) => {
  ev.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((n) => n.startsWith("dephasage-") && n !== Cache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache, whatever settings their address carries; anything
// else (there is nothing else today) goes to the network.
self.addEventListener("fetch", (ev) => {
  if (ev.request.method !== "GET" || new URL(ev.request.url).origin !== self.location.origin) return;
  ev.respondWith(caches.open(Cache)
    .then((c) => c.match(ev.request, { ignoreSearch: true }))
    .then((r) => r ?? fetch(ev.request)));
});
