// The service worker of the static page: every file of this build in a cache named after the
// build's version, so that the game starts with no network after the first visit. A new build
// (another version) fills a cache of its own and removes the old ones once it takes over.
const version = '@VERSION@';
const cacheName = `yggrun-${version}`;
const files = [
  './',
  '@FILES@',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('yggrun-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first (the files of one build belong together), the network for anything else.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const hit = await cache.match(event.request, { ignoreSearch: true });
    return hit || fetch(event.request);
  }));
});
