// The page's start and its event loop: the window is created and started as on the desktop (the
// module runs its creation handler, the show event, the first paint and the first tick), the
// address's settings are applied, and from then on every user action, tick
// and repaint goes to the window, after which the page shows what changed.

import { annoncer } from "./accessible.mjs";
import { positionPourTouche } from "./clavier.mjs";
import { construireControles } from "./controles.mjs";
import { appliquerRequete, lignesDesMessages, lireRequete, separateurDeLaRequete, suivreAdresse } from "./adresse.mjs";
import { suivreEcran } from "./ajustement.mjs";
import { construireBarre, lienDuReglage } from "./barre.mjs";
import { construireCalibres } from "./calibres.mjs";
import { construireMarqueurs } from "./marqueurs.mjs";
import { construirePanneauLateral } from "./panneau-lateral.mjs";
import { chargerFenetre, Etiquette } from "./module.mjs";
import { suivrePleinEcran } from "./plein-ecran.mjs";
import { separateurDecimal } from "./separateur.mjs";
import { montrerMessages } from "./bandeau.mjs";
import { appliquerInterrupteurs, interrupteursEnRequete, joindre, lireInterrupteurs, verrouiller } from "./enseignant.mjs";
import { construireIntegrer } from "./enseignant-integrer.mjs";
import { suivrePlateforme } from "./scorm.mjs";

const fenetre = await chargerFenetre();
const requete = lireRequete(location.search, fenetre);
fenetre.demarrer(separateurDecimal(), separateurDeLaRequete(fenetre, requete));
const disposition = fenetre.disposition();
// The teacher's switches, out of the query before the window reads it; kept in every address the
// page writes of its setting.
const classe = lireInterrupteurs(fenetre, requete);
if (classe.verrou) verrouiller(fenetre, disposition);
const adresseDuReglage = fenetre.adresse;
fenetre.adresse = () => joindre(adresseDuReglage(), interrupteursEnRequete(classe));
const montrerClasse = appliquerInterrupteurs(classe, document);

const zoneClient = document.getElementById("zone-client");
const boiteMessage = document.getElementById("boite-message");
const bandeau = document.getElementById("messages");
const regionAnnonces = document.getElementById("annonces");
const mesures = (window.dephasage = { premiereImage: null, pretes: false, exercice: () => fenetre.exercice() });

document.title = disposition.caption;
const elementFenetre = document.getElementById("fenetre");
const barreTitre = document.getElementById("barre-titre");
barreTitre.textContent = disposition.caption;
zoneClient.style.width = `${disposition.clientWidth}px`;
zoneClient.style.height = `${disposition.clientHeight}px`;
zoneClient.style.backgroundColor = disposition.color;

let suivre = () => {};
let montrerOptions = () => {};
let montrerMarqueurs = () => {};
let montrerPanneaux = () => {};
let montrerCalibres = () => {};

// After each event, from the one record the window tells: the controls that changed, the panels
// drawn on, and the window's requests, acted on at once so that opening a page still counts as
// the user's click; then the bar, the markers and the side panels from what the record told.
function montrer() {
  const { controls, paintBoxes, descriptions, face, announcement, requests, drawings } = fenetre.changements();
  if (face) zoneClient.style.backgroundColor = face;
  elementFenetre.classList.toggle("contraste-eleve", fenetre.contrasteActif());  // the style sheet's part of it
  for (const c of controls) vues.get(c.index).mettreAJour(c);
  for (const index of paintBoxes) vues.get(index).contexte.putImageData(fenetre.image(index), 0, 0);
  for (const d of descriptions) vues.get(d.index).description.textContent = d.text;
  if (announcement) annoncer(regionAnnonces, announcement);
  for (const demande of requests) executer(demande);
  montrerOptions();
  montrerCalibres();
  montrerMarqueurs();
  montrerPanneaux(drawings);
  montrerClasse();
  signalerExercice();
  suivre();
}

// The exercise series' progress, for a learning platform's adaptor: an event on the window at each
// change, and window.dephasage.exercice() for the state at any time (null with no series).
let exerciceSignale = "null";
function signalerExercice() {
  const progression = fenetre.exercice();
  const texte = JSON.stringify(progression);
  if (texte === exerciceSignale) return;
  exerciceSignale = texte;
  // A series ended tells nothing more: its last score stands.
  if (progression) window.dispatchEvent(new CustomEvent("dephasage-exercice", { detail: progression }));
}

function executer(demande) {
  if (demande.kind === "open") {
    window.open(demande.url, "_blank", "noopener");
  } else if (demande.kind === "message") {
    document.getElementById("boite-message-titre").textContent = demande.title;
    document.getElementById("boite-message-texte").textContent = demande.text;
    if (!boiteMessage.open) {
      focusAvantLaBoite = document.activeElement;
      boiteMessage.showModal();
    }
  }
}

// Escape or Enter close the box (the dialog's own cancel, its OK button's submit); the focus goes
// back where it was.
let focusAvantLaBoite = null;
boiteMessage.addEventListener("close", () => {
  if (focusAvantLaBoite?.isConnected) focusAvantLaBoite.focus();
  focusAvantLaBoite = null;
});

const evenement = (action) => (...args) => {
  action(...args);
  montrer();
};

const vues = construireControles(disposition, zoneClient, {
  // A dragged thumb passes several positions in one pointer move: the window's handler runs for
  // each, and the page shows the last.
  glissiere: evenement((index, ...positions) => { for (const p of positions) fenetre.glissiere(index, p); }),
  caseACocher: evenement(fenetre.caseACocher),
  bouton: evenement(fenetre.bouton),
  etiquette: evenement((index, nom) => fenetre.etiquette(index, Etiquette[nom])),
  positionPourTouche,
  verrou: classe.verrou,
});

montrerMarqueurs = construireMarqueurs(vues.get(disposition.markers.box).element, disposition.markers, fenetre, evenement);

const etatBarre = document.getElementById("etat-barre");
montrerOptions = construireBarre(document.getElementById("barre-page"), fenetre, {
  panneau: () => vues.get(disposition.picturePanel).element,
  // Shown: neither their panel nor their row hidden.
  dessins: () => [...document.querySelectorAll('section[id^="panneau-"] canvas')].filter((c) => c.offsetParent !== null),
  couleurPanneau: () => zoneClient.style.backgroundColor,  // the face as shown, kept by montrer()
  apresOption: montrer,
  annoncer: (texte) => { etatBarre.textContent = texte; },
  aPropos: () => evenement(fenetre.clicFenetre)(),
  integrer: () => {
    integrer ??= construireIntegrer({
      lien: lienDuReglage, adresse: adresseDuReglage, etat: classe,
      bascules: [...document.querySelectorAll("#barre-page [data-option]")].map((b) => ({ nom: b.dataset.option, texte: b.textContent })),
      taille: { largeur: disposition.clientWidth, hauteur: disposition.clientHeight + barreTitre.offsetHeight },
    });
    integrer();
  },
}).montrer;
let integrer = null;

montrerCalibres = construireCalibres(document.getElementById("barre-page"), document.getElementById("PaintBox1"), fenetre,
  evenement).montrer;

// Each side panel in its section ("panneau-<class>"), the page's own or one made after the last.
let derniereSection = null;
const panneaux = disposition.sidePanels.map((panneau, k) => {
  let section = document.getElementById(`panneau-${panneau.class}`);
  if (!section) {
    section = Object.assign(document.createElement("section"), { id: `panneau-${panneau.class}`, hidden: true });
    section.className = `panneau-${panneau.class}`;
    if (derniereSection) derniereSection.after(section);
    else document.getElementById("scene").before(section);
  }
  derniereSection = section;
  return construirePanneauLateral(section, panneau, k, fenetre, { apres: montrer });
});
montrerPanneaux = (dessins) => panneaux.forEach((p, k) => p.montrer(dessins.filter((d) => d.panel === k).map((d) => d.row)));
montrerPanneaux(disposition.drawings);

montrerClasse();
suivreEcran(elementFenetre, document.getElementById("scene"));
suivrePleinEcran(barreTitre);

// The window's click is a press and a release both on the client area's own free space. The
// browser sends a click to the common ancestor of where the press and the release were, which
// for a press on a control released beside it, or the reverse, is the client area: both ends
// are checked. The release's place is the point's, for a touch keeps its first target.
let pressionLibre = false, relacheLibre = false;
zoneClient.addEventListener("pointerdown", (ev) => {
  pressionLibre = ev.target === zoneClient;
  relacheLibre = false;
});
zoneClient.addEventListener("pointerup", (ev) => {
  relacheLibre = document.elementFromPoint(ev.clientX, ev.clientY) === zoneClient;
});
zoneClient.addEventListener("click", (ev) => {
  if (ev.target === zoneClient && pressionLibre && relacheLibre) evenement(fenetre.clicFenetre)();
  pressionLibre = relacheLibre = false;
});
// A press where no control takes the focus (the free space, a label, a frame, a panel) leaves
// the focus where it was, as in the window.
zoneClient.addEventListener("mousedown", (ev) => {
  if (!ev.target.closest("button, input, label, [tabindex]")) ev.preventDefault();
});

// F1 shows the about box from anywhere, as the window's free area does with the mouse.
document.addEventListener("keydown", (ev) => {
  if (ev.key !== "F1" || boiteMessage.open) return;
  ev.preventDefault();
  evenement(fenetre.clicFenetre)();
});

const repeindre = evenement(fenetre.repeindre);
montrer();  // what the start drew
mesures.premiereImage = performance.now();

const messages = appliquerRequete(fenetre, requete);
montrer();
if (messages.length) {
  montrerMessages(bandeau, lignesDesMessages(messages));
}
suivre = suivreAdresse(fenetre);
suivre();

const tic = evenement(fenetre.tic);
setInterval(tic, disposition.timerInterval);
mesures.tic = tic;  // for web/tools/mesures.mjs, which times the ticks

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

// The window starts with the focus on the first control of its tab order, the first the
// document holds.
zoneClient.querySelector("button, input, [tabindex]")?.focus({ preventScroll: true });

// Inside a learning platform, the series' progress goes to it; elsewhere this finds nothing.
suivrePlateforme();

mesures.pretes = true;
