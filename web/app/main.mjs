// The page's start and its event loop: the window is created and shown as on the desktop (its
// creation handler, then the show event and the first paint, each a repaint by the system, then
// the first tick), the address's settings are applied, and from then on every user action, tick
// and repaint goes to the window, after which the page shows what changed.

import { positionPourTouche } from "./clavier.mjs";
import { construireControles } from "./controles.mjs";
import { appliquerRequete, suivreAdresse } from "./adresse.mjs";
import { chargerFenetre, Etiquette } from "./module.mjs";
import { separateurDecimal } from "./separateur.mjs";

const fenetre = await chargerFenetre();
fenetre.demarrer(separateurDecimal());
const disposition = fenetre.disposition();

const zoneClient = document.getElementById("zone-client");
const boiteMessage = document.getElementById("boite-message");
const bandeau = document.getElementById("messages");
const mesures = (window.dephasage = { premiereImage: null, pretes: false });

document.title = disposition.caption;
document.getElementById("barre-titre").textContent = disposition.caption;
zoneClient.style.width = `${disposition.clientWidth}px`;
zoneClient.style.height = `${disposition.clientHeight}px`;
zoneClient.style.backgroundColor = disposition.color;

let suivre = () => {};

// After each event: the controls that changed, the panels drawn on, and the window's requests,
// acted on at once so that opening a page still counts as the user's click.
function montrer() {
  const { controls, paintBoxes, requests } = fenetre.changements();
  for (const c of controls) vues.get(c.index).mettreAJour(c);
  for (const index of paintBoxes) vues.get(index).contexte.putImageData(fenetre.image(index), 0, 0);
  for (const demande of requests) executer(demande);
  suivre();
}

function executer(demande) {
  if (demande.kind === "open") {
    window.open(demande.url, "_blank", "noopener");
  } else if (demande.kind === "message") {
    document.getElementById("boite-message-titre").textContent = demande.title;
    document.getElementById("boite-message-texte").textContent = demande.text;
    if (!boiteMessage.open) boiteMessage.showModal();
  }
}

const evenement = (action) => (...args) => {
  action(...args);
  montrer();
};

const vues = construireControles(disposition, zoneClient, {
  curseur: evenement(fenetre.curseur),
  caseACocher: evenement(fenetre.caseACocher),
  bouton: evenement(fenetre.bouton),
  etiquette: evenement((index, nom) => fenetre.etiquette(index, Etiquette[nom])),
  positionPourTouche,
});

// Only the client area's own free space is the window's: a click on any control, a label or a
// group box included, lands on that control's element.
zoneClient.addEventListener("click", (ev) => {
  if (ev.target === zoneClient) evenement(fenetre.clicFenetre)();
});

const repeindre = evenement(fenetre.repeindre);
repeindre();  // the show event
repeindre();  // the first paint
evenement(fenetre.tic)();  // the first tick comes once the paints are done
mesures.premiereImage = performance.now();

const messages = appliquerRequete(fenetre);
montrer();
if (messages.length) {
  bandeau.replaceChildren(...messages.map((m) => Object.assign(document.createElement("p"), { textContent: m })));
  bandeau.hidden = false;
}
suivre = suivreAdresse(fenetre);
suivre();

setInterval(evenement(fenetre.tic), disposition.timerInterval);

// What the browser does where the desktop would repaint the window: showing the page again, and
// resizing it.
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "visible") repeindre();
});
let redimensionnement = false;
window.addEventListener("resize", () => {
  if (redimensionnement) return;
  redimensionnement = true;
  requestAnimationFrame(() => {
    redimensionnement = false;
    repeindre();
  });
});
window.addEventListener("languagechange", () => fenetre.separateur(separateurDecimal()));

mesures.pretes = true;
