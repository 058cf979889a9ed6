// The served page, once visited, works without a network: the service worker keeps the page's
// files. Where workers are unavailable (a page opened from disk, a private window, an old
// browser) registering fails, and the page works as before, from the network.

try {
  await navigator.serviceWorker?.register(new URL("../travailleur.js", import.meta.url), { scope: "../" });
} catch {
  // nothing to do: the page needs no worker to run
}
