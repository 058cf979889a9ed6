#pragma once
// The window's child of a given object name, as the tests reach a widget; a name that is not
// there stops the test at once, rather than crashing later on a null pointer.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <class W>
W& EnfantNomme(const QObject& parent, const char* nom) {
  W* w = parent.findChild<W*>(QString::fromLatin1(nom));
  if (!w) qFatal("no widget %s", nom);
  return *w;
}
