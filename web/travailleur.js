// The page's service worker: it keeps every file of one build in a cache named for that build,
// serves them from there, and deletes the caches of earlier builds once it takes over. The build
// writes the version (a hash of the files' contents) and the lists of files into this copy.

const Version = "@VERSION@";
const Fichiers = ["@FICHIERS@"];
// Only fetched when asked for (the single file is as large as the rest of the page, and only
// someone who downloads it needs it); once fetched, kept with the build's other files.
const SurDemande = ["@SUR_DEMANDE@"];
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

const surDemande = (url) => SurDemande.some((f) => new URL(f, self.registration.scope).pathname === url.pathname);

async function repondre(requete) {
  const cache = await caches.open(Cache);
  const gardee = await cache.match(requete, { ignoreSearch: true });
  if (gardee) return gardee;
  const reponse = await fetch(requete);
  const url = new URL(requete.url);
  if (reponse.ok && surDemande(url)) await cache.put(url.pathname, reponse.clone());
  return reponse;
}

// The page's own files come from the cache, whatever settings their address carries; anything
// else (there is nothing else today) goes to the network.
self.addEventListener("fetch", (ev) => {
  if (ev.request.method !== "GET" || new URL(ev.request.url).origin !== self.location.origin) return;
  ev.respondWith(repondre(ev.request));
});
