#pragma once

// The medical visit's picture menu: a picture and a label per sub-page, beside the side
// menu. A click on either shows the sub-page and marks the pair: the picture in its blue
// variant, the label sky blue; every other pair white.

#include <QColor>
#include <QPixmap>

#include <array>

namespace vorkan::forms {

struct VoceMenuImmagini {
    const char16_t *immagine; // the picture's object name
    const char16_t *etichetta;
    const char16_t *testo;
    int codice; // the side menu's code of the sub-page, also the image's index
    const char16_t *sigla; // what the image shows
};

// In image order.
extern const std::array<VoceMenuImmagini, 11> kVociMenuImmagini;

// A pair's distance from the one above it, in the general layout's order.
constexpr int kPassoMenuImmagini = 42;

// The label colours: white at rest, sky blue on the chosen pair.
QColor ColoreEtichettaMenuImmagini(bool scelta);

// The image of that index (a side menu's code, 0 to 13), white or blue: drawn here, the
// same for every window. A null pixmap for any other index.
QPixmap ImmagineMenuVisita(int indice, bool blu);

} // namespace vorkan::forms
